// FrmMvVentas: the acceptance of the chosen source, before anything of it is copied. It reads the
// source again (its header row, or the stock rows of a transport delivery note), refuses an
// annulled one, hands it to the rules of its kind (FrmMvVentas_CargaAceptacionReglas.cpp) and
// decides the outcome: refused, copied, or straight to the closing steps.
//
// Every check of a kind runs before anything is written: a refused source leaves the window as
// it was (its locks, number fields, business unit and carrier data). Only then are the business
// unit, the carrier data and the kind's locks and fields written.
#include <QLabel>

#include "common/sql/Formatos.h"
#include "common/sql/Registros.h"
#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"

namespace voucher {

namespace {

using vb::Igual;

// The width of the carrier's name in the carrier data (the save splits them there).
constexpr int kAnchoNombreTransporte = 100;

// A field of the source's row as text, Null as empty.
QString Texto(ado::Recordset& rs, const char* campo) { return util::TextoCampo(rs.Fields(QString::fromLatin1(campo))); }

// A yes/no field of the source's row; Null counts as no.
bool Marcado(ado::Recordset& rs, const char* campo) {
  const vb::Variant v = util::ValorCampo(rs.Fields(QString::fromLatin1(campo)));
  return !v.IsNull() && !v.IsEmpty() && vb::CBool(v);
}

// The condition on the source's key: its trimmed key, its complement and its type at width 4,
// each as a literal.
QString CondicionClave(const CargaPendiente& carga) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  return QStringLiteral(" WHERE IDCOMPROBANTE = ") + db.SQLValue(vb::Variant(vb::Trim(carga.IdComprobante))) +
         QStringLiteral(" AND IDCOMPLEMENTO = ") +
         db.SQLValue(vb::Variant(vb::Val(carga.IdComplemento)), QStringLiteral("@")) +
         QStringLiteral(" AND TC = ") + db.SQLValue(vb::Variant(util::AjustaAncho(vb::Trim(carga.TC), 4)));
}

// The rows of `tabla` of the source's key, open on the first one; nullptr when there is none.
std::shared_ptr<ado::Recordset> FilasOrigen(const char* tabla, const CargaPendiente& carga) {
  auto rs = std::make_shared<ado::Recordset>();
  if (!ModGlobal::BuscaRegistro(QString::fromLatin1(tabla), QString(), QStringLiteral("IdComprobante"), rs.get(), 8,
                                CondicionClave(carga), true)) {
    ModGlobal::Estado().DbDllPrincipal().CierraRecordset(*rs);
    return nullptr;
  }
  return rs;
}

}  // namespace

AceptacionOrigen FrmMvVentas::RechazaOrigen(const QString& mensaje) {
  ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical | ui::vbOKOnly, QStringLiteral("Aviso al Operador!!!"));
  return AceptacionOrigen::Rechazada;
}

AceptacionOrigen FrmMvVentas::CargaAceptacion(CargaPendiente& carga) {
  // The rest of an order that did not fit the destination's sheet: that order is the source.
  if (!gCmnCpte().NPP_Cliente.isEmpty()) {
    carga.IdComprobante = gCmnCpte().NPP_IDCpte;
    carga.IdComplemento = QStringLiteral("0");
    carga.TC = QStringLiteral("NP");
  }
  if (Inicio.EsRemitoTR) return AceptaRemitoTransporte(carga);

  std::shared_ptr<ado::Recordset> cabecera = FilasOrigen("V_MV_CPTE", carga);
  if (!cabecera) return AceptacionOrigen::Cierre;
  carga.Origen = cabecera;
  ado::Recordset& rs = *cabecera;
  if (Marcado(rs, "anulada")) return RechazaOrigen(QStringLiteral("El Comprobante seleccionado fue anulado previamente!!!!"));

  // The kind's checks.
  const QString tc = vb::Trim(carga.TC);
  bool editaRemito = false;
  bool preparadas = false;
  if (Igual(tc, "RM") && !RemitoAdmitido(rs, editaRemito)) return AceptacionOrigen::Rechazada;
  if (Igual(tc, "NP") && !PedidoAdmitido(carga, rs, preparadas)) return AceptacionOrigen::Rechazada;
  if (Igual(tc, "PR") && !PresupuestoAdmitido(rs)) return AceptacionOrigen::Rechazada;

  // The destination business unit of a source of the distribution centre.
  const QString unegocio = Texto(rs, "UNegocio");
  if (!unegocio.isEmpty() && Igual(vb::Trim(Texto(rs, "Cuenta")), Comprobante.CuentaCtroDist)) {
    Inicio.gUnegocioDestino = unegocio;
  }
  // The carrier the source names: its name at full width, then its address.
  const QString transporte = Texto(rs, "transporte_nombre");
  if (!vb::Trim(transporte).isEmpty()) {
    Cabecera.LugarEntrega = util::TextoAncho(transporte, kAnchoNombreTransporte) + Texto(rs, "transporte_domicilio");
  }

  if (Igual(tc, "RM")) AplicaRemito(carga, rs, editaRemito);
  if (Igual(tc, "NP")) AplicaPedido(preparadas);
  if (Igual(tc, "PR")) OfreceOrdenTrabajo(carga);
  if (Igual(tc, "OT")) AplicaOrdenTrabajo();
  return AceptacionOrigen::Copia;
}

AceptacionOrigen FrmMvVentas::AceptaRemitoTransporte(CargaPendiente& carga) {
  std::shared_ptr<ado::Recordset> stock = FilasOrigen("V_MV_STOCK", carga);
  if (!stock) return AceptacionOrigen::Cierre;
  carga.Origen = stock;
  if (Marcado(*stock, "AnuladO")) return RechazaOrigen(QStringLiteral("El Comprobante seleccionado fue anulado previamente!!!!"));

  AP_IdComplemento = carga.IdComplemento;
  Comprobante.CantidadesFijas = true;
  Comprobante.CargadoDesdeOrigen = true;
  Comprobante.CodigosFijos = true;
  gCmnCpte().InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                             &EditorDe(txtEdit3), obj(), FNTC(), nullptr);
  CargaAnchoColumnas();
  CopiaEntregaPendiente(carga);
  PoneClaveAplicadaEnEncabezado(*this, ClaveComprobante::DeTexto(carga.IdComprobante));
  lblTC->setText(carga.TC);
  return AceptacionOrigen::Cierre;
}

// The note's stock rows copied as the vouchers pending delivery are, for the type being entered;
// the load keeps the stock rows the acceptance read as the source's record.
void FrmMvVentas::CopiaEntregaPendiente(CargaPendiente& carga) {
  QString destino = FNTC();
  QString letra = TextoCampo(QStringLiteral("LETRA"));
  AsignarDatosComprobantePendientesENtrega(carga.TC, carga.IdComprobante, carga.IdComplemento, *MSFlexGrid2, nullptr,
                                           Cabecera.IdRepartoRM, destino, letra);
}

}  // namespace voucher

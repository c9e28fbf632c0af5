// The acceptance of a pending source's choice, before anything of it is copied. The source is
// read again (its header row, or the stock rows of a transport delivery note), an annulled one is
// refused, the rules of its kind check it, and the outcome is decided: refused, copied, or
// straight to the closing steps. Each kind has a check, which may refuse the source and then
// changes nothing, and what an accepted source sets:
//  - a delivery note: the sign of its total against the voucher being entered (a return note,
//    of negative total, only makes a credit note), a delivery note made from a delivery note
//    only as the edit of that note; then the configured locks, the number or applied-voucher
//    fields, the note's delivery;
//  - an order: a negative total only makes a credit note; where the firm invoices only what was
//    prepared, some pending line must lie on a finished preparation; then the configured locks;
//  - a budget: approved where the firm asks for it; the work order that took it over is offered
//    as the source instead;
//  - a work order: the configured locks.
// Every check runs before anything is written: a refused source leaves the voucher as it was (its
// locks, number fields, business unit and carrier data). The configuration keys are compared
// without regard to case; a missing one reads as a blank.
#include "common/sql/Formatos.h"
#include "common/sql/Registros.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ast.h"
#include "voucher/load/ChequeosComprobante.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

using vb::Igual;
using vb::IgualSinBlancos;

// The width of the carrier's name in the carrier data (the save splits them there).
constexpr int kAnchoNombreTransporte = 100;

const QString kAnulado = QStringLiteral("El Comprobante seleccionado fue anulado previamente!!!!");

// A field of the source's row as text, Null as empty.
QString Texto(ado::Recordset& rs, const char* campo) { return util::TextoCampo(rs.Fields(QString::fromLatin1(campo))); }

// A yes/no field of the source's row; Null counts as no.
bool Marcado(ado::Recordset& rs, const char* campo) {
  const vb::Variant v = util::ValorCampo(rs.Fields(QString::fromLatin1(campo)));
  return !v.IsNull() && !v.IsEmpty() && vb::CBool(v);
}

bool CfgEs(const char* clave, const char* valor) { return IgualSinBlancos(ModGlobal::Cfg(QString::fromLatin1(clave)), valor); }

bool EsNotaCredito(const QString& tipo) { return Igual(tipo, "NC") || Igual(tipo, "NCFP"); }

// The sign of the source's total: -1, 0 (also for Null) or 1.
int SignoImporte(ado::Recordset& cabecera) {
  const vb::Variant v = util::ValorCampo(cabecera.Fields(QStringLiteral("Importe")));
  if (v.IsNull() || v.IsEmpty()) return 0;
  const double importe = vb::CDbl(v);
  return importe < 0 ? -1 : (importe > 0 ? 1 : 0);
}

QString Literal(const QString& valor) { return ModGlobal::Estado().DbDllPrincipal().SQLValue(vb::Variant(valor)); }

// Whether the statement returns a row; its first row is left in `rs`.
bool HayFilas(const QString& sql, ado::Recordset& rs) {
  ModGlobal::Estado().DbDllPrincipal().AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  return rs.State() != ado::adStateClosed && !rs.Eof();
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

// One acceptance: the voucher being entered, the port, and the rules of each kind.
class Aceptacion {
 public:
  Aceptacion(ComprobanteEnCurso& cpte, PreguntasCarga& preguntas) : cpte_(cpte), preguntas_(preguntas) {}

  AceptacionOrigen Acepta(CargaPendiente& carga);

 private:
  // A refusal: `mensaje` told with the critical icon under "Aviso al Operador!!!".
  AceptacionOrigen Rechaza(const QString& mensaje) {
    preguntas_.Pregunta(mensaje, ui::vbCritical | ui::vbOKOnly, QStringLiteral("Aviso al Operador!!!"));
    return AceptacionOrigen::Rechazada;
  }
  void Informa(const QString& mensaje) {
    preguntas_.Pregunta(mensaje, ui::vbInformation | ui::vbOKOnly, QStringLiteral("Aviso al Operador"));
  }
  AceptacionOrigen AceptaRemitoTransporte(CargaPendiente& carga);
  bool RemitoAdmitido(ado::Recordset& cabecera, bool& editaRemito);
  void AplicaRemito(const CargaPendiente& carga, ado::Recordset& cabecera, bool editaRemito);
  bool PedidoAdmitido(const CargaPendiente& carga, ado::Recordset& cabecera, bool& preparadas);
  void AplicaPedido(bool preparadas);
  bool PresupuestoAdmitido(ado::Recordset& cabecera);
  void OfreceOrdenTrabajo(CargaPendiente& carga);
  void AplicaOrdenTrabajo();

  ComprobanteEnCurso& cpte_;
  PreguntasCarga& preguntas_;
};

AceptacionOrigen Aceptacion::Acepta(CargaPendiente& carga) {
  if (cpte_.Inicio.EsRemitoTR) return AceptaRemitoTransporte(carga);

  std::shared_ptr<ado::Recordset> cabecera = FilasOrigen("V_MV_CPTE", carga);
  if (!cabecera) return AceptacionOrigen::Cierre;
  carga.Origen = cabecera;
  ado::Recordset& rs = *cabecera;
  if (Marcado(rs, "anulada")) return Rechaza(kAnulado);

  // The kind's checks.
  const QString tc = vb::Trim(carga.TC);
  bool editaRemito = false;
  bool preparadas = false;
  if (Igual(tc, "RM") && !RemitoAdmitido(rs, editaRemito)) return AceptacionOrigen::Rechazada;
  if (Igual(tc, "NP") && !PedidoAdmitido(carga, rs, preparadas)) return AceptacionOrigen::Rechazada;
  if (Igual(tc, "PR") && !PresupuestoAdmitido(rs)) return AceptacionOrigen::Rechazada;

  // The destination business unit of a source of the distribution centre.
  const QString unegocio = Texto(rs, "UNegocio");
  if (!unegocio.isEmpty() && Igual(vb::Trim(Texto(rs, "Cuenta")), cpte_.Comprobante.CuentaCtroDist)) {
    cpte_.Inicio.gUnegocioDestino = unegocio;
  }
  // The carrier the source names.
  const QString lugar = MotorCarga::LugarEntregaDeOrigen(rs);
  if (!lugar.isEmpty()) cpte_.Cabecera.LugarEntrega = lugar;

  if (Igual(tc, "RM")) AplicaRemito(carga, rs, editaRemito);
  if (Igual(tc, "NP")) AplicaPedido(preparadas);
  if (Igual(tc, "PR")) OfreceOrdenTrabajo(carga);
  if (Igual(tc, "OT")) AplicaOrdenTrabajo();
  return AceptacionOrigen::Copia;
}

AceptacionOrigen Aceptacion::AceptaRemitoTransporte(CargaPendiente& carga) {
  std::shared_ptr<ado::Recordset> stock = FilasOrigen("V_MV_STOCK", carga);
  if (!stock) return AceptacionOrigen::Cierre;
  carga.Origen = stock;
  if (Marcado(*stock, "AnuladO")) return Rechaza(kAnulado);

  EstadoComprobante& comprobante = cpte_.Comprobante;
  comprobante.CantidadesFijas = true;
  comprobante.CargadoDesdeOrigen = true;
  comprobante.CodigosFijos = true;
  preguntas_.CopiaRemitoTransporte(carga);
  const ClaveComprobante clave = ClaveComprobante::DeTexto(carga.IdComprobante);
  preguntas_.PoneCampo(QStringLiteral("AP_SUCURSAL"), clave.Sucursal());
  preguntas_.PoneCampo(QStringLiteral("AP_NUMERO"), clave.Numero());
  preguntas_.PoneCampo(QStringLiteral("AP_LETRA"), clave.Letra());
  preguntas_.PoneTipoOrigen(carga.TC);
  return AceptacionOrigen::Cierre;
}

// ---------------------------------------------------------------- delivery notes

bool Aceptacion::RemitoAdmitido(ado::Recordset& cabecera, bool& editaRemito) {
  const QString tipo = preguntas_.TipoComprobante();
  // The question of a delivery note made from a delivery note comes first; the sign of the total
  // is checked before anything is written, so that a refusal leaves the voucher as it was.
  editaRemito = false;
  if (!cpte_.Inicio.EsModificacionRemitos && Igual(tipo, "RM")) {
    if (preguntas_.Pregunta(QStringLiteral("No se permite generar un remito de un remito!!!\r\n-DESEA MODIFICARLO?"),
                            ui::vbYesNo | ui::vbQuestion, QStringLiteral("AVISO AL OPERADOR")) != ui::vbYes) {
      return false;
    }
    editaRemito = true;
  }
  const int signo = SignoImporte(cabecera);
  if (signo < 0 && !EsNotaCredito(tipo)) {
    Informa(QStringLiteral("Para procesar un Remito con total en negativo debe generar una Nota de Credito"));
    return false;
  }
  if (signo > 0 && EsNotaCredito(tipo)) {
    Informa(QStringLiteral("Solamente puede hacer Nota de Credito por Remitos generados por Devolucion (Totales en negativo)"));
    return false;
  }
  return true;
}

void Aceptacion::AplicaRemito(const CargaPendiente& carga, ado::Recordset& cabecera, bool editaRemito) {
  EstadoComprobante& comprobante = cpte_.Comprobante;
  EstadoInicio& inicio = cpte_.Inicio;
  const QString tipo = preguntas_.TipoComprobante();
  const bool esRemito = Igual(tipo, "RM");
  const bool bloqueo = CfgEs("ModificaFaturaDeRemito", "NO") && !esRemito;
  comprobante.CargadoDesdeOrigen = bloqueo;
  comprobante.EncabezadoBloqueado = bloqueo;

  const ClaveComprobante clave = ClaveComprobante::DeTexto(carga.IdComprobante);
  const QString &sucursal = clave.Sucursal(), &numero = clave.Numero(), &letra = clave.Letra();
  if (inicio.EsModificacionRemitos || editaRemito) {
    // The load edits the chosen note itself.
    preguntas_.PoneCampo(QStringLiteral("SUCURSAL"), sucursal);
    preguntas_.PoneCampo(QStringLiteral("NUMERO"), numero);
    preguntas_.PoneCampo(QStringLiteral("LETRA"), letra);
    preguntas_.PoneCampo(QStringLiteral("AP_SUCURSAL"), QString());
    preguntas_.PoneCampo(QStringLiteral("AP_NUMERO"), QString());
    preguntas_.PoneCampo(QStringLiteral("AP_LETRA"), QString());
    if (editaRemito) {
      inicio.EsModificacionRemitos = true;
      comprobante.ModificacionRemitoPorCarga = true;
    }
  } else {
    preguntas_.PoneCampo(QStringLiteral("AP_SUCURSAL"), sucursal);
    preguntas_.PoneCampo(QStringLiteral("AP_NUMERO"), numero);
    preguntas_.PoneCampo(QStringLiteral("AP_LETRA"), letra);
  }

  // A note held for a delivery keeps the voucher on that delivery.
  if (ChequeosComprobante(cpte_, preguntas_).RepartoPorRemito() && !esRemito) {
    cpte_.Entrega.RemitoEnReparto = true;
    preguntas_.FijaReparto(false);
    comprobante.CargadoDesdeOrigen = true;
  } else {
    preguntas_.DetalleAplicacion();
  }
  if (inicio.EsRemitosReparto) {
    cpte_.Entrega.RemitoEnReparto = true;
    preguntas_.FijaReparto(true);
  }
  // A credit note of a return note keeps the note's lines as they are.
  if (EsNotaCredito(tipo) && SignoImporte(cabecera) < 0) {
    cpte_.Cabecera.IdRepartoRM = -99;
    comprobante.CargadoDesdeOrigen = true;
    comprobante.FacturandoNPPreparada = true;
  }
}

// ---------------------------------------------------------------- orders

bool Aceptacion::PedidoAdmitido(const CargaPendiente& carga, ado::Recordset& cabecera, bool& preparadas) {
  const QString tipo = preguntas_.TipoComprobante();
  if (!EsNotaCredito(tipo) && SignoImporte(cabecera) < 0) {
    Informa(QStringLiteral("Para procesar un Pedido con total en negativo debe generar una Nota de Credito"));
    return false;
  }
  preparadas = CfgEs("FacturaNPPreparadas", "SI");
  if (!preparadas || Igual(tipo, "NP")) return true;
  // Some line still to invoice on a finished preparation.
  const QString sql =
      QStringLiteral(" Select v_mv_cpteinsumos.idarticulo, v_mv_cpteinsumos.cantidadafacturar from mv_preparacion_detalles ") +
      QStringLiteral(" inner join mv_preparacion on mv_preparacion_detalles.idpreparacion = mv_preparacion.idpreparacion and "
                     "not mv_preparacion.fecha_finalizacion is null inner join v_mv_cpteinsumos on ") +
      QStringLiteral("mv_preparacion_detalles.tc=v_mv_cpteinsumos.tc  and "
                     "mv_preparacion_detalles.idcomprobante=v_mv_cpteinsumos.idcomprobante and "
                     "mv_preparacion_detalles.IdArticulo = v_mv_cpteinsumos.IdArticulo   and "
                     "v_mv_cpteinsumos.cantidadafacturar > 0 ") +
      QStringLiteral(" WHERE  v_mv_cpteinsumos.TC=") + Literal(carga.TC) +
      QStringLiteral(" and  v_mv_cpteinsumos.idcomprobante= ") + Literal(carga.IdComprobante);
  ado::Recordset rs;
  const bool hay = HayFilas(sql, rs);
  ModGlobal::Estado().DbDllPrincipal().CierraRecordset(rs);
  if (!hay) {
    preguntas_.Pregunta(QStringLiteral("No puede Facturar esta nota de Pedido\r\nDebe ser preparada previamente"),
                        ui::vbCritical | ui::vbOKOnly, QStringLiteral("Imposible Facturar NP"));
    return false;
  }
  return true;
}

void Aceptacion::AplicaPedido(bool preparadas) {
  EstadoComprobante& comprobante = cpte_.Comprobante;
  comprobante.CargadoDesdeOrigen = CfgEs("ModificaFaturaDeRemito", "NO");
  comprobante.EncabezadoBloqueado = false;
  cpte_.Inicio.FacturaNPPreparadas = preparadas;
  // Only what the preparations cover is invoiced, as the order has it.
  if (preparadas && !Igual(preguntas_.TipoComprobante(), "NP")) comprobante.FacturandoNPPreparada = true;
}

// ---------------------------------------------------------------- budgets and work orders

bool Aceptacion::PresupuestoAdmitido(ado::Recordset& cabecera) {
  const vb::Variant aprobado = util::ValorCampo(cabecera.Fields(QStringLiteral("Aprobado")));
  const bool noAprobado = !aprobado.IsNull() && !aprobado.IsEmpty() && !vb::CBool(aprobado);
  if (noAprobado && CfgEs("NPSinAprobar", "NO")) {
    Rechaza(QStringLiteral("El Comprobante seleccionado no fue aprobado!!!!"));
    return false;
  }
  return true;
}

void Aceptacion::OfreceOrdenTrabajo(CargaPendiente& carga) {
  const QString presupuesto = vb::Trim(carga.IdComprobante);
  const QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TCORIGEN=") +
                      Literal(util::AjustaAncho(vb::Trim(carga.TC), 4)) + QStringLiteral(" AND COMPROBANTEORIGEN=") +
                      Literal(presupuesto) + QStringLiteral(" AND TC = ") +
                      Literal(util::AjustaAncho(QStringLiteral("OT"), 4)) + QStringLiteral(" AND ANULADA = 0");
  ado::Recordset rs;
  if (HayFilas(sql, rs)) {
    const QString orden = util::TextoCampo(rs.Fields(QStringLiteral("idcomprobante")));
    const QString complemento = util::TextoCampo(rs.Fields(QStringLiteral("IdComplemento")));
    if (preguntas_.Pregunta(QStringLiteral("El Presupuesto Seleccionado ( ") + presupuesto +
                                QStringLiteral(" ) esta incluido en la Orden de Trabajo ( ") + vb::Trim(orden) +
                                QStringLiteral(") Desea Realizar la Factura en base a la Orden de Trabajo ?"),
                            ui::vbYesNo | ui::vbQuestion, QStringLiteral("Aviso al operador")) == ui::vbYes) {
      carga.TC = QStringLiteral("OT");
      carga.IdComprobante = orden;
      // In the form the rest of the load writes a complement.
      carga.IdComplemento = vb::Str(vb::Variant(vb::Val(complemento)));
    }
  }
  ModGlobal::Estado().DbDllPrincipal().CierraRecordset(rs);
}

void Aceptacion::AplicaOrdenTrabajo() {
  const bool bloqueo = CfgEs("ModificaFaturaDeOT", "NO");
  cpte_.Comprobante.CargadoDesdeOrigen = bloqueo;
  cpte_.Comprobante.EncabezadoBloqueado = bloqueo;
}

}  // namespace

AceptacionOrigen MotorCarga::CargaAceptacion(CargaPendiente& carga, const std::optional<QString>& pedidoPendiente,
                                             const QString& tipoPendiente) {
  // The rest of an order or a delivery note that did not fit the destination's sheet: that
  // voucher is the source.
  if (pedidoPendiente) {
    carga.IdComprobante = *pedidoPendiente;
    carga.IdComplemento = QStringLiteral("0");
    carga.TC = tipoPendiente;
  }
  return Aceptacion(cpte_, preguntas_).Acepta(carga);
}

QString MotorCarga::LugarEntregaDeOrigen(ado::Recordset& cabecera) {
  const QString transporte = Texto(cabecera, "transporte_nombre");
  if (vb::Trim(transporte).isEmpty()) return QString();
  return util::TextoAncho(transporte, kAnchoNombreTransporte) + Texto(cabecera, "transporte_domicilio");
}

}  // namespace voucher

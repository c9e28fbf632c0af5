// FrmMvVentas: the rules of the chosen source's kind in its acceptance. Each kind has a check,
// which may refuse the source and then changes nothing, and what an accepted source sets:
//  - a delivery note: the sign of its total against the voucher being entered (a return note,
//    of negative total, only makes a credit note), a delivery note made from a delivery note
//    only as the edit of that note; then the configured locks, the number or applied-voucher
//    fields, the note's delivery;
//  - an order: a negative total only makes a credit note; where the firm invoices only what was
//    prepared, some pending line must lie on a finished preparation; then the configured locks;
//  - a budget: approved where the firm asks for it; the work order that took it over is offered
//    as the source instead;
//  - a work order: the configured locks.
// The configuration keys are compared without regard to case; a missing one reads as a blank.
#include <QCheckBox>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {

using vb::Igual;
using vb::IgualSinBlancos;

bool CfgEs(const char* clave, const char* valor) { return IgualSinBlancos(ModGlobal::Cfg(QString::fromLatin1(clave)), valor); }

bool EsNotaCredito(const QString& tipo) { return Igual(tipo, "NC") || Igual(tipo, "NCFP"); }

// The sign of the source's total: -1, 0 (also for Null) or 1.
int SignoImporte(ado::Recordset& cabecera) {
  const vb::Variant v = util::ValorCampo(cabecera.Fields(QStringLiteral("Importe")));
  if (v.IsNull() || v.IsEmpty()) return 0;
  const double importe = vb::CDbl(v);
  return importe < 0 ? -1 : (importe > 0 ? 1 : 0);
}

void Informa(const QString& mensaje) {
  ui::Operador::Actual().MsgBox(mensaje, ui::vbInformation | ui::vbOKOnly, QStringLiteral("Aviso al Operador"));
}

QString Literal(const QString& valor) { return ModGlobal::Estado().DbDllPrincipal().SQLValue(vb::Variant(valor)); }

// Whether the statement returns a row; its first row is left in `rs`.
bool HayFilas(const QString& sql, ado::Recordset& rs) {
  ModGlobal::Estado().DbDllPrincipal().AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  return rs.State() != ado::adStateClosed && !rs.Eof();
}

}  // namespace

// ---------------------------------------------------------------- delivery notes

bool FrmMvVentas::RemitoAdmitido(ado::Recordset& cabecera, bool& editaRemito) {
  const QString tipo = FNTC();
  // The question of a delivery note made from a delivery note comes first; the sign of the total
  // is checked before anything is written, so that a refusal leaves the window as it was.
  editaRemito = false;
  if (!Inicio.EsModificacionRemitos && Igual(tipo, "RM")) {
    if (ui::Operador::Actual().MsgBox(QStringLiteral("No se permite generar un remito de un remito!!!\r\n-DESEA MODIFICARLO?"),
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

void FrmMvVentas::AplicaRemito(const CargaPendiente& carga, ado::Recordset& cabecera, bool editaRemito) {
  const QString tipo = FNTC();
  const bool esRemito = Igual(tipo, "RM");
  const bool bloqueo = CfgEs("ModificaFaturaDeRemito", "NO") && !esRemito;
  Comprobante.CargadoDesdeOrigen = bloqueo;
  Comprobante.EncabezadoBloqueado = bloqueo;

  const ClaveComprobante clave = ClaveComprobante::DeTexto(carga.IdComprobante);
  const QString &sucursal = clave.Sucursal(), &numero = clave.Numero(), &letra = clave.Letra();
  if (Inicio.EsModificacionRemitos || editaRemito) {
    // The load edits the chosen note itself.
    PoneCampo(QStringLiteral("SUCURSAL"), sucursal);
    PoneCampo(QStringLiteral("NUMERO"), numero);
    PoneCampo(QStringLiteral("LETRA"), letra);
    PoneCampo(QStringLiteral("AP_SUCURSAL"), QString());
    PoneCampo(QStringLiteral("AP_NUMERO"), QString());
    PoneCampo(QStringLiteral("AP_LETRA"), QString());
    if (editaRemito) {
      Inicio.EsModificacionRemitos = true;
      Comprobante.ModificacionRemitoPorCarga = true;
    }
  } else {
    PoneCampo(QStringLiteral("AP_SUCURSAL"), sucursal);
    PoneCampo(QStringLiteral("AP_NUMERO"), numero);
    PoneCampo(QStringLiteral("AP_LETRA"), letra);
  }

  // A note held for a delivery keeps the voucher on that delivery.
  if (RepartoPorRemito() && !esRemito) {
    Entrega.RemitoEnReparto = true;
    ChkReparto->setEnabled(false);
    ChkReparto->setChecked(true);
    Comprobante.CargadoDesdeOrigen = true;
  } else {
    DetalleAplicacion();
  }
  if (Inicio.EsRemitosReparto) {
    Entrega.RemitoEnReparto = true;
    ChkReparto->setEnabled(false);
    ChkReparto->setChecked(true);
    ChkReparto->setVisible(true);
  }
  // A credit note of a return note keeps the note's lines as they are.
  if (EsNotaCredito(tipo) && SignoImporte(cabecera) < 0) {
    Cabecera.IdRepartoRM = -99;
    Comprobante.CargadoDesdeOrigen = true;
    Comprobante.FacturandoNPPreparada = true;
  }
}

// ---------------------------------------------------------------- orders

bool FrmMvVentas::PedidoAdmitido(const CargaPendiente& carga, ado::Recordset& cabecera, bool& preparadas) {
  const QString tipo = FNTC();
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
    ui::Operador::Actual().MsgBox(QStringLiteral("No puede Facturar esta nota de Pedido\r\nDebe ser preparada previamente"),
                                  ui::vbCritical | ui::vbOKOnly, QStringLiteral("Imposible Facturar NP"));
    return false;
  }
  return true;
}

void FrmMvVentas::AplicaPedido(bool preparadas) {
  Comprobante.CargadoDesdeOrigen = CfgEs("ModificaFaturaDeRemito", "NO");
  Comprobante.EncabezadoBloqueado = false;
  Inicio.FacturaNPPreparadas = preparadas;
  // Only what the preparations cover is invoiced, as the order has it.
  if (preparadas && !Igual(FNTC(), "NP")) Comprobante.FacturandoNPPreparada = true;
}

// ---------------------------------------------------------------- budgets and work orders

bool FrmMvVentas::PresupuestoAdmitido(ado::Recordset& cabecera) {
  const vb::Variant aprobado = util::ValorCampo(cabecera.Fields(QStringLiteral("Aprobado")));
  const bool noAprobado = !aprobado.IsNull() && !aprobado.IsEmpty() && !vb::CBool(aprobado);
  if (noAprobado && CfgEs("NPSinAprobar", "NO")) {
    RechazaOrigen(QStringLiteral("El Comprobante seleccionado no fue aprobado!!!!"));
    return false;
  }
  return true;
}

void FrmMvVentas::OfreceOrdenTrabajo(CargaPendiente& carga) {
  const QString presupuesto = vb::Trim(carga.IdComprobante);
  const QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TCORIGEN=") +
                      Literal(util::AjustaAncho(vb::Trim(carga.TC), 4)) + QStringLiteral(" AND COMPROBANTEORIGEN=") +
                      Literal(presupuesto) + QStringLiteral(" AND TC = ") +
                      Literal(util::AjustaAncho(QStringLiteral("OT"), 4)) + QStringLiteral(" AND ANULADA = 0");
  ado::Recordset rs;
  if (HayFilas(sql, rs)) {
    const QString orden = util::TextoCampo(rs.Fields(QStringLiteral("idcomprobante")));
    const QString complemento = util::TextoCampo(rs.Fields(QStringLiteral("IdComplemento")));
    if (ui::Operador::Actual().MsgBox(QStringLiteral("El Presupuesto Seleccionado ( ") + presupuesto +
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

void FrmMvVentas::AplicaOrdenTrabajo() {
  const bool bloqueo = CfgEs("ModificaFaturaDeOT", "NO");
  Comprobante.CargadoDesdeOrigen = bloqueo;
  Comprobante.EncabezadoBloqueado = bloqueo;
}

}  // namespace voucher

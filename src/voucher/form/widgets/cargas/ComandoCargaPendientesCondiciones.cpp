// ComandoCargaPendientes: the kind and the query conditions of a press of the loading toolbar, and the
// choice between the single voucher query and the consolidated multiple selection of budgets,
// work orders and delivery notes. The conditions are SQL texts without a leading AND, joined in
// two ways: " AND " after a condition (nothing before the first), or " and " after a condition
// (a single blank before the first). Every value goes in as a literal.
#include <QStringList>

#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Toolbar.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/form/FiltroPedidos.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"

namespace voucher {

namespace {

using vb::Igual;

QString Literal(const QString& valor) { return ModGlobal::Estado().DbDllPrincipal().SQLValue(vb::Variant(valor)); }

// " AND " after a condition, nothing before the first.
void UneY(QString& filtro, const QString& condicion) {
  if (!filtro.trimmed().isEmpty()) filtro += QStringLiteral(" AND ");
  filtro += condicion;
}

// " and " after a condition, a single blank before the first.
void UneYMinuscula(QString& filtro, const QString& condicion) {
  filtro += filtro.trimmed().isEmpty() ? QStringLiteral(" ") : QStringLiteral(" and ");
  filtro += condicion;
}

bool CfgActiva(const char* clave) { return Igual(vb::Trim(ModGlobal::Cfg(QString::fromLatin1(clave))), "SI"); }

bool EsUno(const QString& valor, const QStringList& lista) { return util::EstaEnLista(vb::Trim(valor), lista); }

// An account of a customer: neither empty nor the account of no customer.
bool EsCuentaCliente(const QString& cuenta) {
  return !cuenta.isEmpty() && !Igual(cuenta, vb::Trim(ModGlobal::Estado().TituloClientes));
}

void Avisa(const QString& mensaje) { ui::Operador::Actual().MsgBox(mensaje, ui::vbOKOnly); }

// The operator's Yes to a consolidated-selection question made of `lineas`.
bool PreguntaConsolidado(const QStringList& lineas) {
  return ui::Operador::Actual().MsgBox(lineas.join(QStringLiteral("\r\n")),
                                       ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                                       QStringLiteral("Atencion")) == ui::vbYes;
}

}  // namespace

ComandoCargaPendientes::SalidaCondiciones ComandoCargaPendientes::CargaCondiciones(CargaPendiente& carga) {
  switch (carga.Boton) {
    case 1:
      return CondicionesPresupuestos(carga);
    case 2:
      return CondicionesOrdenesTrabajo(carga);
    case 3:
      return CondicionesRemitos(carga);
    case 4:
      return CondicionesPedidos(carga);
    case 5:
      if (w.Inicio.EsDebitosProveedores) return CondicionesNotasCreditoProveedor(carga);
      CargaBonosPendientes();  // unlocks the window itself
      return SalidaCondiciones::Fin;
    case 6:
      CargarMutuales();
      w.HabilitaGrabar(true);
      return SalidaCondiciones::Fin;
    case 7:
      carga.TC = QStringLiteral("FP/PENDIENTES");
      carga.Filtro.clear();
      return SalidaCondiciones::Consulta;
    case 8:
      // Pressed by "Duplicar Factura" (its tag): the invoices; by "Entregas": the transport deliveries.
      carga.TC = vb::Trim(w.TbrCargaCpte->Buttons(8).Tag()).compare(QLatin1String("FC"), Qt::CaseInsensitive) == 0
                     ? QStringLiteral("FC")
                     : QStringLiteral("RM/TRANSPORTE");
      carga.Filtro.clear();
      return SalidaCondiciones::Consulta;
    default:
      w.HabilitaGrabar(true);
      return SalidaCondiciones::Fin;
  }
}

ComandoCargaPendientes::SalidaCondiciones ComandoCargaPendientes::CondicionesPresupuestos(CargaPendiente& carga) {
  carga.TC = QStringLiteral("PR/PENDIENTES");
  carga.Filtro.clear();
  if (EsCuentaCliente(carga.Cuenta)) UneY(carga.Filtro, QStringLiteral(" CUENTA = ") + Literal(carga.Cuenta));
  if (w.Inicio.FacPRConsOpcional &&
      PreguntaConsolidado({QStringLiteral("Desea realizar una consulta de presupuestos consolidados?"), QStringLiteral("Confirma?"),
                           QStringLiteral("SI = Consulta de Presupuestos Consolidados"),
                           QStringLiteral("NO = Consulta de Presupuestos Individual")})) {
    SeleccionaPendientes(carga.Filtro, QStringLiteral("PR"));
    w.HabilitaGrabar(true);
    return SalidaCondiciones::Fin;
  }
  return SalidaCondiciones::Consulta;
}

ComandoCargaPendientes::SalidaCondiciones ComandoCargaPendientes::CondicionesOrdenesTrabajo(CargaPendiente& carga) {
  // The first rule that applies. (Work orders of a spare-part shipment are queried from a
  // delivery note, whose type takes the third rule: a technician's condition never applies.)
  if (CfgActiva("RequiereAprobacionLiquidacion")) {
    carga.Filtro = QStringLiteral(" (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0) AND (APROBADO = 1)");
  } else if (CfgActiva("OTFacturaTareasParciales")) {
    carga.Filtro = QStringLiteral("  (IDCOMPLEMENTO = 0)");
  } else if (EsUno(w.FNTC(), {"PR", "RM"})) {
    carga.Filtro = QStringLiteral(" (FINALIZADA = 0) AND (IDCOMPLEMENTO = 0)");
  } else {
    carga.Filtro = QStringLiteral(" (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0)");
  }
  const bool cuentaDos = carga.Cuenta.startsWith(QLatin1Char('2'));
  if (EsCuentaCliente(carga.Cuenta) && !cuentaDos) UneY(carga.Filtro, QStringLiteral(" CUENTA = ") + Literal(carga.Cuenta));
  if (CfgActiva("OcultarOTImporte0EnConsulta") && !cuentaDos) UneY(carga.Filtro, QStringLiteral(" Importe > 0"));
  carga.TC = QStringLiteral("OT/PENDIENTES");
  // The shipments take every work order consolidated, until the window closes.
  if (w.Inicio.EsEnvioRepuesto || w.Inicio.EsEnvioMantenimiento) w.Inicio.FacRMConsDefault = true;
  if (w.Inicio.FacRMConsDefault ||
      (w.Inicio.FacOTConsOpcional &&
       PreguntaConsolidado(
           {QStringLiteral("Desea realizar una consulta de Ordenes de trabajo consolidados?"),
            QStringLiteral("Esta opcion le permitira aplicar varias Ordenes de trabajo sobre un mismo comprobante (ej. RM/FC) "
                           "realizando un consolidado de los articulos contenidos en cada Orden de trabajo"),
            QStringLiteral("Confirma?"), QStringLiteral("SI = Consulta de Ordenes de trabajo Consolidados"),
            QStringLiteral("NO = Consulta de Ordenes de trabajo Individual")}))) {
    SeleccionaPendientes(carga.Filtro, QStringLiteral("OT"));
    w.HabilitaGrabar(true);
    return SalidaCondiciones::Fin;
  }
  return SalidaCondiciones::Consulta;
}

ComandoCargaPendientes::SalidaCondiciones ComandoCargaPendientes::CondicionesRemitos(CargaPendiente& carga) {
  const QString tipo = w.FNTC();
  if (EsUno(tipo, {"NP"})) {
    Avisa(QStringLiteral("NO PUEDE GENERAR UN PEDIDO BASADO EN UN REMITO!!!"));
    w.HabilitaGrabar(true);
    return SalidaCondiciones::Fin;
  }
  carga.Filtro.clear();
  // The rest of a delivery note invoiced over several vouchers: acceptance takes the note itself.
  if (!w.gCmnCpte().NPP_IDCpte.isEmpty() && w.gCmnCpte().NPP_TC == QLatin1String("RM")) {
    carga.TC = QStringLiteral("RM");
    carga.ContinuacionPedido = true;
    return SalidaCondiciones::Aceptacion;
  }
  // The rest of delivery notes ticked together and invoiced over several vouchers: the same
  // notes, loaded together again.
  if (!w.gCmnCpte().NPP_IDCpte.isEmpty() && w.gCmnCpte().NPP_TC == QLatin1String("RMS")) {
    CargaPendientesElegidos(w.gCmnCpte().NPP_IDCpte.split(QLatin1Char(','), Qt::SkipEmptyParts), QStringLiteral("RM"));
    RevisaPreciosOrigen(QStringLiteral("RM"));
    w.HabilitaGrabar(true);
    return SalidaCondiciones::Fin;
  }
  carga.TC = QStringLiteral("RM/PENDIENTES");
  if (EsCuentaCliente(carga.Cuenta)) UneY(carga.Filtro, QStringLiteral(" CUENTA = ") + Literal(carga.Cuenta));
  // The distribution centre's delivery notes are not invoiced.
  if (EsUno(tipo, {"FC", "FP", "TK", "TKFC", "NC", "ND"}) && !w.Comprobante.CuentaCtroDist.isEmpty()) {
    UneY(carga.Filtro, QStringLiteral(" CUENTA <> ") + Literal(w.Comprobante.CuentaCtroDist));
  }
  if (w.Inicio.EsDevolucionComodato) {
    UneYMinuscula(carga.Filtro, QStringLiteral("  (ENCOMODATO = 1 ) and FINALIZADA = 0 "));
  } else {
    UneYMinuscula(carga.Filtro, QStringLiteral("  (ENCOMODATO = 0 OR ENCOMODATO IS NULL)"));
  }
  if (w.Comando.SoloRemitosContado) UneYMinuscula(carga.Filtro, QStringLiteral("  (fecha=fechaestfin)"));
  UneYMinuscula(carga.Filtro, QStringLiteral("  (ANULADA = 0)"));
  if (w.Inicio.FacRMConsDefault ||
      (w.Inicio.FacRMConsOpcional &&
       PreguntaConsolidado({QStringLiteral("Desea realizar una consulta de remitos consolidados?"),
                            QStringLiteral("Esta opcion le permitira aplicar varios remitos sobre un mismo comprobante (ej. FC) "
                                           "realizando un consolidado de los articulos contenidos en cada remito"),
                            QStringLiteral("Confirma?"), QStringLiteral("SI = Consulta de Remitos Consolidados"),
                            QStringLiteral("NO = Consulta de Remitos Individual")}))) {
    if (EsUno(tipo, {"RM"})) {
      Avisa(QStringLiteral("NO PUEDE GENERAR UN REMITO BASADO EN UN REMITO!!!"));
    } else {
      SeleccionaPendientes(carga.Filtro, QStringLiteral("RM"));
      RevisaPreciosOrigen(QStringLiteral("RM"));
    }
    w.HabilitaGrabar(true);
    return SalidaCondiciones::Fin;
  }
  return SalidaCondiciones::Consulta;
}

ComandoCargaPendientes::SalidaCondiciones ComandoCargaPendientes::CondicionesPedidos(CargaPendiente& carga) {
  carga.TC = QStringLiteral("NP");
  carga.Filtro.clear();
  // The rest of an order invoiced over several vouchers: acceptance takes the order itself.
  if (!w.gCmnCpte().NPP_IDCpte.isEmpty()) {
    carga.ContinuacionPedido = true;
    return SalidaCondiciones::Aceptacion;
  }
  if (w.Inicio.SoloPedidosPreparados) carga.TC = QStringLiteral("NP/PENDIENTES");
  if (EsCuentaCliente(carga.Cuenta)) {
    UneY(carga.Filtro, QStringLiteral(" CUENTA = ") + Literal(carga.Cuenta));
    if (w.Inicio.EsSoloNotasPedidoCD && !w.Inicio.gUnegocioDestino.trimmed().isEmpty()) {
      UneY(carga.Filtro, QStringLiteral(" UNEGOCIO = ") + Literal(w.Inicio.gUnegocioDestino) +
                             QStringLiteral(" AND FECHAFINALIZACION IS NULL "));
    }
  }
  if (w.Inicio.EsRemitoTransferencia) {
    UneY(carga.Filtro, QStringLiteral(" UNEGOCIO_DESTINO = ") + Literal(ModGlobal::Estado().UnidadNegocioActual) +
                           QStringLiteral(" AND FECHAFINALIZACION IS NULL "));
  }
  if (w.Inicio.EsSoloNotasPedidoCD || w.Inicio.EsRemitoTransferencia) {
    carga.Filtro += FiltroPedidos::Actual().PideFiltro(&w);
  } else {
    UneY(carga.Filtro, QStringLiteral(" CUENTA <> ") + Literal(w.Comprobante.CuentaCtroDist) +
                           QStringLiteral(" AND (FINALIZADA = 0 AND ANULADA = 0 AND BLOQUEADA = 0) "));
  }
  return SalidaCondiciones::Consulta;
}

ComandoCargaPendientes::SalidaCondiciones ComandoCargaPendientes::CondicionesNotasCreditoProveedor(CargaPendiente& carga) {
  // The credit note of the start-up list, preselected: straight to the closing steps.
  if (w.Inicio.EsDebitoProveedorAutomatico) {
    carga.TC = w.TcCpteActual;
    carga.IdComprobante = w.IdCpteActual;
    carga.Preseleccionado = true;
    return SalidaCondiciones::Cierre;
  }
  carga.TC = QStringLiteral("NCPE");
  carga.Filtro = QStringLiteral(" (CONCILIADO = 0 OR CONCILIADO IS NULL)");
  const QString cuenta = w.TextoCampo(QStringLiteral("CUENTA"));
  if (cuenta.size() > vb::Trim(ModGlobal::Estado().TituloProveedores).size()) {
    carga.Filtro += QStringLiteral(" AND CUENTA = ") + Literal(vb::Trim(cuenta));
  } else {
    carga.Filtro += QStringLiteral(" AND SECUENCIA = 1");
  }
  return SalidaCondiciones::Consulta;
}

}  // namespace voucher

// The customer account of the voucher header in FrmMvVentas: the account branch of the field
// validation (resolution of the typed text to an account, the account checks, its data into the
// header, acceptance and closing steps) and the header's customer routines that show in the
// window (data into the boxes, clearing, exemptions, classification band, the distribution
// centre's order, change of customer and re-pricing, credit limit). What the header reads of the
// database into its values is LecturasCabecera's (voucher/load).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>

#include "common/format/ListasGrillas.h"
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/maestros/CuentasClientes.h"
#include "lookup/maestros/Lecturas.h"
#include "lookup/maestros/MotorConsulta.h"
#include "lookup/maestros/Saldos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/form/servicios/ServiciosConsumidorFinal.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"
#include "voucher/form/widgets/validacion/FrmMvVentas_Validacion.h"
#include "voucher/load/LecturasCabecera.h"

namespace voucher {

namespace {

using vb::Igual;

// Column x of the record as text, Null as empty, blanks trimmed.
QString T(ado::Recordset& rs, const char* columna) { return vb::Trim(maestros::Campo(rs, QString::fromLatin1(columna))); }

// Null counts as false and is tested first, so CBool does not receive it.
bool Verdadero(ado::Recordset& rs, const char* columna) {
  const vb::Variant v = rs.Fields(QString::fromLatin1(columna)).Value();
  return !v.IsNull() && vb::CBool(v);
}

// Shared by the refusals of RamaCuenta in which the typed text leads to no usable account.
const QString kReglasCuenta = QStringLiteral(
    "Atencion, para que la cuenta sea valida se debe cumplir que:\r\r* La CUENTA existe\r* La CUENTA es un CLIENTE\r* La "
    "cuenta tiene datos adicionales\r\rVerifique los datos y vuelva a intentarlo!!!");

// How many times the resolution starts again after a document number became an account.
constexpr int kReintentosDocumento = 1;

// Why the account may not be used: blocked, or reserved to other users' groups; empty when it may.
QString RechazoCuenta(bool bloqueada, const QString& tecleada, const QString& cuenta) {
  // The block is tested first, so the group's right is asked just for an unblocked account. The
  // first message quotes the text as typed, the second the code it was resolved to.
  if (bloqueada) return QStringLiteral("La cuenta ") + tecleada + QStringLiteral(" se encuentra BLOQUEADA.");
  if (!ModGlobal::CuentaHabilitadaGrupo(ModGlobal::Estado().UsuarioActual, cuenta)) {
    return QStringLiteral("La Cuenta: ") + cuenta + QStringLiteral(" esta reservada.");
  }
  return QString();
}

// The three exemption switches to one value.
void ChkCambiarValor(std::initializer_list<QCheckBox*> switches, int valor) {
  for (QCheckBox* c : switches) c->setChecked(valor != 0);
}

}  // namespace

// The header's readings of the database over the voucher being entered, asking the window.
LecturasCabecera FrmMvVentas::LecturasDeCabecera() { return LecturasCabecera(Cpte(), PreguntasDeCarga()); }

// ---- the account branch

FrmMvVentas::FinRama FrmMvVentas::RamaCuenta(LlamadaValidacion& v) {
  // Resolves the account in up to three ways: the customer or supplier view, the chart of
  // accounts, and the text read as a document number. An accepted account leaves through
  // AceptaCuenta, which ends in CierreCuenta; a refusal raises ErrorValidacion, puts its reason in
  // MensajeValidacion and returns Error. While RecalculandoLineas is set the account is checked
  // again but its data are not written over the header.
  cabecera::ServiciosCabecera& s = cabecera::ServiciosCabecera::Actual();
  // This rate is kept in the global state, outside the window. It is cleared when the account
  // itself is validated, and left alone in a recalculation.
  if (!Comprobante.RecalculandoLineas && Igual(v.NombreCampo, "Cuenta")) {
    ModGlobal::Estado().AlicuotaPercepcionIIBB.clear();
  }
  // An empty account clears the customer's boxes, but an empty branch does not, since the account
  // may still stand. Neither goes through AceptaCuenta, so the line detail is not enabled and no
  // number is assigned.
  if (v.ValorCampo.isEmpty()) {
    if (!Igual(v.NombreCampo, "SucursalCuenta") && !Comprobante.RecalculandoLineas) Blanquea_Encabezado();
    return CierreCuenta(v);
  }
  // The first header field is the account box. The branch box is looked up by name and tested for
  // null wherever it is used below.
  QLineEdit* cuenta = TXTFIELDS[0];
  QLineEdit* sucursal = Campo(QStringLiteral("SucursalCuenta"));
  const QString ctroDist = vb::Trim(Comprobante.CuentaCtroDist);
  // The loop has no end condition of its own: each pass returns, except the one that turns a
  // document number into an account and continues with pasada 1.
  for (int pasada = 0;; ++pasada) {
    if (!Comprobante.RecalculandoLineas) Comprobante.CreditoBloqueado = false;
    // In this mode ValidaPedidoCD puts the distribution centre's account in the box, so the typed
    // text does not decide the account. A missing destination is refused here during a
    // recalculation; on entry ValidaPedidoCD has already offered the search for it.
    if (Inicio.EsSoloNotasPedidoCD) {
      if (Igual(v.NombreCampo, "cuenta")) {
        ValidaPedidoCD();
        if (Inicio.gUnegocioDestino.isEmpty() && Comprobante.RecalculandoLineas) {
          Comprobante.ErrorValidacion = true;
          v.MensajeValidacion = QStringLiteral("Debe seleccionar la Unidad de Negocio a quien le realiza el Pedido/transferencia");
          return FinRama::Error;
        }
        // The unit that orders and the unit that receives the order must differ.
        if (Igual(Cabecera.UnegocioDeposito, Inicio.gUnegocioDestino)) {
          Comprobante.ErrorValidacion = true;
          v.MensajeValidacion = QStringLiteral("Debe seleccionar una Unidad de Negocio distinta a la del usuario ") +
                                ModGlobal::Estado().UsuarioActual;
          return FinRama::Error;
        }
      } else if (Igual(v.NombreCampo, "SUCURSALCUENTA") && sucursal) {
        // The branch typed is replaced by the one recorded for the current business unit.
        sucursal->setText(vb::CStr(maestros::Principal().DatosTabla(QStringLiteral("v_ta_unidadnegocio"),
                                                                   ModGlobal::Estado().UnidadNegocioActual,
                                                                   QStringLiteral("sucursalcuenta"))));
      }
    } else if (!ctroDist.isEmpty() && Igual(vb::Trim(cuenta->text()), ctroDist)) {
      // Outside that mode the distribution centre's account is accepted just while invoices are
      // being modified, and the voucher then becomes a transfer. AsignaCliente reads
      // EsRemitoTransferencia to prefer the customer's transfer list.
      if (Inicio.EsModificacionFacturas) {
        Inicio.EsRemitoTransferencia = true;
      } else {
        Inicio.EsRemitoTransferencia = false;
        Comprobante.ErrorValidacion = true;
        v.MensajeValidacion = QStringLiteral("Cuenta Reservada para Pedidos de Reposicion y Transferencias");
        return FinRama::Error;
      }
    }
    v.CodigoCuenta = cuenta->text();
    const auto numeroSucursal = static_cast<std::int32_t>(util::TextoANumero(sucursal ? sucursal->text() : QString()));
    ado::Recordset record;
    // TablasCuenta[2] names the view that holds the accounts; with none set, customers are
    // searched. The comparisons with this name further down decide whether the account is treated
    // as a supplier.
    const QString vista = Inicio.TablasCuenta[2].isEmpty() ? QStringLiteral("VT_Clientes") : Inicio.TablasCuenta[2];
    bool existe = false;
    // Paso runs one step and returns false when it did not go through; the branch then ends in
    // Error at once, so no later step works on half-done data.
    if (!v.Paso([&] { existe = ModGlobal::ExisteCliPro(vista, v.CodigoCuenta, &record, true, numeroSucursal); })) {
      return FinRama::Error;
    }
    if (existe) {
      // A customer (or its branch).
      Comprobante.EsCuentaProveedor = Igual(vista, "VT_PROVEEDORES");
      // The box takes the code as it stands after the lookup, and the checks below read it from
      // the box.
      cuenta->setText(v.CodigoCuenta);
      if (const QString rechazo = RechazoCuenta(ModGlobal::ValorBooleano(T(record, "BLOQUEO"), false), v.ValorCampo, cuenta->text());
          !rechazo.isEmpty()) {
        Comprobante.ErrorValidacion = true;
        v.MensajeValidacion = rechazo;
        return FinRama::Error;
      }
      // Credit notes and supplier accounts skip the credit check. On entry the balance is first
      // marked as not obtained, so the one of the former customer is not taken for this one's. The
      // answer of CreditoExcedido does not refuse the account here.
      if (FNTC() != QLatin1String("NC") && !Comprobante.EsCuentaProveedor) {
        if (!Comprobante.RecalculandoLineas) Comprobante.SaldoObtenido = QStringLiteral("No Obtenido");
        if (!v.Paso([&] { CreditoExcedido(v.CodigoCuenta); })) return FinRama::Error;
      }
      // Refused when both the user and the customer have a salesman code and the two differ, upper
      // and lower case being equal. For a user with "V1", a customer with "v1" or with none passes
      // and one with "V2" is refused.
      const QString vendedorUsuario = Inicio.VendedorUsuario;
      const QString vendedor = maestros::Campo(record, QStringLiteral("IdVendedor"));
      if (!vb::Trim(vendedorUsuario).isEmpty() && !vb::Trim(vendedor).isEmpty() &&
          vendedor.compare(vendedorUsuario, Qt::CaseInsensitive) != 0) {
        Comprobante.ErrorValidacion = true;
        v.MensajeValidacion =
            QStringLiteral("Atencion, La CUENTA ") + TXTFIELDS[0]->text() +
            QStringLiteral(" no esta asignado a su codigo de vendedor \r-Puede ingresar al cliente ((Archivos/Maestros/"
                           "Clientes)) y asignarle su codigo de vendeodor, o ingresar a su usuario (Archivos/Autorizacion "
                           "de tareas) y quitar el codigo de vendedor.\rVerifique los datos y vuelva a intentarlo!!!");
        return FinRama::Error;
      }
      // The applied voucher must agree with the account. This is asked before AsignaCliente, so a
      // mismatch leaves the header's data as they were.
      bool aplicacionValida = false;
      if (!v.Paso([&] { aplicacionValida = LecturasDeCabecera().AplicacionValida(); })) return FinRama::Error;
      if (!aplicacionValida) {
        Comprobante.ErrorValidacion = true;
        v.MensajeValidacion = QStringLiteral("Corrija la aplicacion o la cuenta del cliente y vuelva a intentarlo");
        return FinRama::Error;
      }
      // A recalculation skips this block: the header already holds the customer, and writing it
      // again would undo what the operator changed by hand.
      if (!Comprobante.RecalculandoLineas) {
        // The alerts are left out of an automatic run.
        if (!ModGlobal::Estado().pAUTOCptes && !v.Paso([&] { Tooltip::MuestraAlertasCliente(v.ValorCampo); })) {
          return FinRama::Error;
        }
        bool salir = false;
        if (AsignaCliente(v, record, salir) == FinRama::Error) return FinRama::Error;
        // Runs after AsignaCliente because it compares the VAT condition now in the header with
        // the former customer's, and before CierreCuenta, which replaces ClienteAnterior. If the
        // operator declines, the former customer is back in the header and the branch ends in
        // Error.
        if (!v.Paso([&] { CampoValida5(Comprobante.ClienteAnterior, v.MensajeValidacion); })) return FinRama::Error;
        if (Comprobante.ErrorValidacion) return FinRama::Error;
      }
      // A customer with overdue vouchers can be entered in the header; the refusal comes when the
      // lines are validated again.
      bool vencidos = false;
      if (!v.Paso([&] { vencidos = s.FiltroCptesVencidos(cuenta->text()); })) return FinRama::Error;
      if (vencidos && Comprobante.RecalculandoLineas) {
        Comprobante.ErrorValidacion = true;
        v.MensajeValidacion = QStringLiteral("No puede Facturar con Comprobantes Vencidos");
        return FinRama::Error;
      }
      return AceptaCuenta(v);
    }

    // The invoice on a supplier's behalf is made out to the supplier whose goods it sells: an
    // account that is no supplier is refused as such, before any of its data reach the header.
    if (Igual(vista, "VT_Proveedores") &&
        EsFacturaCuentaYOrden(CmbTC->currentText(), PliegaTipo(CmbTC->currentText(), Inicio.EsModificacionFacturas).base)) {
      Comprobante.ErrorValidacion = true;
      v.MensajeValidacion = QStringLiteral("Atencion, la cuenta ") + vb::Trim(cuenta->text()) +
                            QStringLiteral(" no es un PROVEEDOR.\r\rLa Factura por Cuenta y Orden se emite a la cuenta del "
                                           "proveedor que deja su mercaderia en consignacion.\r\rVerifique los datos y vuelva "
                                           "a intentarlo!!!");
      return FinRama::Error;
    }
    // Not in the account view: an account of the chart with additional data?
    data::DB_Dll& db = maestros::Principal();
    // The inner join leaves out an account without a row in MA_CUENTASADIC, which is the third
    // condition listed in kReglasCuenta.
    ado::Recordset plan;
    if (!v.Paso([&] {
          maestros::Abrir(db,
                          QStringLiteral("SELECT MA_CUENTAS.*, MA_CUENTAS.DESCRIPCION AS Razon_Social, "
                                         "MA_CUENTASADIC.CODIGOIMPUTACION FROM MA_CUENTAS with(nolock) INNER JOIN "
                                         "MA_CUENTASADIC with(nolock) ON MA_CUENTAS.CODIGO = MA_CUENTASADIC.CODIGO WHERE "
                                         "MA_CUENTAS.CODIGO = ") +
                              db.SQLValue(v.CodigoCuenta),
                          plan);
        })) {
      return FinRama::Error;
    }
    if (!maestros::HayFila(plan)) {
      // Works on the text as typed, not on the code the lookups may have changed. An empty result
      // means that the text gave no account as a document number either.
      const QString codigo = ModGlobal::NormalizaNumeroDocumento(v.ValorCampo, true);
      cuenta->setText(codigo);
      if (!codigo.isEmpty()) {
        // The text was a document number: start again with its account, once; a second
        // conversion would give the same account again.
        if (pasada < kReintentosDocumento) continue;
        Comprobante.ErrorValidacion = true;
        v.MensajeValidacion = kReglasCuenta;
        return FinRama::Error;
      }
      // The occasional-customer window is for entry; a recalculation refuses the account instead
      // of opening it.
      if (Comprobante.RecalculandoLineas) {
        Comprobante.ErrorValidacion = true;
        v.MensajeValidacion = kReglasCuenta;
        return FinRama::Error;
      }
      // From here the text is taken as the document number of an occasional customer: the
      // configured final-consumer account goes in the account box and the text in the document
      // box, both before the window opens.
      cuenta->setText(vb::Trim(Cfg("CuentaConsunmidorFinal")));
      PoneCampo(QStringLiteral("DOCUMENTONUMERO"), v.ValorCampo);
      // The value of TituloClientes is an account setting and not a document number, so it is
      // refused without opening the window.
      if (Igual(v.ValorCampo, ModGlobal::Estado().TituloClientes)) {
        Comprobante.ErrorValidacion = true;
        v.MensajeValidacion = kReglasCuenta;
        return FinRama::Error;
      }
      // The occasional-customer window of the menu, with the number typed: accepted, the header
      // holds its account and data (validated again there); cancelled, the account box is left
      // empty with the focus, and nothing is accepted.
      bool aceptado = false;
      if (!v.Paso([&] { aceptado = ClienteAfip(); })) return FinRama::Error;
      // Salir, unlike Error, ends the branch without a message, since the operator cancelled on
      // purpose.
      if (!aceptado) {
        Comprobante.ErrorValidacion = true;
        return FinRama::Salir;
      }
      return AceptaCuenta(v);
    }
    // An account of the chart that is no customer.
    Comprobante.EsCuentaProveedor = v.CodigoCuenta.startsWith(QLatin1Char('2')) &&
                                    v.CodigoCuenta != Cfg("BONOSCuentaADebitar") &&
                                    v.CodigoCuenta != Cfg("BONOSCuentaAAcreditar");
    // Credit, salesman and applied-voucher checks are not made for an account found just in the
    // chart.
    cuenta->setText(v.CodigoCuenta);
    if (const QString rechazo = RechazoCuenta(ModGlobal::ValorBooleano(T(plan, "BLOQUEO"), true), v.ValorCampo, cuenta->text());
        !rechazo.isEmpty()) {
      Comprobante.ErrorValidacion = true;
      v.MensajeValidacion = rechazo;
      return FinRama::Error;
    }
    if (!ModGlobal::Estado().pAUTOCptes && !v.Paso([&] { Tooltip::MuestraAlertasCliente(v.ValorCampo); })) {
      return FinRama::Error;
    }
    // EsCuentaProveedor is already settled here, and AsignaCliente depends on it: with it set, the
    // salesman, the price list, the warehouse and the delivery flag are not taken from the record.
    if (!Comprobante.RecalculandoLineas) {
      bool salir = false;
      if (AsignaCliente(v, plan, salir) == FinRama::Error) return FinRama::Error;
    }
    return AceptaCuenta(v);
  }
}

// Fills the header from the account's record and then checks the result. The order counts:
// AsignaDatosclienteTXT writes the boxes first, the following steps correct or complete them, and
// the validations of the codes come last, reading the boxes. It serves both a view's record and a
// chart account's, which has fewer columns; hence the steps whose errors are ignored.
FrmMvVentas::FinRama FrmMvVentas::AsignaCliente(LlamadaValidacion& v, ado::Recordset& Record, bool& salir) {
  // The loop over the three codes below puts other field names in v. The name must be back before
  // CierreCuenta, which runs its account steps only for "CUENTA"; after an error the failing
  // field's name stays.
  const QString nombreGuardado = v.NombreCampo;
  const QString base = FNTC();
  // A plain ticket becomes a ticket invoice for any VAT condition but "3". The text has to equal
  // the list's entry, blanks included: in a box that cannot be edited, setCurrentText changes
  // nothing when no entry matches.
  if (base == QLatin1String("TK") && T(Record, "Iva") != QLatin1String("3")) {
    CmbTC->setCurrentText(QStringLiteral("Ticket Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("TKFC"));
  }
  // With the setting empty or "NO", a voucher that applies a delivery note of this same account
  // keeps the header as it is, and the record is not read at all. A delivery note of another
  // account goes on with the full assignment.
  const QString cambiarRM = vb::Trim(Cfg("CambiarDatosClienteRM"));
  if ((cambiarRM.isEmpty() || Igual(cambiarRM, "NO")) && lblTC->text() == QLatin1String("RM")) {
    data::DB_Dll& db = maestros::Principal();
    const QString cuentaRemito = vb::CStr(db.DatosTabla(QStringLiteral("v_mv_cpte"), v.AP_SucNroLetra, QStringLiteral("CUENTA"),
                                                       QStringLiteral("idcomprobante"), vb::Variant(8),
                                                       QStringLiteral("TC = 'RM'")));
    if (Igual(vb::Trim(cuentaRemito), vb::Trim(TXTFIELDS[0]->text()))) {
      salir = true;
      return FinRama::Normal;
    }
  }
  if (!v.Paso([&] { AsignaDatosclienteTXT(Record); })) return FinRama::Error;
  if (!v.Paso([&] { LecturasDeCabecera().ConfirmaCondicionVenta(); })) return FinRama::Error;
  // Both reads share one block, so without a cuentaprincipal column the discount is skipped too;
  // AsignaDatosclienteTXT has by then read it in a step of its own.
  data::IgnoraErrores([&] {  // an account of the chart has no such columns
    Cabecera.CuentaPrincipal = T(Record, "cuentaprincipal");
    Cabecera.DescuentoCliente = util::TextoANumero(maestros::Campo(Record, QStringLiteral("Descuento")));
  });
  data::IgnoraErrores([&] { LecturasDeCabecera().UsarDomicilioFiscal(Record); });  // an account of the chart has no second address
  // Checks the number and type now in the boxes, so it has to follow the assignment.
  if (!cabecera::ValidaCUIT(TextoCampo(QStringLiteral("DOCUMENTONUMERO")), TextoCampo(QStringLiteral("DOCUMENTOTIPO")))) {
    Comprobante.ErrorValidacion = true;
    v.MensajeValidacion = QStringLiteral("Numero de CUIT/CUIL incorrecto!\r\nCorrija estos datos y vuelva a intentarlo");
    return FinRama::Error;
  }
  if (!Comprobante.EsCuentaProveedor) {
    // A voucher that applies another one keeps the salesman already in the header.
    if (vb::Trim(v.AP_SucNroLetra).isEmpty()) PoneCampo(QStringLiteral("IdVendedor"), T(Record, "IdVendedor"));
    QString lista;
    // A transfer or a distribution-centre order prefers the transfer list: with idLista "1" and
    // idlistarmtrf "5" the result is "5", and with a blank idlistarmtrf it stays "1". The plain
    // list is read first, so a missing transfer column leaves it in place.
    data::IgnoraErrores([&] {  // an account of the chart has no list
      lista = T(Record, "idLista");
      if (Inicio.EsRemitoTransferencia || Inicio.EsSoloNotasPedidoCD) {
        const QString transferencia = T(Record, "idlistarmtrf");
        if (!transferencia.isEmpty()) lista = transferencia;
      }
    });
    PoneCampo(QStringLiteral("IDLISTA"), lista);
    // The group's list stands in for a customer without one, and the tooltip tells the operator
    // where it came from.
    if (lista.isEmpty() && !vb::Trim(Inicio.ListaPorGrupo).isEmpty()) {
      PoneCampo(QStringLiteral("IDLISTA"), vb::Trim(Inicio.ListaPorGrupo));
      Campo(QStringLiteral("IDLISTA"))->setToolTip(QStringLiteral("LISTA DE GRUPO POR UNIDAD DE NEGOCIO"));
    }
    if (!v.Paso([&] { LecturasDeCabecera().CargarDeposito(); })) return FinRama::Error;
    // The default applies just when the customer's record left the reason empty.
    if (vb::Trim(TextoCampo(QStringLiteral("IdMotivoVta"))).isEmpty()) {
      PoneCampo(QStringLiteral("IdMotivoVta"), Cfg("MotivoVentasDefault"));
    }
    data::IgnoraErrores([&] {  // an account of the chart has no delivery flag
      // Null leaves the check box as it was, and so does a box that is both hidden and disabled.
      const vb::Variant reparto = Record.Fields(QStringLiteral("FCC_Sin_OC")).Value();
      if ((ChkReparto->isEnabled() || ChkReparto->isVisible()) && !reparto.IsNull()) ChkReparto->setChecked(vb::CBool(reparto));
    });
  }
  // Comes after the default above because an advance invoice has its own reason, whatever the
  // customer's is.
  if (!Comprobante.RecalculandoLineas && Comprobante.EsFacturaAnticipo) {
    PoneCampo(QStringLiteral("IdMotivoVta"), Cfg("MotivoVentasAnticipo"));
  }
  if (!v.Paso([&] { LecturasDeCabecera().OtrosDatos(); })) return FinRama::Error;
  if (Verdadero(Record, "Dada_De_Baja")) {
    Comprobante.ErrorValidacion = true;
    v.MensajeValidacion =
        QStringLiteral("La cuenta informada se encuentra cancelada o bloqueada!\r\nCorrija estos datos y vuelva a intentarlo");
    return FinRama::Error;
  }
  // Condition "7" ticks the three exemptions, whatever the customer's own flags say.
  if (T(Record, "Iva") == QLatin1String("7")) {
    ChkCambiarValor({ChkInsumosExentos, ChkServiciosExentos, ChkOtrosExentos}, 1);
  } else {
    // Unticked before the flags are read: the first missing column stops the block, and the former
    // customer's ticks would otherwise remain.
    ChkCambiarValor({ChkInsumosExentos, ChkServiciosExentos, ChkOtrosExentos}, 0);
    data::IgnoraErrores([&] {  // an account of the chart has no exemption flags
      ChkInsumosExentos->setChecked(Verdadero(Record, "ExentoIvaArticulos"));
      ChkServiciosExentos->setChecked(Verdadero(Record, "ExentoIvaServicios"));
      ChkOtrosExentos->setChecked(Verdadero(Record, "ExentoIvaotros"));
    });
  }
  // A customer without a sale condition gets "1" before AplicaCondicionVenta runs.
  if (vb::Trim(TextoCampo(QStringLiteral("IDCOND_CPRA_VTA"))).isEmpty()) PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("1"));
  data::IgnoraErrores([&] { Cabecera.LugarEntrega = T(Record, "LugarEntrega"); });  // not on every record
  // Without a delivery place, the address and town just written to the header are used.
  if (Cabecera.LugarEntrega.isEmpty()) {
    Cabecera.LugarEntrega = TextoCampo(QStringLiteral("DOMICILIO")) + QStringLiteral(" ") + TextoCampo(QStringLiteral("LOCALIDAD"));
  }
  if (AplicaCondicionVenta(v) == FinRama::Error) return FinRama::Error;
  // ValidaCodigoCampo takes the field to check from v.NombreCampo, so each box's DataField is put
  // there in turn. The first code refused ends the assignment.
  for (const char* campo : {"IDPROVINCIA", "DOCUMENTOTIPO", "CONDICIONIVA"}) {
    v.NombreCampo = util::DataFieldDe(Campo(QString::fromLatin1(campo)));
    if (ValidaCodigoCampo(v) == FinRama::Error) return FinRama::Error;
  }
  // For supplier debits the VAT condition alone decides the last exemption, over what was set
  // above: "3", "4" and "5" tick it, and any other value unticks it.
  if (Inicio.EsDebitosProveedores) {
    v.CondicionIvaCliente = TextoCampo(QStringLiteral("CONDICIONIVA"));
    const QString c = vb::Trim(v.CondicionIvaCliente);
    ChkOtrosExentos->setChecked(c == QLatin1String("5") || c == QLatin1String("4") || c == QLatin1String("3"));
  }
  v.NombreCampo = nombreGuardado;
  if (!v.Paso([&] { VerificaAlicPerc(); })) return FinRama::Error;
  return FinRama::Normal;
}

// The common end of an accepted account: it enables the line detail, gives a new voucher its
// number and limits, and hands over to CierreCuenta.
FrmMvVentas::FinRama FrmMvVentas::AceptaCuenta(LlamadaValidacion& v) {
  if (!v.Paso([&] { DetalleOn(true); })) return FinRama::Error;
  if (!Comprobante.RecalculandoLineas) {
    // Once accepted, the account can be changed in the box only if the configuration says "SI".
    TXTFIELDS[0]->setEnabled(Igual(vb::Trim(Cfg("ModificaCuentaEnFacturador")), "SI"));
    // A voucher loaded from the database keeps its number and the discount limits it came with.
    if (!Cabecera.CpteCargado) {
      // A delivery note whose point of sale was entered by the operator, a number above 0, keeps
      // its number; the others get one assigned.
      if (!(FNTC() == QLatin1String("RM") && util::TextoANumero(Cabecera.SucursalIngresada) > 0) &&
          !v.Paso([&] { cabecera::ServiciosCabecera::Actual().AsignarNumeroComprobante(false); })) {
        return FinRama::Error;
      }
      Cabecera.DescuentoMaximo = util::TextoAImporte(vb::Trim(Cfg("MaxDto")));
      Cabecera.DescuentoMaximoProforma = util::TextoAImporte(vb::Trim(Cfg("MaxDtoProforma")));
    }
  }
  return CierreCuenta(v);
}

// Last steps of the branch, also run for an empty account. The change of customer is found by
// comparing ClienteAnterior with the box, so that comparison has to come before ClienteAnterior is
// replaced.
FrmMvVentas::FinRama FrmMvVentas::CierreCuenta(LlamadaValidacion& v) {
  cabecera::ServiciosCabecera& s = cabecera::ServiciosCabecera::Actual();
  const QString cuenta = vb::Trim(TXTFIELDS[0]->text());
  // The fiscal printer's step of the number fields: the customer's VAT condition can change the
  // letter, and a fiscal destination takes the key from the controller.
  if (Igual(v.NombreCampo, "CUENTA")) {
    // A false answer from the printer's step stops the branch with the message that step wrote.
    bool sigue = true;
    QString mensaje;
    if (!v.Paso([&] {
          sigue = PasoImpresoraFiscal(TextoCampo(QStringLiteral("SUCURSAL")), TextoCampo(QStringLiteral("NUMERO")), mensaje);
        })) {
      return FinRama::Error;
    }
    if (!sigue) {
      v.MensajeValidacion = mensaje;
      Comprobante.ErrorValidacion = true;
      return FinRama::Error;
    }
  }
  // Skipped while lines are recalculated.
  if (Cabecera.AutoFacturaAdicionales && !Comprobante.RecalculandoLineas &&
      !v.Paso([&] { VerAutoFacturaAdicionales(); })) {
    return FinRama::Error;
  }
  // A first customer is no change: with ClienteAnterior blank there are no prices of another
  // account to revise.
  if (Igual(v.NombreCampo, "CUENTA") && !vb::Trim(Comprobante.ClienteAnterior).isEmpty() &&
      vb::Trim(Comprobante.ClienteAnterior) != cuenta) {
    const QString base = FNTC();
    const int clase = static_cast<int>(qRound(util::TextoANumero(TextoCampo(QStringLiteral("CLASEPR")))));
    if (vb::Trim(lblTC->text()) == QLatin1String("RM") &&
        (base == QLatin1String("FC") || base == QLatin1String("FP") || base == QLatin1String("TKFC"))) {
      // An invoice that applies a delivery note has its lines totalled again without asking, with
      // false as first argument where an entry in the branch below passes true.
      if (!v.Paso([&] { s.TotalizarDetalleArticulos(false, clase, v.ListaPrecio); })) return FinRama::Error;
    } else if (!ModGlobal::Estado().pAUTOCptes && ModGlobal::GridTieneDatos(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3)) {
      // Asked when one of the three grids has data, and not in an automatic run. The second button
      // is the default, so pressing Enter answers No and keeps the prices.
      if (ui::Operador::Actual().MsgBox(
              QStringLiteral("Atencion, ha cambiado de lista de precios... \r\nDESEA QUE EL SISTEMA RECALCULE LOS PRECIOS "
                             "SEGUN LISTA, CONDICION DE VENTA, ETC.. DE LA CUENTA ACTUAL?"),
              ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, QStringLiteral("AVISO AL OPERADOR")) == ui::vbYes) {
        if (!v.Paso([&] { s.TotalizarDetalleArticulos(!Comprobante.RecalculandoLineas, clase, v.ListaPrecio); })) {
          return FinRama::Error;
        }
      }
    }
  }
  if (!v.Paso([&] { s.HabilitaReposicion(cuenta); })) return FinRama::Error;
  if (!v.ValorCampo.isEmpty() && !Comprobante.RecalculandoLineas && !v.Paso([&] { FacturacionXCuentayOrden(); })) {
    return FinRama::Error;
  }
  if (Igual(v.NombreCampo, "CUENTA")) {
    // From here on this is the customer the next change is compared with. An emptied account is
    // stored as well, so the account typed after it counts as a first one.
    Comprobante.ClienteAnterior = TXTFIELDS[0]->text();
    // The stored order number is turned into an amount and back to text, so the filter carries a
    // number, as in "where IdFormPedido = 12". The automatic flag is raised after the order is
    // taken and silences the questions that depend on it, the one about pending books below
    // included.
    if (Inicio.EsSoloNotasPedidoCD && !vb::Trim(Cabecera.CancelNDAuto[1]).isEmpty() && !Comprobante.RecalculandoLineas) {
      s.TomaPedidos(QStringLiteral("  where IdFormPedido = ") + vb::CStr(vb::Variant(util::TextoAImporte(Cabecera.CancelNDAuto[1]))));
      ModGlobal::Estado().pAUTOCptes = true;
    }
    // The customer of an invoice is in place: the operator may take the books it has to invoice
    // (not while lines are validated or loaded by program, nor in an automatic run).
    if (!v.ValorCampo.isEmpty() && FNTC() == QLatin1String("FC") && !Comprobante.RecalculandoLineas &&
        !Comprobante.CargaSilenciosa && !Comprobante.CargandoLineas && !ModGlobal::Estado().pAUTOCptes &&
        !v.Paso([&] { AvisoBonosPendientes(); })) {
      return FinRama::Error;
    }
  }
  // The colour is not used here; the call matters for the band it paints. With no account code
  // Clasifica returns at once and the band stays as it was.
  QString color;
  if (!v.Paso([&] { Clasifica(v.CodigoCuenta, color); })) return FinRama::Error;
  return FinRama::Normal;
}

// ---- the customer's data into the header

void FrmMvVentas::AsignaDatosclienteTXT(ado::Recordset& Record) {
  // Each step on its own: a column the record lacks leaves its field as it was.
  const auto paso = [](const std::function<void()>& f) { data::IgnoraErrores(f); };
  // In these supplier modes the reason and the list come from the purchase side of the record. For
  // a customer the list is left to AsignaCliente, which weighs transfer and group lists.
  const bool proveedor = Inicio.EsDebitosProveedores || Inicio.EsDevolucionProveedores || Inicio.EsEnvioRepuesto;
  const bool editando = Inicio.EsModificacionPedidos || Inicio.EsModificacionRemitos || Inicio.EsModificacionPresupuestos;
  paso([&] { Cabecera.DescuentoCliente = util::TextoANumero(maestros::Campo(Record, QStringLiteral("Descuento"))); });
  paso([&] { PoneCampo(QStringLiteral("Nombre"), T(Record, "razon_social")); });
  // Street "Mitre" and number "120" give "Mitre 120 ", with a blank at the end. Both columns are
  // in one step, so if either is missing the old address stays.
  paso([&] { PoneCampo(QStringLiteral("DOMICILIO"), T(Record, "Calle") + QStringLiteral(" ") + T(Record, "Numero") + QStringLiteral(" ")); });
  paso([&] { PoneCampo(QStringLiteral("LOCALIDAD"), T(Record, "Localidad")); });
  paso([&] { PoneCampo(QStringLiteral("CODIGOPOSTAL"), T(Record, "CPostal")); });
  paso([&] { PoneCampo(QStringLiteral("IDPROVINCIA"), T(Record, "Provincia")); });
  paso([&] { PoneCampo(QStringLiteral("TELEFONO"), T(Record, "Telefono")); });
  paso([&] { PoneCampo(QStringLiteral("DOCUMENTOTIPO"), T(Record, "DOCUMENTO_TIPO")); });
  paso([&] { PoneCampo(QStringLiteral("DOCUMENTONUMERO"), T(Record, "numero_documento")); });
  paso([&] { PoneCampo(QStringLiteral("CONDICIONIVA"), T(Record, "Iva")); });
  if (proveedor) {
    paso([&] { PoneCampo(QStringLiteral("IdMotivoVta"), T(Record, "IdMotivoCpra")); });
    paso([&] { PoneCampo(QStringLiteral("IDLISTA"), T(Record, "idLista")); });
  } else {
    paso([&] { PoneCampo(QStringLiteral("IdMotivoVta"), T(Record, "IdMotivoVta")); });
  }
  data::DB_Dll& db = maestros::Principal();
  const QString cuenta = vb::Trim(TXTFIELDS[0]->text());
  // Looked up by the account in the box, not taken from the record, so the box must hold the
  // resolved code before this method is called.
  paso([&] {
    PoneCampo(QStringLiteral("CodigoImputacion"),
              vb::CStr(db.DatosTabla(QStringLiteral("MA_CUENTASADIC"), cuenta, QStringLiteral("CODIGOIMPUTACION"))));
  });
  paso([&] {
    // While an order, delivery note or quotation is being modified, a SOLICITANTE already filled
    // in is kept; otherwise the customer's mail replaces it.
    if (!(editando && !vb::Trim(TextoCampo(QStringLiteral("SOLICITANTE"))).isEmpty())) {
      PoneCampo(QStringLiteral("SOLICITANTE"), T(Record, "Mail"));
    }
  });
  paso([&] { PoneCampo(QStringLiteral("CLASEPR"), T(Record, "clase")); });
  paso([&] { PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), T(Record, "IDCOND_CPRA_VTA")); });
  paso([&] {
    // An asterisk marks remarks meant for the voucher: "*Llamar antes" puts "Llamar antes" in
    // CONCEPTO. Remarks without it change nothing, and empty ones clear the box unless a voucher
    // is being modified.
    const QString obs = T(Record, "Observaciones");
    if (!obs.isEmpty() && obs.startsWith(QLatin1Char('*'))) {
      PoneCampo(QStringLiteral("CONCEPTO"), obs.mid(1));
    } else if (obs.isEmpty() && !editando) {
      PoneCampo(QStringLiteral("CONCEPTO"), QString());
    }
  });
  paso([&] {
    // Brings both points of sale to four digits before comparing, so "3" and "0003" are equal.
    const auto cuatro = [](const QString& t) {
      return QStringLiteral("%1").arg(static_cast<qlonglong>(util::TextoANumero(vb::Trim(t))), 4, 10, QLatin1Char('0'));
    };
    // At the configured point of sale the gross-income withholding comes from the account's
    // on-line column; at any other, from the record.
    if (cuatro(TextoCampo(QStringLiteral("SUCURSAL"))) == cuatro(Cfg("PuntoVentaRentas"))) {
      PoneCampo(QStringLiteral("RETIBR_IdRetencion"),
                vb::Trim(vb::CStr(db.DatosTabla(QStringLiteral("MA_CUENTASADIC"), cuenta,
                                                QStringLiteral("RETIBR_IdRetencionOnLine")))));
    } else {
      PoneCampo(QStringLiteral("RETIBR_IdRetencion"), T(Record, "RETIBR_IDRetencion"));
    }
  });
  paso([&] { PoneCampo(QStringLiteral("RETIVA_IdRetencion"), T(Record, "RETIVA_IdRetencion")); });
  paso([&] { Comprobante.ZonaCliente = vb::Variant(maestros::Campo(Record, QStringLiteral("Zona"))); });
  paso([&] {
    // Currencies count from 1 and the list from 0: currency 2 selects index 1. The customer's
    // currency is taken just for orders and quotations (NP, PR); otherwise a visible list goes
    // back to its first entry.
    const int moneda = static_cast<int>(util::TextoANumero(T(Record, "Moneda")));
    const QString base = FNTC();
    if (moneda > 1 && (base == QLatin1String("NP") || base == QLatin1String("PR"))) {
      CmbMoneda->setCurrentIndex(moneda - 1);
    } else if (CmbMoneda->isVisible() && CmbMoneda->count() > 0) {
      CmbMoneda->setCurrentIndex(0);
    }
  });
  if (!proveedor) {
    paso([&] { lblmorvel->setText(QStringLiteral(" Clasificacion ") + maestros::Campo(Record, QStringLiteral("Clasificacion"))); });
  }
  Cabecera.ListaAplicada = TextoCampo(QStringLiteral("IDLISTA"));
  Cabecera.ListaAnterior = Cabecera.ListaAplicada;
  if (!Comprobante.RecalculandoLineas) {
    // AsignaCliente settles these again by the VAT condition. They matter when
    // ValidoSiRecalculaArticulos calls this method by itself to bring the former customer back.
    paso([&] {
      ChkInsumosExentos->setChecked(Verdadero(Record, "ExentoIvaArticulos"));
      ChkServiciosExentos->setChecked(Verdadero(Record, "ExentoIvaServicios"));
      ChkOtrosExentos->setChecked(Verdadero(Record, "ExentoIvaotros"));
    });
  }
  // Without a discount the label is emptied and hidden, so the former customer's figure does not
  // remain.
  if (Cabecera.DescuentoCliente > 0) {
    LblDto->setText(vb::CStr(vb::Variant(Cabecera.DescuentoCliente)));
    LblDto->setVisible(true);
  } else {
    LblDto->setText(QStringLiteral(" "));
    LblDto->setVisible(false);
  }
}

// Clears the customer's identity and address. The account box, list, sale condition and salesman
// keep their contents.
void FrmMvVentas::Blanquea_Encabezado() {
  for (const char* c : {"Nombre", "DOMICILIO", "LOCALIDAD", "CODIGOPOSTAL", "IDPROVINCIA", "TELEFONO", "DOCUMENTOTIPO",
                        "DOCUMENTONUMERO", "CONDICIONIVA"}) {
    PoneCampo(QString::fromLatin1(c), QString());
  }
  TxtCliente->setText(QStringLiteral("..."));
}

// Paints the classification band and hands the colour back in Color. An empty account changes
// neither.
void FrmMvVentas::Clasifica(const QString& Cuenta, QString& Color) {
  if (Cuenta.isEmpty()) return;
  const QString leido = LecturasCabecera::ColorClasificacion(Cuenta);
  // The caller's colour stands when the database gives none for the account.
  if (!leido.isEmpty()) Color = leido;
  QPalette paleta = LblClasificacion->palette();
  if (Color.isEmpty()) {
    // The text returned is Visual Basic's code for the button face; the band itself takes the
    // window palette's Button colour.
    Color = QStringLiteral("&H8000000F");
    paleta.setColor(QPalette::Window, palette().color(QPalette::Button));
  } else {
    bool ok = false;
    // Accepts hexadecimal or decimal text. "&H0000FF&" loses its prefix and closing ampersand and
    // reads as 255, which is full red, because red is the lowest byte; decimal 65280 is full
    // green. Text that is no number leaves the band's colour as it was.
    const QString t = vb::Trim(Color);
    const qlonglong n = t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ? t.mid(2).remove(QLatin1Char('&')).toLongLong(&ok, 16)
                                                                               : t.toLongLong(&ok);
    // VB colours are &HBBGGRR.
    if (ok) paleta.setColor(QPalette::Window, QColor(static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF), static_cast<int>((n >> 16) & 0xFF)));
  }
  LblClasificacion->setPalette(paleta);
}

// Fixes account and branch for a distribution-centre order and sees that there is a destination
// unit: searched for on entry, demanded in a recalculation.
void FrmMvVentas::ValidaPedidoCD() {
  if (!Inicio.EsSoloNotasPedidoCD) return;
  data::DB_Dll& db = maestros::Principal();
  TXTFIELDS[0]->setText(vb::Trim(Comprobante.CuentaCtroDist));
  PoneCampo(QStringLiteral("SucursalCuenta"), vb::CStr(db.DatosTabla(QStringLiteral("v_ta_unidadnegocio"),
                                                                     ModGlobal::Estado().UnidadNegocioActual,
                                                                     QStringLiteral("sucursalcuenta"))));
  // Reads the destination when called, so it can be repeated once the search has set one. Types
  // other than NP and RM keep their window title.
  const auto titulo = [&] {
    const QString d = vb::CStr(db.DatosTabla(QStringLiteral("v_ta_unidadnegocio"), Inicio.gUnegocioDestino, QStringLiteral("Descripcion")));
    if (FNTC() == QLatin1String("NP")) setWindowTitle(QStringLiteral("Nota de Pedido a: ") + Inicio.gUnegocioDestino + QStringLiteral(" ") + d);
    if (FNTC() == QLatin1String("RM")) setWindowTitle(QStringLiteral("Transferencia a: ") + Inicio.gUnegocioDestino + QStringLiteral(" ") + d);
  };
  titulo();
  // On entry with a destination known there is nothing left to ask.
  if (!Inicio.gUnegocioDestino.isEmpty() && !Comprobante.RecalculandoLineas) return;
  if (Inicio.gUnegocioDestino.isEmpty() && !Comprobante.RecalculandoLineas) {
    // Without a search engine the destination stays empty.
    if (maestros::MotorConsulta* motor = maestros::MotorConsulta::Actual()) {
      Inicio.gUnegocioDestino = vb::CStr(motor->ConsultaSearch(QStringLiteral("v_ta_unidadnegocio"), QStringLiteral("CODIGO"), false));
    }
    titulo();
    return;
  }
  // Reached just in a recalculation, where no search is opened: a missing destination raises the
  // error, and RamaCuenta then ends with its own message.
  if (Igual(vb::Trim(TXTFIELDS[0]->text()), vb::Trim(Comprobante.CuentaCtroDist)) && Inicio.gUnegocioDestino.isEmpty()) {
    Comprobante.ErrorValidacion = true;
    ui::Operador::Actual().MsgBox(QStringLiteral("Debe seleccionar a que unidad le realiza el pedido!!!"), ui::vbInformation,
                                  QStringLiteral("Atencion!"));
  }
}

// Looks into the lines when a former customer exists and differs from the one in the box.
// ValidoSiRecalculaArticulos reports a refusal through ErrorValidacion, which is turned into a
// message here.
void FrmMvVentas::CampoValida5(const QString& CuentaAnterior, QString& Mensaje) {
  if (!vb::Trim(CuentaAnterior).isEmpty() && vb::Trim(CuentaAnterior) != vb::Trim(TXTFIELDS[0]->text())) {
    ValidoSiRecalculaArticulos(false);
  }
  if (Comprobante.ErrorValidacion) Mensaje = QStringLiteral("No puede cambiar el codigo de cliente, intentelo nuevamente");
}

// Offers to price the article lines again, after a change of list (PorLista) or of customer. A No
// to the list question leaves the lines alone; a No to the customer question also undoes the
// change of customer.
void FrmMvVentas::ValidoSiRecalculaArticulos(bool PorLista) {
  ui::FlexGrid* g = MSFlexGrid2;
  std::vector<int> filas;
  // Row 0 is skipped as the heading, and so are rows without an article code. Without a grid no
  // row is collected.
  for (int f = 1; g && f < g->Rows(); ++f) {
    if (!vb::Trim(g->TextMatrix(f, 0)).isEmpty()) filas.push_back(f);
  }
  // Nothing to price, or a recalculation already under way, which must not start another.
  if (filas.empty() || Comprobante.RecalculandoLineas) return;
  cabecera::ServiciosCabecera& s = cabecera::ServiciosCabecera::Actual();
  const auto reprecia = [&] {
    s.TotalizarDetalleArticulos(true, static_cast<int>(util::TextoANumero(TextoCampo(QStringLiteral("ClasePR")))),
                                TextoCampo(QStringLiteral("idlista")));
  };
  if (PorLista) {
    if (ui::Operador::Actual().MsgBox(QStringLiteral("Desea que el sistema recalcule los precios en base a la lista seleccionada?"),
                                      ui::vbYesNo | ui::vbQuestion, QStringLiteral("Atencion!")) == ui::vbYes) {
      reprecia();
    }
    return;
  }
  data::DB_Dll& db = maestros::Principal();
  const auto sucursal = static_cast<std::int32_t>(util::TextoANumero(TextoCampo(QStringLiteral("SucursalCuenta"))));
  // A copy, because the lookup works on the variable it is given and ClienteAnterior is still
  // needed to restore the account.
  QString anterior = Comprobante.ClienteAnterior;
  ado::Recordset rs;
  // Without the former customer's record there is no VAT condition to compare, so the change goes
  // on unasked.
  if (!ModGlobal::ExisteCliPro(Inicio.TablasCuenta[2], anterior, &rs, true, sucursal)) return;
  // The box already holds the new customer's condition, written by AsignaCliente. With equal
  // conditions the exempt articles are not affected and no question is made.
  if (vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA"))) == T(rs, "Iva")) return;
  bool exento = false;
  // One article exempt by law is enough to ask, so the search stops at the first.
  for (int f : filas) {
    if (db.ExisteEnTabla(QStringLiteral("v_ma_articulos"), util::CodigoSQL(vb::Trim(g->TextMatrix(f, 0)), 25),
                         QStringLiteral("idarticulo"), nullptr, vb::Variant(8), QStringLiteral("procedencia = 'EXENTO LEY'"))) {
      exento = true;
      break;
    }
  }
  if (!exento) return;
  if (ui::Operador::Actual().MsgBox(QStringLiteral("Al cambiar el codigo de cuenta, el sistema revisara y ajustara los precios "
                                                   "con la condicion del cliente\r\nSi elige no, se restaura el cliente anterior"),
                                    ui::vbYesNo | ui::vbQuestion, QStringLiteral("Atencion!")) != ui::vbYes) {
    // On No the former account returns to the box and its data to the header. The error flag is
    // raised even so, because the customer just typed was not accepted.
    TXTFIELDS[0]->setText(Comprobante.ClienteAnterior);
    QString codigo = Comprobante.ClienteAnterior;
    ado::Recordset previo;
    if (ModGlobal::ExisteCliPro(Inicio.TablasCuenta[2], codigo, &previo, true, 0)) AsignaDatosclienteTXT(previo);
    Comprobante.ErrorValidacion = true;
    return;
  }
  // Every article line again for the new customer (the line validation belongs to the line entry).
  reprecia();
}

// ---- credit limit

bool FrmMvVentas::CreditoExcedido(const QString& Cuenta) { return LecturasDeCabecera().CreditoExcedido(Cuenta); }

}  // namespace voucher

// FrmMvVentas's part FasesGrabar: the save command's totals and payment checks, the supplier
// return, the head of the save loop, the closing phase, the final line checks and the final-price
// conversion.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "controls/widgets/UtilTql.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ast.h"
#include "data/Pasos.h"
#include "voucher/form/FilaRecargo.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/grabacion/FasesGrabar.h"
#include "voucher/form/widgets/GrabacionVentana.h"
#include "voucher/save/MotorGrabacion.h"

namespace voucher {

namespace {


const QString kAvisoOperador = QStringLiteral("Aviso al Operador");

// An amount as the suite's text-to-amount conversion reads it back from its text.
vb::Currency PorTexto(const vb::Currency& importe) { return util::TextoAImporte(vb::CStr(vb::Variant(importe))); }

// The single-precision difference the payment checks compare with their tolerance.
float Diferencia(const vb::Currency& a, const vb::Currency& b) {
  return static_cast<float>(std::fabs((a - b).ToDouble()));
}

}  // namespace

// ------------------------------------------------------------------------------- totals

PasoGrabar FasesGrabar::GrabarTotales(CorridaGrabar& c) {
  ui::Operador& op = ui::Operador::Actual();
  const QString base = w.FNTC();
  etiquetaOrigen_ = w.lblTC->text();
  for (;;) {
    clsTotales& t = w.Totales();
    // A. The header data for the engine.
    t.mNoMostrarMediosDePago = !c.PideMediosPago;
    t.mEsFacturaContado = w.Comprobante.EsFacturaContado;
    t.mTotalCobrarComanda = vb::Currency();
    if (!w.Comprobante.EsFacturaContado && !t.mTienePagos && c.DiasCondicionVenta == 0 &&
        vb::IgualAAlgunoSinEspacios(base, {"FC", "TK", "TKFC", "FP"})) {
      t.mEsFacturaContado = true;
      w.Comprobante.EsFacturaContado = true;
    }
    if (w.Inicio.FacturacionPedidosKelto ||
        (w.Inicio.FacturacionPedidosMorvel && vb::IgualAAlgunoSinEspacios(base, {"FC", "FP", "NC"}))) {
      t.mEsFacturaContado = false;
      w.Comprobante.EsFacturaContado = false;
      if (c.DiasCondicionVenta == 0) c.DiasCondicionVenta = 2;
    }
    t.mImporteFCAnticipo = util::TextoAImporte(w.Comprobante.ImporteFCAnticipo);
    t.mDescuento = w.Comprobante.DescuentosCabecera[0];
    t.mDescuento1 = w.Comprobante.DescuentosCabecera[1];
    t.mDescuento2 = w.Comprobante.DescuentosCabecera[2];
    t.mDescuento3 = w.Comprobante.DescuentosCabecera[3];
    t.mFechaCpte = w.TextoCampo(QStringLiteral("Fecha"));
    // A stored voucher corrected: its dialog opens with the payment its receipt recorded, its card
    // plans' surcharge on the card rows that charged it.
    t.mPagosPropuestos = PagosConSuRecargo(w.Cabecera.PagosAlmacenados, *w.MSFlexGrid3);
    t.MPorcRecargo = util::TextoAImporte(w.TextoCampo(QStringLiteral("PorcRecargo"))).ToDouble();
    if (w.Comprobante.AlicIvaOrigen > 0 && w.Inicio.EsDebitosProveedores) t.gAlicIVA = w.Comprobante.AlicIvaOrigen;
    if (w.CmbTC->currentText().contains(QStringLiteral("Factura por Cuenta y Orden"), Qt::CaseInsensitive)) {
      w.CalculaComision();
    }
    if (vb::Val(w.Comprobante.MonedaCpte) > 1) {
      t.mCotizacion = CotizacionComprobante(w.Comando, w.Comprobante, QString::number(w.CmbMoneda->currentIndex() + 1),
                                            w.TextoCampo(QStringLiteral("fecha")));
    } else {
      t.mCotizacion = vb::Currency(1);
    }

    // Payments kept from a failed save are for the total the voucher had then: changed since, they
    // go (the operator asked first about a row already charged on the payment terminal).
    if (w.Comando.PagosConservados && t.HayFrmMvVTotales() && TotalParaPagos() != w.Comando.TotalPagosConservados) {
      w.Comando.PagosConservados = false;
      const std::shared_ptr<DialogoTotales> d = t.DialogoActual();
      if (!d || d->ConfirmaDescarteCobros()) {
        t.DescargaDialogo();
        t.mTienePagos = false;
      }
    }

    // B. Totalling, with the dialog when it is shown.
    const QString condicion = w.TextoCampo(QStringLiteral("CONDICIONIVA")).trimmed();
    clsTotales::ArgumentosTotalizar a;
    a.ExIvaServicios = w.ChkServiciosExentos->isChecked();
    a.ExIvaArticulos = w.ChkInsumosExentos->isChecked();
    a.ExIvaOtros = w.ChkOtrosExentos->isChecked();
    a.MuestraFormTotales = w.Comando.MostrarTotales;
    a.Proveedor = QStringLiteral("NOENVIADO");
    a.IDPercIB = w.TextoCampo(QStringLiteral("RETIBR_IDRetencion"));
    a.IdPercIVA = w.TextoCampo(QStringLiteral("RETIVA_IDRetencion"));
    t.Totalizar(w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3, condicion,
                w.LetraEfectiva(ast::LetraComprobante(w.Comprobante.CondIvaEmpresa, condicion)), a);
    w.RegistraPerf(QStringLiteral("FrmMvVentas.UtilTql1_click GRABAR despues Totalizar"), c.Inicio);

    // C. What the dialog gave.
    clsTotales& tt = w.Totales();
    if (!c.PideMediosPago) {
      tt.mTotalCobrado = vb::Currency();
      tt.mTienePagos = false;
    }
    w.Comando.TotalesAceptados = false;
    if (!tt.Aceptar) return PasoGrabar::Cierre;
    w.Comando.TotalesAceptados = true;
    // A sale on a credit application is one whatever its plan's surcharge: its instalments are
    // written after the save (the surcharge step marks it too, when there is a surcharge).
    if (tt.esSolicitudCredito) {
      w.Comprobante.EsSolicitudCredito = true;
      w.Comprobante.CuotasSolicitudCredito = tt.scCuotas;
      w.Comprobante.ImporteSolicitudCredito = tt.scImporte;
    }

    // D. Payment checks.
    if (!tt.mTienePagos && c.DiasCondicionVenta == 0 && vb::IgualAAlgunoSinEspacios(base, {"TK", "TKFC", "FC", "FP"})) {
      w.Comprobante.ErrorValidacion = true;
      op.MsgBox(QStringLiteral("Debe ingresar los Medios de Pago por que el Cliente tiene indicada la Condicion de Venta "
                               "contado en el Maestro de Clientes."),
                ui::vbCritical, kAvisoOperador);
      return PasoGrabar::Cierre;
    }
    const vb::Currency cobrado = tt.mTotalCobrado;
    const vb::Currency creditos = PorTexto(tt.mTotalCreditos);
    const vb::Currency debitos = PorTexto(tt.mTotalDebitos);
    const auto aviso = [&](const char* texto) { op.MsgBox(QString::fromLatin1(texto), ui::vbInformation + ui::vbOKOnly, kAvisoOperador); };
    const auto avisoTK = [&] {
      if (vb::IgualAAlgunoSinEspacios(base, {"TK"})) {
        aviso("Los comprobantes TK deben ser cancelados de Contado, cambie la condicion de venta a Contado y vuelva a "
              "grabar el comprobante, si no ingresa los medios de pago no puede grabarlo...");
      }
    };
    // A refusal that drops the payments entered: a row already charged on the payment terminal is
    // not dropped unseen. The dialog's own cancel warning asks; kept, the dialog is shown again
    // (without the card surcharge, which its acceptance adds anew).
    const auto rechazo = [&](bool quitaRecargo) {
      bool descarta = true;
      if (auto d = w.Totales().DialogoActual()) descarta = d->ConfirmaDescarteCobros();
      if (quitaRecargo || !descarta) w.Calculo().EliminaRecargo();
      return descarta;
    };
    // What the voucher bills in the currency of the payments: a voucher in another currency bills
    // its debits at the voucher's rate.
    const bool otraMoneda = vb::Val(w.Comprobante.MonedaCpte) > 1;
    const vb::Currency facturado = otraMoneda ? PorTexto(debitos * tt.mCotizacion) : debitos;
    bool rechazado = false, descartado = true;
    if (c.PideMediosPago && (vb::IgualAAlgunoSinEspacios(base, {"NC", "NCFP"}) || w.Comprobante.EsModoTrabajoTPV ||
                             w.Comprobante.EsFacturaContado)) {
      if (otraMoneda) {
        if (cobrado + creditos < facturado) {
          aviso("Total Cobrado incorrecto -Vuelva a intentarlo");
          avisoTK();
          rechazado = true;
        } else if (cobrado + creditos > facturado) {
          aviso("Total Cobrado supera el Total Facturado - Vuelva a intentarlo");
          rechazado = true;
        }
        if (rechazado) descartado = rechazo(false);
      } else if (Diferencia(cobrado + creditos, debitos) > 0.1f) {
        if (cobrado + creditos < debitos) {
          aviso("Total Cobrado incorrecto -Vuelva a intentarlo");
          avisoTK();
        } else {
          aviso("Total Cobrado supera el Total Facturado - Vuelva a intentarlo");
        }
        rechazado = true;
        descartado = rechazo(true);
      }
    }
    // A collected total that differs from the billed one is confirmed by the operator; in another
    // currency the billed amount is the one in the payments' currency, not the debits themselves.
    if (!rechazado && cobrado > vb::Currency() && Diferencia(cobrado + creditos, facturado) > 0.1f) {
      const QString pregunta = cobrado + creditos < facturado
                                   ? QStringLiteral("El Total Cobrado es inferior al facturado") + QStringLiteral("\r\n") +
                                         QStringLiteral("-Es correcto?")
                                   : QStringLiteral("El Total Cobrado supera el Total Facturado ") + QStringLiteral("\r\n") +
                                         QStringLiteral("Es correcto?");
      if (op.MsgBox(pregunta, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, kAvisoOperador) != ui::vbYes) {
        rechazado = true;
        descartado = rechazo(true);
      }
    }
    if (!rechazado) return PasoGrabar::Sigue;
    if (descartado) return PasoGrabar::Cierre;
  }
}

void FasesGrabar::GrabarDevolucionProveedor() {
  if (w.Inicio.EsDevolucionProveedores) w.DatosDevolucionProveedores();
}

// ------------------------------------------------------------------------------- the save loop's head

PasoGrabar FasesGrabar::CabezaBucleGrabar(CorridaGrabar& c) {
  if (c.Colisiones > 5) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Se ha detectado la numeracion duplicada!") + QStringLiteral("\r\n") +
                                      QStringLiteral("Cambie la misma y vuelva a intentarlo!"),
                                  ui::vbInformation, QStringLiteral("Atencion"));
    return PasoGrabar::Cierre;
  }
  if (vb::IgualAAlgunoSinEspacios(w.FNTC(), {"TK", "TKFC", "FC"}) && !w.MontoMaximoConsFinal()) {
    // Not saved: a new totals engine for the next attempt.
    w.totales_.reset();
    w.SalidaAbortoGrabar();
    return PasoGrabar::Sale;
  }
  bool ok = false;
  DatosValidos2(ok);
  if (!ok) {
    w.FinComando();
    return PasoGrabar::Sale;
  }
  if (!c.Concepto) c.Concepto = w.TextoCampo(QStringLiteral("CONCEPTO"));
  return PasoGrabar::Sigue;
}

vb::Currency FasesGrabar::TotalParaPagos() {
  const QString condicion = w.TextoCampo(QStringLiteral("CONDICIONIVA")).trimmed();
  return w.Totales().ObtieneImporte(
      w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3, condicion,
      w.LetraEfectiva(ast::LetraComprobante(w.Comprobante.CondIvaEmpresa, condicion)),
      w.TextoCampo(QStringLiteral("RETIBR_IDRetencion")), w.TextoCampo(QStringLiteral("RETIVA_IDRetencion")),
      w.ChkServiciosExentos->isChecked(), w.ChkInsumosExentos->isChecked(), w.ChkOtrosExentos->isChecked());
}

// ------------------------------------------------------------------------------- the closing phase

void FasesGrabar::CierreGrabar() {
  // The dialog goes, unless a failed save keeps it with the payments typed (until the voucher is
  // saved or given up).
  if (!w.Comando.PagosConservados || !w.Comprobante.ErrorValidacion) {
    w.DescargarFormTotales();
    w.Comando.PagosConservados = false;
  }
  w.Comando.GrabandoCpte = false;
  w.Comprobante.RecalculandoLineas = false;
  // Working through received bonus books: the next group is loaded.
  if (w.Inicio.EsNCBonos && !w.Comprobante.ErrorValidacion) w.CargarBonosRecepcionados();
  // Working through the start's list of supplier debit notes: the list is done, the window closes.
  if (w.Inicio.EsDebitoProveedorAutomatico && w.Inicio.DebitosPendientes.isEmpty()) {
    bool cancelar = false;
    w.Form_Unload(cancelar);
  }
  // An invoice made from an order offers the customer's next pending order.
  if (vb::IgualAAlgunoSinEspacios(w.FNTC(), {"FP", "FC"}) && vb::IgualAAlgunoSinEspacios(w.lblTC->text(), {"NP"}) &&
      !w.gCmnCpte().NPP_Cliente.isEmpty() && !w.gCmnCpte().NPP_IDCpte.isEmpty()) {
    w.PoneCampo(QStringLiteral("CUENTA"), w.gCmnCpte().NPP_Cliente);
    w.CampoValida(w.Campo(QStringLiteral("CUENTA")));
    w.TbrCargaCpte_ButtonClick(w.TbrCargaCpte->Buttons(4));
  }
  // An invoice saved with the first lines of a delivery note longer than its form: the next
  // invoice, to the note's customer, is loaded with the rest of the note once the window is open
  // again, as the clerk's own press of the delivery-note key would load it.
  const bool sigueRemito = !w.Comprobante.ErrorValidacion && vb::IgualAAlgunoSinEspacios(w.FNTC(), {"FP", "FC"}) &&
                           vb::IgualAAlgunoSinEspacios(etiquetaOrigen_, {"RM", "RMS"}) &&
                           vb::IgualAAlgunoSinEspacios(w.gCmnCpte().NPP_TC, {"RM", "RMS"}) &&
                           !w.gCmnCpte().NPP_Cliente.isEmpty() &&
                           !w.gCmnCpte().NPP_IDCpte.isEmpty();
  etiquetaOrigen_.clear();
  if (w.Comprobante.ErrorValidacion && ModGlobal::Estado().pAUTOCptes) {
    w.Inicio.pAceptar = true;
    w.Inicio.pCancelar = false;
    bool cancelar = false;
    w.Form_Unload(cancelar);
    w.hide();
    // The hidden window does not keep the progress notice open nor stay locked for the next
    // voucher of the run.
    w.FinComando();
    return;
  }
  w.SSTab1->setEnabled(true);
  w.FrmEnc->setEnabled(true);
  w.HabilitaGrabar(true);
  w.FinComando();
  if (sigueRemito) {
    w.PoneCampo(QStringLiteral("CUENTA"), w.gCmnCpte().NPP_Cliente);
    w.CampoValida(w.Campo(QStringLiteral("CUENTA")));
    w.TbrCargaCpte_ButtonClick(w.TbrCargaCpte->Buttons(3));
  }
}

// ------------------------------------------------------------------------------- final line checks

void FasesGrabar::DatosValidos2(bool& ok) { ok = Preparacion().LineasValidas(); }

// ------------------------------------------------------------------------------- final prices

void FasesGrabar::ConviertePreciosFinales(bool antesDeGrabar) { Preparacion().ConviertePreciosFinales(antesDeGrabar); }

void FrmMvVentas::DatosDevolucionProveedores() { GrabacionDeVentana(*this)->DatosDevolucionProveedores(); }

void FrmMvVentas::DescargarFormTotales() {
  data::IgnoraErrores([&] {
    clsTotales& t = Totales();
    if (t.HayFrmMvVTotales()) t.DescargaDialogo();
  });
}

}  // namespace voucher

// FrmMvVentas's part FasesGrabar: the save command's checks before the totals (sale-condition days,
// the SME credit invoice's transmission system, the recommended-by field of orders, identifiers and
// the payment flag, currency, finalisation of the applied order, the caption), the tax authority's
// dollar-rate check.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "lookup/maestros/Cotizaciones.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Math.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosCotizacionOficial.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/grabacion/FasesGrabar.h"
#include "voucher/load/PreparacionGrabar.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"
#include "voucher/form/widgets/FrmSistemaDeTransmisionFacturaDeCredito.h"

namespace voucher {

using vb::Igual;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The hourglass while the authority is asked, back to normal however the call ends.
struct Reloj {
  // Qt keeps override cursors on a stack, so this push needs exactly one pop, which the destructor
  // gives on early returns and exceptions too.
  Reloj() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Reloj() { QApplication::restoreOverrideCursor(); }
  // A copy would pop the cursor a second time and could take away an hourglass set by an outer
  // caller.
  Reloj(const Reloj&) = delete;
  Reloj& operator=(const Reloj&) = delete;
};

}  // namespace

FasesGrabar::FasesGrabar(FrmMvVentas& w) : w(w) {}

// Built anew on each call, so nothing held in the object itself lasts from one phase to the next.
// What a later phase needs has to be in the CorridaGrabar or in the window.
PreparacionGrabar FasesGrabar::Preparacion() { return PreparacionGrabar(w.Cpte(), w.PreguntasDeCarga()); }

// Made on first use and then kept by the window, so every later call gets the same object.
FasesGrabar& FrmMvVentas::Fases() {
  if (!fases_) fases_ = std::make_unique<FasesGrabar>(*this);
  return *fases_;
}

// The way out for a phase that stops the save: it gives the operator back the tabs, the header and
// the save command, and drops the busy flag. It returns Sale so that a phase can end with this
// call as its own result.
PasoGrabar FasesGrabar::SaleDesbloqueado() {
  w.SSTab1->setEnabled(true);
  w.FrmEnc->setEnabled(true);
  w.HabilitaGrabar(true);
  w.Comando.ProcesandoComando = false;
  return PasoGrabar::Sale;
}

void FasesGrabar::GrabarDiasCondicion(CorridaGrabar& corrida) {
  Preparacion().DiasCondicion(corrida);
  w.RegistraPerf(QStringLiteral("FrmMvVentas.UtilTql1_click GRABAR despues CantDias"), corrida.Inicio);
}

void FasesGrabar::GrabarReinicios() { Preparacion().Reinicia(); }

void FasesGrabar::GrabarSistemaMiPyme() {
  if (!w.Comprobante.EsFacturaCreditoMiPyme) return;
  // Emptied before the dialog opens, so the choice of an earlier save is not there while the
  // operator decides.
  w.Comando.SistemaTransmisionMiPyme.clear();
  // A fresh dialog on every save: what it holds on cancel is what a new one holds.
  FrmSistemaDeTransmisionFacturaDeCredito dialogo(&w);
  dialogo.Form_Load();
  ui::Operador::Actual().ShowModal(&dialogo, QStringLiteral("FrmSistemaDeTransmisionFacturaDeCredito"));
  // The dialog lives on this stack frame and is only closed by now, so its answer can still be
  // read; it has to be copied out before the method returns.
  w.Comando.SistemaTransmisionMiPyme = dialogo.pSistemaDeTransmisionMiPymeFCE;
}

// Only orders (NP) are held to this, and only when the setting is on. A header without the field,
// or with text already in it, passes without a question.
PasoGrabar FasesGrabar::GrabarRecomendadoPor() {
  if (!CfgSi(QStringLiteral("valida_recomendadopor_NP")) || !Igual(w.FNTC(), QStringLiteral("NP")))
    return PasoGrabar::Sigue;
  QLineEdit* campo = w.CampoEncabezado(QStringLiteral("recomendado_por"));
  if (campo == nullptr || !vb::Trim(campo->text()).isEmpty()) return PasoGrabar::Sigue;
  ui::Operador& op = ui::Operador::Actual();
  for (;;) {
    // The loop ends in two ways: an answer that is not blank is stored as typed and the save goes
    // on, or the operator declines to try again and the save is left.
    const QString dato = op.InputBox(QStringLiteral("Ingrese el dato Recomendado por : "), QStringLiteral("Recomendado Por"),
                                     campo->text());
    // Blanks alone are no answer: the field would still be empty for the order.
    if (!vb::Trim(dato).isEmpty()) {
      campo->setText(dato);
      return PasoGrabar::Sigue;
    }
    if (op.MsgBox(QStringLiteral("Debe ingresar el campo recomendado por para continuar. Ingresar?"),
                  ui::vbYesNo | ui::vbInformation, QStringLiteral("Aviso al Operador")) != ui::vbYes) {
      break;
    }
  }
  campo->clear();
  op.MsgBox(QStringLiteral("No podra continuar con la Nota de Pedido hasta informar el campo"), ui::vbInformation,
            QStringLiteral("Aviso"));
  return SaleDesbloqueado();
}

void FasesGrabar::GrabarIdentificadores(CorridaGrabar& corrida) {
  Preparacion().Identificadores(corrida, w.CmbTC->currentText());
}

// False means the save must not go on. True covers both a voucher the check does not apply to and
// a rate that was accepted.
bool FasesGrabar::VerificaCotizacionARCA() {
  // Cleared ahead of every early return, so an official rate accepted for one voucher cannot carry
  // over to the next, even when that one skips the check.
  w.Comando.CotizacionARCA = vb::Currency();
  w.Comando.FechaCotizacionARCA.clear();
  if (!CfgSi(QStringLiteral("UsaMultilesMonedas"))) return true;
  // Only the second entry of the currency list is checked, the one treated here as the dollar;
  // with any other entry the authority is not asked.
  if (w.CmbMoneda->currentIndex() != 1) return true;
  if (!vb::IgualAAlguno(w.FNTC(), {"FC", "NC", "ND"})) return true;
  if (!w.Comprobante.EsComprobanteElectronico || w.Comprobante.EsExportacionElectronica) return true;
  // With pAUTOCptes set the method returns before the query and before any question to the
  // operator.
  if (ModGlobal::Estado().pAUTOCptes) return true;

  const QString fecha = vb::Trim(w.TextoCampo(QStringLiteral("fecha")));
  QString fechaAAAAMMDD;
  // A header date of 15/03/2024, read day first, becomes 20240315. Text that is no date leaves the
  // string empty, and the query is still made with it.
  if (vb::IsDate(vb::Variant(fecha))) {
    fechaAAAAMMDD = vb::Format(vb::Variant(vb::CDate(vb::Variant(fecha))), QStringLiteral("yyyymmdd"));
  }
  const vb::Currency cargada = CotizacionComprobante(w.Comando, w.Comprobante, QStringLiteral("2"), fecha);
  const auto formato = [](const vb::Currency& importe) { return vb::Format(vb::Variant(importe), QStringLiteral("0.00")); };

  QString error;
  double oficial = 0;
  {
    // The inner block ends the hourglass before any message box opens.
    const Reloj reloj;
    oficial = ServiciosCotizacionOficial::Actual().CotizacionOficial(
        QStringLiteral("DOL"), ModGlobal::Estado().UnidadNegocioActual, fechaAAAAMMDD, error);
  }
  ui::Operador& op = ui::Operador::Actual();
  // Written as a negation so that NaN counts as no rate, just like zero or a negative number.
  if (!(oficial > 0)) {
    const QString texto = QStringLiteral("No se pudo consultar la cotizacion oficial del dolar en ARCA.") + kCrLf + error +
                          kCrLf + kCrLf + QStringLiteral("Se grabara con la cotizacion cargada (") + formato(cargada) +
                          QStringLiteral("). Si ARCA no la acepta, el comprobante no se graba.") + kCrLf + kCrLf +
                          QStringLiteral("Desea continuar?");
    // Going on here leaves CotizacionARCA at zero, so no official rate is recorded for the
    // voucher.
    return op.MsgBox(texto, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Cotizacion ARCA")) == ui::vbYes;
  }
  // Rounded before comparing, so the difference is the one between the two figures shown to the
  // operator.
  const vb::Currency redondeada = vb::Round(vb::Currency::FromDouble(oficial), 2);
  vb::Currency diferencia = cargada - redondeada;
  if (diferencia < vb::Currency()) diferencia = -diferencia;
  // A difference of exactly 1 passes. With 1000.00 loaded, an official 1001.004 rounds to 1001.00
  // and is accepted, while 1001.50 differs by 1.50 and leads to the question.
  if (diferencia <= vb::Currency(1)) return true;

  const QString texto =
      QStringLiteral("Cotizacion del dolar cargada en el sistema: ") + formato(cargada) + kCrLf +
      QStringLiteral("Cotizacion oficial de ARCA para el ") + fecha + QStringLiteral(": ") + formato(redondeada) + kCrLf +
      kCrLf + QStringLiteral("ARCA no autoriza el comprobante si la cotizacion se aparta en mas de 1 de la oficial.") +
      kCrLf + kCrLf + QStringLiteral("Desea usar la cotizacion oficial (") + formato(redondeada) +
      QStringLiteral(") en este comprobante?") + kCrLf +
      QStringLiteral("Se aplica a los importes en pesos, al asiento y al libro de IVA.") + kCrLf + kCrLf +
      QStringLiteral("Si responde No, el comprobante no se graba.");
  if (op.MsgBox(texto, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Cotizacion ARCA")) != ui::vbYes) return false;
  // Rate and date are set together, and only after a Yes; the date is the header's text, not the
  // yyyymmdd form sent in the query.
  w.Comando.CotizacionARCA = redondeada;
  w.Comando.FechaCotizacionARCA = fecha;
  return true;
}

void FasesGrabar::GrabarMoneda() {
  // isVisibleTo asks whether the list would show if the window did, so a window that is itself
  // hidden does not skip this step. Index 0 and -1 (nothing selected) both end here.
  if (!w.CmbMoneda->isVisibleTo(&w) || w.CmbMoneda->currentIndex() <= 0) return;
  w.CargaMonedaCotizacion();
  // The rate is loaded for every type, but only these four get the notice.
  if (vb::IgualAAlguno(w.FNTC(), {"FC", "NC", "NCFP", "ND"})) {
    ui::Operador::Actual().MsgBox(
        QStringLiteral("Los Totales estan expresados en la moneda ") + w.CmbMoneda->currentText() +
            QStringLiteral(", recuerde que para su registracion al Libro de IVA, y control en Cuenta Corriente, se "
                           "realizara la conversion a la moneda local, segun cotizacion actual: ") +
            w.CmbMoneda->toolTip(),
        ui::vbInformation, QStringLiteral("Aviso al operador"));
  }
}

void FasesGrabar::GrabarMediosPagoModo(CorridaGrabar& corrida) {
  Preparacion().MediosPagoModo(corrida);
}

void FasesGrabar::GrabarFinalizaPedido(CorridaGrabar& corrida) {
  Preparacion().FinalizaPedido(corrida);
}

void FasesGrabar::CaptionComando() {
  QString titulo = QStringLiteral("Carga de Comprobantes");
  // If both supplier flags are set, the debit title wins because it is assigned last.
  if (w.Inicio.EsDevolucionProveedores) titulo = QStringLiteral("DEVOLUCION A PROVEEDORES");
  if (w.Inicio.EsDebitosProveedores) titulo = QStringLiteral("DEBITOS A PROVEEDORES");
  // The result reads like "Carga de Comprobantes", ten blanks, the type's description, then "**
  // 0001-00000123-A **". The whole text is kept because TituloSigueNumero recognises its own
  // caption by it.
  w.Comando.TituloConNumero = titulo + QString(10, QLatin1Char(' ')) + DescripcionDeEntrada(w.CmbTC->currentText()) +
                              QStringLiteral(" ** ") + w.TextoCampo(QStringLiteral("SUCURSAL")) + QStringLiteral("-") +
                              w.TextoCampo(QStringLiteral("NUMERO")) + QStringLiteral("-") +
                              w.TextoCampo(QStringLiteral("LETRA")) + QStringLiteral(" **");
  w.setWindowTitle(w.Comando.TituloConNumero);
}

// Brings the caption up to date after the header's number has changed. It does nothing until
// CaptionComando has run once, since the kept text is empty before that.
void FasesGrabar::TituloSigueNumero() {
  // Another caption given since (a new voucher's, a type's) is left as it is.
  if (w.Comando.TituloConNumero.isEmpty() || w.windowTitle() != w.Comando.TituloConNumero) return;
  CaptionComando();
}

}  // namespace voucher

// The error handling of the field validation of the voucher window on the demo company, both
// engines: a run-time error of one step of the account branch goes to the common error dialog,
// whose Retry runs that step again (the steps before it are not repeated), Ignore goes on after
// it and Abort ends at the error end with the default message; error 5 goes on silently; during a
// bulk load no dialog appears. Also the header's code-search list under a typed field and the
// delivery box's Enter.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLineEdit>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "platform/vb/Error.h"
#include "support/Base.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace {

// The numbering step of an accepted account fails with `numero` the first `fallas` times.
struct ServiciosQueFallan : voucher::cabecera::ServiciosCabecera {
  void AsignarNumeroComprobante(bool) override {
    ++llamadas;
    if (llamadas <= fallas) {
      vb::Raise(numero, QStringLiteral("AsignarNumeroComprobante"), QStringLiteral("fallo de prueba"));
    }
  }
  int fallas = 1;
  int numero = 3021;
  int llamadas = 0;
};

class ValidacionPasos : public qxtest::VentanaDemo {
 protected:
  void SetUp() override {
    qxtest::VentanaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    anterior = voucher::cabecera::ServiciosCabecera::Instalar(&servicios);
    // The common error dialog answers `respuesta`; the alerts' message is counted.
    puesto.operador.SetResponderMsgBox([this](const ui::OperadorGuionado::Caja& c) {
      if (c.prompt.startsWith(QLatin1String("El cliente tiene alertas"))) ++alertas;
      if (c.prompt.contains(QLatin1String("fallo de prueba"))) {
        ++dialogos;
        return respuesta;
      }
      return static_cast<int>(ui::vbOK);
    });
  }
  void TearDown() override {
    voucher::cabecera::ServiciosCabecera::Instalar(anterior);
    qxtest::VentanaDemo::TearDown();
  }

  ServiciosQueFallan servicios;
  voucher::cabecera::ServiciosCabecera* anterior = nullptr;
  int respuesta = ui::vbRetry;
  int alertas = 0;
  int dialogos = 0;
};

TEST_P(ValidacionPasos, RetryRunsTheFailedStepAgainAndNotTheStepsBeforeIt) {
  servicios.fallas = 2;
  EscribeCuenta(QStringLiteral("2101"));  // a customer with two alerts: shown by an earlier step
  EXPECT_EQ(dialogos, 2);
  EXPECT_EQ(servicios.llamadas, 3) << "the failed step ran again after each Retry";
  EXPECT_EQ(alertas, 1) << "the steps before the failed one ran once";
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("COMERCIAL LOS ANDES S.A."));
  EXPECT_THAT(puesto.LogErrores().toStdString(), ::testing::HasSubstr("CAMPO_VALIDA"));
}

TEST_P(ValidacionPasos, IgnoreGoesOnAfterTheStepAndAbortEndsWithTheDefaultMessage) {
  respuesta = ui::vbIgnore;
  EscribeCuenta(QStringLiteral("2102"));
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(servicios.llamadas, 1);
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << "the steps after the ignored one ran: the account is accepted";
  EXPECT_EQ(w->Comprobante.ClienteAnterior, QStringLiteral("2102"));

  respuesta = ui::vbAbort;
  servicios.llamadas = 0;
  w->Comprobante.ClienteAnterior.clear();
  puesto.operador.Limpiar();
  EscribeCuenta(QStringLiteral("2105"));
  EXPECT_EQ(dialogos, 2);
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  // The account's data step leaves the VAT condition of the customer (6) as the value checked.
  EXPECT_EQ(puesto.operador.Ultima().prompt.toStdString(), "Error en validacion del campo CUENTA valor 6");
  EXPECT_TRUE(w->Comprobante.ClienteAnterior.isEmpty()) << "the steps after the abandoned one did not run";
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
}

TEST_P(ValidacionPasos, ErrorFiveGoesOnSilentlyAndABulkLoadShowsNoDialog) {
  servicios.numero = 5;
  EscribeCuenta(QStringLiteral("2102"));
  EXPECT_EQ(dialogos, 0);
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);

  servicios.numero = 3021;
  servicios.llamadas = 0;
  puesto.operador.Limpiar();
  w->Comprobante.CargaSilenciosa = true;
  w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2105"));
  w->CampoValida(qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
  w->Comprobante.CargaSilenciosa = false;
  EXPECT_EQ(dialogos, 0);
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_TRUE(puesto.operador.Mensajes().filter(QStringLiteral("Error en validacion")).isEmpty());
}

// The header's code-search list: a key released in the account box opens it under the box with
// the typed text; a code chosen in it is written back and validated as if typed.
TEST_P(ValidacionPasos, TheCodeSearchListOfAHeaderFieldWritesTheChosenCodeBack) {
  servicios.fallas = 0;
  QLineEdit* cuenta = qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0);
  cuenta->setFocus();
  QApplication::processEvents();
  cuenta->clear();
  Tecla(cuenta, Qt::Key_E, QStringLiteral("E"));
  QApplication::processEvents();
  ASSERT_TRUE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1"))->Visible()) << "the list opened for the typed text";
  EXPECT_EQ(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1"))->TxtBusqueda->text(), QStringLiteral("E"));
  EXPECT_TRUE(cuenta->property("PendienteValidar").toBool());
  EXPECT_TRUE(w->Campo(QStringLiteral("Nombre"))->text().isEmpty()) << "moving into the list does not validate";

  qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1"))->Codigo = QStringLiteral("2102 ");
  w->BusquedaCodigo1_CodigoSeleccionado();
  QApplication::processEvents();
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("PANADERIA LA ESPIGA S.R.L."));
  EXPECT_FALSE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1"))->Visible());
  EXPECT_NE(QApplication::focusWidget(), cuenta) << "validated and moved on";

  // The function keys other than F5 are the window's: their release opens nothing.
  w->Campo(QStringLiteral("Nombre"))->setFocus();
  QApplication::processEvents();
  int f2 = 113;
  w->TXTFIELDS_KeyUp(18, f2, 0);
  EXPECT_FALSE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1"))->Visible());
}

TEST_P(ValidacionPasos, TheDeliveryBoxTakesTheFocusColourAndValidatesOnEnter) {
  servicios.fallas = 0;
  EscribeCuenta(QStringLiteral("2102"));
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->setEnabled(true);
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->setVisible(true);
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->setText(QStringLiteral("12"));
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(w->focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto")));
  EXPECT_THAT(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->styleSheet().toStdString(), ::testing::HasSubstr("rgb(0, 255, 255)"));
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->selectedText(), QStringLiteral("12"));
  Tecla(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto")), Qt::Key_Return, QStringLiteral("\r"));
  QApplication::processEvents();
  EXPECT_EQ(w->Comprobante.ErrorValidacion, QApplication::focusWidget() == qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto")))
      << "an accepted box moves on, a refused one keeps the focus";
  if (QApplication::focusWidget() != qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))) {
    EXPECT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->styleSheet().isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ValidacionPasos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

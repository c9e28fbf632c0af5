// The progress notice of the save ("PROCESANDO - ESPERE ") on the running program and the demo
// company, on both engines: F2 locks the window under the notice; the notice steps aside while
// the totals dialog and its boxes are up, and it is closed when the command ends, however it
// ends: the voucher saved, the dialog left (after one of its boxes or not), an error, an
// exception.
#include <QApplication>
#include <functional>

#include "controls/widgets/UtilTql.h"
#include "support/ControlesVentana.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Error.h"
#include "voucher/form/AccesoAvisos.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace {

using qxtest::AvisosAbiertos;
using qxtest::AvisoVisible;
using qxtest::Corte;

class AccesoAvisos : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    qxtest::DemoAMano::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // While the command lets events run, the notice is seen on the screen.
    puesto.eventos.SetAccion([this] { visible += AvisoVisible(); });
    // Every box of the save: whether the notice showed with it; the error routine is left, any
    // other box answered with its default button.
    puesto.operador.SetResponderMsgBox([this](const ui::OperadorGuionado::Caja& c) {
      cajas << c.prompt;
      conCaja += AvisoVisible();
      if (c.botones == ui::vbAbortRetryIgnore) return static_cast<int>(ui::vbAbort);
      return ui::EstiloMensaje::Desde(c.estilo).RespuestaPredeterminada();
    });
  }
  // F2 on the window (or the bar's command called by `comando`), the totals dialog shown and
  // answered by `accion` with its keys; what the notice was while the dialog was up is kept.
  void Graba(const std::function<void(voucher::FrmMvVentasTotales&)>& accion,
             const std::function<void()>& comando = [] { qxtest::Pulsa(Qt::Key_F2); }) {
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this, accion](QObject* v) {
      auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      abiertoEnDialogo = AvisosAbiertos();
      visibleEnDialogo = AvisoVisible();
      accion(*d);
      return 0;
    });
    comando();
    QApplication::processEvents();
  }
  long Facturas(const char* cuenta) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = '%1'").arg(QLatin1String(cuenta)));
  }

  int visible = 0;  // times the notice was seen while events ran
  int conCaja = 0;  // boxes shown with the notice on the screen
  QStringList cajas;
  int abiertoEnDialogo = -1;
  bool visibleEnDialogo = true;
};

TEST_P(AccesoAvisos, TheNoticeStepsAsideForTheDialogAndItsBoxesAndClosesOnEveryWayOut) {
  const auto aceptar = [](voucher::FrmMvVentasTotales&) { qxtest::Pulsa(Qt::Key_F2); };
  const auto salir = [](voucher::FrmMvVentasTotales&) { qxtest::Pulsa(Qt::Key_Escape); };
  const struct Caso {
    const char* caso;
    std::function<void(voucher::FrmMvVentasTotales&)> accion;
    long guardadas;    // invoices saved
    const char* caja;  // the start of a box the save shows, if any
    const char* cliente = "2102";
  } casos[] = {
      {"the voucher is saved", aceptar, 1, nullptr},
      {"the dialog is left with Escape", salir, 0, nullptr},
      {"a box of the dialog, then the dialog left",
       [salir](voucher::FrmMvVentasTotales& d) {
         // A cash sale's payment tab: F2 with the medium's code cleared is refused with a box.
         ASSERT_EQ(QApplication::focusWidget(), d.TxtAux1);
         d.TxtAux1->clear();
         qxtest::Pulsa(Qt::Key_F2);
         salir(d);
       },
       0, "Debe informar el Medio de Pago", "1.3.0000"},
      {"an error inside the dialog, left with Abort",
       [](voucher::FrmMvVentasTotales&) { throw vb::VbError(9, QStringLiteral("Subscript out of range")); }, 0, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    const long antes = Facturas(c.cliente);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", c.cliente, {{"1", "2"}}));
    visible = conCaja = 0;
    cajas.clear();
    ASSERT_NO_FATAL_FAILURE(Graba(c.accion));
    EXPECT_GT(visible, 0) << "the save showed its notice";
    EXPECT_EQ(abiertoEnDialogo, 1) << "the notice waits under the dialog";
    EXPECT_FALSE(visibleEnDialogo) << "and does not show with it";
    EXPECT_EQ(conCaja, 0) << cajas.join(QStringLiteral(" | ")).toStdString();
    if (c.caja) {
      EXPECT_TRUE(!cajas.isEmpty() && cajas.first().startsWith(QLatin1String(c.caja)))
          << cajas.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_EQ(AvisosAbiertos(), 0) << "the command's end closed it";
    EXPECT_EQ(Facturas(c.cliente), antes + c.guardadas);
    EXPECT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->GrabarEnabled());
    // The window is ready for the next voucher or for the same one again.
    if (c.guardadas == 0) {
      QString cancelar = QStringLiteral("CANCELAR");
      puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("abandonar la carga"));
      w->UtilTql1_click(cancelar);
      puesto.operador.Limpiar();
    }
  }
}

// An exception that no handler of the program catches leaves the command: the notice goes with
// it.
TEST_P(AccesoAvisos, AnExceptionThatLeavesTheCommandClosesTheNotice) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  bool cortado = false;
  ASSERT_NO_FATAL_FAILURE(Graba([](voucher::FrmMvVentasTotales&) { throw Corte{}; },
                                [&] {
                                  QString grabar = QStringLiteral("GRABAR");
                                  try {
                                    w->UtilTql1_click(grabar);
                                  } catch (const Corte&) {
                                    cortado = true;
                                  }
                                }));
  EXPECT_TRUE(cortado);
  EXPECT_EQ(abiertoEnDialogo, 1);
  EXPECT_EQ(AvisosAbiertos(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, AccesoAvisos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

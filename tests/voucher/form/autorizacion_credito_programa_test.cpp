// A customer over his credit limit under "PideClave_LimiteCredito", in the program as a user
// starts it on the demo company and both engines: the demo's 2104 (limit 20000, 15000 owed and
// values pending) gets an invoice; the header tells the exceeded credit, and F2 opens the
// supervisor's approval ("Requiere Autorización") with the request of the voucher. The clerk
// sends it: a request row waits in MA_CLAVEPIN. Closed unanswered, the voucher is not saved; sent
// again and answered from outside (the approver's program sets it authorised), "Leer Respuesta"
// reads it and the acceptance lets the save go on.
#include <QApplication>
#include <QPushButton>

#include "dialogs/widgets/frmClaveAutorizacion.h"
#include "platform/ui/widgets/ListView.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

using Col = dialogs::frmClaveAutorizacion::Columna;

class AutorizacionCredito : public qxtest::FacturaDeOrigenes {
 protected:
  void SetUp() override {
    FacturaDeOrigenes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca({{"PideClave_LimiteCredito", "SI"}}));
  }
  // The operator presses a button of the dialog with the space bar.
  static void Boton(QPushButton* boton) {
    boton->setFocus();
    QApplication::processEvents();
    Pulsa(Qt::Key_Space, QStringLiteral(" "));
  }
  // The approval dialog, each time it opens: what its list shows, then Send, `entretanto`
  // (what the approver does meanwhile), "Leer Respuesta <<<" and the acceptance; closed from its
  // title bar when it is still open.
  void GuionAutorizacion(const std::function<void()>& entretanto) {
    puesto.operador.GuionModal(QStringLiteral("frmClaveAutorizacion"), [this, entretanto](QObject* v) {
      auto* d = static_cast<dialogs::frmClaveAutorizacion*>(v);
      QWidget* antes = QApplication::activeWindow();
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      ++mostrada;
      for (int f = 1; f <= d->Lvw->CantidadFilas(); ++f)
        lista << d->Lvw->Celda(f, Col::kAutorizado) + QLatin1Char('/') + d->Lvw->Celda(f, Col::kMotivo) + QLatin1Char('/') +
                     d->Lvw->Celda(f, Col::kMensaje);
      Boton(d->cmdEnviar);
      pendientes = Cuenta(QStringLiteral("SELECT COUNT(*) FROM MA_CLAVEPIN WHERE AUTORIZADO = 0") + DelComprobante());
      if (entretanto) entretanto();
      Boton(d->CmdLeer);
      Boton(d->lblAceptar);
      if (d->isVisible()) d->reject();  // the close box
      if (antes) QApplication::setActiveWindow(antes);
      QApplication::processEvents();
      return 0;
    });
  }
  // The voucher's own request rows (the demo holds another voucher's).
  QString DelComprobante() const { return QStringLiteral(" AND TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave); }
  QString clave;
  int mostrada = 0;
  long pendientes = -1;
  QStringList lista;
};

TEST_P(AutorizacionCredito, TheSaveWaitsForTheApproversAnswer) {
  puesto.operador.SetResponderMsgBox([](const ui::OperadorGuionado::Caja& c) {
    return ui::EstiloMensaje::Desde(c.estilo).RespuestaPredeterminada();
  });
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "2104"));
  puesto.operador.SetResponderMsgBox(nullptr);
  EXPECT_THAT(Mensajes(), ::testing::StartsWith("Credito Excedido, Limite establecido: 20000"));
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(HastaLasLineas({{"1", "1"}}));
  clave = Clave13();

  // Unanswered: the request waits and nothing is saved.
  GuionAutorizacion({});
  PulsaGrabar();
  EXPECT_EQ(mostrada, 1) << Mensajes();
  EXPECT_EQ(lista, QStringList({"NO/02/CREDITO EXCEDIDO"}));
  EXPECT_EQ(pendientes, 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave)), 0)
      << Mensajes();
  EXPECT_EQ(Filas(QStringLiteral("SELECT MOTIVO, AUTORIZADO, Mensaje_1 FROM MA_CLAVEPIN WHERE 1 = 1") + DelComprobante()),
            QStringList({"02|0|FC"}));
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDARTICULO FROM MA_CLAVEPIN WHERE 1 = 1") + DelComprobante()), QString())
      << "a request of the whole voucher";

  // Answered from outside: the save goes on, and no second request row is made. The clerk
  // clicks the voucher window again.
  puesto.operador.Limpiar();
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  mostrada = 0;
  lista.clear();
  GuionAutorizacion([this] { 
    base->Ejecutar(QStringLiteral("UPDATE MA_CLAVEPIN SET AUTORIZADO = 1, USUARIO = 'GERENTE' WHERE 1 = 1") + DelComprobante());
   });
  PulsaGrabar();
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(mostrada, 1);
  ASSERT_EQ(puesto.operador.Mensajes().size(), 2) << Mensajes();
  EXPECT_TRUE(puesto.operador.Mensajes()[0].startsWith(QLatin1String("Credito Excedido"))) << "the save's own check tells it again";
  EXPECT_EQ(puesto.operador.Mensajes()[1], QStringLiteral("Solicitud de Autorizacion enviada...!"));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave)), 1);
  EXPECT_EQ(Filas(QStringLiteral("SELECT MOTIVO, AUTORIZADO, USUARIO FROM MA_CLAVEPIN WHERE 1 = 1") + DelComprobante()),
            QStringList({"02|1|GERENTE"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, AutorizacionCredito, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

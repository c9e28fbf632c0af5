// The program started with nothing named (no parameter string), on the demo company of either
// engine, as a person starts it at the workstation: the start-up's notice "Conectando Base de
// Datos" waits hidden while the connection dialog is up and is gone when the start-up ends,
// however it ends; the person types the connection with the keys and clicks Conectar; the status
// bar names the server connected to (never a hint); and the next start finds the dialog on the
// connection used.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "app/lib/App.h"
#include "support/ControlesVentana.h"
#include "data/acceso/Plataforma.h"
#include "data/widgets/acceso/frmAcceso.h"
#include "session/Inicio.h"
#include "session/widgets/BarraEstado.h"
#include "voucher/form/AccesoAvisos.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

using data::acceso::frmAcceso;

using qxtest::AvisosAbiertos;
using qxtest::AvisoVisible;
using qxtest::Corte;

class AccesoInicio : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    qxtest::ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    app::RegistraServicios();
    const data::acceso::ServidorDePlataforma s = data::acceso::LeeServidorConPlataforma(base->servidor());
    plataforma = s.plataforma;
    const data::acceso::ServidorYPuerto sp = data::acceso::SeparaPuerto(plataforma, s.servidor);
    host = sp.servidor;
    puerto = sp.puerto;
  }
  // The program started with no parameter string; the dialog is answered by `responde`, which
  // finds it shown and active. What the notice was while the dialog was up is kept.
  std::unique_ptr<voucher::FrmMvVentas> Arranca(const std::function<void(frmAcceso&)>& responde) {
    puesto.operador.GuionModal(frmAcceso::kNombre, [this, responde](QObject* o) {
      auto* d = qobject_cast<frmAcceso*>(o);
      EXPECT_NE(d, nullptr);
      if (!d) return 0;
      ++vistas;
      if (vistas > 3) {
        // The same dialog again and again: the start-up could not open what was chosen.
        ADD_FAILURE() << "the dialog came back: " << Mensajes();
        d->bcCancelar_Click();
        return 0;
      }
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      abiertoEnDialogo = AvisosAbiertos();
      visibleEnDialogo = AvisoVisible();
      responde(*d);
      return static_cast<int>(d->result());
    });
    ModGlobal::ParametrosPrograma p;
    p.origen = session::OrigenParametros::Entorno;
    std::unique_ptr<voucher::FrmMvVentas> v = app::IniciaPrograma(p);
    if (v) {
      QApplication::setActiveWindow(v.get());
      QApplication::processEvents();
    }
    return v;
  }
  // The keys of a text typed into a box, the box clicked first (its text selected, so that the
  // keys replace it).
  static void EnCaja(QLineEdit* caja, const QString& texto) {
    caja->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), caja);
    caja->selectAll();
    qxtest::Teclea(texto);
  }
  static void Clic(QWidget* control) {
    const QPointF punto = control->rect().center();
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(tipo, punto, control->mapToGlobal(punto), Qt::LeftButton,
                    tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(control, &e);
    }
    QApplication::processEvents();
  }
  // The person's connection: the engine chosen in the list with the keys (End goes to the last
  // engine, PostgreSQL, and the arrow up to SQLite above it), the server and its port or the
  // file, the user and the password; then a click on Conectar.
  void Conecta(frmAcceso& d) {
    d.CboPlataformaDB->setFocus(Qt::TabFocusReason);  // Tab to the list
    QApplication::processEvents();
    qxtest::Pulsa(Qt::Key_End);
    ASSERT_EQ(d.CboPlataformaDB->currentIndex(), data::kPlataformaPostgres);
    if (plataforma == data::kPlataformaSqlite) qxtest::Pulsa(Qt::Key_Up);
    ASSERT_EQ(d.CboPlataformaDB->currentIndex(), plataforma);
    if (plataforma == data::kPlataformaPostgres) {
      EnCaja(d.TxtServidor, host);
      EnCaja(d.TxtPuerto, puerto);
    }
    EnCaja(d.TxtDbName, base->base());
    Usuario(d);
  }
  void Usuario(frmAcceso& d) {
    EnCaja(d.TxtUserId, QStringLiteral("MOSTRADOR"));
    EnCaja(d.TxtUserPassword, qxtest::kClaveMostrador);
    Clic(d.bcAceptar);
  }
  // What the status bar names as the server: the server of the connection, empty for a file.
  QString ServidorEsperado() const {
    return plataforma == data::kPlataformaPostgres ? host + QLatin1Char(':') + puerto : QString();
  }

  int plataforma = data::kPlataformaSqlServer;
  QString host, puerto;
  int vistas = 0;
  int abiertoEnDialogo = -1;
  bool visibleEnDialogo = true;
};

TEST_P(AccesoInicio, TheFirstStartAsksForTheConnectionAndTheNextFindsIt) {
  // The first start: the dialog on SQL Server with its port and empty boxes, the notice hidden
  // under it.
  w = Arranca([this](frmAcceso& d) {
    EXPECT_EQ(d.CboPlataformaDB->currentIndex(), data::kPlataformaSqlServer);
    EXPECT_EQ(d.TxtPuerto->text(), QStringLiteral("1433"));
    for (QLineEdit* caja : {d.TxtUserId, d.TxtUserPassword, d.TxtDbName, d.TxtServidor}) EXPECT_EQ(caja->text(), QString());
    ASSERT_NO_FATAL_FAILURE(Conecta(d));
  });
  ASSERT_TRUE(w) << Mensajes();
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(abiertoEnDialogo, 1) << "the start-up's notice waits under the dialog";
  EXPECT_FALSE(visibleEnDialogo);
  EXPECT_EQ(AvisosAbiertos(), 0) << "the start-up's end closed it";
  AvisosDeInicio(puesto, GetParam());
  EXPECT_EQ(ModGlobal::Estado().UsuarioActual, QStringLiteral("MOSTRADOR"));
  const QString servidor = qxtest::Control<session::BarraEstado>(*w, QStringLiteral("sbStatusBar"))->Texto(QStringLiteral("SERVER"));
  EXPECT_EQ(servidor, QStringLiteral("Srv: ") + ServidorEsperado());
  EXPECT_FALSE(servidor.contains(QLatin1String("ingrese"), Qt::CaseInsensitive));

  // The next start (nothing named again): the dialog on the connection used, the user to type.
  qxtest::CierraProgramaDemo(w);
  w = Arranca([this](frmAcceso& d) {
    EXPECT_EQ(d.CboPlataformaDB->currentIndex(), plataforma);
    EXPECT_EQ(d.TxtDbName->text(), base->base());
    EXPECT_EQ(d.TxtServidor->text(), host);
    EXPECT_EQ(d.TxtPuerto->text(), puerto);
    EXPECT_EQ(d.TxtUserId->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), d.TxtUserId);
    Usuario(d);
  });
  ASSERT_TRUE(w) << Mensajes();
  EXPECT_EQ(vistas, 2);
  EXPECT_EQ(AvisosAbiertos(), 0);
  AvisosDeInicio(puesto, GetParam());
  EXPECT_EQ(qxtest::Control<session::BarraEstado>(*w, QStringLiteral("sbStatusBar"))->Texto(QStringLiteral("SERVER")), QStringLiteral("Srv: ") + ServidorEsperado());
}

// The start-up ended in the dialog: Cancelar ends the program, an exception leaves the start-up;
// neither leaves the notice behind.
TEST_P(AccesoInicio, TheNoticeDoesNotOutliveAStartUpThatEndsInTheDialog) {
  EXPECT_THROW(w = Arranca([](frmAcceso& d) { Clic(d.bcCancelar); }), ui::FinDelPrograma);
  EXPECT_EQ(puesto.terminacion.UltimoCodigo(), ModGlobal::kFinSinConexion);
  EXPECT_EQ(abiertoEnDialogo, 1);
  EXPECT_FALSE(visibleEnDialogo);
  EXPECT_EQ(AvisosAbiertos(), 0);

  ModGlobal::Estado().Reset();
  app::RegistraServicios();
  abiertoEnDialogo = -1;
  EXPECT_THROW(w = Arranca([](frmAcceso&) { throw Corte{}; }), Corte);
  EXPECT_EQ(abiertoEnDialogo, 1);
  EXPECT_EQ(AvisosAbiertos(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, AccesoInicio, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

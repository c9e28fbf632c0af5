// Typing ahead in the voucher window, on the running program and the demo company (whose
// configuration leaves the code search on), on both engines: the keys of a clerk and of a
// bar-code scanner reach the field they were typed into, in order, whether the window handles
// each before the next or finds them all queued.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

#include "app/lib/App.h"
#include "app/lib/Servicios.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/PuestoDemo.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace {

namespace Col = ::ColArticulos;

// How the keys reach the window.
enum class Ritmo {
  Pausado,  // one at a time, the program done with each before the next
  EnCola,   // all queued at the window first, then handed out by the event loop
};

class TecleoAdelantado : public ::testing::TestWithParam<std::tuple<qxtest::Motor, Ritmo>> {
 protected:
  static qxtest::Motor Motor() { return std::get<0>(GetParam()); }
  static Ritmo RitmoCaso() { return std::get<1>(GetParam()); }

  void SetUp() override {
    // The program lets pending events run where it says so, here as in the program.
    puesto.eventos.SetAccion([] { QCoreApplication::processEvents(); });
    qxtest::DefinicionBase d;
    d.demo = true;
    QX_BASE_TEMPORAL(demo, Motor(), d);
    base = std::move(demo);
    app::RegistraServicios();
  }
  void TearDown() override {
    qxtest::CierraProgramaDemo(w);
    base.reset();
  }
  // The program started by the counter user, its window shown; `activa`: the window manager has
  // made it the active window and the events of the start-up have run.
  void Inicia(bool activa = true) {
    ModGlobal::ParametrosPrograma p;
    p.texto = qxtest::ParametrosMostrador(*base);
    p.origen = session::OrigenParametros::Entorno;
    w = app::IniciaPrograma(p);
    ASSERT_TRUE(w) << Mensajes();
    if (activa) {
      QApplication::setActiveWindow(w.get());
      QApplication::processEvents();
    }
    qxtest::AvisosDeInicio(puesto, Motor());
  }

  static QKeyEvent* Evento(QEvent::Type tipo, QChar c) {
    const int tecla = c == u'\r' ? static_cast<int>(Qt::Key_Return) : c.toUpper().unicode();
    return new QKeyEvent(tipo, tecla, Qt::NoModifier, QString(c));
  }
  // Each character of `texto` pressed and released ("\r" is Enter) at the window.
  void Encola(const QString& texto) {
    for (QChar c : texto) {
      for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) QCoreApplication::postEvent(w->windowHandle(), Evento(tipo, c));
    }
  }
  // ... at the pace of the case.
  void Teclea(const QString& texto, Ritmo ritmo) {
    for (QChar c : texto) {
      if (ritmo == Ritmo::EnCola) {
        Encola(QString(c));
        continue;
      }
      for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        std::unique_ptr<QKeyEvent> e(Evento(tipo, c));
        QWidget* foco = QApplication::focusWidget();
        ASSERT_TRUE(foco) << "no control has the focus for " << QString(c).toStdString();
        QApplication::sendEvent(foco, e.get());
      }
      QApplication::processEvents();
    }
    Corre();
  }
  static void Corre() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // Slow keys, as the operator walks the window.
  void Pulsa(int tecla, const QString& texto = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_TRUE(foco) << "no control has the focus";
    QKeyEvent pulsa(QEvent::KeyPress, tecla, mods, texto);
    QApplication::sendEvent(foco, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, mods, texto);
    QApplication::sendEvent(foco, &suelta);
    QApplication::processEvents();
  }
  QString Foco() const {
    QWidget* f = QApplication::focusWidget();
    if (!f) return QStringLiteral("<none>");
    return f->objectName() + QStringLiteral("/") + f->property("DataField").toString();
  }
  QString Celda(int fila, int col) const { return vb::Trim(w->MSFlexGrid2->TextMatrix(fila, col)); }
  std::string Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(); }
  QString Campo(const char* dataField) const { return w->TextoCampo(QString::fromLatin1(dataField)); }

  qxtest::Puesto puesto{qxtest::OpcionesPuestoDemo()};
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<voucher::FrmMvVentas> w;
};

// A fresh start: the window opens on the voucher type, Enter moves to the account and the
// account typed right after it is the customer loaded, again and again: the keys queued while
// the window is still being made active, queued behind the Enter, or typed after the Enter was
// handled.
TEST_P(TecleoAdelantado, TheAccountTypedRightAfterTheFirstEnterIsTheCustomer) {
  for (int vez = 0; vez < 6; ++vez) {
    SCOPED_TRACE(vez);
    const bool antesDeActivar = vez % 3 == 2 && RitmoCaso() == Ritmo::EnCola;
    ASSERT_NO_FATAL_FAILURE(Inicia(!antesDeActivar));
    puesto.operador.Limpiar();
    if (antesDeActivar) {
      Encola(QStringLiteral("\r2102\r"));
      QApplication::setActiveWindow(w.get());
      Corre();
    } else if (vez % 3 == 1) {
      ASSERT_EQ(QApplication::focusWidget(), w->CmbTC) << Foco().toStdString();
      Teclea(QStringLiteral("\r"), Ritmo::Pausado);
      EXPECT_EQ(QApplication::focusWidget(), w->TXTFIELDS[0]) << Foco().toStdString();
      Teclea(QStringLiteral("2102\r"), RitmoCaso());
    } else {
      ASSERT_EQ(QApplication::focusWidget(), w->CmbTC) << Foco().toStdString();
      Teclea(QStringLiteral("\r2102\r"), RitmoCaso());
    }
    EXPECT_EQ(Campo("CUENTA").toStdString(), "2102") << Mensajes() << " focus " << Foco().toStdString();
    EXPECT_THAT(Campo("Nombre").toStdString(), ::testing::HasSubstr("ESPIGA"));
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    EXPECT_FALSE(w->Comprobante.ErrorValidacion);
    qxtest::CierraProgramaDemo(w);
  }
}

std::string NombreCaso(const ::testing::TestParamInfo<std::tuple<qxtest::Motor, Ritmo>>& caso) {
  const char* ritmos[] = {"Pausado", "EnCola"};
  return qxtest::NombreMotorParam(::testing::TestParamInfo<qxtest::Motor>(std::get<0>(caso.param), 0)) + "_" +
         ritmos[static_cast<int>(std::get<1>(caso.param))];
}

INSTANTIATE_TEST_SUITE_P(Motores, TecleoAdelantado, ::testing::Combine(qxtest::kMotores, ::testing::Values(Ritmo::EnCola, Ritmo::Pausado)),
                         NombreCaso);

}  // namespace

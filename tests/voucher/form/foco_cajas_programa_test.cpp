// Where the keys go after the program's own boxes, on the running program and the demo company,
// on both engines: each box is the real message box the program shows, answered with a key typed
// at it, and afterwards the voucher window is the active window again with the keys in the
// control the refusal names: a refused save in the header box it refused (the voucher's letter,
// under whose number another workstation's entry stands), a date refused by its field in the
// date box, where the window's keys (Esc, F2) then work; and after a save the window's shortcuts
// work at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "platform/ui/widgets/OperadorQt.h"
#include "support/MenuDeVentana.h"
#include "voucher/form/DemoAMano.h"

namespace {

// The key of the window system at a window, pressed and released.
void TeclaEn(QWindow* ventana, int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = QString()) {
  qt_handleKeyEvent(ventana, QEvent::KeyPress, tecla, mods, texto, false, 1);
  qt_handleKeyEvent(ventana, QEvent::KeyRelease, tecla, mods, texto, false, 1);
}

}  // namespace

namespace qxtest {
// Counts the keys pressed at a control while it lives.
class FiltroTeclas : public QObject {
 public:
  FiltroTeclas(QWidget* control, int& teclas) : control_(control), teclas_(teclas) { control->installEventFilter(this); }
  ~FiltroTeclas() override { control_->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) ++teclas_;
    return false;
  }

 private:
  QWidget* control_;
  int& teclas_;
};
}  // namespace qxtest

namespace {

class FocoCajas : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    DemoAMano::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Every box is Qt's own, as the program shows it; the clerk answers it with the next key
    // of `respuestas` (Enter when none is left) once it is up.
    puesto.operador.SetResponderMsgBox([this](const ui::OperadorGuionado::Caja& c) {
      const int tecla = respuestas.isEmpty() ? int(Qt::Key_Return) : respuestas.takeFirst();
      QTimer::singleShot(0, [tecla] { Responde(tecla); });
      return ui::OperadorQt().MsgBox(c.prompt, c.estilo, c.titulo);
    });
  }
  void TearDown() override {
    puesto.operador.SetResponderMsgBox(nullptr);
    DemoAMano::TearDown();
  }
  static void Responde(int tecla) {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!caja || !caja->isVisible()) {
      QTimer::singleShot(10, [tecla] { Responde(tecla); });
      return;
    }
    TeclaEn(caja->windowHandle(), tecla);
  }
  // The voucher window active again, with the keys in `control`: a key typed at the window (as
  // the window system hands it) reaches it.
  void TecladoEn(QWidget* control) {
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), w.get()) << "the voucher window is active";
    ASSERT_EQ(QApplication::focusWidget(), control) << Foco().toStdString();
  }
  QList<int> respuestas;
};

// F2 on an invoice whose number has another workstation's journal entry under it and no voucher:
// "El Comprobante ya fue Cargado!!!", Enter, and the keys are in the letter box the check refused.
TEST_P(FocoCajas, ARefusedSaveGivesTheKeysToTheBoxItRefused) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  const QString modelo = Campo("NUMERO");
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  base->Ejecutar(QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], IMPORTE, FECHA) "
                                "SELECT TC, SUCURSAL, '%1', LETRA, CUENTA, [DEBE-HABER], IMPORTE, FECHA FROM MV_ASIENTOS "
                                "WHERE TC = 'FC' AND NUMERO = '%2'")
                     .arg(Campo("NUMERO"), modelo));
  puesto.operador.Limpiar();
  TeclaVentana(Qt::Key_F2);
  EXPECT_EQ(Mensajes(), "El Comprobante ya fue Cargado!!!");
  QLineEdit* letra = w->CampoEncabezado(QStringLiteral("LETRA"));
  ASSERT_NO_FATAL_FAILURE(TecladoEn(letra));
  // A key typed goes to the box.
  int teclas = 0;
  qxtest::FiltroTeclas filtro(letra, teclas);
  TeclaEn(w->windowHandle(), Qt::Key_B, Qt::NoModifier, QStringLiteral("B"));
  QApplication::processEvents();
  EXPECT_EQ(teclas, 1);
}

// A date refused by its box, the box answered with Esc: the keys are in the date box again, a
// second Esc asks the abandon question (answered No with Enter), and F2 runs the save, which refuses the
// date again.
TEST_P(FocoCajas, AfterARefusedFieldTheWindowsKeysWork) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  QLineEdit* fecha = w->CampoEncabezado(QStringLiteral("FECHA"));
  ASSERT_TRUE(fecha->isEnabled());
  fecha->setFocus(Qt::MouseFocusReason);  // a click on the box
  QApplication::processEvents();
  fecha->selectAll();
  respuestas = {Qt::Key_Escape};
  for (const QChar c : QStringLiteral("31/02/2026")) TeclaEn(w->windowHandle(), c.unicode(), Qt::NoModifier, QString(c));
  TeclaEn(w->windowHandle(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::processEvents();
  EXPECT_EQ(Mensajes(), "La Fecha Ingresada no es valida!!!");
  ASSERT_NO_FATAL_FAILURE(TecladoEn(fecha));
  puesto.operador.Limpiar();
  respuestas = {Qt::Key_Return};  // No, the default button (Esc does not answer a Yes/No box)
  TeclaEn(w->windowHandle(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(Mensajes(), "Realmente desea abandonar la carga de datos?");
  ASSERT_NO_FATAL_FAILURE(TecladoEn(fecha));
  puesto.operador.Limpiar();
  respuestas = {Qt::Key_Return};
  TeclaEn(w->windowHandle(), Qt::Key_F2);
  QApplication::processEvents();
  EXPECT_EQ(Mensajes(), "La Fecha Ingresada no es valida!!!");
  QApplication::processEvents();
  ASSERT_NO_FATAL_FAILURE(TecladoEn(fecha)) << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "");
}

// Right after a save through the real totals dialog, Ctrl+Z is the menu's "Cierre Z".
TEST_P(FocoCajas, AfterASaveTheWindowsShortcutsWork) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [](QObject* v) {
    auto* d = static_cast<QWidget*>(v);
    QTimer::singleShot(0, d, [d] { TeclaEn(d->windowHandle(), Qt::Key_F2); });
    return ui::OperadorQt().ShowModal(v);
  });
  const QString clave = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  TeclaVentana(Qt::Key_F2);
  QApplication::processEvents();
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave)), 1)
      << Mensajes();
  EXPECT_EQ(QApplication::activeWindow(), w.get()) << "the voucher window is active";
  int cierres = 0;
  QAction* z = qxtest::ItemMenu(*w, "mnuCierreZ");
  ASSERT_NE(z, nullptr);
  // The shortcut counted, not the close it would open.
  QObject::disconnect(z, &QAction::triggered, nullptr, nullptr);
  QObject::connect(z, &QAction::triggered, [&] { ++cierres; });
  TeclaVentana(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(cierres, 1) << Foco().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, FocoCajas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// Esc leaves the windows the voucher window opens, in the program as a user starts it on the
// demo company, on both engines: the article lookup (Ctrl+B) closes with nothing taken, its
// quantity box first when it is asked, and the cash movement window "Movimientos de Caja"
// (Ctrl+P) closes with nothing stored; the keys go to the window where its own focus is when it
// opens, as the operator presses them.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "articles/widgets/FrmConsArticulos.h"
#include "cash/widgets/FrmSalidaCaja.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/OperadorQt.h"
#include "voucher/form/DemoAMano.h"

namespace {

class EscapeVentanas : public qxtest::DemoAMano {
 protected:
  static constexpr int kSigueAbierta = 99;
  // Key `tecla` pressed and let go at window `v`, where its focus is.
  static void TeclaEn(QWidget* v, int tecla) {
    QApplication::setActiveWindow(v);
    QApplication::processEvents();
    qt_handleKeyEvent(v->windowHandle(), QEvent::KeyPress, tecla, Qt::NoModifier, QString(), false, 1);
    qt_handleKeyEvent(v->windowHandle(), QEvent::KeyRelease, tecla, Qt::NoModifier, QString(), false, 1);
    QApplication::processEvents();
  }
  static articles::FrmConsArticulos* ConsultaAbierta() {
    for (QWidget* t : QApplication::topLevelWidgets()) {
      if (auto* c = qobject_cast<articles::FrmConsArticulos*>(t); c && c->isVisible()) return c;
    }
    return nullptr;
  }
};

// Ctrl+B on an invoice with a line; Esc at once closes the lookup and the line stays alone. Again
// Ctrl+B, a search, Enter on an article asks its quantity: Esc closes only the quantity box, a
// second Esc the lookup; nothing was added.
TEST_P(EscapeVentanas, EscClosesTheArticleLookupWithNothingTaken) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  const QStringList lineas = Lineas();
  TeclaVentana(Qt::Key_B, Qt::ControlModifier);
  QPointer<articles::FrmConsArticulos> c = ConsultaAbierta();
  ASSERT_FALSE(c.isNull()) << Mensajes();
  TeclaEn(c, Qt::Key_Escape);
  EXPECT_TRUE(c.isNull() || !c->isVisible()) << "Esc leaves the lookup";
  EXPECT_EQ(Lineas(), lineas);

  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  TeclaVentana(Qt::Key_B, Qt::ControlModifier);
  c = ConsultaAbierta();
  ASSERT_FALSE(c.isNull()) << Mensajes();
  QApplication::setActiveWindow(c);
  c->TxtBusqueda->setFocus();
  QApplication::processEvents();
  Escribe(QStringLiteral("cartucho"));
  ASSERT_GT(c->ListView1->CantidadFilas(), 0);
  c->ListView1->setFocus();
  QApplication::processEvents();
  Pulsa(Qt::Key_Home);
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_TRUE(c->FrmCantidad->isVisible()) << "the quantity is asked";
  TeclaEn(c, Qt::Key_Escape);
  ASSERT_FALSE(c.isNull());
  EXPECT_FALSE(c->FrmCantidad->isVisible());
  EXPECT_TRUE(c->isVisible()) << "the first Esc closes the quantity box only";
  TeclaEn(c, Qt::Key_Escape);
  EXPECT_TRUE(c.isNull() || !c->isVisible());
  EXPECT_EQ(Lineas(), lineas) << "nothing taken";
}

// Ctrl+P opens "Movimientos de Caja" on the withdrawal book. Esc at once, where the window put
// its focus, closes it and stores nothing; after a withdrawal typed and saved with F2 (the window
// stays for the next one), Esc closes it as well; with the code list open over the account
// typed into (a key typed there opens it), the first Esc closes the list, the focus stays in the
// field, and the second closes the window. The voucher window keeps its line.
TEST_P(EscapeVentanas, EscClosesTheCashMovementWindow) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  const QStringList lineas = Lineas();
  enum class Antes { Nada, Grabar, Lista };
  for (const Antes antes : {Antes::Nada, Antes::Grabar, Antes::Lista}) {
    SCOPED_TRACE(static_cast<int>(antes));
    const long asientos = Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'EGR'"));
    int mostradas = 0;
    bool listaCerrada = true, abiertaTrasLista = true;
    int resultado = -1;
    QString foco;
    // The window runs modal as the program runs it; the operator's keys come once it is up, and
    // a window still open after a while is closed with a result of its own.
    puesto.operador.GuionModal(QStringLiteral("FrmSalidaCaja"), [&](QObject* v) {
      auto* d = dynamic_cast<cash::FrmSalidaCaja*>(v);
      if (!d) return 0;
      ++mostradas;
      QTimer::singleShot(0, d, [&, d] {
        if (antes == Antes::Grabar) {
          d->Campo(QStringLiteral("Importe"))->setFocus();  // a click on the amount
          QApplication::processEvents();
          Escribe(QStringLiteral("250"));
          TeclaEn(d, Qt::Key_F2);
        } else if (antes == Antes::Lista) {
          QWidget* contra = d->Campo(QStringLiteral("CuentaContra"));
          contra->setFocus();  // a click on the account
          QApplication::processEvents();
          Teclea(QStringLiteral("5"));
          EXPECT_TRUE(d->BusquedaCodigo1->Visible()) << "the code list opens over the field";
          TeclaEn(d, Qt::Key_Escape);
          listaCerrada = !d->BusquedaCodigo1->Visible();
          abiertaTrasLista = d->isVisible();
          EXPECT_EQ(QApplication::focusWidget(), contra);
        }
        foco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("<none>");
        TeclaEn(d, Qt::Key_Escape);
      });
      QTimer::singleShot(4000, d, [d] {
        if (d->isVisible()) d->done(kSigueAbierta);
      });
      resultado = ui::OperadorQt().ShowModal(v, QStringLiteral("FrmSalidaCaja"));
      return resultado;
    });
    QApplication::setActiveWindow(w.get());
    TeclaVentana(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(mostradas, 1) << Mensajes();
    EXPECT_TRUE(listaCerrada) << "the first Esc closes the list";
    EXPECT_TRUE(abiertaTrasLista) << "and only the list";
    EXPECT_EQ(resultado, QDialog::Rejected) << "Esc leaves the window; the focus was on " << foco.toStdString();
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'EGR'")),
              asientos + (antes == Antes::Grabar ? 2 : 0));
    EXPECT_EQ(Lineas(), lineas);
    puesto.operador.Limpiar();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, EscapeVentanas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// The keyboard alone in the voucher window and in its pending lists, in the program as a user
// starts it on the demo company and both engines: the menu's shortcuts come before the editing
// keys of the box that has the keys (Ctrl+A "Comprobante FACTURA", Ctrl+Z "Cierre Z"); a pending
// voucher is taken from its list with the keys alone, whichever key brought the list its row;
// Enter and Tab from the account go on to the boxes the voucher type opens (a credit note's
// applied voucher, the correction mode's number); and the Esc that closes an open menu is the
// menu's.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>
#include <functional>

#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/widgets/ListView.h"
#include "support/MenuDeVentana.h"
#include "voucher/form/FacturaDeOrigenes.h"
#include "voucher/form/widgets/FrmConsComprobantes.h"

namespace {

// The key of the window system at a window, pressed and released.
void TeclaEn(QWindow* ventana, int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = QString()) {
  qt_handleKeyEvent(ventana, QEvent::KeyPress, tecla, mods, texto, false, 1);
  qt_handleKeyEvent(ventana, QEvent::KeyRelease, tecla, mods, texto, false, 1);
  QApplication::processEvents();
}

class TecladoSolo : public qxtest::FacturaDeOrigenes {
 protected:
  QString Tipo() const {
    return qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentText().section(QLatin1Char(' '), -1);
  }
  // A key at the window that has the keys, as the window system hands it.
  static void TeclaActiva(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = QString()) {
    QWidget* activa = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeWindow();
    ASSERT_NE(activa, nullptr);
    TeclaEn(activa->windowHandle(), tecla, mods, texto);
  }
  // The control that has the keys, by name.
  static QString ConFoco() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QStringLiteral("<none>");
  }
};

// With the keys in a box, Ctrl+A and Ctrl+Z run their menu items: Ctrl+N then Ctrl+A comes back
// to the invoice, from the quick-entry box where Ctrl+N leaves the keys or from a header box; Ctrl+Z
// opens the Z close, and the box keeps what was typed in it.
TEST_P(TecladoSolo, TheMenusShortcutsComeBeforeTheBoxesEditingKeys) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {}));
  const struct {
    const char* nombre;
    const char* caja;  // the header box clicked after Ctrl+N (none: the keys stay where it left them)
  } casos[] = {{"the quick-entry box", nullptr}, {"a header box", "DOMICILIO"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    TeclaActiva(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Tipo(), QStringLiteral("NC")) << Mensajes();
    EXPECT_EQ(ConFoco(), QStringLiteral("TxtAux1"));
    if (c.caja) {
      w->CampoEncabezado(QString::fromLatin1(c.caja))->setFocus(Qt::MouseFocusReason);
      QApplication::processEvents();
    }
    TeclaActiva(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Tipo(), QStringLiteral("FC")) << ConFoco().toStdString() << " " << Mensajes();
    puesto.operador.Limpiar();
  }
  int cierres = 0;
  puesto.operador.GuionModal(QStringLiteral("frmCierreZVentas"), [&cierres](QObject*) {
    ++cierres;
    return 0;
  });
  QLineEdit* obs = w->CampoEncabezado(QStringLiteral("CONCEPTO"));
  obs->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  qxtest::Teclea(QStringLiteral("abc"));
  TeclaActiva(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(cierres, 1) << ConFoco().toStdString() << " " << Mensajes();
  EXPECT_EQ(obs->text(), QStringLiteral("abc")) << "no undo in the box";
}

// A pending voucher is taken from its list with the keys alone: the arrows (in a search box or
// in the list), or Tab to the list, give the list the keys with a row chosen and shown chosen,
// and Enter or Alt+A take it; where the list has tick boxes, Space ticks the row. The order of
// 2102 is its list's only row; 1004 has a voucher of each kind in the demo company.
TEST_P(TecladoSolo, APendingVoucherIsTakenWithTheKeysAlone) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString np = Guarda("NP", {{"6", "5"}});
  using Camino = std::function<void(ui::ListView*)>;
  const Camino abajo = [](ui::ListView*) { TeclaActiva(Qt::Key_Down); };
  const Camino arriba = [](ui::ListView*) { TeclaActiva(Qt::Key_Up); };
  const Camino tab = [](ui::ListView* lista) {
    for (int i = 0; i < 8 && !lista->hasFocus(); ++i) TeclaActiva(Qt::Key_Tab);
  };
  const Camino enter = [](ui::ListView*) { TeclaActiva(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); };
  // The button's mnemonic presses it as a click does, a moment later: until then the list is open.
  const Camino altA = [](ui::ListView* lista) {
    TeclaActiva(Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
    QElapsedTimer espera;
    espera.start();
    while (lista->window()->isVisible() && espera.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  };
  const Camino espacio = [](ui::ListView*) { TeclaActiva(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")); };
  const struct {
    const char* nombre;
    const char* cuenta;
    int tecla;
    const char* origen;      // the type loaded
    bool tildes;             // the consolidated tick list of delivery notes
    Camino hastaLaLista, toma;
  } casos[] = {
      {"F9, Down, Enter", "2102", Qt::Key_F9, "NP", false, abajo, enter},
      {"F9, Up, Enter", "2102", Qt::Key_F9, "NP", false, arriba, enter},
      {"F9, Tab, Enter", "2102", Qt::Key_F9, "NP", false, tab, enter},
      {"F9, Down, Alt+A", "2102", Qt::Key_F9, "NP", false, abajo, altA},
      {"F7, Down, Enter", "1004", Qt::Key_F7, "OT", false, abajo, enter},
      {"F8, Down, Enter", "1004", Qt::Key_F8, "RM", false, abajo, enter},
      {"F12, Down, Enter", "1004", Qt::Key_F12, "PR", false, abajo, enter},
      {"F8 consolidated, Tab, Space, Enter", "1004", Qt::Key_F8, "RM", true, tab,
       [espacio, enter](ui::ListView* l) {
         espacio(l);
         EXPECT_TRUE(l->Marcada(1)) << "Space ticks the row";
         enter(l);
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", c.cuenta, {}));
    int mostradas = 0, elegida = 0;
    bool conLasTeclas = false;
    const auto guion = [&](QObject* v) {
      ++mostradas;
      auto* d = static_cast<QDialog*>(v);
      auto* cons = qobject_cast<voucher::FrmConsComprobantes*>(v);
      auto* lib = dynamic_cast<lookup::Lib_FrmCons3*>(v);
      ui::ListView* lista = cons ? cons->ListView1 : lib ? lib->ListView1 : nullptr;
      EXPECT_NE(lista, nullptr);
      if (!lista) return 0;
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      c.hastaLaLista(lista);
      elegida = lista->FilaSeleccionada();
      conLasTeclas = lista->hasFocus();
      c.toma(lista);
      return d->result();
    };
    if (c.tildes) {
      puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Desea realizar una consulta de remitos consolidados?"));
      puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), guion);
    } else {
      puesto.operador.GuionModal(QStringLiteral("FrmConsComprobantes"), guion);
    }
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    TeclaVentana(c.tecla);
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    EXPECT_EQ(mostradas, 1) << Mensajes();
    EXPECT_EQ(elegida, 1) << "the list's row is chosen and shown so";
    EXPECT_TRUE(conLasTeclas);
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text().trimmed(), QString::fromLatin1(c.origen))
        << Mensajes();
    EXPECT_FALSE(Lineas().isEmpty()) << Mensajes();
    if (QString::fromLatin1(c.cuenta) == QLatin1String("2102")) {
      EXPECT_EQ(Lineas().join(" ; ").toStdString(), "6 5");
    }
    puesto.operador.Limpiar();
  }
  (void)np;
}

// The Esc that closes the open "Operaciones" menu of an empty voucher, and the one that leaves
// the menu bar after it, are the menu's: the program goes on, asking nothing.
TEST_P(TecladoSolo, TheEscThatClosesAMenuIsTheMenus) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  QMenuBar* barra = qxtest::BarraMenu(*w);
  QMenu* operaciones = qxtest::MenuDe(*w, QStringLiteral("MnuOperaciones"));
  ASSERT_TRUE(barra && operaciones);
  const QRect donde = barra->actionGeometry(operaciones->menuAction());
  const QPoint p = donde.center();
  QMouseEvent pulsa(QEvent::MouseButtonPress, p, barra->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(barra, &pulsa);
  QMouseEvent suelta(QEvent::MouseButtonRelease, p, barra->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(barra, &suelta);
  QApplication::processEvents();
  ASSERT_TRUE(operaciones->isVisible()) << "the menu is open";
  TeclaActiva(Qt::Key_Escape);
  EXPECT_FALSE(operaciones->isVisible());
  TeclaActiva(Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible()) << "the program goes on";
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

// Enter on the account goes on to the boxes the voucher type opens: a credit note's applied
// voucher, its three boxes typed with Enter; in the correction mode the voucher's own point of
// sale, number and letter, typed over the proposed ones with Enter, which bring the stored invoice
// back. Tab walks the same boxes: from the type box (the account accepted stays greyed, Shift+Tab
// goes back past it) on to the first box the type opens, each box typed and left with Tab, and
// Shift+Tab goes back one box.
TEST_P(TecladoSolo, EnterFromTheAccountGoesOnToTheBoxesTheTypeOpens) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString fc = Guarda("FC", {{"7", "4"}});
  const struct {
    const char* nombre;
    const char* modo;  // the start parameter's addition
    const char* tc;
    const char* cajas[3];
  } casos[] = {
      {"a credit note's applied voucher", nullptr, "NC", {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}},
      {"the correction mode's number", " @ParametroAdicional=ModificacionFacturas;", "FC", {"SUCURSAL", "NUMERO", "LETRA"}},
  };
  const auto tab = [](bool atras) {
    Tecla(QApplication::focusWidget(), atras ? Qt::Key_Backtab : Qt::Key_Tab, QStringLiteral("\t"),
          atras ? Qt::ShiftModifier : Qt::NoModifier);
  };
  for (const bool conTab : {false, true}) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + (conTab ? " with Tab" : " with Enter"));
      ASSERT_NO_FATAL_FAILURE(Reinicia(c.modo));
      ASSERT_NO_FATAL_FAILURE(TipoYCuenta(c.tc, "2102"));
      QLineEdit* primera = w->CampoEncabezado(QString::fromLatin1(c.cajas[0]));
      if (conTab) {
        ASSERT_EQ(QApplication::focusWidget(), primera) << Foco().toStdString();
        EXPECT_FALSE(w->CampoEncabezado(QStringLiteral("CUENTA"))->isEnabled());
        tab(true);
        ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QWidget>(*w, QStringLiteral("CmbTC"))) << Foco().toStdString();
        tab(false);
      }
      const QString partes[] = {fc.mid(0, 4), fc.mid(4, 8), fc.mid(12, 1)};
      for (int i = 0; i < 3; ++i) {
        QLineEdit* caja = w->CampoEncabezado(QString::fromLatin1(c.cajas[i]));
        ASSERT_EQ(QApplication::focusWidget(), caja) << c.cajas[i] << ": " << Foco().toStdString() << " " << Mensajes();
        if (conTab && i == 1) {
          tab(true);
          EXPECT_EQ(QApplication::focusWidget(), primera) << Foco().toStdString();
          tab(false);
          ASSERT_EQ(QApplication::focusWidget(), caja) << Foco().toStdString();
        }
        caja->selectAll();
        if (conTab && i < 2) {
          Teclea(partes[i]);
          tab(false);
        } else {
          Escribe(partes[i]);
        }
      }
      EXPECT_EQ(Campo(c.cajas[0]) + Campo(c.cajas[1]) + Campo(c.cajas[2]), fc) << Mensajes();
      if (QLatin1String(c.tc) == QLatin1String("FC")) {
        EXPECT_EQ(Lineas().join(" ; ").toStdString(), "7 4") << Mensajes();
      }
      puesto.operador.Limpiar();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, TecladoSolo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

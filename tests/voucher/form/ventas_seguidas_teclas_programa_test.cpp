// Sales one after the other by keys alone, on the running program and the demo company, on both
// engines. The keys reach the program at the active window, typed ahead: the text of each step
// (an account, article lines) is queued before the program handles its first key, and the
// command keys come as the window system hands them. The totals dialog is the program's own,
// shown modally and answered with F2 at it; the other boxes are the scripted operator's. After a
// save, after a cancel and after a type change with the arrows the keys are in the type box, and
// Enter there goes on to the account box; after a load from the delivery-note list they are on
// the first loaded line; the list says so when Aceptar finds no voucher chosen, and stays; the
// window's caption follows the voucher's number and letter.
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <string>
#include <vector>

#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/OperadorQt.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/widgets/FrmConsComprobantes.h"

// The window system's mouse event, as Qt's own test library hands it (QtGui exports it for that).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                                      Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace {

using qxtest::Control;

// One sale of the run: its type (reached with the arrows from the one the box shows), the
// account, the article lines (code, quantity), and what the clerk does before it.
struct Venta {
  const char* tc;
  const char* cuenta;
  std::vector<std::pair<const char*, const char*>> lineas;
  bool cancelaAntes = false;   // a voucher for the account typed, then given up (Esc, Yes)
  bool vaYVuelve = false;      // the arrows go one type down and back up before the type is taken
};

class VentasSeguidas : public qxtest::DemoAMano {
 protected:
  // The keys of `texto` ("\r" is Enter) all queued at the active window before the program
  // handles the first, then handled.
  void Teclea(const QString& texto) {
    QWindow* ventana = ActivaHandle();
    ASSERT_NE(ventana, nullptr) << "no window is active";
    for (const QChar c : texto) {
      const int tecla = c == u'\r' ? int(Qt::Key_Return) : c.toUpper().unicode();
      for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(ventana, new QKeyEvent(tipo, tecla, Qt::NoModifier, QString(c)));
    }
    Atiende();
  }
  // One key at the active window as the window system hands it (a shortcut, a command key),
  // handled.
  void Tecla(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = QString()) {
    QWindow* ventana = ActivaHandle();
    ASSERT_NE(ventana, nullptr) << "no window is active";
    qt_handleKeyEvent(ventana, QEvent::KeyPress, tecla, mods, texto, false, 1);
    qt_handleKeyEvent(ventana, QEvent::KeyRelease, tecla, mods, texto, false, 1);
    Atiende();
  }
  static QWindow* ActivaHandle() {
    QWidget* activa = QApplication::activeWindow();
    return activa ? activa->windowHandle() : nullptr;
  }
  static void Atiende() {
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
  }
  QComboBox* Tipos() const { return Control<QComboBox>(*w, QStringLiteral("CmbTC")); }
  QString TipoActual() const { return Tipos()->currentText().section(QLatin1Char(' '), -1); }
  // The keys are in the voucher window's type box.
  void EnLaCajaDeTipos(const char* despues) {
    SCOPED_TRACE(despues);
    EXPECT_EQ(QApplication::activeWindow(), w.get()) << "the voucher window is active";
    ASSERT_EQ(QApplication::focusWidget(), Tipos()) << Foco().toStdString();
  }
  // The arrows walk the type box to the entry of type `tc`.
  void FlechasHasta(const char* tc) {
    int destino = -1;
    for (int i = 0; i < Tipos()->count() && destino < 0; ++i) {
      if (Tipos()->itemText(i).section(QLatin1Char(' '), -1) == QLatin1String(tc)) destino = i;
    }
    ASSERT_GE(destino, 0) << tc;
    while (Tipos()->currentIndex() != destino) {
      const int antes = Tipos()->currentIndex();
      ASSERT_NO_FATAL_FAILURE(Tecla(antes < destino ? Qt::Key_Down : Qt::Key_Up));
      ASSERT_NE(Tipos()->currentIndex(), antes) << tc;
      ASSERT_EQ(QApplication::focusWidget(), Tipos()) << Foco().toStdString();
    }
  }
  // From the type box: Enter and the account typed ahead with its Enter; accepted, the keys
  // go on into the customer's data.
  void TipoEnterCuenta(const char* cuenta) {
    Teclea(QStringLiteral("\r") + QString::fromLatin1(cuenta) + QStringLiteral("\r"));
    ASSERT_EQ(Campo("CUENTA"), QString::fromLatin1(cuenta)) << Mensajes() << " " << Foco().toStdString();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_NE(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("CUENTA"))) << "the account was accepted";
  }
  // Enter through the customer's data to the tax number, Shift+Enter to the articles, and the
  // lines typed ahead (code, Enter, quantity, Enter).
  void HastaLasLineas(const std::vector<std::pair<const char*, const char*>>& lineas) {
    for (int i = 0; i < 10 && QApplication::focusWidget() != w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO")); ++i)
      ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
    ASSERT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO"))) << Foco().toStdString();
    ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r")));
    ASSERT_EQ(QApplication::focusWidget(), Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))) << Foco().toStdString();
    QString teclas;
    for (const auto& [codigo, cantidad] : lineas)
      teclas += QString::fromLatin1(codigo) + QStringLiteral("\r") + QString::fromLatin1(cantidad) + QStringLiteral("\r");
    Teclea(teclas);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_EQ(Lineas().size(), static_cast<qsizetype>(lineas.size())) << Lineas().join(QStringLiteral(", ")).toStdString();
  }
  // F2 at the window; the totals dialog, the program's own, accepted with F2 at it (a cash
  // sale takes the cash the dialog proposes).
  void F2ConDialogo() {
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [](QObject* v) {
      auto* d = static_cast<QWidget*>(v);
      QTimer::singleShot(0, d, [d] {
        qt_handleKeyEvent(d->windowHandle(), QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), false, 1);
        qt_handleKeyEvent(d->windowHandle(), QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier, QString(), false, 1);
      });
      return ui::OperadorQt().ShowModal(v);
    });
    Tecla(Qt::Key_F2);
  }
  QString Guardado(const QString& tc, const QString& clave) const {
    return Texto(QStringLiteral("SELECT CUENTA FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(tc, clave));
  }
};

// Ten sales in a row, each typed from where the last one left the keys: invoices on account and
// in cash, delivery notes reached with the arrows and back, a voucher given up before one, and
// the arrows walked down and up again before another. Each is stored with its account.
TEST_P(VentasSeguidas, TenSalesInARowGoByKeysAlone) {
  const std::vector<Venta> ventas = {
      {"FC", "2102", {{"1", "1"}}},
      {"FC", "2102", {{"1", "2"}, {"6", "1"}}},
      {"FC", "1.3.0000", {{"1", "1"}}},
      {"RM", "2102", {{"1", "3"}}},
      {"RM", "2102", {{"6", "2"}}},
      {"FC", "2102", {{"1", "1"}}},
      {"FC", "2102", {{"6", "1"}}, true},
      {"FC", "2102", {{"1", "1"}}, false, true},
      {"FC", "1.3.0000", {{"6", "2"}}},
      {"FC", "2102", {{"1", "4"}}},
  };
  const long antes = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC IN ('FC', 'RM')"));
  std::vector<std::pair<QString, QString>> guardadas;
  ASSERT_NO_FATAL_FAILURE(EnLaCajaDeTipos("at the start"));
  for (size_t n = 0; n < ventas.size(); ++n) {
    const Venta& v = ventas[n];
    SCOPED_TRACE("sale " + std::to_string(n + 1) + " " + v.tc + " " + v.cuenta);
    puesto.operador.Limpiar();
    if (v.cancelaAntes) {
      ASSERT_NO_FATAL_FAILURE(TipoEnterCuenta(v.cuenta));
      ASSERT_NO_FATAL_FAILURE(HastaLasLineas(v.lineas));
      puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Realmente desea abandonar la carga de datos?"));
      ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Escape));
      EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the voucher is given up " << Mensajes();
      EXPECT_TRUE(Lineas().isEmpty()) << Lineas().join(QStringLiteral(", ")).toStdString();
      ASSERT_NO_FATAL_FAILURE(EnLaCajaDeTipos("after a cancel"));
      puesto.operador.Limpiar();
    }
    if (v.vaYVuelve) {
      const QString tipo = TipoActual();
      ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Down));
      ASSERT_NE(TipoActual(), tipo);
      ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Up));
      ASSERT_EQ(TipoActual(), tipo);
      ASSERT_NO_FATAL_FAILURE(EnLaCajaDeTipos("after the arrows"));
    }
    ASSERT_NO_FATAL_FAILURE(FlechasHasta(v.tc));
    ASSERT_NO_FATAL_FAILURE(TipoEnterCuenta(v.cuenta));
    ASSERT_NO_FATAL_FAILURE(HastaLasLineas(v.lineas));
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    const QString clave = Clave13();
    ASSERT_NO_FATAL_FAILURE(F2ConDialogo());
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    EXPECT_EQ(Guardado(QString::fromLatin1(v.tc), clave).toStdString(), v.cuenta) << clave.toStdString();
    guardadas.emplace_back(QString::fromLatin1(v.tc), clave);
    EXPECT_TRUE(Lineas().isEmpty()) << "the window offers the next voucher";
    ASSERT_NO_FATAL_FAILURE(EnLaCajaDeTipos("after a save"));
  }
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC IN ('FC', 'RM')")), antes + 10);
  for (size_t i = 0; i < guardadas.size(); ++i) {
    for (size_t j = i + 1; j < guardadas.size(); ++j) EXPECT_NE(guardadas[i], guardadas[j]) << "each sale has its own number";
  }
}

// After a save the bar's save command is on: F2 on the new, empty voucher names its number in the
// caption and is refused for its account; the account typed then gives the voucher another letter
// and number, and the caption names those. A type chosen afterwards gives the type's caption.
TEST_P(VentasSeguidas, TheCaptionFollowsTheVouchersNumberAndLetter) {
  ASSERT_NO_FATAL_FAILURE(TipoEnterCuenta("2102"));
  ASSERT_NO_FATAL_FAILURE(HastaLasLineas({{"1", "1"}}));
  ASSERT_NO_FATAL_FAILURE(F2ConDialogo());
  ASSERT_NO_FATAL_FAILURE(EnLaCajaDeTipos("after a save"));
  const auto conNumero = [this] {
    return QStringLiteral(" ** %1-%2-%3 **").arg(Campo("SUCURSAL"), Campo("NUMERO"), Campo("LETRA"));
  };
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_F2));
  EXPECT_EQ(Mensajes(), "VALIDE LA CUENTA ANTES DE GRABAR");
  const QString refusado = Clave();
  EXPECT_TRUE(w->windowTitle().endsWith(conNumero())) << w->windowTitle().toStdString();
  // The keys are in the account box: the account typed over what it shows.
  ASSERT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("CUENTA"))) << Foco().toStdString();
  w->CampoEncabezado(QStringLiteral("CUENTA"))->selectAll();
  Teclea(QStringLiteral("2102\r"));
  ASSERT_EQ(Campo("CUENTA"), QStringLiteral("2102")) << Mensajes();
  ASSERT_NE(Clave(), refusado) << "the customer's letter gives the voucher another number";
  EXPECT_TRUE(w->windowTitle().endsWith(conNumero())) << w->windowTitle().toStdString() << " / " << Clave().toStdString();
  // Another type: its own caption, which no longer names a number.
  Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setFocus(Qt::MouseFocusReason);  // a click on the box
  Atiende();
  ASSERT_NO_FATAL_FAILURE(FlechasHasta("RM"));
  EXPECT_FALSE(w->windowTitle().contains(QLatin1String("**"))) << w->windowTitle().toStdString();
}

// F8 on an invoice to 1004: the delivery-note list, the program's own, shown modally. Its third
// note clicked and Aceptar clicked: the note is loaded and the keys are on its first line. On a
// second voucher Alt+A with none chosen: the list says so and stays, Esc leaves it, nothing is
// loaded and the keys are back in the box the clerk was in.
TEST_P(VentasSeguidas, AfterTheDeliveryNoteListTheKeysGoWhereTheClerkGoesOn) {
  ASSERT_NO_FATAL_FAILURE(TipoEnterCuenta("1004"));
  QWidget* enLaCabecera = QApplication::focusWidget();
  ASSERT_NE(enLaCabecera, nullptr);
  int vistas = 0;
  bool quedo = false;
  QString dicho;
  const auto lista = [&](const std::function<void(voucher::FrmConsComprobantes*)>& operador) {
    puesto.operador.GuionModal(QStringLiteral("FrmConsComprobantes"), [&, operador](QObject* v) {
      auto* d = qobject_cast<voucher::FrmConsComprobantes*>(v);
      EXPECT_NE(d, nullptr);
      ++vistas;
      if (d) QTimer::singleShot(0, d, [d, operador] { operador(d); });
      return ui::OperadorQt().ShowModal(v);
    });
  };
  // A click as the window system hands it.
  const auto clic = [](QWidget* control, QPoint punto) {
    static int reloj = 1000;
    QWindow* ventana = control->window()->windowHandle();
    const QPointF local = control->mapTo(control->window(), punto);
    const QPointF global = control->mapToGlobal(punto);
    qt_handleMouseEvent(ventana, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                        reloj += 1000);
    qt_handleMouseEvent(ventana, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                        reloj += 1000);
  };
  lista([&](voucher::FrmConsComprobantes* d) {
    QApplication::setActiveWindow(d);
    Atiende();
    int fila = 0;
    for (int i = 1; i <= d->ListView1->CantidadFilas(); ++i) {
      if (d->ListView1->Celda(i, 2).trimmed() == QLatin1String("000900000001R")) fila = i;
    }
    if (fila == 0) {
      ADD_FAILURE() << "the delivery note is not listed";
      d->CmdCancelar_Click();
      return;
    }
    const QRect r = d->ListView1->visualItemRect(d->ListView1->topLevelItem(fila - 1));
    clic(d->ListView1->viewport(), r.center());
    Atiende();
    clic(d->CmdAceptar, d->CmdAceptar->rect().center());
  });
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_F8));
  Atiende();
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(Lineas(), QStringList{"6 1"}) << Mensajes();
  EXPECT_EQ(QApplication::activeWindow(), w.get());
  EXPECT_EQ(Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), 1) << "the articles tab shows";
  EXPECT_EQ(QApplication::focusWidget(), Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))) << Foco().toStdString();
  EXPECT_EQ(w->MSFlexGrid2->Row(), 1);

  // Given up, a new invoice; the list answered Alt+A with nothing chosen.
  puesto.operador.Limpiar();
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Realmente desea abandonar la carga de datos?"));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Escape));
  ASSERT_NO_FATAL_FAILURE(EnLaCajaDeTipos("after a cancel"));
  ASSERT_NO_FATAL_FAILURE(TipoEnterCuenta("1004"));
  enLaCabecera = QApplication::focusWidget();
  puesto.operador.Limpiar();
  lista([&](voucher::FrmConsComprobantes* d) {
    QApplication::setActiveWindow(d);
    Atiende();
    qt_handleKeyEvent(d->windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"), false, 1);
    qt_handleKeyEvent(d->windowHandle(), QEvent::KeyRelease, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"), false, 1);
    // An access key presses its button for a moment before the click.
    QEventLoop espera;
    QTimer::singleShot(250, &espera, &QEventLoop::quit);
    espera.exec();
    Atiende();
    quedo = d->isVisible();
    dicho = puesto.operador.Mensajes().join(QStringLiteral(" | "));
    qt_handleKeyEvent(d->windowHandle(), QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), false, 1);
    qt_handleKeyEvent(d->windowHandle(), QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), false, 1);
  });
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_F8));
  Atiende();
  EXPECT_EQ(vistas, 2);
  EXPECT_TRUE(quedo) << "the list stays open";
  EXPECT_EQ(dicho, voucher::FrmConsComprobantes::kSinEleccion);
  EXPECT_TRUE(Lineas().isEmpty()) << Lineas().join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(QApplication::activeWindow(), w.get());
  EXPECT_EQ(QApplication::focusWidget(), enLaCabecera) << Foco().toStdString();
}

// At a lumber yard ("MADERERA" SI) an article that is not measured walks from its code to its
// unit and then its quantity, on an invoice and on a delivery note: "1" Enter stands on the unit,
// Enter Enter (the cell opened and confirmed as it stands) keeps it and goes on to the quantity,
// "2" Enter closes the line and opens the next. Two lines typed ahead that way (1 ×2, 2 ×1) are
// the lines shown and stored.
TEST_P(VentasSeguidas, AtALumberYardTheLineWalksFromTheCodeToTheUnitAndTheQuantity) {
  bool primero = true;
  for (const char* tc : {"FC", "RM"}) {
    SCOPED_TRACE(tc);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca({{"MADERERA", "SI"}}));
    ASSERT_NO_FATAL_FAILURE(EnLaCajaDeTipos("at the start"));
    ASSERT_NO_FATAL_FAILURE(FlechasHasta(tc));
    ASSERT_NO_FATAL_FAILURE(TipoEnterCuenta("2102"));
    ASSERT_NO_FATAL_FAILURE(HastaLasLineas({}));
    // Step by step: the cell the keys stand on after each Enter.
    const struct {
      const char* teclas;
      int fila;
      int columna;
    } pasos[] = {{"1\r", 1, ColArticulos::UD}, {"\r\r", 1, ColArticulos::Cantidad}, {"2\r", 2, ColArticulos::Codigo}};
    for (const auto& p : pasos) {
      SCOPED_TRACE(p.teclas);
      Teclea(QString::fromLatin1(p.teclas));
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      EXPECT_EQ(w->MSFlexGrid2->Row(), p.fila);
      EXPECT_EQ(w->MSFlexGrid2->Col(), p.columna);
    }
    // The next line typed ahead at once.
    Teclea(QStringLiteral("2\r\r\r1\r"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_EQ(Lineas(), (QStringList{"1 2", "2 1"}));
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    const QString clave = Clave13();
    ASSERT_NO_FATAL_FAILURE(F2ConDialogo());
    EXPECT_EQ(Guardado(QString::fromLatin1(tc), clave).toStdString(), "2102") << Mensajes();
    const QString lineas = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), clave);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + lineas), 2) << "the lines stored";
    for (const auto& [articulo, cantidad] : {std::pair{"1", 2.0}, std::pair{"2", 1.0}})
      EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT CANTIDAD") + lineas + QStringLiteral(" AND LTRIM(IDARTICULO) = '%1'").arg(QLatin1String(articulo))),
                       cantidad)
          << articulo;
  }
}

// The delivery notes ticked together ("FacRMConsOpcional" SI, F8 and Yes) on an invoice to
// 3061: the list opens with the keys on its rows; the arrows move among them, Space ticks the one
// chosen, Enter accepts. The first note ticked alone loads its lines; the two ticked load both.
TEST_P(VentasSeguidas, TheConsolidatedListIsWorkedWithTheArrowsSpaceAndEnter) {
  const struct {
    const char* nombre;
    std::vector<int> teclas;
    QStringList lineas;
  } casos[] = {
      {"the first note", {Qt::Key_Space, Qt::Key_Return}, {"6 1", "9 2"}},
      {"both notes", {Qt::Key_Space, Qt::Key_Down, Qt::Key_Space, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, {"6 1", "9 3", "6 1"}},
  };
  bool primero = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca({{"FacRMConsOpcional", "SI"}}));
    ASSERT_NO_FATAL_FAILURE(TipoEnterCuenta("3061"));
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Desea realizar una consulta de remitos consolidados?"));
    int vistas = 0;
    QStringList listadas;
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [&](QObject* v) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
      EXPECT_NE(d, nullptr) << "the notes are listed in the lookup library's list";
      if (!d) return 0;
      ++vistas;
      QTimer::singleShot(0, d, [&, d] {
        QApplication::setActiveWindow(d);
        Atiende();
        for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f)
          listadas << d->ValorColumna(f, QStringLiteral("IDCOMPROBANTE")).trimmed();
        for (const int tecla : c.teclas) {
          const QString texto = tecla == Qt::Key_Space ? QStringLiteral(" ") : tecla == Qt::Key_Return ? QStringLiteral("\r") : QString();
          qt_handleKeyEvent(d->windowHandle(), QEvent::KeyPress, tecla, Qt::NoModifier, texto, false, 1);
          qt_handleKeyEvent(d->windowHandle(), QEvent::KeyRelease, tecla, Qt::NoModifier, texto, false, 1);
          Atiende();
          if (!d->isVisible()) break;
        }
        if (d->isVisible()) {
          ADD_FAILURE() << "the list is still open";
          d->CmdCancelar_Click();
        }
      });
      return ui::OperadorQt().ShowModal(v);
    });
    ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_F8));
    Atiende();
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(listadas, (QStringList{"000900000063R", "000900000064R"}));
    EXPECT_EQ(Lineas(), c.lineas) << Mensajes();
    EXPECT_EQ(Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("RMS"));
  }
}

// The budgets' list (F12) on an invoice to 1004, worked from its name box: part of the name
// typed, Tab gives the list the keys with a row chosen, Enter takes it and the budget is loaded.
TEST_P(VentasSeguidas, TabFromTheListsNameBoxGivesTheListTheKeysWithARowChosen) {
  ASSERT_NO_FATAL_FAILURE(TipoEnterCuenta("1004"));
  QString enfoque, elegida;
  int fila = 0;
  puesto.operador.GuionModal(QStringLiteral("FrmConsComprobantes"), [&](QObject* v) {
    auto* d = qobject_cast<voucher::FrmConsComprobantes*>(v);
    EXPECT_NE(d, nullptr);
    if (d) QTimer::singleShot(0, d, [&, d] {
        QApplication::setActiveWindow(d);
        Atiende();
        d->TxtNombre->setFocus();  // a click on the name box
        Atiende();
        for (const QChar c : QStringLiteral("LIB")) {
          qt_handleKeyEvent(d->windowHandle(), QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c), false, 1);
          qt_handleKeyEvent(d->windowHandle(), QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c), false, 1);
        }
        qt_handleKeyEvent(d->windowHandle(), QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), false, 1);
        qt_handleKeyEvent(d->windowHandle(), QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), false, 1);
        Atiende();
        enfoque = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        fila = d->ListView1->FilaSeleccionada();
        elegida = fila > 0 ? d->ListView1->Celda(fila, 2).trimmed() : QString();
        qt_handleKeyEvent(d->windowHandle(), QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false, 1);
        qt_handleKeyEvent(d->windowHandle(), QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false, 1);
        Atiende();
        if (d->isVisible()) d->CmdCancelar_Click();
      });
    return ui::OperadorQt().ShowModal(v);
  });
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_F12));
  Atiende();
  EXPECT_EQ(enfoque, QStringLiteral("ListView1")) << "Tab from the name box";
  EXPECT_GT(fila, 0) << "a row is chosen";
  EXPECT_FALSE(elegida.isEmpty());
  EXPECT_FALSE(Lineas().isEmpty()) << "the budget " << elegida.toStdString() << " is loaded " << Mensajes();
}

INSTANTIATE_TEST_SUITE_P(Motores, VentasSeguidas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

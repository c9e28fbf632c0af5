// The shared windows: the common look, the progress notice, the wheel scrolling, the
// self-closing box and the password prompt.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "common/forms/widgets/Cartel.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "common/forms/widgets/MsgBoxTemporal.h"
#include "common/forms/widgets/clsMW.h"
#include "controls/widgets/UtilTql.h"
#include "data/DB_Dll.h"
#include "data/ServiciosDatos.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/OperadorQt.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Ini.h"
#include "session/ModGlobal.h"
#include "support/Puesto.h"

namespace {

using ui::RGB;

// Palettes give back QColor while the style code works in OleColor, so expected values pass
// through here before they are compared.
QColor C(ui::OleColor c) { return ui::ColorQt(c); }

// Options for the tests that open shared windows. The clsMW test builds its Puesto without them,
// since it needs none of those windows.
qxtest::Puesto::Opciones ConVentanas() {
  qxtest::Puesto::Opciones o;
  o.ventanasComunes = true;
  return o;
}

// The section names carry the database name in upper case although gDBName is set in lower case.
// The name and the three keys must be in place before AplicarEstiloFormulario runs, because the
// checks read the widgets straight after that call.
TEST(EstiloFormulario, AWindowTakesTheFontAndStyleOfItsIniSections) {
  qxtest::Puesto puesto(ConVentanas());
  ModGlobal::Estado().DbDllPrincipal().gDBName = "empresa1";
  vb::IniFile ini(util::RutaIni("KV000pr.INI"));
  ASSERT_TRUE(ini.Write("MARIA_EMPRESA1Font", "Font", "DejaVu Sans"));
  ASSERT_TRUE(ini.Write("MARIA_EMPRESA1FontSize", "FontSize", "10"));
  ASSERT_TRUE(ini.Write("MARIA_EMPRESA1Styles", "Styles", "3"));

  QWidget ventana;
  auto* comun = new QLabel("Cliente", &ventana);
  // A label that already has a size of its own, 14 points, keeps both its size and its family; the
  // plain label above takes the font of the ini.
  auto* grande = new QLabel("Total", &ventana);
  QFont f14 = grande->font();
  f14.setPointSizeF(14);
  grande->setFont(f14);
  // Marlett draws window symbols in place of letters. If the common font replaced it, the symbol
  // would turn into a plain "r", so the family has to survive.
  auto* simbolo = new QLabel("r", &ventana);
  simbolo->setFont(QFont("Marlett", 9));
  auto* confirmar = new QPushButton("&Confirmar", &ventana);
  auto* salir = new QPushButton("&Salir", &ventana);
  auto* buscar = new QPushButton("Buscar", &ventana);
  // The caption says accept but the Cancel property is set. The check further down expects the
  // cancel colour, so the property wins over the caption.
  auto* cancelAceptar = new QPushButton("Aceptar", &ventana);
  cancelAceptar->setProperty("Cancel", true);
  auto* tab = new ui::SSTab(&ventana);
  auto* pagina = new QWidget;
  tab->addTab(pagina, "Datos");
  // A frame on a tab page is expected in the button face colour, while one placed directly on the
  // window follows the form background.
  auto* marcoTab = new QGroupBox("En la pestana", pagina);
  auto* marco = new QGroupBox("Suelto", &ventana);
  auto* casilla = new QCheckBox("Opcion", &ventana);
  auto* grilla = new ui::FlexGridView(&ventana);
  auto* barra = new controls::UtilTql(&ventana);
  // Starts the bar at a style other than the expected 4, so the later check shows that the styling
  // changed it.
  barra->SetEstilo(1);

  forms::AplicarEstiloFormulario(&ventana);

  const forms::Paleta pal = forms::PaletaDeEstilo(3);
  EXPECT_EQ(comun->font().family(), "DejaVu Sans");
  EXPECT_EQ(comun->font().pointSizeF(), 10);
  EXPECT_EQ(grande->font().pointSizeF(), 14);
  EXPECT_NE(grande->font().family(), "DejaVu Sans");
  EXPECT_EQ(simbolo->font().family(), "Marlett");
  EXPECT_EQ(ventana.palette().color(QPalette::Window), C(pal.fondoFormulario));
  EXPECT_EQ(comun->palette().color(QPalette::WindowText), C(pal.texto));
  // Accept colour for the button base RGB(220, 220, 232): 0.55 of the green RGB(46, 160, 67) plus
  // 0.45 of the base. Red gives 25.3 + 99 = 124, green 88 + 99 = 187, blue 36.85 + 104.4 = 141.
  EXPECT_EQ(confirmar->palette().color(QPalette::Button), C(RGB(124, 187, 141)));
  EXPECT_EQ(confirmar->palette().color(QPalette::ButtonText), C(ui::vbBlack));
  // This button has no Cancel property; its caption alone, mnemonic mark included, earns it the
  // cancel colour.
  EXPECT_EQ(salir->palette().color(QPalette::Button), C(RGB(207, 130, 136)));
  EXPECT_EQ(cancelAceptar->palette().color(QPalette::Button), C(RGB(207, 130, 136)));
  EXPECT_EQ(buscar->palette().color(QPalette::Button), C(RGB(220, 220, 232)));
  EXPECT_EQ(marcoTab->palette().color(QPalette::Window), C(ui::vbButtonFace));
  EXPECT_EQ(marco->palette().color(QPalette::Window), C(pal.fondoFormulario));
  EXPECT_EQ(casilla->palette().color(QPalette::Window), C(pal.fondoFormulario));
  EXPECT_EQ(grilla->Grid().BackColor(), pal.fondoEntrada);
  EXPECT_EQ(grilla->Grid().GridColorFixed(), pal.lineasFijas);
  // Ini style 3 gives bar theme 4, one above the style, just as 1 gives 2 and 4 gives 5 in the
  // next test.
  EXPECT_EQ(barra->Estilo(), 4);
  EXPECT_EQ(barra->NormalBackColor(), RGB(135, 133, 150));
}

TEST(EstiloFormulario, PalettesLabelsAndColourArithmetic) {
  qxtest::Puesto puesto(ConVentanas());
  EXPECT_EQ(forms::TemaBarraSegunEstilo(1), 2);
  EXPECT_EQ(forms::TemaBarraSegunEstilo(4), 5);
  EXPECT_EQ(forms::TemaBarraSegunEstilo(-1), 2);
  EXPECT_EQ(forms::PaletaDeEstilo(7).fondoFormulario, forms::PaletaDeEstilo(-1).fondoFormulario);
  const struct {
    int estilo;
    ui::OleColor otro, aceptar, cancelar;
  } botones[] = {{0, RGB(216, 229, 242), RGB(122, 191, 146), RGB(205, 134, 140)},
                 {1, RGB(218, 220, 222), RGB(123, 187, 137), RGB(206, 130, 131)},
                 {2, RGB(224, 221, 205), RGB(126, 187, 129), RGB(209, 131, 124)},
                 {4, RGB(218, 221, 224), RGB(123, 187, 138), RGB(206, 131, 132)},
                 {9, RGB(224, 229, 234), RGB(126, 191, 142), RGB(209, 134, 137)}};
  // The factor is the share of the second colour, not of the base. For style 4 and the red, the
  // first channel is 0.55 * 196 + 0.45 * 218 = 205.9, which rounds to 206.
  for (const auto& b : botones) {
    const ui::OleColor base = forms::PaletaDeEstilo(b.estilo).boton;
    EXPECT_EQ(base, b.otro);
    EXPECT_EQ(forms::MezclaColores(base, RGB(46, 160, 67), 0.55f), b.aceptar) << b.estilo;
    EXPECT_EQ(forms::MezclaColores(base, RGB(196, 57, 57), 0.55f), b.cancelar) << b.estilo;
  }
  // No keys: Segoe UI 9 and style 4; labels by their colours and names.
  QWidget ventana;
  auto* total = new QLabel("0,00", &ventana);
  total->setObjectName("LblTotal");
  QPalette p = total->palette();
  p.setColor(QPalette::WindowText, Qt::red);
  total->setPalette(p);
  // White text would vanish on a light form, so this label is expected to get a black background.
  // The fill flag matters as much as the colour: without it a QLabel does not paint its Window
  // colour.
  auto* blancaTransparente = new QLabel("x", &ventana);
  p.setColor(QPalette::WindowText, Qt::white);
  blancaTransparente->setPalette(p);
  forms::AplicarEstiloFormulario(&ventana);
  EXPECT_EQ(total->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(total->font().family(), "Segoe UI");
  EXPECT_TRUE(blancaTransparente->autoFillBackground());
  EXPECT_EQ(blancaTransparente->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(ventana.palette().color(QPalette::Window), C(forms::PaletaDeEstilo(4).fondoFormulario));
}

TEST(Dll_Display, ACancelHoldsUntilTheNoticeIsClosed) {
  qxtest::Puesto puesto(ConVentanas());
  data::ServiciosGenerales& g = data::ServiciosDatos::Actual().Generales();
  g.CartelInicio("Procesando", true);
  // The global state hands out the notice through its general type; the cast reaches the real
  // window, and the assertions stop the test before a null pointer is used.
  auto* cartel = dynamic_cast<forms::Dll_Display*>(&ModGlobal::Estado().CartelProceso());
  ASSERT_NE(cartel, nullptr);
  forms::Lbf_CtrlDisplay* v = cartel->Ventana();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(v->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(v->windowFlags() & Qt::Tool);
  EXPECT_NEAR(v->windowOpacity(), 200.0 / 255.0, 0.01);
  // Starts as true so that the first CartelMostrar has to write false, not merely leave the
  // variable alone.
  bool cancelado = true;
  g.CartelMostrar(cancelado, "Linea 1", "Linea 2", "Linea 3");
  EXPECT_FALSE(cancelado);
  v->CmdDisplayCancelar->click();
  // Reading the request does not use it up: one click is reported by all three calls, so a loop
  // that looks late still learns of it.
  for (int i = 0; i < 3; ++i) {
    g.CartelMostrar(cancelado, "otra");
    EXPECT_TRUE(cancelado);
  }
  // The calls in the loop passed one line of text, and the second line kept what it had.
  EXPECT_EQ(v->LblCtrol[1]->text(), "Linea 2");
  // A second start on the open notice keeps the lines and the request.
  g.CartelInicio("Otro titulo", false);
  g.CartelMostrar(cancelado);
  EXPECT_TRUE(cancelado);
  EXPECT_EQ(v->LblCtrol[0]->text(), "otra");
  g.CartelCerrar();
  // Closing drops the window, so v must not be used from here on; the checks below ask for
  // Ventana() again.
  EXPECT_EQ(cartel->Ventana(), nullptr);
  g.CartelInicio("Nuevo", true);
  g.CartelMostrar(cancelado);
  EXPECT_FALSE(cancelado);
  EXPECT_EQ(cartel->Ventana()->LblCtrol[0]->text(), "");
  // The animation runs frames 1 to 12, and round again showing the same frames.
  for (int i = 0; i < 24; ++i) {
    // The timer slot is called directly, so no event loop has to run. Tick 0 shows frame 1, tick
    // 11 frame 12 and tick 12 frame 1 again.
    cartel->Ventana()->Timer1_Timer();
    EXPECT_EQ(cartel->Ventana()->Image1->pixmap().toImage(), forms::Lbf_CtrlDisplay::Fotograma(i % 12 + 1).toImage()) << i;
  }
  // After two whole rounds the counter is back at 0, not at 12.
  EXPECT_EQ(cartel->Ventana()->Cuadro, 0);
  g.CartelCerrar();
  g.CartelCerrar();
  // FinalizaAplicacion releases the notice.
  ModGlobal::Estado().LiberaCartelProceso();
  EXPECT_FALSE(ModGlobal::Estado().HayCartelProceso());
}

TEST(clsMW, OneWheelEventScrollsOneLineAndASecondServiceIsRefused) {
  qxtest::Puesto puesto;
  ui::FlexGridView vista;
  vista.Grid().SetRows(50);
  vista.Grid().SetCols(3);
  vista.resize(300, 200);
  vista.show();
  forms::clsMW mw;
  mw.InitMouseWheel(&vista);
  const int antes = vista.Grid().TopRow();
  // The event goes to the viewport, which is where a Qt scroll area receives its wheel events. One
  // notch is 120 units, and a negative delta scrolls down.
  auto rueda = [&](int delta) {
    QWheelEvent e(QPointF(10, 10), vista.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vista.viewport(), &e);
  };
  rueda(-360);  // three notches toward the operator
  EXPECT_EQ(vista.Grid().TopRow(), antes + 1);
  // The answer is queued before the call that raises the message, since that call asks for it at
  // once.
  puesto.operador.ResponderMsgBox(ui::vbOK);
  mw.InitMouseWheel(&vista);
  ASSERT_FALSE(puesto.operador.Mostradas().empty());
  EXPECT_EQ(puesto.operador.Ultima().prompt, "Window handle is already subclassed.");
  EXPECT_EQ(puesto.operador.Ultima().titulo, "Error in clsMW.ssc_Subclass");
  // Still one row per event: had the refused call hooked the view a second time, this would move
  // two.
  rueda(-120);
  EXPECT_EQ(vista.Grid().TopRow(), antes + 2);
  rueda(120);
  EXPECT_EQ(vista.Grid().TopRow(), antes + 1);
  puesto.operador.ResponderMsgBox(ui::vbOK);
  mw.InitMouseWheel(nullptr);
  EXPECT_EQ(puesto.operador.Ultima().prompt, "Invalid window handle.");
  // A scroll bar.
  QScrollBar barra(Qt::Vertical);
  barra.setRange(0, 10);
  // The same object accepts another widget. Qt's own handling would move the bar by the wheel's
  // line count, 3 by default, so a value of 1 shows that clsMW handled the event.
  mw.InitMouseWheel(&barra);
  QWheelEvent e(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(&barra, &e);
  EXPECT_EQ(barra.value(), 1);
}

TEST(FrmMsgBox, TheBoxClosesAtItsSecondsOfTheClockAndShowsTheImageOfItsStyle) {
  qxtest::Puesto puesto(ConVentanas());
  const qint64 inicio = puesto.reloj.TickMs();
  bool vista = false;
  // The call that shows the box returns once the box has closed, so the checks are queued first
  // and run inside its modal loop. The vista flag proves that they ran; otherwise a box that was
  // not found would go unnoticed.
  QTimer::singleShot(0, [&] {
    auto* caja = qobject_cast<forms::FrmMsgBox*>(QApplication::activeModalWidget());
    if (!caja) return;
    vista = true;
    EXPECT_EQ(caja->windowTitle(), "ATENCION");
    EXPECT_EQ(caja->lblMensaje->text(), "Numero asignado");
    // Style 48 selects image 3, and the other four must be hidden.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(caja->Image1[static_cast<size_t>(i)]->isVisibleTo(caja), i == 3) << i;
  });
  forms::MensajeTemporalIcono("Numero asignado", 48, "ATENCION", 3);
  EXPECT_TRUE(vista);
  // Time is read from the clock of the Puesto, which allows an exact comparison: 3 seconds are
  // 3000 ms.
  EXPECT_EQ(puesto.reloj.TickMs() - inicio, 3000);
  // Through the program's operator.
  ui::OperadorQt op;
  // The operator passes message, title, style, seconds; the box wants the style before the title,
  // so the lambda swaps them.
  op.SetVentanaMensajeTemporal([](const QString& m, const QString& t, int e, int s) {
    forms::MensajeTemporalIcono(m, static_cast<short>(e), t, static_cast<short>(s));
  });
  const qint64 antes = puesto.reloj.TickMs();
  op.MensajeTemporal("configuracion grabada", "ATENCION", ui::vbInformation, 2);
  EXPECT_EQ(puesto.reloj.TickMs() - antes, 2000);
  EXPECT_EQ(forms::FrmMsgBox::ImagenDeEstilo(0), 4);
  EXPECT_EQ(forms::FrmMsgBox::ImagenDeEstilo(64), 1);
}

TEST(FrmInputContrasenia, EnterAcceptsAndEscCancels) {
  qxtest::Puesto puesto(ConVentanas());
  forms::FrmInputContrasenia prompt;
  const struct {
    Qt::Key tecla;
    bool acepto;
  } casos[] = {{Qt::Key_Return, true}, {Qt::Key_Escape, false}, {Qt::Key_Enter, true}};
  // One prompt serves all the rounds, and the expected answer alternates, so a value left over
  // from the round before would fail.
  for (const auto& c : casos) {
    prompt.txtfields->clear();
    prompt.show();
    QApplication::setActiveWindow(&prompt);
    prompt.txtfields->setText("1234");
    QKeyEvent k(QEvent::KeyPress, c.tecla, Qt::NoModifier);
    QApplication::sendEvent(&prompt, &k);
    EXPECT_EQ(prompt.iAcepto, c.acepto);
    EXPECT_FALSE(prompt.isVisible());
    // Esc leaves the typed text in place: a caller must look at iAcepto, not at whether the field
    // is empty.
    EXPECT_EQ(prompt.txtfields->text(), "1234");
  }
  EXPECT_EQ(prompt.txtfields->echoMode(), QLineEdit::Password);
}

}  // namespace

// The scale and the size and colour variants at the counter, on the demo company of both engines
// and in the real voucher window: the weighing window (FrmPesaje) against a simulated scale on a
// pseudo-terminal that the program's own serial port class opens, the scale settings window
// (frmProps) and the variants window (FrmSexoTalleColor), each reached through the slot the
// program registers it in and driven by real keys.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/lib/Servicios.h"
#include "articles/widgets/FrmPesaje.h"
#include "articles/widgets/FrmSexoTalleColor.h"
#include "articles/widgets/Registro.h"
#include "articles/widgets/frmProps.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Estado.h"
#include "printing/impresor_base.h"
#include "printing/widgets/MotorInformesQt.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/widgets/Frm_LoginV.h"
#include "support/SimuladorBalanza.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/servicios/ServiciosLlamador.h"
#include "voucher/form/servicios/ServiciosMostrador.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/lineas/ControlesLaterales.h"

namespace {

using qxtest::Motor;
namespace Col = ::ColArticulos;

// Both Ini helpers work in this one store and section, so a value a window has stored can be read
// back under the same key a test wrote.
const QString kStore = QStringLiteral("V_MV_PESAJE_VENTAS");
const QString kSeccion = QStringLiteral("PROPIEDADES");

void Ini(const char* clave, const QString& valor) { util::GrabaIni(kStore, kSeccion, QString::fromLatin1(clave), valor); }
// The "?" goes along as the fallback text, so a key that is not stored can be told apart from one
// stored empty.
QString Ini(const char* clave) { return util::LeeIni(kStore, kSeccion, QString::fromLatin1(clave), QStringLiteral("?")); }

// sendEvent delivers at once, so the press has been handled before the release is sent; the widget
// must therefore outlive its own press. The last processEvents runs what the key only posted, such
// as a repaint or a focus change, before the test looks at the result.
void Tecla(QWidget* destino, int tecla, const QString& texto = QString(), Qt::KeyboardModifiers m = Qt::NoModifier) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, m, texto);
  QApplication::sendEvent(destino, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, m, texto);
  QApplication::sendEvent(destino, &suelta);
  QApplication::processEvents();
}
// The focus widget is asked for again at each key, because a key can move the focus, as Enter in
// the code box does. A window must be active first, since focusWidget gives null otherwise.
void PulsaEn(int tecla, const QString& texto = QString()) { Tecla(QApplication::focusWidget(), tecla, texto); }
// Qt's key codes for letters, digits and common signs equal the character code of the upper-case
// form, so "a" goes out as Key_A with the text "a", and "1,5" as three keys.
void TecleaEn(const QString& texto) {
  for (QChar c : texto) PulsaEn(c.toUpper().unicode(), QString(c));
}
// Typing through the focus widget needs an active window, so a test calls this before PulsaEn or
// TecleaEn. The events are run so that the window is shown and has its focus when the first key
// comes.
void Muestra(QWidget* w) {
  w->show();
  QApplication::setActiveWindow(w);
  QApplication::processEvents();
}

// Fixture run once per engine. It adds to the demo voucher a clock that stands still unless a test
// moves it, the settings of a simulated scale and readers of the voucher's lines. Windows the
// program opens modally are driven by scripts handed to the operator beforehand, which run while
// the opening call is still waiting.
class BalanzaTalles : public qxtest::VentanaDemo {
 protected:
  void SetUp() override {
    VentanaDemo::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it is
    // checked here before the steps that need the demo window.
    if (IsSkipped() || HasFailure()) return;
    PreparaComprobanteAMano();
    // Fills the service slots through which the voucher opens these windows; TearDown empties them
    // again.
    articles::RegistraVentanas();
    // From here on the program's seconds pass only when Espera advances the clock, which makes
    // time limits independent of the machine's speed.
    vb::SetClock(&reloj);
  }
  void TearDown() override {
    // The clock goes first: the program holds the address of a member of this fixture, which is
    // about to be destroyed. The slots are emptied next so that the following test does not start
    // with these registrations.
    vb::SetClock(nullptr);
    voucher::ServiciosArticulo::Instalar(nullptr);
    voucher::ServiciosMostrador::Instalar(nullptr);
    voucher::ServiciosLlamador::Instalar(nullptr);
    VentanaDemo::TearDown();
  }
  // The scale on COM7 of this workstation, used and set up as a generic or KRETZ model.
  void Balanza(qxtest::SimuladorBalanza& b, int modelo) {
    // The variable leads COM7 to the simulator's pseudo-terminal. All of these settings must be in
    // place before Form_Load, which opens the port, and the simulator must live as long as the
    // window that uses it.
    qputenv("QX_COM7", b.Dispositivo().toUtf8());
    Ini("USABALANZA", QStringLiteral("SI"));
    Ini("CommPort", QStringLiteral("7"));
    Ini("Settings", QStringLiteral("9600,n,8,1"));
    // The leading space is what Visual Basic's Str puts before a number that is not negative; the
    // settings test trims it when it reads the key back.
    Ini("Handshaking", QStringLiteral(" 0"));
    Ini("MODELO", QString::number(modelo));
  }
  // Events run while the program's clock moves on, until `listo` or about two seconds.
  void Espera(const std::function<bool()>& listo, int pasos = 60) {
    // The condition is looked at before each step, so one that already holds costs no time. Sixty
    // steps sleep 3.6 real seconds (60 x 60 ms) and move the program's clock 6 seconds (60 x 100
    // ms). Running out of steps is not reported, so the caller has to check the outcome itself.
    for (int i = 0; i < pasos && !listo(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      // The real sleeps give the bytes time to cross the pseudo-terminal, while this step moves
      // the time limits measured on the program's clock. Neither could stand in for the other.
      reloj.Advance(100);
      QApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
      QApplication::processEvents();
    }
  }
  QString Codigo(int fila) { return vb::Trim(w->MSFlexGrid2->TextMatrix(fila, Col::Codigo)); }
  // Gives one "code|quantity" text per line, such as "3610|0,25". Row 0 is the header, and rows
  // without a code are passed over, so the empty row for the next entry does not count.
  QStringList Lineas() {
    QStringList l;
    for (int f = 1; f < w->MSFlexGrid2->Rows(); ++f)
      if (!Codigo(f).isEmpty()) l << Codigo(f) + QLatin1Char('|') + vb::Trim(w->MSFlexGrid2->TextMatrix(f, Col::Cantidad));
    return l;
  }

  // Its address is given to the program in SetUp, so it has to stay a member that outlives the
  // test body.
  vb::FakeClock reloj;
};

// ---------------------------------------------------------------- variants

TEST_P(BalanzaTalles, AFamilyListsItsVariantsOnceWithSexSizeColourAndStockButNotTheSuspendedOnes) {
  // The window is used directly here, without its slot and without being shown. Its fields are
  // filled before Form_Load, which builds the grid from them.
  articles::FrmSexoTalleColor v;
  v.pArticulo = QStringLiteral("3601");
  v.DepositoBuscado = QStringLiteral("1");
  v.pCantOriginal = 3;
  v.Form_Load();
  const ui::FlexGrid& g = *v.MSFlexGrid1;
  // Fatal on purpose: the comparison below would make little sense with another number of rows.
  ASSERT_EQ(g.Rows(), 6) << "four variants, the header and the empty row";
  QStringList filas;
  for (int f = 1; f < g.Rows(); ++f) {
    QStringList c;
    // Joins columns 1 to 7. The first cell already holds bars, so "3601|D|S|REMERA ALGODON DAMA S
    // ROJA|D|S|ROJO||5" is the key "3601|D|S", the description, sex, size, colour, the quantity
    // still empty in column 6, and the stock 5. The final empty row gives seven empty cells, hence
    // six bars.
    for (int k = 1; k < 8; ++k) c << g.TextMatrix(f, k);
    filas << c.join(QLatin1Char('|'));
  }
  EXPECT_EQ(filas, (QStringList{QStringLiteral("3601|D|S|REMERA ALGODON DAMA S ROJA|D|S|ROJO||5"),
                                QStringLiteral("3601|M|M|REMERA ALGODON HOMBRE M NEGRA|M|M|NEGRO||7"),
                                QStringLiteral("3601|M|S|REMERA ALGODON HOMBRE S BLANCA|M|S|BLANCO||12"),
                                QStringLiteral("3601|U|L|REMERA ALGODON UNISEX L GRIS|U|L|GRIS||0"),
                                QStringLiteral("||||||")}));
  // In "X|d|Y|M|" the lower-case d is passed over and the M taken; "X|Y" holds no sex letter and
  // gives an empty text.
  EXPECT_EQ(articles::FrmSexoTalleColor::LetraSexo(QStringLiteral("X|d|Y|M|")), QStringLiteral("M"));
  EXPECT_EQ(articles::FrmSexoTalleColor::LetraSexo(QStringLiteral("X|Y")), QString());
}

// In a LIKE pattern "_" stands for any one character, so an unescaped "36_02" would also bring the
// variants of "36X02". Three rows are the header, the family's single variant and the empty row.
TEST_P(BalanzaTalles, AFamilyCodeWithWildcardCharactersListsOnlyItsOwnVariants) {
  for (const char* familia : {"36_02", "36X02"}) {
    articles::FrmSexoTalleColor v;
    v.pArticulo = QString::fromLatin1(familia);
    v.DepositoBuscado = QStringLiteral("1");
    v.Form_Load();
    ASSERT_EQ(v.MSFlexGrid1->Rows(), 3) << familia;
    EXPECT_EQ(v.MSFlexGrid1->TextMatrix(1, 1), QString::fromLatin1(familia) + QStringLiteral("|U|UNICO"));
  }
  // Each wildcard is put between brackets, which makes it an ordinary character in the pattern:
  // "_" becomes "[_]", "%" becomes "[%]" and "[" becomes "[[]".
  EXPECT_EQ(util::EscapaLike(QStringLiteral("a_b%c[d")), QStringLiteral("a[_]b[%]c[[]d"));
}

// The quantities typed in the window by keys come back as the slot's answer; the totals decide
// whether the operator is asked.
TEST_P(BalanzaTalles, TheVariantsWindowTakesTypedQuantitiesAndChecksTheirTotal) {
  // The sum of the typed quantities is compared with the original one: "2", nothing and "1" make 3
  // and raise no question, while "1,5" against 3 does. An empty text in the list means that the
  // row is skipped.
  const struct {
    const char* caso;
    double original;
    std::vector<const char*> cantidades;  // typed on rows 1.. with Enter
    int respuesta;                        // to the question, 0 when none is expected
    const char* mensaje;
    bool aceptado, cero;
  } casos[] = {
      {"the same total", 3, {"2", "", "1"}, 0, nullptr, true, false},
      {"another total, continued", 3, {"1,5"}, ui::vbYes, "La cantidad informada es distinta", true, false},
      {"another total, not continued", 3, {"5"}, ui::vbNo, "La cantidad informada es distinta", false, false},
      {"nothing typed", 3, {}, ui::vbOK, "La cantidad informada es 0. Se ajustaran las cantidades", true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The operator keeps its record between cases, so it is cleared for the message count below to
    // belong to this case alone.
    puesto.operador.Limpiar();
    // Only registers the script; it runs when the slot further down opens the window, and what it
    // returns becomes the result of that modal call.
    puesto.operador.GuionModal(QStringLiteral("FrmSexoTalleColor"), [&](QObject* o) {
      auto* v = static_cast<articles::FrmSexoTalleColor*>(o);
      Muestra(v);
      EXPECT_EQ(v->MSFlexGrid1->Row(), 1);
      // The cursor starts on the quantity of the first variant, so the first key typed lands there
      // without any click.
      EXPECT_EQ(v->MSFlexGrid1->Col(), 6);
      EXPECT_EQ(v->lbldetalle->text(), QStringLiteral("Articulo: REMERA ALGODON DAMA S ROJA"));
      for (const char* q : c.cantidades) {
        // Enter stores the text and moves one row down. After "2" the cursor is on row 2, Down
        // skips it, and "1" goes to row 3.
        if (*q) {
          TecleaEn(QString::fromLatin1(q));
          PulsaEn(Qt::Key_Return, QStringLiteral("\r"));
        } else {
          PulsaEn(Qt::Key_Down);
        }
      }
      // The answer has to be waiting before F2, because the question comes up while that key is
      // still being handled.
      if (c.mensaje) puesto.operador.ResponderMsgBox(c.respuesta, QString::fromLatin1(c.mensaje));
      PulsaEn(Qt::Key_F2);
      // Answering No leaves the window open for a correction. It is closed with the cancel button
      // here, since the modal call could not end otherwise, and the outcome is then not accepted.
      if (!v->isHidden()) v->cmdCancelar->click();
      return v->result();
    });
    const voucher::ResultadoTalles r =
        voucher::ServiciosArticulo::Actual().FrmSexoTalleColor(c.original, QStringLiteral("3601"), QStringLiteral("1"));
    EXPECT_EQ(r.Aceptado, c.aceptado);
    EXPECT_EQ(r.CantidadCero, c.cero);
    if (c.mensaje) EXPECT_EQ(puesto.operador.Mensajes().size(), 1);
    else EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    // The zero case is left out because nothing was typed that could be compared. In the others
    // the answer carries the variant's full key and the quantity as the text that was typed, "1,5"
    // and not 1.5.
    if (c.aceptado && !c.cero && !c.cantidades.empty()) {
      ASSERT_GE(r.Variantes.size(), 3u);
      EXPECT_EQ(r.Variantes[0].first, QStringLiteral("3601|D|S"));
      EXPECT_EQ(r.Variantes[0].second, QString::fromLatin1(c.cantidades[0]));
    }
  }
}

// Escape drops the text being typed; a "." typed becomes the workstation's decimal separator.
TEST_P(BalanzaTalles, TheVariantEditorDropsTextOnEscapeAndTakesOneDecimalSeparator) {
  articles::FrmSexoTalleColor v;
  v.pArticulo = QStringLiteral("3601");
  v.pCantOriginal = 1;
  v.Form_Load();
  Muestra(&v);
  // The key opens the editor over the cell, and Escape must drop the "4" before it reaches the
  // grid: the cell is still empty afterwards.
  TecleaEn(QStringLiteral("4"));
  PulsaEn(Qt::Key_Escape);
  EXPECT_TRUE(v.isVisible()) << "Escape only ends the edit";
  EXPECT_EQ(v.MSFlexGrid1->TextMatrix(1, 6), QString());
  // The first point turns into the workstation's separator and the second is dropped, so four keys
  // leave three characters.
  TecleaEn(QStringLiteral("1.5."));
  EXPECT_EQ(v.txtEdit->text(), QStringLiteral("1") + util::SeparadorDecimal() + QStringLiteral("5"));
  PulsaEn(Qt::Key_Up);
  EXPECT_EQ(v.MSFlexGrid1->Row(), 1) << "Up on the first row stays";
  // Up has stored the edit although the row did not change. Reading the cell as a number keeps the
  // check independent of the separator in use.
  EXPECT_EQ(util::TextoANumero(v.MSFlexGrid1->TextMatrix(1, 6)), 1.5);
}

// The voucher's quantity check opens the registered window for a family and types each variant
// with a quantity as a line of its own.
TEST_P(BalanzaTalles, AFamilyTypedWithAQuantityBecomesOneValidatedLinePerVariant) {
  ClienteConClave("2101");
  puesto.operador.GuionModal(QStringLiteral("FrmSexoTalleColor"), [&](QObject* o) {
    auto* v = static_cast<articles::FrmSexoTalleColor*>(o);
    Muestra(v);
    TecleaEn(QStringLiteral("2"));
    PulsaEn(Qt::Key_Return, QStringLiteral("\r"));
    // Enter after the "2" already moved to the second variant, so this Down skips it and the "1"
    // belongs to the third, "3601|M|S".
    PulsaEn(Qt::Key_Down);
    TecleaEn(QStringLiteral("1"));
    PulsaEn(Qt::Key_Return, QStringLiteral("\r"));
    PulsaEn(Qt::Key_F2);
    return v->result();
  });
  // The family code alone passes validation; the variants window comes with the quantity below.
  // The 2 and 1 given there add up to the 3 typed here, so no question about the total interrupts
  // the script.
  Escribe(QStringLiteral("3601"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  Escribe(QStringLiteral("3"));
  EXPECT_EQ(Lineas(), (QStringList{QStringLiteral("3601|D|S|2"), QStringLiteral("3601|M|S|1")})) << Mensajes();
  EXPECT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, Col::Descripcion)), QStringLiteral("REMERA ALGODON DAMA S ROJA"));
}

// ---------------------------------------------------------------- scale settings

TEST_P(BalanzaTalles, TheSettingsWindowShowsTheStoredPortAndStoresWhatIsAccepted) {
  // The four parts are speed, parity letter, data bits and stop bits. The accepted window writes
  // them back in the same form.
  Ini("Settings", QStringLiteral("19200,e,7,1.5"));
  Ini("CommPort", QStringLiteral("3"));
  Ini("Handshaking", QStringLiteral(" 2"));
  Ini("MODELO", QStringLiteral("1"));
  Ini("Echo", QStringLiteral("True"));
  // These two values are not shown as stored: the window turns 12 seconds into 1 and the 40000
  // into 0, as checked below.
  Ini("USABALANZASEGUNDOS", QStringLiteral("12"));
  Ini("PESOCANASTO", QStringLiteral("40000"));
  {
    // The block destroys this window before the stored values are read and a second one is opened,
    // so what is checked comes from the store and not from its controls.
    articles::frmProps p;
    p.Form_Load();
    EXPECT_EQ(p.cboSpeed->currentText(), QStringLiteral("19200"));
    EXPECT_EQ(p.cboParity->currentText(), QStringLiteral("Even"));
    EXPECT_EQ(p.cboDataBits->currentText(), QStringLiteral("7"));
    EXPECT_EQ(p.cboStopBits->currentText(), QStringLiteral("1.5"));
    EXPECT_EQ(p.cboPort->currentText(), QStringLiteral("COM3"));
    EXPECT_TRUE(p.optFlow[2]->isChecked());
    EXPECT_TRUE(p.optEcho[0]->isChecked());
    EXPECT_TRUE(p.OptTipoBalanza[1]->isChecked());
    EXPECT_EQ(p.TxtSegundos->text(), QStringLiteral("1"));
    EXPECT_EQ(p.TxtCanasto->text(), QStringLiteral("0"));
    Muestra(&p);
    p.cboParity->setCurrentIndex(p.cboParity->findText(QStringLiteral("Odd")));
    p.cboStopBits->setCurrentIndex(0);
    p.ChkBalanza->setChecked(true);
    p.TxtSegundos->setText(QStringLiteral("3"));
    PulsaEn(Qt::Key_F2);
  }
  // Parity and stop bits were changed, "Odd" being stored by its first letter, while speed and
  // data bits pass through from the old text.
  EXPECT_EQ(Ini("Settings"), QStringLiteral("19200,O,7,1"));
  EXPECT_EQ(Ini("CommPort"), QStringLiteral("3"));
  EXPECT_EQ(vb::Trim(Ini("Handshaking")), QStringLiteral("2"));
  EXPECT_EQ(Ini("Echo"), QStringLiteral("False"));
  EXPECT_EQ(Ini("USABALANZA"), QStringLiteral("SI"));
  EXPECT_EQ(Ini("USABALANZASEGUNDOS"), QStringLiteral("3")) << "the demo's user is an administrator";
  // A second window must understand what the first one wrote: the capital "O" has to select "Odd"
  // again.
  articles::frmProps otra;
  otra.Form_Load();
  EXPECT_EQ(otra.cboParity->currentText(), QStringLiteral("Odd"));
  EXPECT_EQ(otra.cboStopBits->currentText(), QStringLiteral("1"));
}

// Without the right the seconds are not stored; after a change to an administrator they are.
TEST_P(BalanzaTalles, TheSettingsWindowUsesTheRightOfTheUserItChangedTo) {
  // Takes the administrator's right away from the demo's user before any settings window is
  // created.
  ModGlobal::Estado().DbDllPrincipal().gEsAdmin = false;
  Ini("USABALANZASEGUNDOS", QStringLiteral("1"));
  // Each call works on a fresh window, so a user changed in one run does not carry over to the
  // next.
  const auto acepta = [&](bool cambiaUsuario) {
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("solo puede ser realizado por un usuario Administrador"));
    articles::frmProps p;
    p.Form_Load();
    if (cambiaUsuario) {
      // Stands in for the login dialog by setting what the caller reads from it after an accepted
      // login; no password is typed.
      puesto.operador.GuionModal(session::Frm_LoginV::kNombre, [](QObject* o) {
        auto* l = static_cast<session::Frm_LoginV*>(o);
        l->OK = true;
        l->Usuario = QStringLiteral("ADMINISTRADOR");
        return 1;
      });
      p.lblusuario_Click();
    }
    p.TxtSegundos->setText(QStringLiteral("4"));
    // Queued just for the run without a change of user, where accepting the window reports that
    // the seconds are not stored.
    if (!cambiaUsuario) puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("se graba solo como administrador"));
    p.cmdOK_Click();
  };
  acepta(false);
  EXPECT_EQ(Ini("USABALANZASEGUNDOS"), QStringLiteral("1"));
  // Runs after the refused one, which left the value at 1, so the 4 found afterwards can only come
  // from this call.
  acepta(true);
  EXPECT_EQ(Ini("USABALANZASEGUNDOS"), QStringLiteral("4")) << Mensajes();
}

// ---------------------------------------------------------------- weighing

TEST_P(BalanzaTalles, PesarAddsTheWeighedArticleAsALineOfTheVoucherWithItsWeightUnderAKilogram) {
  qxtest::SimuladorBalanza balanza(qxtest::SimuladorBalanza::Modelo::Generico);
  balanza.Pesa(0.25);
  balanza.Partes(3, 30);
  Balanza(balanza, 0);
  ClienteConClave("2101");
  QStringList lista, parcial;
  // The script runs inside CmdPesar_Click below. What it collects is kept in variables outside it,
  // because the window's controls are read while it is open and compared once it has closed.
  puesto.operador.GuionModal(QStringLiteral("FrmPesaje"), [&](QObject* o) {
    auto* p = static_cast<articles::FrmPesaje*>(o);
    Muestra(p);
    EXPECT_TRUE(p->ImgOn->isVisible());
    // The first fifteen characters of an item hold the article's code, padded with blanks.
    for (int i = 0; i < p->LstProductos->count(); ++i) lista << p->LstProductos->item(i)->text().left(15).trimmed();
    // The window asks the scale for a weight while it loads, so the box fills without any key.
    Espera([&] { return !p->TXTFIELDS[1]->text().isEmpty(); });
    EXPECT_EQ(p->TXTFIELDS[1]->text(), QStringLiteral("0,25")) << "the request at load";
    p->TXTFIELDS[0]->setFocus();
    QApplication::processEvents();
    TecleaEn(QStringLiteral("3610"));
    PulsaEn(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(p->lblCategoria->text(), QStringLiteral("PAN DE CAMPO"));
    // With the box emptied, a weight found after F11 must come from a new request and not from the
    // one at load.
    p->TXTFIELDS[1]->clear();
    PulsaEn(Qt::Key_F11);
    // The partial list starts with two rows, the header and an empty one; a third row means that
    // the weighing was added.
    Espera([&] { return p->MSFlexGrid5->Rows() > 2; });
    for (int c = 0; c < 3; ++c) parcial << p->MSFlexGrid5->TextMatrix(1, c);
    EXPECT_EQ(p->lblDetalle->text(), QStringLiteral("PAN DE CAMPO"));
    // The flag of a weighing asked for by hand must be down again once its weight was taken, or a
    // later reading would count as its answer.
    EXPECT_FALSE(p->PesajeManual);
    PulsaEn(Qt::Key_Escape);
    return 1;
  });
  w->Laterales().CmdPesar_Click();
  EXPECT_TRUE(lista.contains(QStringLiteral("3610")));
  EXPECT_TRUE(lista.contains(QStringLiteral("3611")));
  EXPECT_EQ(parcial, (QStringList{QStringLiteral("1"), QStringLiteral("PAN DE CAMPO"), QStringLiteral("0,25")}));
  EXPECT_EQ(Lineas(), QStringList{QStringLiteral("3610|0,25")}) << Mensajes();
  // One request at load and one for F11; more are accepted, so the test does not depend on how
  // often the window asks.
  EXPECT_GE(balanza.Pedidos(), 2);
}

TEST_P(BalanzaTalles, AKretzAnswerReplacesTheWeightBoxAndALongGenericFrameIsReadWhole) {
  qxtest::SimuladorBalanza kretz(qxtest::SimuladorBalanza::Modelo::Kretz);
  kretz.Pesa(1.5);
  Balanza(kretz, 1);
  {
    // The block ends this window before COM7 is led to the second simulator.
    articles::FrmPesaje p(*w);
    ASSERT_TRUE(p.Form_Load());
    Espera([&] { return !p.TXTFIELDS[1]->text().isEmpty(); });
    // This model's answer is shown as received, with a point and three decimals, unlike the
    // generic one, which came out as "0,25".
    EXPECT_EQ(p.TXTFIELDS[1]->text(), QStringLiteral("1.500"));
    EXPECT_EQ(kretz.Recibido(), QByteArray("W"));
    // Sent without a request: the new weight has to take the place of "1.500" and not be appended
    // to it.
    kretz.Dispara("2.125");
    Espera([&] { return p.TXTFIELDS[1]->text() == QStringLiteral("2.125"); });
    EXPECT_EQ(p.TXTFIELDS[1]->text(), QStringLiteral("2.125"));
  }
  qxtest::SimuladorBalanza generica(qxtest::SimuladorBalanza::Modelo::Generico);
  // A silent simulator leaves requests unanswered, so the bytes that arrive are exactly those
  // fired below.
  generica.Silencio(true);
  Balanza(generica, 0);
  articles::FrmPesaje p(*w);
  ASSERT_TRUE(p.Form_Load());
  p.TXTFIELDS[1]->setText(QStringLiteral("x"));
  generica.Dispara("0001");
  // Read once they arrived, and kept however long the events and the clock run on after.
  Espera([&] { return p.BufferBalanza.size() >= 4; });
  // A condition that never holds makes the wait run its ten steps in full, 0.6 real seconds and
  // one second of the program's clock, during which the four characters must stay in the buffer.
  Espera([&] { return false; }, 10);
  EXPECT_EQ(p.BufferBalanza, QStringLiteral("0001")) << "eight characters or less wait for more";
  // Joined to the four characters already waiting this makes "00012.50000": eleven characters,
  // read as 12.5 and divided by 10, so 1.25. Losing the first part would give 0.25 instead.
  generica.Dispara("2.50000");
  Espera([&] { return p.BufferBalanza.isEmpty(); });
  EXPECT_EQ(util::TextoANumero(p.TXTFIELDS[1]->text()), 1.25) << "all eleven characters, divided by 10";
  generica.Dispara("         ");
  Espera([&] { return p.BufferBalanza.isEmpty(); });
  EXPECT_EQ(util::TextoANumero(p.TXTFIELDS[1]->text()), 1.25) << "a blank answer is no weight";
}

// A PESAR the scale does not answer is given up after its seconds: the automatic reading that
// comes later fills the box but adds nothing.
TEST_P(BalanzaTalles, AnUnansweredPesarDoesNotAddALaterAutomaticWeight) {
  qxtest::SimuladorBalanza balanza(qxtest::SimuladorBalanza::Modelo::Generico);
  balanza.Silencio(true);
  Balanza(balanza, 0);
  // The limit runs on the program's clock, so it is reached after about 20 steps of 100 ms, well
  // inside the 60 that Espera allows.
  Ini("SEGUNDOSPESAJEMANUAL", QStringLiteral("2"));
  ClienteConClave("2101");
  articles::FrmPesaje p(*w);
  ASSERT_TRUE(p.Form_Load());
  p.TXTFIELDS[0]->setText(QStringLiteral("3610"));
  p.CMdPesar_Click();
  EXPECT_TRUE(p.PesajeManual);
  Espera([&] { return !p.PesajeManual; });
  // Repeated after the wait because Espera returns in the same way when its steps run out.
  EXPECT_FALSE(p.PesajeManual);
  balanza.Dispara(qxtest::SimuladorBalanza::MarcoGenerico(1.25));
  // Waits for both the filled box and the emptied buffer, so the reading has been dealt with
  // before the voucher is checked for lines.
  Espera([&] { return !p.TXTFIELDS[1]->text().isEmpty() && p.BufferBalanza.isEmpty(); });
  EXPECT_EQ(util::TextoANumero(p.TXTFIELDS[1]->text()), 1.25);
  EXPECT_TRUE(Lineas().isEmpty());
}

// A code the check refused stays refused after a confirmation in the weight box, and a line the
// voucher refused leaves no row in the partial list.
TEST_P(BalanzaTalles, AgregarChecksTheCodeAgainAndListsOnlyAddedLines) {
  qxtest::SimuladorBalanza balanza(qxtest::SimuladorBalanza::Modelo::Generico);
  balanza.Silencio(true);
  Balanza(balanza, 0);
  ClienteConClave("2101");
  articles::FrmPesaje p(*w);
  ASSERT_TRUE(p.Form_Load());
  Muestra(&p);
  p.TXTFIELDS[0]->setFocus();
  QApplication::processEvents();
  TecleaEn(QStringLiteral("6"));
  // Enter starts the check of the code. Article 6 exists in the demo but is not sold by weight, so
  // it is refused with a passing message.
  PulsaEn(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(p.ErrorValidacion);
  // Fatal because the next check takes the last element, which an empty list does not have.
  ASSERT_FALSE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal).empty());
  EXPECT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal).back().prompt,
            QStringLiteral("El articulo elegido no es pesable"));
  p.TXTFIELDS[1]->setFocus();
  QApplication::processEvents();
  TecleaEn(QStringLiteral("1,5"));
  // Confirming the weight must not clear the refusal of the code, so the button below still has
  // nothing valid to add.
  PulsaEn(Qt::Key_Return, QStringLiteral("\r"));
  p.CmdAgregar_Click();
  EXPECT_TRUE(Lineas().isEmpty()) << "the code is checked again";
  // The header and the empty row: no weighing was listed.
  EXPECT_EQ(p.MSFlexGrid5->Rows(), 2);
  // The code and the weight in hundredths each take five digits, filled with zeros on the left:
  // 123 gives "00123", and 1.25 gives 125 and so "00125". Point and comma are both understood.
  EXPECT_EQ(articles::FrmPesaje::TextoCodigoBarras(QStringLiteral("123"), QStringLiteral("1.25")), QStringLiteral("0012300125"));
  EXPECT_EQ(articles::FrmPesaje::TextoCodigoBarras(QStringLiteral("123"), QStringLiteral("0,25")), QStringLiteral("0012300025"));
}

// F2 in the weight box adds a positive weight written with either separator, also under one
// kilogram, and leaves the window open for the next code; without a weight it closes the window.
TEST_P(BalanzaTalles, F2AddsAWeightWithEitherSeparatorAndClosesWithoutOne) {
  qxtest::SimuladorBalanza balanza(qxtest::SimuladorBalanza::Modelo::Generico);
  balanza.Silencio(true);
  Balanza(balanza, 0);
  ClienteConClave("2101");
  const struct {
    const char* peso;
    const char* linea;  // nullptr: the window closes and adds no line
  } casos[] = {
      {"0,250", "3610|0,25"}, {"0.250", "3610|0,25"}, {"1,5", "3610|1,5"}, {"0", nullptr}, {"", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.peso);
    // Empties the codes left by the case before. Lineas passes over rows without a code, so the
    // voucher counts as empty again.
    for (int f = w->MSFlexGrid2->Rows() - 1; f >= 1; --f) w->MSFlexGrid2->SetTextMatrix(f, Col::Codigo, QString());
    // Noted inside the script, because after the modal call the window is closed in either case.
    bool abierta = false;
    puesto.operador.GuionModal(QStringLiteral("FrmPesaje"), [&](QObject* o) {
      auto* p = static_cast<articles::FrmPesaje*>(o);
      Muestra(p);
      p->TXTFIELDS[0]->setFocus();
      QApplication::processEvents();
      TecleaEn(QStringLiteral("3610"));
      PulsaEn(Qt::Key_Return, QStringLiteral("\r"));
      EXPECT_EQ(QApplication::focusWidget(), p->TXTFIELDS[1]);
      // Removes whatever the box holds, so that the weight is just the text of the case; for the
      // empty case nothing is typed.
      p->TXTFIELDS[1]->clear();
      TecleaEn(QString::fromLatin1(c.peso));
      PulsaEn(Qt::Key_F2);
      abierta = p->isVisible();
      if (abierta) {
        EXPECT_EQ(QApplication::focusWidget(), p->TXTFIELDS[0]) << "ready for the next code";
        // After an added weight the window waits for another code, so the script has to close it
        // for the modal call to return.
        PulsaEn(Qt::Key_Escape);
      }
      return 1;
    });
    w->Laterales().CmdPesar_Click();
    EXPECT_EQ(abierta, c.linea != nullptr);
    if (c.linea) EXPECT_EQ(Lineas(), QStringList{QString::fromLatin1(c.linea)}) << Mensajes();
    else EXPECT_TRUE(Lineas().isEmpty()) << Mensajes();
  }
}

// Each weighing added with "Imprimir etiqueta" ticked prints its label on the workstation's
// printer (here one that writes a PDF file): the customer, the order and the code with the
// weight as a Code 39 bar code that a reader reads back from the rendered page.
TEST_P(BalanzaTalles, AWeighingAddedWithLabelsPrintsItsCodeAndWeightAsACode39BarCode) {
  qxtest::SimuladorBalanza balanza(qxtest::SimuladorBalanza::Modelo::Generico);
  balanza.Silencio(true);
  Balanza(balanza, 0);
  // Makes the window open with its label box ticked, as checked after the load.
  Ini("IMPRIMEETIQUETA", QStringLiteral("SI"));
  ClienteConClave("2101");
  const QString pdf = QDir(puesto.CarpetaDatos()).filePath(QStringLiteral("etiqueta.pdf"));
  // The printer object is shared by the program, so engine, report folder and printer are set on
  // it before the window prints.
  util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
  impresor.FijaMotor(std::make_shared<printing::MotorInformesQt>());
  impresor.FijaCarpetaPrograma(qxtest::CarpetaInformes());
  // The printer's output path is the PDF, which lets the printed label be read back as a file.
  impresor.FijaImpresoras({{QStringLiteral("ETIQUETAS"), QString(), pdf}});
  impresor.SetImpresoraNombre(QStringLiteral("ETIQUETAS"));
  {
    articles::FrmPesaje p(*w);
    ASSERT_TRUE(p.Form_Load());
    EXPECT_TRUE(p.ChkImprimir->isChecked());
    p.TXTFIELDS[0]->setText(QStringLiteral("3610"));
    p.TXTFIELDS[1]->setText(QStringLiteral("1,25"));
    p.CmdAgregar_Click();
  }
  EXPECT_EQ(Lineas(), QStringList{QStringLiteral("3610|1,25")}) << Mensajes();
  EXPECT_EQ(vb::Trim(ModGlobal::Cfg(QStringLiteral("COPIAS_ETIQUETAS_ROMANEO"))), QStringLiteral("1"));
  ASSERT_TRUE(QFileInfo::exists(pdf)) << Mensajes();
  // The macro declares the variable named first and fills it with the text of the PDF, so it must
  // come after the check that the file exists.
  QX_TEXTO_PDF(texto, pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("2101 - "))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("Pedido: FC"))) << texto.toStdString();
  QX_QR_PDF(leido, pdf, puesto.CarpetaDatos());
  // Code 3610 becomes "03610" and 1,25 becomes 125 hundredths, "00125"; together they make the ten
  // digits read from the bars.
  EXPECT_EQ(leido, QStringLiteral("0361000125"));
  // Keeps the rendered page for a person to look at when the variable names a target. QFile::copy
  // does not overwrite, so an existing file there stays as it is.
  if (!qEnvironmentVariableIsEmpty("QX_ETIQUETA_PNG"))
    QFile::copy(QDir(puesto.CarpetaDatos()).filePath(QStringLiteral("pagina.png")), qEnvironmentVariable("QX_ETIQUETA_PNG"));
}

TEST_P(BalanzaTalles, APortThatCannotOpenIsToldAndTheSettingsWindowOpens) {
  Ini("USABALANZA", QStringLiteral("SI"));
  Ini("CommPort", QStringLiteral("8"));
  // Leads COM8 to a device that does not exist, so opening it has to fail.
  qputenv("QX_COM8", "/nonexistent/tty-balanza");
  int ajustes = 0;
  // Counts the openings of the settings window and leaves it without accepting anything.
  puesto.operador.GuionModal(QStringLiteral("frmProps"), [&](QObject*) {
    ++ajustes;
    return 0;
  });
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Invalid port number"));
  articles::FrmPesaje p(*w);
  // The load still succeeds: without a port the window stays usable.
  ASSERT_TRUE(p.Form_Load());
  EXPECT_EQ(ajustes, 1);
  // The window is never shown in this test, so isVisible would be false for any of its children;
  // isVisibleTo tells whether the image would appear with it.
  EXPECT_TRUE(p.iMGoFF->isVisibleTo(&p));
  EXPECT_EQ(puesto.operador.Ultima().tipo, ui::OperadorGuionado::Tipo::Modal);
  // Settings the serial driver cannot apply take the same message and leave the port closed.
  puesto.operador.Limpiar();
  Ini("Settings", QStringLiteral("9600,n,4,1"));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Invalid property value"));
  articles::FrmPesaje q(*w);
  ASSERT_TRUE(q.Form_Load());
  // Still one: this message, unlike the one before, does not open the settings window.
  EXPECT_EQ(ajustes, 1);
  EXPECT_FALSE(q.MSComm1.PortOpen());
  EXPECT_EQ(articles::FrmPesaje::MensajeEvento(1005), QStringLiteral("Error o evento desconocido"));
  EXPECT_EQ(articles::FrmPesaje::MensajeEvento(1009), QString());
}

// Without this the TEST_P bodies above would have no engine to run on. Each runs once per value of
// kMotores, and the name function tells the engines apart in the results.
INSTANTIATE_TEST_SUITE_P(Motores, BalanzaTalles, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

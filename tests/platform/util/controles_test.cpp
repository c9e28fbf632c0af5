// Control helpers with real Qt widgets under the offscreen platform: control arrays by DataField,
// filling boxes from a row, advance keys, focus moves in tab order and the typed-character filter.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "platform/util/widgets/Controles.h"

// Builds text boxes on a window with Caja, calls a helper and reads back the widget or the
// returned value; only the key table works without widgets. What the helpers look at travels in
// the dynamic properties DataField, Tag and Index. The window is the parent of its boxes and
// deletes them, so the tests free nothing. Tests that move the focus call Mostrar once the boxes
// exist, because a window that is not shown and active gives no real focus.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A null dataField leaves the property unset. The parent must already have a layout, since it is
// used unchecked. Boxes enter the tab order as they are created, and the focus tests count on
// that.
QLineEdit* Caja(QWidget* padre, const char* dataField, const QString& texto = QString()) {
  auto* c = new QLineEdit(texto, padre);
  if (dataField != nullptr) c->setProperty("DataField", QString::fromLatin1(dataField));
  padre->layout()->addWidget(c);
  return c;
}

class Ventana : public ::testing::Test {
 protected:
  // The layout has to be in place before the first call to Caja; the widget takes ownership of it.
  Ventana() { ventana_.setLayout(new QVBoxLayout); }
  // Showing and activating only post events, so they are processed here before a test asks who has
  // the focus.
  void Mostrar() {
    ventana_.show();
    QApplication::setActiveWindow(&ventana_);
    QApplication::processEvents();
  }
  QWidget ventana_;
};

TEST_F(Ventana, IndexByDataFieldIgnoresCaseAndBlanksAndSkipsGaps) {
  // The null at place 2 is skipped but still counted, so "LETRA" is found at 3. The last box has
  // no DataField at all.
  std::vector<QLineEdit*> txtFields = {Caja(&ventana_, "SUCURSAL"), Caja(&ventana_, "Numero"), nullptr,
                                       Caja(&ventana_, "LETRA"), Caja(&ventana_, " total "), Caja(&ventana_, nullptr)};
  // The same boxes as a list of plain widgets show that the lookup works on both kinds of
  // container.
  const QList<QWidget*> comoLista = {txtFields[0], txtFields[1], nullptr, txtFields[3], txtFields[4], txtFields[5]};
  const std::vector<std::pair<QString, int>> casos = {
      {"Sucursal", 0}, {"SUCURSAL", 0}, {"NUMERO", 1}, {"letra", 3}, {"TOTAL", 4}, {" total", 4},
  };
  for (const auto& [nombre, indice] : casos) {
    SCOPED_TRACE(nombre.toStdString());
    EXPECT_EQ(util::IndiceCampo(nombre, txtFields), indice);
    EXPECT_EQ(util::IndiceCampo(nombre, comoLista), indice);
    EXPECT_EQ(util::UtilCampos::IndiceCampo(nombre, txtFields), indice);
    EXPECT_EQ(util::AsistenteControles::IndicePorCampo(nombre, txtFields), indice);
    EXPECT_TRUE(util::TieneCampo(nombre, txtFields));
  }
  // A null or blank name matches nothing, not even the box without a DataField.
  for (const QString& ausente : {QStringLiteral("FECHA"), QString(), QStringLiteral("   ")}) {
    SCOPED_TRACE(ausente.toStdString());
    EXPECT_FALSE(util::TieneCampo(ausente, txtFields));
    try {
      // A name that is not there raises an error instead of returning -1, so callers that are
      // unsure ask TieneCampo first.
      util::IndiceCampo(ausente, txtFields);
      ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), util::kErrSinElemento);
    }
  }
}

TEST_F(Ventana, ArrayElementsCarryTheirIndex) {
  QLineEdit* suelta = Caja(&ventana_, "Suelta");
  std::vector<QLineEdit*> arreglo = {Caja(&ventana_, "A"), nullptr, Caja(&ventana_, "B")};
  // Each control receives its place in the property Index. The gap uses up number 1, so box "B"
  // gets 2.
  util::NumeraArreglo(arreglo);
  EXPECT_TRUE(util::EsElementoDeArreglo(arreglo[0]));
  EXPECT_EQ(arreglo[2]->property("Index").toInt(), 2);
  EXPECT_FALSE(util::EsElementoDeArreglo(suelta));
  EXPECT_FALSE(util::EsElementoDeArreglo(nullptr));
}

TEST_F(Ventana, FillByDataFieldWritesEveryBoxWithAColumn) {
  auto* etiqueta = new QLabel(&ventana_);
  etiqueta->setProperty("DataField", QStringLiteral("nombre"));
  auto* obs = new QPlainTextEdit(QStringLiteral("previo"), &ventana_);
  obs->setProperty("DataField", QStringLiteral("Obs"));
  QLineEdit* codigo = Caja(&ventana_, "Codigo", QStringLiteral("x"));
  QLineEdit* nombre = Caja(&ventana_, "NOMBRE", QStringLiteral("x"));
  QLineEdit* saldo = Caja(&ventana_, "Saldo", QStringLiteral("x"));
  QLineEdit* sinColumna = Caja(&ventana_, "SinColumna", QStringLiteral("queda"));
  QLineEdit* sinCampo = Caja(&ventana_, nullptr, QStringLiteral("queda"));
  const QList<QObject*> controles = {codigo, nombre, saldo, sinColumna, sinCampo, etiqueta, obs};

  // Column names differ from the DataFields in letter case on purpose: "CODIGO" must still reach
  // the box "Codigo".
  const util::FilaCampos fila = {
      {"CODIGO", vb::Variant(QStringLiteral("   1"))},
      {"Nombre", vb::Variant(QStringLiteral("Ana"))},
      {"saldo", vb::Variant(vb::Currency::FromRaw(12345600))},
      {"OBS", vb::Variant::Null()},
  };
  // The count is of controls written, not of columns: codigo, nombre, saldo, etiqueta and obs make
  // 5, with the column "Nombre" filling both a box and a label.
  EXPECT_EQ(util::LlenaPorCampo(controles, fila), 5);
  EXPECT_EQ(codigo->text(), QStringLiteral("   1"));
  EXPECT_EQ(nombre->text(), QStringLiteral("Ana"));
  // The raw amount counts ten-thousandths, so 12345600 is 1234.56, shown with the decimal comma.
  EXPECT_EQ(saldo->text(), QStringLiteral("1234,56"));
  // A control without a matching column keeps its text, whereas a Null column empties its control,
  // as obs shows below.
  EXPECT_EQ(sinColumna->text(), QStringLiteral("queda"));
  EXPECT_EQ(sinCampo->text(), QStringLiteral("queda"));
  EXPECT_EQ(etiqueta->text(), QStringLiteral("Ana"));
  EXPECT_EQ(obs->toPlainText(), QString());
}

TEST(Teclas, AdvanceKeysForFieldsAndForGridEditors) {
  struct Caso {
    int codigo;
    bool campo, grilla;
  };
  // Return advances from a field and from a grid editor; Escape, Up and Down do so only from a
  // grid editor. Tab is in neither group.
  const std::vector<Caso> casos = {
      {util::vbKeyReturn, true, true},  {util::vbKeyEscape, false, true}, {util::vbKeyUp, false, true},
      {util::vbKeyDown, false, true},   {util::vbKeyTab, false, false},   {util::vbKeyLeft, false, false},
      {'A', false, false},              {0, false, false},                {util::vbKeyF1, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(util::EsTeclaAvance(c.codigo), c.campo);
    EXPECT_EQ(util::EsTeclaAvance(c.codigo, 1), c.campo);
    EXPECT_EQ(util::EsTeclaAvanceGrilla(c.codigo), c.grilla);
  }
  // Both Return and Enter map to 13, letters and digits keep their own code, and an unknown key
  // becomes 0.
  const std::vector<std::pair<int, int>> mapa = {
      {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Escape, 27}, {Qt::Key_Up, 38}, {Qt::Key_Down, 40},
      {Qt::Key_F2, 113},    {Qt::Key_F12, 123},  {Qt::Key_A, 65},      {Qt::Key_5, 53},  {Qt::Key_Delete, 46},
      {Qt::Key_Tab, 9},     {Qt::Key_Backspace, 8}, {Qt::Key_Home, 36}, {Qt::Key_unknown, 0},
  };
  for (const auto& [qt, vbCode] : mapa) EXPECT_EQ(util::CodigoTeclaVb(qt), vbCode) << qt;
}

TEST_F(Ventana, TypedCharactersOfDateBoxesAndOthers) {
  // Either mark is enough to make a date box: this one has only the Tag, the next only the
  // DataField.
  QLineEdit* porTag = Caja(&ventana_, "VENCE");
  porTag->setProperty("Tag", QStringLiteral("fecha"));
  QLineEdit* porCampo = Caja(&ventana_, "FECHA");
  QLineEdit* mixta = Caja(&ventana_, nullptr);
  mixta->setProperty("Tag", QStringLiteral("FeChA"));
  QLineEdit* comun = Caja(&ventana_, "Nombre");
  // The DataField must be exactly FECHA; a name that merely begins with it is treated as a common
  // box.
  QLineEdit* parecida = Caja(&ventana_, "FECHAVTO");

  struct Caso {
    int entrada;
    int enFecha;  // what a date box keeps
  };
  // Zero means the character is dropped. "-" and "." turn into "/", and codes 8 and 13 pass so
  // that Backspace and Enter go on working.
  const std::vector<Caso> casos = {
      {'1', '1'}, {'0', '0'}, {'9', '9'}, {'/', '/'}, {'-', '/'}, {'.', '/'},
      {'a', 0},   {' ', 0},   {',', 0},   {8, 8},     {13, 13},   {0x00F1, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    for (QLineEdit* fecha : {porTag, porCampo, mixta}) {
      // FiltraTecla rewrites its argument, so each box starts from a fresh copy.
      int k = c.entrada;
      util::FiltraTecla(fecha, k);
      EXPECT_EQ(k, c.enFecha);
    }
    for (QLineEdit* otra : {comun, parecida}) {
      int k = c.entrada;
      util::AsistenteControles::FiltraTecla(otra, k);
      EXPECT_EQ(k, c.entrada);
    }
  }
}

TEST_F(Ventana, EnterMovesTheFocusToTheNextControlThatCanTakeIt) {
  QLineEdit* e1 = Caja(&ventana_, "a");
  QLineEdit* e2 = Caja(&ventana_, "b");
  // Between e1 and e4 stand a disabled box, a hidden one and a label that takes no focus, so a
  // correct move from e1 has to pass over all three.
  e2->setEnabled(false);
  QLineEdit* e3 = Caja(&ventana_, "c");
  e3->hide();
  auto* etiqueta = new QLabel(QStringLiteral("sin foco"), &ventana_);
  ventana_.layout()->addWidget(etiqueta);
  QLineEdit* e4 = Caja(&ventana_, "d");
  QLineEdit* e5 = Caja(&ventana_, "e");
  Mostrar();
  ASSERT_TRUE(util::DaFoco(e1));

  struct Caso {
    QLineEdit* desde;
    int tecla;
    QWidget* destino;  // nullptr: the focus stays
  };
  const std::vector<Caso> casos = {
      {e1, util::vbKeyReturn, e4},
      {e4, util::vbKeyReturn, e5},
      {e5, util::vbKeyReturn, e1},  // the tab order is a ring
      {e1, util::vbKeyDown, nullptr},
      {e1, util::vbKeyTab, nullptr},
      {e1, 'x', nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.desde->property("DataField").toString().toStdString() + " " + std::to_string(c.tecla));
    // Each row sets its own starting focus and does not depend on where the row before ended.
    c.desde->setFocus();
    QApplication::processEvents();
    int tecla = c.tecla;
    QWidget* movido = util::AvanzaFoco(c.desde, tecla);
    EXPECT_EQ(movido, c.destino);
    EXPECT_EQ(tecla, c.tecla);  // the key code is left as it was
    // The window's own focus widget is read here, and for the keys that do not advance it must
    // still be the starting box.
    EXPECT_EQ(ventana_.focusWidget(), c.destino != nullptr ? c.destino : c.desde);
  }

  // From the control that has the focus, and following a tab order set by the window.
  QWidget::setTabOrder(e1, e5);
  e1->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), e1);
  int enter = util::vbKeyReturn;
  // This call receives only the key and starts from the control that has the application's focus,
  // hence the assertion before it. The new order puts e5 right after e1, so e4 is no longer next.
  EXPECT_EQ(util::AsistenteControles::TeclaAbajoCampo(enter), e5);
  EXPECT_EQ(QApplication::focusWidget(), e5);
}

TEST_F(Ventana, FocusIsRefusedToControlsThatCannotTakeItAndEntrySelectsTheText) {
  QLineEdit* activa = Caja(&ventana_, "a", QStringLiteral("1234,56"));
  QLineEdit* inactiva = Caja(&ventana_, "b");
  inactiva->setEnabled(false);
  QLineEdit* oculta = Caja(&ventana_, "c");
  oculta->hide();
  // With the window shown, the refusals below come from the boxes' own state and not from an
  // invisible parent.
  Mostrar();
  EXPECT_TRUE(util::DaFoco(activa));
  EXPECT_FALSE(util::DaFoco(inactiva));
  EXPECT_FALSE(util::DaFoco(oculta));
  EXPECT_FALSE(util::DaFoco(nullptr));
  util::EntraFoco(activa, true);
  // Entering with true selects the whole text, so the next typed character replaces it.
  EXPECT_EQ(activa->selectedText(), QStringLiteral("1234,56"));
}

}  // namespace

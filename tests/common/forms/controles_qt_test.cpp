// How a Qt window's widgets are seen as the window's controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "Entorno.h"
#include "common/forms/widgets/ControlesQt.h"
#include "platform/ui/widgets/FlexGridView.h"

namespace {

using formstest::Agrega;

// Keeps the order ControlesDe gives, so a comparison checks the sequence as well as the set.
QStringList Nombres(QWidget* ventana) {
  QStringList out;
  for (QWidget* w : forms::ControlesDe(ventana)) out << w->objectName();
  return out;
}

// Builds one window with each kind of nesting. Named widgets are listed with containers ahead of
// their contents; unnamed ones are left out, but the search still goes through them to their
// children.
TEST(ControlesQtTest, LosControlesDeLaVentanaEnSuOrden) {
  auto w = formstest::Ventana("FrmMvVentas");
  auto* layout = new QVBoxLayout(w.get());
  auto* txt = Agrega<QLineEdit>(w.get(), "txtCliente");
  layout->addWidget(txt);
  auto* tabs = Agrega<QTabWidget>(w.get(), "tabDatos");
  layout->addWidget(tabs);
  auto* pagina1 = new QWidget;
  pagina1->setObjectName("pagGeneral");
  Agrega<QCheckBox>(pagina1, "chkEnvio");
  auto* combo = Agrega<QComboBox>(pagina1, "cboLista");
  combo->setEditable(true);  // its text field is part of it
  Agrega<QSpinBox>(pagina1, "spnCantidad");
  tabs->addTab(pagina1, "General");
  auto* pagina2 = new QWidget;  // an unnamed page: its controls still count
  auto* fra = Agrega<QGroupBox>(pagina2, "fraModo");
  Agrega<QRadioButton>(fra, "optA");
  tabs->addTab(pagina2, "Modo");
  auto* scroll = Agrega<QScrollArea>(w.get(), "scrLineas");
  // The scroll area's content has no name, so it is absent from the list while the text box inside
  // it is present.
  auto* contenido = new QWidget;
  Agrega<QPlainTextEdit>(contenido, "txtObservaciones");
  scroll->setWidget(contenido);
  Agrega<ui::FlexGridView>(w.get(), "grdLineas");
  auto* grilla = Agrega<formstest::GrillaPrueba>(w.get(), "TQGrilla");
  // The inner view is given a name on purpose: it must stay out because it belongs to the grid
  // control, not because it is unnamed.
  grilla->vista->setObjectName("grdInterna");
  new QLineEdit(w.get());  // no name: no control
  // A dialog is a window of its own even with a parent, so neither it nor its text box counts
  // among this window's controls.
  auto* otra = new QDialog(w.get());
  otra->setObjectName("frmOtra");
  Agrega<QLineEdit>(otra, "txtDeOtraVentana");

  const QStringList esperados = {"txtCliente", "tabDatos", "pagGeneral", "chkEnvio", "cboLista", "spnCantidad",
                                 "fraModo", "optA", "scrLineas", "txtObservaciones", "grdLineas", "TQGrilla"};
  EXPECT_EQ(Nombres(w.get()), esperados);
  // Changing the current tab hides one page and shows the other, so a list based on visibility
  // would change here.
  for (const int pagina : {1, 0}) {
    tabs->setCurrentIndex(pagina);
    EXPECT_EQ(Nombres(w.get()), esperados) << "the page in view changes nothing";
  }
}

TEST(ControlesQtTest, NombresDeClase) {
  auto w = formstest::Ventana();
  struct Caso {
    QWidget* widget;
    QString clase;
  };
  // Two text widgets share one class name, and the grid double is recognised as TQDBGrid although
  // it is a plain QWidget. A widget without a name of its own in this scheme, such as the spin
  // box, keeps its Qt class name.
  const std::vector<Caso> casos = {
      {Agrega<QLineEdit>(w.get(), "a"), "TextBox"},
      {Agrega<QPlainTextEdit>(w.get(), "b"), "TextBox"},
      {Agrega<QCheckBox>(w.get(), "c"), "CheckBox"},
      {Agrega<QRadioButton>(w.get(), "d"), "OptionButton"},
      {Agrega<QComboBox>(w.get(), "e"), "ComboBox"},
      {Agrega<QListWidget>(w.get(), "f"), "ListBox"},
      {Agrega<QTreeWidget>(w.get(), "g"), "ListView"},
      {Agrega<formstest::GrillaPrueba>(w.get(), "h"), "TQDBGrid"},
      {Agrega<ui::FlexGridView>(w.get(), "i"), "MSFlexGrid"},
      {Agrega<QLabel>(w.get(), "j"), "Label"},
      {Agrega<QPushButton>(w.get(), "k"), "CommandButton"},
      {Agrega<QGroupBox>(w.get(), "l"), "Frame"},
      {Agrega<QSpinBox>(w.get(), "m"), "QSpinBox"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(forms::TipoObjetoDe(c.widget), c.clase) << c.widget->objectName().toStdString();
    EXPECT_EQ(forms::ControlDe(c.widget)->TipoObjeto(), c.clase);
  }
}

TEST(ControlesQtTest, PropiedadesQueUnControlNoTiene) {
  auto w = formstest::Ventana();
  auto* lbl = Agrega<QLabel>(w.get(), "lblTitulo");
  auto* cbo = Agrega<QComboBox>(w.get(), "cboLista");
  cbo->addItems({"a", "b"});
  auto* chk = Agrega<QCheckBox>(w.get(), "chkEnvio");
  // Turns a call into its error number, with 0 for a call that throws nothing. Exceptions of other
  // types are not caught and fail the test.
  const auto numero = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const vb::VbError& e) {
      return e.Number();
    }
    return 0;
  };
  const auto etiqueta = forms::ControlDe(lbl);
  const auto combo = forms::ControlDe(cbo);
  const auto casilla = forms::ControlDe(chk);
  EXPECT_EQ(numero([&] { etiqueta->Text(); }), 438);
  EXPECT_EQ(numero([&] { etiqueta->Value(); }), 438);
  // With two items the valid indexes are 0 and 1, plus -1 for no selection; 2 and -2 lie just
  // outside on either side.
  EXPECT_EQ(numero([&] { combo->SetListIndex(2); }), 380);
  EXPECT_EQ(numero([&] { combo->SetListIndex(-2); }), 380);
  EXPECT_EQ(numero([&] { combo->SetListIndex(-1); }), 0);
  // A check box takes the states 0 to 2, so 3 is out of range, while text that is no number is a
  // different error.
  EXPECT_EQ(numero([&] { casilla->SetValue(vb::Variant(3)); }), 380);
  EXPECT_EQ(numero([&] { casilla->SetValue(vb::Variant(QStringLiteral("x"))); }), 13);
  // The wrapper outlives its widget here, so it must notice the deletion instead of following a
  // dangling pointer.
  delete chk;
  EXPECT_EQ(numero([&] { casilla->Value(); }), 424) << "a control gone is no crash";
}

TEST(ControlesQtTest, LosControlesDadosSiguenValiendo) {
  auto w = formstest::Ventana();
  Agrega<QLineEdit>(w.get(), "txtA")->setText("a");
  forms::VentanaQt ventana(w.get());
  const std::vector<forms::ControlFormulario*> primera = ventana.Controles();
  Agrega<QLineEdit>(w.get(), "txtB");
  const std::vector<forms::ControlFormulario*> segunda = ventana.Controles();
  ASSERT_EQ(primera.size(), 1u);
  ASSERT_EQ(segunda.size(), 2u);
  // The second call must reuse the wrapper made by the first; new wrappers each time would leave
  // pointers held by callers dangling.
  EXPECT_EQ(primera[0], segunda[0]);
  EXPECT_EQ(primera[0]->Text(), "a");
}

TEST(ControlesQtTest, UnaOpcionSePuedeApagar) {
  auto w = formstest::Ventana();
  auto* a = Agrega<QRadioButton>(w.get(), "optA");
  auto* b = Agrega<QRadioButton>(w.get(), "optB");
  a->setChecked(true);
  // Qt ignores unchecking the checked button of an auto-exclusive group, so the wrapper has to
  // suspend that setting and then restore it, which the autoExclusive check confirms.
  forms::ControlDe(a)->SetValue(vb::Variant(false));
  EXPECT_FALSE(a->isChecked());
  EXPECT_FALSE(b->isChecked());
  EXPECT_TRUE(a->autoExclusive());
  // First b and then a is switched on: if exclusivity had been lost, both would end up checked.
  forms::ControlDe(b)->SetValue(vb::Variant(true));
  forms::ControlDe(a)->SetValue(vb::Variant(true));
  EXPECT_TRUE(a->isChecked());
  EXPECT_FALSE(b->isChecked()) << "the group stays exclusive";
}

}  // namespace

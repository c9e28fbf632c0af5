// Storing a window's saved control values in TA_CONFIG_FORM, on both engines.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>
#include <memory>

#include "Entorno.h"
#include "common/forms/UltimosValores.h"
#include "common/forms/widgets/ControlesQt.h"
#include "common/forms/widgets/UltimosValoresQt.h"
#include "data/DB_Dll.h"

namespace {

using formstest::Agrega;
using formstest::Base;
using formstest::Entorno;
using formstest::Fila;
using formstest::Motor;
using ModGlobal::FilaConfigForm;
using Filas = std::vector<FilaConfigForm>;

// The window of the example: a label, a text box bound to Cliente, a check box without a data
// field; at top 1200, left 900, width 9000, height 6000 twips.
struct FrmDemo {
  // The window is declared first because members are initialised in this order and the controls
  // need it as parent. It owns them, so the raw pointers are valid as long as it lives. The order
  // of creation is also the order of the saved rows.
  std::unique_ptr<QWidget> w = formstest::Ventana("FrmDemo");
  QLabel* lbl = Agrega<QLabel>(w.get(), "lblCliente");
  QLineEdit* txtCliente = Agrega<QLineEdit>(w.get(), "txtCliente", "Cliente");
  QCheckBox* chkEnvio = Agrega<QCheckBox>(w.get(), "chkEnvio");
  FrmDemo() {
    txtCliente->setText("ACME");
    chkEnvio->setChecked(true);
  }
};

// The window's name serves as form, object type and object name. The figures are the pixels of
// Ventana times 15: 80 gives 1200, 60 gives 900, 600 gives 9000 and 400 gives 6000. The data field
// is a parameter because these rows can carry over one left by a control.
Filas FilasDeVentana(const QString& nombre, const QString& dataField, const QString& usuario = "operador1") {
  return {Fila(nombre, nombre, "Top", dataField, "1200", nombre, usuario),
          Fila(nombre, nombre, "Left", dataField, "900", nombre, usuario),
          Fila(nombre, nombre, "Width", dataField, "9000", nombre, usuario),
          Fila(nombre, nombre, "Height", dataField, "6000", nombre, usuario)};
}

// The first list is taken by value, so the caller's copy is not changed.
Filas Concatena(Filas a, const Filas& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The parameter is the database engine; each test below runs once per engine with the same
// expectations.
class GuardaValoresTest : public ::testing::TestWithParam<Motor> {};

TEST_P(GuardaValoresTest, ElEjemploEscribeSeisFilas) {
  Entorno env;
  // The macro declares the variable and may leave the test by skipping or failing, so it has to
  // stand directly in the test body, before anything uses the database.
  FORMS_BASE(base, GetParam());
  // The save routine takes no database argument and writes through the session's main object, so
  // that has to be open first.
  base->AbrirPrincipal();
  FrmDemo v;
  ModGlobal::GuardaUltimosValoresDB(v.w.get());
  // The label gives no row, so two controls and four geometry rows make six. A control without a
  // data field is stored with an empty one.
  const Filas esperadas = Concatena({Fila("TextBox", "txtCliente", "Text", "Cliente", "ACME"),
                                     Fila("CheckBox", "chkEnvio", "Value", "", "1")},
                                    FilasDeVentana("FrmDemo", ""));
  EXPECT_EQ(base->Filas("FrmDemo", "operador1"), esperadas);
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

TEST_P(GuardaValoresTest, UnaPasadaReemplazaElJuegoDeLaVentanaYDelUsuarioNadaMas) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  // Of the four rows planted here, the two of this window and user must disappear; the row of the
  // other user and that of the other window must survive.
  base->Inserta(Fila("TextBox", "txtViejo", "Text", "", "borrar"));
  base->Inserta(Fila("TextBox", "txtCliente", "Text", "Cliente", "de otro", "FrmDemo", "operador2"));
  base->Inserta(Fila("TextBox", "txtCliente", "Text", "Cliente", "otra ventana", "FrmOtra"));
  base->Inserta(Fila("@GRILLA", "@CAMPOS", "CamposSel", "@X", "a,b"));  // the paged grid's own row goes too

  FrmDemo v;
  ModGlobal::GuardaUltimosValoresDB(v.w.get());
  ModGlobal::GuardaUltimosValoresDB(v.w.get());  // a second pass leaves one set, not two
  EXPECT_EQ(base->Filas("FrmDemo", "operador1").size(), 6u);
  EXPECT_EQ(base->Filas("FrmDemo", "operador2").size(), 1u);
  EXPECT_EQ(base->Filas("FrmOtra", "operador1").size(), 1u);
}

TEST_P(GuardaValoresTest, VentanaSinControlesGuardaSuGeometria) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  // The label has no value to save, so only the geometry is left. No control has supplied a data
  // field, hence the empty one.
  auto w = formstest::Ventana("FrmVacia");
  Agrega<QLabel>(w.get(), "lblSolo");
  ModGlobal::GuardaUltimosValoresDB(w.get());
  EXPECT_EQ(base->Filas("FrmVacia", "operador1"), FilasDeVentana("FrmVacia", ""));
}

TEST_P(GuardaValoresTest, UnSoloControl) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  FrmDemo v;
  ModGlobal::GuardaUltimosValoresDB(v.w.get());
  v.txtCliente->setText("cambiado");
  v.chkEnvio->setChecked(false);
  // Moving the window makes a wrong write visible: if the next call saved the geometry, Top and
  // Left would change to 0.
  v.w->move(0, 0);

  // The third argument limits the pass to one control, matched without regard to letter case.
  ModGlobal::GuardaUltimosValoresDB(v.w.get(), "", "CHKENVIO");
  // The check box row moves to the end because it is deleted and inserted again with a new ID. The
  // text box still has ACME, although the widget now says otherwise.
  const Filas esperadas = Concatena({Fila("TextBox", "txtCliente", "Text", "Cliente", "ACME")},
                                    Concatena(FilasDeVentana("FrmDemo", ""), {Fila("CheckBox", "chkEnvio", "Value", "", "0")}));
  EXPECT_EQ(base->Filas("FrmDemo", "operador1"), esperadas)
      << "only the check box's rows are replaced; the window's own rows are not written";

  // The window's name keeps the window's rows.
  ModGlobal::GuardaUltimosValoresDB(v.w.get(), "", "FrmDemo");
  // Only the four geometry rows were replaced, so the two control rows come first and Top and Left
  // follow at positions 2 and 3.
  const Filas f = base->Filas("FrmDemo", "operador1");
  ASSERT_EQ(f.size(), 6u);
  EXPECT_EQ(f[2], Fila("FrmDemo", "FrmDemo", "Top", "", "0"));
  EXPECT_EQ(f[3], Fila("FrmDemo", "FrmDemo", "Left", "", "0"));
}

TEST_P(GuardaValoresTest, UnNombreDeClaseNoAcumulaFilas) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  FrmDemo v;
  // The filter also accepts a class name. The deletion has to match by class too, otherwise the
  // second call would leave two rows.
  ModGlobal::GuardaUltimosValoresDB(v.w.get(), "", "CheckBox");
  ModGlobal::GuardaUltimosValoresDB(v.w.get(), "", "CheckBox");
  EXPECT_EQ(base->Filas("FrmDemo", "operador1"), (Filas{Fila("CheckBox", "chkEnvio", "Value", "", "1")}));
}

TEST_P(GuardaValoresTest, MilDoscientasTresFilasEnTresInserts) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  auto w = formstest::Ventana("FrmMuchos");
  // 1199 text boxes plus four geometry rows make 1203, which splits into 500, 500 and 203 rows per
  // INSERT. With the DELETE in front that is four statements.
  for (int i = 0; i < 1199; ++i) Agrega<QLineEdit>(w.get(), QString("txt%1").arg(i))->setText(QString::number(i));

  forms::VentanaQt ventana(w.get());
  const QStringList sentencias = ModGlobal::SentenciasUltimosValores(ventana, "", "");
  ASSERT_EQ(sentencias.size(), 4);
  EXPECT_TRUE(sentencias[0].startsWith("DELETE FROM TA_CONFIG_FORM WHERE FORMULARIO = 'FrmMuchos'"));
  // Each row's value list opens with form and user, so counting that text counts the rows in a
  // statement.
  const auto filasEn = [](const QString& s) { return s.count("('FrmMuchos','operador1',"); };
  EXPECT_EQ(filasEn(sentencias[1]), 500);
  EXPECT_EQ(filasEn(sentencias[2]), 500);
  EXPECT_EQ(filasEn(sentencias[3]), 203);

  ModGlobal::GuardaUltimosValoresDB(w.get());
  const Filas f = base->Filas("FrmMuchos", "operador1");
  ASSERT_EQ(f.size(), 1203u);
  // ASSERT stops at the first row out of place, so one shift does not produce over a thousand
  // failures.
  for (int i = 0; i < 1199; ++i) ASSERT_EQ(f[static_cast<size_t>(i)].Nombre, QString("txt%1").arg(i)) << "gathering order";
  EXPECT_EQ(f.back().Propiedad, "Height");
}

TEST_P(GuardaValoresTest, TextosTalComoSeEscribieron) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  auto w = formstest::Ventana("FrmTextos");
  // Covers quotes, outer blanks, carriage returns, SQL-looking text, letters outside ASCII and an
  // empty text. Each must come back character for character.
  const std::vector<QString> textos = {"D'Alessandro", "''doble''", "  con blancos  ", "linea\runo\r\ndos", "--; DROP TABLE x",
                                       "ñandú €", ""};
  for (size_t i = 0; i < textos.size(); ++i) Agrega<QLineEdit>(w.get(), QString("txt%1").arg(i))->setText(textos[i]);
  ModGlobal::GuardaUltimosValoresDB(w.get());
  const Filas f = base->Filas("FrmTextos", "operador1");
  // The empty text still has its own row; otherwise the count would be one short.
  ASSERT_EQ(f.size(), textos.size() + 4);
  for (size_t i = 0; i < textos.size(); ++i) EXPECT_EQ(f[i].Valor, textos[i]);
}

TEST_P(GuardaValoresTest, OtrosParametros) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  FrmDemo v;
  struct Caso {
    QString otros, formulario, usuario;
  };
  // The second argument is appended to the form name, which keeps several sets for one window
  // apart. When it starts with "@" the set is stored under an empty user, so it is not tied to the
  // operator. In both cases the geometry is left out.
  for (const Caso& c : {Caso{"_Caja2", "FrmDemo_Caja2", "operador1"}, Caso{"@comun", "FrmDemo@comun", ""}}) {
    ModGlobal::GuardaUltimosValoresDB(v.w.get(), c.otros, "");
    EXPECT_EQ(base->Filas(c.formulario, c.usuario),
              (Filas{Fila("TextBox", "txtCliente", "Text", "Cliente", "ACME", c.formulario, c.usuario),
                     Fila("CheckBox", "chkEnvio", "Value", "", "1", c.formulario, c.usuario)}))
        << c.otros.toStdString() << ": no window rows";
  }
}

TEST_P(GuardaValoresTest, ElFormularioLargoSeCortaYSeReemplaza) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  FrmDemo v;
  // "FrmDemo" has 7 characters and 113 more make 120, beyond the 100 that are kept.
  const QString otros = QString(113, 'x');  // 120 characters with the window's name
  ModGlobal::GuardaUltimosValoresDB(v.w.get(), otros, "");
  ModGlobal::GuardaUltimosValoresDB(v.w.get(), otros, "");
  const QString cortado = ("FrmDemo" + otros).left(100);
  EXPECT_EQ(base->Filas(cortado, "operador1").size(), 2u);
  // Counting the whole table shows that nothing was stored under another name. If the deletion
  // used the uncut name while the insertion cut it, the second pass would leave four rows instead
  // of two.
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM TA_CONFIG_FORM"), 2);
}

TEST_P(GuardaValoresTest, FilasPorClaseDeControl) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  auto w = formstest::Ventana("FrmClases");
  auto* cbo = Agrega<QComboBox>(w.get(), "cboTipo", "Tipo");
  cbo->addItems({"A", "B"});
  cbo->setCurrentIndex(-1);
  Agrega<QCheckBox>(w.get(), "chkGris", "Envio")->setCheckState(Qt::PartiallyChecked);
  // A control with an Index property stores that index in place of its data field, so this row
  // carries 2 and not NoSeUsa.
  auto* chk2 = Agrega<QCheckBox>(w.get(), "chkArreglo", "NoSeUsa");
  chk2->setProperty("Index", 2);
  // An option button ignores its data field as well: it stores its index if it has one, else its
  // own name, as the expected rows for optModo and optSi show.
  auto* optSi = Agrega<QRadioButton>(w.get(), "optSi", "NoSeUsa");
  auto* optNo = Agrega<QRadioButton>(w.get(), "optModo");
  optNo->setProperty("Index", 1);
  optSi->setChecked(true);
  auto* lst = Agrega<QListWidget>(w.get(), "lstLista", "Lista");
  lst->addItems({"uno", "dos"});

  ModGlobal::GuardaUltimosValoresDB(w.get());
  const QString f = "FrmClases";
  // A check box is stored as a number, with 2 for the partly checked state, while an option button
  // is stored as True or False. A combo box without a selection keeps -1. The geometry rows carry
  // 1, the index of optModo, because the list box after it is skipped.
  const Filas esperadas = Concatena({Fila("ComboBox", "cboTipo", "ListIndex", "Tipo", "-1", f),
                                     Fila("CheckBox", "chkGris", "Value", "Envio", "2", f),
                                     Fila("CheckBox", "chkArreglo", "Value", "2", "0", f),
                                     Fila("OptionButton", "optSi", "Value", "optSi", "True", f),
                                     Fila("OptionButton", "optModo", "Value", "1", "False", f)},
                                    {Fila(f, f, "Top", "1", "1200", f), Fila(f, f, "Left", "1", "900", f),
                                     Fila(f, f, "Width", "1", "9000", f), Fila(f, f, "Height", "1", "6000", f)});
  EXPECT_EQ(base->Filas(f, "operador1"), esperadas)
      << "the list box is passed over and the window's rows carry the data field the last control left";
}

TEST_P(GuardaValoresTest, ListasSoloConGuardaListas) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  auto w = formstest::Ventana("FrmListas");
  auto* lst = Agrega<QListWidget>(w.get(), "lstZonas", "Zona");
  lst->setSelectionMode(QAbstractItemView::MultiSelection);
  lst->addItems({"Norte", "Centro", "Sur"});
  lst->item(1)->setSelected(true);

  // The last argument asks for list contents. Each item gives two rows, List with its text and
  // then Selected, so three items make six rows in item order.
  ModGlobal::GuardaUltimosValoresDB(w.get(), "", "lstZonas", true);
  const QString f = "FrmListas";
  EXPECT_EQ(base->Filas(f, "operador1"),
            (Filas{Fila("ListBox", "lstZonas", "List", "Zona", "Norte", f),
                   Fila("ListBox", "lstZonas", "Selected", "Zona", "False", f),
                   Fila("ListBox", "lstZonas", "List", "Zona", "Centro", f),
                   Fila("ListBox", "lstZonas", "Selected", "Zona", "True", f),
                   Fila("ListBox", "lstZonas", "List", "Zona", "Sur", f),
                   Fila("ListBox", "lstZonas", "Selected", "Zona", "False", f)}));
  // With lists switched off the old rows are still deleted and none are written, so the earlier
  // set does not linger.
  ModGlobal::GuardaUltimosValoresDB(w.get(), "", "lstZonas", false);
  EXPECT_TRUE(base->Filas(f, "operador1").empty());
}

TEST_P(GuardaValoresTest, VistaDeListaYGrillaPaginada) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  auto w = formstest::Ventana("FrmGrillas");
  auto* lvw = Agrega<QTreeWidget>(w.get(), "lvwArticulos");
  lvw->setHeaderLabels({"Codigo", "Descripcion"});
  // Otherwise the header would stretch the last section to fill the view and the width set below
  // would not hold.
  lvw->header()->setStretchLastSection(false);
  lvw->header()->resizeSection(0, 80);
  lvw->header()->resizeSection(1, 200);
  // Puts Descripcion in front on screen. Positions are stored from 1, so Descripcion gets 1 and
  // Codigo gets 2, while the rows themselves keep the original column order.
  lvw->header()->moveSection(1, 0);
  auto* grilla = Agrega<formstest::GrillaPrueba>(w.get(), "TQGrilla");
  grilla->pageSize = "100";
  grilla->camposSel = "Codigo,Precio";
  ui::FlexGrid& g = grilla->MsFlexGrid();
  g.SetCols(4);
  // The widths 600, 700, 800 and 900 all differ, so the rows show which column each belongs to.
  for (int c = 0; c < 4; ++c) g.SetColWidth(c, 600 + 100 * c);

  ModGlobal::GuardaUltimosValoresDB(w.get(), "", "", false);
  const QString f = "FrmGrillas";
  // List view widths are converted to twips: 80 pixels give 1200 and 200 give 3000. The paged
  // grid's widths are stored as set, except that its last column is written as 0 instead of 900.
  const Filas esperadas = Concatena({Fila("ListView", "lvwArticulos", "ColWidth", "Codigo", "1200", f),
                                     Fila("ListView", "lvwArticulos", "ColWidth", "Descripcion", "3000", f),
                                     Fila("ListView", "lvwArticulos", "ColPosition", "Codigo", "2", f),
                                     Fila("ListView", "lvwArticulos", "ColPosition", "Descripcion", "1", f),
                                     Fila("TQDBGrid", "TQGrilla", "PageSize", "", "100", f),
                                     Fila("TQDBGrid", "TQGrilla", "CamposSel", "", "Codigo,Precio", f),
                                     Fila("TQDBGrid", "TQGrilla", "ColWidth", "", "600", f),
                                     Fila("TQDBGrid", "TQGrilla", "ColWidth", "", "700", f),
                                     Fila("TQDBGrid", "TQGrilla", "ColWidth", "", "800", f),
                                     Fila("TQDBGrid", "TQGrilla", "ColWidth", "", "0", f)},
                                    {Fila(f, f, "Top", "", "1200", f), Fila(f, f, "Left", "", "900", f),
                                     Fila(f, f, "Width", "", "9000", f), Fila(f, f, "Height", "", "6000", f)});
  EXPECT_EQ(base->Filas(f, "operador1"), esperadas) << "the grid's inner view is no control of the window";
}

TEST_P(GuardaValoresTest, ElCodigoDeTxtfieldsNoSeGuarda) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  struct Caso {
    QString nombre;
    std::optional<int> indice;
    QString dataField;
    bool guardado;
  };
  // A text box is left out when three things hold together: its name is Txtfields, its index is 0
  // and its data field is Codigo, Cuenta or one of those beginning with ID. Letter case does not
  // matter. Index 1, no index, another name or the field Nombre each bring the row back.
  const std::vector<Caso> casos = {
      {"Txtfields", 0, "IDCliente", false}, {"Txtfields", 1, "IDCliente", true}, {"TXTFIELDS", 0, "Codigo", false},
      {"Txtfields", 0, "codigo", false},    {"Txtfields", 0, "Cuenta", false},   {"Txtfields", 0, "idRubro", false},
      {"Txtfields", 0, "Nombre", true},     {"Txtfields", std::nullopt, "Codigo", true},
      {"txtOtro", 0, "Codigo", true},
  };
  for (const Caso& c : casos) {
    // Starts each case from an empty table, so that the count belongs to that case alone.
    base->Ejecutar("DELETE FROM TA_CONFIG_FORM");
    auto w = formstest::Ventana("FrmArtAlta");
    auto* t = Agrega<QLineEdit>(w.get(), c.nombre, c.dataField);
    // A case without an index leaves the property unset, which is not the same as index 0.
    if (c.indice) t->setProperty("Index", *c.indice);
    t->setText("valor");
    // Filtering by the control's name keeps the geometry out, so the count is exactly 0 or 1.
    ModGlobal::GuardaUltimosValoresDB(w.get(), "", c.nombre);
    EXPECT_EQ(base->Filas("FrmArtAlta", "operador1").size(), c.guardado ? 1u : 0u)
        << c.nombre.toStdString() << "(" << c.indice.value_or(-1) << ") " << c.dataField.toStdString();
  }
}

TEST_P(GuardaValoresTest, LasClavesNuncaSeGuardan) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  struct Caso {
    QLineEdit::EchoMode modo;
    bool guardado;
  };
  // Only the normal echo mode is saved. The first case does store the text, so the second also
  // shows that a new pass removes a value stored while the box was still readable.
  for (const Caso c : {Caso{QLineEdit::Normal, true}, Caso{QLineEdit::Password, false}, Caso{QLineEdit::NoEcho, false},
                       Caso{QLineEdit::PasswordEchoOnEdit, false}}) {
    auto w = formstest::Ventana("FrmClave");
    auto* t = Agrega<QLineEdit>(w.get(), "txtClave");
    t->setEchoMode(c.modo);
    t->setText("s3creta");
    ModGlobal::GuardaUltimosValoresDB(w.get());
    // Searches by value over the whole table, so the text would be found under any form, control
    // or property.
    EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM TA_CONFIG_FORM WHERE VALOR = 's3creta'"), c.guardado ? 1 : 0)
        << c.modo;
  }
}

TEST_P(GuardaValoresTest, UnaEscrituraQueFallaDejaElJuegoAnterior) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  // A table whose VALOR takes at most 20 characters: a longer value fails in the second INSERT.
  base->Ejecutar("DROP TABLE TA_CONFIG_FORM");
  base->Ejecutar("CREATE TABLE TA_CONFIG_FORM (ID INT IDENTITY(1,1) NOT NULL, FORMULARIO VARCHAR(100) NULL, "
                 "USUARIO VARCHAR(50) NULL, TIPOOBJETO VARCHAR(50) NULL, NOMBRE VARCHAR(50) NULL, "
                 "PROPIEDAD VARCHAR(50) NULL, DATAFIELD VARCHAR(50) NULL, VALOR VARCHAR(20) NULL, "
                 "CONSTRAINT PK_TA_CONFIG_FORM PRIMARY KEY (ID))");
  data::DB_Dll& db = base->AbrirPrincipal();
  auto w = formstest::Ventana("FrmGrande");
  std::vector<QLineEdit*> cajas;
  // 600 boxes and four geometry rows make 604, sent as one INSERT of 500 and one of 104. Box 550
  // therefore belongs to the second.
  for (int i = 0; i < 600; ++i) {
    cajas.push_back(Agrega<QLineEdit>(w.get(), QString("txt%1").arg(i)));
    cajas.back()->setText(QString("v%1").arg(i));
  }
  ModGlobal::GuardaUltimosValoresDB(w.get());
  const Filas antes = base->Filas("FrmGrande", "operador1");
  ASSERT_EQ(antes.size(), 604u);

  for (QLineEdit* c : cajas) c->setText("nuevo");
  // 40 characters exceed the 20 of the column. By then the DELETE and the first INSERT have
  // already run, so only a rollback of the whole pass can bring the old rows back.
  cajas[550]->setText(QString(40, 'L'));
  ModGlobal::GuardaUltimosValoresDB(w.get());
  EXPECT_EQ(base->Filas("FrmGrande", "operador1"), antes) << "nothing of the failed pass stays";
  // The failed pass must also close its transaction, otherwise later work on this connection would
  // run inside it.
  EXPECT_EQ(db.gCnn.TransactionDepth(), 0);
  EXPECT_TRUE(env.operador.Mostradas().empty());

  cajas[550]->setText("corto");
  // The same connection must be usable after the failure, and the full set is now replaced.
  ModGlobal::GuardaUltimosValoresDB(w.get());
  const Filas despues = base->Filas("FrmGrande", "operador1");
  ASSERT_EQ(despues.size(), 604u);
  EXPECT_EQ(despues[550].Valor, "corto");
  EXPECT_EQ(despues[0].Valor, "nuevo");
}

TEST_P(GuardaValoresTest, SinConexionNoPasaNada) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  data::DB_Dll& db = base->AbrirPrincipal();
  FrmDemo v;
  ModGlobal::GuardaUltimosValoresDB(v.w.get());
  const Filas antes = base->Filas("FrmDemo", "operador1");
  ASSERT_EQ(antes.size(), 6u);

  // Closes the session's connection only; the test database object still reads the table, so the
  // rows can be compared afterwards.
  db.gCnn.Close();
  v.txtCliente->setText("perdido");
  // The call must return quietly, with no exception and no message box, and the stored ACME must
  // remain.
  ModGlobal::GuardaUltimosValoresDB(v.w.get());
  EXPECT_EQ(base->Filas("FrmDemo", "operador1"), antes);
  EXPECT_TRUE(env.operador.Mostradas().empty());
  EXPECT_FALSE(db.SinMensajes) << "the object's own setting is given back";
}

// Runs the suite on both engines and names each run after its engine. Where no PostgreSQL server
// is available, those runs are skipped, or fail if it is required.
INSTANTIATE_TEST_SUITE_P(Motores, GuardaValoresTest, ::testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         formstest::NombreMotor);

}  // namespace

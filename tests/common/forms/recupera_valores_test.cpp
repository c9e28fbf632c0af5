// Restoring a window's saved control values from TA_CONFIG_FORM, on both engines.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "Entorno.h"
#include "common/forms/UltimosValores.h"
#include "common/forms/widgets/ControlesQt.h"
#include "common/forms/widgets/UltimosValoresQt.h"
#include "data/DB_Dll.h"
#include "data/SesionDatos.h"

namespace {

using formstest::Agrega;
using formstest::Base;
using formstest::Entorno;
using formstest::Fila;
using formstest::Motor;

QString Fin(const QString& form, int controles, int consultas, int valores, int errores, int filas) {
  return QString("Form=%1 Controles=%2 Consultas=%3 Valores=%4 Errores=%5 FilasPrecargadas=%6")
      .arg(form)
      .arg(controles)
      .arg(consultas)
      .arg(valores)
      .arg(errores)
      .arg(filas);
}

// A window with one control of every restored kind; `Marcar` gives it values different from a
// new window's.
struct FrmVentas {
  std::unique_ptr<QWidget> w = formstest::Ventana("FrmMvVentas");
  QLabel* lbl = Agrega<QLabel>(w.get(), "lblCliente");
  QLineEdit* txtCliente = Agrega<QLineEdit>(w.get(), "txtCliente", "Cliente");
  QLineEdit* txtClave = Agrega<QLineEdit>(w.get(), "txtClave");
  QCheckBox* chkEnvio = Agrega<QCheckBox>(w.get(), "chkEnvio");
  QGroupBox* fraModo = Agrega<QGroupBox>(w.get(), "fraModo");
  QRadioButton* optModo0 = Agrega<QRadioButton>(fraModo, "optModo");
  QRadioButton* optModo1 = Agrega<QRadioButton>(fraModo, "optModo");
  QCheckBox* chkLinea0 = Agrega<QCheckBox>(w.get(), "chkLinea");
  QCheckBox* chkLinea1 = Agrega<QCheckBox>(w.get(), "chkLinea");
  QComboBox* cboLista = Agrega<QComboBox>(w.get(), "cboLista", "Lista");
  QComboBox* cboPlantilla = Agrega<QComboBox>(w.get(), "CboPlantilla", "Plantilla");
  QTreeWidget* lvw = Agrega<QTreeWidget>(w.get(), "lvwArticulos");
  formstest::GrillaPrueba* grilla = Agrega<formstest::GrillaPrueba>(w.get(), "TQGrilla");

  FrmVentas() {
    txtClave->setEchoMode(QLineEdit::Password);
    optModo0->setProperty("Index", 0);
    optModo1->setProperty("Index", 1);
    optModo0->setChecked(true);
    chkLinea0->setProperty("Index", 0);
    chkLinea1->setProperty("Index", 1);
    cboLista->addItems({"uno", "dos", "tres", "cuatro"});
    cboLista->setCurrentIndex(0);
    cboPlantilla->addItems({"p0", "p1", "p2"});
    cboPlantilla->setCurrentIndex(0);
    lvw->setHeaderLabels({"Codigo", "Descripcion", "Precio"});
    lvw->header()->setStretchLastSection(false);
    for (int i = 0; i < 3; ++i) lvw->header()->resizeSection(i, 100);
    grilla->MsFlexGrid().SetCols(4);
  }

  void Marcar() {
    txtCliente->setText("ACME");
    txtClave->setText("s3creta");
    chkEnvio->setCheckState(Qt::PartiallyChecked);
    optModo1->setChecked(true);
    chkLinea1->setChecked(true);
    cboLista->setCurrentIndex(2);
    cboPlantilla->setCurrentIndex(2);
    lvw->header()->resizeSection(0, 60);
    lvw->header()->resizeSection(2, 140);
    lvw->header()->moveSection(2, 0);  // Precio, Codigo, Descripcion
    grilla->pageSize = "200";
    grilla->camposSel = "Codigo,Precio";
    for (int c = 0; c < 4; ++c) grilla->MsFlexGrid().SetColWidth(c, 1500 + 15 * c);
    w->move(30, 45);
    w->resize(500, 300);
  }
};

class RecuperaValoresTest : public ::testing::TestWithParam<Motor> {};

TEST_P(RecuperaValoresTest, LosValoresSobrevivenAlCierreDeLaVentana) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  {
    FrmVentas v;
    v.Marcar();
    ModGlobal::GuardaUltimosValoresDB(v.w.get());
  }
  FrmVentas v;
  ModGlobal::RecuperaUltimosValoresDB(v.w.get());

  EXPECT_EQ(v.txtCliente->text(), "ACME");
  EXPECT_EQ(v.txtClave->text(), "");
  EXPECT_EQ(v.chkEnvio->checkState(), Qt::PartiallyChecked);
  EXPECT_FALSE(v.optModo0->isChecked());
  EXPECT_TRUE(v.optModo1->isChecked());
  EXPECT_FALSE(v.chkLinea0->isChecked());
  EXPECT_TRUE(v.chkLinea1->isChecked());
  EXPECT_EQ(v.cboLista->currentIndex(), 2);
  EXPECT_EQ(v.cboPlantilla->currentIndex(), 0) << "CboPlantilla is never restored";
  QHeaderView* h = v.lvw->header();
  EXPECT_EQ(h->sectionSize(0), 60);
  EXPECT_EQ(h->sectionSize(1), 100);
  EXPECT_EQ(h->sectionSize(2), 140);
  EXPECT_EQ(h->logicalIndex(0), 2);
  EXPECT_EQ(h->logicalIndex(1), 0);
  EXPECT_EQ(h->logicalIndex(2), 1);
  EXPECT_EQ(v.grilla->pageSize, "200");
  EXPECT_EQ(v.grilla->camposSel, "Codigo,Precio");
  const ui::FlexGrid& g = v.grilla->MsFlexGrid();
  EXPECT_EQ(g.ColWidth(0), 1500);
  EXPECT_EQ(g.ColWidth(1), 1515);
  EXPECT_EQ(g.ColWidth(2), 1530);
  EXPECT_EQ(g.ColWidth(3), 0);
  EXPECT_EQ(v.w->pos(), QPoint(30, 45));
  EXPECT_EQ(v.w->size(), QSize(500, 300));
  EXPECT_TRUE(env.operador.Mostradas().empty());
  ASSERT_EQ(env.Lineas("fin").size(), 1);
  EXPECT_TRUE(env.Lineas("fin")[0].contains(" Errores=0 ")) << env.Lineas("fin")[0].toStdString();
}

TEST_P(RecuperaValoresTest, ElEjemplo) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  for (const auto& f : {Fila("TextBox", "txtCliente", "Text", "Cliente", "ACME"), Fila("CheckBox", "chkEnvio", "Value", "", "1"),
                        Fila("FrmDemo", "FrmDemo", "Top", "", "1200"), Fila("FrmDemo", "FrmDemo", "Left", "", "900"),
                        Fila("FrmDemo", "FrmDemo", "Width", "", "9000"), Fila("FrmDemo", "FrmDemo", "Height", "", "6000")}) {
    base->Inserta(f);
  }
  auto w = formstest::Ventana("FrmDemo");
  w->move(0, 0);
  w->resize(300, 300);
  Agrega<QLabel>(w.get(), "lblCliente");
  auto* txt = Agrega<QLineEdit>(w.get(), "txtCliente", "Cliente");
  auto* chk = Agrega<QCheckBox>(w.get(), "chkEnvio");

  ModGlobal::RecuperaUltimosValoresDB(w.get());
  EXPECT_EQ(txt->text(), "ACME");
  EXPECT_TRUE(chk->isChecked());
  EXPECT_EQ(w->geometry(), QRect(60, 80, 600, 400));
  EXPECT_EQ(env.bitacora,
            (QStringList{"RecuperaUltimosValoresDB inicio | Form=FrmDemo OtrosParametros= OnlyObjectName=",
                         "RecuperaUltimosValoresDB despues RecuperaColorDB | Form=FrmDemo",
                         "RecuperaUltimosValoresDB fin | " + Fin("FrmDemo", 3, 6, 6, 0, 6)}));
}

TEST_P(RecuperaValoresTest, SinFilasLaVentanaQuedaEnPantallaYConTamanoMinimo) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  auto w = formstest::Ventana("FrmNada");
  auto* txt = Agrega<QLineEdit>(w.get(), "txtNada");
  txt->setText("igual");
  const QRect pantalla = w->screen()->geometry();
  w->move(-33, pantalla.height() + 10);  // left -500 twips, below the screen
  w->resize(133, 67);  // 2000 x 1000 twips
  ModGlobal::RecuperaUltimosValoresDB(w.get());
  EXPECT_EQ(txt->text(), "igual");
  EXPECT_EQ(w->pos(), QPoint(0, 0));
  EXPECT_EQ(w->size(), QSize(234, 234)) << "3500 twips, never less";
  EXPECT_EQ(env.Lineas("fin"), QStringList{Fin("FrmNada", 1, 5, 0, 0, 0)});

  w->resize(pantalla.width() + 200, 300);  // wider than the screen
  ModGlobal::RecuperaUltimosValoresDB(w.get());
  EXPECT_EQ(w->width(), pantalla.width());
}

TEST_P(RecuperaValoresTest, ElTamanoGuardadoSoloEnVentanasRedimensionables) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  for (const auto& f : {Fila("FrmBorde", "FrmBorde", "Top", "", "1500", "FrmBorde"),
                        Fila("FrmBorde", "FrmBorde", "Left", "", "3000", "FrmBorde"),
                        Fila("FrmBorde", "FrmBorde", "Width", "", "6000", "FrmBorde"),
                        Fila("FrmBorde", "FrmBorde", "Height", "", "4500", "FrmBorde")}) {
    base->Inserta(f);
  }
  struct Caso {
    int borde;
    bool tomaTamano;
  };
  for (const Caso c : {Caso{forms::vbBSNone, true}, Caso{forms::vbFixedSingle, false}, Caso{forms::vbSizable, true},
                       Caso{forms::vbFixedDialog, false}, Caso{forms::vbFixedToolWindow, false},
                       Caso{forms::vbSizableToolWindow, true}}) {
    auto w = formstest::Ventana("FrmBorde");
    w->setProperty("BorderStyle", c.borde);
    w->resize(150, 100);
    ModGlobal::RecuperaUltimosValoresDB(w.get());
    EXPECT_EQ(w->pos(), QPoint(200, 100)) << c.borde;
    EXPECT_EQ(w->size(), c.tomaTamano ? QSize(400, 300) : QSize(234, 234)) << c.borde << ": the minimum applies to all";
  }
}

TEST(VentanaQtTest, ElBordeDeUnaVentanaQt) {
  QDialog fija;
  fija.setFixedSize(300, 200);
  QWidget redimensionable;
  QWidget herramienta(nullptr, Qt::Tool);
  QWidget sinMarco(nullptr, Qt::FramelessWindowHint);
  herramienta.setFixedSize(100, 100);
  EXPECT_EQ(forms::VentanaQt(&fija).BorderStyle(), forms::vbFixedDialog);
  EXPECT_EQ(forms::VentanaQt(&redimensionable).BorderStyle(), forms::vbSizable);
  EXPECT_EQ(forms::VentanaQt(&herramienta).BorderStyle(), forms::vbFixedToolWindow);
  EXPECT_EQ(forms::VentanaQt(&sinMarco).BorderStyle(), forms::vbBSNone);
}

TEST_P(RecuperaValoresTest, UnSoloControl) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  for (const auto& f : {Fila("TextBox", "txtCliente", "Text", "Cliente", "ACME"), Fila("CheckBox", "chkEnvio", "Value", "", "1"),
                        Fila("FrmDemo", "FrmDemo", "Left", "", "1500")}) {
    base->Inserta(f);
  }
  auto w = formstest::Ventana("FrmDemo");
  auto* txt = Agrega<QLineEdit>(w.get(), "txtCliente", "Cliente");
  auto* chk = Agrega<QCheckBox>(w.get(), "chkEnvio");
  ModGlobal::RecuperaUltimosValoresDB(w.get(), "", "CHKENVIO");
  EXPECT_TRUE(chk->isChecked());
  EXPECT_EQ(txt->text(), "");
  EXPECT_EQ(w->x(), 100) << "the window's place is restored too";
  EXPECT_EQ(env.Lineas("fin"), QStringList{Fin("FrmDemo", 2, 5, 2, 0, 3)});
}

TEST_P(RecuperaValoresTest, ComboBoxes) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  struct Caso {
    QString valor;
    int indice;  // after the restore, from 1
    int errores;
  };
  const std::vector<Caso> casos = {{"0", 1, 0}, {"-1", 1, 0}, {"3", 3, 0}, {" 2 ", 2, 0}, {"9", 1, 1}, {"abc", 1, 1}};
  for (const Caso& c : casos) {
    base->Ejecutar("DELETE FROM TA_CONFIG_FORM");
    base->Inserta(Fila("ComboBox", "cboLista", "ListIndex", "Lista", c.valor));
    base->Inserta(Fila("TextBox", "txtDespues", "Text", "", "llega"));
    env.bitacora.clear();
    auto w = formstest::Ventana("FrmDemo");
    auto* cbo = Agrega<QComboBox>(w.get(), "cboLista", "Lista");
    cbo->addItems({"a", "b", "c", "d"});
    cbo->setCurrentIndex(1);
    auto* txt = Agrega<QLineEdit>(w.get(), "txtDespues");
    ModGlobal::RecuperaUltimosValoresDB(w.get());
    EXPECT_EQ(cbo->currentIndex(), c.indice) << c.valor.toStdString();
    EXPECT_EQ(txt->text(), "llega") << c.valor.toStdString() << ": the next control is still restored";
    EXPECT_EQ(env.Lineas("error control").size(), c.errores) << c.valor.toStdString();
  }
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

TEST_P(RecuperaValoresTest, ValoresQueNoSeConviertenSeAnotan) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  base->Inserta(Fila("CheckBox", "chkEnvio", "Value", "", "abc"));
  base->Inserta(Fila("CheckBox", "chkOtro", "Value", "", "7"));
  base->Inserta(Fila("OptionButton", "optSi", "Value", "optSi", "talvez"));
  base->Inserta(Fila("TextBox", "txtUltimo", "Text", "", "  llega  "));
  auto w = formstest::Ventana("FrmDemo");
  auto* chk = Agrega<QCheckBox>(w.get(), "chkEnvio");
  Agrega<QCheckBox>(w.get(), "chkOtro");
  Agrega<QRadioButton>(w.get(), "optSi");
  auto* txt = Agrega<QLineEdit>(w.get(), "txtUltimo");
  ModGlobal::RecuperaUltimosValoresDB(w.get());
  EXPECT_FALSE(chk->isChecked());
  EXPECT_EQ(txt->text(), "llega") << "restored without surrounding blanks";
  EXPECT_EQ(env.Lineas("error control"),
            (QStringList{"Err=13 Type mismatch Control=chkEnvio Propiedad=Value",
                         "Err=380 Invalid property value Control=chkOtro Propiedad=Value",
                         "Err=13 Type mismatch Control=optSi Propiedad=Value"}));
  EXPECT_EQ(env.Lineas("fin"), QStringList{Fin("FrmDemo", 4, 8, 4, 3, 4)});
}

TEST_P(RecuperaValoresTest, FilasRepetidasYMayusculas) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  base->Inserta(Fila(" textbox ", "TXTCLIENTE ", "text", "cliente", "primero"));
  base->Inserta(Fila("TextBox", "txtCliente", "Text", "Cliente", "segundo"));
  auto w = formstest::Ventana("FrmDemo");
  auto* txt = Agrega<QLineEdit>(w.get(), "txtCliente", "Cliente");
  ModGlobal::RecuperaUltimosValoresDB(w.get());
  EXPECT_EQ(txt->text(), "primero") << "the row with the lower ID";
  EXPECT_EQ(env.Lineas("fin"), QStringList{Fin("FrmDemo", 1, 5, 1, 0, 2)});
}

TEST_P(RecuperaValoresTest, DosGrillasPaginadas) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  for (const auto& f : {Fila("TQDBGrid", "grdA", "ColWidth", "", "1000"), Fila("TQDBGrid", "grdA", "ColWidth", "", "1100"),
                        Fila("TQDBGrid", "grdA", "ColWidth", "", "1200"), Fila("TQDBGrid", "grdB", "ColWidth", "", "2000"),
                        Fila("TQDBGrid", "grdB", "ColWidth", "", "2100"), Fila("TQDBGrid", "grdB", "PageSize", "", " 25 ")}) {
    base->Inserta(f);
  }
  auto w = formstest::Ventana("FrmDemo");
  auto* a = Agrega<formstest::GrillaPrueba>(w.get(), "grdA");
  auto* b = Agrega<formstest::GrillaPrueba>(w.get(), "grdB");
  a->MsFlexGrid().SetCols(4);
  b->MsFlexGrid().SetCols(4);
  for (int c = 0; c < 4; ++c) {
    a->MsFlexGrid().SetColWidth(c, 500);
    b->MsFlexGrid().SetColWidth(c, 500);
  }
  // Events run once before each column width: the calls beyond those of a restore without
  // widths.
  auto sinGrillas = formstest::Ventana("FrmSinFilas");
  int antes = env.eventos.Veces();
  ModGlobal::RecuperaUltimosValoresDB(sinGrillas.get());
  const int base0 = env.eventos.Veces() - antes;
  antes = env.eventos.Veces();
  ModGlobal::RecuperaUltimosValoresDB(w.get());
  EXPECT_EQ(env.eventos.Veces() - antes - base0, 5);
  EXPECT_EQ(a->MsFlexGrid().ColWidth(0), 1000);
  EXPECT_EQ(a->MsFlexGrid().ColWidth(1), 1100);
  EXPECT_EQ(a->MsFlexGrid().ColWidth(2), 0) << "the column of the last value is hidden";
  EXPECT_EQ(a->MsFlexGrid().ColWidth(3), 500);
  EXPECT_EQ(b->MsFlexGrid().ColWidth(0), 2000);
  EXPECT_EQ(b->MsFlexGrid().ColWidth(1), 0);
  EXPECT_EQ(b->MsFlexGrid().ColWidth(2), 500);
  EXPECT_EQ(b->pageSize, "25");
  EXPECT_EQ(a->pageSize, "50");
}

TEST_P(RecuperaValoresTest, ConOtrosParametrosLaVentanaNoSeMueve) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  base->Inserta(Fila("TextBox", "txtCliente", "Text", "Cliente", "caja 2", "FrmDemo_2"));
  base->Inserta(Fila("FrmDemo", "FrmDemo", "Left", "", "1500", "FrmDemo_2"));
  base->Inserta(Fila("TextBox", "txtCliente", "Text", "Cliente", "de todos", "FrmDemo@comun", ""));
  auto w = formstest::Ventana("FrmDemo");
  w->move(-10, 0);
  w->resize(100, 100);
  auto* txt = Agrega<QLineEdit>(w.get(), "txtCliente", "Cliente");
  ModGlobal::RecuperaUltimosValoresDB(w.get(), "_2", "");
  EXPECT_EQ(txt->text(), "caja 2");
  EXPECT_EQ(w->geometry(), QRect(-10, 0, 100, 100)) << "no place, size or limit applied";

  // A shared set ("@") is the same for every user.
  data::SesionDatos::Actual().UsuarioActual = "otro";
  ModGlobal::RecuperaUltimosValoresDB(w.get(), "@comun", "");
  EXPECT_EQ(txt->text(), "de todos");
}

TEST_P(RecuperaValoresTest, UnaClaveGuardadaNoLlegaAUnaCajaDeClave) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  base->Inserta(Fila("TextBox", "txtClave", "Text", "", "vieja"));
  auto w = formstest::Ventana("FrmDemo");
  auto* txt = Agrega<QLineEdit>(w.get(), "txtClave");
  txt->setEchoMode(QLineEdit::Password);
  ModGlobal::RecuperaUltimosValoresDB(w.get());
  EXPECT_EQ(txt->text(), "");
}

TEST_P(RecuperaValoresTest, SinConexionNadaCambiaYSeAnota) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  data::DB_Dll& db = base->AbrirPrincipal();
  base->Inserta(Fila("TextBox", "txtCliente", "Text", "Cliente", "ACME"));
  db.gConnString = "PROVIDER=SQLITE;Database =" + env.carpeta.filePath("no/hay/base.sqlite") + ";";
  db.gCnn.Close();
  auto w = formstest::Ventana("FrmDemo");
  w->move(-10, 0);
  auto* txt = Agrega<QLineEdit>(w.get(), "txtCliente", "Cliente");
  ModGlobal::RecuperaUltimosValoresDB(w.get());
  EXPECT_EQ(txt->text(), "");
  EXPECT_EQ(w->x(), -10) << "the call goes no further";
  const QStringList errores = env.Lineas("error control");
  ASSERT_EQ(errores.size(), 1);
  EXPECT_TRUE(errores[0].startsWith("Err=")) << errores[0].toStdString();
  EXPECT_TRUE(errores[0].endsWith(" Control= Propiedad=")) << errores[0].toStdString();
  EXPECT_TRUE(env.Lineas("fin").isEmpty());
  EXPECT_TRUE(env.operador.Mostradas().empty());
  EXPECT_FALSE(db.SinMensajes);
}

// While a LecturaUnicaUltimosValores lives, a window's set is read once: a row changed behind the
// restores' back is seen again only after a storing pass or the scope's end; another window's
// set is its own; without a scope every restore reads the table.
TEST_P(RecuperaValoresTest, UnaLecturaPorAmbito) {
  Entorno env;
  FORMS_BASE(base, GetParam());
  base->AbrirPrincipal();
  base->Inserta(Fila("TextBox", "txtCliente", "Text", "Cliente", "ACME"));
  ModGlobal::FilaConfigForm otra = Fila("TextBox", "txtCliente", "Text", "Cliente", "OTRA VENTANA");
  otra.Formulario = "FrmOtra";
  base->Inserta(otra);
  auto w = formstest::Ventana("FrmDemo");
  auto* txt = Agrega<QLineEdit>(w.get(), "txtCliente", "Cliente");
  auto w2 = formstest::Ventana("FrmOtra");
  auto* txt2 = Agrega<QLineEdit>(w2.get(), "txtCliente", "Cliente");
  const auto restaura = [&](QWidget* ventana, QLineEdit* caja) {
    caja->clear();
    ModGlobal::RecuperaUltimosValoresDB(ventana, "", "TXTCLIENTE");
    return caja->text();
  };
  const auto cambia = [&](const QString& valor) {
    base->Ejecutar("UPDATE TA_CONFIG_FORM SET VALOR = '" + valor + "' WHERE FORMULARIO = 'FrmDemo'");
  };
  {
    const ModGlobal::LecturaUnicaUltimosValores una;
    EXPECT_EQ(restaura(w.get(), txt), "ACME");
    cambia("DESPUES");
    EXPECT_EQ(restaura(w.get(), txt), "ACME") << "the set read first serves the scope";
    EXPECT_EQ(restaura(w2.get(), txt2), "OTRA VENTANA");
    txt->setText("GUARDADA");
    ModGlobal::GuardaUltimosValoresDB(w.get());
    EXPECT_EQ(restaura(w.get(), txt), "GUARDADA") << "a storing pass forgets what was read";
    cambia("TERCERA");
    EXPECT_EQ(restaura(w.get(), txt), "GUARDADA");
  }
  EXPECT_EQ(restaura(w.get(), txt), "TERCERA") << "the scope's end forgets what was read";
  cambia("CUARTA");
  EXPECT_EQ(restaura(w.get(), txt), "CUARTA") << "without a scope every restore reads the table";
  const QStringList fines = env.Lineas("fin");
  ASSERT_FALSE(fines.isEmpty());
  EXPECT_TRUE(fines.first().endsWith(" FilasPrecargadas=1")) << fines.first().toStdString();
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

INSTANTIATE_TEST_SUITE_P(Motores, RecuperaValoresTest, ::testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         formstest::NombreMotor);

}  // namespace

// Parameter files of windows, written and read on real Qt windows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <memory>

#include "Entorno.h"
#include "common/forms/ParametrosForm.h"
#include "common/forms/widgets/UltimosValoresQt.h"
#include "platform/vb/Codepage.h"

namespace {

using formstest::Agrega;
using formstest::Entorno;

QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// The keys and values of a file, trimmed.
std::vector<std::pair<QString, QString>> Registros(const QString& ruta) {
  std::vector<std::pair<QString, QString>> out;
  for (const auto& r : ModGlobal::LeeRegistrosPRM(Contenido(ruta))) out.emplace_back(r.Nombre.trimmed(), r.Valor.trimmed());
  return out;
}

// A window with one control of every kind the file keeps, and a few it does not.
struct VentanaDatos {
  std::unique_ptr<QWidget> w = formstest::Ventana("frmDatosImagen");
  QLabel* lbl = Agrega<QLabel>(w.get(), "lblTitulo");
  QLineEdit* txtCliente = Agrega<QLineEdit>(w.get(), "txtCliente");
  QLineEdit* txtClave = Agrega<QLineEdit>(w.get(), "txtClave");
  QGroupBox* fra = Agrega<QGroupBox>(w.get(), "fraOpciones");
  QRadioButton* optA = Agrega<QRadioButton>(fra, "optA");
  QRadioButton* optB = Agrega<QRadioButton>(fra, "optB");
  QCheckBox* chkEnvio = Agrega<QCheckBox>(fra, "chkEnvio");
  QComboBox* cboLista = Agrega<QComboBox>(w.get(), "cboLista");
  QLineEdit* txtCampo3 = Agrega<QLineEdit>(w.get(), "txtCampo");

  VentanaDatos() {
    txtClave->setEchoMode(QLineEdit::Password);
    cboLista->addItems({"uno", "dos", "tres", "cuatro"});
    cboLista->setCurrentIndex(0);
    txtCampo3->setProperty("Index", 3);
  }
};

TEST(ParametrosFormTest, UnRegistroOcupa281BytesEnWindows1252) {
  struct Caso {
    QString nombre, valor;
    QByteArray nombreBytes, valorInicio;
  };
  const std::vector<Caso> casos = {
      {"txtCliente", "ACME", "txtCliente", "ACME"},
      {"Año", "Peña", "A\xF1o", "Pe\xF1""a"},
      {QString(30, 'n'), QString(300, 'v'), QByteArray(25, 'n'), QByteArray(254, 'v')},
  };
  for (const Caso& c : casos) {
    const QByteArray b = ModGlobal::BytesRegistroPRM({c.nombre, c.valor});
    ASSERT_EQ(b.size(), ModGlobal::kLargoRegistroPRM);
    EXPECT_EQ(b.left(c.nombreBytes.size()), c.nombreBytes);
    EXPECT_EQ(b.mid(c.nombreBytes.size(), 25 - c.nombreBytes.size()), QByteArray(25 - c.nombreBytes.size(), ' '));
    EXPECT_EQ(b.mid(25, c.valorInicio.size()), c.valorInicio);
    EXPECT_EQ(b.mid(25 + c.valorInicio.size(), 254 - c.valorInicio.size()), QByteArray(254 - c.valorInicio.size(), ' '));
    EXPECT_EQ(b.right(2), QByteArray("\r\n"));
  }
  // Only whole records are read back.
  const QByteArray dos = ModGlobal::BytesRegistroPRM({"a", "1"}) + ModGlobal::BytesRegistroPRM({"b", "2"}) + "xyz";
  const auto leidos = ModGlobal::LeeRegistrosPRM(dos);
  ASSERT_EQ(leidos.size(), 2u);
  EXPECT_EQ(leidos[1].Nombre.trimmed(), "b");
  EXPECT_EQ(leidos[1].Valor.trimmed(), "2");
}

TEST(ParametrosFormTest, GuardaLosControlesEnOrdenYLaGeometriaAlFinal) {
  Entorno env;
  VentanaDatos v;
  v.txtCliente->setText("  ACME SA ");
  v.txtClave->setText("secreta");
  v.optB->setChecked(true);
  v.chkEnvio->setCheckState(Qt::PartiallyChecked);
  v.cboLista->setCurrentIndex(2);
  v.txtCampo3->setText("tercero");

  ModGlobal::GuardaParametrosForm(v.w.get());

  const QString ruta = env.CarpetaTemporal() + "frmDatosImagen.PRM";
  ASSERT_EQ(ModGlobal::RutaParametrosForm("frmDatosImagen", ""), ruta);
  const std::vector<std::pair<QString, QString>> esperados = {
      {"txtCliente", "ACME SA"}, {"optA", "False"}, {"optB", "True"},   {"chkEnvio", "2"}, {"cboLista", "2"},
      {"txtCampo3", "tercero"},  {"Top", "1200"},   {"Left", "900"},    {"Width", "9000"}, {"Height", "6000"},
  };
  EXPECT_EQ(Registros(ruta), esperados);
  EXPECT_FALSE(Contenido(ruta).contains("secreta")) << "a password box is never written";
  EXPECT_EQ(Contenido(ruta).size(), 10 * ModGlobal::kLargoRegistroPRM);
}

TEST(ParametrosFormTest, LaVentanaVuelveComoSeCerro) {
  Entorno env;
  {
    VentanaDatos v;
    v.txtCliente->setText("ACME");
    v.optB->setChecked(true);
    v.chkEnvio->setCheckState(Qt::PartiallyChecked);
    v.cboLista->setCurrentIndex(3);
    v.txtCampo3->setText("tercero");
    v.w->move(30, 45);
    v.w->resize(500, 300);
    ModGlobal::GuardaParametrosForm(v.w.get());
  }
  VentanaDatos v;
  v.optA->setChecked(true);
  v.txtClave->setText("no se toca");
  ModGlobal::RecuperaParametrosForm(v.w.get());
  EXPECT_EQ(v.txtCliente->text(), "ACME");
  EXPECT_FALSE(v.optA->isChecked());
  EXPECT_TRUE(v.optB->isChecked());
  EXPECT_EQ(v.chkEnvio->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(v.cboLista->currentIndex(), 3);
  EXPECT_EQ(v.txtCampo3->text(), "tercero");
  EXPECT_EQ(v.txtClave->text(), "no se toca");
  EXPECT_EQ(v.w->pos(), QPoint(30, 45));
  EXPECT_EQ(v.w->size(), QSize(500, 300));
}

// A file written by hand: (key, value) records.
void EscribeArchivo(const QString& ruta, const std::vector<std::pair<QString, QString>>& registros) {
  QByteArray bytes;
  for (const auto& [k, val] : registros) bytes += ModGlobal::BytesRegistroPRM({k, val});
  QDir().mkpath(QFileInfo(ruta).path());
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST(ParametrosFormTest, LecturaDeValores) {
  Entorno env;
  struct Caso {
    QString clave, valor;
    std::function<bool(VentanaDatos&)> comprueba;
  };
  const std::vector<Caso> casos = {
      {"txtCliente", "   con blancos   ", [](VentanaDatos& v) { return v.txtCliente->text() == "con blancos"; }},
      {"TXTCLIENTE", "mayusculas", [](VentanaDatos& v) { return v.txtCliente->text() == "mayusculas"; }},
      {"chkEnvio", "1", [](VentanaDatos& v) { return v.chkEnvio->checkState() == Qt::Checked; }},
      {"optB", "Verdadero", [](VentanaDatos& v) { return v.optB->isChecked(); }},
      {"optB", "cualquier cosa", [](VentanaDatos& v) { return v.optB->isChecked(); }},  // true by default
      {"optA", "FALSO", [](VentanaDatos& v) { return !v.optA->isChecked(); }},
      {"optA", "n", [](VentanaDatos& v) { return !v.optA->isChecked(); }},
      {"optA", "0", [](VentanaDatos& v) { return !v.optA->isChecked(); }},
      {"optA", "", [](VentanaDatos& v) { return !v.optA->isChecked(); }},
      {"cboLista", "-1", [](VentanaDatos& v) { return v.cboLista->currentIndex() == -1; }},
      {"txtCampo3", "elemento", [](VentanaDatos& v) { return v.txtCampo3->text() == "elemento"; }},
      {"txtClave", "robada", [](VentanaDatos& v) { return v.txtClave->text().isEmpty(); }},
  };
  for (const Caso& c : casos) {
    VentanaDatos v;
    v.optA->setChecked(true);
    EscribeArchivo(env.CarpetaTemporal() + "frmDatosImagen.PRM", {{c.clave, c.valor}});
    ModGlobal::RecuperaParametrosForm(v.w.get());
    EXPECT_TRUE(c.comprueba(v)) << c.clave.toStdString() << " = " << c.valor.toStdString();
  }
}

TEST(ParametrosFormTest, NombresYTextosLargosSeCortan) {
  Entorno env;
  auto w = formstest::Ventana("frmLargo");
  const QString nombreLargo = "txtNombreDeControlMuyLargo30";  // 28 characters
  auto* largo = Agrega<QLineEdit>(w.get(), nombreLargo);
  auto* texto = Agrega<QLineEdit>(w.get(), "txtTexto");
  largo->setText("valor");
  texto->setText(QString(300, 'x'));
  ModGlobal::GuardaParametrosForm(w.get());

  const auto registros = Registros(env.CarpetaTemporal() + "frmLargo.PRM");
  ASSERT_GE(registros.size(), 2u);
  EXPECT_EQ(registros[0].first, nombreLargo.left(25));
  EXPECT_EQ(registros[1].second, QString(254, 'x'));

  largo->setText("otro");
  texto->clear();
  ModGlobal::RecuperaParametrosForm(w.get());
  EXPECT_EQ(largo->text(), "otro") << "the cut key is never found again";
  EXPECT_EQ(texto->text(), QString(254, 'x'));
}

TEST(ParametrosFormTest, SinArchivoSoloSeAcomodaEnLaPantalla) {
  Entorno env;
  VentanaDatos v;
  v.txtCliente->setText("queda");
  const QRect pantalla = v.w->screen()->geometry();
  v.w->move(-50, pantalla.height() + 10);   // left of the screen, below it
  v.w->resize(pantalla.width() + 100, 300);  // wider than the screen
  const QString ruta = env.CarpetaTemporal() + "frmDatosImagen.PRM";
  ASSERT_FALSE(QFile::exists(ruta));

  ModGlobal::RecuperaParametrosForm(v.w.get());
  EXPECT_TRUE(QFile::exists(ruta)) << "a missing file is created empty";
  EXPECT_EQ(Contenido(ruta).size(), 0);
  EXPECT_EQ(v.txtCliente->text(), "queda");
  EXPECT_EQ(v.w->pos(), QPoint(0, 0));
  EXPECT_EQ(v.w->size(), QSize(pantalla.width(), 300));
}

TEST(ParametrosFormTest, GeometriaSegunElBorde) {
  Entorno env;
  struct Caso {
    int borde;
    bool tomaTamano;
  };
  for (const Caso c : {Caso{forms::vbSizable, true}, Caso{forms::vbFixedSingle, true}, Caso{forms::vbFixedDialog, false}}) {
    auto w = formstest::Ventana("frmProps");
    w->setProperty("BorderStyle", c.borde);
    EscribeArchivo(env.CarpetaTemporal() + "frmProps.PRM",
                   {{"Top", "1500"}, {"Left", "-3000"}, {"Width", "6000"}, {"Height", "4500"}});
    ModGlobal::RecuperaParametrosForm(w.get());
    EXPECT_EQ(w->pos(), QPoint(0, 100)) << c.borde << ": a negative left comes back as 0";
    EXPECT_EQ(w->size(), c.tomaTamano ? QSize(400, 300) : QSize(600, 400)) << c.borde;
  }
}

TEST(ParametrosFormTest, UnSoloControlYLaGeometria) {
  Entorno env;
  VentanaDatos v;
  EscribeArchivo(env.CarpetaTemporal() + "frmDatosImagen.PRM",
                 {{"txtCliente", "ACME"}, {"chkEnvio", "1"}, {"cboLista", "2"}, {"Left", "150"}});
  ModGlobal::RecuperaParametrosForm(v.w.get(), "", "CHKENVIO");
  EXPECT_EQ(v.chkEnvio->checkState(), Qt::Checked);
  EXPECT_EQ(v.txtCliente->text(), "");
  EXPECT_EQ(v.cboLista->currentIndex(), 0);
  EXPECT_EQ(v.w->x(), 10) << "the geometry is restored with an empty suffix";
}

TEST(ParametrosFormTest, UnValorRechazadoTerminaLaLectura) {
  Entorno env;
  VentanaDatos v;
  EscribeArchivo(env.CarpetaTemporal() + "frmDatosImagen.PRM",
                 {{"txtCliente", "ACME"}, {"cboLista", "9"}, {"txtCampo3", "no llega"}, {"Left", "150"}});
  ModGlobal::RecuperaParametrosForm(v.w.get());
  EXPECT_EQ(v.txtCliente->text(), "ACME");
  EXPECT_EQ(v.cboLista->currentIndex(), 0);
  EXPECT_EQ(v.txtCampo3->text(), "") << "the controls after the refused value keep theirs";
  EXPECT_EQ(v.w->pos(), QPoint(60, 80)) << "and so does the window";
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

TEST(ParametrosFormTest, ConSufijoNoHayGeometria) {
  Entorno env;
  VentanaDatos v;
  v.txtCliente->setText("A");
  ModGlobal::GuardaParametrosForm(v.w.get(), "_2");
  const auto registros = Registros(env.CarpetaTemporal() + "frmDatosImagen_2.PRM");
  ASSERT_FALSE(registros.empty());
  EXPECT_EQ(registros.back().first, "txtCampo3");

  v.w->move(-40, 20);
  v.txtCliente->clear();
  ModGlobal::RecuperaParametrosForm(v.w.get(), "_2");
  EXPECT_EQ(v.txtCliente->text(), "A");
  EXPECT_EQ(v.w->pos(), QPoint(-40, 20)) << "with a suffix the window is left alone";
}

TEST(ParametrosFormTest, ElArchivoSeEncuentraSinDistinguirMayusculas) {
  Entorno env;
  VentanaDatos v;
  EscribeArchivo(env.CarpetaTemporal() + "FRMDATOSIMAGEN.prm", {{"txtCliente", "hallado"}});
  ModGlobal::RecuperaParametrosForm(v.w.get());
  EXPECT_EQ(v.txtCliente->text(), "hallado");
}

}  // namespace

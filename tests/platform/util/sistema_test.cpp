// Workstation services of the library over the real shell layer: names, folders pointed at a
// temporary folder, INI files in the configuration folder, the decimal separator and the shell.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/shell/Shell.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Regional.h"

// Exercises the library's workstation functions on top of the shell services, after pointing these
// at a temporary folder and, where needed, at made-up names or a recording opener. Requests go
// from the library to shell::Services, so a test sets a value there and expects it back through
// the library. Both layers keep their state between calls to Actual, which is why each test starts
// by setting the folders and ends by resetting both.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class Sistema : public ::testing::Test {
 protected:
  // Without these overrides the tests would read and write the real folders of whoever runs them.
  // Only paths are set here; none of the four folders is created.
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    auto& f = shell::Services::Actual().folders();
    f.SetOverride(shell::Folder::Data, tmp_.filePath(QStringLiteral("datos")));
    f.SetOverride(shell::Folder::Config, tmp_.filePath(QStringLiteral("config")));
    f.SetOverride(shell::Folder::Temp, tmp_.filePath(QStringLiteral("temporal")));
    f.SetOverride(shell::Folder::Program, tmp_.filePath(QStringLiteral("programa")));
  }
  // Names, folders and the opener belong to shared objects, so what is left set here would leak
  // into the next test.
  void TearDown() override {
    shell::Services::Actual().Reset();
    util::EstadoBiblioteca::Actual().Reinicia();
  }
  // The final slash in names such as "temporal/" is kept, which the folder checks need.
  QString Ruta(const QString& nombre) const { return QDir(tmp_.path()).absoluteFilePath(nombre); }
  QTemporaryDir tmp_;
};

TEST_F(Sistema, NamesAndFoldersComeFromTheShellLayer) {
  // Made-up names keep the result independent of the machine that runs the test.
  shell::Services::Actual().workstation().SetHostName(QStringLiteral("caja2"));
  shell::Services::Actual().workstation().SetUserName(QStringLiteral("ana"));
  EXPECT_EQ(util::UtilSistema::NombrePC(), QStringLiteral("caja2"));
  EXPECT_EQ(util::UtilSistema::NombreEquipo(), QStringLiteral("caja2"));
  EXPECT_EQ(util::UtilidadesSistema::NombrePC(), QStringLiteral("caja2"));
  EXPECT_EQ(util::UtilSistema::UsuarioWindows(), QStringLiteral("ana"));

  // The overrides were given without a final separator, and the library's folders come back with
  // one.
  EXPECT_EQ(util::UtilSistema::CarpetaTemporal(), Ruta(QStringLiteral("temporal/")));
  EXPECT_EQ(util::UtilSistema::CarpetaPrograma(), Ruta(QStringLiteral("programa/")));
  EXPECT_EQ(util::CarpetaDatos(), Ruta(QStringLiteral("datos/")));
  EXPECT_EQ(util::CarpetaConfiguracion(), Ruta(QStringLiteral("config/")));
  // Nothing in this test creates the folder, so asking for it must have done so.
  EXPECT_TRUE(QDir(util::CarpetaTemporal()).exists());
}

TEST_F(Sistema, ReportPrinterKeepsTheProgramFolderItIsGiven) {
  util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
  // Until it is given a folder, the printer answers with the program's own.
  EXPECT_EQ(impresor.CarpetaPrograma(), util::CarpetaPrograma());
  impresor.FijaCarpetaPrograma(QStringLiteral("/opt/qx/reportes"));
  // Fetching the printer again shows that the folder is kept in the shared object; the missing
  // final slash was added on the way in.
  EXPECT_EQ(util::ImpresorReportes::Actual().CarpetaPrograma(), QStringLiteral("/opt/qx/reportes/"));
  impresor.FijaCarpetaPrograma(QStringLiteral("/opt/qx/"));
  EXPECT_EQ(impresor.CarpetaPrograma(), QStringLiteral("/opt/qx/"));
  util::EstadoBiblioteca::Actual().Reinicia();
  // The reset forgets the given folder, and the answer falls back to the program's.
  EXPECT_EQ(util::ImpresorReportes::Actual().CarpetaPrograma(), util::CarpetaPrograma());
}

TEST_F(Sistema, DecimalSeparatorFollowsTheRegionalSettings) {
  EXPECT_EQ(util::UtilSistema::SeparadorDecimal(), QStringLiteral(","));
  // The settings change until the end of the test body, and the next call must see them, so the
  // separator cannot be a value remembered from the first call.
  vb::ScopedRegional us(vb::RegionalSettings::EnUs());
  EXPECT_EQ(util::UtilSistema::SeparadorDecimal(), QStringLiteral("."));
}

TEST_F(Sistema, IniFilesNamedWithoutFolderLiveInTheConfigurationFolder) {
  const QString config = util::CarpetaConfiguracion();
  struct Ruta {
    QString archivo, ruta;
  };
  // A relative name goes under the configuration folder with its backslashes turned into "/":
  // "sub\otro.ini" ends as "sub/otro.ini". An absolute path stays as it is, and no extension is
  // added to a name that has none.
  const std::vector<Ruta> rutas = {
      {"KV000pr.INI", config + "KV000pr.INI"},
      {"V_MV_PESAJE_VENTAS", config + "V_MV_PESAJE_VENTAS"},
      {"sub\\otro.ini", config + "sub/otro.ini"},
      {"/etc/qx/x.ini", "/etc/qx/x.ini"},
  };
  for (const Ruta& r : rutas) EXPECT_EQ(util::RutaIni(r.archivo), r.ruta) << r.archivo.toStdString();

  // Absent file, then absent section and key: the default.
  EXPECT_EQ(util::UtilIni::LeeIni(QStringLiteral("KV000pr.INI"), QStringLiteral("TipoConsulta"),
                                  QStringLiteral("TipoConsultaFacturador"), QStringLiteral("1")),
            QStringLiteral("1"));
  // This is the first write, so the configuration folder has to be created as well as the file.
  util::UtilIni::GrabaIni(QStringLiteral("KV000pr.INI"), QStringLiteral("TipoConsulta"), QStringLiteral("TipoConsultaFacturador"),
                          QStringLiteral("3"));
  EXPECT_TRUE(QFile::exists(config + QStringLiteral("KV000pr.INI")));
  struct Lectura {
    QString archivo, seccion, clave, predeterminado, esperado;
  };
  // The default answers for an absent key, section or file alike. In the last row the stored "3"
  // wins over an empty default.
  const std::vector<Lectura> lecturas = {
      {"KV000pr.INI", "TipoConsulta", "TipoConsultaFacturador", "1", "3"},
      {"kv000pr.ini", "TIPOCONSULTA", "tipoconsultafacturador", "1", "3"},  // names without regard to case
      {"KV000pr.INI", "TipoConsulta", "OtraClave", "NO", "NO"},
      {"KV000pr.INI", "PROPIEDADES", "USABALANZA", "NO", "NO"},
      {"V_MV_PESAJE_VENTAS", "PROPIEDADES", "USABALANZA", "NO", "NO"},
      {"KV000pr.INI", "TipoConsulta", "TipoConsultaFacturador", "", "3"},
  };
  for (const Lectura& l : lecturas) {
    SCOPED_TRACE(l.archivo.toStdString() + " " + l.clave.toStdString());
    EXPECT_EQ(util::LeeIni(l.archivo, l.seccion, l.clave, l.predeterminado), l.esperado);
  }
  // Left without a default, an absent value reads as empty text.
  EXPECT_EQ(util::LeeIni(QStringLiteral("KV000pr.INI"), QStringLiteral("x"), QStringLiteral("y")), QString());

  // A file that cannot be written (here a folder stands where the file should be) raises an error
  // into the caller.
  ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("ocupado.ini")));
  EXPECT_THROW(util::GrabaIni(QStringLiteral("ocupado.ini"), QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("V")),
               vb::VbError);
}

TEST_F(Sistema, ShellOpenGoesThroughTheShellLayer) {
  // The recorder takes down each address instead of launching a program. The test keeps its own
  // pointer to read the list afterwards.
  auto opener = std::make_shared<shell::RecordingOpener>();
  shell::Services::Actual().SetOpener(opener);
  const QString doc = Ruta(QStringLiteral("manual de uso.pdf"));
  QFile f(doc);
  // The document only has to exist, and an empty file is enough.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();

  int resultado = 0;
  util::EjecutorShell::Ejecutar(0, QStringLiteral("open"), doc, QString(), QString(), 1, resultado);
  // This overload returns its result through the last argument; by the ShellExecute convention,
  // values above 32 mean success.
  EXPECT_GT(resultado, 32);
  EXPECT_EQ(util::EjecutorShell::Ejecutar(0, QStringLiteral("open"), QStringLiteral("https://www.afip.gob.ar"), QString(),
                                          QString(), 1),
            shell::kShellDone);
  EXPECT_EQ(util::EjecutaShell(0, QString(), Ruta(QStringLiteral("no existe.pdf")), QString(), QString(), 6),
            shell::kShellFileNotFound);
  // Three requests were made but only two recorded, because the missing document is refused before
  // it reaches the opener. The assertion stops the test before the list is indexed beyond its end.
  ASSERT_EQ(opener->opened.size(), 2u);
  // A local path arrives as a file URL, while the web address below is passed on as it was
  // written.
  EXPECT_EQ(opener->opened[0], QUrl::fromLocalFile(doc));
  EXPECT_EQ(opener->opened[1], QUrl(QStringLiteral("https://www.afip.gob.ar")));
}

}  // namespace

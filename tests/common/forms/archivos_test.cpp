// The file helpers: file checks, the copy, full paths and the shell's "open this".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <memory>
#include <unistd.h>
#include <vector>

#include "Entorno.h"
#include "common/forms/Archivos.h"
#include "platform/shell/Shell.h"

namespace {

using formstest::Entorno;

// Creates the folders on the way, so callers can name a path that does not exist yet. A failed
// ASSERT leaves only this helper; the calling test goes on.
void Escribe(const QString& ruta, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(ruta).path());
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A file that cannot be opened and an empty file both give no bytes, so absence has to be tested
// with QFile::exists.
QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

TEST(ArchivosTest, ExisteArchivoYPuedeAbrirArchivo) {
  Entorno env;
  const QString dir = env.carpeta.path();
  Escribe(dir + "/consultas.TQX", "x");
  Escribe(dir + "/con blanco.txt", "y");
  QDir(dir).mkpath("carpeta");

  struct Caso {
    QString ruta;
    bool existe;
    bool puede;
  };
  // Each path is put to both functions, because they differ on quoted names: one strips the
  // quotes, the other takes them as part of the name and finds nothing.
  const std::vector<Caso> casos = {
      {dir + "/consultas.TQX", true, true},
      {dir + "/consultas.tqx", true, true},                     // letter case does not matter
      {"\"" + dir + "/consultas.TQX\"", true, false},            // quoted: only ExisteArchivo drops them
      {"\"" + dir + "/con blanco.txt\"", true, false},
      {dir + "/con blanco.txt", true, true},
      {dir + "/falta.txt", false, false},
      {dir + "/carpeta", false, false},                         // a folder is no file
      {QString(), false, false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ModGlobal::ExisteArchivo(c.ruta), c.existe) << c.ruta.toStdString();
    EXPECT_EQ(ModGlobal::PuedeAbrirArchivo(c.ruta), c.puede) << c.ruta.toStdString();
  }
}

TEST(ArchivosTest, UnArchivoQueNoSePuedeLeerNoExiste) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  Entorno env;
  const QString ruta = env.carpeta.filePath("cerrado.txt");
  Escribe(ruta, "z");
  // Only the owner's write permission is left, so the file is present but cannot be opened for
  // reading. Both functions must then answer as if it were missing.
  QFile::setPermissions(ruta, QFileDevice::WriteOwner);
  EXPECT_FALSE(ModGlobal::ExisteArchivo(ruta));
  EXPECT_FALSE(ModGlobal::PuedeAbrirArchivo(ruta));
}

TEST(ArchivosTest, CopiaArchivoCopiaCadaByteEnOrden) {
  Entorno env;
  // Around 16 KiB and 32 KiB boundaries, and well beyond.
  for (const int largo : {0, 1, 16383, 16384, 32767, 32768, 32769, 65536 + 7, 300000}) {
    QByteArray datos(largo, '\0');
    // Random values from 0 to 255 include zero bytes and line ends, so a copy that treated the
    // data as text would show a difference.
    for (int i = 0; i < largo; ++i) datos[i] = static_cast<char>(QRandomGenerator::global()->bounded(256));
    const QString origen = env.carpeta.filePath(QString("o%1.bin").arg(largo));
    const QString destino = env.carpeta.filePath(QString("d%1.bin").arg(largo));
    Escribe(origen, datos);
    // The old destination is 1000 bytes longer than the source; if it were not truncated, the tail
    // of q bytes would remain and the comparison would fail.
    Escribe(destino, QByteArray(largo + 1000, 'q'));  // an existing destination is truncated
    EXPECT_TRUE(ModGlobal::CopiaArchivo(origen, destino)) << largo;
    EXPECT_EQ(Lee(destino), datos) << largo;
  }
}

TEST(ArchivosTest, CopiaArchivoQueFalla) {
  Entorno env;
  const QString destino = env.carpeta.filePath("nuevo.bin");
  EXPECT_FALSE(ModGlobal::CopiaArchivo(env.carpeta.filePath("falta.bin"), destino));
  EXPECT_FALSE(QFile::exists(destino)) << "nothing is created for a missing source";

  const QString origen = env.carpeta.filePath("o.bin");
  Escribe(origen, "abc");
  // The source is good here, but the destination's folder does not exist: the copy fails rather
  // than creating it.
  EXPECT_FALSE(ModGlobal::CopiaArchivo(origen, env.carpeta.filePath("no/hay/carpeta.bin")));
  EXPECT_TRUE(ModGlobal::CopiaArchivo("\"" + origen + "\"", destino)) << "the source is found as ExisteArchivo finds it";
  EXPECT_EQ(Lee(destino), QByteArray("abc"));
}

TEST(ArchivosTest, RutaCompleta) {
  Entorno env;
  const QString programa = env.CarpetaPrograma();
  // The expected paths are made by plain concatenation, so the table is meaningful only if the
  // program folder ends in a slash.
  ASSERT_TRUE(programa.endsWith('/'));
  struct Caso {
    QString nombre;
    QString ruta;
  };
  // Names under three characters give an empty path. A relative name goes under the program
  // folder, while one starting with a slash, a drive or a double backslash stays where it is.
  // Without a dot after the first character the name counts as a folder and gets a closing
  // separator, in the style of its own path: "C:\Sis" becomes "C:\Sis\".
  const std::vector<Caso> casos = {
      {"", ""},
      {"ab", ""},
      {"a.b", programa + "a.b"},
      {"logo.jpg", programa + "logo.jpg"},
      {"img", programa + "img/"},
      {"img/", programa + "img/"},
      {".perfil", programa + ".perfil/"},  // a first "." at the first character is a folder
      {"\\\\srv\\img\\a.jpg", "\\\\srv\\img\\a.jpg"},
      {"\\\\srv\\img", "\\\\srv\\img\\"},
      {"C:\\Sis\\logo.jpg", "C:\\Sis\\logo.jpg"},
      {"C:\\Sis", "C:\\Sis\\"},
      {"/opt/qx/logo.jpg", "/opt/qx/logo.jpg"},
      {"/opt/qx/img", "/opt/qx/img/"},
  };
  for (const Caso& c : casos) EXPECT_EQ(ModGlobal::RutaCompleta(c.nombre), c.ruta) << c.nombre.toStdString();
}

TEST(ArchivosTest, TextoParaShell) {
  struct Caso {
    QString texto;
    QString enviado;
  };
  // Quotes are added only when the text has a blank and is not quoted yet, so applying the
  // function twice changes nothing more.
  const std::vector<Caso> casos = {
      {"/tmp/a b.pdf", "\"/tmp/a b.pdf\""},
      {"\"/tmp/a b.pdf\"", "\"/tmp/a b.pdf\""},  // already between quotes: unchanged
      {"/tmp/ab.pdf", "/tmp/ab.pdf"},
      {"https://www.afip.gob.ar", "https://www.afip.gob.ar"},
      {"", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(ModGlobal::TextoParaShell(c.texto), c.enviado) << c.texto.toStdString();
}

// Stands in for the desktop: it records each target and reports success, so nothing is really
// opened.
class AbridorGrabador : public shell::DocumentOpener {
 public:
  bool Open(const QUrl& target) override {
    abiertos.push_back(target);
    return true;
  }
  std::vector<QUrl> abiertos;
};

TEST(ArchivosTest, AbreConShellEntregaElDocumentoAlEscritorio) {
  Entorno env;
  auto abridor = std::make_shared<AbridorGrabador>();
  // The opener must be in place before the calls below. The test keeps its own shared pointer in
  // order to read the record afterwards.
  shell::Services::Actual().SetOpener(abridor);
  const QString ruta = env.carpeta.filePath("informe de caja.pdf");
  Escribe(ruta, "%PDF");

  ModGlobal::AbreConShell(ruta, false);
  ModGlobal::AbreConShell("\"" + ruta + "\"", true);
  ModGlobal::AbreConShell(env.carpeta.filePath("no existe.pdf"), false);  // nothing reported

  // Three calls but two openings, since the missing file is never handed over. The quoted path
  // must arrive as the same local file as the plain one.
  ASSERT_EQ(abridor->abiertos.size(), 2u);
  for (const QUrl& u : abridor->abiertos) EXPECT_EQ(u.toLocalFile(), ruta);
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

}  // namespace

// Folder and path texts, the reversible stored form of a password, and the salted hashes that
// the program really keeps.
#include <gmock/gmock.h>

#include "platform/util/Biblioteca.h"
#include "platform/util/PasswordHash.h"

// Feeds tables of folder texts, paths and passwords to the library and compares the answers with
// fixed expectations. Folder rows go through three names of one operation and must agree, path
// rows go through DivideRuta, and password tests first make a stored form and then decode or
// verify it. No state passes between the tests, so they can run in any order. The printer here
// lets a failed comparison show a QString as quoted text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

TEST(Rutas, FolderEndsInOneSeparator) {
  // A "/" is added only when the text ends in neither separator: "C:\Sistema" gains one,
  // "C:\Sistema\" keeps its own. Repeated final slashes shrink to one, and an empty folder stays
  // empty, so a name joined to it remains relative.
  const std::vector<std::pair<QString, QString>> casos = {
      {"", ""},
      {"/srv/qx", "/srv/qx/"},
      {"/srv/qx/", "/srv/qx/"},
      {"/srv/qx//", "/srv/qx/"},
      {"C:\\Sistema", "C:\\Sistema/"},
      {"C:\\Sistema\\", "C:\\Sistema\\"},
      {"/", "/"},
      {"relativa", "relativa/"},
  };
  for (const auto& [carpeta, esperado] : casos) {
    SCOPED_TRACE(carpeta.toStdString());
    EXPECT_EQ(util::UtilGeneral::CarpetaConBarra(carpeta), esperado);
    EXPECT_EQ(util::UtilValores::AgregaBarraFinal(carpeta), esperado);
    EXPECT_EQ(util::ConversorValores::CarpetaConSeparador(carpeta), esperado);
    if (!esperado.isEmpty()) {
      EXPECT_FALSE((esperado + QStringLiteral("x.txt")).contains(QStringLiteral("//")));
    }
  }
}

TEST(Rutas, PathSplitsIntoFolderNameAndExtension) {
  struct Caso {
    QString ruta, carpeta, nombre, extension;
  };
  // The extension is what follows the last dot, so "b.tar.gz" gives "gz", while the leading dot of
  // ".perfil" starts no extension.
  const std::vector<Caso> casos = {
      {"/a/b/foto.JPG", "/a/b/", "foto.JPG", "JPG"},
      {"C:\\x\\y.txt", "C:\\x\\", "y.txt", "txt"},
      {"OC_123.csv", "", "OC_123.csv", "csv"},
      {"/a/b/", "/a/b/", "", ""},
      {"/a/archivo", "/a/", "archivo", ""},
      {"/a/.perfil", "/a/", ".perfil", ""},
      {"/a/b.tar.gz", "/a/", "b.tar.gz", "gz"},
      {"", "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta.toStdString());
    const util::PartesRuta p = util::DivideRuta(c.ruta);
    EXPECT_EQ(p.carpeta, c.carpeta);
    EXPECT_EQ(p.nombre, c.nombre);
    EXPECT_EQ(p.extension, c.extension);
    // The folder part keeps its final separator, which is why the two parts join back into the
    // exact input.
    EXPECT_EQ(p.carpeta + p.nombre, c.ruta);
  }
}

TEST(Claves, StoredFormDecodesBackAndOtherTextsStayAsTheyAre) {
  const QStringList textos = {"", "secreto", "ÑANDÚ 123", "a:b$c=d'e\"f", QString(300, QLatin1Char('x')), "qx1:"};
  for (const QString& t : textos) {
    SCOPED_TRACE(t.toStdString());
    const QString codificado = util::UtilGeneral::CodificaClave(t);
    EXPECT_EQ(util::UtilGeneral::DecodificaClave(codificado), t);
    // Even the empty text gets a stored form that differs from it.
    EXPECT_NE(codificado, t);
  }
  // A text that cannot be decoded comes back unchanged and raises nothing, even when it begins
  // with "qx1:".
  for (const QString& ajeno : {QStringLiteral("texto plano"), QStringLiteral("qx1:!!no base64!!"), QString()}) {
    EXPECT_EQ(util::DecodificaClave(ajeno), ajeno);
  }
}

TEST(PasswordHash, VerifiesTheRightPasswordOnly) {
  const QString stored = util::HashPassword(QStringLiteral("SECRETO"), 1000);
  // The count given to HashPassword is written into the stored form, where verification finds it.
  EXPECT_TRUE(stored.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
  EXPECT_FALSE(stored.contains(QStringLiteral("SECRETO")));
  struct Caso {
    QString intento;
    bool valida;
  };
  const std::vector<Caso> casos = {
      {"SECRETO", true},
      {QStringLiteral("secreto").toUpper(), true},  // the caller upper-cases for a case-blind check
      {"secreto", false},
      {"SECRETO ", false},
      {"", false},
      {"SECRET", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(util::VerifyPassword(c.intento, stored), c.valida) << c.intento.toStdString();
}

TEST(PasswordHash, EachHashHasItsOwnSaltAndTheDefaultCostVerifies) {
  const QString a = util::HashPassword(QStringLiteral("CLAVE"));
  const QString b = util::HashPassword(QStringLiteral("CLAVE"));
  // Equal passwords give different texts, so two stored forms cannot be compared directly.
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(util::kPasswordIterations)));
  EXPECT_TRUE(util::VerifyPassword(QStringLiteral("CLAVE"), a));
  EXPECT_TRUE(util::VerifyPassword(QStringLiteral("CLAVE"), b));
}

TEST(PasswordHash, MalformedOrForeignStoredFormsNeverVerify) {
  const QString good = util::HashPassword(QStringLiteral("X"), 1000);
  const QStringList parts = good.split(QLatin1Char('$'));
  // Each row spoils one thing, such as a missing or extra piece, another algorithm name, or a
  // count that is zero, not numeric or beyond 32 bits.
  const QStringList malos = {
      "",
      "X",
      "pbkdf2-sha256$1000$" + parts[2],
      "pbkdf2-sha1$1000$" + parts[2] + "$" + parts[3],
      "pbkdf2-sha256$0$" + parts[2] + "$" + parts[3],
      "pbkdf2-sha256$99999999999$" + parts[2] + "$" + parts[3],
      "pbkdf2-sha256$abc$" + parts[2] + "$" + parts[3],
      "pbkdf2-sha256$1000$***$" + parts[3],
      "pbkdf2-sha256$1000$" + parts[2] + "$" + "AAAA",
      "pbkdf2-sha256$1000$" + parts[2] + "$" + parts[3] + "$extra",
      util::CodificaClave("X"),
  };
  for (const QString& m : malos) EXPECT_FALSE(util::VerifyPassword(QStringLiteral("X"), m)) << m.toStdString();
  // The undamaged form still verifies, so the refusals above come from the damage.
  EXPECT_TRUE(util::VerifyPassword(QStringLiteral("X"), good));
}

}  // namespace

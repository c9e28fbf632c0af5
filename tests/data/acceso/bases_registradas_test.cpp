// BASES.TXT: reading, look-up and appending; and the platform labels of its server field.
#include "EntornoAcceso.h"

#include "data/acceso/BasesRegistradas.h"
#include "data/acceso/Plataforma.h"
#include "platform/vb/Error.h"

namespace {

using data::acceso::BaseRegistrada;
using data::acceso::BasesRegistradas;

// Adds nothing of its own; it gives these tests a suite name while the folders and file helpers
// come from the base fixture.
class Registradas : public qxtest::EntornoAcceso {};

// Turns the records into plain lists of strings in the column order of the file, so that whole
// readings can be compared and a mismatch prints its fields.
std::vector<std::vector<QString>> Campos(const std::vector<BaseRegistrada>& rs) {
  std::vector<std::vector<QString>> v;
  for (const BaseRegistrada& r : rs) v.push_back({r.nombre, r.base, r.usuario, r.clave, r.servidor});
  return v;
}

TEST_F(Registradas, LivesInTheDataFolderAndIsFoundInAnyLetterCase) {
  EXPECT_EQ(data::acceso::RutaBasesPredeterminada(), RutaBases());
  // The file is written in small letters, so on a file system that tells cases apart it is found
  // only by a search that ignores case. Ruta() then gives the name as it stands on the disk.
  EscribeArchivo(datos_ + QStringLiteral("bases.txt"), "A / S,a,a,,s\r\n");
  BasesRegistradas bases;
  EXPECT_EQ(bases.Ruta(), datos_ + QStringLiteral("bases.txt"));
  EXPECT_TRUE(bases.Existe());
  EXPECT_EQ(bases.Leer().size(), 1u);
}

TEST_F(Registradas, ReadsFiveFieldsARecordWhateverTheLineEnds) {
  struct Caso {
    const char* caso;
    QByteArray bytes;
    std::vector<std::vector<QString>> registros;
  };
  const std::vector<QString> a = {"A / S", "a", "a", "", "s"};
  const std::vector<QString> b = {"B / T", "b", "b", "", "t:1500"};
  // A line end closes a record even if fields are missing, and those read as empty: "C,c" gives C,
  // c and three empty strings. Blank lines make no record, and blanks before a field are dropped.
  // In Windows-1252 the bytes D3 and F3 are Ó and ó.
  const std::vector<Caso> casos = {
      {"CR LF", "A / S,a,a,,s\r\nB / T,b,b,,t:1500\r\n", {a, b}},
      {"CR alone", "A / S,a,a,,s\rB / T,b,b,,t:1500\r", {a, b}},
      {"LF alone, last line without end", "A / S,a,a,,s\nB / T,b,b,,t:1500", {a, b}},
      {"leading blanks skipped", "  A / S,  a, a,,   s\r\n", {a}},
      {"blank lines skipped", "\r\n\r\nA / S,a,a,,s\r\n   \r\nB / T,b,b,,t:1500\r\n\r\n", {a, b}},
      {"a record cut short", "A / S,a,a,,s\r\nC,c\r\n", {a, {"C", "c", "", "", ""}}},
      {"a short record takes nothing from the next line", "C,c\r\nA / S,a,a,,s\r\n", {{"C", "c", "", "", ""}, a}},
      {"fields past the fifth are not read", "A / S,a,a,,s,x,y\r\nB / T,b,b,,t:1500\r\n", {a, b}},
      {"Windows-1252 text", "GESTI\xd3N / SRV,gesti\xf3n,gesti\xf3n,,srv\r\n",
       {{QStringLiteral("GESTIÓN / SRV"), QStringLiteral("gestión"), QStringLiteral("gestión"), "", "srv"}}},
      {"an old record with an encoded password", "A / S,a,a,qx1:YQ,s\r\n", {{"A / S", "a", "a", "qx1:YQ", "s"}}},
      {"empty file", "", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // The file is replaced and read by a new object in each case, so nothing read earlier can leak
    // into the result.
    EscribeBases(c.bytes);
    EXPECT_EQ(Campos(BasesRegistradas().Leer()), c.registros);
  }
}

TEST_F(Registradas, NoFileMeansNoRecordsAndNoEntry) {
  BasesRegistradas bases;
  // A workstation without the file is a normal state: reading gives an empty list and the look-up
  // finds nothing, with no error raised.
  EXPECT_FALSE(bases.Existe());
  EXPECT_TRUE(bases.Leer().empty());
  EXPECT_FALSE(bases.Buscar(QStringLiteral("A / S")).has_value());
}

TEST_F(Registradas, LookUpTakesTheFirstRecordOfTheNameTrimmedWithItsCase) {
  // The blank before Y / S is dropped on reading, so the entry can be found by its plain name. X /
  // S is there twice with different databases, which tells which of the two was taken.
  EscribeBases("X / S,primera,u,,s1\r\n Y / S,otra,u,,s2\r\nX / S,segunda,u,,s3\r\n");
  BasesRegistradas bases;
  struct Caso {
    const char* nombre;
    const char* base;  // nullptr: not found
  };
  // Blanks around the name asked for are ignored, but the rest must match in full and in the same
  // case: neither "x / s" nor the bare "X" finds a record.
  const std::vector<Caso> casos = {{"X / S", "primera"}, {"  X / S  ", "primera"}, {"Y / S", "otra"},
                                   {"x / s", nullptr},   {"X", nullptr},           {"", nullptr}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto r = bases.Buscar(QString::fromUtf8(c.nombre));
    // Presence is compared first and stops the test on a mismatch; the value is then read only
    // where a record was found.
    ASSERT_EQ(r.has_value(), c.base != nullptr);
    if (r) {
      EXPECT_EQ(r->base, QString::fromUtf8(c.base));
    }
  }
}

TEST_F(Registradas, AppendsTheLayoutWithAnEmptyPasswordField) {
  BasesRegistradas bases;
  // The blanks around the values are dropped before writing, while the port stays in the server
  // field. The empty fourth field between the two commas is the password, for which the call has
  // no parameter.
  data::acceso::LBM_Common::AgregaBaseRegistrada(bases, QStringLiteral(" GESTION / SRV01\\SQL "), QStringLiteral(" gestion "),
                                                  QStringLiteral("gestion"), QStringLiteral(" srv01\\sql:1500 "));
  EXPECT_EQ(Bases(), QByteArray("GESTION / SRV01\\SQL,gestion,gestion,,srv01\\sql:1500\r\n"));
  // The second append must leave the first line as it was. Ñ and ñ go to the file as the single
  // bytes D1 and F1. In these literals a hex escape swallows hex digits that follow it, so the
  // next letter must not be one from a to f.
  bases.Agregar(QStringLiteral("AÑO / SRV"), QStringLiteral("año"), QStringLiteral("año"), QStringLiteral("srv"));
  EXPECT_EQ(Bases(), QByteArray("GESTION / SRV01\\SQL,gestion,gestion,,srv01\\sql:1500\r\n"
                                "A\xd1O / SRV,a\xf1o,a\xf1o,,srv\r\n"));
  ASSERT_EQ(bases.Leer().size(), 2u);
  EXPECT_EQ(bases.Leer()[1].base, QStringLiteral("año"));
}

// Whatever the file's last line holds (a short record, no line end, another line-end style),
// the appended entry is a line of its own and the earlier records keep their fields.
TEST_F(Registradas, AnAppendedEntryIsItsOwnLineWhateverTheLastLineHeld) {
  struct Caso {
    const char* caso;
    QByteArray antes;
    QByteArray despues;
    std::vector<std::vector<QString>> registros;
  };
  const std::vector<QString> a = {"A / S", "a", "a", "", "s"};
  const std::vector<QString> corto = {"A / S", "a", "a", "", ""};
  const std::vector<QString> b = {"B / T", "b", "b", "", "t"};
  // A last line without its end is closed with CR LF before the entry is added, while a file that
  // already ends in LF or CR gets nothing extra and keeps its style. The new line itself ends in
  // CR LF. An empty file gets no leading line end.
  const std::vector<Caso> casos = {
      {"last line without its end", "A / S,a,a,,s", "A / S,a,a,,s\r\nB / T,b,b,,t\r\n", {a, b}},
      {"a short record", "A / S,a,a\r\n", "A / S,a,a\r\nB / T,b,b,,t\r\n", {corto, b}},
      {"a short record without its end", "A / S,a,a", "A / S,a,a\r\nB / T,b,b,,t\r\n", {corto, b}},
      {"LF line ends", "A / S,a,a,,s\n", "A / S,a,a,,s\nB / T,b,b,,t\r\n", {a, b}},
      {"CR line ends", "A / S,a,a,,s\r", "A / S,a,a,,s\rB / T,b,b,,t\r\n", {a, b}},
      {"blanks after the last line end", "A / S,a,a,,s\r\n  ", "A / S,a,a,,s\r\n  \r\nB / T,b,b,,t\r\n", {a, b}},
      {"empty file", "", "B / T,b,b,,t\r\n", {b}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    EscribeBases(c.antes);
    BasesRegistradas bases;
    bases.Agregar(QStringLiteral("B / T"), QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("t"));
    // The bytes show that the old content was left alone; the records read back show that the
    // added line did not run into the one before it.
    EXPECT_EQ(Bases(), c.despues);
    EXPECT_EQ(Campos(bases.Leer()), c.registros);
    ASSERT_TRUE(bases.Buscar(QStringLiteral("B / T")).has_value());
    EXPECT_EQ(bases.Buscar(QStringLiteral("B / T"))->servidor, QStringLiteral("t"));
  }
}

TEST_F(Registradas, RefusesValuesThatWouldBreakTheLayout) {
  EscribeBases("A / S,a,a,,s\r\n");
  BasesRegistradas bases;
  // A comma would shift the fields that follow and a line break would split the record in two.
  // Quotes are refused as well.
  for (const char* malo : {"con,coma", "con\"comillas", "con\r\nsalto", "con\nsalto"}) {
    SCOPED_TRACE(malo);
    const QString v = QString::fromUtf8(malo);
    // The bad value takes the place of one of four good ones in turn, so a refusal can only come
    // from that field.
    for (int campo = 0; campo < 4; ++campo) {
      QStringList f = {QStringLiteral("N / S"), QStringLiteral("b"), QStringLiteral("u"), QStringLiteral("s")};
      f[campo] = v;
      try {
        bases.Agregar(f[0], f[1], f[2], f[3]);
        // Reached only if the call did not throw. The try block is used because the number of the
        // error is checked too.
        ADD_FAILURE() << "written: field " << campo;
      } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number(), vb::ErrInvalidProcedureCall);
      }
    }
  }
  // After sixteen refused calls the bytes are the same, so a refusal leaves no partial line
  // behind.
  EXPECT_EQ(Bases(), QByteArray("A / S,a,a,,s\r\n"));
}

TEST_F(Registradas, AFileThatCannotBeWrittenRaises) {
  // A folder under the file's name makes the opening fail for a privileged user too, which
  // permission bits would not do.
  QDir().mkpath(RutaBases());  // a folder where the file should be
  BasesRegistradas bases;
  try {
    bases.Agregar(QStringLiteral("A / S"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("s"));
    ADD_FAILURE() << "no error";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), 75);
  }
}

TEST(NombreEntrada, DatabaseAndServerUpToItsPortInCapitals) {
  struct Caso {
    const char* base;
    const char* servidor;
    const char* nombre;
  };
  // Both parts are trimmed and put in capitals, and the server is cut at its port: srv01\sql:1500
  // gives SRV01\SQL. The "/" of an engine label stays. With both parts empty, just the separator
  // is left.
  const std::vector<Caso> casos = {
      {"gestion", "srv01\\sql:1500", "GESTION / SRV01\\SQL"},
      {" gestion ", " srv01\\sql ", "GESTION / SRV01\\SQL"},
      {"demo", "POSTGRESQL/db.local:5433", "DEMO / POSTGRESQL/DB.LOCAL"},
      {"", "", " / "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(data::acceso::NombreEntrada(QString::fromUtf8(c.base), QString::fromUtf8(c.servidor)),
              QString::fromUtf8(c.nombre));
  }
}

TEST(Plataforma, ServerTextsCarryTheAddedEnginesLabel) {
  using namespace data;
  struct Caso {
    int plataforma;
    const char* servidor;
    const char* registrado;
  };
  // SQL Server text goes through unlabelled and Oracle is known by the "#" in its own text. SQLite
  // has no server, so what was typed is dropped and the label stands alone. PostgreSQL gets its
  // label before the trimmed host and port.
  const std::vector<Caso> casos = {
      {kPlataformaSqlServer, "srv01\\sql:1500", "srv01\\sql:1500"},
      {kPlataformaOracle, "#ORCL", "#ORCL"},
      {kPlataformaSqlite, "lo que sea", "SQLITE/"},
      {kPlataformaPostgres, " db.local:5433 ", "POSTGRESQL/db.local:5433"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.registrado);
    const QString texto = acceso::ServidorConPlataforma(c.plataforma, QString::fromUtf8(c.servidor));
    EXPECT_EQ(texto, QString::fromUtf8(c.registrado));
    // Only the platform is compared on the way back, because the server text need not survive:
    // SQLite drops it.
    const acceso::ServidorDePlataforma leido = acceso::LeeServidorConPlataforma(texto);
    EXPECT_EQ(leido.plataforma, c.plataforma);
  }
  // The label is recognised in small letters as well and is taken off the server that is returned.
  EXPECT_EQ(acceso::LeeServidorConPlataforma(QStringLiteral("postgresql/h:1")).servidor, QStringLiteral("h:1"));
  // A "/" alone does not make a label: a text before it that names no known engine leaves the
  // platform at SQL Server. The next check shows that "#" counts at the end of the text too.
  EXPECT_EQ(acceso::LeeServidorConPlataforma(QStringLiteral("OFICINA/10.0.0.1")).plataforma, kPlataformaSqlServer);
  EXPECT_EQ(acceso::LeeServidorConPlataforma(QStringLiteral("ORCL#")).plataforma, kPlataformaOracle);
}

TEST(Plataforma, ConnectionTextsQuoteWhatIsTyped) {
  using namespace data;
  struct Caso {
    int plataforma;
    const char* servidor;
    const char* base;
    const char* usuario;
    const char* clave;
    const char* cadena;
  };
  // A value is quoted only if it needs it: one with ";" goes between quotes, and a quote inside is
  // doubled, so a"b becomes "a""b". This keeps a typed ";Database=otra" inside the server value. A
  // blank asks for no quotes, and the SQLite string carries neither server, user nor password.
  const std::vector<Caso> casos = {
      {kPlataformaSqlServer, "srv01\\sql", "GESTION", "GESTION", "GESTION",
       "PROVIDER=SQLOLEDB;Server=srv01\\sql;Database =GESTION;UId=GESTION;Pwd=GESTION;"},
      {kPlataformaPostgres, "127.0.0.1:5432", "demo", "qx", "",
       "PROVIDER=POSTGRESQL;Server=127.0.0.1:5432;Database =demo;UId=qx;Pwd=;"},
      {kPlataformaSqlite, "", "/datos/mi base.sqlite", "x", "y", "PROVIDER=SQLITE;Database =/datos/mi base.sqlite;"},
      {kPlataformaOracle, "#ORCL", "ORCL", "U", "P", "Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=U;Password=P;"},
      {kPlataformaSqlServer, "srv;Database=otra", "a\"b", "u", "x;y",
       "PROVIDER=SQLOLEDB;Server=\"srv;Database=otra\";Database =\"a\"\"b\";UId=u;Pwd=\"x;y\";"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cadena);
    EXPECT_EQ(acceso::CadenaConexion(c.plataforma, QString::fromUtf8(c.servidor), QString::fromUtf8(c.base),
                                     QString::fromUtf8(c.usuario), QString::fromUtf8(c.clave)),
              QString::fromUtf8(c.cadena));
  }
  EXPECT_EQ(acceso::NombresPlataformas(),
            (QStringList{QStringLiteral("SQL Server"), QStringLiteral("ORACLE"), QStringLiteral("SQLite"),
                         QStringLiteral("PostgreSQL")}));
  // Oracle keeps its label, its connection string and its place in the list even though it cannot
  // be used.
  EXPECT_FALSE(acceso::PlataformaDisponible(kPlataformaOracle));
  EXPECT_TRUE(acceso::PlataformaDisponible(kPlataformaSqlite));
}

}  // namespace

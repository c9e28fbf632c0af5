// Helpers on names of database objects and files, and the connection-string helpers.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "data/CadenaConexion.h"
#include "data/DB_Dll.h"
#include "data/DialogoConexion.h"
#include "platform/ado/driver/Driver.h"
#include "platform/ado/odbc/OdbcDriver.h"

namespace {

using data::DB_Dll;

// One call of a name helper. The return value and the caller's variable are checked apart, because
// some helpers shorten the variable too: StripOwner on "dbo.Clientes" returns "Clientes" and
// leaves "Clientes" in the variable, while StripFileName leaves its input as it was. The part
// number is used by stSTF alone.
struct CasoNombre {
  const char* metodo;
  QString entrada;
  short parte;
  QString resultado;
  QString variableDespues;  // the caller's variable after the call
};

// stSTF counts parts from 0, and a part past the end gives the last one, so part 7 of
// "dbo.Clientes" is "Clientes". A name of three parts first loses its server, in the variable as
// well. StripOwner cuts at the first dot, so "a.b.c" gives "b.c". AddBrackets acts on a name with
// a blank and leaves one that already has brackets.
TEST(NombresDeObjetos, TakeApartAndDecorateNames) {
  const std::vector<CasoNombre> casos = {
      {"stSTF", "dbo.Clientes", 0, "dbo", "dbo.Clientes"},
      {"stSTF", "dbo.Clientes", 1, "Clientes", "dbo.Clientes"},
      {"stSTF", "dbo.Clientes", 7, "Clientes", "dbo.Clientes"},
      {"stSTF", "srv.dbo.Clientes", 0, "dbo.Clientes", "dbo.Clientes"},
      {"stSTF", "Clientes", 0, "Clientes", "Clientes"},
      {"StripOwner", "dbo.Clientes", 0, "Clientes", "Clientes"},
      {"StripOwner", "a.b.c", 0, "b.c", "b.c"},
      {"StripOwner", "Clientes", 0, "Clientes", "Clientes"},
      {"AddBrackets", "Mis Datos", 0, "[Mis Datos]", "Mis Datos"},
      {"AddBrackets", "[Mis Datos]", 0, "[Mis Datos]", "[Mis Datos]"},
      {"AddBrackets", "Clientes", 0, "Clientes", "Clientes"},
      {"StripBrackets", "[Mis Datos]", 0, "Mis Datos", "[Mis Datos]"},
      {"StripBrackets", "[ab", 0, "a", "[ab"},
      {"StripBrackets", "Clientes", 0, "Clientes", "Clientes"},
      {"StripConnect", "Clientes -> Base2", 0, "Clientes", "Clientes -> Base2"},
      {"StripConnect", "Clientes->Base2", 0, "Cliente", "Clientes->Base2"},
      {"StripConnect", "Clientes", 0, "Clientes", "Clientes"},
      {"StripFileName", "C:\\Datos\\lista.txt", 0, "C:\\Datos", "C:\\Datos\\lista.txt"},
      {"StripFileName", "lista.txt", 0, "", "lista.txt"},
      {"StripFileName", "C:\\", 0, "C:", "C:\\"},
      {"StripFileName", "\\lista.txt", 0, "", "\\lista.txt"},
      {"StripFileName", "/home/caja/lista.txt", 0, "/home/caja", "/home/caja/lista.txt"},
      {"StripFileName", "", 0, "", ""},
  };
  for (const CasoNombre& c : casos) {
    SCOPED_TRACE(std::string(c.metodo) + " " + c.entrada.toStdString());
    // A fresh copy for each case, since the helper may write to it and the table has to keep its
    // input.
    QString variable = c.entrada;
    QString r;
    // A std::string, so that the comparisons below look at the text and not at the pointer.
    const std::string m = c.metodo;
    // The name in the table has to match one of these exactly. Without a match r stays a null
    // QString, which Qt holds equal to an expected "".
    if (m == "stSTF") r = DB_Dll::stSTF(variable, c.parte);
    if (m == "StripOwner") r = DB_Dll::StripOwner(variable);
    if (m == "AddBrackets") r = DB_Dll::AddBrackets(variable);
    if (m == "StripBrackets") r = DB_Dll::StripBrackets(variable);
    if (m == "StripConnect") r = DB_Dll::StripConnect(variable);
    if (m == "StripFileName") r = DB_Dll::StripFileName(variable);
    EXPECT_EQ(r, c.resultado);
    EXPECT_EQ(variable, c.variableDespues);
  }
}

TEST(NombresDeObjetos, TextsTooShortForTheirResultAreRefused) {
  EXPECT_THROW(DB_Dll::StripBrackets(QStringLiteral("[")), vb::VbError);
  // With the arrow in first place there is no character before it to drop, while "Clientes->Base2"
  // still has one to give and ends as "Cliente".
  EXPECT_THROW(DB_Dll::StripConnect(QStringLiteral("->Base2")), vb::VbError);
}

TEST(NombresDeObjetos, TheEmptyLookupsDoNothing) {
  // No connection is opened here, so the closed state at the end shows that neither lookup opens
  // one by itself.
  DB_Dll db;
  db.QConsulta(QStringLiteral("T"), 1.0, QStringLiteral("a"), QStringLiteral("b"));
  db.QGridConsulta(QStringLiteral("SELECT 1"), QStringLiteral("x"), QStringLiteral("cadena"));
  EXPECT_EQ(db.gCnn.State(), ado::adStateClosed);
}

// A raw value and the exact text that must stand for it behind the equals sign of a connection
// string.
struct CasoValor {
  QString valor;
  QString escrito;
};

TEST(CadenaConexion, ValuesCannotAddOrChangeKeys) {
  // A value is quoted when it holds a semicolon, an equals sign or a quote of either kind, when a
  // blank, tab or line break stands at an edge, or when it begins with an opening brace. Double
  // quotes inside are doubled, so con "comillas" becomes "con ""comillas""". A backslash, a
  // closing brace in the middle and an empty value need no quotes.
  const std::vector<CasoValor> casos = {
      {"GESTION", "GESTION"},
      {"srv01\\sql", "srv01\\sql"},
      {"a;Provider=OTRO", "\"a;Provider=OTRO\""},
      {"clave=1", "\"clave=1\""},
      {"con \"comillas\"", "\"con \"\"comillas\"\"\""},
      {"O'Hara", "\"O'Hara\""},
      {" con blancos ", "\" con blancos \""},
      {"\tcon tabulador", "\"\tcon tabulador\""},
      {"salto al final\r\n", "\"salto al final\r\n\""},
      {"{abre llave", "\"{abre llave\""},
      {"{entre llaves}", "\"{entre llaves}\""},
      {"llave} en medio", "llave} en medio"},
      {"", ""},
  };
  for (const CasoValor& c : casos) {
    SCOPED_TRACE(c.valor.toStdString());
    EXPECT_EQ(data::ValorCadena(c.valor), c.escrito);
    // Read back by the connection layer, the value is the one given and no key was added.
    const auto p = ado::driver::ParseConnectionString(QStringLiteral("PROVIDER=SQLOLEDB;Pwd=") + data::ValorCadena(c.valor) +
                                                      QStringLiteral(";"));
    EXPECT_EQ(p.password, c.valor);
    // The provider is checked beside the password because a value such as a;Provider=OTRO, written
    // bare, would bring in a provider key of its own.
    EXPECT_EQ(p.provider, "SQLOLEDB");
  }
}

struct CasoProveedor {
  QString cadena;
  bool oracle;
};

// The builder of every connection string of the suite: each provider's form, every value quoted.
TEST(CadenaConexion, EachProviderHasItsForm) {
  struct Caso {
    QString proveedor;
    QString cadena;
  };
  // The password "a;b" shows the quoting in both spellings of the key, Pwd and Password. SQLite
  // writes only the file, Oracle writes the database as Data Source and no server, and MSDAORA
  // comes out under the OraOLEDB provider. The blank in "Database =" is part of the expected text.
  const std::vector<Caso> casos = {
      {data::kProveedorSqlServer, "PROVIDER=SQLOLEDB;Server=srv;Database =G;UId=u;Pwd=\"a;b\";"},
      {data::kProveedorPostgres, "PROVIDER=POSTGRESQL;Server=srv;Database =G;UId=u;Pwd=\"a;b\";"},
      {data::kProveedorSqlite, "PROVIDER=SQLITE;Database =G;"},
      {data::kProveedorOracle, "Provider=OraOLEDB.Oracle.1;Data Source=G;User Id=u;Password=\"a;b\";"},
      {"MSDAORA", "Provider=OraOLEDB.Oracle.1;Data Source=G;User Id=u;Password=\"a;b\";"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.proveedor.toStdString());
    EXPECT_EQ(data::CadenaDeProveedor(c.proveedor, "srv", "G", "u", "a;b"), c.cadena);
  }
  // The platforms of the dialog and their providers, both ways.
  for (int plataforma : {data::kPlataformaSqlServer, data::kPlataformaOracle, data::kPlataformaSqlite,
                         data::kPlataformaPostgres}) {
    // The way back only works while no two platforms share a provider name, so a new platform
    // belongs in this list.
    EXPECT_EQ(data::PlataformaDeProveedor(data::ProveedorPlataforma(plataforma)), plataforma);
  }
  EXPECT_EQ(data::PlataformaDeProveedor("SQLNCLI11"), data::kPlataformaSqlServer);
  // The second argument can change the answer: "#ORCL" turns SQLOLEDB into Oracle, but "#h" leaves
  // POSTGRESQL what it is.
  EXPECT_EQ(data::PlataformaDeProveedor("SQLOLEDB", "#ORCL"), data::kPlataformaOracle);
  EXPECT_EQ(data::PlataformaDeProveedor("POSTGRESQL", "#h"), data::kPlataformaPostgres);
  // A time-out is a key, not words inside a value.
  EXPECT_TRUE(data::TieneTiempoConexion("PROVIDER=SQLOLEDB;Server=s;connect timeout = 7;"));
  // The password is the text of a time-out setting. Its equals sign gets it quoted, so a reader
  // that goes by keys finds none, where a plain search for the words would.
  EXPECT_FALSE(data::TieneTiempoConexion(data::CadenaDeProveedor("SQLOLEDB", "s", "G", "u", "Connect Timeout=1")));
}

// Random values of every kind of character the readers treat apart (separators, quotes, braces,
// blanks, tabs and line breaks at the edges, letters beyond ASCII) go into a connection string
// through the one builder and come back exactly from the suite's reader, with no key added, and
// from the ODBC string built from it, read as ODBC reads attributes.
namespace odbc {

// ODBC's reading of "KEY=value;…": a value is {…} with "}}" standing for "}", or the text up to
// the next ";".
std::vector<std::pair<QString, QString>> Lee(const QString& s) {
  // A list of pairs and not a map, so that a repeated attribute stays visible to the callers,
  // which count them.
  std::vector<std::pair<QString, QString>> out;
  qsizetype i = 0;
  while (i < s.size()) {
    const qsizetype igual = s.indexOf(u'=', i);
    if (igual < 0) break;
    const QString clave = s.mid(i, igual - i);
    i = igual + 1;
    QString valor;
    if (i < s.size() && s[i] == u'{') {
      ++i;
      for (; i < s.size(); ++i) {
        if (s[i] == u'}') {
          // A doubled brace is one brace of the value and reading goes on: {a}}b} gives a}b. A
          // single one closes the value.
          if (i + 1 < s.size() && s[i + 1] == u'}') {
            valor += u'}';
            ++i;
            continue;
          }
          ++i;
          break;
        }
        valor += s[i];
      }
      if (i < s.size() && s[i] == u';') ++i;
    } else {
      qsizetype fin = s.indexOf(u';', i);
      // The last value may lack its semicolon. It then runs to the end of the text, and the index
      // moves past the size, which ends the loop.
      if (fin < 0) fin = s.size();
      valor = s.mid(i, fin - i);
      i = fin + 1;
    }
    out.emplace_back(clave, valor);
  }
  return out;
}

}  // namespace odbc

TEST(CadenaConexion, AnyValueReadsBackExactlyInTheSuiteAndTheOdbcForm) {
  static const QString kAlfabeto = QStringLiteral("ab Z09;=\"'{}\t\r\n\\/#,.:ñé\u00a0");
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  QRandomGenerator azar(20261219);
  const auto valor = [&] {
    // Lengths go from 0 to 7, so empty values are drawn too.
    const int largo = static_cast<int>(azar.bounded(8));
    QString v;
    for (int i = 0; i < largo; ++i) v += kAlfabeto[static_cast<qsizetype>(azar.bounded(kAlfabeto.size()))];
    return v;
  };
  for (int vuelta = 0; vuelta < 3000; ++vuelta) {
    // The four draws are separate declarators, which C++ evaluates from left to right. As
    // arguments of one call their order would be open, and the same seed could give other strings.
    const QString servidor = valor(), base = valor(), usuario = valor(), clave = valor();
    const QString cadena = data::CadenaDeProveedor(data::kProveedorSqlServer, servidor, base, usuario, clave);
    SCOPED_TRACE(cadena.toStdString());
    const ado::driver::ConnectionParams p = ado::driver::ParseConnectionString(cadena);
    // Provider, server, database, user and password make five. A value that broke out of its
    // quotes would change the count.
    ASSERT_EQ(p.all.size(), 5u) << "no value adds or hides a key";
    EXPECT_EQ(p.provider, "SQLOLEDB");
    EXPECT_EQ(p.server, servidor);
    EXPECT_EQ(p.database, base);
    EXPECT_EQ(p.user, usuario);
    EXPECT_EQ(p.password, clave);

    // The ODBC string: the same values, and only the attributes the driver writes.
    const QString texto = ado::odbc::BuildConnectionString(p, ado::odbc::Settings());
    SCOPED_TRACE(texto.toStdString());
    // The hash keeps only the last value of a repeated name, so the names are also gathered in a
    // list, where repeats survive for the check below.
    QHash<QString, QString> atributos;
    QStringList claves;
    for (const auto& [k, v] : odbc::Lee(texto)) {
      claves << k;
      atributos.insert(k, v);
    }
    for (const QString& k : claves) {
      EXPECT_TRUE(QStringList({"DRIVER", "SERVER", "PORT", "DATABASE", "UID", "PWD", "TDS_Version", "ClientCharset"})
                      .contains(k))
          << k.toStdString();
    }
    // removeDuplicates returns how many entries it took out, so 0 means that each attribute was
    // written once.
    EXPECT_EQ(claves.removeDuplicates(), 0);
    EXPECT_EQ(atributos.value("DATABASE"), base);
    EXPECT_EQ(atributos.value("UID"), usuario);
    EXPECT_EQ(atributos.value("PWD"), clave);
    // The server's "host,port" form is the driver's own reading of it.
    QString servidorLeido = atributos.value("SERVER");
    // Host and port are joined again with a comma, to compare them with the one server value that
    // went in.
    if (atributos.contains("PORT")) servidorLeido += u',' + atributos.value("PORT");
    QString esperado = servidor.trimmed();
    // The split is at the last comma and both sides are trimmed: "a,b , 9" is expected as "a,b,9",
    // and "a," as plain "a" because an empty port is left out.
    if (const qsizetype coma = esperado.lastIndexOf(u','); coma >= 0) {
      esperado = esperado.left(coma).trimmed() + (esperado.mid(coma + 1).trimmed().isEmpty()
                                                      ? QString()
                                                      : u',' + esperado.mid(coma + 1).trimmed());
    }
    EXPECT_EQ(servidorLeido, esperado);
  }
}

// A password written in braces by hand is a text like any other once it is a value: its braces
// reach the ODBC string escaped, so that it can add no attribute.
TEST(CadenaConexion, BracesOfAValueNeverOpenAnOdbcAttribute) {
  // Put between braces without escaping, the first password would end after the x and go on with a
  // trusted connection and a second UID.
  for (const QString& clave : {QStringLiteral("{x};Trusted_Connection=yes;UID={sa}"), QStringLiteral("{}"),
                               QStringLiteral("{a}")}) {
    SCOPED_TRACE(clave.toStdString());
    const ado::driver::ConnectionParams p =
        ado::driver::ParseConnectionString(data::CadenaDeProveedor("SQLOLEDB", "s", "G", "u", clave));
    EXPECT_EQ(p.password, clave);
    const auto atributos = odbc::Lee(ado::odbc::BuildConnectionString(p, ado::odbc::Settings()));
    int pwd = 0;
    for (const auto& [k, v] : atributos) {
      EXPECT_NE(k, "Trusted_Connection");
      if (k == "UID") {
        EXPECT_EQ(v, "u");
      }
      if (k == "PWD") {
        ++pwd;
        EXPECT_EQ(v, clave);
      }
    }
    // The checks in the loop run only for attributes that are there, so the count proves that the
    // password was written, and written once.
    EXPECT_EQ(pwd, 1);
  }
}

TEST(CadenaConexion, OracleIsDecidedByTheProviderOnly) {
  // The provider is compared without regard to case. The word ORACLE as server, database, user or
  // password decides nothing, nor does a file called oracle.sqlite, and an empty string is not
  // Oracle.
  const std::vector<CasoProveedor> casos = {
      {"Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=a;Password=b;", true},
      {"PROVIDER=MSDAORA;Data Source=ORCL;", true},
      {"provider=oraoledb.oracle;Data Source=x;", true},
      {"PROVIDER=SQLOLEDB;Server=ORACLE;Database =ORACLE;UId=ORACLE;Pwd=ORACLE;", false},
      {"PROVIDER=SQLITE;Database =/datos/oracle.sqlite;", false},
      {"PROVIDER=POSTGRESQL;Server=oracle-srv;Database =oracle;", false},
      {"", false},
  };
  for (const CasoProveedor& c : casos) {
    SCOPED_TRACE(c.cadena.toStdString());
    EXPECT_EQ(data::CadenaEsOracle(c.cadena), c.oracle);
  }
  EXPECT_TRUE(data::EsProveedorAccess(QStringLiteral("Microsoft.Jet.OLEDB.4.0")));
  EXPECT_FALSE(data::EsProveedorAccess(QStringLiteral("SQLOLEDB")));
}

}  // namespace

// Helpers on names of database objects and files, and the connection-string helpers.
#include <gtest/gtest.h>

#include "data/CadenaConexion.h"
#include "data/DB_Dll.h"
#include "platform/ado/driver/Driver.h"

namespace {

using data::DB_Dll;

struct CasoNombre {
  const char* metodo;
  QString entrada;
  short parte;
  QString resultado;
  QString variableDespues;  // the caller's variable after the call
};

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
    QString variable = c.entrada;
    QString r;
    const std::string m = c.metodo;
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
  EXPECT_THROW(DB_Dll::StripConnect(QStringLiteral("->Base2")), vb::VbError);
}

TEST(NombresDeObjetos, TheEmptyLookupsDoNothing) {
  DB_Dll db;
  db.QConsulta(QStringLiteral("T"), 1.0, QStringLiteral("a"), QStringLiteral("b"));
  db.QGridConsulta(QStringLiteral("SELECT 1"), QStringLiteral("x"), QStringLiteral("cadena"));
  EXPECT_EQ(db.gCnn.State(), ado::adStateClosed);
}

struct CasoValor {
  QString valor;
  QString escrito;
};

TEST(CadenaConexion, ValuesCannotAddOrChangeKeys) {
  const std::vector<CasoValor> casos = {
      {"GESTION", "GESTION"},
      {"srv01\\sql", "srv01\\sql"},
      {"a;Provider=OTRO", "\"a;Provider=OTRO\""},
      {"clave=1", "\"clave=1\""},
      {"con \"comillas\"", "\"con \"\"comillas\"\"\""},
      {"O'Hara", "\"O'Hara\""},
      {" con blancos ", "\" con blancos \""},
      {"", ""},
  };
  for (const CasoValor& c : casos) {
    SCOPED_TRACE(c.valor.toStdString());
    EXPECT_EQ(data::ValorCadena(c.valor), c.escrito);
    // Read back by the connection layer, the value is the one given and no key was added.
    const auto p = ado::driver::ParseConnectionString(QStringLiteral("PROVIDER=SQLOLEDB;Pwd=") + data::ValorCadena(c.valor) +
                                                      QStringLiteral(";"));
    EXPECT_EQ(p.password, c.valor);
    EXPECT_EQ(p.provider, "SQLOLEDB");
  }
}

struct CasoProveedor {
  QString cadena;
  bool oracle;
};

TEST(CadenaConexion, OracleIsDecidedByTheProviderOnly) {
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

// The statement builders: literals of AgregaCampo, the INSERT and UPDATE forms, the free-slot
// convention of statement lists, the OR filter and the Oracle head rewrite.
#include <gtest/gtest.h>

#include <cstring>

#include "common/sql/EstadoComun.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/vb/Error.h"

using namespace ModGlobal;

namespace {

class Sentencias : public ::testing::Test {
 protected:
  void TearDown() override {
    EstadoComun::Actual().Reset();
    data::SesionDatos::Actual().Reset();
  }
};

struct CasoCampo {
  const char* valor;
  const char* marca;
  const char* literal;
  const char* valorDespues;  // the caller's variable after the call
};

TEST_F(Sentencias, AgregaCampoEscribeCadaValorComoLiteral) {
  const CasoCampo casos[] = {
      {"abc", "'", "'abc'", "abc"},
      {"O'Brien", "'", "'OBrien'", "OBrien"},
      {"'''", "'", "''", ""},
      {"NULL", "'", "Null", "NULL"},
      {"null", "@", "Null", "null"},
      {"NuLl", "'", "Null", "NuLl"},
      {"12,5", "@", "12.5", "12,5"},
      {"1234.5678", "@", "1234.5678", "1234.5678"},
      {"0,00005", "@", "0", "0,00005"},
      {"-3", "@", "-3", "-3"},
      {"", "@", "0", ""},
      {"25/12/2024", "'", "'25/12/2024'", "25/12/2024"},
  };
  for (const CasoCampo& c : casos) {
    QString valor = QString::fromUtf8(c.valor);
    AgregaCampo(QStringLiteral("COL"), valor, QString::fromUtf8(c.marca), true);
    const ListaCamposSQL& campos = EstadoComun::Actual().CamposSQL;
    ASSERT_EQ(campos.Cantidad(), 1) << c.valor;
    EXPECT_EQ(campos[0].Campo, "COL");
    EXPECT_EQ(campos[0].Valor, QString::fromUtf8(c.literal)) << c.valor << " " << c.marca;
    EXPECT_EQ(valor, QString::fromUtf8(c.valorDespues)) << c.valor;
  }
}

TEST_F(Sentencias, AgregaCampoSinReiniciarAgregaYConReiniciarEmpiezaDeNuevo) {
  QString a = "x", b = "1", c = "y";
  AgregaCampo("A", a, "'", true);
  AgregaCampo("B", b, "@", false);
  EXPECT_EQ(EstadoComun::Actual().CamposSQL.Cantidad(), 2);
  AgregaCampo("C", c, "'", true);
  ASSERT_EQ(EstadoComun::Actual().CamposSQL.Cantidad(), 1);
  EXPECT_EQ(EstadoComun::Actual().CamposSQL[0].Campo, "C");
}

TEST_F(Sentencias, ListaSinAsignarEsErrorDeSubindice) {
  QString v = "x";
  try {
    AgregaCampo("A", v, "'", false);
    FAIL() << "sin error";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::ErrSubscriptOutOfRange);
  }
  QStringList lista{QString()};
  EXPECT_THROW(ArmaSentenciaSQL(lista, "T"), vb::VbError);
  QString cabeza = "INSERT INTO T ";
  EXPECT_THROW(ArmaInsertSQL(cabeza), vb::VbError);
  // A statement list must be dimensioned before the first statement.
  AgregaCampo("A", v, "'", true);
  QStringList vacia;
  EXPECT_THROW(ArmaSentenciaSQL(vacia, "T"), vb::VbError);
}

struct CasoSentencia {
  bool actualizar;
  const char* condicion;
  const char* sentencia;
  const char* condicionDespues;
};

TEST_F(Sentencias, NombreColumnaDaElTextoDelNombreAunqueSuLugarCambie) {
  EXPECT_EQ(NombreColumna("IdArticulo"), QStringLiteral("IdArticulo"));
  EXPECT_EQ(NombreColumna("IdArticulo"), QStringLiteral("IdArticulo"));  // the same, asked again
  EXPECT_EQ(NombreColumna(""), QString());
  // A name written in a buffer of the caller's, then another one in the same place.
  char nombre[16] = "Cantidad";
  EXPECT_EQ(NombreColumna(nombre), QStringLiteral("Cantidad"));
  std::strcpy(nombre, "Costo");
  EXPECT_EQ(NombreColumna(nombre), QStringLiteral("Costo"));
  EXPECT_EQ(MarcaCampo("'"), QStringLiteral("'"));
  EXPECT_EQ(MarcaCampo("@"), QStringLiteral("@"));
}

TEST_F(Sentencias, FormasInsertYUpdate) {
  const CasoSentencia casos[] = {
      {false, "", "INSERT INTO T (A,B) VALUES ('x',1)", ""},
      {true, "ID=3", "UPDATE T SET A = 'x',B = 1  WHERE ID=3", " WHERE ID=3"},
      {true, " WHERE TC='FC'", "UPDATE T SET A = 'x',B = 1  WHERE TC='FC'", " WHERE TC='FC'"},
      {true, "where ID=3", "UPDATE T SET A = 'x',B = 1 where ID=3", "where ID=3"},
      // An empty condition gives a statement the server refuses: it never updates every row.
      {true, "", "UPDATE T SET A = 'x',B = 1  WHERE ", " WHERE "},
  };
  for (const CasoSentencia& c : casos) {
    QString a = "x", b = "1";
    AgregaCampo("A", a, "'", true);
    AgregaCampo("B", b, "@", false);
    QStringList lista{QString()};
    QString condicion = QString::fromUtf8(c.condicion);
    ArmaSentenciaSQL(lista, "T", c.actualizar, condicion);
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[1], QString::fromUtf8(c.sentencia));
    EXPECT_EQ(condicion, QString::fromUtf8(c.condicionDespues));
    // The field list is left as one empty element.
    ASSERT_EQ(EstadoComun::Actual().CamposSQL.Cantidad(), 1);
    EXPECT_TRUE(EstadoComun::Actual().CamposSQL[0].Campo.isEmpty());
  }
}

TEST_F(Sentencias, ListaDeSentenciasConservaElLugarLibre) {
  QStringList lista{QString()};
  QString v1 = "x", v2 = "y";
  AgregaCampo("A", v1, "'", true);
  ArmaSentenciaSQL(lista, "T");
  AgregaCampo("A", v2, "'", true);
  ArmaSentenciaSQL(lista, "T");
  const QStringList esperada{QString(), "INSERT INTO T (A) VALUES ('x')", QString(), "INSERT INTO T (A) VALUES ('y')",
                             QString()};
  EXPECT_EQ(lista, esperada);
}

TEST_F(Sentencias, ConservarMantieneLasColumnasParaOtraSentencia) {
  QStringList lista{QString()};
  QString v = "x";
  AgregaCampo("A", v, "'", true);
  QString cond;
  ArmaSentenciaSQL(lista, "T", false, cond, true);
  ArmaSentenciaSQL(lista, "U", false, cond, true);
  EXPECT_EQ(lista[3], "INSERT INTO U (A) VALUES ('x')");
}

TEST_F(Sentencias, SinReiniciarDespuesDeArmarQuedaUnaColumnaVacia) {
  QStringList lista{QString()};
  QString v = "x";
  AgregaCampo("A", v, "'", true);
  ArmaSentenciaSQL(lista, "T");
  AgregaCampo("B", v, "'", false);
  ArmaSentenciaSQL(lista, "T");
  EXPECT_EQ(lista[3], "INSERT INTO T (,B) VALUES (,'x')");
}

TEST_F(Sentencias, ArmaInsertSQLCompletaLaCabezaYVaciaLaLista) {
  ListaCamposSQL& campos = EstadoComun::Actual().CamposSQL;
  campos.ReDim(1);
  campos[0] = {"IDCPTE", "15"};
  campos[1] = {"[FECHA]", "'01/02/2024'"};
  QString s = "INSERT INTO AUX_MV_CPTE ";
  ArmaInsertSQL(s);
  EXPECT_EQ(s, "INSERT INTO AUX_MV_CPTE (IDCPTE,[FECHA]) VALUES (15,'01/02/2024')");
  EXPECT_FALSE(campos.Asignada());

  campos.Agregar("A", "1");
  QString t = "INSERT INTO V_MV_STOCK";
  ArmaInsertSQL(t, false);
  EXPECT_EQ(t, "INSERT INTO V_MV_STOCK(A) VALUES (1)");
  EXPECT_TRUE(campos.Asignada());
}

struct CasoFiltro {
  std::optional<QStringList> valores;
  const char* comilla;
  bool nulos;
  bool omitir;
  const char* esperado;
};

TEST_F(Sentencias, ArmaFiltroLista) {
  const CasoFiltro casos[] = {
      {QStringList{"A1", "B2"}, "'", false, false, " idarticulo ='A1' OR  idarticulo ='B2'"},
      {QStringList{"A1"}, "'", false, false, " idarticulo ='A1'"},
      {QStringList{" ", "B2", "  ", "C3"}, "'", false, true, " idarticulo =' ' OR  idarticulo ='B2' OR  idarticulo ='C3'"},
      {QStringList{"A1", ""}, "'", false, false, " idarticulo ='A1' OR  idarticulo =''"},
      {QStringList{"A1"}, "'", true, false, " idarticulo ='A1' OR  idarticulo  is null "},
      {QStringList{"D'X"}, "'", false, false, " idarticulo ='D''X'"},
      {QStringList{"1", "2"}, "", false, false, " idarticulo =1 OR  idarticulo =2"},
      {std::nullopt, "'", true, true, "1=1"},
      {QStringList{}, "'", false, false, "1=1"},
  };
  for (const CasoFiltro& c : casos) {
    EXPECT_EQ(ArmaFiltroLista(" idarticulo ", "=", c.valores, " OR ", QString::fromUtf8(c.comilla), c.nulos, c.omitir),
              QString::fromUtf8(c.esperado));
  }
}

TEST_F(Sentencias, TieneApostrofo) {
  EXPECT_TRUE(TieneApostrofo("O'Brien"));
  EXPECT_TRUE(TieneApostrofo("'"));
  EXPECT_FALSE(TieneApostrofo("OBrien"));
  EXPECT_FALSE(TieneApostrofo(""));
}

TEST_F(Sentencias, AdaptaSQLOracleTexto) {
  const std::pair<const char*, const char*> casos[] = {
      {"len", "LENGTH"},
      {"LEN", "LENGTH"},
      {"TOP", "TOP"},
      {"Select * from T", "Select * from T"},
      {"Select TOP 1 * from Control_Acceso  with(nolock) ",
       "Select  *  from Control_Acceso  with(nolock)  WHERE ROWNUM <=  1 "},
      {"select top 10 * from X", "select  *  from X WHERE ROWNUM <=  10 "},
  };
  for (const auto& [entrada, salida] : casos) {
    EXPECT_EQ(AdaptaSQLOracleTexto(QString::fromUtf8(entrada)), QString::fromUtf8(salida)) << entrada;
  }
  EXPECT_THROW(AdaptaSQLOracleTexto("select top 1 codigo from T"), vb::VbError);
}

TEST_F(Sentencias, AdaptaSQLOracleNoTocaOtrasConexiones) {
  // The main object is not an Oracle connection (nor even open): every text stays as it is,
  // even one whose words mention oracle.
  data::SesionDatos::Actual().DbDllPrincipal().gConnString = "PROVIDER=SQLITE;Database =/tmp/oracle.sqlite;";
  EXPECT_EQ(AdaptaSQLOracle("len"), "len");
  EXPECT_EQ(AdaptaSQLOracle("Select TOP 1 * from T"), "Select TOP 1 * from T");
}

}  // namespace

// The rewrite of shared table names to their synonyms and of the "@Admin_" marker.
#include <gtest/gtest.h>

#include "data/Sinonimos.h"

namespace {

// The two switches default to false, so a row that gives only three values asks as an ordinary
// user with confidentiality off. A fourth value is the administrator switch, which is why the row
// for confidentiality alone ends in "false, true".
struct CasoSinonimo {
  const char* nombre;
  QString entrada;
  QString salida;
  bool esAdmin = false;
  bool confidencialidad = false;
};

// A name counts only with an accepted character on both sides: a blank, parenthesis or comma
// before it, and a blank or point after it. That is why SS_MA_CUENTAS is not rewritten twice: the
// character before MA_CUENTAS there is "_".
TEST(SS_TSinonimos, RewritesNamesOnlyInTheirContexts) {
  // The rows also fix how the rules combine. With the switch off, MV_ASIENTOS in the code holds
  // back the rewrite of V_TA_CAJAS as well, not just its own. In the last row the first match
  // takes the blank on each side of it, so the second MA_CUENTAS has no blank left before it and
  // stays.
  const std::vector<CasoSinonimo> casos = {
      {"blank on both sides", "SELECT * FROM MA_CUENTAS WHERE Codigo = 1",
       "SELECT * FROM SS_MA_CUENTAS WHERE Codigo = 1"},
      {"any letter case, written in capitals", "select * from ma_cuentas where x=1",
       "select * from SS_MA_CUENTAS where x=1"},
      {"name at the very end is left", "SELECT * FROM MA_CUENTAS", "SELECT * FROM MA_CUENTAS"},
      {"name followed by a comma is left", "SELECT * FROM MA_CUENTAS, MA_X", "SELECT * FROM MA_CUENTAS, MA_X"},
      {"name followed by a line break is left", "SELECT * FROM MA_CUENTAS\r\nWHERE 1=1",
       "SELECT * FROM MA_CUENTAS\r\nWHERE 1=1"},
      {"parenthesis and point", "SELECT (ma_cuentas.Codigo) FROM X", "SELECT (SS_MA_CUENTAS.Codigo) FROM X"},
      {"parenthesis and blank", "SELECT * FROM (MA_CUENTAS ) T", "SELECT * FROM (SS_MA_CUENTAS ) T"},
      {"blank and point", "SELECT MA_CUENTAS.Codigo FROM X", "SELECT SS_MA_CUENTAS.Codigo FROM X"},
      {"comma and point", "SELECT a,MA_CUENTAS.Codigo FROM X", "SELECT a,SS_MA_CUENTAS.Codigo FROM X"},
      {"brace and point for MA_CUENTAS", "{MA_CUENTAS.Codigo} ", "{SS_MA_CUENTAS.Codigo} "},
      {"brace is no context of the other tables", "{V_TA_CAJAS.Codigo} ", "{V_TA_CAJAS.Codigo} "},
      {"a longer name is another table", "SELECT * FROM MA_CUENTAS_USUARIOS WHERE 1=1",
       "SELECT * FROM MA_CUENTAS_USUARIOS WHERE 1=1"},
      {"a synonym already written stays", "SELECT * FROM SS_MA_CUENTAS WHERE 1=1",
       "SELECT * FROM SS_MA_CUENTAS WHERE 1=1"},
      {"@Admin_ keeps the table itself", "UPDATE @Admin_MA_CUENTAS SET x = 1", "UPDATE MA_CUENTAS SET x = 1"},
      {"@admin_ anywhere keeps MA_CUENTAS everywhere",
       "SELECT * FROM MA_CUENTAS M JOIN @ADMIN_MA_CUENTAS A ON (MA_CUENTAS.Codigo = A.Codigo) ",
       "SELECT * FROM MA_CUENTAS M JOIN MA_CUENTAS A ON (MA_CUENTAS.Codigo = A.Codigo) "},
      {"@admin_ does not protect the other tables", "SELECT * FROM V_TA_CAJAS C, @admin_X Y WHERE 1=1",
       "SELECT * FROM SS_V_TA_CAJAS C, X Y WHERE 1=1"},
      {"deposits", "SELECT * FROM V_TA_DEPOSITO WHERE 1=1", "SELECT * FROM SS_V_TA_DEPOSITO WHERE 1=1"},
      {"families", "SELECT * FROM (V_TA_FAMILIAS.x) ", "SELECT * FROM (SS_V_TA_FAMILIAS.x) "},
      {"cash boxes", "SELECT * FROM V_TA_CAJAS WHERE 1=1", "SELECT * FROM SS_V_TA_CAJAS WHERE 1=1"},
      {"journal accounts", "SELECT * FROM AC_CUENTASDIARIO WHERE 1=1", "SELECT * FROM SS_AC_CUENTASDIARIO WHERE 1=1"},
      {"cost-centre accounts take one underscore more", "SELECT * FROM AC_CUENTASDIARIO_CCOSTO WHERE 1=1",
       "SELECT * FROM SS_AC_CUENTAS_DIARIO_CCOSTO WHERE 1=1"},
      {"entries left alone while the confidentiality switch is off",
       "SELECT * FROM V_TA_CAJAS C, MV_ASIENTOS A WHERE 1=1", "SELECT * FROM V_TA_CAJAS C, MV_ASIENTOS A WHERE 1=1"},
      {"entries rewritten with the switch on", "SELECT * FROM V_TA_CAJAS , MV_ASIENTOS WHERE 1=1",
       "SELECT * FROM SS_V_TA_CAJAS , SS_MV_ASIENTOS WHERE 1=1", false, true},
      {"the switch off still removes the marker", "SELECT * FROM @Admin_MV_ASIENTOS WHERE 1=1",
       "SELECT * FROM MV_ASIENTOS WHERE 1=1"},
      {"administrators: only the marker goes", "SELECT * FROM MA_CUENTAS, @admin_V_TA_CAJAS WHERE 1=1",
       "SELECT * FROM MA_CUENTAS, V_TA_CAJAS WHERE 1=1", true},
      {"administrators: nothing rewritten", "SELECT * FROM V_TA_CAJAS WHERE 1=1", "SELECT * FROM V_TA_CAJAS WHERE 1=1",
       true},
      {"two names sharing a blank: the second is left (replacements do not overlap)",
       "FROM MA_CUENTAS MA_CUENTAS WHERE", "FROM SS_MA_CUENTAS MA_CUENTAS WHERE"},
  };
  for (const CasoSinonimo& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The comparison is of the whole text, so a changed blank, line break or letter case outside
    // the name also fails the row.
    EXPECT_EQ(data::SS_TSinonimos(c.entrada, c.esAdmin, c.confidencialidad), c.salida);
  }
}

// The same text asked again under other switches (the administrator logs in, the session turns
// confidentiality on) gets the rewrite of the switches in force, each time it is asked.
TEST(SS_TSinonimos, TheSameTextFollowsTheSwitchesEachTime) {
  // One text holds all three things the switches act on: a shared table, the entries' name and the
  // marker. The marker goes under every combination, while the two names depend on the switches.
  const QString texto = QStringLiteral("SELECT * FROM V_TA_CAJAS C, MV_ASIENTOS A, @admin_X WHERE 1=1");
  struct Caso {
    bool esAdmin, confidencialidad;
    QString salida;
  };
  // Only the second row rewrites names. In the first, the entries' name with the switch off stops
  // the rewrite; in the last two, the administrator switch wins, even with confidentiality on.
  const std::vector<Caso> casos = {
      {false, false, "SELECT * FROM V_TA_CAJAS C, MV_ASIENTOS A, X WHERE 1=1"},
      {false, true, "SELECT * FROM SS_V_TA_CAJAS C, SS_MV_ASIENTOS A, X WHERE 1=1"},
      {true, false, "SELECT * FROM V_TA_CAJAS C, MV_ASIENTOS A, X WHERE 1=1"},
      {true, true, "SELECT * FROM V_TA_CAJAS C, MV_ASIENTOS A, X WHERE 1=1"},
  };
  // Going round twice asks each combination again after the others. A result remembered by text
  // alone would hand the first row's answer to the second, and the second round also checks the
  // step from the last row back to the first.
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(QStringLiteral("vuelta %1, admin %2, confidencialidad %3").arg(vuelta).arg(c.esAdmin).arg(c.confidencialidad).toStdString());
      EXPECT_EQ(data::SS_TSinonimos(texto, c.esAdmin, c.confidencialidad), c.salida);
    }
  }
}

// There are no switch fields here because both are passed as false for every row; what varies is
// the kind of statement.
struct CasoPreparacion {
  const char* nombre;
  QString entrada;
  QString salida;
};

// The redirection needs DROP and CREATE together in the text, and neither DELETE nor the marker.
// Failing that, the table names stay and only the marker is taken out, as in the ordinary UPDATE
// row.
TEST(PreparaSentencia, OnlyScriptsThatDropAndCreateObjectsAreRedirected) {
  const std::vector<CasoPreparacion> casos = {
      {"an ordinary statement keeps its names", "SELECT * FROM MA_CUENTAS WHERE 1=1",
       "SELECT * FROM MA_CUENTAS WHERE 1=1"},
      {"the marker goes from an ordinary statement", "UPDATE @Admin_MA_CUENTAS SET x = 1",
       "UPDATE MA_CUENTAS SET x = 1"},
      {"a script that drops and creates a view is redirected",
       "DROP VIEW X CREATE VIEW X AS SELECT * FROM V_TA_FAMILIAS T",
       "DROP VIEW X CREATE VIEW X AS SELECT * FROM SS_V_TA_FAMILIAS T"},
      {"the same with DELETE anywhere is not",
       "DROP VIEW X CREATE VIEW X AS SELECT * FROM V_TA_FAMILIAS T DELETE FROM Y",
       "DROP VIEW X CREATE VIEW X AS SELECT * FROM V_TA_FAMILIAS T DELETE FROM Y"},
      {"the same with the marker loses only the marker",
       "DROP VIEW X CREATE VIEW X AS SELECT * FROM V_TA_FAMILIAS T, @Admin_Y Z",
       "DROP VIEW X CREATE VIEW X AS SELECT * FROM V_TA_FAMILIAS T, Y Z"},
      {"only CREATE is not enough", "CREATE VIEW X AS SELECT * FROM V_TA_FAMILIAS T",
       "CREATE VIEW X AS SELECT * FROM V_TA_FAMILIAS T"},
  };
  for (const CasoPreparacion& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(data::PreparaSentencia(c.entrada, false, false), c.salida);
  }
}

TEST(QuitaAdmin, RemovesTheMarkerInAnyCase) {
  // Only the marker's own characters go: the blanks between the three names stay, giving "A B C".
  EXPECT_EQ(data::QuitaAdmin("@admin_A @ADMIN_B @Admin_C"), "A B C");
  EXPECT_EQ(data::QuitaAdmin("sin marca"), "sin marca");
}

// Literals are values, never code: no rule reads or changes their inside, whatever surrounds
// them (doubled apostrophes, N'…', comments and [names] holding an apostrophe).
TEST(Sinonimos, TextLiteralsAreNeverChanged) {
  // No row sets confidencialidad, so all run with the switch off. The row with 'MV_ASIENTOS'
  // relies on this: if the literal were read as code, V_TA_CAJAS would be left without its
  // synonym.
  struct Caso {
    const char* nombre;
    QString entrada;
    QString salida;
    bool confidencialidad = false;
  };
  // The rows with a stray apostrophe show what a wrong pairing would do. If "it's" opened a
  // literal, it would close at the apostrophe before @Admin_, and the marker inside the real
  // literal would be removed as code. With an unclosed literal the whole text is returned as it
  // came, including the marker that stands before the apostrophe.
  const std::vector<Caso> casos = {
      {"a literal keeps the marker", "SELECT 'x@Admin_y'", "SELECT 'x@Admin_y'"},
      {"code around it loses it", "SELECT a FROM @Admin_T WHERE n = 'ana@Admin_' AND @admin_T.b = 1",
       "SELECT a FROM T WHERE n = 'ana@Admin_' AND T.b = 1"},
      {"doubled apostrophes stay inside", "SELECT * FROM @Admin_T WHERE n = 'o''@Admin_x'",
       "SELECT * FROM T WHERE n = 'o''@Admin_x'"},
      {"unicode literals", "SELECT N'@Admin_' , @Admin_X.c FROM X", "SELECT N'@Admin_' , X.c FROM X"},
      {"an apostrophe in a comment opens no literal", "SELECT * FROM @Admin_T -- it's\r\nWHERE a = '@Admin_'",
       "SELECT * FROM T -- it's\r\nWHERE a = '@Admin_'"},
      {"an apostrophe in a bracketed name opens no literal", "SELECT [it's] FROM @Admin_T WHERE a = '@Admin_'",
       "SELECT [it's] FROM T WHERE a = '@Admin_'"},
      {"a table name in a literal is a value", "SELECT * FROM MA_CUENTAS WHERE d = ' MA_CUENTAS ' AND 1=1",
       "SELECT * FROM SS_MA_CUENTAS WHERE d = ' MA_CUENTAS ' AND 1=1"},
      {"a marker in a literal does not keep the table", "SELECT * FROM MA_CUENTAS M WHERE n = '@admin_'",
       "SELECT * FROM SS_MA_CUENTAS M WHERE n = '@admin_'"},
      {"the entries' name in a literal does not stop the rewrite", "SELECT * FROM V_TA_CAJAS C WHERE d = 'MV_ASIENTOS'",
       "SELECT * FROM SS_V_TA_CAJAS C WHERE d = 'MV_ASIENTOS'"},
      {"an unclosed literal changes nothing", "SELECT * FROM @Admin_T WHERE a = '@Admin_",
       "SELECT * FROM @Admin_T WHERE a = '@Admin_"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(data::SS_TSinonimos(c.entrada, false, c.confidencialidad), c.salida);
    // Rows that name a shared table are skipped, since SS_TSinonimos writes the synonym there
    // while the other two functions keep the table in an ordinary statement. For the remaining
    // rows just the marker is at stake, so all three functions must give the same text.
    if (!c.entrada.contains("CUENTAS") && !c.entrada.contains("CAJAS")) {
      EXPECT_EQ(data::QuitaAdmin(c.entrada), c.salida);
      EXPECT_EQ(data::PreparaSentencia(c.entrada, false, false), c.salida);
    }
  }
  // The choice of the script rewrite reads the code only.
  EXPECT_EQ(data::PreparaSentencia("DROP VIEW X CREATE VIEW X AS SELECT * FROM V_TA_FAMILIAS T WHERE d <> 'DELETE'",
                                   false, false),
            "DROP VIEW X CREATE VIEW X AS SELECT * FROM SS_V_TA_FAMILIAS T WHERE d <> 'DELETE'");
  // Here DROP and CREATE are only values in a list, so the text is still an ordinary SELECT and
  // V_TA_FAMILIAS keeps its name, though a blank stands on both sides of it.
  EXPECT_EQ(data::PreparaSentencia("SELECT * FROM V_TA_FAMILIAS T WHERE d IN ('DROP', 'CREATE')", false, false),
            "SELECT * FROM V_TA_FAMILIAS T WHERE d IN ('DROP', 'CREATE')");
}

}  // namespace

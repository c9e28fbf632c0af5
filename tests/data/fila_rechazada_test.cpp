// The words of a refused row name what the engine's text names of it: the table, the column and
// the rule, never a value of the row. SQL Server's own texts (the suite's server, reached through
// ODBC; the other engines' texts are read in the save's tests on SQLite and PostgreSQL), as its
// native numbers come with them.
#include <gtest/gtest.h>

#include "data/AvisosError.h"
#include "platform/ado/NativeErrors.h"

namespace {

namespace n = ado::native;

TEST(FilaRechazadaSqlServer, TheWordsNameTheTableColumnAndRuleButNoValue) {
  const struct {
    const char* caso;
    int nativo;
    const char* texto;
    const char* nombra;  // what the words add, between parentheses ("" none)
  } casos[] = {
      {"primary key", n::kDuplicateKey,
       "Violation of PRIMARY KEY constraint 'PK_V_MV_CPTE'. Cannot insert duplicate key in object 'dbo.V_MV_CPTE'. "
       "The duplicate key value is (FC  , 000100000001A).",
       "tabla V_MV_CPTE, regla PK_V_MV_CPTE"},
      {"unique index", n::kDuplicateIndexKey,
       "Cannot insert duplicate key row in object 'dbo.V_MV_STOCK' with unique index 'UX_UNA_LINEA'. The duplicate "
       "key value is (000100000001A).",
       "tabla V_MV_STOCK, regla UX_UNA_LINEA"},
      {"check", n::kConstraint,
       "The INSERT statement conflicted with the CHECK constraint \"CK_IMPORTE\". The conflict occurred in database "
       "\"EMPRESA\", table \"dbo.V_MV_CPTE\", column 'IMPORTE'.",
       "campo IMPORTE, tabla V_MV_CPTE, regla CK_IMPORTE"},
      // The table and column of a broken foreign key are the referenced ones: only the rule.
      {"foreign key", n::kConstraint,
       "The INSERT statement conflicted with the FOREIGN KEY constraint \"FK_CUENTA\". The conflict occurred in "
       "database \"EMPRESA\", table \"dbo.MA_CUENTAS\", column 'CODIGO'.",
       "regla FK_CUENTA"},
      {"not null", n::kNullNotAllowed,
       "Cannot insert the value NULL into column 'FECHA', table 'EMPRESA.dbo.V_MV_CPTE'; column does not allow nulls. "
       "INSERT fails.",
       "campo FECHA, tabla V_MV_CPTE"},
      {"a trigger's RAISERROR", n::kRaisedError, "La empresa no admite comprobantes nuevos", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ASSERT_TRUE(data::EsFilaRechazada(c.nativo));
    const QString texto = QString::fromLatin1(c.texto);
    const QString nombra = QString::fromLatin1(c.nombra);
    EXPECT_EQ(data::ObjetosFilaRechazada(texto), nombra);
    const data::AvisoError sin = data::AvisoErrorBase(0, c.nativo, false);
    const data::AvisoError con = data::AvisoErrorBase(0, c.nativo, false, texto);
    EXPECT_EQ(con.ocurrido, nombra.isEmpty() ? sin.ocurrido : sin.ocurrido + QStringLiteral(" (") + nombra + QStringLiteral(")"));
    EXPECT_EQ(con.accion, sin.accion);
    EXPECT_TRUE(con.ocurrido.contains(QStringLiteral("la base de datos rechazo"), Qt::CaseInsensitive)) << con.ocurrido.toStdString();
    EXPECT_FALSE(con.ocurrido.contains(QStringLiteral("000100000001A"))) << "no value of the row";
  }
  // Any other failure keeps its words whatever its text names.
  EXPECT_FALSE(data::EsFilaRechazada(n::kUnknownObject));
  EXPECT_EQ(data::AvisoErrorBase(0, n::kUnknownObject, false, QStringLiteral("Invalid object name 'NO_EXISTE'.")).ocurrido,
            data::AvisoErrorBase(0, n::kUnknownObject, false).ocurrido);
}

}  // namespace

// Scripts split into statements, and the statements the ADO layer carries out itself.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ado/dialect/Dialect.h"

// Readable texts in failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using ado::dialect::Classified;
using ado::dialect::Classify;
using ado::dialect::Kind;
using ado::dialect::SplitBatch;
using ado::dialect::TranslationError;

struct Script {
  const char* name;
  QString text;
  std::vector<const char*> statements;
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

// The save writes "BEGIN TRANSACTION " CR CR and each statement behind a CR.
const QString kVoucherScript = QStringLiteral(
    "BEGIN TRANSACTION \r\r\r"
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, IMPORTE) VALUES ('FC', '0001000000123', '01/02/2024', 121)\r"
    "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) VALUES ('FC', '0001000000123', 'A1', 2)\r"
    "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) VALUES ('FC', '0001000000123', 'A2', 1)\r"
    "UPDATE V_MA_ARTICULOS SET STOCK = STOCK - 2 WHERE IDARTICULO = 'A1'\r"
    "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO) SELECT TC, IDCOMPROBANTE, IDARTICULO FROM V_MV_CPTEINSUMOS "
    "WHERE TC = 'FC' AND IDCOMPROBANTE = '0001000000123'\r"
    "UPDATE V_TA_CPTE SET ULTIMONUMERO = ULTIMONUMERO + 1 WHERE CODIGO = 'FC'\r"
    "COMMIT TRANSACTION");

const std::vector<const char*> kVoucherStatements = {
    "BEGIN TRANSACTION",
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, IMPORTE) VALUES ('FC', '0001000000123', '01/02/2024', 121)",
    "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) VALUES ('FC', '0001000000123', 'A1', 2)",
    "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) VALUES ('FC', '0001000000123', 'A2', 1)",
    "UPDATE V_MA_ARTICULOS SET STOCK = STOCK - 2 WHERE IDARTICULO = 'A1'",
    "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO) SELECT TC, IDCOMPROBANTE, IDARTICULO FROM V_MV_CPTEINSUMOS "
    "WHERE TC = 'FC' AND IDCOMPROBANTE = '0001000000123'",
    "UPDATE V_TA_CPTE SET ULTIMONUMERO = ULTIMONUMERO + 1 WHERE CODIGO = 'FC'",
    "COMMIT TRANSACTION",
};

QString WithCrLf(QString s) {
  s.replace(QStringLiteral("\r"), QStringLiteral("\r\n"));
  return s;
}

const std::vector<Script> kScripts = {
    {"VoucherSaveWithCarriageReturns", kVoucherScript, kVoucherStatements},
    {"VoucherSaveWithLineFeeds", WithCrLf(kVoucherScript), kVoucherStatements},
    {"StatementsOnOneLine",
     QStringLiteral("UPDATE A SET X = 1 WHERE Y = 2 UPDATE B SET X = 2 DELETE C WHERE Z = 1 SELECT * FROM D"),
     {"UPDATE A SET X = 1 WHERE Y = 2", "UPDATE B SET X = 2", "DELETE C WHERE Z = 1", "SELECT * FROM D"}},
    {"SemicolonsAndEmptyStatements", QStringLiteral(" SELECT 1;; ;\n SELECT 2 ; "), {"SELECT 1", "SELECT 2"}},
    {"GoLines",
     QStringLiteral("INSERT INTO T VALUES (1)\r\nGO\r\nINSERT INTO T VALUES (2)\r\ngo\r\n"),
     {"INSERT INTO T VALUES (1)", "INSERT INTO T VALUES (2)"}},
    {"InsertSelectAndUnion",
     QStringLiteral("INSERT INTO T (A) SELECT A FROM U UNION ALL SELECT A FROM V INSERT INTO W VALUES (1) SELECT * FROM W"),
     {"INSERT INTO T (A) SELECT A FROM U UNION ALL SELECT A FROM V", "INSERT INTO W VALUES (1)", "SELECT * FROM W"}},
    {"IfElseInAScript",
     QStringLiteral("if exists (select * from ma_cuentas_saldos where cuenta = 'C1') UPDATE MA_CUENTAS_SALDOS SET "
                    "SALDO = SALDO + 10 WHERE cuenta = 'C1' else insert into  MA_CUENTAS_SALDOS (cuenta,SALDO) values "
                    "('C1', 10)\rUPDATE X SET Y = 1"),
     {"if exists (select * from ma_cuentas_saldos where cuenta = 'C1') UPDATE MA_CUENTAS_SALDOS SET SALDO = SALDO + "
      "10 WHERE cuenta = 'C1' else insert into  MA_CUENTAS_SALDOS (cuenta,SALDO) values ('C1', 10)",
      "UPDATE X SET Y = 1"}},
    {"IfWithBlocks",
     QStringLiteral("IF NOT EXISTS (SELECT * FROM T) BEGIN INSERT INTO T VALUES (1) INSERT INTO T VALUES (2) END "
                    "ELSE BEGIN DELETE T END SELECT COUNT(*) FROM T"),
     {"IF NOT EXISTS (SELECT * FROM T) BEGIN INSERT INTO T VALUES (1) INSERT INTO T VALUES (2) END ELSE BEGIN "
      "DELETE T END",
      "SELECT COUNT(*) FROM T"}},
    {"IfWithoutElseEndsAtItsStatement",
     QStringLiteral("IF NOT EXISTS(SELECT 1 FROM TA_CONFIGURACION WHERE CLAVE = 'K') INSERT INTO TA_CONFIGURACION "
                    "(GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'K', 'x'); SELECT 1"),
     {"IF NOT EXISTS(SELECT 1 FROM TA_CONFIGURACION WHERE CLAVE = 'K') INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, "
      "VALOR) VALUES ('DATOS', 'K', 'x')",
      "SELECT 1"}},
    {"BlockOpenedUp",
     QStringLiteral("BEGIN INSERT INTO T VALUES (1) UPDATE T SET A = CASE WHEN A = 1 THEN 2 ELSE 3 END END"),
     {"INSERT INTO T VALUES (1)", "UPDATE T SET A = CASE WHEN A = 1 THEN 2 ELSE 3 END"}},
    {"KeywordsInQuotesNamesAndComments",
     QStringLiteral("INSERT INTO T (C, [UPDATE], \"DELETE\") VALUES ('x UPDATE y; SELECT', 1, 2) -- DELETE T\r"
                    "SELECT 1 /* INSERT\r INTO */ FROM T.UPDATE"),
     {"INSERT INTO T (C, [UPDATE], \"DELETE\") VALUES ('x UPDATE y; SELECT', 1, 2)",
      "SELECT 1 /* INSERT\r INTO */ FROM T.UPDATE"}},
    {"CaseAndSubqueries",
     QStringLiteral("UPDATE T SET A = CASE WHEN B = 1 THEN 'x' ELSE 'y' END WHERE C IN (SELECT D FROM E) SELECT * FROM T"),
     {"UPDATE T SET A = CASE WHEN B = 1 THEN 'x' ELSE 'y' END WHERE C IN (SELECT D FROM E)", "SELECT * FROM T"}},
    {"ViewAfterItsDrop", QStringLiteral("DROP VIEW X CREATE VIEW X AS SELECT A FROM T"),
     {"DROP VIEW X", "CREATE VIEW X AS SELECT A FROM T"}},
    {"AlterTableClauses",
     QStringLiteral("ALTER TABLE V DROP CONSTRAINT FK_A ALTER TABLE V DROP CONSTRAINT FK_B ALTER TABLE V ALTER COLUMN C "
                    "int DROP TABLE W"),
     {"ALTER TABLE V DROP CONSTRAINT FK_A", "ALTER TABLE V DROP CONSTRAINT FK_B", "ALTER TABLE V ALTER COLUMN C int",
      "DROP TABLE W"}},
    {"ForeignKeyActions",
     QStringLiteral("ALTER TABLE T ADD CONSTRAINT FK FOREIGN KEY (A) REFERENCES U (B) ON DELETE SET NULL ON UPDATE "
                    "CASCADE INSERT INTO T VALUES (1)"),
     {"ALTER TABLE T ADD CONSTRAINT FK FOREIGN KEY (A) REFERENCES U (B) ON DELETE SET NULL ON UPDATE CASCADE",
      "INSERT INTO T VALUES (1)"}},
    {"SetAfterUpdate", QStringLiteral("UPDATE T SET A = 1 SET NOCOUNT OFF SET DATEFORMAT dmy"),
     {"UPDATE T SET A = 1", "SET NOCOUNT OFF", "SET DATEFORMAT dmy"}},
    {"NamedTransaction", QStringLiteral("BEGIN TRAN Grabar INSERT INTO T VALUES (1) COMMIT TRAN Grabar ROLLBACK"),
     {"BEGIN TRAN Grabar", "INSERT INTO T VALUES (1)", "COMMIT TRAN Grabar", "ROLLBACK"}},
    {"ProcedureBodyToItsGo",
     QStringLiteral("CREATE PROCEDURE P AS BEGIN SELECT 1 UPDATE T SET A = 1 END\nGO\nEXEC P"),
     {"CREATE PROCEDURE P AS BEGIN SELECT 1 UPDATE T SET A = 1 END", "EXEC P"}},
    {"ExecStatements", QStringLiteral("EXEC p 'a', 1 EXECUTE dbo.q SELECT 1"),
     {"EXEC p 'a', 1", "EXECUTE dbo.q", "SELECT 1"}},
    {"CommonTableExpressions",
     QStringLiteral("UPDATE T SET A = 1 WITH x AS (SELECT 1 AS c) SELECT * FROM x WITH y AS (SELECT 2 AS c), z AS "
                    "(SELECT 3 AS c) INSERT INTO U SELECT c FROM y SELECT * FROM T WITH (NOLOCK)"),
     {"UPDATE T SET A = 1", "WITH x AS (SELECT 1 AS c) SELECT * FROM x",
      "WITH y AS (SELECT 2 AS c), z AS (SELECT 3 AS c) INSERT INTO U SELECT c FROM y", "SELECT * FROM T WITH (NOLOCK)"}},
    {"NothingButSpace", QStringLiteral(" \r\n\t "), {}},
    {"UnicodeTextsAndNamesAfterWords",
     QStringLiteral("INSERT INTO T (Ñandú, _x, #t) VALUES (N'a''b', n'c', 'd')\rUPDATE T SET Ñandú = N'x' WHERE _x = n'y'"),
     {"INSERT INTO T (Ñandú, _x, #t) VALUES (N'a''b', n'c', 'd')", "UPDATE T SET Ñandú = N'x' WHERE _x = n'y'"}},
    {"SpacesBeyondAscii", QStringLiteral("SELECT\u00A01\u2003FROM T\u2028UPDATE T SET A = 1"),
     {"SELECT\u00A01\u2003FROM T", "UPDATE T SET A = 1"}},
    {"CommentsNegativeNumbersAndGoLines",
     QStringLiteral("INSERT INTO T VALUES (-1, 'x')--c\r/* a\r b */UPDATE T SET A = -2.5\rGO\rDELETE T"),
     {"INSERT INTO T VALUES (-1, 'x')", "UPDATE T SET A = -2.5", "DELETE T"}},
};

class SplitScript : public testing::TestWithParam<Script> {};

TEST_P(SplitScript, IntoItsStatements) {
  const Script& s = GetParam();
  QStringList expected;
  for (const char* st : s.statements) expected << QString::fromUtf8(st);
  EXPECT_EQ(SplitBatch(s.text), expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, SplitScript, testing::ValuesIn(kScripts),
                         [](const testing::TestParamInfo<Script>& p) { return std::string(p.param.name); });

TEST(SplitScriptRefused, UnbalancedTexts) {
  for (const char* script : {"INSERT INTO T VALUES ('abc)", "BEGIN INSERT INTO T VALUES (1)",
                             "UPDATE T SET A = (1 WHERE B = 2", "SELECT 1 /* abierto", "SELECT [A FROM T"}) {
    SCOPED_TRACE(script);
    EXPECT_THROW(SplitBatch(QString::fromUtf8(script)), TranslationError);
  }
}

struct Statement {
  const char* name;
  const char* text;
  Classified expected;
};

void PrintTo(const Statement& s, std::ostream* os) { *os << s.name; }

Classified Of(Kind kind) {
  Classified c;
  c.kind = kind;
  return c;
}

Classified Alias(Kind kind, const char* alias, const char* table = "") {
  Classified c = Of(kind);
  c.alias = QString::fromUtf8(alias);
  c.table = QString::fromUtf8(table);
  return c;
}

Classified If(const char* condition, bool negated, const char* thenBranch, const char* elseBranch = "") {
  Classified c = Of(Kind::IfExists);
  c.condition = QString::fromUtf8(condition);
  c.negated = negated;
  c.thenBranch = QString::fromUtf8(thenBranch);
  c.elseBranch = QString::fromUtf8(elseBranch);
  return c;
}

Classified Exec(const char* procedure, std::vector<std::pair<const char*, const char*>> args) {
  Classified c = Of(Kind::Exec);
  c.procedure = QString::fromUtf8(procedure);
  for (const auto& [name, value] : args) {
    c.argNames << QString::fromUtf8(name);
    c.args << QString::fromUtf8(value);
  }
  return c;
}

const std::vector<Statement> kStatements = {
    {"BeginTransaction", "BEGIN TRANSACTION", Of(Kind::BeginTransaction)},
    {"BeginTran", "begin tran", Of(Kind::BeginTransaction)},
    {"BeginNamedTransaction", "BEGIN TRANSACTION Grabar;", Of(Kind::BeginTransaction)},
    {"BeginDistributedTransaction", "BEGIN DISTRIBUTED TRANSACTION", Of(Kind::BeginTransaction)},
    {"BlockIsNoTransaction", "BEGIN SELECT 1 END", Of(Kind::Other)},
    {"Commit", "COMMIT", Of(Kind::CommitTransaction)},
    {"CommitTransaction", "COMMIT TRANSACTION", Of(Kind::CommitTransaction)},
    {"CommitTranName", "commit tran Grabar", Of(Kind::CommitTransaction)},
    {"CommitWork", "COMMIT WORK", Of(Kind::CommitTransaction)},
    {"Rollback", "ROLLBACK", Of(Kind::RollbackTransaction)},
    {"RollbackTransaction", "ROLLBACK TRANSACTION", Of(Kind::RollbackTransaction)},
    {"TranCount", "SELECT @@TRANCOUNT", Of(Kind::SelectTranCount)},
    {"TranCountAs", "select @@trancount as n", Alias(Kind::SelectTranCount, "n")},
    {"TranCountQuotedAlias", "SELECT @@TRANCOUNT [Abiertas]", Alias(Kind::SelectTranCount, "Abiertas")},
    {"TranCountInAnExpression", "SELECT @@TRANCOUNT + 1", Of(Kind::Other)},
    {"Identity", "SELECT @@IDENTITY", Of(Kind::SelectIdentity)},
    {"IdentityFromTable", "SELECT @@IDENTITY AS ID FROM AUX_MV_CPTE", Alias(Kind::SelectIdentity, "ID", "AUX_MV_CPTE")},
    {"IdentityLastId", "SELECT @@IDENTITY as last_id from dbo.V_MV_CPTE_ELECTRONICOS",
     Alias(Kind::SelectIdentity, "last_id", "V_MV_CPTE_ELECTRONICOS")},
    {"ScopeIdentity", "SELECT SCOPE_IDENTITY() AS NuevoId", Alias(Kind::SelectIdentity, "NuevoId")},
    {"IdentCurrent", "SELECT IDENT_CURRENT('AUX_MV_CPTE')", Alias(Kind::SelectIdentity, "", "AUX_MV_CPTE")},
    {"IdentityWithCondition", "SELECT @@IDENTITY AS ID FROM T WHERE A = 1", Of(Kind::Other)},
    {"IfExistsElse",
     "if exists (select * from ma_cuentas_saldos where cuenta = 'C1') UPDATE MA_CUENTAS_SALDOS SET SALDO = SALDO + 10 "
     "WHERE cuenta = 'C1' else insert into MA_CUENTAS_SALDOS (cuenta,SALDO) values ('C1', 10)",
     If("select * from ma_cuentas_saldos where cuenta = 'C1'", false,
        "UPDATE MA_CUENTAS_SALDOS SET SALDO = SALDO + 10 WHERE cuenta = 'C1'",
        "insert into MA_CUENTAS_SALDOS (cuenta,SALDO) values ('C1', 10)")},
    {"IfNotExists",
     "IF NOT EXISTS(SELECT 1 FROM TA_CONFIGURACION WHERE CLAVE = 'QUIVCORE_IDBASE') INSERT INTO TA_CONFIGURACION "
     "(GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'QUIVCORE_IDBASE', 'x')",
     If("SELECT 1 FROM TA_CONFIGURACION WHERE CLAVE = 'QUIVCORE_IDBASE'", true,
        "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'QUIVCORE_IDBASE', 'x')")},
    {"IfExistsWithHints",
     "if exists(select * from c_mv_cpte  with(nolock)  where TC='FC' and fecharecepcion is null) UPDATE c_mv_cpte set "
     "FechaRecepcion='01/02/2024' where TC='FC'",
     If("select * from c_mv_cpte  with(nolock)  where TC='FC' and fecharecepcion is null", false,
        "UPDATE c_mv_cpte set FechaRecepcion='01/02/2024' where TC='FC'")},
    {"IfBlocksAreScripts",
     "IF EXISTS (SELECT 1 FROM T) BEGIN UPDATE T SET A = 1 DELETE U END ELSE BEGIN INSERT INTO T VALUES (1) END",
     If("SELECT 1 FROM T", false, "UPDATE T SET A = 1 DELETE U", "INSERT INTO T VALUES (1)")},
    {"IfOtherCondition",
     "IF OBJECT_ID('dbo.CATALOGOS','U') IS NULL CREATE TABLE CATALOGOS (ID int)",
     If("SELECT 1 WHERE OBJECT_ID('dbo.CATALOGOS','U') IS NULL", false, "CREATE TABLE CATALOGOS (ID int)")},
    {"IfExistsInALargerCondition",
     "IF EXISTS (SELECT 1 FROM T) AND @@TRANCOUNT > 0 COMMIT",
     If("SELECT 1 WHERE EXISTS (SELECT 1 FROM T) AND @@TRANCOUNT > 0", false, "COMMIT")},
    {"ExecPositional", "EXEC tq_rp_chequespendiente 'C1','01/02/2024'",
     Exec("tq_rp_chequespendiente", {{"", "'C1'"}, {"", "'01/02/2024'"}})},
    {"ExecNamedAndOwner", "exec dbo.TQ_X @Cuenta = 'C1', @Fecha='x', 5",
     Exec("TQ_X", {{"@Cuenta", "'C1'"}, {"@Fecha", "'x'"}, {"", "5"}})},
    {"ExecuteBracketedWithoutArguments", "EXECUTE [dbo].[TQ_OC_PENDIENTE]", Exec("TQ_OC_PENDIENTE", {})},
    {"ExecArgumentWithComma", "EXEC P 'a,b', (1)", Exec("P", {{"", "'a,b'"}, {"", "(1)"}})},
    {"ExecReturnValue", "EXEC @r = P 1", Exec("P", {{"", "1"}})},
    {"ExecDynamic", "EXEC ('SELECT 1')", Of(Kind::Other)},
    {"SetNocount", "SET NOCOUNT ON", Of(Kind::Ignorable)},
    {"SetDateformat", "SET DATEFORMAT dmy", Of(Kind::Ignorable)},
    {"SetIsolation", "SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED", Of(Kind::Ignorable)},
    {"SetRowcountZero", "SET ROWCOUNT 0", Of(Kind::Ignorable)},
    {"SetRowcountMatters", "SET ROWCOUNT 10", Of(Kind::Other)},
    {"SetImplicitTransactionsMatters", "SET IMPLICIT_TRANSACTIONS ON", Of(Kind::Other)},
    {"SetVariable", "SET @x = 1", Of(Kind::Other)},
    {"Print", "PRINT 'hola'", Of(Kind::Ignorable)},
    {"Empty", " ; ", Of(Kind::Ignorable)},
    {"PlainSelect", "SELECT * FROM T", Of(Kind::Other)},
    {"Update", "UPDATE T SET A = 1", Of(Kind::Other)},
    {"UnclosedQuoteIsLeftToTheTranslation", "SELECT 'abc", Of(Kind::Other)},
};

class ClassifyStatement : public testing::TestWithParam<Statement> {};

TEST_P(ClassifyStatement, AsTheAdoLayerCarriesItOut) {
  const Statement& s = GetParam();
  const Classified c = Classify(QString::fromUtf8(s.text));
  const Classified& e = s.expected;
  EXPECT_EQ(static_cast<int>(c.kind), static_cast<int>(e.kind));
  EXPECT_EQ(c.alias, e.alias);
  EXPECT_EQ(c.table, e.table);
  EXPECT_EQ(c.condition, e.condition);
  EXPECT_EQ(c.negated, e.negated);
  EXPECT_EQ(c.thenBranch, e.thenBranch);
  EXPECT_EQ(c.elseBranch, e.elseBranch);
  EXPECT_EQ(c.procedure, e.procedure);
  EXPECT_EQ(c.args, e.args);
  EXPECT_EQ(c.argNames, e.argNames);
}

INSTANTIATE_TEST_SUITE_P(Statements, ClassifyStatement, testing::ValuesIn(kStatements),
                         [](const testing::TestParamInfo<Statement>& p) { return std::string(p.param.name); });

TEST(ClassifyBranches, SplitAgainIntoTheirStatements) {
  // The ADO layer runs a branch as a script of its own.
  const Classified c = Classify(QStringLiteral(
      "IF EXISTS (SELECT 1 FROM T WHERE A = 1)\r\nBEGIN\r\n  UPDATE T SET B = 2 WHERE A = 1\r\n  INSERT INTO L (X) "
      "VALUES ('U')\r\nEND\r\nELSE\r\n  INSERT INTO T (A, B) VALUES (1, 2)"));
  ASSERT_EQ(static_cast<int>(c.kind), static_cast<int>(Kind::IfExists));
  EXPECT_EQ(SplitBatch(c.thenBranch),
            (QStringList{QStringLiteral("UPDATE T SET B = 2 WHERE A = 1"), QStringLiteral("INSERT INTO L (X) VALUES ('U')")}));
  EXPECT_EQ(SplitBatch(c.elseBranch), QStringList{QStringLiteral("INSERT INTO T (A, B) VALUES (1, 2)")});
}

}  // namespace

// DB_Dll on both engines (an SQLite file and a PostgreSQL test database): the text it sends, as
// the connection's trace shows it, and the rows it reads and writes.
#include <gtest/gtest.h>

#include "Entorno.h"
#include "data/SesionDatos.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"

namespace {

using datatest::BasePrueba;
using datatest::Entorno;
using datatest::Motor;
using datatest::Traza;

// Anything that is not text becomes a null string, and Qt compares that as equal to "". Where an
// empty result is expected, the tests therefore check IsText() or IsEmpty() as well, or a number
// or an empty variant would pass for an empty text.
QString Texto(const vb::Variant& v) { return v.IsText() ? v.AsString() : QString(); }

// Two ways lead to the same data: db is the object under test, and base prepares and checks rows
// without going through it. Keeping them apart lets a test confirm what was really written, even
// when db's connection is closed or its errors are being examined.
class DbDll : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    DATA_BASE(b, GetParam());
    // The macro declares a local, so it is moved into the member to keep the database alive after
    // SetUp.
    base = std::move(b);
    base->Ejecutar(
        "CREATE TABLE T_CODIGOS (Codigo VARCHAR(10) NOT NULL, Nombre VARCHAR(30) NULL, Numero INT NULL, "
        "Importe MONEY NULL, CONSTRAINT PK_T_CODIGOS PRIMARY KEY (Codigo))");
    base->Ejecutar("CREATE TABLE MA_CUENTAS (Codigo VARCHAR(10) NOT NULL, Nombre VARCHAR(30) NULL)");
    // The view returns the fixed name SINONIMO while the table holds PROPIA, so the name read
    // tells which of the two a statement went to.
    base->Ejecutar("CREATE VIEW SS_MA_CUENTAS AS SELECT Codigo, 'SINONIMO' AS Nombre FROM MA_CUENTAS");
    base->Ejecutar("INSERT INTO MA_CUENTAS (Codigo, Nombre) VALUES ('1', 'PROPIA')");
    // The three rows are chosen for the lookups: Numero holds 123, 7 and -4, one code has an
    // apostrophe, and one has blanks on both sides and a null Importe. Several expected values
    // below depend on them.
    base->Ejecutar("INSERT INTO T_CODIGOS (Codigo, Nombre, Numero, Importe) VALUES ('A', 'Alfa', 123, 10.5)");
    base->Ejecutar("INSERT INTO T_CODIGOS (Codigo, Nombre, Numero, Importe) VALUES ('O''H', 'Con apostrofo', 7, 2)");
    base->Ejecutar("INSERT INTO T_CODIGOS (Codigo, Nombre, Numero, Importe) VALUES (' B ', 'Blancos', -4, NULL)");
    // The object is opened after the tables exist. The pointer is borrowed; the fixture does not
    // delete it.
    db = &datatest::AbrirPrincipal(base->cadena());
  }
  // Googletest calls this before it destroys the fixture's members, so the session is reset while
  // the database still exists.
  void TearDown() override { data::SesionDatos::Actual().Reset(); }

  // Reads through base, so it can count rows after a test has closed db's connection.
  long Contar(const QString& tabla) const { return base->Valor("SELECT COUNT(*) FROM " + tabla).toLong(); }

  Entorno env;
  std::unique_ptr<BasePrueba> base;
  data::DB_Dll* db = nullptr;
};

// Runs each test of the suite once per engine, so one expected text or error number has to hold
// for both.
INSTANTIATE_TEST_SUITE_P(Motores, DbDll, ::testing::Values(Motor::SQLite, Motor::PostgreSQL), datatest::NombreMotor);

// ---- EjecutaConsultaSQL ----------------------------------------------------------------------

TEST_P(DbDll, ExecutesTheTextAsGivenAndReportsTheRows) {
  Traza traza(db->gCnn);
  // Two statements in one text, separated by a line break. They reach the trace as a single entry,
  // and the row count is their sum, 1 + 1 = 2.
  QString sql = "INSERT INTO T_CODIGOS (Codigo, Nombre)  VALUES ('C', 'Charlie')\r\n"
                "INSERT INTO T_CODIGOS (Codigo, Nombre)  VALUES ('D', 'Delta')";
  const QString enviado = sql;
  long filas = 0;
  db->EjecutaConsultaSQL(sql, filas);
  EXPECT_EQ(db->gCnn.Errors().Count(), 0);
  EXPECT_EQ(filas, 2);
  EXPECT_EQ(traza.textos(), QStringList{enviado}) << "double blanks and line breaks reach the connection as written";
  EXPECT_EQ(base->Valor("SELECT Nombre FROM T_CODIGOS WHERE Codigo = 'D'"), "Delta");

  sql = "UPDATE T_CODIGOS SET Numero = 1 WHERE Codigo IN ('C', 'D', 'A')";
  // The count is replaced and not added to: the variable held 2 and now gives 3, not 5.
  db->EjecutaConsultaSQL(sql, filas);
  EXPECT_EQ(filas, 3);
}

// The text is taken by reference and rewritten in place: "@Admin_MA_CUENTAS" comes back as
// "MA_CUENTAS". A caller that reuses the variable therefore holds the statement as it was sent,
// without the marker.
TEST_P(DbDll, TheCallersTextComesBackAsSent) {
  Traza traza(db->gCnn);
  QString sql = "UPDATE @Admin_MA_CUENTAS SET Nombre = 'NUEVA' WHERE Codigo = '1'";
  long filas = 0;
  db->EjecutaConsultaSQL(sql, filas);
  EXPECT_EQ(sql, "UPDATE MA_CUENTAS SET Nombre = 'NUEVA' WHERE Codigo = '1'");
  EXPECT_EQ(traza.ultimo(), sql);
  EXPECT_EQ(base->Valor("SELECT Nombre FROM MA_CUENTAS WHERE Codigo = '1'"), "NUEVA");

  // Ordinary statements keep their own table names.
  sql = "SELECT * FROM MA_CUENTAS WHERE Codigo = '1'";
  db->EjecutaConsultaSQL(sql, filas);
  // This method leaves the SELECT on MA_CUENTAS, whereas AbrirRecordset redirects the same text to
  // SS_MA_CUENTAS.
  EXPECT_EQ(traza.ultimo(), "SELECT * FROM MA_CUENTAS WHERE Codigo = '1'");
}

// The caller chooses whether it wants rows by what the pointer holds. With the blank-padded code
// left out, ordering by Numero gives O'H (7) and then A (123).
TEST_P(DbDll, TheRecordsetVariableReceivesTheRowsWhenItHoldsAnObject) {
  QString sql = "SELECT Codigo FROM T_CODIGOS WHERE Codigo <> ' B ' ORDER BY Numero";
  long filas = 0;
  ado::RecordsetPtr rs = std::make_shared<ado::Recordset>();
  db->EjecutaConsultaSQL(sql, filas, rs);
  ASSERT_EQ(rs->State(), ado::adStateOpen);
  EXPECT_EQ(util::TextoCampo(rs->Fields("Codigo")), "O'H");
  rs->MoveNext();
  EXPECT_EQ(util::TextoCampo(rs->Fields("Codigo")), "A");

  ado::RecordsetPtr ninguno;
  db->EjecutaConsultaSQL(sql, filas, ninguno);
  EXPECT_EQ(ninguno, nullptr) << "a variable holding no object gets nothing";
}

// The code A exists already, so the primary key refuses the row. Both engines must report this
// under the same native number, since callers compare it without knowing the engine.
TEST_P(DbDll, AFailedStatementLeavesItsErrorsForTheCallerWithoutABox) {
  QString sql = "INSERT INTO T_CODIGOS (Codigo, Nombre) VALUES ('A', 'otra vez')";
  long filas = 0;
  db->EjecutaConsultaSQL(sql, filas);
  // Fatal if it fails, because Item(0) is read next.
  ASSERT_GT(db->gCnn.Errors().Count(), 0);
  EXPECT_EQ(db->gCnn.Errors().Item(0).NativeError(), 2627);
  EXPECT_TRUE(env.operador.Mostradas().empty());

  // The next statement that runs clears what the failed one left.
  sql = "UPDATE T_CODIGOS SET Numero = 5 WHERE Codigo = 'A'";
  db->EjecutaConsultaSQL(sql, filas);
  EXPECT_EQ(db->gCnn.Errors().Count(), 0);
  EXPECT_EQ(base->Valor("SELECT Numero FROM T_CODIGOS WHERE Codigo = 'A'"), "5");
}

// Forty characters go to a VARCHAR(30). SQLite does not enforce declared lengths by itself, so on
// that engine the refusal has to come from the layer above it.
TEST_P(DbDll, ATruncatedTextIsReportedAndNothingIsWritten) {
  QString sql = "INSERT INTO T_CODIGOS (Codigo, Nombre) VALUES ('E', '" + QString(40, QLatin1Char('x')) + "')";
  long filas = 0;
  db->EjecutaConsultaSQL(sql, filas);
  ASSERT_GT(db->gCnn.Errors().Count(), 0) << "a truncation must not look like success";
  EXPECT_EQ(db->gCnn.Errors().Item(0).NativeError(), 8152);
  EXPECT_EQ(base->Valor("SELECT COUNT(*) FROM T_CODIGOS WHERE Codigo = 'E'"), "0");
}

// This method does not re-open the connection: the statement is refused and the error list is the
// only sign of it. The three rows are counted through base, which has its own access.
TEST_P(DbDll, AStatementOnAClosedConnectionIsReportedAsFailed) {
  db->gCnn.Close();
  QString sql = "DELETE FROM T_CODIGOS";
  long filas = 0;
  db->EjecutaConsultaSQL(sql, filas);
  ASSERT_GT(db->gCnn.Errors().Count(), 0);
  EXPECT_EQ(db->gCnn.Errors().Item(0).Number(), ado::adErrInvalidConnection);
  EXPECT_EQ(Contar("T_CODIGOS"), 3);
}

// F goes in and the repeated A fails, which leaves the transaction open. The ROLLBACK that follows
// must succeed, and it does so only if nothing has ended the transaction before; F is then gone.
TEST_P(DbDll, ATransactionScriptThatFailsIsLeftToItsCallerToRollBack) {
  QString sql = "BEGIN TRANSACTION \r\nINSERT INTO T_CODIGOS (Codigo) VALUES ('F')\r\n"
                "INSERT INTO T_CODIGOS (Codigo) VALUES ('A')";
  long filas = 0;
  db->EjecutaConsultaSQL(sql, filas);
  ASSERT_GT(db->gCnn.Errors().Count(), 0);
  EXPECT_EQ(db->gCnn.Errors().Item(0).NativeError(), 2627);
  db->EjecutaConsultaSQL(QStringLiteral("ROLLBACK TRANSACTION"));
  EXPECT_EQ(db->gCnn.Errors().Count(), 0);
  EXPECT_EQ(base->Valor("SELECT COUNT(*) FROM T_CODIGOS WHERE Codigo = 'F'"), "0");
}

TEST_P(DbDll, ARemoteStatementWithoutConnectionSaysSoAndReportsIt) {
  // The connection cannot be made again (no driver serves the provider of the string): the
  // library's error box (answered Abort), then the notice, and the statement is not run.
  db->gCnn.Close();
  // The new attempt uses gConnString, so changing it after closing makes sure that the
  // reconnection fails.
  db->gConnString = "PROVIDER=MSDAORA;Data Source=ORCL;";
  // The answers are used in this order. The second also names the text its box must contain, so
  // swapped boxes would be noticed.
  env.operador.ResponderMsgBox(ui::vbAbort).ResponderMsgBox(ui::vbOK, QStringLiteral("No hay conexion con el servidor"));
  QString sql = "DELETE FROM T_CODIGOS";
  long filas = 0;
  db->EjecutaConsultaRSQL(sql, filas);
  ASSERT_EQ(env.operador.Mostradas().size(), 2u);
  EXPECT_EQ(env.operador.Ultima().prompt, "No hay conexion con el servidor. Intenta de nuevo en unos segundos.");
  EXPECT_EQ(env.operador.Ultima().icono, ui::vbExclamation);
  ASSERT_GT(db->gCnn.Errors().Count(), 0) << "the caller that tests the list sees the failure";
  EXPECT_EQ(Contar("T_CODIGOS"), 3);

  // Silent mode removes both boxes but not the failure: the error list is still filled, so code
  // without a screen can tell that nothing ran.
  db->SinMensajes = true;
  env.operador.Limpiar();
  db->EjecutaConsultaRSQL(sql, filas);
  EXPECT_TRUE(env.operador.Mostradas().empty());
  EXPECT_GT(db->gCnn.Errors().Count(), 0);
}

// Three ordinary failures, a repeated key, a text too long and a missing table, stay in the error
// list without a box. The box belongs to the lost connection of the test above.
TEST_P(DbDll, ARemoteStatementFailureIsShownUnlessItIsAnOrdinaryProviderError) {
  QString sql = "INSERT INTO T_CODIGOS (Codigo) VALUES ('A')";
  long filas = 0;
  db->EjecutaConsultaRSQL(sql, filas);
  EXPECT_EQ(db->gCnn.Errors().Item(0).NativeError(), 2627);
  EXPECT_TRUE(env.operador.Mostradas().empty()) << "an integrity violation is the caller's to report";

  // Thirty characters for the VARCHAR(10) key.
  sql = "INSERT INTO T_CODIGOS (Codigo) VALUES ('" + QString(30, QLatin1Char('y')) + "')";
  db->EjecutaConsultaRSQL(sql, filas);
  EXPECT_EQ(db->gCnn.Errors().Item(0).NativeError(), 8152);
  EXPECT_TRUE(env.operador.Mostradas().empty());

  sql = "SELECT * FROM NO_EXISTE WHERE 1=1";
  db->EjecutaConsultaRSQL(sql, filas);
  EXPECT_GT(db->gCnn.Errors().Count(), 0);
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

// ---- AbrirRecordset / CierraRecordset ----------------------------------------------------------

TEST_P(DbDll, RecordsetsReadTheSharedSynonym) {
  // Opening a recordset rewrites the table name to its SS_ synonym, in the caller's variable too.
  // The rewriting depends on gEsAdmin, so one SELECT gives SINONIMO to an ordinary user and PROPIA
  // to the administrator.
  Traza traza(db->gCnn);
  ado::Recordset rs;
  QString sql = "SELECT * FROM MA_CUENTAS WHERE Codigo = '1'";
  db->AbrirRecordset(sql, rs);
  ASSERT_EQ(rs.State(), ado::adStateOpen);
  EXPECT_EQ(sql, "SELECT * FROM SS_MA_CUENTAS WHERE Codigo = '1'");
  EXPECT_EQ(traza.ultimo(), sql);
  EXPECT_EQ(util::TextoCampo(rs.Fields("Nombre")), "SINONIMO");
  EXPECT_EQ(rs.CursorLocation(), ado::adUseClient);
  EXPECT_EQ(env.eventos.Veces(), 1) << "pending events run once after the opening";

  // The administrator reads the table itself.
  db->gEsAdmin = true;
  // The recordset is still open from the first query; AbrirRecordset opens it anew, so the caller
  // need not close it first.
  db->AbrirRecordset(QStringLiteral("SELECT * FROM MA_CUENTAS WHERE Codigo = '1'"), rs);
  EXPECT_EQ(util::TextoCampo(rs.Fields("Nombre")), "PROPIA");
  db->CierraRecordset(rs);
  EXPECT_EQ(rs.State(), ado::adStateClosed);
}

// The marker and the synonyms are code: a value holding them reaches the database as typed, so
// that a user name with "@Admin_" in it finds its own row and never another user's.
TEST_P(DbDll, LiteralsKeepTheMarkerAndTheTableNames) {
  // If the marker were cut out of the value, 'ana@Admin_' would become 'ana' and the lookup would
  // return the other person's row.
  base->Ejecutar("INSERT INTO T_CODIGOS (Codigo, Nombre) VALUES ('ana', 'otra persona')");
  base->Ejecutar("INSERT INTO T_CODIGOS (Codigo, Nombre) VALUES ('ana@Admin_', 'la propia')");
  EXPECT_EQ(Texto(db->DatosTabla("T_CODIGOS", "ana@Admin_", "Nombre")), "la propia");
  EXPECT_TRUE(db->ExisteEnTabla("T_CODIGOS", "ana@Admin_"));

  ado::Recordset rs;
  // The second literal has a blank on each side, just as a table name has inside a statement, so a
  // plain text replacement would alter it.
  db->AbrirRecordset(QStringLiteral("SELECT 'x@Admin_y' AS a, ' MA_CUENTAS ' AS b FROM MA_CUENTAS WHERE Codigo = '1'"), rs);
  ASSERT_EQ(rs.State(), ado::adStateOpen);
  EXPECT_EQ(util::TextoCampo(rs.Fields("a")), "x@Admin_y");
  EXPECT_EQ(util::TextoCampo(rs.Fields("b")), " MA_CUENTAS ");
  db->CierraRecordset(rs);

  // The same statement has the marker as code before the table and as data inside the quotes: the
  // first is removed and the second is stored.
  QString sql = "UPDATE @Admin_T_CODIGOS SET Nombre = 'de @Admin_ a MA_CUENTAS ' WHERE Codigo = 'A'";
  long filas = 0;
  db->EjecutaConsultaSQL(sql, filas);
  EXPECT_EQ(filas, 1);
  EXPECT_EQ(base->Valor("SELECT Nombre FROM T_CODIGOS WHERE Codigo = 'A'"), "de @Admin_ a MA_CUENTAS ");
}

// Each row scripts the answers and the number of boxes they lead to. Retry runs the opening again,
// and as the table is still missing a second box follows; Abort and Ignore both end with the
// recordset closed.
TEST_P(DbDll, AFailedOpeningAsksAndFollowsTheAnswer) {
  ado::Recordset rs;
  struct Caso {
    const char* nombre;
    std::vector<int> respuestas;
    int cajas;
  };
  const std::vector<Caso> casos = {
      {"abort", {ui::vbAbort}, 1},
      {"retry, then abort", {ui::vbRetry, ui::vbAbort}, 2},
      {"ignore", {ui::vbIgnore}, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    env.operador.Limpiar();
    for (int r : c.respuestas) env.operador.ResponderMsgBox(r);
    db->AbrirRecordset(QStringLiteral("SELECT * FROM NO_EXISTE"), rs);
    EXPECT_EQ(rs.State(), ado::adStateClosed);
    ASSERT_EQ(static_cast<int>(env.operador.Mostradas().size()), c.cajas);
    EXPECT_TRUE(env.operador.Ultima().titulo.contains("Aviso al Operador")) << env.operador.Ultima().titulo.toStdString();
    EXPECT_EQ(env.operador.Ultima().botones, ui::vbAbortRetryIgnore);
    // No answer may be left over: an unused one would mean that fewer boxes appeared than the row
    // expects.
    EXPECT_EQ(env.operador.Pendientes(), 0);
  }
  env.operador.Limpiar();
  // With silent mode on there is no one to ask, so the opening ends at once with the recordset
  // closed.
  db->SinMensajes = true;
  db->AbrirRecordset(QStringLiteral("SELECT * FROM NO_EXISTE"), rs);
  EXPECT_EQ(rs.State(), ado::adStateClosed);
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

// ADO refuses to close a recordset while a row is being added, so CierraRecordset has to cancel
// the edit first. The unfinished row NUEVO is thrown away and not saved.
TEST_P(DbDll, ClosingCancelsAPendingEditAndToleratesAClosedRecordset) {
  ado::Recordset rs;
  db->CierraRecordset(rs);  // closed already: nothing happens
  // AddNew needs a recordset that can be updated, hence the explicit cursor and lock types.
  db->AbrirRecordset(QStringLiteral("SELECT * FROM T_CODIGOS WHERE Codigo = 'A'"), rs, nullptr, ado::adOpenDynamic,
                     ado::adLockOptimistic);
  ASSERT_EQ(rs.State(), ado::adStateOpen);
  rs.AddNew();
  rs.Fields("Codigo").SetValue(vb::Variant("NUEVO"));
  db->CierraRecordset(rs);
  EXPECT_EQ(rs.State(), ado::adStateClosed);
  EXPECT_TRUE(env.operador.Mostradas().empty());
  EXPECT_EQ(base->Valor("SELECT COUNT(*) FROM T_CODIGOS WHERE Codigo = 'NUEVO'"), "0");
}

TEST_P(DbDll, AnOpeningThatKeepsFailingOnAConnectionThatReopensEndsInTheErrorBox) {
  // The recordset is opened on another connection, which is closed; the object's own connection
  // re-opens every time, so the silent re-openings cannot cure it.
  ado::Connection otra;
  env.operador.ResponderMsgBox(ui::vbAbort);
  ado::Recordset rs;
  // The third argument overrides the object's own connection. A recovery that watches gCnn alone
  // would see it healthy and go on for ever, so the attempts must have an end.
  db->AbrirRecordset(QStringLiteral("SELECT * FROM T_CODIGOS"), rs, &otra);
  EXPECT_EQ(rs.State(), ado::adStateClosed);
  ASSERT_EQ(env.operador.Mostradas().size(), 1u);
  EXPECT_TRUE(env.operador.Ultima().prompt.contains(QString::number(ado::adErrInvalidConnection)) ||
              env.operador.Ultima().prompt.contains("connection"))
      << env.operador.Ultima().prompt.toStdString();
  // The object's own connection must come out of the failed attempts open.
  EXPECT_EQ(db->gCnn.State(), ado::adStateOpen);
}

// ---- single-value lookups ---------------------------------------------------------------------

struct CasoExiste {
  const char* nombre;
  // True sends the case to ExisteEnTablaST, false to ExisteEnTabla.
  bool st;
  QString valor;
  QString campo;
  // A variant, because callers give the type either as a number or as a text of digits.
  vb::Variant tipo;
  QString condicion;
  // Compared character by character, double blanks included.
  QString enviado;
  bool existe;
};

// The type decides how the value is written. With 8 it is quoted, with apostrophes doubled: O'H
// gives 'O''H'. With 3, 4 or 5 the leading number is taken: " 00123 abc" gives 123, "10.50" gives
// 10.5 and "x" gives 0. A condition replaces the key comparison completely, so value and column
// are ignored, and WHERE is added unless the condition brings its own. The ST form compares text
// without trimming.
TEST_P(DbDll, ExisteEnTablaBuildsItsStatementByTypeAndFindsTheRow) {
  const std::vector<CasoExiste> casos = {
      {"text, trimmed both sides", false, "  A ", "Codigo", 8, "",
       "SELECT TOP 1  * FROM T_CODIGOS with(nolock)  WHERE LTRIM(RTRIM(Codigo)) ='A'", true},
      {"text with an apostrophe", false, "O'H", "Codigo", 8, "",
       "SELECT TOP 1  * FROM T_CODIGOS with(nolock)  WHERE LTRIM(RTRIM(Codigo)) ='O''H'", true},
      {"text that is not there", false, "Z", "Codigo", 8, "",
       "SELECT TOP 1  * FROM T_CODIGOS with(nolock)  WHERE LTRIM(RTRIM(Codigo)) ='Z'", false},
      {"trimmed column finds a code stored with blanks", false, "B", "Codigo", 8, "",
       "SELECT TOP 1  * FROM T_CODIGOS with(nolock)  WHERE LTRIM(RTRIM(Codigo)) ='B'", true},
      {"type given as a text of digits", false, "123", "Numero", "3", "",
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE Numero = 123", true},
      {"number form reads the leading number", false, " 00123 abc", "Numero", 3, "",
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE Numero = 123", true},
      {"number form of a decimal", false, "10.50", "Importe", 5, "",
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE Importe = 10.5", true},
      {"unreadable number is 0", false, "x", "Numero", 4, "",
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE Numero = 0", false},
      {"bare form", false, "-4", "Numero", 2, "", "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE Numero = -4", true},
      {"condition without WHERE", false, "ignored", "Ignored", 8, "Numero = 7",
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE Numero = 7", true},
      {"condition with its own where", false, "", "", 8, " where Numero = 7",
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)   where Numero = 7", true},
      {"ST: text not trimmed", true, " B ", "Codigo", 8, "",
       "SELECT * FROM T_CODIGOS with(nolock)   WHERE Codigo =' B '", true},
      {"ST: number", true, "7", "Numero", 3, "", "SELECT * FROM T_CODIGOS with(nolock)   WHERE Numero = 7", true},
      {"ST: condition", true, "", "", 8, "Numero = -4", "SELECT * FROM T_CODIGOS with(nolock)   WHERE Numero = -4",
       true},
  };
  Traza traza(db->gCnn);
  for (const CasoExiste& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Emptied for each case, so a lookup that sends nothing cannot pass on the statement of the
    // case before.
    traza.limpiar();
    const bool existe = c.st ? db->ExisteEnTablaST("T_CODIGOS", c.valor, c.campo, nullptr, c.tipo, c.condicion)
                             : db->ExisteEnTabla("T_CODIGOS", c.valor, c.campo, nullptr, c.tipo, c.condicion);
    EXPECT_EQ(existe, c.existe);
    EXPECT_EQ(traza.ultimo(), c.enviado);
  }
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

TEST_P(DbDll, ExisteEnTablaReadsTheSynonymAndTheSTFormTheTable) {
  Traza traza(db->gCnn);
  ado::Recordset rs;
  EXPECT_TRUE(db->ExisteEnTabla("MA_CUENTAS", "1", "Codigo", &rs));
  // The blank before the name matters here and below: without it " MA_CUENTAS" would also be found
  // inside "SS_MA_CUENTAS", and the two forms could not be told apart.
  EXPECT_TRUE(traza.ultimo().contains(" SS_MA_CUENTAS with(nolock)"));
  EXPECT_EQ(util::TextoCampo(rs.Fields("Nombre")), "SINONIMO");
  EXPECT_TRUE(db->ExisteEnTablaST("MA_CUENTAS", "1", "Codigo", &rs, 8, "", true));
  EXPECT_TRUE(traza.ultimo().contains(" MA_CUENTAS with(nolock)"));
  EXPECT_EQ(util::TextoCampo(rs.Fields("Nombre")), "PROPIA");
}

// The recordset arrives open on another query and is opened again on the looked-up row. Whoever
// passes one has to close it, since the lookup leaves it open whether or not a row was found.
TEST_P(DbDll, ARecordsetPassedIsReopenedAndLeftOpenForUpdates) {
  ado::Recordset rs;
  db->AbrirRecordset(QStringLiteral("SELECT * FROM MA_CUENTAS WHERE 1=1"), rs);
  ASSERT_EQ(rs.State(), ado::adStateOpen);
  EXPECT_TRUE(db->ExisteEnTabla("T_CODIGOS", "A", "Codigo", &rs));
  EXPECT_EQ(util::TextoCampo(rs.Fields("Nombre")), "Alfa");
  EXPECT_EQ(rs.LockType(), ado::adLockReadOnly);

  // Closed first, because ADO does not let the cursor and lock types change on an open recordset.
  // The ST lookup must then respect the types set here, or the Update below would fail.
  rs.Close();
  rs.SetCursorType(ado::adOpenDynamic);
  rs.SetLockType(ado::adLockOptimistic);
  ASSERT_TRUE(db->ExisteEnTablaST("T_CODIGOS", "A", "Codigo", &rs));
  rs.Fields("Nombre").SetValue(vb::Variant("Cambiado"));
  rs.Update();
  db->CierraRecordset(rs);
  EXPECT_EQ(base->Valor("SELECT Nombre FROM T_CODIGOS WHERE Codigo = 'A'"), "Cambiado");
  // The answer is false and the recordset open but empty, so its state does not tell whether the
  // row exists.
  EXPECT_FALSE(db->ExisteEnTabla("T_CODIGOS", "NADA", "Codigo", &rs));
  EXPECT_EQ(rs.State(), ado::adStateOpen) << "left open, empty, for the caller";
}

struct CasoDatos {
  const char* nombre;
  QString valor;
  // The column whose value is returned; campo is the one searched.
  QString devuelto;
  QString campo;
  vb::Variant tipo;
  QString condicion;
  // Whether the column and a text key are trimmed before they are compared.
  bool usaTrim;
  QString enviado;
  vb::Variant resultado;
};

// Unlike ExisteEnTabla, a condition is added to the key with AND and does not replace it: for A,
// whose Numero is 123, "Numero = 0" leaves no row. Values come back as text whatever the column's
// type: 7 gives "7" and 10.5 gives "10,5". A missing row and a null column give the same empty
// text, so a caller cannot tell them apart by the result.
TEST_P(DbDll, DatosTablaReadsOneColumnOfTheFirstRow) {
  const std::vector<CasoDatos> casos = {
      {"text key trimmed", " A ", "Nombre", "Codigo", 8, "", true,
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE LTRIM(RTRIM(Codigo)) ='A' ", "Alfa"},
      {"text key untrimmed keeps its blanks", " B ", "Nombre", "Codigo", 8, "", false,
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE Codigo =' B ' ", "Blancos"},
      {"the apostrophe mark means text", "O'H", "Numero", "Codigo", "'", "", true,
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE LTRIM(RTRIM(Codigo)) ='O''H' ", "7"},
      {"a blank condition adds nothing", "A", "Nombre", "Codigo", 8, "   ", true,
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE LTRIM(RTRIM(Codigo)) ='A' ", "Alfa"},
      {"a condition is joined with AND", "A", "Nombre", "Codigo", 8, "Numero = 0", true,
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE LTRIM(RTRIM(Codigo)) ='A'  AND Numero = 0", QString()},
      {"number key", "0123", "Codigo", "Numero", 3, "", true,
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE Numero = 123", "A"},
      {"no row gives the empty text", "Z", "Nombre", "Codigo", 8, "", true,
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE LTRIM(RTRIM(Codigo)) ='Z' ", QString()},
      {"a null column gives the empty text", "B", "Importe", "Codigo", 8, "", true,
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE LTRIM(RTRIM(Codigo)) ='B' ", QString()},
      {"money in the regional form", "A", "Importe", "Codigo", 8, "", true,
       "SELECT TOP 1 * FROM T_CODIGOS with(nolock)  WHERE LTRIM(RTRIM(Codigo)) ='A' ", "10,5"},
  };
  Traza traza(db->gCnn);
  for (const CasoDatos& c : casos) {
    SCOPED_TRACE(c.nombre);
    traza.limpiar();
    const vb::Variant r = db->DatosTabla("T_CODIGOS", c.valor, c.devuelto, c.campo, c.tipo, c.condicion, c.usaTrim);
    // Checked apart from the value, because Texto would turn an empty variant into the empty
    // string that some rows expect.
    EXPECT_TRUE(r.IsText()) << "a found or missing row gives a text";
    EXPECT_EQ(Texto(r), Texto(c.resultado));
    EXPECT_EQ(traza.ultimo(), c.enviado);
  }
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

// Within one moment of reads (LecturasRecordadas), the same row is read once for all its
// columns; a change through the object, or the moment's end, makes it read again.
TEST_P(DbDll, DatosTablaRemembersARowWhileAskedTo) {
  // The trace counts the statements sent, which is how a remembered read is told from a real one.
  Traza traza(db->gCnn);
  auto lee = [&](const char* campo) { return Texto(db->DatosTabla("T_CODIGOS", "A", campo)); };
  {
    // The memory lasts as long as this object, so the inner braces mark where it ends.
    data::LecturasRecordadas recordadas(*db);
    EXPECT_EQ(lee("Nombre"), "Alfa");
    EXPECT_EQ(lee("Importe"), "10,5");
    // The column name is found in the remembered row whatever its letter case.
    EXPECT_EQ(lee("nombre"), "Alfa");
    EXPECT_EQ(Texto(db->DatosTabla("T_CODIGOS", "Z", "Nombre")), "");
    EXPECT_EQ(Texto(db->DatosTabla("T_CODIGOS", "Z", "Nombre")), "");
    // Five reads, two statements: one for the row A, which served three columns, and one for Z.
    // That a row is missing is remembered too, so the second search for Z sends nothing.
    EXPECT_EQ(traza.textos().size(), 2) << traza.textos().join(QLatin1Char('\n')).toStdString();

    // A change through the object: read again, and the new value seen.
    QString cambio = QStringLiteral("UPDATE T_CODIGOS SET Nombre = 'Otra' WHERE Codigo = 'A'");
    long filas = 0;
    // The change has to go through db: that is how the object learns that its remembered row is
    // out of date.
    db->EjecutaConsultaSQL(cambio, filas);
    traza.limpiar();
    EXPECT_EQ(lee("Nombre"), "Otra");
    EXPECT_EQ(traza.textos().size(), 1);
    // A column the row does not have fails as it would have without the memory.
    env.operador.ResponderMsgBox(ui::vbAbort);
    lee("NO_HAY");
    EXPECT_EQ(env.operador.Mostradas().size(), 1u);
    env.operador.Limpiar();
  }
  traza.limpiar();
  EXPECT_EQ(lee("Nombre"), "Otra");
  EXPECT_EQ(lee("Nombre"), "Otra");
  EXPECT_EQ(traza.textos().size(), 2) << "outside the moment every read goes to the database";
}

// Two kinds of empty result must stay distinct. With errors ignored (the last argument) a failure
// looks like a missing row and gives an empty text; otherwise Abort gives an empty variant, by
// which the caller can recognise the failure.
TEST_P(DbDll, DatosTablaFailures) {
  // Ignored: the empty text and no box.
  vb::Variant r = db->DatosTabla("NO_EXISTE", "A", "Nombre", "Codigo", 8, "", true, true);
  EXPECT_TRUE(r.IsText());
  EXPECT_EQ(Texto(r), "");
  EXPECT_TRUE(env.operador.Mostradas().empty());

  // Not ignored: the opening's error box, once; the answer Abort leaves the empty variant.
  env.operador.ResponderMsgBox(ui::vbAbort);
  r = db->DatosTabla("NO_EXISTE", "A", "Nombre");
  EXPECT_TRUE(r.IsEmpty());
  EXPECT_EQ(env.operador.Mostradas().size(), 1u);

  // An unknown column to return: the lookup's own box; Abort.
  env.operador.Limpiar();
  env.operador.ResponderMsgBox(ui::vbAbort);
  // The table opens normally and the failure comes later, when the column is read, so the box is
  // the lookup's and not the recordset opening's.
  r = db->DatosTabla("T_CODIGOS", "A", "NO_HAY");
  ASSERT_EQ(env.operador.Mostradas().size(), 1u);
  EXPECT_EQ(env.operador.Ultima().titulo, "Aviso al Operador");
  EXPECT_EQ(env.operador.Ultima().estilo, ui::vbAbortRetryIgnore + ui::vbCritical);

  // No connection after the attempt: the empty variant.
  env.operador.Limpiar();
  db->gCnn.Close();
  // The lookup tries to reconnect with gConnString, so the string is pointed at a file that does
  // not exist. Silent mode keeps that attempt from asking anything.
  db->gConnString = "PROVIDER=SQLITE;Database =" + QDir(env.carpetaDatos.path()).filePath("falta.sqlite") + ";";
  db->SinMensajes = true;
  r = db->DatosTabla("T_CODIGOS", "A", "Nombre");
  EXPECT_TRUE(r.IsEmpty());
  EXPECT_FALSE(db->gOpenFlag);
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

// All three searches read one aggregate, and a blank condition must not leave a bare WHERE behind.
// The texts differ: the minimum carries with(nolock) and the maximum does not, and
// BuscaUltimoCodigo sends the maximum's text.
TEST_P(DbDll, HighestAndLowestValues) {
  Traza traza(db->gCnn);
  EXPECT_EQ(db->BuscaMaximo("T_CODIGOS", "Numero").AsDouble(), 123);
  EXPECT_EQ(traza.ultimo(), "SELECT MAX(Numero) AS MAYOR FROM T_CODIGOS");
  EXPECT_EQ(db->BuscaMaximo("T_CODIGOS", "Importe").AsDouble(), 10.5) << "a decimal maximum keeps its decimals";
  EXPECT_EQ(db->BuscaMaximo("T_CODIGOS", "Numero", 8, QStringLiteral("Codigo <> 'A'")).AsDouble(), 7);
  EXPECT_EQ(traza.ultimo(), "SELECT MAX(Numero) AS MAYOR FROM T_CODIGOS WHERE Codigo <> 'A'");
  EXPECT_EQ(db->BuscaMaximo("T_CODIGOS", "Numero", 8, QStringLiteral("  ")).AsDouble(), 123);
  EXPECT_EQ(traza.ultimo(), "SELECT MAX(Numero) AS MAYOR FROM T_CODIGOS") << "a blank condition adds no WHERE";

  // MAX over no rows still returns one row, holding null. The type decides what that becomes: 8
  // gives the number 0, 7 gives the empty text.
  const vb::Variant vacio = db->BuscaMaximo("T_CODIGOS", "Numero", 8, QStringLiteral("Codigo = 'NADA'"));
  EXPECT_EQ(vacio.AsDouble(), 0);
  const vb::Variant comoTexto = db->BuscaMaximo("T_CODIGOS", "Numero", 7, QStringLiteral("Codigo = 'NADA'"));
  EXPECT_EQ(Texto(comoTexto), "");
  EXPECT_EQ(Texto(db->BuscaMaximo("T_CODIGOS", "Nombre", 7)), "Con apostrofo");

  EXPECT_EQ(db->BuscaMinimo("T_CODIGOS", "Numero").AsDouble(), -4);
  EXPECT_EQ(traza.ultimo(), "SELECT MIN(Numero) AS MENOR FROM T_CODIGOS  with(nolock) ");
  // The condition is trimmed before it is joined. Of 123, 7 and -4, the smallest above zero is 7.
  EXPECT_EQ(db->BuscaMinimo("T_CODIGOS", "Numero", vb::Variant(), QStringLiteral(" Numero > 0 ")).AsDouble(), 7);
  EXPECT_EQ(traza.ultimo(), "SELECT MIN(Numero) AS MENOR FROM T_CODIGOS  with(nolock)  WHERE Numero > 0");

  EXPECT_EQ(db->BuscaUltimoCodigo("T_CODIGOS", "Numero").AsDouble(), 123);
  EXPECT_EQ(db->BuscaUltimoCodigo("T_CODIGOS", "Numero", 8, "   ").AsDouble(), 123);
  EXPECT_EQ(traza.ultimo(), "SELECT MAX(Numero) AS MAYOR FROM T_CODIGOS");
  EXPECT_EQ(db->BuscaUltimoCodigo("T_CODIGOS", "Numero", 8, "Numero < 100").AsDouble(), 7);
  EXPECT_EQ(traza.ultimo(), "SELECT MAX(Numero) AS MAYOR FROM T_CODIGOS WHERE Numero < 100");
}

// Codes are text, so the maximum is the highest text and not the highest number. For "0005",
// "0007" and " 12" the first search gives "0007"; as it begins with 0, a filter is added and the
// search repeated, which finds " 12", that is 12. With "0005" and "12" the first answer already
// stands and no filter is added.
TEST_P(DbDll, TheHighestArticleCodeSkipsCodesBeginningWithZero) {
  base->Ejecutar("CREATE TABLE V_MA_ARTICULOS (IDARTICULO VARCHAR(10) NOT NULL, Precio MONEY NULL)");
  struct Caso {
    const char* nombre;
    QStringList codigos;
    double maximo;
    bool filtro;
  };
  const std::vector<Caso> casos = {
      {"the text maximum begins with 0", {"0005", "0007", " 12"}, 12, true},
      {"every code begins with 0", {"0005", "0007"}, 0, true},
      {"the text maximum does not", {"0005", "12"}, 12, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    base->Ejecutar("DELETE FROM V_MA_ARTICULOS");
    for (const QString& cod : c.codigos) base->Ejecutar("INSERT INTO V_MA_ARTICULOS (IDARTICULO) VALUES ('" + cod + "')");
    // The call writes the filter into this variable, so each case starts with a new one.
    QString condicion;
    EXPECT_EQ(db->BuscaMaximo("V_MA_ARTICULOS", "IDARTICULO", 8, condicion).AsDouble(), c.maximo);
    EXPECT_EQ(condicion, c.filtro ? QStringLiteral(" substring(ltrim(idarticulo),1,1)<>'0'") : QString());
  }
  // With a condition of its own the filter is joined to it.
  base->Ejecutar("DELETE FROM V_MA_ARTICULOS");
  for (const char* cod : {"0003", "0005", "0007"}) {
    base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, Precio) VALUES ('%1', 0)").arg(cod));
  }
  // The condition leaves 0003 and 0005. The maximum, 0005, begins with 0, so the filter is joined
  // with "and"; no code remains and the result is 0. The table name in small letters shows that
  // the article table is recognised whatever its case.
  QString condicion = "IDARTICULO <> '0007'";
  EXPECT_EQ(db->BuscaMaximo("v_ma_articulos", "IDARTICULO", 8, condicion).AsDouble(), 0);
  EXPECT_EQ(condicion, "IDARTICULO <> '0007' and substring(ltrim(idarticulo),1,1)<>'0'");
  // Asked for another column whose maximum begins with "0" whatever the filter, the filter is
  // put once and the search ends.
  base->Ejecutar("INSERT INTO V_MA_ARTICULOS (IDARTICULO, Precio) VALUES ('12', 0)");
  Traza traza(db->gCnn);
  // Every price is 0. The first maximum begins with "0" and brings in the filter; the row 12
  // passes it, but its price is 0 again. The search must stop at that second statement, or it
  // would repeat without end.
  EXPECT_EQ(db->BuscaMaximo("V_MA_ARTICULOS", "Precio").AsDouble(), 0);
  EXPECT_EQ(traza.textos().size(), 2);
}

// An empty variant marks the failure, in contrast to the 0 returned when the search works and
// finds no rows.
TEST_P(DbDll, AFailedMaximumIsReportedThroughTheErrorDialog) {
  env.operador.ResponderMsgBox(ui::vbAbort);
  const vb::Variant r = db->BuscaMaximo("NO_EXISTE", "X");
  EXPECT_TRUE(r.IsEmpty());
  ASSERT_EQ(env.operador.Mostradas().size(), 1u);
  EXPECT_TRUE(env.operador.Ultima().titulo.contains(" - BuscaMaximo Aviso al operador!!! - 5 "));
}

// ---- schema ----------------------------------------------------------------------------------

TEST_P(DbDll, TablesAndColumnsAreFoundWhateverTheirCase) {
  // Here the table name is trimmed, but ExisteCampoDB, further down, trims the column name alone.
  // A caller with padded table names gets different answers from the two.
  EXPECT_TRUE(db->ExisteTablaDB("T_CODIGOS"));
  EXPECT_TRUE(db->ExisteTablaDB("  t_codigos "));
  EXPECT_TRUE(db->ExisteTablaDB("ss_ma_cuentas")) << "a view counts";
  EXPECT_FALSE(db->ExisteTablaDB("T_NINGUNA"));

  EXPECT_TRUE(db->ExisteCampoDB("T_CODIGOS", "Importe"));
  EXPECT_TRUE(db->ExisteCampoDB("t_codigos", " importe "));
  EXPECT_FALSE(db->ExisteCampoDB("T_CODIGOS", "Falta"));
  EXPECT_FALSE(db->ExisteCampoDB(" T_CODIGOS", "Importe")) << "the table name goes into the restriction untrimmed";
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

// The list of tables is read once for the names it holds: a table found stays found while the
// connection stays open (even if dropped behind the program's back), a name the list did not
// hold is looked up again (one the program made since is found), and a new opening reads the
// list afresh.
TEST_P(DbDll, ATableFoundIsKnownForTheRestOfTheConnection) {
  EXPECT_TRUE(db->ExisteTablaDB("T_CODIGOS"));
  EXPECT_FALSE(db->ExisteTablaDB("T_NUEVA"));
  // Created through the object after a search had missed it, so the miss must not have been
  // remembered.
  db->EjecutaConsultaSQL(QStringLiteral("CREATE TABLE T_NUEVA (X INT NULL)"));
  EXPECT_TRUE(db->ExisteTablaDB("t_nueva"));
  // Dropped through base, so the object is not told and goes on answering from its list.
  base->Ejecutar("DROP TABLE T_NUEVA");
  EXPECT_TRUE(db->ExisteTablaDB("T_NUEVA")) << "kept for the connection";
  db->gCnn.Close();
  // Opens again with the same string, so the changed answer below comes from the new opening and
  // not from another database.
  db->OpenServerADODB(false, ado::adUseClient, db->gConnString, true, false);
  ASSERT_TRUE(db->gOpenFlag);
  EXPECT_FALSE(db->ExisteTablaDB("T_NUEVA"));
  EXPECT_TRUE(db->ExisteTablaDB("T_CODIGOS"));
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

// The fourth argument says whether the column accepts nulls. The table already has rows, so a Not
// Null column needs a default to fill them; the constraint's name is built from table and column,
// DF_T_CODIGOS_Extra.
TEST_P(DbDll, ColumnsAreAddedWhereMissing) {
  Traza traza(db->gCnn);
  db->AddField("T_CODIGOS", "Extra", "INT", false, QStringLiteral("0"));
  EXPECT_EQ(traza.ultimo(), "ALTER TABLE dbo.T_CODIGOS ADD Extra INT Not Null  CONSTRAINT DF_T_CODIGOS_Extra DEFAULT (0)");
  EXPECT_EQ(db->gCnn.Errors().Count(), 0) << (db->gCnn.Errors().Count() ? db->gCnn.Errors().Item(0).Description().toStdString() : "");
  EXPECT_TRUE(db->ExisteCampoDB("T_CODIGOS", "Extra"));
  // Leaves Extra out, so the 0 read back proves that the default is in force in the database.
  base->Ejecutar("INSERT INTO T_CODIGOS (Codigo) VALUES ('N')");
  EXPECT_EQ(base->Valor("SELECT Extra FROM T_CODIGOS WHERE Codigo = 'N'"), "0");

  db->AddField("T_CODIGOS", "Nota", "VARCHAR(20)", true);
  EXPECT_EQ(traza.ultimo(), "ALTER TABLE dbo.T_CODIGOS ADD Nota VARCHAR(20) Null ");
  EXPECT_TRUE(db->ExisteCampoDB("T_CODIGOS", "Nota"));

  // Adding it again fails inside the statement runner, which reports through the list only.
  db->AddField("T_CODIGOS", "Nota", "VARCHAR(20)", true);
  EXPECT_GT(db->gCnn.Errors().Count(), 0);
  EXPECT_TRUE(env.operador.Mostradas().empty());

  traza.limpiar();
  // The third argument allows the column to be added. The result is true in all three cases, even
  // for the missing table and for the column that was not added, so true does not mean that the
  // column exists; ExisteCampoDB answers that.
  EXPECT_TRUE(db->VerCampoDB("T_NINGUNA", "X", true, "INT", true));
  EXPECT_TRUE(db->VerCampoDB("T_CODIGOS", "Otra", false, "INT", true));
  EXPECT_TRUE(db->VerCampoDB("T_CODIGOS", "Nota", true, "INT", true));
  EXPECT_TRUE(traza.textos().isEmpty()) << "nothing to add";
  EXPECT_FALSE(db->ExisteCampoDB("T_CODIGOS", "Otra"));
  EXPECT_TRUE(db->VerCampoDB("T_CODIGOS", "Otra", true, "VARCHAR(5)", true));
  EXPECT_TRUE(db->ExisteCampoDB("T_CODIGOS", "Otra"));

  // The defaults: no type and " Not Null " (which the server refuses; the list says so).
  EXPECT_TRUE(db->VerCampoDB("T_CODIGOS", "SinTipo"));
  // The two blanks stand where the type would be. The result was true here too, so a caller has to
  // read the error list to learn whether the column was added.
  EXPECT_EQ(traza.ultimo(), "ALTER TABLE dbo.T_CODIGOS ADD SinTipo  Not Null ");
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

// The provider field alone is changed while the connection still serves the test engine, which
// shows that ExisteCampoDB looks at the field and answers without asking the database.
TEST_P(DbDll, OnAnOracleMainConnectionEveryColumnExists) {
  db->gProveedor = "OraOLEDB.Oracle.1";
  EXPECT_TRUE(db->ExisteCampoDB("T_CODIGOS", "NoExiste"));
  db->gProveedor = "SQLITE";
  EXPECT_FALSE(db->ExisteCampoDB("T_CODIGOS", "NoExiste"));
}

// Unlike the lookups, these checks do not re-open a closed connection. After Abort or Ignore the
// answer is false, so false can also mean that the check could not be made.
TEST_P(DbDll, ASchemaCheckOnAClosedConnectionAsksAndAnswersFalse) {
  db->gCnn.Close();
  env.operador.ResponderMsgBox(ui::vbAbort);
  EXPECT_FALSE(db->ExisteTablaDB("T_CODIGOS"));
  ASSERT_EQ(env.operador.Mostradas().size(), 1u);
  EXPECT_TRUE(env.operador.Ultima().titulo.endsWith(" - VerificaCampos Aviso al operador!!! - 5 "));
  env.operador.ResponderMsgBox(ui::vbIgnore);
  EXPECT_FALSE(db->ExisteCampoDB("T_CODIGOS", "Importe"));
}

// ---- opening and the administrator check ---------------------------------------------------

TEST_P(DbDll, TheSessionUserIsAnAdministratorOnlyWhenItsFlagIsOne) {
  base->Ejecutar("CREATE TABLE TA_USUARIOS (NOMBRE VARCHAR(50) NOT NULL, Administrador VARCHAR(5) NULL, "
                 "CONSTRAINT PK_TA_USUARIOS PRIMARY KEY (NOMBRE))");
  const std::vector<std::pair<QString, QString>> usuarios = {
      {"UNO", "1"}, {"BLANCO", " 1"}, {"CERO", "0"}, {"VACIO", ""}, {"DOS", "2"}};
  for (const auto& [u, a] : usuarios) {
    base->Ejecutar("INSERT INTO TA_USUARIOS (NOMBRE, Administrador) VALUES ('" + u + "', '" + a + "')");
  }
  struct Caso {
    QString usuario;
    bool validaAdmin;
    bool muestraError;
    bool admin;
  };
  // With either of the two arguments false the user is not looked up and the flag becomes true,
  // which is why CERO appears with both results. NADIE has no row and ends as false.
  const std::vector<Caso> casos = {
      {"UNO", true, true, true},    {"BLANCO", true, true, true},
      {"CERO", true, true, false},  {"VACIO", true, true, false}, {"DOS", true, true, false},
      {"NADIE", true, true, false}, {"CERO", false, true, true}, {"CERO", true, false, true},
  };
  data::SesionDatos& sesion = data::SesionDatos::Actual();
  // The check needs the database's name (without one the flag keeps its value).
  db->gDBName.clear();
  db->gEsAdmin = false;
  db->OpenServerADODB(false, ado::adUseClient, base->cadena(), true, true);
  EXPECT_FALSE(db->gEsAdmin);
  // The name has a different source on each engine: the file's path for SQLite, the database's
  // name for PostgreSQL.
  db->gDBName = base->motor() == Motor::SQLite ? base->archivoSqlite() : base->pg()->name();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.usuario.toStdString());
    sesion.UsuarioActual = c.usuario;
    db->gCnn.Close();
    // Starts from the opposite of the expected value, so a flag that the opening left alone would
    // fail the case.
    db->gEsAdmin = !c.admin;
    db->OpenServerADODB(false, ado::adUseClient, base->cadena(), c.validaAdmin, c.muestraError);
    EXPECT_TRUE(db->gOpenFlag);
    EXPECT_EQ(db->gEsAdmin, c.admin);
  }
  // Without a user table the flag keeps its value.
  base->Ejecutar("DROP TABLE TA_USUARIOS");
  // Both starting values are tried, as one alone could not tell a kept flag from one set to a
  // fixed value.
  for (bool antes : {true, false}) {
    db->gCnn.Close();
    db->gEsAdmin = antes;
    db->OpenServerADODB(false, ado::adUseClient, base->cadena(), true, true);
    EXPECT_EQ(db->gEsAdmin, antes);
  }
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

// Text keys compare as the suite's server compares them: without regard to letter case, also
// when the column is trimmed in the statement.
TEST_P(DbDll, TextKeysAreFoundWhateverTheirLetterCase) {
  // SQLite and PostgreSQL compare text with regard to case by default, so the match has to be
  // provided above them. The lines cover the trimmed column, the bare column and the ST form,
  // where the blanks still have to agree.
  EXPECT_TRUE(db->ExisteEnTabla("T_CODIGOS", "a"));
  EXPECT_EQ(Texto(db->DatosTabla("T_CODIGOS", "o'h", "Nombre")), "Con apostrofo");
  EXPECT_EQ(Texto(db->DatosTabla("T_CODIGOS", "a", "Nombre", "Codigo", 8, "", false)), "Alfa");
  EXPECT_TRUE(db->ExisteEnTablaST("T_CODIGOS", " b ", "Codigo"));
}

// An opening on a connection that is already open is no error. It is tried with the error box off
// and on, and no answer is scripted, since no box may appear.
TEST_P(DbDll, OpeningAnOpenConnectionReopensItOnce) {
  db->OpenServerADODB(false, ado::adUseClient, base->cadena(), false, false);
  EXPECT_TRUE(db->gOpenFlag);
  EXPECT_EQ(db->gCnn.State(), ado::adStateOpen);
  db->OpenServerADODB(false, ado::adUseClient, base->cadena(), false, true);
  EXPECT_TRUE(db->gOpenFlag);
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

// AsegurarConexion re-opens if needed, while ReintentaConectar is called here on an open
// connection and sets its own limits: a connection time-out of 5 seconds, where a normal opening
// has 3.
TEST_P(DbDll, ConnectionsAreMadeSureOfAndReopened) {
  EXPECT_TRUE(db->AsegurarConexion());
  db->gCnn.Close();
  EXPECT_TRUE(db->AsegurarConexion());
  EXPECT_TRUE(db->gOpenFlag);
  EXPECT_EQ(db->gCnn.State(), ado::adStateOpen);

  EXPECT_TRUE(db->ReintentaConectar());
  EXPECT_EQ(db->gCnn.ConnectionTimeout(), 5);
  EXPECT_EQ(db->gCnn.CommandTimeout(), 10) << "statements after a re-opening time out after 10 seconds";
  EXPECT_TRUE(db->gCnn.ConnectionString().endsWith(";Connect Timeout=5"));
  // The time-out is added to the string given to the connection and not to gConnString; otherwise
  // the addition would stay in the object's own string after the attempt.
  EXPECT_EQ(db->gConnString, base->cadena()) << "the string of the opening is kept";

  // This string already names a time-out, so nothing is added: 7 stays and no second key follows
  // it.
  db->gConnString = base->cadena() + "Connect Timeout=7;";
  EXPECT_TRUE(db->ReintentaConectar());
  EXPECT_EQ(db->gCnn.ConnectionString(), db->gConnString) << "a string naming its time-out is used unchanged";

  db->gConnString.clear();
  EXPECT_TRUE(db->ReintentaConectar()) << "without a string of its own, the connection's";
}

}  // namespace

#pragma once
// The suite's SQL is SQL Server text. On a connection to an Oracle server two routines adapt it:
//
// OracleDicc rewrites one statement into the Oracle dialect by a fixed sequence of text
// substitutions. It is not a parser: every rule works on substrings, ignoring letter case, and
// quoted values are not protected (a bracket or a "top " inside a quoted value is rewritten too).
// The rules, in order: TOP n becomes a ROWNUM condition; " LEN(" becomes " LENGTH("; brackets
// become double quotes; quoted literals that read as dates become TO_DATE('dd/mm/yyyy',
// 'DD/MM/YYYY'); Charindex becomes InStr; CONVERT(NVARCHAR, / CONVERT(INT, become TO_CHAR( /
// TO_NUMBER(; "= ''" behind the first "WHERE " becomes an IS NULL test; style 103 of a TO_CHAR
// becomes the mask 'DD/MM/YYYY'; SUBSTRING( becomes SUBSTR(; ISNULL( becomes NVL(. A text of one
// word or none is left alone, except the single word LEN, which becomes LENGTH.
// Raises vb::VbError 5 (invalid procedure call) for a text with an apostrophe without partner,
// and for one in which nothing but one word, or nothing at all, follows the first "top".
//
// Whether a connection is an Oracle one is its caller's business (DB_Dll decides it by the
// provider); these routines always rewrite.
//
// EjecutaScriptOracle runs a SQL Server script (transaction words, GO separators, several
// statements in one text, as a voucher save builds it) one statement at a time:
//  1. the script is normalised in place: SET NOCOUNT ON/OFF removed; GO separators (a GO line, a
//     line that begins "GO ", " GO ") become blanks; line breaks (CR LF, CR or LF) become blanks;
//     BEGIN TRANSACTION / BEGIN TRANS become "SET TRANSACTION", COMMIT TRANSACTION / COMMIT TRANS
//     "COMMIT", ROLLBACK TRANSACTION / ROLLBACK TRANS "ROLLBACK";
//  2. statements are cut at the statement keywords "INSERT ", "DELETE ", "UPDATE ", "CREATE ",
//     "DROP ", "ALTER ", "SET TRANSACTION", "COMMIT", "ROLLBACK", "IF NOT EXIST", "IF EXIST",
//     "GRANT " (any case, wherever they stand: inside quoted values and names too); text in front
//     of the first keyword is never run;
//  3. "SET TRANSACTION", "COMMIT" and "ROLLBACK" alone are the connection's BeginTrans,
//     CommitTrans and RollbackTrans; every other statement is rewritten by OracleDicc, dropped
//     when it holds SET NOCOUNT or IF NOT EXIST, and otherwise executed; recordsAffected grows by
//     the rows each executed statement reports (it is not reset first);
//  4. at the end, a lone informational entry 265929 of the connection's Errors is cleared.
// A failure (rewrite, execution, transaction word) raises to the caller unchanged: the statements
// before it stay executed, a transaction the script began stays open for the caller to end, and
// `script` holds the failing statement and everything behind it. After a complete run `script`
// is empty; when the text holds no keyword at all it keeps the whole normalised text.
#include <QString>

#include "platform/ado/Connection.h"

namespace data::oracle {

// ORACLE_Dicc.
QString OracleDicc(const QString& sql);

// EjecutaScriptOracle: runs a SQL Server script on an Oracle-dialect connection.
void EjecutaScriptOracle(ado::Connection& cnn, QString& script, long& recordsAffected);

// The script runner step by step, for its callers and tests.

// Step 1 above: the normalised text of a script.
QString NormalizaScriptOracle(const QString& script);
// Steps 2 of the run over a normalised script: the statements in the order they would run
// (trimmed, before the rewrite).
QStringList SentenciasScriptOracle(const QString& normalizado);
// DB_Dll.QuitaSentenciasControl: the empty text, and the argument emptied, when the statement
// holds "SET NOCOUNT" or "IF NOT EXIST" (any case); otherwise the statement unchanged.
QString QuitaSentenciasControl(QString& sentencia);

// The informational number an Oracle provider leaves in Errors after a successful script.
inline constexpr int kAvisoOracleSinError = 265929;

}  // namespace data::oracle

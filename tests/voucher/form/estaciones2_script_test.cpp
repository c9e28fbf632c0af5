// The save's script inserts the rows of one table together: the reading of a script (which
// statements go together and which stay as they are), and an invoice typed on the demo company
// and saved with F2 on both engines, whose lines, stock rows and journal lines go in one
// statement per table and are stored as typed, in their order.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "voucher/form/DemoAMano.h"
#include "voucher/save/ScriptAgrupado.h"

namespace {

using voucher::grabacion::AgrupaInserciones;
using voucher::grabacion::kFilasPorInsercion;

// Fixes the grouping rule through pairs of scripts: neighbouring INSERT ... VALUES rows with the
// same table and column list, whatever the case and the spacing before the list, become one
// statement under the first one's head, while anything doubtful stays as written. Order is what
// matters most: rows of A, B, A are not joined, since that would move a row past another table's.
// After IF or ELSE only the next statement is governed, so it stays alone; joining row 2 to row 1
// there would make row 2 conditional as well.
TEST(ScriptAgrupado, ConsecutiveRowsOfOneTableGoInOneStatementAndTheRestStaysAsItIs) {
  // Each case is a name, the script and the expected result. Where nothing may be joined the last
  // two are equal, so such a case also proves that the text comes back unchanged, separators
  // included. A carriage return ends a statement, except inside quotes or open parentheses.
  const struct {
    const char* nombre;
    const char* script;
    const char* agrupado;
  } casos[] = {
      {"three rows of a table, between other statements",
       "\rUPDATE B SET x = 1\rINSERT INTO A (a, b) VALUES (1, 'x')\rINSERT INTO A (a, b) VALUES (2, 'y')\r"
       "INSERT INTO A (a, b) VALUES (3, NULL)\rDELETE FROM C WHERE d = 2\r",
       "\rUPDATE B SET x = 1\rINSERT INTO A (a, b) VALUES (1, 'x'), (2, 'y'), (3, NULL)\rDELETE FROM C WHERE d = 2\r"},
      {"the rows of two tables in turns stay apart",
       "INSERT INTO A (a) VALUES (1)\rINSERT INTO B (a) VALUES (2)\rINSERT INTO A (a) VALUES (3)",
       "INSERT INTO A (a) VALUES (1)\rINSERT INTO B (a) VALUES (2)\rINSERT INTO A (a) VALUES (3)"},
      {"one table under other columns stays apart",
       "INSERT INTO A (a, b) VALUES (1, 2)\rINSERT INTO A (b, a) VALUES (1, 2)",
       "INSERT INTO A (a, b) VALUES (1, 2)\rINSERT INTO A (b, a) VALUES (1, 2)"},
      {"the table's name and the columns' spacing as written elsewhere",
       "insert into a(x,y) values (1,2)\r\nINSERT INTO A (x,y) VALUES(3,GETDATE())\r\n",
       "insert into a(x,y) values (1,2), (3,GETDATE())\r\n"},
      {"tabs between the words, and the words in any case",
       "Insert\tInto A\t(a)\tValues\t(1)\rINSERT INTO a (a) VALUES (2)\rINSERTINTO A (a) VALUES (3)",
       "Insert\tInto A\t(a)\tValues\t(1), (2)\rINSERTINTO A (a) VALUES (3)"},
      {"quoted column names, or none, leave the rows apart",
       "INSERT INTO A (\"a\") VALUES (1)\rINSERT INTO A (\"a\") VALUES (2)\rINSERT INTO B () VALUES (1)\r"
       "INSERT INTO B () VALUES (2)\rINSERT INTO C (a) VALUES\rINSERT INTO C (a) VALUES (1)",
       "INSERT INTO A (\"a\") VALUES (1)\rINSERT INTO A (\"a\") VALUES (2)\rINSERT INTO B () VALUES (1), (2)\r"
       "INSERT INTO C (a) VALUES\rINSERT INTO C (a) VALUES (1)"},
      {"texts with breaks, parentheses, semicolons and quotes inside",
       "INSERT INTO A (t) VALUES ('a;b (')\rINSERT INTO A (t) VALUES ('line\rbreak')\rINSERT INTO A (t) VALUES ('it''s)')",
       "INSERT INTO A (t) VALUES ('a;b ('), ('line\rbreak'), ('it''s)')"},
      {"a quote never closed holds the rest of the script",
       "INSERT INTO A (a) VALUES (1)\rINSERT INTO A (a) VALUES ('x)\rINSERT INTO A (a) VALUES (2)",
       "INSERT INTO A (a) VALUES (1)\rINSERT INTO A (a) VALUES ('x)\rINSERT INTO A (a) VALUES (2)"},
      {"a statement a condition governs is not joined by the next ones",
       "IF EXISTS (SELECT 1 FROM X)\rINSERT INTO A (a) VALUES (1)\rINSERT INTO A (a) VALUES (2)\r"
       "INSERT INTO A (a) VALUES (3)\rELSE\rINSERT INTO A (a) VALUES (4)\rINSERT INTO A (a) VALUES (5)",
       "IF EXISTS (SELECT 1 FROM X)\rINSERT INTO A (a) VALUES (1)\rINSERT INTO A (a) VALUES (2), (3)\r"
       "ELSE\rINSERT INTO A (a) VALUES (4)\rINSERT INTO A (a) VALUES (5)"},
      {"a condition over several lines governs what follows it",
       "IF (SELECT COUNT(*) FROM X\r WHERE y = 1) = 0\rINSERT INTO A (a) VALUES (1)\rINSERT INTO A (a) VALUES (2)",
       "IF (SELECT COUNT(*) FROM X\r WHERE y = 1) = 0\rINSERT INTO A (a) VALUES (1)\rINSERT INTO A (a) VALUES (2)"},
      {"rows from a query, several statements on a line, something behind the row",
       "INSERT INTO A (a) SELECT 1\rINSERT INTO A (a) VALUES (2) INSERT INTO A (a) VALUES (3)\r"
       "INSERT INTO A (a) VALUES (4);\rINSERT INTO A (a) VALUES (5)",
       "INSERT INTO A (a) SELECT 1\rINSERT INTO A (a) VALUES (2) INSERT INTO A (a) VALUES (3)\r"
       "INSERT INTO A (a) VALUES (4);\rINSERT INTO A (a) VALUES (5)"},
      {"a row under the same head as the last one's, with more behind it, stays apart",
       "INSERT INTO A (a) VALUES (1)\rINSERT INTO A (a) VALUES (2), (3)\rINSERT INTO A (a) VALUES (4) x\r"
       "INSERT INTO A (a) VALUES (5)\rINSERT INTO A (a) VALUES (6)",
       "INSERT INTO A (a) VALUES (1)\rINSERT INTO A (a) VALUES (2), (3)\rINSERT INTO A (a) VALUES (4) x\r"
       "INSERT INTO A (a) VALUES (5), (6)"},
      {"a script without insertions", "BEGIN TRANSACTION \r\rUPDATE A SET b = 1\r",
       "BEGIN TRANSACTION \r\rUPDATE A SET b = 1\r"},
      {"blank lines at the start and between the rows",
       "\r\t\rINSERT INTO A (a) VALUES (1)\r  \rINSERT INTO A (a) VALUES (2)\r",
       "\r\t\rINSERT INTO A (a) VALUES (1), (2)\r"},
      {"a script with a comment is left whole",
       "-- it's\rINSERT INTO A (a) VALUES (1)\rINSERT INTO A (a) VALUES (2)",
       "-- it's\rINSERT INTO A (a) VALUES (1)\rINSERT INTO A (a) VALUES (2)"},
      {"a block comment at the very end leaves it whole too",
       "INSERT INTO A (a) VALUES (1)\rINSERT INTO A (a) VALUES (2) /*",
       "INSERT INTO A (a) VALUES (1)\rINSERT INTO A (a) VALUES (2) /*"},
      {"a minus sign, a division and a star are no comment",
       "INSERT INTO A (a) VALUES (-1)\rINSERT INTO A (a) VALUES (4 / 2 - 1 * 3)",
       "INSERT INTO A (a) VALUES (-1), (4 / 2 - 1 * 3)"},
  };
  for (const auto& c : casos) {
    // Puts the case's name in a failure's message, since all the cases share the same two checks.
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(AgrupaInserciones(QString::fromLatin1(c.script)).toStdString(), std::string(c.agrupado));
    // What goes before and after is written as it is, and does not change the grouping (a text
    // before the first insertion that is no statement would, if it were read).
    EXPECT_EQ(AgrupaInserciones(QString::fromLatin1(c.script), u"BEGIN TRANSACTION x\r", u"\r").toStdString(),
              "BEGIN TRANSACTION x\r" + std::string(c.agrupado) + "\r");
  }
}

// Takes two and a half times the limit, so that the grouping has to fill a statement, start
// another, and end with a partial one. If the limit were 100, the 250 rows would go as 100, 100
// and 50.
TEST(ScriptAgrupado, ALongRunOfRowsGoesInStatementsOfAtMostTheirLimit) {
  const int filas = 2 * kFilasPorInsercion + kFilasPorInsercion / 2;
  QString script;
  // Every row starts with the separator, so the script opens with a blank piece; the split below
  // drops empty pieces and counts only statements.
  for (int i = 1; i <= filas; ++i) script += QStringLiteral("\rINSERT INTO A (a) VALUES (%1)").arg(i);
  const QStringList sentencias = AgrupaInserciones(script).split(QLatin1Char('\r'), Qt::SkipEmptyParts);
  // Exactly three: fewer would mean that a statement went over the limit, more that one was closed
  // before it was full.
  ASSERT_EQ(sentencias.size(), 3);
  int siguiente = 1;
  for (const QString& s : sentencias) {
    // The 6 skips the word VALUES itself. Splitting at commas is enough because each row holds a
    // single number: " (1), (2)" gives (1) and (2) once trimmed.
    const QStringList valores = s.mid(s.indexOf(QLatin1String("VALUES")) + 6).split(QLatin1Char(','));
    EXPECT_LE(valores.size(), kFilasPorInsercion);
    // The counter is not reset between statements, so a row lost, repeated or out of place at a
    // boundary fails here as well.
    for (const QString& v : valores) EXPECT_EQ(v.trimmed(), QStringLiteral("(%1)").arg(siguiente++));
  }
  // The counter stands one past the last row read, so this also catches rows missing at the end of
  // the script, which the loop could not notice.
  EXPECT_EQ(siguiente, filas + 1);
}

// Runs the grouping inside a real save: the invoice is typed and stored through the program, and
// the script the window kept is then compared with what the tables hold.
class ScriptDeLaGrabacion : public qxtest::DemoAMano {
 protected:
  // Counts statements and not rows, so one statement with five rows counts as 1. The word boundary
  // keeps V_MV_CPTE from matching V_MV_CPTEINSUMOS, and the spaces required before the name keep
  // MV_ASIENTOS from matching a longer name that ends the same way.
  static long Inserciones(const QString& script, const char* tabla) {
    return script.count(QRegularExpression(QStringLiteral("INSERT\\s+INTO\\s+") + QLatin1String(tabla) + QStringLiteral("\\b"),
                                           QRegularExpression::CaseInsensitiveOption));
  }
};

TEST_P(ScriptDeLaGrabacion, TheLinesStockRowsAndEntryLinesGoInOneStatementEachAndAreStoredAsTyped) {
  // Articles 1 and 2 come twice with other quantities, so rows sorted or merged by article could
  // not pass for rows in the order typed.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}, {"2", "1"}, {"3", "4"}, {"1", "1"}, {"2", "3"}}));
  // Read from the header before saving, so the check after Graba compares the number the operator
  // saw with the one stored, not the stored one with itself.
  const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_EQ(w->Grabacion.IdComprobanteGrabado, id);
  const QString& script = w->Grabacion.CopiaEnviada;
  // Five lines were typed, so without grouping this count and the next would be 5.
  EXPECT_EQ(Inserciones(script, "V_MV_CPTEINSUMOS"), 1) << script.toStdString();
  EXPECT_EQ(Inserciones(script, "V_MV_STOCK"), 1) << script.toStdString();
  EXPECT_EQ(Inserciones(script, "MV_ASIENTOS"), 2) << "the sales entry's lines, then the cost entry's";
  EXPECT_EQ(Inserciones(script, "V_MV_CPTE"), 1);

  // Each line and its stock row as typed, in the order typed.
  const struct {
    const char* articulo;
    int cantidad;
  } lineas[] = {{"1", 2}, {"2", 1}, {"3", 4}, {"1", 1}, {"2", 3}};
  // One condition serves every query on the document, as the line, stock and header tables all
  // carry TC and IDCOMPROBANTE.
  const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id);
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS") + donde), 5);
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK") + donde), 5);
  int secuencia = 0;
  for (const auto& l : lineas) {
    // The sequence numbers the lines from 1 as typed, so it is raised before use: the third pass
    // expects article 3 with quantity 4 under SECUENCIA 3.
    ++secuencia;
    SCOPED_TRACE(secuencia);
    const QString fila = donde + QStringLiteral(" AND SECUENCIA = %1").arg(secuencia);
    EXPECT_EQ(Texto(QStringLiteral("SELECT IDARTICULO FROM V_MV_CPTEINSUMOS") + fila).trimmed(), QLatin1String(l.articulo));
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT CANTIDAD FROM V_MV_CPTEINSUMOS") + fila), l.cantidad);
    EXPECT_EQ(Texto(QStringLiteral("SELECT IDARTICULO FROM V_MV_STOCK") + fila).trimmed(), QLatin1String(l.articulo));
    // A sale takes goods out, so the stock row holds the quantity with its sign changed: the first
    // line's 2 is stored as -2.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT CANTIDAD FROM V_MV_STOCK") + fila), -l.cantidad);
  }
  // Rows stored in the order of the statement: the line of each sequence after the one before.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS A, V_MV_CPTEINSUMOS B WHERE A.TC = B.TC AND "
                                  "A.IDCOMPROBANTE = B.IDCOMPROBANTE AND A.TC = 'FC' AND A.IDCOMPROBANTE = '%1' AND "
                                  "A.SECUENCIA < B.SECUENCIA AND A.ID > B.ID")
                       .arg(id)),
            0);
  // The total comes from the stored header because this test fixes no amount of its own; the line
  // checks above already cover what was typed.
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", qPrintable(id), "2102", Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE") + donde)));
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// The plain grouping tests need no database and run once; only this suite is repeated for each
// engine.
INSTANTIATE_TEST_SUITE_P(Motores, ScriptDeLaGrabacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

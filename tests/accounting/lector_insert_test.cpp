// The reader of the inserts of a sentence: the column and value lists each ended at its own
// parenthesis, apostrophes respected (a comma, a parenthesis, a keyword or a doubled apostrophe
// inside a text), a column standing last found like any other, several inserts of one sentence
// each read, and inserts into other tables, prefixed names or sentences without both lists left
// out.
#include <gmock/gmock.h>

#include "accounting/LectorInsert.h"

namespace {

using accounting::LeeInserts;

struct Caso {
  const char* sentencia;
  std::size_t inserts;
  const char* columna;
  const char* valor;  // of the column in the first insert
};

TEST(LectorInsert, ReadsEachColumnsValueWhateverTheTextValuesHold) {
  const Caso casos[] = {
      {"INSERT INTO MV_ASIENTOS (Fecha, Cuenta, Importe) VALUES ('01/06/2026', '4.1.3402', 100.5)", 1, "CUENTA",
       "4.1.3402"},
      // The column standing last.
      {"INSERT INTO MV_ASIENTOS (Fecha, Importe, Cuenta) VALUES ('01/06/2026', 100.5, '4.1.3402')", 1, "cuenta",
       "4.1.3402"},
      // A detail with commas, an apostrophe and a parenthesis before the account and the date.
      {"INSERT INTO MV_ASIENTOS (Detalle, Cuenta, Fecha) VALUES ('Venta, de O''Brien (sur), VALUES', '4.1.3402', "
       "'31/05/2026')",
       1, "Fecha", "31/05/2026"},
      {"INSERT INTO MV_ASIENTOS (Detalle, Cuenta) VALUES ('Venta, de O''Brien', '2011')", 1, "Detalle",
       "Venta, de O'Brien"},
      // Names compared trimmed and without regard to case; brackets are part of the name.
      {"insert into mv_asientos ( [NUMERO ASIENTO] , [Debe-Haber] ) values ( 12 , 'H' )", 1, "[numero asiento]", "12"},
      {"INSERT INTO MV_ASIENTOS ([Debe-Haber]) VALUES ('H')", 1, "Debe-Haber", ""},
      // Null and a missing column read empty; a currency keeps its blanks.
      {"INSERT INTO MV_ASIENTOS (Cuenta, Moneda, IdVendedor) VALUES ('1', '   1', Null)", 1, "IdVendedor", ""},
      {"INSERT INTO MV_ASIENTOS (Cuenta, Moneda) VALUES ('1', '   1')", 1, "Moneda", "   1"},
      {"INSERT INTO MV_ASIENTOS (Cuenta, Moneda) VALUES ('1', '   1')", 1, "Periodo", ""},
      // Several inserts in one sentence, each after a carriage return.
      {"\rINSERT INTO MV_ASIENTOS (Cuenta) VALUES ('2011')\rINSERT INTO MV_ASIENTOS (Cuenta) VALUES ('4.1.3402')"
       "\rINSERT INTO MV_APLICACION (Cuenta) VALUES ('2011')",
       2, "Cuenta", "2011"},
      // Tables whose names begin with the name are read; a prefixed name, a text or an update are not.
      {"INSERT INTO MV_ASIENTOSCCOSTO (CUENTA) VALUES ('4.1.3401')", 1, "CUENTA", "4.1.3401"},
      {"INSERT INTO @ADMIN_MV_ASIENTOS (CUENTA) VALUES ('1')", 0, "CUENTA", ""},
      {"SELECT 'INSERT INTO MV_ASIENTOS (CUENTA) VALUES (1)'", 0, "CUENTA", ""},
      {"UPDATE MV_ASIENTOS SET CUENTA = '1'", 0, "CUENTA", ""},
      {"INSERT INTO MV_ASIENTOS (CUENTA) VALUES ('1'", 0, "CUENTA", ""},
  };
  for (const Caso& c : casos) {
    const auto leidos = LeeInserts(QString::fromUtf8(c.sentencia), QStringLiteral("MV_ASIENTOS"));
    ASSERT_EQ(leidos.size(), c.inserts) << c.sentencia;
    if (leidos.empty()) continue;
    EXPECT_EQ(leidos.front().Valor(QString::fromUtf8(c.columna)), QString::fromUtf8(c.valor)) << c.sentencia;
  }
}

TEST(LectorInsert, TellsAValueListThatOpensWithATextAndTheSecondInsertsValues) {
  const auto leidos = LeeInserts(QStringLiteral("INSERT INTO MV_ASIENTOS (Secuencia, Cuenta) VALUES (1, '2011')\r\n"
                                                "INSERT INTO MV_ASIENTOS (Cuenta, Secuencia) VALUES (N'4.1.3402', 2)"),
                                 QStringLiteral("MV_ASIENTOS"));
  ASSERT_EQ(leidos.size(), 2u);
  EXPECT_FALSE(leidos[0].PrimerValorTexto());
  EXPECT_TRUE(leidos[1].PrimerValorTexto());
  EXPECT_EQ(leidos[1].Valor(QStringLiteral("Cuenta")), QStringLiteral("4.1.3402"));
  EXPECT_EQ(leidos[1].Literal(QStringLiteral("Secuencia")), QStringLiteral("2"));
  EXPECT_EQ(leidos[1].Posicion(QStringLiteral("SECUENCIA")), 2);
  EXPECT_EQ(leidos[1].Posicion(QStringLiteral("Importe")), 0);
}

}  // namespace

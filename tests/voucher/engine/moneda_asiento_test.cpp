// The restatement of a foreign-currency entry as a text: nothing for the local currency, one
// UPDATE of the voucher's journal lines otherwise, its lines separated by carriage returns, the
// rate with a decimal point whatever the regional settings, the code right-aligned.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/vb/Currency.h"
#include "voucher/engine/MonedaAsiento.h"

namespace {

QString Restatement(const QString& moneda, vb::Currency cotizacion, const QString& previo = QString()) {
  QString sql = previo;
  ModMediosDePago::ActualizaMonedaAsiento(QStringLiteral("FC"), QStringLiteral("0009"), QStringLiteral("00000201"),
                                          QStringLiteral("B"), 7, 1234, QStringLiteral("VT"), QStringLiteral("2024"), moneda,
                                          cotizacion, sql);
  return sql;
}

TEST(MonedaAsiento, TheLocalCurrencyBuildsNothing) {
  for (const char* moneda : {"1", "   1", "", "0", "abc"}) {
    SCOPED_TRACE(moneda);
    EXPECT_EQ(Restatement(QString::fromLatin1(moneda), vb::Currency(350), QStringLiteral("previo")),
              QStringLiteral("previo"));
  }
}

TEST(MonedaAsiento, AForeignCurrencyRestatesEveryAmountOfTheVouchersLines) {
  const QString sql = Restatement(QStringLiteral("2"), vb::Currency::FromInvariantText(QStringLiteral("350.5")));
  ASSERT_TRUE(sql.startsWith(QChar(13)));
  ASSERT_TRUE(sql.endsWith(QChar(13)));
  const QStringList lineas = sql.mid(1, sql.size() - 2).split(QChar(13));
  const QStringList esperadas = {
      "update mv_asientos set importe = importe * 350.5, Moneda = '   2', COTIZACION =  350.5",
      ",CabImporte = CabImporte * 350.5",
      ",LIVA_ImpNetoGrav = LIVA_ImpNetoGrav * 350.5",
      ",LIVA_ImpNetoNGrav = LIVA_ImpNetoNGrav * 350.5",
      ",LIVA_EXENTO = LIVA_EXENTO * 350.5",
      ",LIVA_ImpIVA = LIVA_ImpIVA * 350.5",
      ",LIVA_ImpIVARec = LIVA_ImpIVARec * 350.5",
      ",LIVA_Ret_Perc = LIVA_Ret_Perc * 350.5",
      ",LIVA_Ret_IBtos = LIVA_Ret_IBtos * 350.5",
      ",LIVA_Ret_Ganancias = LIVA_Ret_Ganancias * 350.5",
      ",LIVA_TOTAL = LIVA_TOTAL * 350.5",
      ",LIVA_ImpIva2 = LIVA_ImpIva2 * 350.5",
      ",LIVA_ImpIva3 = LIVA_ImpIva3 * 350.5",
      ",LIVA_ImpIva4 = LIVA_ImpIva4 * 350.5",
      " WHERE (MES_OPERATIVO = 7 AND [NUMERO ASIENTO] = 1234 AND TIPO_REG = 'VT' AND PERIODO = 2024 AND (TC = 'FC' AND "
      "SUCURSAL = '0009' AND NUMERO = '00000201' AND LETRA = 'B'))",
  };
  EXPECT_EQ(lineas, esperadas);
}

TEST(MonedaAsiento, TheCodeIsReadByItsValueAndTheTextsAreQuoted) {
  const QString sql = Restatement(QStringLiteral(" 3 "), vb::Currency::FromInvariantText(QStringLiteral("1234.5678")));
  EXPECT_TRUE(sql.contains(QStringLiteral("Moneda = '   3'")));
  EXPECT_TRUE(sql.contains(QStringLiteral("importe * 1234.5678,")));
  QString apostrofe;
  ModMediosDePago::ActualizaMonedaAsiento(QStringLiteral("F'C"), QStringLiteral("0009"), QStringLiteral("1"),
                                          QStringLiteral("B"), 1, 1, QStringLiteral("V'T"), QStringLiteral("2024"),
                                          QStringLiteral("2"), vb::Currency(2), apostrofe);
  EXPECT_TRUE(apostrofe.contains(QStringLiteral("TIPO_REG = 'V''T'")));
  EXPECT_TRUE(apostrofe.contains(QStringLiteral("TC = 'F''C'")));
}

}  // namespace

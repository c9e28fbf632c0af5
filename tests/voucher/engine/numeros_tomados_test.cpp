// The entry number a reversal of a stored voucher's entry draws, recorded for the save's
// numbering guard as its lines are written, against the number its script writes, on both
// engines.
#include "Ast.h"
#include "support/LecturaNumeros.h"
#include "voucher/engine/RegistroNumeros.h"

namespace {

using asttest::Valor;
using qxtest::Motor;

QStringList Claves(const std::vector<voucher::guardas::NumeroTomado>& numeros) {
  QStringList c;
  for (const auto& t : numeros) c << t.clase + QLatin1Char(':') + t.clave;
  return c;
}

class NumerosReversion : public ::testing::TestWithParam<Motor> {};

TEST_P(NumerosReversion, TheReversalRecordsTheEntryNumberItsLinesCarry) {
  qxtest::Puesto puesto;
  AST_DEMO(base, GetParam(), {});
  voucher::guardas::RegistroNumeros numeros;
  const QString script = ast::GeneraContraAsiento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000002"),
                                                  QStringLiteral("A"), QStringLiteral("FC"), QStringLiteral("NCPE"),
                                                  QStringLiteral("000100000007A"), &numeros);
  ASSERT_FALSE(script.isEmpty());
  // Its three lines are one entry: the next free one of March 2026 in the sales register is 2,
  // the reversal takes 4.
  EXPECT_EQ(Claves(numeros.Numeros()).join(QLatin1Char(' ')).toStdString(), "AS:3|2026|VTAS|4");
  EXPECT_EQ(Claves(qxtest::NumerosTomados({script})), Claves(numeros.Numeros()));
  base->Ejecutar(script);
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_ASIENTOS WHERE LETRA = 'C' AND MES_OPERATIVO = 3 AND PERIODO = 2026 AND "
                         "TIPO_REG = 'VTAS' AND [NUMERO ASIENTO] = 4"),
            QStringLiteral("3"));

  // A voucher without lines writes no entry and records none.
  voucher::guardas::RegistroNumeros ninguno;
  ast::GeneraContraAsiento(QStringLiteral("ND"), QStringLiteral("0001"), QStringLiteral("00000077"), QStringLiteral("A"),
                           QStringLiteral("ND"), QString(), QString(), &ninguno);
  EXPECT_TRUE(ninguno.Numeros().empty());
}

INSTANTIATE_TEST_SUITE_P(Motores, NumerosReversion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

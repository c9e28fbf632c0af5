// Article lines of a QR text loaded into the voucher being entered with no window, on the demo
// company and both engines: a long first line is the voucher's concept, each other code goes to
// the article editor on the bottom-most free row, a refused code's row takes the next one, and a
// text the operator did not accept enters nothing.
#include <gmock/gmock.h>

#include "voucher/load/CargaSinVentana.h"

namespace {

using qxtest::CargaSinVentana;
using Ingreso = qxtest::VentanaGuionada::Ingreso;
namespace Col = ::ColArticulos;

using ImportaQR = CargaSinVentana;

TEST_P(ImportaQR, ALongFirstLineIsTheConceptAndEachCodeALine) {
  ventana.qr = QStringLiteral("PEDIDO DEL CLIENTE 2101\r1\r7790002000013\r1\r");
  motor.ImportaQR();
  EXPECT_EQ(ventana.campos, QStringList{"CONCEPTO=PEDIDO DEL CLIENTE 2101"});
  EXPECT_EQ(Lineas(), (QStringList{"1", "7790002000013", "1"})) << "a code twice gives two lines, each as read";
  EXPECT_EQ(ventana.ingresos, (std::vector<Ingreso>{{1, "1", "", true}, {2, "7790002000013", "", true}, {3, "1", "", true}}));
  for (const Ingreso& i : ventana.ingresos) EXPECT_TRUE(i.cantidad.isNull()) << "the code alone, no quantity";
  EXPECT_FALSE(cpte.Comprobante.CargandoLineas);
  EXPECT_TRUE(G2().TextMatrix(G2().Rows() - 1, Col::Codigo).trimmed().isEmpty()) << "an empty entry row at the end";
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(ImportaQR, AFirstLineOfEighteenIsACodeAndCancelEntersNothing) {
  motor.ImportaQR();
  EXPECT_TRUE(Lineas().isEmpty());
  EXPECT_TRUE(ventana.ingresos.empty());

  ventana.qr = QStringLiteral("123456789012345678\r3");
  ventana.rechazados = {QStringLiteral("123456789012345678")};
  motor.ImportaQR();
  EXPECT_TRUE(ventana.campos.isEmpty()) << "eighteen characters are taken as a code";
  EXPECT_EQ(ventana.ingresos, (std::vector<Ingreso>{{1, "123456789012345678", "", true}, {1, "3", "", true}}))
      << "the refused code's row takes the next one";
  EXPECT_EQ(ventana.descartados, 1);
  EXPECT_EQ(Lineas(), QStringList{"3"});
}

TEST_P(ImportaQR, ANewCodeTakesTheBottomMostFreeRow) {
  Tecleadas({QStringLiteral("1"), QStringLiteral("3")});
  G2().SetRows(G2().Rows() + 1);
  G2().SetTextMatrix(G2().Rows() - 1, Col::Codigo, QStringLiteral("3"));  // a code on the last row
  const int libre = G2().Rows() - 2;
  ASSERT_TRUE(G2().TextMatrix(libre, Col::Codigo).trimmed().isEmpty());
  EXPECT_EQ(voucher::FilaLibreArticulos(G2()), libre);
  ventana.qr = QStringLiteral("1");
  motor.ImportaQR();
  EXPECT_EQ(G2().TextMatrix(libre, Col::Codigo), QStringLiteral("1"));
  EXPECT_EQ(ventana.ingresos, (std::vector<Ingreso>{{libre, "1", "", true}}));
  EXPECT_EQ(G2().Row(), libre) << "the grid's cursor on the code's cell";
  EXPECT_EQ(G2().Col(), Col::Codigo);
}

INSTANTIATE_TEST_SUITE_P(Motores, ImportaQR, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

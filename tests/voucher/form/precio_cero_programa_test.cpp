// A sale priced as it is typed, in the program as a user starts it on the demo company, on both
// engines: the customers' cards that name no list of their own (final consumers and registered
// shops) buy at the retail list, so article 7 (7000 before VAT, 10,5 %) is priced, shown, paid and
// stored at its price; a line priced 0 (article 7 to 1.3.0002, a card that names no list, of an
// article without a master price) is typed with the warning of a missing price when its quantity
// is confirmed, for a clerk who may type prices (the keys then on the price) and for one who may
// not (the line ends at 0).
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"

namespace {

namespace A = ColArticulos;

class PrecioCero : public qxtest::DemoAMano {};

TEST_P(PrecioCero, TheCardsWithoutAListOfTheirOwnBuyAtTheRetailList) {
  struct Caso {
    const char* cuenta;
    double unitario;  // the line's price: with VAT for a final consumer (letter B)
  };
  const Caso casos[] = {{"1001", 7735}, {"1002", 7735}, {"1003", 7735}, {"1004", 7000},
                        {"1005", 7000}, {"1011", 7000}, {"1.3.0001", 7000}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cuenta);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", c.cuenta, {{"7", "1"}}));
    EXPECT_EQ(vb::Trim(Campo("IDLISTA")).toStdString(), "1");
    EXPECT_DOUBLE_EQ(util::TextoANumero(w->MSFlexGrid2->TextMatrix(1, A::Importe)), c.unitario);
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString(), "7.735,00");
    const QString id = Clave13();
    const double antes = Stock("7");
    ASSERT_NO_FATAL_FAILURE(Graba("EF"));
    EXPECT_EQ(totalDialogo.toStdString(), "7735,00") << "the totals dialog";
    const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id);
    EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTEINSUMOS" + donde), c.unitario);
    EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde), 7735);
    EXPECT_DOUBLE_EQ(Stock("7"), antes - 1);
  }
}

TEST_P(PrecioCero, ALinePricedZeroIsTypedWithTheMissingPriceWarning) {
  bool primero = true;
  for (const bool puedeModificar : {false, true}) {
    SCOPED_TRACE(puedeModificar ? "the clerk may type prices" : "the clerk may not");
    OtroCaso(primero);
    // The counter clerk of the demo may not type prices; the second case's may, as the program
    // starts for him.
    if (puedeModificar) {
      base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET V_ModificaPrecio = 1 WHERE NOMBRE = 'MOSTRADOR'"));
      if (w) {
        ASSERT_NO_FATAL_FAILURE(Reinicia());
      } else {
        ASSERT_NO_FATAL_FAILURE(Arranca());
      }
    }
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0002", {}));
    Escribe(QStringLiteral("7"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    Escribe(QStringLiteral("1"));
    const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    ASSERT_EQ(cajas.size(), 1u) << Mensajes();
    EXPECT_EQ(cajas[0].prompt.toStdString(), "FALTA INFORMAR EL PRECIO DEL ARTICULO...");
    EXPECT_EQ(cajas[0].titulo.toStdString(), "AVISO AL OPERADOR!");
    EXPECT_EQ(cajas[0].icono, ui::vbCritical);
    if (puedeModificar) {
      EXPECT_EQ(w->MSFlexGrid2->Row(), 1);
      EXPECT_EQ(w->MSFlexGrid2->Col(), A::Importe) << "the keys on the price";
      Escribe(QStringLiteral("500"));
      EXPECT_DOUBLE_EQ(util::TextoANumero(w->MSFlexGrid2->TextMatrix(1, A::Importe)), 500);
    } else {
      EXPECT_EQ(w->MSFlexGrid2->Row(), 2) << "the line ends at 0, the clerk told";
    }
    puesto.operador.Limpiar();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, PrecioCero, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

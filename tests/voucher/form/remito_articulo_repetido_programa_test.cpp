// An article typed twice in one voucher, in the program as a user starts it on the demo company,
// on both engines: a delivery note of its own (no source voucher applied) refuses the second line
// of the same article with a word, and the operator types another article there; an invoice takes
// the second line.
#include <QApplication>

#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"

namespace {

class ArticuloRepetido : public qxtest::DemoAMano {};

TEST_P(ArticuloRepetido, ADeliveryNoteRefusesAnArticleTypedTwiceAndAnInvoiceTakesIt) {
  const QString aviso = QStringLiteral(
      "No Puede Repetir el codigo de Articulo (1) en el mismo comprobante Para permitir grabar articulos repetidos en el "
      "mismo comprobante, debera habilitarlo desde Configuracion - Ventas - Facturacion -> Facturar Solamente NP "
      "Preparadas (desmarcar)");

  // The delivery note: one of article 1, then article 1 typed again on the next row.
  ASSERT_NO_FATAL_FAILURE(Comprobante("RM", "2102", {{"1", "1"}}));
  const QString remito = Clave13();
  Escribe(QStringLiteral("1"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{aviso});
  puesto.operador.Limpiar();
  // The operator types another article over it: the note is stored with its two articles.
  Escribe(QStringLiteral("2"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  Escribe(QStringLiteral("3"));
  EXPECT_EQ(Lineas(), (QStringList{QStringLiteral("1 1"), QStringLiteral("2 3")}));
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'RM' AND IDCOMPROBANTE = '%1'").arg(remito)), 2);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'RM' AND IDCOMPROBANTE = '%1' AND "
                                  "IDARTICULO = '                        1'")
                       .arg(remito)),
            1);

  // The invoice takes the same article on a second line.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}, {"1", "2"}}));
  EXPECT_EQ(Lineas(), (QStringList{QStringLiteral("1 1"), QStringLiteral("1 2")}));
}

INSTANTIATE_TEST_SUITE_P(Motores, ArticuloRepetido, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

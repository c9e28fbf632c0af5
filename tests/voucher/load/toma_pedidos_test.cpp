// The lines of order-taking forms loaded into the voucher being entered with no window, on the
// demo company and both engines (schema/demo/reposition.sql: form 1 has articles 4 (12) and 5 (6)
// and one of the local hardware wholesaler (10); form 2, of list 2, articles 1 (3), 2 (0) and
// 7 (2)): the first row's deposit and list into the header, each line handed to the article
// editor code first and its quantity after, in the line's unit.
#include <gmock/gmock.h>

#include "voucher/load/CargaSinVentana.h"

namespace {

using qxtest::CargaSinVentana;
using Ingreso = qxtest::VentanaGuionada::Ingreso;

class TomaPedidos : public CargaSinVentana {
 protected:
  void SetUp() override {
    CargaSinVentana::SetUp();
    ventana.escribeCodigo = true;
  }
};

// A form's load: its header fields and the lines given to the article editor.
struct CasoForma {
  const char* nombre;
  const char* where;
  QStringList campos;
  std::vector<Ingreso> ingresos;
  QStringList cantidades;
};

TEST_P(TomaPedidos, EachFormsLinesGoThroughTheArticleEditor) {
  const CasoForma casos[] = {
      {"a local supplier's line is left out", " where IdFormPedido = 1", {"IDDEPOSITO=1", "IDLISTA=1"},
       {{1, "4", QString(), true}, {2, "5", QString(), true}}, {"1=12", "2=6"}},
      {"a quantity of 0 is left out", "  where IdFormPedido = 2", {"IDDEPOSITO=1", "IDLISTA=2"},
       {{1, "1", QString(), true}, {2, "7", QString(), true}}, {"1=3", "2=2"}},
      {"an empty form changes nothing", " where IdFormPedido = 99", {}, {}, {}},
      {"a blank condition reads nothing", "   ", {}, {}, {}},
  };
  for (const CasoForma& c : casos) {
    SCOPED_TRACE(c.nombre);
    G2().SetRows(2);
    for (int col = 0; col < G2().Cols(); ++col) G2().SetTextMatrix(1, col, QString());
    ventana.ingresos.clear();
    ventana.cantidades.clear();
    ventana.campos.clear();
    motor.TomaPedidos(QString::fromLatin1(c.where));
    EXPECT_EQ(ventana.campos, c.campos);
    EXPECT_EQ(ventana.ingresos, c.ingresos) << Mensajes();
    EXPECT_EQ(ventana.cantidades, c.cantidades);
    EXPECT_FALSE(cpte.Comprobante.CargandoLineas);
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
}

TEST_P(TomaPedidos, ARefusedCodesRowTakesTheNextLine) {
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, DepositoLocal, IdLista, IdArticulo, Cantidad) "
                                "VALUES (3, '   1', '   1', 'NOEXISTE', 1)"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, DepositoLocal, IdLista, IdArticulo, Cantidad) "
                                "VALUES (3, '   1', '   1', '                        3', 4)"));
  Tecleadas({QStringLiteral("1"), QStringLiteral("7")});
  ventana.rechazados = {QStringLiteral("NOEXISTE")};
  motor.TomaPedidos(QStringLiteral(" where IdFormPedido in (3) order by ID"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "7", "3"}));
  EXPECT_EQ(ventana.ingresos, (std::vector<Ingreso>{{3, "NOEXISTE", QString(), true}, {3, "3", QString(), true}}))
      << "the refused code's row takes the next line";
  EXPECT_EQ(ventana.cantidades, QStringList{"3=4"}) << "no quantity for a refused code";
}

TEST_P(TomaPedidos, AQuantityGoesFromTheBaseUnitIntoTheLinesUnit) {
  // Article 1 in packs of ten.
  base->Ejecutar(QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) "
                                "VALUES ('                        1', 'PQ', '   1', 10)"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, DepositoLocal, IdLista, IdArticulo, Cantidad) "
                                "VALUES (4, '   1', '   1', '                        1', 20)"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, DepositoLocal, IdLista, IdArticulo, Cantidad) "
                                "VALUES (4, '   1', '   1', '                        4', 3)"));
  ventana.unidades = {{QStringLiteral("1"), {QStringLiteral("PQ"), QStringLiteral("1")}},
                      {QStringLiteral("4"), {QStringLiteral("1"), QStringLiteral("1")}}};
  motor.TomaPedidos(QStringLiteral(" where IdFormPedido = 4 order by ID"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "4"})) << Mensajes();
  EXPECT_EQ(ventana.cantidades, (QStringList{"1=2", "2=3"})) << "20 base units are 2 packs; the base unit as it comes";
}

INSTANTIATE_TEST_SUITE_P(Motores, TomaPedidos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

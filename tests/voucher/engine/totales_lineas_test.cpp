// Line amounts: what an article, task or other-concept line writes into its cells.
#include "voucher/engine/Totales.h"

using namespace totalestest;
namespace CA = ColArticulos;
namespace CT = ColTareas;
namespace CC = ColConceptos;

namespace {

class LineaArticulos : public SinBase {
 protected:
  // One article line: price before VAT (column 20), discount, quantity, rate, and the price with
  // VAT of column 30 when given.
  void Linea(const char* precio, const char* dto, const char* cantidad, const char* tasa, const char* conIva = "") {
    g->SetTextMatrix(1, CA::Codigo, "1");
    g->SetTextMatrix(1, CA::AuxPrecioSinIVA, precio);
    g->SetTextMatrix(1, CA::PorcDto, dto);
    g->SetTextMatrix(1, CA::Cantidad, cantidad);
    g->SetTextMatrix(1, CA::IVA, tasa);
    g->SetTextMatrix(1, CA::AuxPrecioConIVA, conIva);
  }
  std::unique_ptr<ui::FlexGrid> g = Grilla(CA::kColumnas, 1);
};

TEST_F(LineaArticulos, LetrasAyCConDescuento) {
  struct Caso {
    const char* letra;
    const char* conIva;
    const char* importe;    // 17
    const char* descuento;  // 32
    const char* total;      // 18
    const char* precioIva;  // 30
  };
  const Caso casos[] = {
      {"A", "", "200", "40", "760", "209.95"},
      {"C", "242", "242", "48.4", "919.6", "242"},
  };
  for (const Caso& c : casos) {
    voucher::clsTotales totales;
    totales.gAlicIVA = 21;
    Linea("200", "5", "4", "10.5", c.conIva);
    QString letra = c.letra;
    totales.TotalizaLineaArticulos(*g, 1, letra);
    EXPECT_EQ(Celda(*g, 1, CA::Importe), M(c.importe)) << c.letra;
    EXPECT_EQ(Celda(*g, 1, CA::AuxImporteDescuentoArticulo), M(c.descuento)) << c.letra;
    EXPECT_EQ(Celda(*g, 1, CA::Total), M(c.total)) << c.letra;
    EXPECT_EQ(Celda(*g, 1, CA::AuxPrecioConIVA), M(c.precioIva)) << c.letra;
  }
  EXPECT_EQ(operador.Pendientes(), 0);
}

TEST_F(LineaArticulos, LetraBSumaElIvaAlPrecioYAlDescuento) {
  voucher::clsTotales totales;
  totales.gAlicIVA = 21;
  Linea("100", "10", "3", "21");
  QString letra = "B";
  totales.TotalizaLineaArticulos(*g, 1, letra);
  EXPECT_EQ(Celda(*g, 1, CA::Importe), M("121"));
  EXPECT_EQ(Celda(*g, 1, CA::AuxImporteDescuentoArticulo), M("36.3"));
  EXPECT_EQ(Celda(*g, 1, CA::Total), M("326.7"));
  // Column 17 went through the configured decimals: "121,00".
  EXPECT_EQ(g->TextMatrix(1, CA::Importe), "121,00");
}

TEST_F(LineaArticulos, CantidadEquivalenteVaciaNoMuestraErrorYEscribeConLosDecimales) {
  // Ordinary lines have no "Cant. Equiv": it reads 0, so the price takes the configured
  // decimals and no error box appears (the scripted operator fails on any box).
  voucher::clsTotales totales;
  totales.gAlicIVA = 21;
  Linea("100,4567", "", "1", "21");
  QString letra = "A";
  totales.TotalizaLineaArticulos(*g, 1, letra, QString(), false, false, false, /*Redondear*/ false);
  EXPECT_EQ(g->TextMatrix(1, CA::Importe), "100,4567");  // unchanged: not above 1
  g->SetTextMatrix(1, CA::CantEquiv, "2");
  totales.TotalizaLineaArticulos(*g, 1, letra, QString(), false, false, false, false);
  EXPECT_EQ(g->TextMatrix(1, CA::Importe), "100,457");  // three decimals
  g->SetTextMatrix(1, CA::CantEquiv, "xx");
  totales.TotalizaLineaArticulos(*g, 1, letra);
  EXPECT_EQ(g->TextMatrix(1, CA::Importe), "100,46");
  EXPECT_EQ(operador.Pendientes(), 0);
}

TEST_F(LineaArticulos, PreciosFinalesTrataLaLetraAComoB) {
  // Letter A under final prices is worked out as B, and the caller's letter reads B.
  voucher::clsTotales totales;
  const_cast<voucher::clsTotales::Ajustes&>(totales.Configuracion()).PreciosFinales = true;
  totales.gAlicIVA = 21;
  Linea("100", "", "1", "21");
  g->SetTextMatrix(1, CA::Impuestos, "5");
  QString letra = "A";
  totales.TotalizaLineaArticulos(*g, 1, letra);
  EXPECT_EQ(letra, "B");
  EXPECT_EQ(Celda(*g, 1, CA::Importe), M("126"));  // 121 + internal taxes 5
}

TEST_F(LineaArticulos, RedondeoDeLineaYTotalesDeImpuestosInternos) {
  voucher::clsTotales totales;
  Linea("10", "", "2", "21");
  g->SetTextMatrix(1, CA::Impuestos, "1,5");
  g->SetTextMatrix(1, CA::AuxRedondeoLinea, "0,01");
  QString letra = "A";
  totales.TotalizaLineaArticulos(*g, 1, letra);
  EXPECT_EQ(Celda(*g, 1, CA::TotalFinal), M("23.01"));  // 20 + 3 of internal taxes + 0.01
  EXPECT_EQ(Celda(*g, 1, CA::TotImpInt), M("3"));
  EXPECT_EQ(Celda(*g, 1, CA::TotSinImpInt), M("20.01"));
}

TEST_F(LineaArticulos, ProformaSinTasaNoTomaLaTasaGeneral) {
  for (bool roba : {false, true}) {
    voucher::clsTotales totales;
    totales.gAlicIVA = 21;
    Linea("100", "", "1", "");
    QString letra = "B";
    totales.TotalizaLineaArticulos(*g, 1, letra, QString(), false, false, false, true, "FP", roba);
    EXPECT_EQ(Celda(*g, 1, CA::Importe), roba ? M("121") : M("100")) << roba;
  }
}

TEST_F(SinBase, OtroConceptoSinIvaEnLetraB) {
  voucher::clsTotales totales;
  totales.gAlicIVA = 21;
  auto g = Grilla(CC::kColumnas, 2);
  g->SetTextMatrix(1, CC::ImporteSinIVA, "100");
  g->SetTextMatrix(1, CC::AuxEsExento, "-1");
  g->SetTextMatrix(2, CC::ImporteSinIVA, "100");
  totales.TotalizaLineaOtrosConceptos(*g, 1, "B");
  totales.TotalizaLineaOtrosConceptos(*g, 2, "B");
  EXPECT_EQ(g->TextMatrix(1, CC::Importe), "100,00");
  EXPECT_EQ(g->TextMatrix(2, CC::Importe), "121,00");
}

class LineaTareas : public ConBase {};

TEST_P(LineaTareas, HorasPorPrecioYTareaExenta) {
  QX_ABRIR((QStringList{"INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, Exento) VALUES ('   1', 'A', 0)",
                        "INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, Exento) VALUES ('   2', 'B', 1)"}));
  voucher::clsTotales totales;
  totales.gAlicIVA = 21;
  auto g = Grilla(CT::kColumnas, 2);
  struct Caso {
    const char* tarea;
    const char* cantidad;
    const char* letra;
    const char* exento;
    const char* importe;
    const char* total;
  };
  const Caso casos[] = {
      {"1", "1:30", "A", "0", "100", "150"},
      {"1", "2", "A", "0", "100", "200"},
      {"1", "1:30", "B", "0", "121", "181.5"},
      {"2", "1:30", "B", "1", "100", "150"},
  };
  for (const Caso& c : casos) {
    g->SetTextMatrix(1, CT::ImporteSinIVA, "100");
    g->SetTextMatrix(1, CT::Cantidad, c.cantidad);
    totales.TotalizaLineaTareas(*g, 1, c.letra, c.tarea);
    EXPECT_EQ(g->TextMatrix(1, CT::AuxEsExento), c.exento) << c.tarea << c.cantidad << c.letra;
    EXPECT_EQ(Celda(*g, 1, CT::Importe), M(c.importe)) << c.tarea << c.cantidad << c.letra;
    EXPECT_EQ(Celda(*g, 1, CT::Total), M(c.total)) << c.tarea << c.cantidad << c.letra;
  }
  EXPECT_EQ(operador.Pendientes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, LineaTareas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

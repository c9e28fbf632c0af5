// The totals computation of the totals dialog on both engines: the load's first computation,
// section, global and cascaded discounts, the amounts before VAT with a card surcharge and an
// advance, the VAT from the rates, letter C, the total from the boxes and its rounding adjustment.
#include <gmock/gmock.h>

#include <QLabel>

#include "voucher/engine/clsTotales.h"
#include "voucher/payment/Totales.h"

using namespace totalestest;

namespace {

// Sets amounts on the totals dialog, runs its computation and compares the texts of the boxes with
// the fields behind them. A test describes a sale with Venta, adds further inputs and calls
// CargaSiHaceFalta, whose load computes for the first time. Fields changed after that reach the
// boxes through an explicit CalcularTotales call. A computation can depend on the one before it,
// as the kept total shows, so cases that must not see each other's amounts put a new dialog in d_.
class Calculo : public Totales {};

TEST_P(Calculo, LaCargaCalculaNetoIvaYTotalDeUnaVentaSinDescuentos) {
  QX_ABRIR_TOTALES({});
  Venta("1000");
  D().CargaSiHaceFalta();
  EXPECT_EQ(Texto("NetoGravado"), QStringLiteral("1000,00"));
  EXPECT_EQ(Texto("ImporteIVA"), QStringLiteral("210,00"));
  EXPECT_EQ(Texto("AlicIva"), QStringLiteral("21,00"));
  EXPECT_EQ(Texto("TOTAL"), QStringLiteral("1.210,00"));
  EXPECT_EQ(D().TxtTot_Debitos->text(), QStringLiteral("1210,00"));
  EXPECT_EQ(D().pTotal, M("1210"));
  EXPECT_EQ(D().pNetoGravado1CDto, M("1000"));
  EXPECT_EQ(D().UltimoImporteIVA, QStringLiteral("210,00")) << "the load keeps the texts of the boxes";
  // The load leaves no recalculation order pending; one left raised here would make a later step
  // recompute a VAT amount nobody changed.
  EXPECT_FALSE(D().RecalcularIVA || D().RecalcularIVARec || D().RecalcularIVA2 || D().RecalcularIVA3);
  EXPECT_EQ(D().LBLTOTAL->text(), QStringLiteral("Total :   1.210,00"));
}

TEST_P(Calculo, DescuentosDeSeccionYGlobal) {
  QX_ABRIR_TOTALES({});
  Venta("1000");
  D().CargaSiHaceFalta();
  // Section discount on 200 of the tasks out of a subtotal of 500, then a global one on top.
  D().ParcialBase = M("500");
  // The 10 % applies to these 200 and not to the 500: 20 off, which leaves a partial of 480. The
  // global 5 % is then taken from the 480, giving 24 and a subtotal of 456.
  D().BaseDtoServicios = M("200");
  D().pDescuento1 = 10;
  D().CalcularTotales(true, true);
  EXPECT_EQ(D().pImporteDescuento1, M("20"));
  EXPECT_EQ(D().pParcial, M("480"));
  EXPECT_EQ(Texto("Parcial"), QStringLiteral("480,00"));
  D().pDescuento = 5;
  D().CalcularTotales(true, true);
  EXPECT_EQ(D().pImporteDescuento, M("24"));
  EXPECT_EQ(Texto("ImpDescuento"), QStringLiteral("24,00"));
  EXPECT_EQ(Texto("SubTOTAL"), QStringLiteral("456,00"));
}

TEST_P(Calculo, ElDescuentoGlobalBajaElNetoYElIvaSeRecalculaDeLaTasa) {
  QX_ABRIR_TOTALES({});
  Venta("1000");
  D().CargaSiHaceFalta();
  D().pDescuento = 10;
  D().CalcularTotales(false, true);
  EXPECT_EQ(Texto("NetoGravado"), QStringLiteral("900,00"));
  // The VAT is worked out again from the rate on the discounted amount: 21 % of 900 is 189, and
  // 900 + 189 gives the total of 1089.
  EXPECT_EQ(D().pImporteIVA, M("189"));
  EXPECT_EQ(Texto("TOTAL"), QStringLiteral("1.089,00"));
  // The handed-in amount is kept; only the box and the per-rate result are discounted.
  EXPECT_EQ(D().pNetoGravado, M("1000"));
  EXPECT_EQ(D().pNetoGravado1CDto, M("900"));
  // Without ReCalcularNeto the taxed amount stays as handed in.
  D().CalcularTotales(false, false);
  EXPECT_EQ(Texto("NetoGravado"), QStringLiteral("1000,00"));
}

TEST_P(Calculo, ElRecargoDeTarjetaGravadoNoSeDescuenta) {
  QX_ABRIR_TOTALES({});
  auto ventana = std::make_shared<VentanaConRecargo>();
  // The surcharge is found by its "Recargo" label in column 0; column 1 holds it without VAT and
  // column 2 with it. The grid is in place before the load, which reads both amounts from it.
  ventana->grilla.SetCols(3);
  ventana->grilla.SetRows(2);
  ventana->grilla.SetTextMatrix(1, 0, QStringLiteral("Recargo"));
  ventana->grilla.SetTextMatrix(1, 1, QStringLiteral("100"));
  ventana->grilla.SetTextMatrix(1, 2, QStringLiteral("121"));
  voucher::ServiciosTotales::Actual().ventana = ventana;
  Venta("1100");
  D().CargaSiHaceFalta();
  EXPECT_EQ(D().RecargoTarjeta, M("121"));
  EXPECT_EQ(D().RecargoTarjetaSinIVA, M("100"));
  D().pDescuento = 10;
  D().CalcularTotales(false, true);
  // The taxed 1100 already contains the 100 of surcharge. The discount works on the other 1000,
  // leaving 900, and the 100 is added back; discounting the whole amount would show 990.
  EXPECT_EQ(Texto("NetoGravado"), QStringLiteral("1000,00")) << "900 discounted plus the surcharge";
  EXPECT_EQ(D().pNetoGravado1CDto, M("1000"));
}

TEST_P(Calculo, ElAnticipoConsumeElNetoGravadoYDespuesElNoGravado) {
  QX_ABRIR_TOTALES({});
  struct Caso {
    const char* gravado;
    const char* gravadoQueda;
    const char* noGravadoQueda;
  };
  // An advance of 300 against 200 taxed uses up all 200 and takes the other 100 from the untaxed
  // 500, leaving 400. Against 800 taxed it leaves 500 and does not touch the untaxed amount.
  for (const Caso& c : {Caso{"200", "0,00", "400,00"}, Caso{"800", "500,00", "500,00"}}) {
    SCOPED_TRACE(c.gravado);
    // A new dialog for each case, so the load runs again and starts from this case's inputs.
    d_ = std::make_unique<voucher::FrmMvVentasTotales>();
    Venta(c.gravado);
    D().pNetoNoGravado = M("500");
    D().pImporteFCAnticipo = M("300");
    D().CargaSiHaceFalta();
    EXPECT_EQ(Texto("NetoGravado"), QString::fromLatin1(c.gravadoQueda));
    EXPECT_EQ(Texto("NetoNoGravado"), QString::fromLatin1(c.noGravadoQueda));
    EXPECT_EQ(D().lblTotales[2]->text(), QStringLiteral("(Incluye Anticipo: 300,00)  SUBTOTAL: "));
  }
}

TEST_P(Calculo, ElComprobanteCNoLlevaIva) {
  QX_ABRIR_TOTALES({});
  Venta("1000");
  D().pEsComprobanteC = true;
  D().CargaSiHaceFalta();
  // The load itself replaces the rate with "0", so the total is the bare net amount of 1000.
  EXPECT_EQ(D().pAlicIVA, QStringLiteral("0"));
  EXPECT_EQ(D().pImporteIVA, vb::Currency());
  EXPECT_EQ(Texto("ImporteIVA"), QStringLiteral("0,00"));
  EXPECT_EQ(Texto("TOTAL"), QStringLiteral("1.000,00"));
}

TEST_P(Calculo, ElAjusteDeRedondeoLlevaElTotalAlExactoHastaDosCentavos) {
  struct Caso {
    const char* ajuste;  // "AjustaRedondeoTotal"; nullptr: missing
    const char* exacto;
    double descuento;
    const char* total;
  };
  // The boxes add up to 121.00. An exact total of 121.01 is one cent away and replaces it; 121.03
  // is three cents away and is ignored. A missing setting counts as on, and " no " turns the
  // adjustment off despite its spaces.
  const Caso casos[] = {{nullptr, "121.01", 0, "121,01"},
                        {nullptr, "121.03", 0, "121,00"},
                        {" no ", "121.01", 0, "121,00"},
                        {"SI", "121.01", 0, "121,01"}};
  QX_ABRIR_TOTALES({});
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ajuste ? c.ajuste : "(none)") + " " + c.exacto);
    // The row is removed first so that the nullptr case really runs without the setting and the
    // others insert it once.
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'AjustaRedondeoTotal'"));
    if (c.ajuste) base->Ejecutar(Clave(QStringLiteral("AjustaRedondeoTotal"), QString::fromLatin1(c.ajuste)));
    // The settings are held in memory, so they are reset after the table changes; the company's
    // VAT condition is then set again for the load.
    session::EstadoConfiguracion::Actual().Reset();
    session::EstadoConfiguracion::Actual().CondicionIvaEmpresaNum = 1;
    d_ = std::make_unique<voucher::FrmMvVentasTotales>();
    Venta("100");
    D().pTotalExacto = M(c.exacto);
    D().pDescuento = c.descuento;
    D().CargaSiHaceFalta();
    EXPECT_EQ(Texto("TOTAL"), QString::fromLatin1(c.total));
  }
  // A global discount turns the adjustment off.
  d_ = std::make_unique<voucher::FrmMvVentasTotales>();
  base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'AjustaRedondeoTotal'"));
  session::EstadoConfiguracion::Actual().Reset();
  Venta("100");
  D().CargaSiHaceFalta();
  D().pTotalExacto = M("108.91");
  D().pDescuento = 10;
  D().CalcularTotales(true, true);
  // 90 net plus 18.90 of VAT is 108.90. The exact total is only one cent away, so without a
  // discount it would have been taken.
  EXPECT_EQ(Texto("TOTAL"), QStringLiteral("108,90"));
}

TEST_P(Calculo, UnCambioDeHastaDosCentavosConservaElTotalAnterior) {
  QX_ABRIR_TOTALES({});
  Venta("100");
  D().CargaSiHaceFalta();
  ASSERT_EQ(D().pTotal, M("121"));
  // An untaxed cent adds no VAT, so the sum moves by exactly that cent. The second step adds three
  // cents to the same 121, which is past the tolerance, and the new sum is taken.
  D().pNetoNoGravado = M("0.01");
  D().CalcularTotales(true, true);
  EXPECT_EQ(D().pTotal, M("121")) << "a sum of 121.01 keeps the previous total";
  D().pNetoNoGravado = M("0.03");
  D().CalcularTotales(true, true);
  EXPECT_EQ(D().pTotal, M("121.03"));
}

TEST_P(Calculo, DescuentosEnCascadaDeUnaCompra) {
  QX_ABRIR_TOTALES({Clave(QStringLiteral("UsaMultiplesDescuentosCompras"), QStringLiteral("si"))});
  Venta("1000");
  D().pEsProveedores = true;
  D().PorcMDescuento1 = 10;
  D().PorcMDescuento2 = 10;
  D().CargaSiHaceFalta();
  // The second 10 % applies to what the first one left: 100 off 1000, then 90 off 900. The fields
  // hold the discounts, while the boxes of the same names show the remainders, 900 and 810.
  EXPECT_EQ(D().ImpMDescuento1, M("100"));
  EXPECT_EQ(D().ImpMDescuento2, M("90"));
  EXPECT_EQ(Texto("ImpMDescuento1"), QStringLiteral("900"));
  EXPECT_EQ(Texto("ImpMDescuento2"), QStringLiteral("810"));
  EXPECT_EQ(D().lblTotalDescontado->text(), QStringLiteral("190"));
  EXPECT_EQ(D().pParcial, M("1000")) << "the section discounts start again from the base";
  // Unlike the global discount, the cascade does change the amount handed in, from 1000 to 810.
  EXPECT_EQ(D().pNetoGravado, M("810"));
}

TEST_P(Calculo, LosPorcentajesDeDescuentoDeLaVentanaSonLosDelMotor) {
  QX_ABRIR_TOTALES({});
  // A third of 100 and 33.33 give results that do not end on a whole cent, where two different
  // ways of rounding would show up.
  for (double p : {0.0, 10.0, 100.0 / 3}) {
    for (const char* x : {"0", "100", "33.33"}) {
      EXPECT_EQ(D().ImportePorcentajeDto(M(x), p), voucher::clsTotales::ImportePorcentajeDto(M(x), p));
      EXPECT_EQ(D().ImporteMenosPorcDto(M(x), p), M(x) - D().ImportePorcentajeDto(M(x), p));
    }
  }
}

// A TEST_P runs only through an instantiation; this one repeats each test of the fixture for the
// engines in kMotores.
INSTANTIATE_TEST_SUITE_P(Motores, Calculo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

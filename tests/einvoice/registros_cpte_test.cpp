// The request and result records of an electronic voucher: what a new one holds, and a domestic
// and an export request as the voucher save fills them.
#include <gtest/gtest.h>

#include "einvoice/RegistrosCpteElect.h"

namespace {

namespace fe = ModFacturacionElectronica;
using vb::Currency;

// The record is const and gets no value after its construction, so success and the five texts show
// what a new one sets by itself.
TEST(RegistrosCpteElect, ANewResultIsNotAuthorisedAndHasNoMessage) {
  const fe::ResCpteEleC res;
  EXPECT_FALSE(res.success);
  for (const QString* t : {&res.mensaje, &res.DetalleError, &res.Cae, &res.vtoCae, &res.UltimoNumero})
    EXPECT_TRUE(t->isEmpty());
}

// A domestic invoice B at 21 % as the save fills it: the export fields stay empty or 0, and the
// amounts no part fills stay 0.
TEST(RegistrosCpteElect, ADomesticRequestLeavesTheExportDataEmpty) {
  fe::clsCpteElect c;
  c.TC = QStringLiteral("FC");
  c.Sucursal = QStringLiteral("0004");
  c.Numero = QStringLiteral("00000013");
  c.Letra = QStringLiteral("B");
  c.concepto = 1;
  c.idMonedaAFIP = QStringLiteral("PES");
  c.cotizacionMonedaAFIP = QStringLiteral("1.000");
  c.tipoDocCliente = QStringLiteral("96");
  c.nroDocCliente = QStringLiteral("30111222");
  c.fechaComprobante = QStringLiteral("20240115");
  // Raw amounts count ten-thousandths, as VB's Currency does: 10000000 is 1000.00 net, the VAT of
  // 2100000 is 21 % of it, 210.00, and the total is 1210.00. The rate is built from whole units
  // instead: Currency(21) is 21, where FromRaw(21) would be 0.0021.
  c.importeNetoGravado = Currency::FromRaw(10000000);
  c.importeNetoGravadoBI1 = c.importeNetoGravado;
  c.importeIva1 = Currency::FromRaw(2100000);
  c.AlicIva1 = Currency(21);
  c.importeTotal = Currency::FromRaw(12100000);
  c.CondIVACliente = QStringLiteral("5");

  // The checks read a const copy, so a field lost in copying the record would fail them too.
  const fe::clsCpteElect leida = c;
  EXPECT_EQ(leida.TC + leida.Sucursal + leida.Numero + leida.Letra, QStringLiteral("FC000400000013B"));
  EXPECT_EQ(leida.concepto, 1);
  // 10000000 + 2100000 = 12100000: two terms are enough because the taxes and the exempt amount
  // stay 0.
  EXPECT_EQ(leida.importeTotal, leida.importeNetoGravado + leida.importeIva1);
  EXPECT_EQ(leida.AlicIva1, Currency(21));
  // The export type and the country are Currency like the amounts, so unset means zero for them
  // and not an empty text.
  for (const Currency* m : {&leida.importeTributos, &leida.importeOperacionesExentas, &leida.importePercepcionesElegible,
                            &leida.tipoExportacion, &leida.paisDestino, &leida.importeNetoGravadoBI4, &leida.AlicIva4})
    EXPECT_EQ(*m, Currency());
  for (const QString* t : {&leida.NombreCliente, &leida.domicilioCliente, &leida.itemsFactura, &leida.cuitPaisCliente,
                           &leida.idImpositivo, &leida.incoterm, &leida.nombrePaisDestino, &leida.nombreTipoExportacion,
                           &leida.fechaPagoExportacion, &leida.permisoExistente, &leida.CbuEmisor, &leida.CbuAliasEmisor,
                           &leida.TCAplicacion, &leida.fechaVencimientoPago, &leida.fechaServicioDesde})
    EXPECT_TRUE(t->isEmpty());
  EXPECT_FALSE(leida.pEsMiPyMEsFCE);
  EXPECT_FALSE(leida.AplicacionMiPymeRechazado);
}

TEST(RegistrosCpteElect, AnExportRequestCarriesItsCustomerAndItems) {
  fe::clsCpteElect c;
  c.TC = QStringLiteral("FC");
  c.idMonedaAFIP = QStringLiteral("DOL");
  // The decimal mark is a comma here and a point in the domestic request: the rate is handed over
  // as text.
  c.cotizacionMonedaAFIP = QStringLiteral("1050,500");
  c.tipoExportacion = Currency(1);
  c.paisDestino = Currency(203);
  c.NombreCliente = QStringLiteral("Importadora del Sur");
  c.domicilioCliente = QStringLiteral("Av. Brasil 1200 Montevideo");
  c.cuitPaisCliente = QStringLiteral("50000000016");
  c.incoterm = QStringLiteral("FOB");
  // One text carries the item, its parts split by bars: 12 at 100.00 give the closing 1200.00.
  c.itemsFactura = QStringLiteral("1001|Vino Malbec|12|6|100.00|1200.00");

  const fe::clsCpteElect leida = c;
  EXPECT_EQ(leida.tipoExportacion, Currency(1));
  EXPECT_EQ(leida.paisDestino, Currency(203));
  EXPECT_EQ(leida.NombreCliente, QStringLiteral("Importadora del Sur"));
  EXPECT_EQ(leida.incoterm, QStringLiteral("FOB"));
  EXPECT_EQ(leida.itemsFactura, QStringLiteral("1001|Vino Malbec|12|6|100.00|1200.00"));
  // The item's 1200.00 does not reach the total: the record adds nothing up, and an amount that is
  // not set stays 0.
  EXPECT_EQ(leida.importeTotal, Currency());
}

}  // namespace

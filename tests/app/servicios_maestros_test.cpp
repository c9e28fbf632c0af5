// The program's master-data services in the voucher engines' slots: the loader and the pricing
// find articles and accounts through the master-data queries themselves (bar codes, optional
// codes), on both engines.
#include <gtest/gtest.h>

#include "app/lib/ServiciosMaestros.h"
#include "lookup/maestros/Maestros.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/TotalesDialogo.h"

namespace {

using ServiciosMaestros = maestrostest::Maestros;

TEST_P(ServiciosMaestros, TheLoaderAndThePricingFindWhatTheQueriesFind) {
  QX_CON_BASE();
  Ejecutar("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, CODIGOBARRA) VALUES "
           "('                       77', 'ARANDELA', '   1', '7791234567890')");
  Ejecutar("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA) VALUES ('1.3.0099', 'CLIENTE', "
           "'ESP', 'CL')");
  app::RegistraServiciosMaestros();

  voucher::MaestrosCarga& carga = *voucher::ServiciosCarga::Actual().maestros;
  ado::Recordset rs;
  std::int16_t modo = 0;
  ASSERT_TRUE(carga.ExisteArticulo("7791234567890", rs, true, true, QString(), modo));
  EXPECT_EQ(util::TextoCampo(rs.Fields("DESCRIPCION").Value()), "ARANDELA");
  EXPECT_TRUE(carga.ExisteCuenta("ESP", rs, true, true));
  EXPECT_FALSE(carga.ExisteArticulo("NO EXISTE", rs, true, true, QString(), modo));

  QString codigo = "77";
  ado::Recordset precio;
  EXPECT_TRUE(voucher::ServiciosTotales::Actual().Precios().ExisteArticulo(codigo, precio));
  EXPECT_TRUE(operador.Mostradas().empty());
}

QX_MAESTROS(ServiciosMaestros);

}  // namespace

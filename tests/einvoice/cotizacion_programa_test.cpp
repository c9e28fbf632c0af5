// The official exchange rate that the save command's dollar-rate check asks for, as the program
// started by its user on the demo company answers it with its own registrations: the tax
// authority's rate from its services on 127.0.0.1, on the access ticket that the start-up's status
// check already holds.
#include <gtest/gtest.h>

#include "ProgramaArca.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosCotizacionOficial.h"

namespace {

using qxtest::ServidorArca;

class CotizacionPrograma : public arcatest::ProgramaArca {};

TEST_P(CotizacionPrograma, TheDollarRateComesFromTheTaxAuthority) {
  ASSERT_NO_FATAL_FAILURE(ArrancaConArca());
  ASSERT_EQ(arca.Logins(), 1) << "the start-up's status check";
  arca.Cotizacion(QStringLiteral("DOL"), QStringLiteral("20260612"), QStringLiteral("1185,75"));
  arca.UltimaCotizacion(QStringLiteral("DOL"), QStringLiteral("1190.50"));

  const struct {
    const char* fecha;
    double cotizacion;
  } casos[] = {{"20260612", 1185.75}, {"20260615", 1190.5}, {"20260601", 1190.5}, {"", 1190.5}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fecha);
    QString error = QStringLiteral("sin consultar");
    const double cotizacion = voucher::ServiciosCotizacionOficial::Actual().CotizacionOficial(
        QStringLiteral("DOL"), ModGlobal::Estado().UnidadNegocioActual, QString::fromLatin1(c.fecha), error);
    EXPECT_DOUBLE_EQ(cotizacion, c.cotizacion);
    EXPECT_EQ(error, QString());
  }
  EXPECT_EQ(arca.Logins(), 1) << "the saved ticket serves the queries";

  // A service that fails: no rate, and the authority's reason in the error.
  arca.Falla(QStringLiteral("FEParamGetCotizacion"), ServidorArca::Modo::FallaSoap);
  QString error;
  EXPECT_EQ(voucher::ServiciosCotizacionOficial::Actual().CotizacionOficial(QStringLiteral("DOL"), QString(), QString(), error), 0);
  EXPECT_EQ(error, QStringLiteral("ARCA no devolvio la cotizacion de DOL. Error interno del servicio"));
}

INSTANTIATE_TEST_SUITE_P(Motores, CotizacionPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// The numbers a save takes from what is stored (its journal entries', its consumption voucher's),
// as its writers record them while they write their rows, against the numbers read back from the
// script the save sent, on both engines: vouchers of several kinds typed by hand on the demo
// company and saved with F2. The guard rows stored are the recorded numbers, one each.
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "support/LecturaNumeros.h"
#include "support/StockDelPrograma.h"
#include "voucher/engine/RegistroNumeros.h"
#include "voucher/form/GuardasNumeracion.h"
#include "voucher/form/DemoAMano.h"

namespace {

using voucher::guardas::NumeroTomado;

QStringList Claves(const std::vector<NumeroTomado>& numeros) {
  QStringList c;
  for (const NumeroTomado& t : numeros) c << t.clase + QLatin1Char(':') + t.clave;
  return c;
}

class NumerosTomados : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    qxtest::ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Article 1 at its purchase cost (its sale then takes a cost-of-goods entry, a delivery note
    // of it a stock cost entry); the demo's kit made of two inputs is in the sales lists.
    base->Ejecutar(QStringLiteral("UPDATE V_MA_ARTICULOS SET COSTO = 60 WHERE IDARTICULO = '                        1'"));
    ASSERT_NO_FATAL_FAILURE(Arranca());
  }
  // The inputs of the kit as the stock traceability subsystem will answer them (it is not built
  // yet: the program's own slot knows no inputs), so that its consumption voucher is written.
  void AntesDeIniciar() override {
    qxtest::DemoAMano::AntesDeIniciar();
    insumos = std::make_unique<qxtest::RegistraStockInsumos>();
  }
  void TearDown() override {
    qxtest::DemoAMano::TearDown();
    insumos.reset();
  }

  std::unique_ptr<qxtest::RegistraStockInsumos> insumos;
};

TEST_P(NumerosTomados, TheNumbersRecordedAreTheNumbersTheScriptWrites) {
  const struct {
    const char* nombre;
    const char* tc;
    const char* cuenta;
    std::initializer_list<std::pair<const char*, const char*>> lineas;
    const char* medio;  // a sale paid at once, with this medium
    int asientos;       // the entries it takes
    int consumos;       // the consumption vouchers it takes
  } casos[] = {
      {"an invoice on account: its sales entry and cost-of-goods entry", "FC", "2102", {{"1", "2"}}, nullptr, 2, 0},
      {"an invoice paid in cash: and its receipt's collection entry", "FC", "1.3.0000", {{"1", "2"}}, "EF", 3, 0},
      {"an invoice of the kit: and the consumption of its inputs", "FC", "2102", {{"1", "1"}, {"30", "1"}}, nullptr, 2, 1},
      {"a delivery note: its stock cost entry and the consumption of the kit's inputs", "RM", "2102",
       {{"1", "1"}, {"30", "2"}}, nullptr, 1, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(Comprobante(c.tc, c.cuenta, c.lineas));
    const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
    ASSERT_NO_FATAL_FAILURE(Graba(c.medio));
    ASSERT_EQ(w->Grabacion.IdComprobanteGrabado, id);

    const std::vector<NumeroTomado>& registrados = w->Grabacion.NumerosTomados.Numeros();
    const std::vector<NumeroTomado> leidos = qxtest::NumerosTomados(QStringList{w->Grabacion.CopiaEnviada});
    EXPECT_EQ(Claves(registrados).join(QLatin1Char(' ')).toStdString(), Claves(leidos).join(QLatin1Char(' ')).toStdString());
    int asientos = 0, consumos = 0;
    for (const NumeroTomado& t : registrados) (t.clase == voucher::guardas::kClaseAsiento ? asientos : consumos)++;
    EXPECT_EQ(asientos, c.asientos) << Claves(registrados).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(consumos, c.consumos) << Claves(registrados).join(QLatin1Char(' ')).toStdString();
    // The guard the script starts with is the one of the numbers it writes.
    const QStringList guarda =
        voucher::guardas::SentenciasGuarda(leidos, QString::fromLatin1(c.tc), id, ModGlobal::Estado().DbDllPrincipal());
    EXPECT_EQ(guarda.isEmpty(), registrados.empty());
    for (const QString& s : guarda) EXPECT_TRUE(w->Grabacion.CopiaEnviada.contains(s)) << s.toStdString();
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS WHERE CPTE_ORIGEN = '%1'").arg(id)),
              static_cast<long>(registrados.size()));
  }
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

INSTANTIATE_TEST_SUITE_P(Motores, NumerosTomados, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

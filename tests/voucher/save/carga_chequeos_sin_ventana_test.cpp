// The save's check of the invoice an electronic note applies to, in a save without a window, on
// the demo company and both engines: the invoice read by its key and checked for the note's
// account, as the window checks it.
#include <gtest/gtest.h>

#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/VentanaVentas.h"
#include "voucher/save/VentanaGrabacion.h"

namespace {

class ChequeoSinVentana : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    qxtest::DefinicionBase d;
    d.demo = true;
    QX_BASE_TEMPORAL(creada, GetParam(), d);
    base = std::move(creada);
    qxtest::AbreSesionVentas(*base);
  }
  void TearDown() override {
    ModGlobal::Estado().Reset();
    base.reset();
  }
  std::unique_ptr<qxtest::BaseTemporal> base;
};

TEST_P(ChequeoSinVentana, TheAppliedInvoiceIsCheckedForTheNotesAccount) {
  // demo/consulta_pendientes.sql, demo/vouchers.sql and demo/carga_chequeos.sql.
  const struct {
    const char* nombre;
    const char* cuenta;
    const char* sucursal;
    const char* numero;
    const char* letra;
    const char* mensaje;  // "" accepted
  } casos[] = {
      {"the customer's invoice", "1004", "0009", "00000001", "A", ""},
      {"letter case and blanks of the account aside", " 1004 ", "0009", "00000001", "A", ""},
      {"annulled", "2102", "0009", "00000002", "A", "La Factura ya fue anulada!!!"},
      {"another customer's", "2102", "0005", "00000052", "A", "La Factura informada no pertenece al Cliente Informado"},
      {"another customer's and annulled", "1004", "0009", "00000002", "A",
       "La Factura informada no pertenece al Cliente Informado"},
      {"a delivery note", "1004", "0009", "00000003", "R", "La Factura Informada no Existe!!!"},
  };
  voucher::SinVentanaGrabacion ventana;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString mensaje;
    const bool acepta = ventana.ValidacionesFactura(mensaje, QString::fromLatin1(c.sucursal), QString::fromLatin1(c.numero),
                                                    QString::fromLatin1(c.letra), QString::fromLatin1(c.cuenta));
    EXPECT_EQ(acepta, *c.mensaje == '\0');
    EXPECT_EQ(mensaje.toStdString(), c.mensaje);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ChequeoSinVentana, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

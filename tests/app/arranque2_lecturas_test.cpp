// The start-up to a ready voucher window answers some reads from what it read before on the way
// (the preload of the configuration, the business unit's row, the user's row): what the window
// shows is what the tables hold at that start-up, and the next start-up sees them as they are
// then. The program is started as a user starts it, on the demo company of either engine.
#include <QComboBox>
#include <initializer_list>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

class ArranqueLeido : public qxtest::ProgramaDemo {
 protected:
  // A row of the configuration as the program's writer stores it (the key in upper case).
  void Configura(const char* grupo, const char* clave, const char* valor) {
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                  "('%1', '%2', '%3', '', 0)")
                       .arg(QLatin1String(grupo), QString::fromLatin1(clave).toUpper(), QLatin1String(valor)));
  }
};

// The code-search switch answers as the configuration's procedure does: the first row of the key
// in any group. A key of one row is taken from the preload; a key of several rows is asked.
TEST_P(ArranqueLeido, TheCodeSearchSwitchTakesTheKeysFirstRowInAnyGroup) {
  const struct {
    const char* nombre;
    std::initializer_list<std::pair<const char*, const char*>> filas;  // group, value, in the order written
    bool deshabilitada;
  } casos[] = {
      {"one row", {{"DATOS", "SI"}}, true},
      {"one row in another group", {{"Mercado_Pago", "SI"}}, true},
      {"the other group's row first", {{"Mercado_Pago", "SI"}, {"DATOS", "NO"}}, true},
      {"the general row first", {{"DATOS", "NO"}, {"Mercado_Pago", "SI"}}, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'DESHABILITABUSQUEDACODIGOART'"));
    for (const auto& [grupo, valor] : c.filas) Configura(grupo, "DeshabilitaBusquedaCodigoArt", valor);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    EXPECT_EQ(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1"))->DeshabilitarBCArticulos, c.deshabilitada);
    EXPECT_EQ(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCArticulos, c.deshabilitada);
    qxtest::CierraProgramaDemo(w);
  }
}

// A unit with its own tax id has its own VAT condition: a unit of a small-taxpayer condition
// charges no VAT. The unit's tax id is read at each start-up.
TEST_P(ArranqueLeido, TheUnitsOwnVatConditionFollowsItsTaxIdAtEachStartUp) {
  Configura("DATOS", "CONDICIONIVA_UN_1", "5");
  const struct {
    const char* cuit;
    bool sinIva;
  } casos[] = {{"", false}, {"20-12345678-9", true}, {"", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuit);
    base->Ejecutar(QStringLiteral("UPDATE V_TA_UNIDADNEGOCIO SET CUIT = '%1' WHERE CODIGO = '   1'").arg(QLatin1String(c.cuit)));
    ASSERT_NO_FATAL_FAILURE(Arranca());
    EXPECT_EQ(w->Totales().gAlicIVA == 0, c.sinIva) << w->Totales().gAlicIVA;
    qxtest::CierraProgramaDemo(w);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ArranqueLeido, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// The one main database object and the one configuration read that every part of the voucher
// uses, and the handler of a routine that reports through the main object's error dialog.
#include "Motor.h"
#include "data/SesionDatos.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Error.h"
#include "session/Configuracion.h"
#include "voucher/engine/Acceso.h"

namespace {

using motortest::Claves;
using qxtest::Motor;

TEST(Acceso, TheVoucherTheSessionAndTheDataLayerShareOneMainObject) {
  qxtest::Puesto puesto;
  EXPECT_EQ(&voucher::Db(), &ModGlobal::Estado().DbDllPrincipal());
  EXPECT_EQ(&voucher::Db(), &data::SesionDatos::Actual().DbDllPrincipal());
}

class AccesoCfg : public ::testing::TestWithParam<Motor> {};

TEST_P(AccesoCfg, KeysReadAsTheSessionReadsGroupDatos) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), Claves{}, {});
  struct Caso {
    const char* clave;
    const char* valor;  // nullptr: the key is not written
    bool recortada;     // as GrabaCfg stores it: trimmed, or as given
    const char* leida;
    bool si;
    bool siSinBlancos;
  };
  const Caso casos[] = {
      {"AccesoSi", "SI", true, "SI", true, true},
      {"AccesoMinusculas", "si", true, "si", true, true},
      {"AccesoConBlancos", " si ", false, " si ", false, true},
      {"AccesoNo", "NO", true, "NO", false, false},
      {"AccesoAusente", nullptr, true, " ", false, false},
  };
  for (const Caso& c : casos) {
    const QString clave = QString::fromLatin1(c.clave);
    if (c.valor) {
      ModGlobal::GrabaCfg(clave, vb::Variant(QString::fromLatin1(c.valor)), QString(), false, QStringLiteral("DATOS"),
                          c.recortada);
    }
  }
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    const QString clave = QString::fromLatin1(c.clave);
    EXPECT_EQ(voucher::Cfg(clave), QString::fromLatin1(c.leida));
    EXPECT_EQ(voucher::Cfg(clave), ModGlobal::Cfg(clave, QStringLiteral("DATOS")));
    EXPECT_EQ(voucher::CfgSi(clave), c.si);
    EXPECT_EQ(voucher::CfgSiSinBlancos(clave), c.siSinBlancos);
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

INSTANTIATE_TEST_SUITE_P(Motores, AccesoCfg, qxtest::kMotores, qxtest::NombreMotorParam);

TEST(Acceso, ARoutinesFailureGoesToTheMainObjectsDialogUnderItsName) {
  qxtest::Puesto puesto;
  struct Caso {
    const char* que;
    int error;
    bool pasaError5;
    bool dialogo;  // answered Ignore: the next step runs
  };
  const Caso casos[] = {
      {"error 5 passed over when asked", 5, true, false},
      {"error 5 shown otherwise", 5, false, true},
      {"any other error shown", vb::ErrTypeMismatch, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    puesto.operador.Limpiar();
    if (c.dialogo) puesto.operador.ResponderMsgBox(ui::vbIgnore);
    bool siguiente = false;
    const data::FinPasos fin = data::CorrerPasos(
        {[&] {
           vb::Raise(c.error);
           return true;
         },
         [&] {
           siguiente = true;
           return true;
         }},
        voucher::ManejadorDb(QStringLiteral("RutinaDePrueba"), c.pasaError5));
    EXPECT_EQ(fin, data::FinPasos::Completos);
    EXPECT_TRUE(siguiente);
    ASSERT_EQ(puesto.operador.Mostradas().size(), c.dialogo ? 1u : 0u);
    if (c.dialogo) {
      EXPECT_TRUE(puesto.operador.Ultima().titulo.contains(QStringLiteral("RutinaDePrueba")));
      EXPECT_EQ(puesto.operador.Ultima().estilo, data::kBotonesError);
    }
  }
}

}  // namespace

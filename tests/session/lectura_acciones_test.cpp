// The pending row of the voucher action log: stations that proposed the same number in the same
// second each touch only their own pending row.
#include <gtest/gtest.h>

#include <functional>

#include "Entorno.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/shell/Shell.h"
#include "session/Acciones.h"
#include "session/ModGlobal.h"

namespace {

using sesiontest::BaseDemo;
using sesiontest::Entorno;
using sesiontest::Motor;

class AccionPendienteDeLaEstacion : public ::testing::TestWithParam<Motor> {
 protected:
  static data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
  static void Abre(const BaseDemo& base) {
    data::DB_Dll& db = Db();
    db.OpenServerADODB(false, ado::adUseClient, base.cadena(), false, false);
    ASSERT_TRUE(db.gOpenFlag);
    db.gEsAdmin = false;
    ModGlobal::Estado().UsuarioActual = QStringLiteral("MOSTRADOR");
    ModGlobal::Estado().gParametroAdicional = QStringLiteral("VENTA");
  }
};

// Two stations (other PC, other user) enter the same voucher number and write their pending rows
// in the same second: each refreshes and closes only its own.
TEST_P(AccionPendienteDeLaEstacion, StationsOfTheSameNumberAndSecondTouchOnlyTheirOwnRow) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  Abre(*base);
  session::EstadoModGlobal& e = ModGlobal::Estado();
  shell::Workstation& puesto = shell::Services::Actual().workstation();
  struct Estacion {
    QString pc, usuario;
    session::AccionCpte pendiente;
  } estaciones[2] = {{"caja01", "MOSTRADOR", {}}, {"caja02", "VENDEDOR2", {}}};
  const auto como = [&](Estacion& s, const std::function<void()>& f) {
    puesto.SetHostName(s.pc);
    e.UsuarioActual = s.usuario;
    e.AccionPendiente = s.pendiente;
    f();
    s.pendiente = e.AccionPendiente;
  };
  const QString id = QStringLiteral("0001-00000007A");
  // On the server's clock the two first checks may fall apart: both start again until they meet
  // in one second, as two stations proposing the same next number do.
  for (int intento = 0; intento < 20; ++intento) {
    base->Ejecutar("DELETE FROM V_MV_CPTEACCIONES");
    for (Estacion& s : estaciones) {
      s.pendiente = {};
      como(s, [&] { ModGlobal::RegistraAccionCpte("FC", id, "100", false, false); });
    }
    if (estaciones[0].pendiente.FechaHora == estaciones[1].pendiente.FechaHora) break;
  }
  ASSERT_EQ(estaciones[0].pendiente.FechaHora, estaciones[1].pendiente.FechaHora);
  const auto texto = [&](const char* pc) {
    return base->Valor(QStringLiteral("SELECT SYSTEMUSER FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'IN' AND PC = '%1'").arg(pc));
  };
  // Each one's later checks.
  como(estaciones[0], [&] { ModGlobal::RegistraAccionCpte("FC", id, "111", false, false); });
  como(estaciones[1], [&] { ModGlobal::RegistraAccionCpte("FC", id, "222", false, false); });
  EXPECT_TRUE(texto("caja01").endsWith(" $ 111")) << texto("caja01").toStdString();
  EXPECT_TRUE(texto("caja02").endsWith(" $ 222")) << texto("caja02").toStdString();
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE Usuario = 'MOSTRADOR' AND PC = 'caja01'"), 1);
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE Usuario = 'VENDEDOR2' AND PC = 'caja02'"), 1);
  // The first saves: its row goes, the other's stays.
  como(estaciones[0], [&] { ModGlobal::RegistraAccionCpte("FC", id, "111", true, false); });
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE PC = 'caja01'"), 0);
  EXPECT_TRUE(texto("caja02").endsWith(" $ 222"));
  como(estaciones[1], [&] { ModGlobal::RegistraAccionCpte("FC", id, "333", false, false); });
  EXPECT_TRUE(texto("caja02").endsWith(" $ 333"));
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM V_MV_CPTEACCIONES"), 1) << "no row inserted again";
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
}

INSTANTIATE_TEST_SUITE_P(Motores, AccionPendienteDeLaEstacion, ::testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         sesiontest::NombreMotor);

}  // namespace

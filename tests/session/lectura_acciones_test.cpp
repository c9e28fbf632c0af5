// The pending row of the voucher action log under a hold (RetieneAccionesCpte): the checks of a
// whole-voucher pass gathered and written once leave the row as the same checks made one by one
// leave it; and stations that proposed the same number in the same second each touch only
// their own pending row.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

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

// Every row of a voucher in the order written, without its number and times (the times of a
// row's text are cut off: what follows "$" stays).
QString RowsOf(const BaseDemo& base, const QString& id) {
  QStringList filas;
  const QString ids = base.Valor("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IdComprobante = '" + id + "'");
  QString ultimo = QStringLiteral("-1");
  for (int k = 0; k < ids.toInt(); ++k) {
    ultimo = base.Valor("SELECT MIN(ID) FROM V_MV_CPTEACCIONES WHERE IdComprobante = '" + id + "' AND ID > " + ultimo);
    const QString fila = base.Valor(
        "SELECT TC + '|' + Tipo_accion + '|' + Usuario + '|' + PC + '|' + Proceso + '|' + SYSTEMUSER FROM "
        "V_MV_CPTEACCIONES WHERE ID = " + ultimo);
    const int pesos = fila.lastIndexOf(QLatin1Char('|'));
    const QString texto = fila.mid(pesos + 1);
    filas << fila.left(pesos + 1) + (texto.startsWith(QLatin1String("$")) ? texto : texto.mid(texto.indexOf(QLatin1String(" $ ")) + 1));
  }
  return filas.join(QStringLiteral("\n"));
}

TEST_P(AccionPendienteDeLaEstacion, ChecksGatheredLeaveTheRowAsChecksOneByOne) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  Abre(*base);
  session::AccionCpte& pendiente = ModGlobal::Estado().AccionPendiente;
  // What comes before the checks: nothing pending, a row pending, a row pending that someone deleted.
  enum class Antes { Nada, Pendiente, Borrada };
  const struct Caso {
    const char* nombre;
    Antes antes;
    QStringList totales;  // one check per total
    bool cierra;          // the voucher saved after them
  } casos[] = {
      {"one check, nothing pending", Antes::Nada, {"10"}, false},
      {"three checks, nothing pending", Antes::Nada, {"10", "20,5", "30"}, false},
      {"three checks on a pending row", Antes::Pendiente, {"10", "20", "30"}, false},
      {"two checks on a row someone deleted", Antes::Borrada, {"40", "50"}, false},
      {"checks, then the save closes the row", Antes::Pendiente, {"10", "20"}, true},
      {"no check", Antes::Pendiente, {}, false},
  };
  int n = 0;
  for (const Caso& c : casos) {
    QString ids[2];
    for (int retenidas = 0; retenidas < 2; ++retenidas) {
      const QString id = QStringLiteral("0001-%1A").arg(++n, 8, 10, QLatin1Char('0'));
      ids[retenidas] = id;
      ModGlobal::RegistraAccionCpte(QString(), QString(), QString(), false, true);
      if (c.antes != Antes::Nada) ModGlobal::RegistraAccionCpte("FC", id, "1", false, false);
      if (c.antes == Antes::Borrada) base->Ejecutar("DELETE FROM V_MV_CPTEACCIONES WHERE IdComprobante = '" + id + "'");
      {
        std::optional<ModGlobal::RetieneAccionesCpte> retiene;
        if (retenidas) retiene.emplace();
        for (const QString& total : c.totales) ModGlobal::RegistraAccionCpte("FC", id, total, false, false);
        if (retenidas) {
          EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IdComprobante = '" + id + "'"),
                    c.antes == Antes::Pendiente ? 1 : 0)
              << c.nombre << ": nothing written while held";
        }
        if (c.cierra) ModGlobal::RegistraAccionCpte("FC", id, "", true, false);
      }
      EXPECT_EQ(pendiente.FechaHora.isEmpty(), c.cierra) << c.nombre;
    }
    EXPECT_EQ(RowsOf(*base, ids[0]).isEmpty(), c.cierra) << c.nombre;
    EXPECT_EQ(RowsOf(*base, ids[1]).toStdString(), RowsOf(*base, ids[0]).toStdString()) << c.nombre;
  }
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
}

// Held checks write one statement (two when the row went missing) whatever their number.
TEST_P(AccionPendienteDeLaEstacion, HeldChecksWriteOnce) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  Abre(*base);
  ModGlobal::RegistraAccionCpte("FC", "0001-00000001A", "1", false, false);
  QStringList traza;
  Db().gCnn.SetStatementTrace([&](const QString& s) { traza << s; });
  {
    const ModGlobal::RetieneAccionesCpte retiene;
    for (int i = 0; i < 20; ++i) ModGlobal::RegistraAccionCpte("FC", "0001-00000001A", QString::number(i), false, false);
  }
  Db().gCnn.SetStatementTrace({});
  EXPECT_EQ(traza.filter(QStringLiteral("V_MV_CPTEACCIONES")).size(), 1) << traza.join("\n").toStdString();
  EXPECT_EQ(traza.filter(QStringLiteral("getDate"), Qt::CaseInsensitive).size(), 1);
  EXPECT_TRUE(base->Valor("SELECT SYSTEMUSER FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'IN'").endsWith(" $ 19"));
}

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
  // Each one's later checks, held as the whole-voucher check holds them and not.
  como(estaciones[0], [&] {
    const ModGlobal::RetieneAccionesCpte retiene;
    ModGlobal::RegistraAccionCpte("FC", id, "111", false, false);
  });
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

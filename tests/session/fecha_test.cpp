// The server's date and its fallback.
#include <gtest/gtest.h>

#include "Entorno.h"
#include "data/DB_Dll.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"

namespace {

using sesiontest::BaseDemo;
using sesiontest::Entorno;
using sesiontest::Motor;

// Compares the date given by the server, and the one used in its place, with a workstation clock
// that the test sets. The suite runs on both engines through the main connection of
// ModGlobal::Estado(), which has to be open before the date is asked for. A last test opens no
// connection and expects the workstation's clock. In all of them the clock carries milliseconds,
// so a result that was not cut to the second is caught.
class FechaServidor : public ::testing::TestWithParam<Motor> {};

TEST_P(FechaServidor, TheServersClockToTheSecond) {
  Entorno entorno;
  // The workstation's clock is far from the real time.
  const QDateTime reloj(QDate(2001, 1, 1), QTime(9, 0, 0, 500));
  entorno.reloj.Set(reloj);
  SESION_BASE(base, GetParam());
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  db.OpenServerADODB(false, ado::adUseClient, base->cadena(), false, false);
  ASSERT_TRUE(db.gOpenFlag);
  // Five seconds of slack on either side allow for the cut to whole seconds and for small
  // differences between the two clocks.
  const QDateTime antes = QDateTime::currentDateTime().addSecs(-5);
  const QDateTime fecha = ModGlobal::FechaServidor();
  if (GetParam() == Motor::SQLite) {
    // The embedded engine's clock is the workstation's.
    EXPECT_EQ(fecha, QDateTime(reloj.date(), QTime(9, 0, 0)));
  } else {
    EXPECT_GE(fecha, antes);
    EXPECT_LE(fecha, QDateTime::currentDateTime().addSecs(5));
  }
  EXPECT_EQ(fecha.time().msec(), 0);
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
}

TEST_P(FechaServidor, FallbackOperatingDate) {
  Entorno entorno;
  const QDateTime reloj(QDate(2026, 12, 17), QTime(18, 5, 3, 250));
  entorno.reloj.Set(reloj);
  SESION_BASE(base, GetParam());
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  db.OpenServerADODB(false, ado::adUseClient, base->cadena(), false, false);
  ASSERT_TRUE(db.gOpenFlag);
  const QDateTime ahora(reloj.date(), QTime(18, 5, 3));
  const struct {
    bool utilizarFechaDia;
    const char* valor;  // nullptr: no row
    QDateTime esperado;
  } casos[] = {
      {false, "31/12/2024", ahora},
      {true, "31/12/2024", QDateTime(QDate(2024, 12, 31), QTime(0, 0))},
      {true, nullptr, ahora},
      {true, "no es una fecha", ahora},
  };
  for (const auto& c : casos) {
    // The row is deleted first so that a case has one row or none, whatever the previous one
    // inserted.
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'FECHAOPERHASTA'"));
    if (c.valor) {
      base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                    "VALUES ('DATOS', 'FECHAOPERHASTA', '%1', '', 0)")
                         .arg(QString::fromUtf8(c.valor)));
    }
    // Without this a value cached by the previous case could answer for the row just changed.
    ModGlobal::Estado().Cache.Destruir();
    ModGlobal::Estado().UtilizarFechaDia = c.utilizarFechaDia;
    // The configured date counts only with the flag on and a readable value: "31/12/2024" then
    // gives midnight of that day. A switched-off flag, no row or unreadable text gives the clock,
    // 18:05:03.
    EXPECT_EQ(ModGlobal::FechaDeRespaldo(), c.esperado) << (c.valor ? c.valor : "(none)");
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, FechaServidor, ::testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         sesiontest::NombreMotor);

TEST(FechaServidorSinConexion, TheWorkstationsClock) {
  Entorno entorno;
  entorno.reloj.Set(QDateTime(QDate(2026, 12, 17), QTime(18, 5, 3, 900)));
  // The flag is on, yet with no connection there is no configured date to read, so the clock still
  // decides.
  ModGlobal::Estado().UtilizarFechaDia = true;
  EXPECT_EQ(ModGlobal::FechaServidor(), QDateTime(QDate(2026, 12, 17), QTime(18, 5, 3)));
  EXPECT_EQ(entorno.terminacion.Veces(), 0);
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
}

}  // namespace

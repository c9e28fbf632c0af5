// The voucher action log: the pending row of the voucher being entered and the event rows.
#include <gtest/gtest.h>

#include "Entorno.h"
#include "data/DB_Dll.h"
#include "platform/vb/Regional.h"
#include "session/Acciones.h"
#include "session/ModGlobal.h"

namespace {

using sesiontest::BaseDemo;
using sesiontest::Entorno;
using sesiontest::Motor;

TEST(TipoAccionCpte, FlagsChooseTheType) {
  const struct {
    bool alta, modificacion, error;
    const char* tipo;
  } casos[] = {{true, false, false, "A"},  {false, true, false, "M"}, {false, false, false, "B"},
               {true, true, false, "A"},   {true, true, true, "ER"},  {false, false, true, "ER"}};
  for (const auto& c : casos) {
    EXPECT_EQ(ModGlobal::TipoAccionCpte(c.alta, c.modificacion, c.error), QString::fromUtf8(c.tipo));
  }
}

TEST(TipoAccionCpte, PendingTimeTextDropsTheDayHalfMarkers) {
  vb::RegionalSettings doceHoras = vb::RegionalSettings::EsAr();
  doceHoras.timeFormat = QStringLiteral("hh:mm:ss tt");
  vb::ScopedRegional regional(doceHoras);
  const QDateTime tarde(QDate(2026, 12, 17), QTime(18, 5, 3));
  EXPECT_TRUE(ModGlobal::TextoFechaHoraRegional(tarde).contains(QLatin1String("p.m.")));
  EXPECT_FALSE(ModGlobal::TextoFechaPendiente(tarde).contains(QLatin1String("p.m."), Qt::CaseInsensitive));
  EXPECT_FALSE(ModGlobal::TextoFechaPendiente(tarde.addSecs(-12 * 3600)).contains(QLatin1String("a.m."), Qt::CaseInsensitive));
}

class Acciones : public ::testing::TestWithParam<Motor> {
 protected:
  static void Abre(const BaseDemo& base) {
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    db.OpenServerADODB(false, ado::adUseClient, base.cadena(), false, false);
    ASSERT_TRUE(db.gOpenFlag);
    db.gEsAdmin = false;
    session::EstadoModGlobal& e = ModGlobal::Estado();
    e.UsuarioActual = QStringLiteral("MOSTRADOR");
    e.gParametroAdicional = QStringLiteral("VENTA");
  }
};

TEST_P(Acciones, EventRows) {
  Entorno entorno;
  entorno.reloj.Set(QDateTime(QDate(2001, 1, 1), QTime(9, 0)));
  SESION_BASE(base, GetParam());
  Abre(*base);
  const QString largo = QStringLiteral("  ") + QString(300, QLatin1Char('t'));
  ModGlobal::InsertaAccionCpte("FC", "0001-00000012A", "", true, false, false, "ERROR: rechazado por 'AFIP'", "  C-0001 ", true);
  ModGlobal::InsertaAccionCpte(" 1 ", "", "7", false, false, true, largo, "12345678901234567890", false);
  ModGlobal::InsertaAccionCpte("APMC", "", "0", true, false, false, "APERTURA  MANUAL DE CAJA", "", false);

  const QString fila = QStringLiteral(
      "SELECT TC + '|' + IdComprobante + '|' + CAST(IdComplemento AS varchar(10)) + '|' + Tipo_accion + '|' + "
      "Usuario + '|' + PC + '|' + Proceso + '|' + ISNULL(ProcesoLote, '') + '|' + Cuenta FROM V_MV_CPTEACCIONES ");
  EXPECT_EQ(base->Valor(fila + "WHERE TC = 'FC'"),
            QStringLiteral("FC|0001-00000012A|0|ER|MOSTRADOR|caja01|QX_CARGAVTA VENTA||C-0001"));
  EXPECT_EQ(base->Valor("SELECT SYSTEMUSER FROM V_MV_CPTEACCIONES WHERE TC = 'FC'"),
            QStringLiteral("ERROR: rechazado por 'AFIP'"));
  EXPECT_EQ(base->Valor(fila + "WHERE TC = '   1'"), QStringLiteral("   1||7|B|MOSTRADOR|caja01|QX_CARGAVTA VENTA||123456789012345"));
  EXPECT_EQ(base->Valor("SELECT SYSTEMUSER FROM V_MV_CPTEACCIONES WHERE TC = '   1'"), largo.left(255).trimmed());
  EXPECT_EQ(base->Valor("SELECT Tipo_accion FROM V_MV_CPTEACCIONES WHERE TC = 'APMC'"), QStringLiteral("A"));
  // The server's time (on the embedded engine, the workstation's).
  EXPECT_EQ(base->Cantidad(GetParam() == Motor::SQLite
                               ? "SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE FECHAHORA = '01/01/2001 09:00:00'"
                               : "SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE FECHAHORA > '01/01/2020'"),
            3);
  // A batch label does not stop the event rows.
  ModGlobal::Estado().gProcesoLote = QStringLiteral("  LOTE-DE-PRUEBA-QUE-ES-MAS-LARGO-QUE-25  ");
  ModGlobal::InsertaAccionCpte("FC", "X", "", true, false, false, "lote", "", false);
  EXPECT_EQ(base->Valor("SELECT ProcesoLote FROM V_MV_CPTEACCIONES WHERE SYSTEMUSER = 'lote'"),
            QStringLiteral("LOTE-DE-PRUEBA-QUE-ES-MAS"));
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
}

TEST_P(Acciones, PendingRowOfTheVoucherBeingEntered) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  Abre(*base);
  session::AccionCpte& pendiente = ModGlobal::Estado().AccionPendiente;
  const auto filas = [&] { return base->Cantidad("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'IN'"); };
  const auto texto = [&] { return base->Valor("SELECT SYSTEMUSER FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'IN'"); };

  ModGlobal::RegistraAccionCpte("", "", "", false, true);
  EXPECT_EQ(filas(), 0);
  // Saved with nothing pending: nothing to delete, nothing written.
  ModGlobal::RegistraAccionCpte("FC", "0001-00000001A", "10", true, false);
  EXPECT_EQ(filas(), 0);

  ModGlobal::RegistraAccionCpte("FC", "0001-00000001A", "100,50", false, false);
  EXPECT_EQ(filas(), 1);
  EXPECT_EQ(texto(), QStringLiteral("$ 100,50"));
  EXPECT_FALSE(pendiente.FechaHora.isEmpty());
  EXPECT_EQ(base->Valor("SELECT TC + '|' + IdComprobante FROM V_MV_CPTEACCIONES"), QStringLiteral("FC|0001-00000001A"));

  // A later check finds the row by its time and overwrites its text.
  ModGlobal::RegistraAccionCpte("FC", "0001-00000001A", "200", false, false);
  EXPECT_EQ(filas(), 1);
  EXPECT_TRUE(texto().endsWith(QLatin1String(" $ 200"))) << texto().toStdString();
  EXPECT_GT(texto().size(), QStringLiteral(" $ 200").size());

  // Someone deleted it: it is inserted again, with a new time, and updated.
  base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTEACCIONES"));
  ModGlobal::RegistraAccionCpte("FC", "0001-00000001A", "300", false, false);
  EXPECT_EQ(filas(), 1);
  EXPECT_TRUE(texto().endsWith(QLatin1String(" $ 300")));

  // Saved: the pending row goes.
  ModGlobal::RegistraAccionCpte("FC", "0001-00000001A", "300", true, false);
  EXPECT_EQ(filas(), 0);
  EXPECT_TRUE(pendiente.FechaHora.isEmpty());

  // A cancellation with nothing pending leaves an unnamed row with the total.
  ModGlobal::RegistraAccionCpte("", "", "50 cancelacion ", false, false);
  EXPECT_EQ(base->Valor("SELECT TC + '|' + IdComprobante + '|' + SYSTEMUSER FROM V_MV_CPTEACCIONES"),
            QStringLiteral("||$ 50 cancelacion "));
  // A new voucher forgets it; the row stays behind.
  ModGlobal::RegistraAccionCpte("FC", "X", "", true, true);
  EXPECT_TRUE(pendiente.FechaHora.isEmpty());
  EXPECT_EQ(filas(), 1);
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
}

TEST_P(Acciones, ABatchLabelStopsThePendingRow) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  Abre(*base);
  session::EstadoModGlobal& e = ModGlobal::Estado();
  ModGlobal::RegistraAccionCpte("FC", "A", "1", false, false);
  const QString antes = e.AccionPendiente.FechaHora;
  e.gProcesoLote = QStringLiteral("LOTE");
  ModGlobal::RegistraAccionCpte("FC", "A", "2", false, false);
  ModGlobal::RegistraAccionCpte("FC", "A", "2", false, true);
  ModGlobal::RegistraAccionCpte("FC", "A", "2", true, false);
  EXPECT_EQ(e.AccionPendiente.FechaHora, antes);
  EXPECT_EQ(base->Valor("SELECT SYSTEMUSER FROM V_MV_CPTEACCIONES"), QStringLiteral("$ 1"));
}

TEST_P(Acciones, NothingIsReportedWithoutAConnection) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  ModGlobal::Estado().DbDllPrincipal().SinMensajes = false;
  ModGlobal::InsertaAccionCpte("FC", "X", "", true, false, false, "t", "", false);
  ModGlobal::RegistraAccionCpte("FC", "X", "1", false, false);
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
  // The pending state was set before the insert: the next check tries again.
  EXPECT_FALSE(ModGlobal::Estado().AccionPendiente.FechaHora.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, Acciones, ::testing::Values(Motor::SQLite, Motor::PostgreSQL), sesiontest::NombreMotor);

}  // namespace

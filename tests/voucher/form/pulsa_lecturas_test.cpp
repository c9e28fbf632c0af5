// The whole-voucher check run twice on the same window, both engines: the second check reads
// the header's rows afresh (every text the first one sent reaches the engine again), where the
// engine takes several statements in one message the reads the first check made travel together
// in one, and the outcome is the same. A row changed between the checks is what the second
// check meets.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLineEdit>

#include "controls/widgets/BusquedaCodigo.h"
#include "platform/ado/Connection.h"
#include "platform/ado/driver/Driver.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "session/ModGlobal.h"
#include "support/ConfiguracionBase.h"
#include "support/DialogoTotalesFalso.h"
#include "support/ServiciosComprobanteFalso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/validacion/ValidacionComprobante.h"


namespace {

class LecturasDelChequeo : public qxtest::VentanaDemo {
 protected:
  void Filas() override {
    FechasDeOperacion2026();
  }
  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    falsos = qxtest::RegistraServiciosFalsos();
    PreparaComprobanteAMano();
    ASSERT_NO_FATAL_FAILURE(ClienteConClave("2101"));
    Linea("1", "2", "100");
    Linea("2", "1", "200");
    puesto.operador.Limpiar();
  }
  void TearDown() override {
    if (w) Cnn().SetStatementTrace(nullptr);
    VentanaDemo::TearDown();
  }
  static ado::Connection& Cnn() { return ModGlobal::Estado().DbDllPrincipal().gCnn; }
  static std::int64_t Mensajes_() {
    const ado::driver::DriverConnection* d = Cnn().Driver();
    return d ? d->traffic().roundTrips : 0;
  }

  // One check of the whole voucher: its result, what it sent (as the trace has it) and the
  // messages it took.
  struct Chequeo {
    bool valido = false;
    QStringList traza;
    std::int64_t mensajes = 0;
  };
  Chequeo Chequea() {
    Chequeo c;
    Cnn().SetStatementTrace([&c](const QString& s) { c.traza << s; });
    const std::int64_t antes = Mensajes_();
    c.valido = voucher::ValidacionComprobante(*w).ValidaParaGrabar();
    c.mensajes = Mensajes_() - antes;
    Cnn().SetStatementTrace(nullptr);
    return c;
  }
  // The single statements of a trace, those read ahead together split apart.
  static QStringList Sentencias(const QStringList& traza) {
    QStringList s;
    for (const QString& t : traza) s << t.split(QStringLiteral("\n;\n"));
    return s;
  }

  qxtest::ServiciosFalsos falsos;
  qxtest::RegistraDialogoFalso dialogos;
};

TEST_P(LecturasDelChequeo, TheSecondCheckReadsTheSameRowsAfreshInFewerMessages) {
  const Chequeo primero = Chequea();
  ASSERT_TRUE(primero.valido) << Mensajes();
  const Chequeo segundo = Chequea();
  EXPECT_TRUE(segundo.valido) << Mensajes();
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList()) << Mensajes();
  // Nothing answered from an earlier check: each read of the first reaches the engine again
  // (but the configuration, which the session reads once; the action rows are written anew).
  const QStringList leidas = Sentencias(segundo.traza);
  for (const QString& s : Sentencias(primero.traza)) {
    if (!s.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) || s.contains(QLatin1String("TA_CONFIGURACION"), Qt::CaseInsensitive))
      continue;
    EXPECT_TRUE(leidas.contains(s)) << s.toStdString();
  }
  if (GetParam() == qxtest::Motor::PostgreSQL) {
    // The first check's header reads travel together.
    EXPECT_LT(segundo.traza.size() + 10, primero.traza.size()) << segundo.traza.join(QStringLiteral("\n")).toStdString();
    EXPECT_LT(segundo.mensajes + 10, primero.mensajes);
  } else {
    // One statement at a time: nothing is read ahead that the check does not read itself.
    const QStringList antes = Sentencias(primero.traza);
    for (const QString& s : leidas) EXPECT_TRUE(antes.contains(s)) << s.toStdString();
    EXPECT_LE(segundo.traza.size(), primero.traza.size());
  }
}

TEST_P(LecturasDelChequeo, ARowChangedBetweenTheChecksIsWhatTheSecondOneMeets) {
  ASSERT_TRUE(Chequea().valido) << Mensajes();
  // The seller of the voucher is gone from the sellers' table: its box is refused.
  base->Ejecutar(QStringLiteral("DELETE FROM V_TA_VENDEDORES"));
  const Chequeo segundo = Chequea();
  EXPECT_FALSE(segundo.valido);
  EXPECT_FALSE(puesto.operador.Mensajes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, LecturasDelChequeo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

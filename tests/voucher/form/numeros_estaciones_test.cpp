// The book's turn under several workstations: a window that has met a number another workstation
// took saves from then on in the turn of its book, so that the workstations no longer meet over
// the same number again and again.
//  - the turn on the real engines: on PostgreSQL one connection at a time holds the turn of a
//    type and point of sale (another book's is free), until its save ends; SQLite has none;
//  - four processes saving eight demo invoices each at once on PostgreSQL: every invoice stored
//    once, the numbers consecutive from the book's next one, the book counter past the highest,
//    and only a few collisions (those of the first saves, before the windows had met one).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <iostream>

#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "support/Base.h"
#include "voucher/form/EstacionesDemo.h"
#include "voucher/form/GuardasNumeracion.h"

namespace {

using voucher::guardas::TurnoNumeracion;

// Two workstations' connections to one database of the engine.
class TurnoEnMotor : public qxtest::estaciones::DosConexiones {};

TEST_P(TurnoEnMotor, OneConnectionAtATimeHoldsTheTurnOfABookUntilItsSaveEnds) {
  std::unique_ptr<TurnoNumeracion> primero = TurnoNumeracion::Toma(una, QStringLiteral("FC"), QStringLiteral("0001"));
  if (GetParam() == qxtest::Motor::SQLite) {
    // One writer at a time already: no turn, and the save goes on as without it.
    EXPECT_TRUE(primero == nullptr);
    return;
  }
  ASSERT_TRUE(primero != nullptr);
  // The same book (its type however written, its point of sale however padded): waited for, and
  // not given while the first holds it.
  QElapsedTimer reloj;
  reloj.start();
  EXPECT_TRUE(TurnoNumeracion::Toma(otra, QStringLiteral("fc  "), QStringLiteral("1")) == nullptr);
  EXPECT_GE(reloj.elapsed(), 900);
  EXPECT_EQ(otra.gCnn.Errors().Count(), 0) << "a wait that ran out leaves no error behind";
  // Another point of sale, another type: free.
  EXPECT_TRUE(TurnoNumeracion::Toma(otra, QStringLiteral("FC"), QStringLiteral("0002")) != nullptr);
  EXPECT_TRUE(TurnoNumeracion::Toma(otra, QStringLiteral("NC"), QStringLiteral("0001")) != nullptr);
  // The first save ends (its commit or rollback): the book's turn is the other's at once.
  TurnoNumeracion::Suelta(una);
  reloj.restart();
  std::unique_ptr<TurnoNumeracion> segundo = TurnoNumeracion::Toma(otra, QStringLiteral("FC"), QStringLiteral("0001"));
  EXPECT_TRUE(segundo != nullptr);
  EXPECT_LT(reloj.elapsed(), 900);
  // And while the other holds it, the first waits in turn; when the object ends, it is given back.
  una.gCnn.SetCommandTimeout(1);
  EXPECT_TRUE(TurnoNumeracion::Toma(una, QStringLiteral("FC"), QStringLiteral("0001")) == nullptr);
  segundo.reset();
  EXPECT_TRUE(TurnoNumeracion::Toma(una, QStringLiteral("FC"), QStringLiteral("0001")) != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Motores, TurnoEnMotor, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// Four workstations typing and saving eight invoices each at once: every voucher stored once under
// the book's next numbers without a gap, each whole, sharing no entry or consumption number; the
// workstations meet over a number only before their windows have met one (about one each, where
// without the turn they met over about one per voucher).
TEST_F(Estaciones, FourWorkstationsSavingAtOnceTakeTheBooksTurnAndMeetOverFewNumbers) {
  constexpr int kPuestos = 4, kFacturas = 8;
  GrabanSinCompartirNiPerder(kPuestos, kFacturas);
  // Few: the first saves of each window, and on a loaded machine those whose wait for the turn
  // ran out within the connection's command time and went on without it; never most of them.
  EXPECT_LE(colisionesVistas, kPuestos * kFacturas / 2);
}

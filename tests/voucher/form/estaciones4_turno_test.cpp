// The book's turn held from the check of the voucher's number to the commit: the save asks for it
// once its reference rows are read ahead, with the connection's read memo on.
//  - under the read memo each turn is still taken and given back at the server (a lock is never
//    answered from the memo), on both engines (SQLite has no turn);
//  - five processes saving six invoices on account each at once on PostgreSQL, the windows
//    renumbered under the turn as the others store theirs: every invoice stored once under the
//    number its workstation was told, the numbers consecutive from the book's next one, the book
//    counter past the highest, every row of a voucher (lines, stock rows, journal lines,
//    consumption) under its number, and each header's number its key's.
#include <gtest/gtest.h>

#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "support/Base.h"
#include "voucher/form/EstacionesDemo.h"
#include "voucher/form/GuardasNumeracion.h"

namespace {

using voucher::guardas::TurnoNumeracion;

// A workstation's connection (una) reading under its memo, and another one (otra).
class TurnoConMemo : public qxtest::estaciones::DosConexiones {};

TEST_P(TurnoConMemo, EveryTurnTakenUnderTheReadMemoIsHeldAtTheServerUntilGivenBack) {
  const ado::ReadMemoScope memo(una.gCnn);
  for (int vez = 1; vez <= 3; ++vez) {
    std::unique_ptr<TurnoNumeracion> turno = TurnoNumeracion::Toma(una, QStringLiteral("FC"), QStringLiteral("0001"));
    if (GetParam() == qxtest::Motor::SQLite) {
      EXPECT_TRUE(turno == nullptr);
      return;
    }
    ASSERT_TRUE(turno != nullptr) << "time " << vez;
    EXPECT_TRUE(TurnoNumeracion::Toma(otra, QStringLiteral("FC"), QStringLiteral("0001")) == nullptr)
        << "time " << vez << ": the other workstation got the turn while it was held";
    TurnoNumeracion::Suelta(una);
    std::unique_ptr<TurnoNumeracion> otro = TurnoNumeracion::Toma(otra, QStringLiteral("FC"), QStringLiteral("0001"));
    EXPECT_TRUE(otro != nullptr) << "time " << vez << ": the turn given back is free";
    otro.reset();
  }
  EXPECT_TRUE(una.gCnn.ReadMemo()) << "taking and giving back the turn leaves the memo on";
}

INSTANTIATE_TEST_SUITE_P(Motores, TurnoConMemo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// The windows of invoices on account, renumbered under the turn as the others store theirs.
TEST_F(Estaciones, WorkstationsRenumberedUnderTheTurnStoreEveryRowOfAVoucherUnderTheNumberTheyWereTold) {
  GrabanSinCompartirNiPerder(5, 6, true);
  // Each header's point of sale, number and letter are its key's.
  EXPECT_EQ(Filas(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'FC' AND SUCURSAL + NUMERO + LETRA <> "
                                 "IDCOMPROBANTE"))
                .join(QLatin1Char(' '))
                .toStdString(),
            "");
}

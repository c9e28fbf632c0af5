// What keeps a saved voucher through a power cut, with the program started as a user starts it on
// the demo company: the company's SQLite file runs in WAL mode with synchronous = FULL, so that a
// committed voucher is on the disk when the commit returns (read through the program's own
// connection).
#include "voucher/form/DemoAMano.h"

namespace {

using qxtest::DemoAMano;
using qxtest::Motor;

// ---- the company file on the disk ----------------------------------------------------------

class ArchivoDurable : public DemoAMano {};

TEST_P(ArchivoDurable, TheCompanyConnectionWritesAheadAndSyncsEveryCommit) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  for (const auto& [pragma, esperado] : {std::pair{"journal_mode", "wal"}, std::pair{"synchronous", "2"}}) {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("PRAGMA ") + QLatin1String(pragma), rs);
    ASSERT_EQ(rs.State(), ado::adStateOpen) << pragma << ": " << Mensajes();
    ASSERT_FALSE(rs.Eof()) << pragma;
    EXPECT_EQ(vb::CStr(rs.Fields(0).Value()).toLower().toStdString(), esperado) << pragma << " (2: FULL)";
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ArchivoDurable, ::testing::Values(Motor::SQLite), qxtest::NombreMotorParam);

}  // namespace

// The voucher books during a save, on the running program and the demo company, on both engines:
// while the read memo of the save is on, the books of every type are read once, and each type
// asked for (as the server compares codes: letter case and trailing blanks aside) gets the same
// books it gets with no memo; the next save reads them again.
#include <QStringList>

#include "platform/ado/Connection.h"
#include "voucher/engine/ast.h"
#include "voucher/form/DemoAMano.h"

namespace {

class LibrosDeLaGrabacion : public qxtest::DemoAMano {};

TEST_P(LibrosDeLaGrabacion, AreReadOncePerSaveAndEachTypeTakesItsOwn) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // What each type gets with no memo: its own read.
  const QHash<QString, QString> fcSolo = ast::PrimerLibroDelComprobante(QStringLiteral("FC"));
  const QHash<QString, QString> ncSolo = ast::PrimerLibroDelComprobante(QStringLiteral("NC"));
  ASSERT_FALSE(fcSolo.isEmpty());
  ASSERT_FALSE(ncSolo.isEmpty());
  EXPECT_EQ(fcSolo.value(QStringLiteral("CODIGO")).trimmed(), QStringLiteral("FC"));

  QStringList traza;
  db.gCnn.SetStatementTrace([&](const QString& s) { traza << s; });
  const auto leidas = [&] { return traza.count(ast::ConsultaLibrosDeLaGrabacion()); };
  for (int grabacion = 1; grabacion <= 2; ++grabacion) {
    SCOPED_TRACE(grabacion);
    ado::ReadMemoScope memo(db.gCnn);
    EXPECT_EQ(ast::PrimerLibroDelComprobante(QStringLiteral("FC")), fcSolo);
    EXPECT_EQ(ast::PrimerLibroDelComprobante(QStringLiteral("NC")), ncSolo);
    EXPECT_EQ(ast::PrimerLibroDelComprobante(QStringLiteral("fc  ")), fcSolo);
    EXPECT_TRUE(ast::PrimerLibroDelComprobante(QStringLiteral("ZZZ")).isEmpty());
    EXPECT_EQ(leidas(), grabacion) << traza.join(QStringLiteral(" | ")).toStdString();
  }
  db.gCnn.SetStatementTrace(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Motores, LibrosDeLaGrabacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

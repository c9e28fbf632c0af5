// The stock card of a voucher line, in the program as a user starts it on the demo company and
// both engines: an invoice for 2102 of article 1 typed, Ctrl+H ("Consultar Ficha de Movimientos
// del Articulo") starts the suite's stock-card program from the program's folder, without
// waiting for it, with the session's parameter string on its standard input: the article and the
// voucher's deposit as its additional parameter, and no password among its arguments.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/shell/Desktop.h"
#include "platform/shell/Shell.h"
#include "voucher/form/DemoAMano.h"

namespace {

class FichaStock : public qxtest::DemoAMano {};

TEST_P(FichaStock, CtrlHStartsTheStockCardOfTheLinesArticleAndDeposit) {
  auto lanzador = std::make_shared<shell::RecordingLauncher>();
  shell::Services::Actual().SetLauncher(lanzador);
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  w->MSFlexGrid2->SetRow(1);
  Tecla(QApplication::focusWidget(), Qt::Key_H, QString(), Qt::ControlModifier);
  ASSERT_EQ(lanzador->requests.size(), 1u) << Mensajes();
  const shell::LaunchRequest& r = lanzador->requests.front();
  EXPECT_EQ(QFileInfo(r.program).fileName(), QStringLiteral("QX_FICHASTOCK"));
  EXPECT_EQ(QFileInfo(r.program).absolutePath(), QDir(shell::Services::Actual().folders().ProgramFolder()).absolutePath());
  const QString parametros = QString::fromUtf8(r.standardInput);
  EXPECT_TRUE(parametros.contains(QStringLiteral("@ParametroAdicional=@IDARTICULO=1;@IdDeposito=") + Campo("IDDEPOSITO").trimmed()))
      << parametros.toStdString();
  EXPECT_TRUE(parametros.contains(QStringLiteral("@dbname="))) << parametros.toStdString();
  for (const QString& a : r.arguments) EXPECT_FALSE(a.contains(QStringLiteral("Password"), Qt::CaseInsensitive));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

INSTANTIATE_TEST_SUITE_P(Motores, FichaStock, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

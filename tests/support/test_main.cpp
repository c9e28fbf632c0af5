// Main of every test program: a QApplication (offscreen platform unless told otherwise) so that
// engine tests and window tests share one program shape.
#include <gmock/gmock.h>

#include <QApplication>

#include "platform/ui/widgets/AtajosDeMenu.h"
#include "platform/ui/widgets/Estilo.h"
#include "support/CarpetasPropias.h"

int main(int argc, char** argv) {
  qxtest::CarpetasPropias();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::InstalaEstilo();
  ui::InstalaAtajosDeMenu();
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}

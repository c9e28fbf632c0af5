// Main of the tests of windows that place themselves by the screen: a QApplication on the
// offscreen platform with one screen of a counter's size, 1366 x 768.
#include <gmock/gmock.h>

#include <QApplication>

#include "platform/ui/widgets/Estilo.h"
#include "platform/ui/widgets/Pantallas.h"

int main(int argc, char** argv) {
  ui::PantallaOffscreen(QSize(1366, 768));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::InstalaEstilo();
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}

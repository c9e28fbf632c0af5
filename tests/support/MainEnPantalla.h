#pragma once
// Main of the tests of windows that place themselves by the screen: a QApplication on the
// offscreen platform with one screen of the given size at 0, 0, its work area the whole screen.
#include <gmock/gmock.h>

#include <QApplication>
#include <QSize>

#include "platform/ui/widgets/AtajosDeMenu.h"
#include "platform/ui/widgets/Estilo.h"
#include "platform/ui/widgets/Pantallas.h"
#include "support/CarpetasPropias.h"

namespace qxtest {

inline int MainEnPantalla(int argc, char** argv, const QSize& pantalla) {
  qxtest::CarpetasPropias();
  ui::PantallaOffscreen(pantalla);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::InstalaEstilo();
  ui::InstalaAtajosDeMenu();
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace qxtest

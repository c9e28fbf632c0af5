// Qt key events turned into the key codes and characters the program's key handlers expect.
#include <gtest/gtest.h>

#include "platform/ui/Teclas.h"

namespace {

TEST(Teclas, QtKeysBecomeVbKeyCodes) {
  struct Caso {
    int tecla;
    Qt::KeyboardModifiers mod;
    int vb;
  };
  const Caso casos[] = {
      {Qt::Key_Return, Qt::NoModifier, 13},    {Qt::Key_Enter, Qt::KeypadModifier, 13},
      {Qt::Key_Escape, Qt::NoModifier, 27},    {Qt::Key_F2, Qt::NoModifier, 113},
      {Qt::Key_F12, Qt::NoModifier, 123},      {Qt::Key_Up, Qt::NoModifier, 38},
      {Qt::Key_Down, Qt::NoModifier, 40},      {Qt::Key_Delete, Qt::NoModifier, 46},
      {Qt::Key_Insert, Qt::ShiftModifier, 45}, {Qt::Key_A, Qt::ShiftModifier, 65},
      {Qt::Key_5, Qt::NoModifier, 53},         {Qt::Key_5, Qt::KeypadModifier, 101},
      {Qt::Key_Plus, Qt::KeypadModifier, 107}, {Qt::Key_Minus, Qt::KeypadModifier, 109},
      {Qt::Key_Asterisk, Qt::KeypadModifier, 106}, {Qt::Key_Backspace, Qt::NoModifier, 8},
      {Qt::Key_Tab, Qt::NoModifier, 9},        {Qt::Key_PageDown, Qt::NoModifier, 34},
      {Qt::Key_unknown, Qt::NoModifier, 0},
  };
  for (const Caso& c : casos) EXPECT_EQ(ui::CodigoTeclaVB(c.tecla, c.mod), c.vb) << std::hex << c.tecla;
}

TEST(Teclas, ShiftMaskAndCharacterCodes) {
  EXPECT_EQ(ui::ShiftVB(Qt::NoModifier), 0);
  EXPECT_EQ(ui::ShiftVB(Qt::ShiftModifier), 1);
  EXPECT_EQ(ui::ShiftVB(Qt::ControlModifier | Qt::AltModifier), 6);
  EXPECT_EQ(ui::ShiftVB(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier), 3);
  const std::pair<QString, int> textos[] = {{"", 0},          {"a", 97},           {"\r", 13},
                                            {"\x1b", 27},     {QString::fromUtf8("á"), 225},
                                            {QString::fromUtf8("Ñ"), 209}, {QString::fromUtf8("€"), 128},
                                            {QString::fromUtf8("—"), 151}, {QString::fromUtf8("✓"), '?'}};
  for (const auto& [texto, codigo] : textos) EXPECT_EQ(ui::KeyAsciiDe(texto), codigo) << texto.toStdString();
}

}  // namespace

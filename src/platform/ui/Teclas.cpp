#include "platform/ui/Teclas.h"

namespace ui {

namespace {
// Windows-1252 codes 0x80..0x9F and the characters they stand for.
constexpr char16_t kCp1252Alto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

int CodigoTeclaVB(int qtKey, Qt::KeyboardModifiers modificadores) {
  const bool numerico = modificadores.testFlag(Qt::KeypadModifier);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return numerico ? vbKeyNumpad0 + (qtKey - Qt::Key_0) : qtKey;
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vbKeyF1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Clear: return vbKeyClear;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Pause: return vbKeyPause;
    case Qt::Key_CapsLock: return vbKeyCapital;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Print: return vbKeySnapshot;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_NumLock: return vbKeyNumlock;
    case Qt::Key_ScrollLock: return vbKeyScrollLock;
    case Qt::Key_Asterisk: return numerico ? vbKeyMultiply : 0;
    case Qt::Key_Plus: return numerico ? vbKeyAdd : 187;
    case Qt::Key_Minus: return numerico ? vbKeySubtract : 189;
    case Qt::Key_Period: return numerico ? vbKeyDecimal : 190;
    case Qt::Key_Slash: return numerico ? vbKeyDivide : 191;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    default: return 0;
  }
}

int ShiftVB(Qt::KeyboardModifiers modificadores) {
  int s = 0;
  if (modificadores.testFlag(Qt::ShiftModifier)) s |= vbShiftMask;
  if (modificadores.testFlag(Qt::ControlModifier)) s |= vbCtrlMask;
  if (modificadores.testFlag(Qt::AltModifier)) s |= vbAltMask;
  return s;
}

int KeyAsciiDe(const QString& texto) {
  if (texto.isEmpty()) return 0;
  const char16_t u = texto.at(0).unicode();
  if (u == 0x7F) return 0;
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (int i = 0; i < 32; ++i)
    if (kCp1252Alto[i] == u && u != 0) return 0x80 + i;
  return '?';
}

}  // namespace ui

#pragma once
// Key codes as the program's key handlers receive them: KeyDown/KeyUp get VB's key codes
// (vbKeyReturn 13, vbKeyF2 113, ...) and a Shift mask (1 Shift, 2 Ctrl, 4 Alt); KeyPress gets the
// character code (KeyAscii, Windows-1252). These functions turn Qt's key events into them.
#include <QString>
#include <Qt>

namespace ui {

enum VbKeyCode : int {
  vbKeyBack = 8,
  vbKeyTab = 9,
  vbKeyClear = 12,
  vbKeyReturn = 13,
  vbKeyShift = 16,
  vbKeyControl = 17,
  vbKeyMenu = 18,
  vbKeyPause = 19,
  vbKeyCapital = 20,
  vbKeyEscape = 27,
  vbKeySpace = 32,
  vbKeyPageUp = 33,
  vbKeyPageDown = 34,
  vbKeyEnd = 35,
  vbKeyHome = 36,
  vbKeyLeft = 37,
  vbKeyUp = 38,
  vbKeyRight = 39,
  vbKeyDown = 40,
  vbKeySnapshot = 44,
  vbKeyInsert = 45,
  vbKeyDelete = 46,
  vbKey0 = 48,
  vbKeyA = 65,
  vbKeyNumpad0 = 96,
  vbKeyMultiply = 106,
  vbKeyAdd = 107,
  vbKeySubtract = 109,
  vbKeyDecimal = 110,
  vbKeyDivide = 111,
  vbKeyF1 = 112,
  vbKeyNumlock = 144,
  vbKeyScrollLock = 145,
};

enum VbShift : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The VB key code of a Qt key (Qt::Key value); 0 for a key without one.
int CodigoTeclaVB(int qtKey, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
// The Shift mask of Qt's modifiers.
int ShiftVB(Qt::KeyboardModifiers modificadores);
// The KeyAscii of the text a key event carries: its first character in Windows-1252; 0 when the
// event carries no character. The DEL character that the Delete key carries on some window systems
// is no character typed: Delete is a key of its own (a KeyDown only), as on the suite's platform.
int KeyAsciiDe(const QString& texto);

}  // namespace ui

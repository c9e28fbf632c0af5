#pragma once
// The events of a window's control as the window's handlers receive them: KeyDown and KeyUp with
// the VB key code (in/out: 0 consumes the key) and the Shift mask, KeyPress with the character
// code (in/out: 0 drops the character, another code types that one instead), GotFocus,
// LostFocus and Validate (in/out cancel flag: true keeps the focus in the control).
//
// Validate runs when the control loses the focus to a control of its own window whose
// "CausesValidation" property is not false (a control without the property causes validation),
// before LostFocus; a box or another window taking the focus validates nothing.
#include <QObject>
#include <functional>

class QWidget;

namespace controls {

struct ManejadoresControl {
  std::function<void(int& KeyCode, int Shift)> KeyDown = nullptr;
  std::function<void(int& KeyAscii)> KeyPress = nullptr;
  std::function<void(int& KeyCode, int Shift)> KeyUp = nullptr;
  std::function<void()> GotFocus = nullptr;
  std::function<void()> LostFocus = nullptr;
  std::function<void(bool& Cancel)> Validate = nullptr;
};

class EventosControl : public QObject {
  Q_OBJECT

 public:
  // Sends the events of `control` to the handlers; the object lives as long as the control.
  static EventosControl* Conecta(QWidget* control, ManejadoresControl manejadores);

  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  EventosControl(QWidget* control, ManejadoresControl manejadores);
  QWidget* control_;
  ManejadoresControl m_;
};

// Whether `control` causes the validation of the control that loses the focus to it.
bool CausaValidacion(const QWidget* control);

}  // namespace controls

#pragma once
// FrmPideBLKG: the small borderless prompt for the packages ("BULTOS", field "BL") and kilos
// ("KILOS", field "KG") of a shipment, four characters each. A caller shows it and reads the two
// boxes once it has hidden itself: Esc hides it as it is, and leaving the kilos box (Tab, Enter,
// a click elsewhere) hides it too. It is never unloaded by its own keys.
#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;

namespace payment {

class FrmPideBLKG : public QDialog {
  Q_OBJECT

 public:
  explicit FrmPideBLKG(QWidget* parent = nullptr);

  QFrame* Picture1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  // 0 packages ("BL"), 1 kilos ("KG").
  std::array<QLineEdit*, 2> TXTFIELDS{};

  void TXTFIELDS_GotFocus(int Index);
  void TXTFIELDS_LostFocus(int Index);
  void TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift);
  void TXTFIELDS_KeyPress(int Index, int& KeyAscii);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void reject() override;  // Esc: hidden, the boxes as they are
};

}  // namespace payment

#pragma once
// frmToolTip: a small tip window without border and without a taskbar entry (1905 by 255 twips,
// at 1350, 2400), whose label lblTip shows the caption its user sets on a light yellow ground;
// it closes itself 5 seconds after it is shown (Timer1) and is then deleted.
#include <QWidget>

class QLabel;
class QTimer;

namespace voucher {

class frmToolTip : public QWidget {
  Q_OBJECT

 public:
  explicit frmToolTip(QWidget* parent = nullptr);
  QLabel* lblTip = nullptr;
  QTimer* Timer1 = nullptr;

  void Timer1_Timer();

 protected:
  void showEvent(QShowEvent* evento) override;
};

}  // namespace voucher

#include "voucher/form/widgets/frmToolTip.h"

#include <QLabel>
#include <QTimer>

namespace voucher {

frmToolTip::frmToolTip(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmToolTip"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setGeometry(1350 / 15, 2400 / 15, 1905 / 15, 255 / 15);
  lblTip = new QLabel(QStringLiteral("ToolTip "), this);
  lblTip->setObjectName(QStringLiteral("lblTip"));
  lblTip->setAutoFillBackground(true);
  lblTip->setStyleSheet(QStringLiteral("background-color: #FFFFC0; border: 1px solid black;"));
  lblTip->move(0, 0);
  lblTip->adjustSize();
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(5000);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void frmToolTip::Timer1_Timer() { close(); }

void frmToolTip::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  lblTip->adjustSize();
  resize(lblTip->size().expandedTo(size()));
  Timer1->start();
}

}  // namespace voucher

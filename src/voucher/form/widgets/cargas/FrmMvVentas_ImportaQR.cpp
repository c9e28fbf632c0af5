// The QR reader's command: its picture button and menu entry. The reader types the codes, one a
// line, into FrmImportar (the window's answer to PreguntasCarga::TextoQR); the lines are
// voucher/load's (MotorCarga::ImportaQR).
#include <functional>

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

// The click of a picture label.
class ClickEtiqueta : public QObject {
 public:
  ClickEtiqueta(QLabel* etiqueta, std::function<void()> click) : QObject(etiqueta), click_(std::move(click)) {
    etiqueta->installEventFilter(this);
  }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
      click_();
      return true;
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  std::function<void()> click_;
};

}  // namespace

void FrmMvVentas::PreparaPicQR() {
  if (!PicQR) return;
  PicQR->setText(QStringLiteral(" QR "));
  PicQR->setFrameShape(QFrame::Box);
  PicQR->setToolTip(QStringLiteral("Lector QR"));
  PicQR->setCursor(Qt::PointingHandCursor);
  new ClickEtiqueta(PicQR, [this] { PicQR_Click(); });
}

void FrmMvVentas::PicQR_Click() { MnuQR_Click(); }

void FrmMvVentas::MnuQR_Click() {
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  MotorCarga(Cpte(), *preguntas).ImportaQR();
}

}  // namespace voucher

/*
 * Computes places on a screen's work area and applies one while a window is first being shown. Two
 * functions work on rectangles alone: one pulls a framed window inside the area, the other divides
 * the area between window and side panel. An event filter measures the live window's frame, passes
 * it to the first and carries out the result as a resize and a move.
 */
#include "voucher/form/widgets/inicio/EncuadreVentana.h"

#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace voucher {

QRect EncuadraEnArea(const QRect& marco, const QMargins& margenes, const QRect& area) {
  const int ancho = std::min(marco.width(), area.width());
  const int alto = std::min(marco.height(), area.height());
  // The size is cut to the area first, so neither clamp gets an upper bound below its lower one.
  // In an area 1920 wide at 0, a frame 800 wide at 1500 moves to 1120.
  const int x = std::clamp(marco.left(), area.left(), area.left() + area.width() - ancho);
  const int y = std::clamp(marco.top(), area.top(), area.top() + area.height() - alto);
  return QRect(x + margenes.left(), y + margenes.top(), ancho - margenes.left() - margenes.right(),
               alto - margenes.top() - margenes.bottom());
}

LugarConPanel EncuadraConPanel(const QRect& area, const QMargins& margenes, const QSize& minimo, int anchoPanel,
                               int separacion, int pie) {
  const int lados = margenes.left() + margenes.right(), barra = margenes.top() + margenes.bottom();
  LugarConPanel lugar;
  const int ancho = std::max(minimo.width(), area.width() - anchoPanel - separacion - lados);
  const int alto = std::max(minimo.height(), area.height() - barra);
  lugar.ventana = QRect(area.left() + margenes.left(), area.top() + margenes.top(), ancho, alto);
  const int junto = area.left() + ancho + lados + separacion;
  // With an area 1000 wide at 0, no margins, panel 300, gap 10 and least width 800, junto is 810
  // but the panel must start at 700, so it overlaps.
  const int izquierda = std::max(area.left(), std::min(junto, area.left() + area.width() - anchoPanel));
  lugar.encima = izquierda < junto;
  const int hastaPie = lugar.ventana.top() + lugar.ventana.height() - pie - separacion - area.top();
  lugar.panel = QRect(izquierda, area.top(), anchoPanel,
                      lugar.encima ? std::clamp(hastaPie, 1, area.height()) : area.height());
  return lugar;
}

namespace {

// Watches the window's first showing: its place is fitted at the show and at each move or resize
// until the frame is known (a window system frames the window a little after it is shown); then
// it leaves the window alone.
class EncuadreInicial : public QObject {
 public:
  // The window is the QObject parent, so it deletes a filter still installed when it is destroyed.
  explicit EncuadreInicial(QWidget& ventana) : QObject(&ventana), ventana_(ventana) { ventana.installEventFilter(this); }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != &ventana_) return false;
    const QEvent::Type t = evento->type();
    if (t != QEvent::Show && t != QEvent::Move && t != QEvent::Resize) return false;
    if (!ventana_.isVisible() || ventana_.isMaximized() || ventana_.isFullScreen()) return false;
    Encuadra();
    // The frame is known once the framed place differs from the inside's.
    if (ventana_.frameGeometry() != ventana_.geometry()) {
      // Deletion is deferred because this object's own eventFilter is still running.
      ventana_.removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  void Encuadra() {
    const QScreen* pantalla = ventana_.screen();
    if (!pantalla || enCurso_) return;
    const QRect marco = ventana_.frameGeometry(), dentro = ventana_.geometry();
    const QMargins margenes(dentro.left() - marco.left(), dentro.top() - marco.top(), marco.right() - dentro.right(),
                            marco.bottom() - dentro.bottom());
    const QRect area = pantalla->availableGeometry();
    if (area.contains(marco)) return;
    const QRect lugar = EncuadraEnArea(marco, margenes, area);
    // The resize and move below can re-enter eventFilter; the flag stops a nested fitting.
    enCurso_ = true;
    if (lugar.size() != dentro.size()) ventana_.resize(lugar.size().expandedTo(ventana_.minimumSize()));
    // QWidget::move places the frame's corner while resize takes the inside size, so the margins
    // come off again here.
    ventana_.move(lugar.topLeft() - QPoint(margenes.left(), margenes.top()));
    enCurso_ = false;
  }

  QWidget& ventana_;
  bool enCurso_ = false;
};

}  // namespace

void EncuadraAlMostrar(QWidget& ventana) { new EncuadreInicial(ventana); }

}  // namespace voucher

/*
 * Paints one line of plain text inside a QLabel's frame, cut when it is wider than the room
 * between margin and padding. The cut text, the tooltip and the test for cutting measure against
 * the same inner width, so they agree. Once a room in characters is set, the size hints follow the
 * font and no longer the text.
 */
#include "platform/ui/widgets/EtiquetaRecortada.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "platform/ui/widgets/AnchoTexto.h"

namespace ui {

EtiquetaRecortada::EtiquetaRecortada(const QString& texto, QWidget* parent) : QLabel(texto, parent) {
  setWordWrap(false);
  // paintEvent draws the characters as they are, so QLabel must not read markup in them when it
  // computes its hints.
  setTextFormat(Qt::PlainText);
}

void EtiquetaRecortada::SetAncho(int minimo, int preferido) {
  minimo_ = minimo;
  // The preferred room is never below the minimum: SetAncho(20, 10) keeps 20 and 20.
  preferido_ = std::max(minimo, preferido);
  updateGeometry();
}

// A framed label keeps half an "x" clear on each side, as a plain label does.
int EtiquetaRecortada::Sangria() const {
  return margin() + (frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
}

int EtiquetaRecortada::AnchoTexto() const { return std::max(0, contentsRect().width() - 2 * Sangria()); }

bool EtiquetaRecortada::Recortada() const { return ui::AnchoTexto(font(), text()) > AnchoTexto(); }

QString EtiquetaRecortada::TextoVisible() const {
  return Recortada() ? fontMetrics().elidedText(text(), Qt::ElideRight, AnchoTexto()) : text();
}

QString EtiquetaRecortada::Ayuda() const {
  if (!toolTip().isEmpty()) return toolTip();
  return Recortada() ? text() : QString();
}

// n characters of a text in words: a lower-case "n" is as wide as such a text's letters, blanks
// and capitals taken together, or a little wider.
int EtiquetaRecortada::Caracteres(int n) const {
  // The frame lies outside contentsRect and is added here: ten characters of 7 pixels with a frame
  // of 1 and padding of 3 ask for 78, which leaves AnchoTexto exactly 70.
  return fontMetrics().horizontalAdvance(QLatin1Char('n')) * n + 2 * (frameWidth() + Sangria());
}

QSize EtiquetaRecortada::sizeHint() const {
  QSize s = QLabel::sizeHint();
  if (preferido_ > 0) s.setWidth(Caracteres(preferido_));
  return s;
}

QSize EtiquetaRecortada::minimumSizeHint() const {
  QSize s = QLabel::minimumSizeHint();
  // With no minimum set, a layout may shrink the label to nothing.
  s.setWidth(minimo_ > 0 ? Caracteres(minimo_) : 0);
  return s;
}

bool EtiquetaRecortada::event(QEvent* evento) {
  if (evento->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    auto* ayuda = static_cast<QHelpEvent*>(evento);
    if (Recortada()) {
      QToolTip::showText(ayuda->globalPos(), text(), this);
    } else {
      QToolTip::hideText();
      evento->ignore();
    }
    return true;
  }
  return QLabel::event(evento);
}

void EtiquetaRecortada::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawFrame(&p);
  QRect zona = contentsRect().adjusted(Sangria(), margin(), -Sangria(), -margin());
  style()->drawItemText(&p, zona, static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                        isEnabled(), TextoVisible(), foregroundRole());
}

}  // namespace ui

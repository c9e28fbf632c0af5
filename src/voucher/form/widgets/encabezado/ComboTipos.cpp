/*
 * Draws voucher-type entries in two columns, the same way in the closed box and in its open list.
 * PartesDeEntrada splits an entry's text into caption and code; ComboTipos::paintEvent and
 * DelegadoTipos::paint let the style draw the control with its text emptied, then PintaPartes
 * writes both parts over it. The two zones are measured from the font in use, so the delegate's
 * size hint, the popup's width and the painting must keep to the same measures.
 */
#include "voucher/form/widgets/encabezado/ComboTipos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStylePainter>
#include <algorithm>

#include "platform/vb/Strings.h"
#include "voucher/form/TipoComprobante.h"

namespace voucher {

namespace {

// The code column: the widest code (four characters) with a blank's room on each side.
int AnchoCodigo(const QFontMetrics& fm) { return fm.horizontalAdvance(QStringLiteral("MMMM")) + 2 * fm.horizontalAdvance(QLatin1Char(' ')); }
int Margen(const QFontMetrics& fm) { return fm.horizontalAdvance(QLatin1Char(' ')); }

void PintaPartes(QPainter& p, const QRect& fila, const QFontMetrics& fm, const PartesTipo& partes) {
  // A caption wider than its zone is cut with an ellipsis, so it cannot run under the code.
  const QRect caption = DelegadoTipos::ZonaCaption(fila, fm);
  p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(partes.caption, Qt::ElideRight, caption.width()));
  p.drawText(DelegadoTipos::ZonaCodigo(fila, fm), Qt::AlignLeft | Qt::AlignVCenter, partes.codigo);
}

}  // namespace

// An entry under four characters has no room for a code and is all caption. In a longer one the
// last four characters are kept out of the caption: "Ticket Factura", thirty blanks and "TKFC"
// gives the caption "Ticket Factura".
PartesTipo PartesDeEntrada(const QString& entrada) {
  if (entrada.size() < 4) return {vb::Trim(entrada), QString()};
  return {vb::Trim(entrada.left(entrada.size() - 4)), CodigoDeEntrada(entrada)};
}

// QRect::right() is the last pixel inside, hence the + 1. In a row 200 wide from 0, with a column
// of 40 and a blank of 4, the column starts at 160 and the text at 164.
QRect DelegadoTipos::ZonaCodigo(const QRect& fila, const QFontMetrics& fm) {
  const int ancho = AnchoCodigo(fm);
  return QRect(fila.right() - ancho + 1, fila.top(), ancho, fila.height()).adjusted(Margen(fm), 0, 0, 0);
}

// Takes what the code column leaves, starting half a blank in. A row narrower than the column
// gives width 0 rather than a negative one.
QRect DelegadoTipos::ZonaCaption(const QRect& fila, const QFontMetrics& fm) {
  return QRect(fila.left(), fila.top(), std::max(0, fila.width() - AnchoCodigo(fm)), fila.height())
      .adjusted(Margen(fm) / 2, 0, 0, 0);
}

void DelegadoTipos::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem o = option;
  initStyleOption(&o, index);
  const PartesTipo partes = PartesDeEntrada(o.text);
  // Emptied after the split: the style still draws background, selection and focus, but not the
  // raw entry with its blanks.
  o.text.clear();
  const QWidget* vista = option.widget;
  QStyle* estilo = vista ? vista->style() : QApplication::style();
  estilo->drawControl(QStyle::CE_ItemViewItem, &o, painter, vista);
  painter->save();
  painter->setFont(o.font);
  painter->setPen(o.palette.color(o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                  o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  PintaPartes(*painter, o.rect, QFontMetrics(o.font), partes);
  painter->restore();
}

QSize DelegadoTipos::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize s = QStyledItemDelegate::sizeHint(option, index);
  const QFontMetrics fm(option.font);
  const PartesTipo partes = PartesDeEntrada(index.data(Qt::DisplayRole).toString());
  // Caption 100, blank 4 and column 40 give 148, which leaves ZonaCaption 106 pixels, enough to
  // show the caption uncut.
  s.setWidth(fm.horizontalAdvance(partes.caption) + 2 * Margen(fm) + AnchoCodigo(fm));
  return s;
}

ComboTipos::ComboTipos(QWidget* parent) : QComboBox(parent) { setItemDelegate(new DelegadoTipos(this)); }

void ComboTipos::showPopup() {
  // The list is as wide as its widest entry, never narrower than the box.
  int ancho = width();
  // No view hands over an option here, so one is made with the list's font, the one sizeHint
  // measures with.
  QStyleOptionViewItem o;
  o.initFrom(view());
  o.font = view()->font();
  for (int i = 0; i < count(); ++i) ancho = std::max(ancho, itemDelegate()->sizeHint(o, model()->index(i, modelColumn())).width() + 24);
  // Set before the base call, which lays out and opens the list.
  view()->setMinimumWidth(ancho);
  QComboBox::showPopup();
}

void ComboTipos::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  p.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox o;
  initStyleOption(&o);
  const PartesTipo partes = PartesDeEntrada(o.currentText);
  // The parts are already taken; with the text left in, the label drawn below would show under
  // them.
  o.currentText.clear();
  p.drawComplexControl(QStyle::CC_ComboBox, o);
  p.drawControl(QStyle::CE_ComboBoxLabel, o);
  const QRect campo = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
  p.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::ButtonText));
  PintaPartes(p, campo, fontMetrics(), partes);
}

}  // namespace voucher

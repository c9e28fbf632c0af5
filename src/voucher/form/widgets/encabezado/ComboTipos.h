#pragma once
// The voucher-type box: each entry is its caption, thirty blanks and the type code (the text the
// window reads its type from, voucher/form/TipoComprobante.h); the box and its list show the
// caption on the left and the code in a column of its own on the right, so that the codes line
// up whatever the captions' widths.
#include <QComboBox>
#include <QStyledItemDelegate>

namespace voucher {

// Caption and code of an entry as the box shows them.
struct PartesTipo {
  QString caption;
  QString codigo;
};
PartesTipo PartesDeEntrada(const QString& entrada);

class DelegadoTipos : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // Where the caption and the code of an entry go inside a row's rectangle.
  static QRect ZonaCaption(const QRect& fila, const QFontMetrics& fm);
  static QRect ZonaCodigo(const QRect& fila, const QFontMetrics& fm);
};

class ComboTipos : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboTipos(QWidget* parent = nullptr);
  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* evento) override;
};

}  // namespace voucher

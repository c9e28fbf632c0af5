#include "platform/ui/widgets/ListView.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <cmath>

namespace ui {

namespace {

constexpr double kTwips = 15.0;

// Rows compare by the text of the sorted column, letter case ignored.
class FilaLista : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem& otra) const override {
    const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
    return text(c).compare(otra.text(c), Qt::CaseInsensitive) < 0;
  }
};

}  // namespace

ListView::ListView(QWidget* parent) : ArbolControl(parent) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setItemsExpandable(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAllColumnsShowFocus(true);
  setColumnCount(0);
  header()->setStretchLastSection(false);
  header()->setSectionsClickable(true);
  header()->setSortIndicatorShown(false);
  connect(header(), &QHeaderView::sectionClicked, this, [this](int i) { emit ColumnClick(i + 1); });
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it, int) {
    emit ItemClick(indexOfTopLevelItem(it) + 1);
  });
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int columna) {
    if (columna == 0 && checkboxes_) emit ItemCheck(indexOfTopLevelItem(it) + 1);
  });
}

void ListView::focusInEvent(QFocusEvent* event) {
  ArbolControl::focusInEvent(event);
  if (topLevelItemCount() == 0 || !selectedItems().isEmpty()) return;
  if (!currentItem()) setCurrentItem(topLevelItem(0));
  SeleccionaActual();
}

void ListView::keyPressEvent(QKeyEvent* event) {
  ArbolControl::keyPressEvent(event);
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      SeleccionaActual();
      break;
    default:
      break;
  }
}

void ListView::SeleccionaActual() {
  QTreeWidgetItem* it = currentItem();
  if (!it || selectionMode() != QAbstractItemView::SingleSelection) return;
  if (!it->isSelected()) it->setSelected(true);
  scrollToItem(it);
}

QTreeWidgetItem* ListView::Fila(int fila) const { return fila >= 1 ? topLevelItem(fila - 1) : nullptr; }

int ListView::AgregaColumna(const QString& texto, double anchoTwips) {
  ++columnas_;
  setColumnCount(columnas_);
  headerItem()->setText(columnas_ - 1, texto);
  setColumnWidth(columnas_ - 1, static_cast<int>(std::lround(anchoTwips / kTwips)));
  return columnas_;
}

void ListView::LimpiaColumnas() {
  columnas_ = 0;
  setColumnCount(0);
}

QString ListView::TextoColumna(int columna) const {
  return columna >= 1 && columna <= columnas_ ? headerItem()->text(columna - 1) : QString();
}

double ListView::IzquierdaColumna(int columna) const {
  double x = 0;
  for (int i = 1; i < columna && i <= columnas_; ++i) x += AnchoColumna(i);
  return x;
}

double ListView::AnchoColumna(int columna) const {
  return columna >= 1 && columna <= columnas_ ? columnWidth(columna - 1) * kTwips : 0;
}

void ListView::FijaAnchoColumna(int columna, double anchoTwips) {
  if (columna >= 1 && columna <= columnas_) setColumnWidth(columna - 1, static_cast<int>(std::lround(anchoTwips / kTwips)));
}

int ListView::AgregaFila(const QString& texto) {
  auto* it = new FilaLista();
  it->setText(0, texto);
  if (checkboxes_) PoneCasilla(it, true);
  addTopLevelItem(it);
  return indexOfTopLevelItem(it) + 1;
}

void ListView::LimpiaFilas() { clear(); }

QString ListView::Texto(int fila) const {
  const QTreeWidgetItem* it = Fila(fila);
  return it ? it->text(0) : QString();
}

void ListView::FijaTexto(int fila, const QString& texto) {
  if (QTreeWidgetItem* it = Fila(fila)) it->setText(0, texto);
}

QString ListView::SubItem(int fila, int k) const { return Celda(fila, k + 1); }

void ListView::FijaSubItem(int fila, int k, const QString& texto) {
  if (QTreeWidgetItem* it = Fila(fila); it && k >= 1) it->setText(k, texto);
}

QString ListView::Celda(int fila, int columna) const {
  const QTreeWidgetItem* it = Fila(fila);
  return it && columna >= 1 ? it->text(columna - 1) : QString();
}

bool ListView::Marcada(int fila) const {
  const QTreeWidgetItem* it = Fila(fila);
  return it && checkboxes_ && it->checkState(0) == Qt::Checked;
}

void ListView::Marcar(int fila, bool marcada) {
  QTreeWidgetItem* it = Fila(fila);
  if (!it || !checkboxes_) return;
  it->setCheckState(0, marcada ? Qt::Checked : Qt::Unchecked);
}

void ListView::FijaNegrita(int fila, int columna, bool negrita) {
  QTreeWidgetItem* it = Fila(fila);
  if (!it || columna < 1) return;
  QFont f = it->font(columna - 1);
  f.setBold(negrita);
  it->setFont(columna - 1, f);
}

void ListView::FijaColor(int fila, int columna, const QColor& color) {
  if (QTreeWidgetItem* it = Fila(fila); it && columna >= 1) it->setForeground(columna - 1, color);
}

QColor ListView::Color(int fila, int columna) const {
  const QTreeWidgetItem* it = Fila(fila);
  return it && columna >= 1 ? it->foreground(columna - 1).color() : QColor();
}

int ListView::FilaSeleccionada() const {
  const QList<QTreeWidgetItem*> sel = selectedItems();
  if (!sel.isEmpty()) return indexOfTopLevelItem(sel.first()) + 1;
  return 0;
}

void ListView::Seleccionar(int fila) {
  QTreeWidgetItem* it = Fila(fila);
  if (!it) return;
  setCurrentItem(it);
  it->setSelected(true);
}

void ListView::AseguraVisible(int fila) {
  if (QTreeWidgetItem* it = Fila(fila)) scrollToItem(it);
}

QRect ListView::RectFilaTwips(int fila) const {
  QTreeWidgetItem* it = Fila(fila);
  if (!it) return {};
  const QRect r = visualItemRect(it).translated(viewport()->pos());
  return {static_cast<int>(r.x() * kTwips), static_cast<int>(r.y() * kTwips), static_cast<int>(r.width() * kTwips),
          static_cast<int>(r.height() * kTwips)};
}

void ListView::FijaCheckboxes(bool activas) {
  checkboxes_ = activas;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem* it = topLevelItem(i);
    PoneCasilla(it, activas);
  }
}

void ListView::FijaOrden(bool ordenada, int claveOrden, bool descendente) {
  ordenada_ = ordenada;
  claveOrden_ = claveOrden;
  descendente_ = descendente;
  AplicaOrden();
}

void ListView::AplicaOrden() {
  if (!ordenada_) {
    setSortingEnabled(false);
    return;
  }
  sortItems(claveOrden_, descendente_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

}  // namespace ui

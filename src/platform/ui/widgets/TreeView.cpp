/*
 * Keeps a tree of nodes addressed by text keys. A hash on the upper-cased key finds the item, the
 * item itself carries the key as it was given, and a list holds the order of adding. These three
 * must change together, so nodes enter through AgregaNodo and leave through Limpia. Changes made
 * by the program raise a counter that keeps them from being reported as the operator's ticks.
 */
#include "platform/ui/widgets/TreeView.h"

#include <QHeaderView>

#include "platform/vb/Error.h"

namespace ui {

namespace {
constexpr int kRolClave = Qt::UserRole + 1;
}

TreeView::TreeView(QWidget* parent) : ArbolControl(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // itemChanged fires for changes made by code too, so it is passed on only while cambiando_ is
  // zero and check boxes are shown.
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int) {
    if (cambiando_ || !checkboxes_) return;
    emit NodeCheck(it->data(0, kRolClave).toString());
  });
}

QTreeWidgetItem* TreeView::Nodo(const QString& clave) const { return nodos_.value(Llave(clave), nullptr); }

void TreeView::AgregaNodo(const QString& relativo, const QString& clave, const QString& texto) {
  // Both checks come before anything is created, so a throw leaves the tree as it was. With "ab1"
  // present, "AB1" is a duplicate.
  if (nodos_.contains(Llave(clave))) {
    throw vb::VbError(35602, QStringLiteral("La clave no es única en la colección"), QStringLiteral("TreeView"));
  }
  QTreeWidgetItem* padre = nullptr;
  if (!relativo.isEmpty()) {
    padre = Nodo(relativo);
    if (!padre) throw vb::VbError(35601, QStringLiteral("No se encontró el elemento"), QStringLiteral("TreeView"));
  }
  ++cambiando_;
  auto* it = new QTreeWidgetItem();
  it->setText(0, texto);
  it->setData(0, kRolClave, clave);
  if (checkboxes_) PoneCasilla(it, true);
  if (padre) {
    padre->addChild(it);
  } else {
    addTopLevelItem(it);
  }
  --cambiando_;
  // The hash gets the upper-cased key, the list the key as given.
  nodos_.insert(Llave(clave), it);
  orden_ << clave;
}

// clear() deletes the items, so the pointers in nodos_ must be dropped with them.
void TreeView::Limpia() {
  ++cambiando_;
  clear();
  --cambiando_;
  nodos_.clear();
  orden_.clear();
}

bool TreeView::Existe(const QString& clave) const { return nodos_.contains(Llave(clave)); }

QString TreeView::Texto(const QString& clave) const {
  const QTreeWidgetItem* it = Nodo(clave);
  return it ? it->text(0) : QString();
}

// An unknown key also gives "", the same answer as a top node; Existe tells them apart.
QString TreeView::Padre(const QString& clave) const {
  const QTreeWidgetItem* it = Nodo(clave);
  return it && it->parent() ? it->parent()->data(0, kRolClave).toString() : QString();
}

QStringList TreeView::Hijos(const QString& clave) const {
  QStringList r;
  if (const QTreeWidgetItem* it = Nodo(clave)) {
    for (int i = 0; i < it->childCount(); ++i) r << it->child(i)->data(0, kRolClave).toString();
  }
  return r;
}

bool TreeView::Marcado(const QString& clave) const {
  const QTreeWidgetItem* it = Nodo(clave);
  return it && checkboxes_ && it->checkState(0) == Qt::Checked;
}

// Sets the mark without emitting NodeCheck; an unknown key or a tree without check boxes is
// ignored.
void TreeView::Marcar(const QString& clave, bool marcado) {
  QTreeWidgetItem* it = Nodo(clave);
  if (!it || !checkboxes_) return;
  ++cambiando_;
  it->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
  --cambiando_;
}

void TreeView::Expandir(const QString& clave, bool expandido) {
  if (QTreeWidgetItem* it = Nodo(clave)) it->setExpanded(expandido);
}

bool TreeView::Expandido(const QString& clave) const {
  const QTreeWidgetItem* it = Nodo(clave);
  return it && it->isExpanded();
}

QString TreeView::Seleccionado() const {
  const QList<QTreeWidgetItem*> sel = selectedItems();
  if (!sel.isEmpty()) return sel.first()->data(0, kRolClave).toString();
  return QString();
}

// An unknown key leaves the current selection as it is.
void TreeView::Seleccionar(const QString& clave) {
  QTreeWidgetItem* it = Nodo(clave);
  if (!it) return;
  setCurrentItem(it);
  it->setSelected(true);
  scrollToItem(it);
}

void TreeView::FijaCheckboxes(bool activas) {
  checkboxes_ = activas;
  ++cambiando_;
  for (QTreeWidgetItem* it : std::as_const(nodos_)) {
    PoneCasilla(it, activas);
  }
  --cambiando_;
}

}  // namespace ui

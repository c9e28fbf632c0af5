#pragma once
// TreeView: the tree control of the tree lookup. Nodes are found by a key (letter case
// ignored) and hang under the node of another key, or at the top; each has a text and, when
// the tree shows check boxes, a check mark. Nodes are remembered in the order they were added.
//
// Events are signals: NodeCheck (the key of the node the operator ticked or unticked), DblClick
// and KeyDown (VB key code, changeable: 0 swallows the key).
#include <QHash>
#include <QStringList>

#include "platform/ui/widgets/ArbolControl.h"

namespace ui {

class TreeView : public ArbolControl {
  Q_OBJECT

 public:
  explicit TreeView(QWidget* parent = nullptr);

  // Adds a node under `relativo` (empty: at the top). Raises vb::VbError 35602 for a key that
  // exists already and 35601 for a parent that does not.
  void AgregaNodo(const QString& relativo, const QString& clave, const QString& texto);
  void Limpia();
  int Cantidad() const { return static_cast<int>(orden_.size()); }
  bool Existe(const QString& clave) const;
  // The keys in the order the nodes were added.
  const QStringList& Claves() const { return orden_; }
  QString Texto(const QString& clave) const;
  // The key of the node's parent ("" at the top) and of its children, in order.
  QString Padre(const QString& clave) const;
  QStringList Hijos(const QString& clave) const;
  bool Marcado(const QString& clave) const;
  void Marcar(const QString& clave, bool marcado);
  void Expandir(const QString& clave, bool expandido);
  bool Expandido(const QString& clave) const;
  // "" when none is selected.
  QString Seleccionado() const;
  void Seleccionar(const QString& clave);

  void FijaCheckboxes(bool activas);
  bool Checkboxes() const { return checkboxes_; }

 signals:
  void NodeCheck(const QString& clave);

 private:
  QTreeWidgetItem* Nodo(const QString& clave) const;
  static QString Llave(const QString& clave) { return clave.toUpper(); }

  QHash<QString, QTreeWidgetItem*> nodos_;
  QStringList orden_;
  bool checkboxes_ = false;
  int cambiando_ = 0;
};

}  // namespace ui

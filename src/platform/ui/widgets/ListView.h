#pragma once
// ListView: the report-view list control of the lookups. Columns have a header text and a
// width in twips (15 twips a pixel); a row has its item text (column 1) and sub-items (column
// k + 1 is sub-item k), an optional check mark, and bold or coloured cells. The list can sort
// itself by a column's text (letter case ignored), ascending or descending. Rows are numbered
// from 1 in the list's current order.
//
// The control's events are signals: ColumnClick (1-based column), ItemClick (row), DblClick,
// KeyDown (VB key code, changeable: set it to 0 to swallow the key) and ItemCheck (row).
//
// From the keyboard, a list of single choice has a row chosen as soon as it has the keys: the row
// that has the focus is the selected one (the first when the list gets the keys with none
// chosen), and the arrow and page keys move the selection with it, also in a list of one row.
// Space ticks the row that has the focus where the list has check boxes.
#include <QColor>

#include "platform/ui/widgets/ArbolControl.h"

namespace ui {

class ListView : public ArbolControl {
  Q_OBJECT

 public:
  explicit ListView(QWidget* parent = nullptr);

  // ---- Column headers (1-based) ----
  int AgregaColumna(const QString& texto, double anchoTwips);
  void LimpiaColumnas();
  int CantidadColumnas() const { return columnas_; }
  QString TextoColumna(int columna) const;
  double IzquierdaColumna(int columna) const;  // twips from the list's left edge
  double AnchoColumna(int columna) const;
  void FijaAnchoColumna(int columna, double anchoTwips);

  // ---- Rows (1-based, in the current order) ----
  int AgregaFila(const QString& texto);
  void LimpiaFilas();
  int CantidadFilas() const { return topLevelItemCount(); }
  QString Texto(int fila) const;
  void FijaTexto(int fila, const QString& texto);
  QString SubItem(int fila, int k) const;
  void FijaSubItem(int fila, int k, const QString& texto);
  // Column 1 is the item text, column k + 1 sub-item k ("" outside the row).
  QString Celda(int fila, int columna) const;
  bool Marcada(int fila) const;
  void Marcar(int fila, bool marcada);
  void FijaNegrita(int fila, int columna, bool negrita);
  void FijaColor(int fila, int columna, const QColor& color);
  QColor Color(int fila, int columna) const;
  // 0 when no row is selected.
  int FilaSeleccionada() const;
  void Seleccionar(int fila);
  void AseguraVisible(int fila);
  // The row's rectangle in twips, relative to the list's top-left corner.
  QRect RectFilaTwips(int fila) const;

  // ---- Check boxes and sorting ----
  void FijaCheckboxes(bool activas);
  bool Checkboxes() const { return checkboxes_; }
  void FijaOrden(bool ordenada, int claveOrden, bool descendente);
  bool Ordenada() const { return ordenada_; }
  int ClaveOrden() const { return claveOrden_; }
  bool Descendente() const { return descendente_; }

 signals:
  void ColumnClick(int columna);
  void ItemClick(int fila);
  void ItemCheck(int fila);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTreeWidgetItem* Fila(int fila) const;
  // The row that has the focus selected and in view (single choice).
  void SeleccionaActual();
  void AplicaOrden();

  int columnas_ = 0;
  bool checkboxes_ = false;
  bool ordenada_ = false;
  int claveOrden_ = 0;
  bool descendente_ = false;
};

}  // namespace ui

#pragma once
// The item model through which FlexGridView shows a FlexGrid: the scrolling cells (rows from
// FixedRows, columns from FixedCols) are the items; the fixed rows are the horizontal header (one
// section per column, the fixed rows' texts one per line) and the fixed columns the vertical
// header. It follows the grid's change notices and shows the grid anew when Redraw comes back on.
#include <QAbstractTableModel>
#include <QFont>

#include "platform/ui/FlexGrid.h"

namespace ui {

class FlexGridModelo : public QAbstractTableModel {
  Q_OBJECT

 public:
  FlexGridModelo(FlexGrid* grid, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Grid row and column of a model index, and the other way round (invalid for a fixed cell).
  int FilaGrid(int filaModelo) const { return filaModelo + fijasFilas_; }
  int ColGrid(int colModelo) const { return colModelo + fijasCols_; }
  QModelIndex IndiceDe(int filaGrid, int colGrid) const;
  int FijasFilas() const { return fijasFilas_; }
  int FijasCols() const { return fijasCols_; }

  // Whether the view has the focus (HighLight "with focus").
  void SetConFoco(bool si);
  // Shows the grid anew (after Redraw comes back on or a change of structure).
  void Reiniciar();

  // The Qt alignment of a grid alignment for a text (general: numbers right, texts left).
  static Qt::Alignment AlineacionQt(int alineacion, const QString& texto);

 signals:
  void Reiniciado();
  // A cell where the fixed rows meet the fixed columns changed (the view's corner).
  void EsquinaCambiada();

 private:
  void Celdas(int f1, int c1, int f2, int c2);
  void FilasInsertadas(int primera, int cantidad);
  void FilasQuitadas(int primera, int cantidad);
  void TodoCambio();
  // The current cell or the selection moved: only the body's highlighting changes.
  void SeleccionMovida();
  bool Resaltada(int fila, int col) const;
  QVariant Rol(int fila, int col, int role, bool fija) const;

  FlexGrid* grid_;
  int filas_ = 0, cols_ = 0, fijasFilas_ = 0, fijasCols_ = 0;
  bool conFoco_ = false;
  QFont fuente_;
};

}  // namespace ui

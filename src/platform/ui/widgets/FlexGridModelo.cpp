/*
 * Translates between the grid's coordinates, which count the fixed rows and columns, and the
 * model's, which start at the first scrolling cell. The sizes and the font are cached here, while
 * texts, colours and highlighting are read from the grid at each request. The grid's notices
 * arrive as signals and leave as Qt's model signals; a change of rows that cannot be expressed as
 * a plain insertion or removal among the scrolling rows becomes a full reset.
 */
#include "platform/ui/widgets/FlexGridModelo.h"

#include <QRegularExpression>
#include <algorithm>

#include "platform/ui/widgets/ColoresQt.h"

namespace ui {

FlexGridModelo::FlexGridModelo(FlexGrid* grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
  connect(grid_, &FlexGrid::CeldasCambiadas, this, &FlexGridModelo::Celdas);
  connect(grid_, &FlexGrid::FilasInsertadas, this, &FlexGridModelo::FilasInsertadas);
  connect(grid_, &FlexGrid::FilasQuitadas, this, &FlexGridModelo::FilasQuitadas);
  connect(grid_, &FlexGrid::EstructuraCambiada, this, &FlexGridModelo::Reiniciar);
  connect(grid_, &FlexGrid::RedrawCambiado, this, [this](bool on) {
    if (on) Reiniciar();
  });
  connect(grid_, &FlexGrid::AspectoCambiado, this, &FlexGridModelo::TodoCambio);
  connect(grid_, &FlexGrid::SeleccionCambiada, this, &FlexGridModelo::SeleccionMovida);
  Reiniciar();
}

// The cached sizes change only between the begin and end calls, as Qt requires. A grid with fewer
// rows than fixed ones (1 against 2) counts as 0 rows, not -1. Reiniciado goes out last, so that
// its listeners find the new counts.
void FlexGridModelo::Reiniciar() {
  beginResetModel();
  fijasFilas_ = grid_->FixedRows();
  fijasCols_ = grid_->FixedCols();
  filas_ = std::max(0, grid_->Rows() - fijasFilas_);
  cols_ = std::max(0, grid_->Cols() - fijasCols_);
  fuente_ = QFont(grid_->FontName());
  fuente_.setPointSizeF(grid_->FontSize());
  endResetModel();
  emit Reiniciado();
}

// A cell has no children, so a valid parent has no rows.
int FlexGridModelo::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : filas_; }

int FlexGridModelo::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QModelIndex FlexGridModelo::IndiceDe(int filaGrid, int colGrid) const {
  // With one fixed row and one fixed column, grid cell (3, 2) is index (2, 1), and (0, 2) gives f
  // = -1 and so an invalid index.
  const int f = filaGrid - fijasFilas_, c = colGrid - fijasCols_;
  if (f < 0 || c < 0 || f >= filas_ || c >= cols_) return QModelIndex();
  return index(f, c);
}

Qt::ItemFlags FlexGridModelo::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

Qt::Alignment FlexGridModelo::AlineacionQt(int alineacion, const QString& texto) {
  if (alineacion == flexAlignGeneral) {
    // An optional sign, then an optional "$", then digits with points and commas: "-$1,250.00"
    // goes right, while "12 A" and an empty text go left.
    static const QRegularExpression kNumero(QStringLiteral("^\\s*[-+]?\\$?\\s*[0-9][0-9.,]*\\s*$"));
    return (kNumero.match(texto).hasMatch() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
  // The codes run down each horizontal position in turn: the quotient by 3 is left, centre or
  // right and the remainder top, centre or bottom. So 5 is centre bottom (1 and 2), and 12 is held
  // at 8, right bottom.
  const int h = std::clamp(alineacion, 0, 8) / 3, v = std::clamp(alineacion, 0, 8) % 3;
  const Qt::Alignment horizontal = h == 0 ? Qt::AlignLeft : h == 1 ? Qt::AlignHCenter : Qt::AlignRight;
  const Qt::Alignment vertical = v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
  return horizontal | vertical;
}

bool FlexGridModelo::Resaltada(int fila, int col) const {
  const int modo = grid_->HighLight();
  if (modo == flexHighlightNever || (modo == flexHighlightWithFocus && !conFoco_)) return false;
  if (!grid_->Seleccion().Contiene(fila, col)) return false;
  // The current cell shows the focus rectangle instead, unless there is none.
  return !(fila == grid_->Row() && col == grid_->Col() && grid_->FocusRect() != flexFocusNone);
}

QVariant FlexGridModelo::Rol(int fila, int col, int role, bool fija) const {
  if (fila < 0 || col < 0 || fila >= grid_->Rows() || col >= grid_->Cols()) return QVariant();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return grid_->TextMatrix(fila, col);
    case Qt::TextAlignmentRole: {
      const int a = grid_->AlineacionCelda(fila, col);
      // A fixed cell with general alignment is set to the left whatever its text, so a number in a
      // header does not move to the right.
      return QVariant::fromValue(AlineacionQt(fija && a == flexAlignGeneral ? flexAlignLeftCenter : a, grid_->TextMatrix(fila, col)));
    }
    case Qt::BackgroundRole: {
      if (!fija && Resaltada(fila, col)) return ColorQt(grid_->BackColorSel());
      // A cell colour of 0 counts as none of its own and gives way to the grid's colour for fixed
      // or scrolling cells. The highlighting goes before both.
      const OleColor c = grid_->ColorFondoCelda(fila, col);
      return ColorQt(c ? c : fija ? grid_->BackColorFixed() : grid_->BackColor());
    }
    case Qt::ForegroundRole: {
      if (!fija && Resaltada(fila, col)) return ColorQt(grid_->ForeColorSel());
      const OleColor c = grid_->ColorTextoCelda(fila, col);
      return ColorQt(c ? c : fija ? grid_->ForeColorFixed() : grid_->ForeColor());
    }
    case Qt::FontRole: {
      QFont f = fuente_;
      f.setBold(grid_->NegritaCelda(fila, col));
      return f;
    }
    default: return QVariant();
  }
}

QVariant FlexGridModelo::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return QVariant();
  return Rol(FilaGrid(index.row()), ColGrid(index.column()), role, false);
}

QVariant FlexGridModelo::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section < 0) return QVariant();
  if (orientation == Qt::Horizontal) {
    const int col = ColGrid(section);
    if (fijasFilas_ == 0 || col >= grid_->Cols()) return QVariant();
    // Only the text joins all the fixed rows; alignment, colours and font of a section come from
    // the first of them.
    if (role == Qt::DisplayRole && fijasFilas_ > 1) {
      QStringList lineas;
      for (int f = 0; f < std::min(fijasFilas_, grid_->Rows()); ++f) lineas << grid_->TextMatrix(f, col);
      return lineas.join(QLatin1Char('\n'));
    }
    return Rol(0, col, role, true);
  }
  const int fila = FilaGrid(section);
  if (fijasCols_ == 0 || fila >= grid_->Rows()) return QVariant();
  if (role == Qt::DisplayRole && fijasCols_ > 1) {
    QStringList partes;
    for (int c = 0; c < std::min(fijasCols_, grid_->Cols()); ++c) partes << grid_->TextMatrix(fila, c);
    return partes.join(QLatin1Char(' '));
  }
  return Rol(fila, 0, role, true);
}

// The changed range is in grid cells and may cross the fixed ones, so it is split and each part
// bounded. With one fixed row and column, 5 scrolling rows and 3 columns, the range (0, 0) to (2,
// 1) announces the corner, column section 0, row sections 0 to 1 and the cells (0, 0) to (1, 0).
void FlexGridModelo::Celdas(int f1, int c1, int f2, int c2) {
  // Fixed rows: the horizontal header; fixed columns: the vertical header; both: the corner.
  if (f1 < fijasFilas_ && c1 < fijasCols_) emit EsquinaCambiada();
  if (f1 < fijasFilas_ && cols_ > 0) {
    const int a = std::max(0, c1 - fijasCols_), b = std::min(cols_ - 1, c2 - fijasCols_);
    if (a <= b) emit headerDataChanged(Qt::Horizontal, a, b);
  }
  if (c1 < fijasCols_ && filas_ > 0) {
    const int a = std::max(0, f1 - fijasFilas_), b = std::min(filas_ - 1, f2 - fijasFilas_);
    if (a <= b) emit headerDataChanged(Qt::Vertical, a, b);
  }
  const int a = std::max(0, f1 - fijasFilas_), b = std::min(filas_ - 1, f2 - fijasFilas_);
  const int c = std::max(0, c1 - fijasCols_), d = std::min(cols_ - 1, c2 - fijasCols_);
  if (a <= b && c <= d) emit dataChanged(index(a, c), index(b, d));
}

void FlexGridModelo::FilasInsertadas(int primera, int cantidad) {
  const int desde = primera - fijasFilas_;
  // desde equal to filas_ is valid and appends. Rows inserted among the fixed ones shift the
  // headers too, which only a reset can show.
  if (desde < 0 || desde > filas_ || cantidad <= 0) {
    Reiniciar();
    return;
  }
  beginInsertRows(QModelIndex(), desde, desde + cantidad - 1);
  filas_ += cantidad;
  endInsertRows();
}

void FlexGridModelo::FilasQuitadas(int primera, int cantidad) {
  const int desde = primera - fijasFilas_;
  // The removed rows must all be scrolling rows known to the model: with 4 of them, taking 2 from
  // desde 3 would pass the end, so the model starts anew.
  if (desde < 0 || cantidad <= 0 || desde + cantidad > filas_) {
    Reiniciar();
    return;
  }
  beginRemoveRows(QModelIndex(), desde, desde + cantidad - 1);
  filas_ -= cantidad;
  endRemoveRows();
}

void FlexGridModelo::TodoCambio() {
  // The font is cached, so it is renewed before the signals make the view ask for it.
  fuente_ = QFont(grid_->FontName());
  fuente_.setPointSizeF(grid_->FontSize());
  if (filas_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(filas_ - 1, cols_ - 1));
  if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
}

void FlexGridModelo::SeleccionMovida() {
  // The headers and the font do not follow the selection.
  if (filas_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(filas_ - 1, cols_ - 1));
}

void FlexGridModelo::SetConFoco(bool si) {
  if (conFoco_ == si) return;
  conFoco_ = si;
  // In the other highlight modes the focus changes no cell, so nothing is repainted.
  if (grid_->HighLight() == flexHighlightWithFocus) TodoCambio();
}

}  // namespace ui

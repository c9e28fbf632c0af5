#pragma once
// FlexGrid: the grid control the program's windows and engines work with, a rectangular table of
// text cells with the MSFlexGrid object model: Rows x Cols cells addressed by (row, column) from 0,
// the first FixedRows rows and FixedCols columns forming the fixed (header) area, a current cell
// Row/Col with a selection extending to RowSel/ColSel, column widths and row heights in twips,
// per-column and per-cell alignment, per-cell colours and bold text, TopRow/LeftCol scrolling.
//
// It is a Qt Core object: engines read and write it without any window; FlexGridView (widgets/)
// shows it and turns the operator's clicks and keys into the same calls.
//
// Events, raised synchronously as Qt signals (also when code moves the current cell):
// LeaveCell (while Row/Col still name the cell being left), then EnterCell and RowColChange (the
// new cell is current), then SelChange when the selected range changed; Scroll when TopRow or
// LeftCol changed. Changes of Rows/Cols/FixedRows that leave the current cell outside the grid
// move it back inside without events.
//
// Errors are vb::VbError with the control's numbers: 30009 "Invalid Row value" and 30010
// "Invalid Col value" for Row/RowSel/TopRow and Col/ColSel/LeftCol outside the grid; 381
// "Subscript out of range" for a cell, column or row index outside the grid; 380 "Invalid property
// value" for a negative size; 30015 "Cannot remove last non-fixed row".
//
// Colours are OLE colours (Colores.h). A cell colour of 0 means "the grid's colour" (BackColor /
// ForeColor, or the fixed ones in the fixed area), as in the original control; reading an unset
// cell colour gives 0.
//
// Helper columns: the program names columns by the header text in row 0 and hides helper columns
// (headers beginning with "Aux") with width 0; ColumnaPorNombre and OcultarColumnasAux serve that.
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "platform/ui/Colores.h"

namespace ui {

enum FlexAlignment : int {
  flexAlignLeftTop = 0,
  flexAlignLeftCenter = 1,
  flexAlignLeftBottom = 2,
  flexAlignCenterTop = 3,
  flexAlignCenterCenter = 4,
  flexAlignCenterBottom = 5,
  flexAlignRightTop = 6,
  flexAlignRightCenter = 7,
  flexAlignRightBottom = 8,
  flexAlignGeneral = 9,  // text to the left, numbers to the right, vertically centred
};
enum FlexFillStyle : int { flexFillSingle = 0, flexFillRepeat = 1 };
enum FlexSelectionMode : int { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };
enum FlexHighLight : int { flexHighlightNever = 0, flexHighlightAlways = 1, flexHighlightWithFocus = 2 };
enum FlexFocusRect : int { flexFocusNone = 0, flexFocusLight = 1, flexFocusHeavy = 2 };
enum FlexGridLines : int { flexGridNone = 0, flexGridFlat = 1, flexGridInset = 2, flexGridRaised = 3 };

// Error numbers of the grid.
enum FlexError : int {
  flexErrInvalidPropertyValue = 380,
  flexErrSubscript = 381,
  flexErrInvalidRow = 30009,
  flexErrInvalidCol = 30010,
  flexErrRemoveLastRow = 30015,
};

// Screen twips per pixel at the workstation's usual 96 dpi.
constexpr int kTwipsPorPixel = 15;

class FlexGrid : public QObject {
  Q_OBJECT

 public:
  static constexpr int kAnchoPredeterminado = 960;  // twips, a column never sized
  static constexpr int kAltoPredeterminado = 240;   // twips, a row never sized

  // A new grid is the control's design default: 2 rows, 2 columns, 1 fixed row and 1 fixed
  // column, current cell (1, 1).
  explicit FlexGrid(QObject* parent = nullptr);
  ~FlexGrid() override;

  // ---- size
  int Rows() const { return static_cast<int>(filas_.size()); }
  void SetRows(int n);  // keeps the text of the rows that stay; new rows are empty
  int Cols() const { return cols_; }
  void SetCols(int n);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int n);  // 0..Rows
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int n);  // 0..Cols

  // ---- cell texts
  QString TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const QString& text);
  // The cell of index row * Cols + col.
  QString TextArray(int index) const;
  void SetTextArray(int index, const QString& text);
  // The current cell; with FillStyle flexFillRepeat, setting it fills the whole selection.
  QString Text() const;
  void SetText(const QString& text);

  // ---- current cell and selection
  int Row() const { return row_; }
  void SetRow(int row);  // also collapses the selection onto the new current cell
  int Col() const { return col_; }
  void SetCol(int col);
  int RowSel() const { return rowSel_; }
  void SetRowSel(int row);
  int ColSel() const { return colSel_; }
  void SetColSel(int col);
  // Moves the current cell to (row, col) with one round of events (what a click does).
  void MoverA(int row, int col);
  // Sets the moving end of the selection (what a drag does); the current cell stays.
  void SetSeleccion(int rowSel, int colSel);
  // The selected range as first/last row and column, ordered, widened to whole rows or columns
  // by SelectionMode.
  struct Rango {
    int fila1, col1, fila2, col2;
    bool Contiene(int r, int c) const { return r >= fila1 && r <= fila2 && c >= col1 && c <= col2; }
  };
  Rango Seleccion() const;

  int TopRow() const { return topRow_; }
  void SetTopRow(int row);  // below FixedRows it becomes FixedRows
  int LeftCol() const { return leftCol_; }
  void SetLeftCol(int col);

  // ---- layout (twips)
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);  // col -1: every column; twips -1: the default width
  int RowHeight(int row) const;          // at least RowHeightMin, except a hidden row (0)
  void SetRowHeight(int row, int twips);  // row -1: every row; twips -1: the default height
  int RowHeightMin() const { return rowHeightMin_; }
  void SetRowHeightMin(int twips);
  int ColAlignment(int col) const;
  void SetColAlignment(int col, int alignment);  // col -1: every column

  // The current cell's rectangle, relative to the grid's top left corner, with the scrolling
  // of TopRow and LeftCol applied (the fixed area does not scroll).
  int CellLeft() const;
  int CellTop() const;
  int CellWidth() const;
  int CellHeight() const;

  // The control's place and size in its window (twips). A view keeps them up to date.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int twips);
  void SetTop(int twips);
  void SetWidth(int twips);
  void SetHeight(int twips);
  void Move(int left, int top, int width, int height);
  // What the view reports after a resize: no GeometriaCambiada signal.
  void ActualizarGeometria(int left, int top, int width, int height);

  // ---- cell formatting of the current cell (FillStyle flexFillRepeat: of the selection)
  int CellAlignment() const;  // an unset cell answers its column's alignment
  void SetCellAlignment(int alignment);
  OleColor CellBackColor() const;
  void SetCellBackColor(OleColor color);
  OleColor CellForeColor() const;
  void SetCellForeColor(OleColor color);
  bool CellFontBold() const;
  void SetCellFontBold(bool bold);
  // The same for any cell (the window layer reads them to paint).
  int AlineacionCelda(int row, int col) const;
  OleColor ColorFondoCelda(int row, int col) const;
  OleColor ColorTextoCelda(int row, int col) const;
  bool NegritaCelda(int row, int col) const;

  // ---- look of the whole grid
  OleColor BackColor() const { return backColor_; }
  void SetBackColor(OleColor c);
  OleColor ForeColor() const { return foreColor_; }
  void SetForeColor(OleColor c);
  OleColor BackColorFixed() const { return backColorFixed_; }
  void SetBackColorFixed(OleColor c);
  OleColor ForeColorFixed() const { return foreColorFixed_; }
  void SetForeColorFixed(OleColor c);
  OleColor BackColorSel() const { return backColorSel_; }
  void SetBackColorSel(OleColor c);
  OleColor ForeColorSel() const { return foreColorSel_; }
  void SetForeColorSel(OleColor c);
  OleColor BackColorBkg() const { return backColorBkg_; }
  void SetBackColorBkg(OleColor c);
  OleColor GridColor() const { return gridColor_; }
  void SetGridColor(OleColor c);
  OleColor GridColorFixed() const { return gridColorFixed_; }
  void SetGridColorFixed(OleColor c);
  int GridLines() const { return gridLines_; }
  void SetGridLines(int v);
  int GridLinesFixed() const { return gridLinesFixed_; }
  void SetGridLinesFixed(int v);
  int Appearance() const { return appearance_; }
  void SetAppearance(int v);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v);
  int SelectionMode() const { return selectionMode_; }
  void SetSelectionMode(int v);
  int FocusRect() const { return focusRect_; }
  void SetFocusRect(int v);
  int HighLight() const { return highLight_; }
  void SetHighLight(int v);
  int FillStyle() const { return fillStyle_; }
  void SetFillStyle(int v);
  QString FontName() const { return fontName_; }
  void SetFontName(const QString& name);
  double FontSize() const { return fontSize_; }
  void SetFontSize(double points);

  // ---- repainting
  bool Redraw() const { return redraw_; }
  // Off: views stop repainting and following the changes; on again: they show the grid anew.
  void SetRedraw(bool on);
  void Refresh();

  // ---- rows as items
  // Inserts a row at index (-1: at the end) whose cells from column 0 take the texts of item
  // separated by tabs (texts beyond the last column are dropped).
  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int index);
  // Empties every cell and drops all cell formatting; sizes, widths and alignments stay.
  void Clear();

  // ---- numbers attached to columns and rows
  int ColData(int col) const;
  void SetColData(int col, int value);
  int RowData(int row) const;
  void SetRowData(int row, int value);

  // ---- helper columns
  // The first column whose header (row 0), trimmed, equals nombre trimmed, case ignored; -1 when
  // none.
  int ColumnaPorNombre(const QString& nombre) const;
  // Hides (width 0) every column whose header begins with "Aux" (case ignored).
  void OcultarColumnasAux();
  bool ColumnaOculta(int col) const { return ColWidth(col) == 0; }

  // ---- rows in use
  // The rows whose cell in column 0 holds anything but spaces, fixed rows included. Kept as the
  // cells are written, so that counting the lines of a grid does not read every row.
  int FilasOcupadas() const;

 signals:
  // The control's events.
  void EnterCell();
  void LeaveCell();
  void RowColChange();
  void SelChange();
  void Scroll();

  // Change notices for views (not raised while Redraw is off, except RedrawCambiado).
  void CeldasCambiadas(int fila1, int col1, int fila2, int col2);
  void FilasInsertadas(int primera, int cantidad);
  void FilasQuitadas(int primera, int cantidad);
  void EstructuraCambiada();  // columns, fixed area or everything
  void AnchoCambiado(int col);  // -1: every column
  void AltoCambiado(int row);   // -1: every row
  void AspectoCambiado();
  void GeometriaCambiada();
  void SeleccionCambiada();  // current cell or selection, also after silent moves
  void RedrawCambiado(bool on);
  void RefreshPedido();

 private:
  struct Formato {
    OleColor fondo = 0;
    OleColor texto = 0;
    int alineacion = -1;
    bool negrita = false;
  };
  struct Fila {
    std::vector<QString> textos;
    std::unique_ptr<std::vector<Formato>> formatos;
    int alto = -1;
    int datos = 0;
  };

  void ComprobarCelda(int row, int col) const;
  void ComprobarFila(int row) const;
  void ComprobarColumna(int col) const;
  static void Error(int numero);
  Fila NuevaFila() const;
  Formato FormatoDe(int row, int col) const;
  Formato& FormatoEditable(int row, int col);
  // The cells a formatting setter applies to: the current cell or the selection.
  Rango Destino() const;
  template <typename F>
  void Formatear(F&& f);
  void Mover(int row, int col, int rowSel, int colSel);
  void Acotar();  // brings the current cell, selection and scrolling back inside the grid
  void CambioDeAspecto();
  void Celdas(int f1, int c1, int f2, int c2);
  static bool Blanco(const QString& texto);

  std::vector<Fila> filas_;
  int cols_ = 0;
  std::vector<int> anchos_;
  std::vector<int> alineaciones_;
  std::vector<int> datosColumnas_;
  int fixedRows_ = 0;
  int fixedCols_ = 0;
  int row_ = 0, col_ = 0, rowSel_ = 0, colSel_ = 0;
  int topRow_ = 0, leftCol_ = 0;
  int rowHeightMin_ = 0;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  OleColor backColor_ = vbWindowBackground;
  OleColor foreColor_ = vbWindowText;
  OleColor backColorFixed_ = vbButtonFace;
  OleColor foreColorFixed_ = vbButtonText;
  OleColor backColorSel_ = vbHighlight;
  OleColor foreColorSel_ = vbHighlightText;
  OleColor backColorBkg_ = vbApplicationWorkspace;
  OleColor gridColor_ = 0xC0C0C0;
  OleColor gridColorFixed_ = vbBlack;
  int gridLines_ = flexGridFlat;
  int gridLinesFixed_ = flexGridInset;
  int appearance_ = 1;
  int borderStyle_ = 1;
  int selectionMode_ = flexSelectionFree;
  int focusRect_ = flexFocusLight;
  int highLight_ = flexHighlightAlways;
  int fillStyle_ = flexFillSingle;
  QString fontName_ = QStringLiteral("MS Sans Serif");
  double fontSize_ = 8.25;
  bool redraw_ = true;
  // FilasOcupadas while it is known; -1: to be counted again (after a change of rows or of
  // several cells at once).
  mutable int ocupadas_ = -1;
};

}  // namespace ui

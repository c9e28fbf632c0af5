#include "platform/ui/FlexGrid.h"

#include <algorithm>

#include "platform/vb/Error.h"

namespace ui {

FlexGrid::FlexGrid(QObject* parent) : QObject(parent) {
  cols_ = 2;
  anchos_.assign(2, kAnchoPredeterminado);
  alineaciones_.assign(2, flexAlignGeneral);
  datosColumnas_.assign(2, 0);
  filas_.push_back(NuevaFila());
  filas_.push_back(NuevaFila());
  fixedRows_ = fixedCols_ = 1;
  row_ = col_ = rowSel_ = colSel_ = 1;
  topRow_ = leftCol_ = 1;
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::Error(int numero) {
  switch (numero) {
    case flexErrInvalidPropertyValue: vb::Raise(numero, QString(), QStringLiteral("Invalid property value"));
    case flexErrSubscript: vb::Raise(numero, QString(), QStringLiteral("Subscript out of range"));
    case flexErrInvalidRow: vb::Raise(numero, QString(), QStringLiteral("Invalid Row value"));
    case flexErrInvalidCol: vb::Raise(numero, QString(), QStringLiteral("Invalid Col value"));
    case flexErrRemoveLastRow: vb::Raise(numero, QString(), QStringLiteral("Cannot remove last non-fixed row"));
    default: vb::Raise(numero);
  }
}

void FlexGrid::ComprobarCelda(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) Error(flexErrSubscript);
}
void FlexGrid::ComprobarFila(int row) const {
  if (row < 0 || row >= Rows()) Error(flexErrSubscript);
}
void FlexGrid::ComprobarColumna(int col) const {
  if (col < 0 || col >= cols_) Error(flexErrSubscript);
}

FlexGrid::Fila FlexGrid::NuevaFila() const {
  Fila f;
  f.textos.resize(static_cast<std::size_t>(cols_));
  return f;
}

void FlexGrid::Celdas(int f1, int c1, int f2, int c2) {
  if (redraw_ && f1 <= f2 && c1 <= c2) emit CeldasCambiadas(f1, c1, f2, c2);
}

void FlexGrid::CambioDeAspecto() {
  if (redraw_) emit AspectoCambiado();
}

// ---- size

void FlexGrid::SetRows(int n) {
  if (n < 0) Error(flexErrInvalidPropertyValue);
  const int antes = Rows();
  if (n == antes) return;
  ocupadas_ = -1;
  if (n > antes) {
    filas_.reserve(static_cast<std::size_t>(n));
    for (int i = antes; i < n; ++i) filas_.push_back(NuevaFila());
    Acotar();
    if (redraw_) emit FilasInsertadas(antes, n - antes);
    return;
  }
  filas_.erase(filas_.begin() + n, filas_.end());
  const bool fijas = fixedRows_ > n;
  if (fijas) fixedRows_ = n;
  Acotar();
  if (!redraw_) return;
  if (fijas)
    emit EstructuraCambiada();
  else
    emit FilasQuitadas(n, antes - n);
}

void FlexGrid::SetCols(int n) {
  if (n < 0) Error(flexErrInvalidPropertyValue);
  if (n == cols_) return;
  cols_ = n;
  ocupadas_ = -1;
  const auto sz = static_cast<std::size_t>(n);
  for (Fila& f : filas_) {
    f.textos.resize(sz);
    if (f.formatos) f.formatos->resize(sz);
  }
  anchos_.resize(sz, kAnchoPredeterminado);
  alineaciones_.resize(sz, flexAlignGeneral);
  datosColumnas_.resize(sz, 0);
  fixedCols_ = std::min(fixedCols_, n);
  Acotar();
  if (redraw_) emit EstructuraCambiada();
}

void FlexGrid::SetFixedRows(int n) {
  if (n < 0 || n > Rows()) Error(flexErrInvalidPropertyValue);
  if (n == fixedRows_) return;
  fixedRows_ = n;
  topRow_ = n;  // a new fixed area starts the scrolling anew
  Acotar();
  if (redraw_) emit EstructuraCambiada();
}

void FlexGrid::SetFixedCols(int n) {
  if (n < 0 || n > cols_) Error(flexErrInvalidPropertyValue);
  if (n == fixedCols_) return;
  fixedCols_ = n;
  leftCol_ = n;
  Acotar();
  if (redraw_) emit EstructuraCambiada();
}

void FlexGrid::Acotar() {
  const int maxFila = std::max(0, Rows() - 1);
  const int maxCol = std::max(0, cols_ - 1);
  const int antes[] = {row_, col_, rowSel_, colSel_};
  row_ = std::clamp(row_, 0, maxFila);
  rowSel_ = std::clamp(rowSel_, 0, maxFila);
  col_ = std::clamp(col_, 0, maxCol);
  colSel_ = std::clamp(colSel_, 0, maxCol);
  topRow_ = std::clamp(topRow_, std::min(fixedRows_, maxFila), maxFila);
  leftCol_ = std::clamp(leftCol_, std::min(fixedCols_, maxCol), maxCol);
  const bool cambio = antes[0] != row_ || antes[1] != col_ || antes[2] != rowSel_ || antes[3] != colSel_;
  if (cambio && redraw_) emit SeleccionCambiada();
}

// ---- texts

QString FlexGrid::TextMatrix(int row, int col) const {
  ComprobarCelda(row, col);
  return filas_[static_cast<std::size_t>(row)].textos[static_cast<std::size_t>(col)];
}

bool FlexGrid::Blanco(const QString& texto) {
  for (const QChar c : texto) {
    if (c != QLatin1Char(' ')) return false;
  }
  return true;
}

int FlexGrid::FilasOcupadas() const {
  if (ocupadas_ < 0) {
    ocupadas_ = 0;
    if (cols_ > 0) {
      for (const Fila& f : filas_) {
        if (!Blanco(f.textos.front())) ++ocupadas_;
      }
    }
  }
  return ocupadas_;
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
  ComprobarCelda(row, col);
  QString& celda = filas_[static_cast<std::size_t>(row)].textos[static_cast<std::size_t>(col)];
  // The text the cell already holds changes nothing on screen: the views are not told (a line's
  // check writes most of its cells again with what they hold).
  if (celda == text) return;
  if (col == 0 && ocupadas_ >= 0) ocupadas_ += (Blanco(celda) ? 1 : 0) - (Blanco(text) ? 1 : 0);
  celda = text;
  Celdas(row, col, row, col);
}

QString FlexGrid::TextArray(int index) const {
  if (cols_ == 0 || index < 0) Error(flexErrSubscript);
  return TextMatrix(index / cols_, index % cols_);
}

void FlexGrid::SetTextArray(int index, const QString& text) {
  if (cols_ == 0 || index < 0) Error(flexErrSubscript);
  SetTextMatrix(index / cols_, index % cols_, text);
}

QString FlexGrid::Text() const { return TextMatrix(row_, col_); }

void FlexGrid::SetText(const QString& text) {
  const Rango d = Destino();
  if (d.col1 == 0) ocupadas_ = -1;
  for (int r = d.fila1; r <= d.fila2; ++r)
    for (int c = d.col1; c <= d.col2; ++c) filas_[static_cast<std::size_t>(r)].textos[static_cast<std::size_t>(c)] = text;
  Celdas(d.fila1, d.col1, d.fila2, d.col2);
}

// ---- current cell and selection

void FlexGrid::Mover(int row, int col, int rowSel, int colSel) {
  const bool celda = row != row_ || col != col_;
  const bool seleccion = celda || rowSel != rowSel_ || colSel != colSel_;
  if (!seleccion) return;
  if (celda) emit LeaveCell();
  row_ = row;
  col_ = col;
  rowSel_ = rowSel;
  colSel_ = colSel;
  if (celda) {
    emit EnterCell();
    emit RowColChange();
  }
  emit SelChange();
  if (redraw_) emit SeleccionCambiada();
}

void FlexGrid::SetRow(int row) {
  if (row < 0 || row >= Rows()) Error(flexErrInvalidRow);
  Mover(row, col_, row, col_);
}

void FlexGrid::SetCol(int col) {
  if (col < 0 || col >= cols_) Error(flexErrInvalidCol);
  Mover(row_, col, row_, col);
}

void FlexGrid::SetRowSel(int row) {
  if (row < 0 || row >= Rows()) Error(flexErrInvalidRow);
  Mover(row_, col_, row, colSel_);
}

void FlexGrid::SetColSel(int col) {
  if (col < 0 || col >= cols_) Error(flexErrInvalidCol);
  Mover(row_, col_, rowSel_, col);
}

void FlexGrid::MoverA(int row, int col) {
  if (row < 0 || row >= Rows()) Error(flexErrInvalidRow);
  if (col < 0 || col >= cols_) Error(flexErrInvalidCol);
  Mover(row, col, row, col);
}

void FlexGrid::SetSeleccion(int rowSel, int colSel) {
  if (rowSel < 0 || rowSel >= Rows()) Error(flexErrInvalidRow);
  if (colSel < 0 || colSel >= cols_) Error(flexErrInvalidCol);
  Mover(row_, col_, rowSel, colSel);
}

FlexGrid::Rango FlexGrid::Seleccion() const {
  if (Rows() == 0 || cols_ == 0) return {0, 0, -1, -1};
  Rango r{std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_), std::max(col_, colSel_)};
  if (selectionMode_ == flexSelectionByRow) {
    r.col1 = fixedCols_ < cols_ ? fixedCols_ : 0;
    r.col2 = cols_ - 1;
  } else if (selectionMode_ == flexSelectionByColumn) {
    r.fila1 = fixedRows_ < Rows() ? fixedRows_ : 0;
    r.fila2 = Rows() - 1;
  }
  return r;
}

void FlexGrid::SetTopRow(int row) {
  if (row < 0 || row >= Rows()) Error(flexErrInvalidRow);
  row = std::max(row, std::min(fixedRows_, Rows() - 1));
  if (row == topRow_) return;
  topRow_ = row;
  emit Scroll();
}

void FlexGrid::SetLeftCol(int col) {
  if (col < 0 || col >= cols_) Error(flexErrInvalidCol);
  col = std::max(col, std::min(fixedCols_, cols_ - 1));
  if (col == leftCol_) return;
  leftCol_ = col;
  emit Scroll();
}

// ---- layout

int FlexGrid::ColWidth(int col) const {
  ComprobarColumna(col);
  return anchos_[static_cast<std::size_t>(col)];
}

void FlexGrid::SetColWidth(int col, int twips) {
  if (col != -1) ComprobarColumna(col);
  if (twips < -1) Error(flexErrInvalidPropertyValue);
  const int w = twips == -1 ? kAnchoPredeterminado : twips;
  if (col == -1)
    std::fill(anchos_.begin(), anchos_.end(), w);
  else
    anchos_[static_cast<std::size_t>(col)] = w;
  if (redraw_) emit AnchoCambiado(col);
}

int FlexGrid::RowHeight(int row) const {
  ComprobarFila(row);
  const int alto = filas_[static_cast<std::size_t>(row)].alto;
  if (alto == 0) return 0;
  return std::max(alto < 0 ? kAltoPredeterminado : alto, rowHeightMin_);
}

void FlexGrid::SetRowHeight(int row, int twips) {
  if (row != -1) ComprobarFila(row);
  if (twips < -1) Error(flexErrInvalidPropertyValue);
  if (row == -1)
    for (Fila& f : filas_) f.alto = twips;
  else
    filas_[static_cast<std::size_t>(row)].alto = twips;
  if (redraw_) emit AltoCambiado(row);
}

void FlexGrid::SetRowHeightMin(int twips) {
  if (twips < 0) Error(flexErrInvalidPropertyValue);
  rowHeightMin_ = twips;
  if (redraw_) emit AltoCambiado(-1);
}

int FlexGrid::ColAlignment(int col) const {
  ComprobarColumna(col);
  return alineaciones_[static_cast<std::size_t>(col)];
}

void FlexGrid::SetColAlignment(int col, int alignment) {
  if (col != -1) ComprobarColumna(col);
  if (alignment < flexAlignLeftTop || alignment > flexAlignGeneral) Error(flexErrInvalidPropertyValue);
  if (col == -1) {
    std::fill(alineaciones_.begin(), alineaciones_.end(), alignment);
    Celdas(0, 0, Rows() - 1, cols_ - 1);
  } else {
    alineaciones_[static_cast<std::size_t>(col)] = alignment;
    Celdas(0, col, Rows() - 1, col);
  }
}

int FlexGrid::CellLeft() const {
  if (cols_ == 0) return 0;
  int fijo = 0;
  for (int c = 0; c < std::min(fixedCols_, col_); ++c) fijo += anchos_[static_cast<std::size_t>(c)];
  if (col_ < fixedCols_) return fijo;
  int x = fijo;
  for (int c = leftCol_; c < col_; ++c) x += anchos_[static_cast<std::size_t>(c)];
  for (int c = col_; c < leftCol_; ++c) x -= anchos_[static_cast<std::size_t>(c)];
  return x;
}

int FlexGrid::CellTop() const {
  if (Rows() == 0) return 0;
  int fijo = 0;
  for (int r = 0; r < std::min(fixedRows_, row_); ++r) fijo += RowHeight(r);
  if (row_ < fixedRows_) return fijo;
  int y = fijo;
  for (int r = topRow_; r < row_; ++r) y += RowHeight(r);
  for (int r = row_; r < topRow_; ++r) y -= RowHeight(r);
  return y;
}

int FlexGrid::CellWidth() const { return cols_ == 0 ? 0 : ColWidth(col_); }

int FlexGrid::CellHeight() const { return Rows() == 0 ? 0 : RowHeight(row_); }

void FlexGrid::SetLeft(int twips) { Move(twips, top_, width_, height_); }
void FlexGrid::SetTop(int twips) { Move(left_, twips, width_, height_); }
void FlexGrid::SetWidth(int twips) { Move(left_, top_, twips, height_); }
void FlexGrid::SetHeight(int twips) { Move(left_, top_, width_, twips); }

void FlexGrid::Move(int left, int top, int width, int height) {
  if (width < 0 || height < 0) Error(flexErrInvalidPropertyValue);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  ActualizarGeometria(left, top, width, height);
  emit GeometriaCambiada();
}

void FlexGrid::ActualizarGeometria(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
}

// ---- cell formatting

FlexGrid::Formato FlexGrid::FormatoDe(int row, int col) const {
  const Fila& f = filas_[static_cast<std::size_t>(row)];
  return f.formatos ? (*f.formatos)[static_cast<std::size_t>(col)] : Formato{};
}

FlexGrid::Formato& FlexGrid::FormatoEditable(int row, int col) {
  Fila& f = filas_[static_cast<std::size_t>(row)];
  if (!f.formatos) f.formatos = std::make_unique<std::vector<Formato>>(static_cast<std::size_t>(cols_));
  return (*f.formatos)[static_cast<std::size_t>(col)];
}

FlexGrid::Rango FlexGrid::Destino() const {
  ComprobarCelda(row_, col_);
  if (fillStyle_ == flexFillRepeat) return Seleccion();
  return {row_, col_, row_, col_};
}

template <typename F>
void FlexGrid::Formatear(F&& f) {
  const Rango d = Destino();
  for (int r = d.fila1; r <= d.fila2; ++r)
    for (int c = d.col1; c <= d.col2; ++c) f(FormatoEditable(r, c));
  Celdas(d.fila1, d.col1, d.fila2, d.col2);
}

int FlexGrid::CellAlignment() const { return AlineacionCelda(row_, col_); }

void FlexGrid::SetCellAlignment(int alignment) {
  if (alignment < flexAlignLeftTop || alignment > flexAlignGeneral) Error(flexErrInvalidPropertyValue);
  Formatear([alignment](Formato& f) { f.alineacion = alignment; });
}

OleColor FlexGrid::CellBackColor() const { return ColorFondoCelda(row_, col_); }

void FlexGrid::SetCellBackColor(OleColor color) {
  Formatear([color](Formato& f) { f.fondo = color; });
}

OleColor FlexGrid::CellForeColor() const { return ColorTextoCelda(row_, col_); }

void FlexGrid::SetCellForeColor(OleColor color) {
  Formatear([color](Formato& f) { f.texto = color; });
}

bool FlexGrid::CellFontBold() const { return NegritaCelda(row_, col_); }

void FlexGrid::SetCellFontBold(bool bold) {
  Formatear([bold](Formato& f) { f.negrita = bold; });
}

int FlexGrid::AlineacionCelda(int row, int col) const {
  ComprobarCelda(row, col);
  const int a = FormatoDe(row, col).alineacion;
  return a >= 0 ? a : alineaciones_[static_cast<std::size_t>(col)];
}

OleColor FlexGrid::ColorFondoCelda(int row, int col) const {
  ComprobarCelda(row, col);
  return FormatoDe(row, col).fondo;
}

OleColor FlexGrid::ColorTextoCelda(int row, int col) const {
  ComprobarCelda(row, col);
  return FormatoDe(row, col).texto;
}

bool FlexGrid::NegritaCelda(int row, int col) const {
  ComprobarCelda(row, col);
  return FormatoDe(row, col).negrita;
}

// ---- look

#define QX_FLEX_ASPECTO(Setter, miembro, Tipo) \
  void FlexGrid::Setter(Tipo v) {              \
    if (miembro == v) return;                  \
    miembro = v;                               \
    CambioDeAspecto();                         \
  }
QX_FLEX_ASPECTO(SetBackColor, backColor_, OleColor)
QX_FLEX_ASPECTO(SetForeColor, foreColor_, OleColor)
QX_FLEX_ASPECTO(SetBackColorFixed, backColorFixed_, OleColor)
QX_FLEX_ASPECTO(SetForeColorFixed, foreColorFixed_, OleColor)
QX_FLEX_ASPECTO(SetBackColorSel, backColorSel_, OleColor)
QX_FLEX_ASPECTO(SetForeColorSel, foreColorSel_, OleColor)
QX_FLEX_ASPECTO(SetBackColorBkg, backColorBkg_, OleColor)
QX_FLEX_ASPECTO(SetGridColor, gridColor_, OleColor)
QX_FLEX_ASPECTO(SetGridColorFixed, gridColorFixed_, OleColor)
QX_FLEX_ASPECTO(SetGridLines, gridLines_, int)
QX_FLEX_ASPECTO(SetGridLinesFixed, gridLinesFixed_, int)
QX_FLEX_ASPECTO(SetAppearance, appearance_, int)
QX_FLEX_ASPECTO(SetBorderStyle, borderStyle_, int)
QX_FLEX_ASPECTO(SetFocusRect, focusRect_, int)
QX_FLEX_ASPECTO(SetHighLight, highLight_, int)
QX_FLEX_ASPECTO(SetFontName, fontName_, const QString&)
#undef QX_FLEX_ASPECTO

void FlexGrid::SetSelectionMode(int v) {
  if (v < flexSelectionFree || v > flexSelectionByColumn) Error(flexErrInvalidPropertyValue);
  if (selectionMode_ == v) return;
  selectionMode_ = v;
  if (redraw_) emit SeleccionCambiada();
}

void FlexGrid::SetFillStyle(int v) {
  if (v != flexFillSingle && v != flexFillRepeat) Error(flexErrInvalidPropertyValue);
  fillStyle_ = v;
}

void FlexGrid::SetFontSize(double points) {
  if (!(points > 0)) Error(flexErrInvalidPropertyValue);
  if (fontSize_ == points) return;
  fontSize_ = points;
  CambioDeAspecto();
}

// ---- repainting

void FlexGrid::SetRedraw(bool on) {
  if (redraw_ == on) return;
  redraw_ = on;
  emit RedrawCambiado(on);
}

void FlexGrid::Refresh() {
  if (redraw_) emit RefreshPedido();
}

// ---- rows as items

void FlexGrid::AddItem(const QString& item, int index) {
  if (index == -1) index = Rows();
  if (index < 0 || index > Rows()) Error(flexErrSubscript);
  Fila f = NuevaFila();
  const QStringList piezas = item.split(QLatin1Char('\t'));
  const int n = std::min(static_cast<int>(piezas.size()), cols_);
  for (int c = 0; c < n; ++c) f.textos[static_cast<std::size_t>(c)] = piezas[c];
  filas_.insert(filas_.begin() + index, std::move(f));
  ocupadas_ = -1;
  if (!redraw_) return;
  if (index < fixedRows_)
    emit EstructuraCambiada();
  else
    emit FilasInsertadas(index, 1);
}

void FlexGrid::RemoveItem(int index) {
  if (index < fixedRows_ || index >= Rows()) Error(flexErrSubscript);
  if (Rows() - fixedRows_ == 1) Error(flexErrRemoveLastRow);
  filas_.erase(filas_.begin() + index);
  ocupadas_ = -1;
  Acotar();
  if (redraw_) emit FilasQuitadas(index, 1);
}

void FlexGrid::Clear() {
  for (Fila& f : filas_) {
    std::fill(f.textos.begin(), f.textos.end(), QString());
    f.formatos.reset();
  }
  ocupadas_ = -1;
  Celdas(0, 0, Rows() - 1, cols_ - 1);
}

// ---- numbers attached

int FlexGrid::ColData(int col) const {
  ComprobarColumna(col);
  return datosColumnas_[static_cast<std::size_t>(col)];
}

void FlexGrid::SetColData(int col, int value) {
  ComprobarColumna(col);
  datosColumnas_[static_cast<std::size_t>(col)] = value;
}

int FlexGrid::RowData(int row) const {
  ComprobarFila(row);
  return filas_[static_cast<std::size_t>(row)].datos;
}

void FlexGrid::SetRowData(int row, int value) {
  ComprobarFila(row);
  filas_[static_cast<std::size_t>(row)].datos = value;
}

// ---- helper columns

int FlexGrid::ColumnaPorNombre(const QString& nombre) const {
  if (Rows() == 0) return -1;
  const QString buscado = nombre.trimmed();
  const Fila& titulos = filas_.front();
  for (int c = 0; c < cols_; ++c)
    if (titulos.textos[static_cast<std::size_t>(c)].trimmed().compare(buscado, Qt::CaseInsensitive) == 0) return c;
  return -1;
}

void FlexGrid::OcultarColumnasAux() {
  if (Rows() == 0) return;
  bool alguna = false;
  const Fila& titulos = filas_.front();
  for (int c = 0; c < cols_; ++c) {
    if (titulos.textos[static_cast<std::size_t>(c)].trimmed().startsWith(QLatin1String("Aux"), Qt::CaseInsensitive)) {
      anchos_[static_cast<std::size_t>(c)] = 0;
      alguna = true;
    }
  }
  if (alguna && redraw_) emit AnchoCambiado(-1);
}

}  // namespace ui

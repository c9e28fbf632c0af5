/*
 * Shows a FlexGrid in a QTableView and keeps the two in step both ways. The grid's signals run the
 * Sincronizar methods, which copy sizes, scroll position, current cell and look into Qt; keys,
 * mouse and scroll bars change the grid or go out as signals, with positions in twips. While
 * sincronizando_ is above zero a change comes from the grid or from Qt's own layout, and the slots
 * it sets off do not write it back. Geometry apart, the copying waits while Redraw is off and is
 * made up for by SincronizarTodo. Signals and grid moves caused by the user go through Llamar,
 * which logs their errors.
 */
#include "platform/ui/widgets/FlexGridView.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QtDebug>
#include <algorithm>

#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/ui/widgets/FlexGridModelo.h"
#include "platform/vb/Error.h"

namespace ui {

namespace {

// Paints the cells without Qt's own selection (the model paints the grid's selection) and with
// the focus rectangle only when the grid asks for one.
class Delegado : public QStyledItemDelegate {
 public:
  Delegado(const FlexGrid* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Cleared after the base class has filled the option, which would otherwise bring the flag
    // back.
    option->state &= ~QStyle::State_Selected;
    if (grid_->FocusRect() == flexFocusNone) option->state &= ~QStyle::State_HasFocus;
  }

 private:
  const FlexGrid* grid_;
};

// The headers of the fixed rows and columns. The view sizes each to the fixed rows' height or the
// fixed columns' width (a fixed size): asked for its size hint then, a header answers that size
// instead of measuring the text of its sections, which the view would only bound by the fixed
// size (measuring them came after every page or row change the view laid out).
class Cabecera : public QHeaderView {
 public:
  using QHeaderView::QHeaderView;
  QSize sizeHint() const override {
    // Equal minimum and maximum are the mark that setFixedWidth or setFixedHeight leaves. Until
    // the view has set them, the header measures its sections as usual.
    if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth()) return {maximumWidth(), defaultSectionSize()};
    if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight())
      return {defaultSectionSize(), maximumHeight()};
    return QHeaderView::sizeHint();
  }
};

int BotonVB(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

bool EsNavegacion(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
  }
}

}  // namespace

FlexGridView::FlexGridView(QWidget* parent) : QTableView(parent), propio_(std::make_unique<FlexGrid>()) {
  grid_ = propio_.get();
  Iniciar();
}

// The grid stays the caller's and must live as long as the view, which keeps a bare pointer to it.
FlexGridView::FlexGridView(FlexGrid* grid, QWidget* parent) : QTableView(parent), grid_(grid) { Iniciar(); }

FlexGridView::~FlexGridView() {
  // The model goes before the grid it follows.
  setModel(nullptr);
  delete modelo_;
}

// Rounds to the nearest pixel: with 15 twips to a pixel, 100 twips are 6.67 and give 7.
int FlexGridView::Pixeles(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPorPixel))); }

// Handlers run inside Qt's event functions, which an exception must not cross. The error is logged
// and the caller goes on with its next statement, so a caller cannot tell that f failed halfway.
template <typename F>
void FlexGridView::Llamar(F&& f) {
  try {
    f();
  } catch (const vb::VbError& e) {
    qWarning().noquote() << "FlexGridView: error" << e.Number() << e.Description();
  } catch (const std::exception& e) {
    qWarning().noquote() << "FlexGridView:" << e.what();
  }
}

void FlexGridView::Iniciar() {
  // The headers are replaced before everything else, because the settings and event filters below
  // apply to the header objects then in place.
  setHorizontalHeader(new Cabecera(Qt::Horizontal, this));
  setVerticalHeader(new Cabecera(Qt::Vertical, this));
  // The model has no parent, so the destructor deletes it by hand.
  modelo_ = new FlexGridModelo(grid_);
  setModel(modelo_);
  setItemDelegate(new Delegado(grid_, this));
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  // The scroll bars then count rows and columns instead of pixels, on which SincronizarScroll and
  // ScrollDesdeVista rely.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setCornerButtonEnabled(false);
  // The corner stands where the fixed rows meet the fixed columns: it shows that cell's text.
  if (auto* esquina = findChild<QAbstractButton*>()) {
    esquina_ = esquina;
    esquina_->installEventFilter(this);
  }
  setWordWrap(false);
  setFocusPolicy(Qt::StrongFocus);
  for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
    h->setSectionsClickable(false);
    h->setHighlightSections(false);
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setMinimumSectionSize(1);
    h->viewport()->installEventFilter(this);
  }

  connect(grid_, &FlexGrid::Scroll, this, &FlexGridView::SincronizarScroll);
  connect(grid_, &FlexGrid::SeleccionCambiada, this, &FlexGridView::SincronizarActual);
  connect(grid_, &FlexGrid::AnchoCambiado, this, &FlexGridView::SincronizarAncho);
  connect(grid_, &FlexGrid::AltoCambiado, this, &FlexGridView::SincronizarAltos);
  connect(grid_, &FlexGrid::AspectoCambiado, this, &FlexGridView::SincronizarAspecto);
  connect(grid_, &FlexGrid::GeometriaCambiada, this, &FlexGridView::SincronizarGeometria);
  connect(grid_, &FlexGrid::RefreshPedido, viewport(), qOverload<>(&QWidget::update));
  // The model is connected first, so it has shown the grid anew when this runs.
  connect(grid_, &FlexGrid::RedrawCambiado, this, [this](bool on) {
    // The view is brought up to date before it may paint again, so that no half-copied state is
    // shown.
    if (on) SincronizarTodo();
    setUpdatesEnabled(on);
  });
  connect(modelo_, &FlexGridModelo::Reiniciado, this, &FlexGridView::SincronizarTodo);
  connect(modelo_, &FlexGridModelo::EsquinaCambiada, this, [this] {
    // The corner belongs to neither header, so no headerDataChanged repaints it.
    if (esquina_) esquina_->update();
  });
  connect(modelo_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int primera, int ultima) {
    // New rows start with the default height, so only the hidden ones and those of another height
    // need a call.
    const int porDefecto = verticalHeader()->defaultSectionSize();
    for (int r = primera; r <= ultima; ++r) {
      const int alto = grid_->RowHeight(modelo_->FilaGrid(r));
      if (alto == 0)
        setRowHidden(r, true);
      else if (Pixeles(alto) != porDefecto)
        setRowHeight(r, Pixeles(alto));
    }
    // Qt shifts its current index along with the rows, so it is set again from the grid. The same
    // holds for removed rows.
    SincronizarActual();
  });
  connect(modelo_, &QAbstractItemModel::rowsRemoved, this, &FlexGridView::SincronizarActual);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGridView::ScrollDesdeVista);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGridView::ScrollDesdeVista);
  SincronizarTodo();
  SincronizarGeometria();
}

void FlexGridView::SincronizarTodo() {
  if (!grid_->Redraw()) return;
  // A counter and not a flag, because the calls nest: SincronizarScroll takes it from 1 to 2 and
  // back to 1, and the rest of this method stays marked. Sizes are copied before the scroll
  // position, since the range of the scroll bars depends on them.
  ++sincronizando_;
  SincronizarAspecto();
  SincronizarAnchos();
  SincronizarAltos();
  SincronizarScroll();
  SincronizarActual();
  --sincronizando_;
}

void FlexGridView::SincronizarActual() {
  if (!grid_->Redraw()) return;
  // A current cell among the fixed ones has no index, and Qt is then left without a current cell.
  const QModelIndex idx = modelo_->IndiceDe(grid_->Row(), grid_->Col());
  if (idx != currentIndex()) {
    ++sincronizando_;
    // NoUpdate leaves Qt's selection alone, as the model draws the grid's own.
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
    --sincronizando_;
  }
  // Repainted even when the index is the same, since the selection may have changed around it.
  viewport()->update();
}

void FlexGridView::SincronizarScroll() {
  if (!grid_->Redraw()) return;
  ++sincronizando_;
  // With one fixed row, a TopRow of 6 is the value 5 on the bar. setValue holds the value within
  // the bar's range.
  verticalScrollBar()->setValue(grid_->TopRow() - modelo_->FijasFilas());
  horizontalScrollBar()->setValue(grid_->LeftCol() - modelo_->FijasCols());
  --sincronizando_;
}

void FlexGridView::ScrollDesdeVista() {
  if (sincronizando_ || !grid_->Redraw()) return;
  const int top = modelo_->FijasFilas() + verticalScrollBar()->value();
  const int left = modelo_->FijasCols() + horizontalScrollBar()->value();
  Llamar([&] {
    // The checks keep out rows and columns that do not exist: with one row, itself fixed, the
    // bar's 0 gives top 1, which is not below Rows, and the grid is not called.
    if (top < grid_->Rows()) grid_->SetTopRow(top);
    if (left < grid_->Cols()) grid_->SetLeftCol(left);
  });
}

void FlexGridView::updateGeometries() {
  // Qt recomputes the ranges of the scroll bars here and may cut their values. The counter keeps
  // those values from reaching the grid, whose own position is then put back.
  ++sincronizando_;
  QTableView::updateGeometries();
  --sincronizando_;
  SincronizarScroll();
}

void FlexGridView::SincronizarAnchos() {
  if (!grid_->Redraw()) return;
  const int fijas = modelo_->FijasCols();
  for (int c = 0; c < modelo_->columnCount(); ++c) SincronizarColumna(c, grid_->ColWidth(fijas + c));
  int total = 0;
  // Each fixed column is rounded on its own before adding, as the scrolling ones are. With a total
  // of 0 the row headers are hidden, not shown with no width.
  for (int c = 0; c < std::min(fijas, grid_->Cols()); ++c) total += Pixeles(grid_->ColWidth(c));
  if (fijas == 0 || total == 0) {
    verticalHeader()->hide();
  } else {
    verticalHeader()->setFixedWidth(total);
    verticalHeader()->show();
  }
}

// One column of the view to the grid's width (0 hides it).
void FlexGridView::SincronizarColumna(int c, int ancho) {
  if (ancho == 0) {
    setColumnHidden(c, true);
  } else {
    if (isColumnHidden(c)) setColumnHidden(c, false);
    setColumnWidth(c, Pixeles(ancho));
  }
}

// The width of one column changed (-1: every column): the others are as they were. A fixed
// column also sets the width of the row headers.
void FlexGridView::SincronizarAncho(int col) {
  if (!grid_->Redraw()) return;
  const int fijas = modelo_->FijasCols();
  // The -1 for all columns is below fijas even when no column is fixed, so it takes this full path
  // too.
  if (col < fijas) {
    SincronizarAnchos();
    return;
  }
  const int c = col - fijas;
  if (c < modelo_->columnCount()) SincronizarColumna(c, grid_->ColWidth(col));
}

void FlexGridView::SincronizarAltos() {
  if (!grid_->Redraw()) return;
  const int fijas = modelo_->FijasFilas();
  // The default is raised to the grid's minimum height and is at least one pixel.
  const int porDefecto = std::max(1, Pixeles(std::max(FlexGrid::kAltoPredeterminado, grid_->RowHeightMin())));
  verticalHeader()->setDefaultSectionSize(porDefecto);
  for (int r = 0; r < modelo_->rowCount(); ++r) {
    const int alto = grid_->RowHeight(fijas + r);
    if (alto == 0) {
      setRowHidden(r, true);
      continue;
    }
    if (isRowHidden(r)) setRowHidden(r, false);
    const int px = Pixeles(alto);
    // Comparing first spares a call for each row that already has its height.
    if (verticalHeader()->sectionSize(r) != px) setRowHeight(r, px);
  }
  int total = 0;
  for (int r = 0; r < std::min(fijas, grid_->Rows()); ++r) total += Pixeles(grid_->RowHeight(r));
  if (fijas == 0 || total == 0) {
    horizontalHeader()->hide();
  } else {
    horizontalHeader()->setFixedHeight(total);
    horizontalHeader()->show();
  }
}

void FlexGridView::SincronizarAspecto() {
  if (!grid_->Redraw()) return;
  QFont f(grid_->FontName());
  f.setPointSizeF(grid_->FontSize());
  // The same font again would only lay the view out anew.
  if (!testAttribute(Qt::WA_SetFont) || font() != f) setFont(f);
  setShowGrid(grid_->GridLines() != flexGridNone);
  QPalette p = palette();
  p.setColor(QPalette::Mid, ColorQt(grid_->GridColor()));
  p.setColor(QPalette::Base, ColorQt(grid_->BackColorBkg()));
  setPalette(p);
  setFrameShape(grid_->BorderStyle() == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
  viewport()->update();
}

void FlexGridView::SincronizarGeometria() {
  // A grid without a size leaves the widget where it is.
  if (grid_->Width() <= 0 || grid_->Height() <= 0) return;
  setGeometry(Pixeles(grid_->Left()), Pixeles(grid_->Top()), Pixeles(grid_->Width()), Pixeles(grid_->Height()));
}

// Resizes and moves both end here, including those made by SincronizarGeometria. The values are
// whole pixels turned into twips: with 15 to a pixel, a width of 100 twips was shown as 7 pixels
// and is reported as 105.
void FlexGridView::InformarGeometria() {
  const QRect g = geometry();
  grid_->ActualizarGeometria(g.x() * kTwipsPorPixel, g.y() * kTwipsPorPixel, g.width() * kTwipsPorPixel,
                             g.height() * kTwipsPorPixel);
}

// The rectangle is in the viewport's coordinates, and is empty for a fixed cell.
QRect FlexGridView::RectCelda(int fila, int col) const {
  const QModelIndex idx = modelo_->IndiceDe(fila, col);
  return idx.isValid() ? visualRect(idx) : QRect();
}

void FlexGridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  // Qt scrolls to a new current cell by itself. When the change comes from the grid, the grid's
  // TopRow and LeftCol decide what is visible.
  if (sincronizando_) return;
  QTableView::scrollTo(index, hint);
}

void FlexGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (sincronizando_ || !current.isValid()) return;
  const int fila = modelo_->FilaGrid(current.row()), col = modelo_->ColGrid(current.column());
  // The grid is told only of a real move, so an index that already matches its cell does not set
  // off its handlers again.
  if (fila == grid_->Row() && col == grid_->Col()) return;
  Llamar([&] { grid_->MoverA(fila, col); });
  // A handler may have moved the grid elsewhere.
  SincronizarActual();
}

void FlexGridView::keyPressEvent(QKeyEvent* event) {
  const int shift = ShiftVB(event->modifiers());
  int codigo = CodigoTeclaVB(event->key(), event->modifiers());
  if (codigo) {
    Llamar([&] { emit KeyDown(codigo, shift); });
    // A handler that sets codigo to 0 takes the key: there is neither a move nor a KeyPress.
    if (codigo == 0) {
      event->accept();
      return;
    }
  }
  // Only navigation keys reach QTableView, whose own handling of typed letters would search for a
  // cell and move to it.
  if (EsNavegacion(event->key())) {
    if (shift & vbShiftMask) {
      // Shift + arrows move the far end of the selection; the current cell stays.
      const int paso = std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
      int fila = grid_->RowSel(), col = grid_->ColSel();
      switch (event->key()) {
        case Qt::Key_Up: --fila; break;
        case Qt::Key_Down: ++fila; break;
        case Qt::Key_Left: --col; break;
        case Qt::Key_Right: ++col; break;
        case Qt::Key_PageUp: fila -= paso; break;
        case Qt::Key_PageDown: fila += paso; break;
        case Qt::Key_Home: col = grid_->FixedCols(); break;
        case Qt::Key_End: col = grid_->Cols() - 1; break;
        default: break;
      }
      // The lower bound is itself held to the last row, because std::clamp needs it not above the
      // upper one: with one row, itself fixed, both are 0. In a grid of 10 rows, a page of 11 down
      // from row 8 asks for 19 and ends at 9.
      fila = std::clamp(fila, std::min(grid_->FixedRows(), grid_->Rows() - 1), grid_->Rows() - 1);
      col = std::clamp(col, std::min(grid_->FixedCols(), grid_->Cols() - 1), grid_->Cols() - 1);
      Llamar([&] { grid_->SetSeleccion(fila, col); });
    } else {
      // Qt moves its current index, and currentChanged passes the move on to the grid.
      QTableView::keyPressEvent(event);
    }
  }
  int ascii = KeyAsciiDe(event->text());
  if (ascii) Llamar([&] { emit KeyPress(ascii); });
  event->accept();
}

void FlexGridView::keyReleaseEvent(QKeyEvent* event) {
  int codigo = CodigoTeclaVB(event->key(), event->modifiers());
  if (codigo) Llamar([&] { emit KeyUp(codigo, ShiftVB(event->modifiers())); });
  event->accept();
}

void FlexGridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // The model learns of the focus before the signal, so handlers run with the highlighting already
  // right.
  modelo_->SetConFoco(true);
  Llamar([&] { emit GotFocus(); });
}

void FlexGridView::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  modelo_->SetConFoco(false);
  Llamar([&] { emit LostFocus(); });
}

void FlexGridView::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // Qt gives the position within the viewport, while the signals count from the widget's corner,
  // headers included: behind row headers 40 pixels wide and with no frame, x = 10 is sent as 50
  // pixels in twips.
  const QPoint enControl = viewport()->mapTo(this, p);
  const int shift = ShiftVB(event->modifiers());
  // Sent before the cell changes, so a handler still sees the previous Row and Col.
  Llamar([&] {
    emit MouseDown(BotonVB(event->button()), shift, enControl.x() * kTwipsPorPixel, enControl.y() * kTwipsPorPixel);
  });
  if (event->button() != Qt::LeftButton) {
    event->accept();
    return;
  }
  // Looked up after the signal, since a handler may have scrolled or changed the grid.
  const QModelIndex idx = indexAt(p);
  // As with Shift and the arrows, only the far end of the selection moves. Returning here keeps Qt
  // from moving the current cell to the click.
  if (idx.isValid() && (shift & vbShiftMask)) {
    const int fila = modelo_->FilaGrid(idx.row()), col = modelo_->ColGrid(idx.column());
    Llamar([&] { grid_->SetSeleccion(fila, col); });
    event->accept();
    return;
  }
  // A drag selects only if it began on a cell.
  arrastrando_ = idx.isValid();
  if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  QTableView::mousePressEvent(event);
}

void FlexGridView::mouseMoveEvent(QMouseEvent* event) {
  if (arrastrando_ && (event->buttons() & Qt::LeftButton)) {
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (idx.isValid()) {
      const int fila = modelo_->FilaGrid(idx.row()), col = modelo_->ColGrid(idx.column());
      // The pointer sends many moves within one cell, and only a new cell changes the selection.
      // Outside the cells the last selection stays. The base class is not called during the drag,
      // so the current cell remains where the press put it.
      if (fila != grid_->RowSel() || col != grid_->ColSel()) Llamar([&] { grid_->SetSeleccion(fila, col); });
    }
    event->accept();
    return;
  }
  QTableView::mouseMoveEvent(event);
}

void FlexGridView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint enControl = viewport()->mapTo(this, event->position().toPoint());
  if (event->button() == Qt::LeftButton) QTableView::mouseReleaseEvent(event);
  arrastrando_ = false;
  // MouseUp goes out before Click, after the drag has ended.
  Llamar([&] {
    emit MouseUp(BotonVB(event->button()), ShiftVB(event->modifiers()), enControl.x() * kTwipsPorPixel,
                 enControl.y() * kTwipsPorPixel);
  });
  if (event->button() == Qt::LeftButton) Llamar([&] { emit Click(); });
  event->accept();
}

void FlexGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Llamar([&] { emit DblClick(); });
  event->accept();
}

void FlexGridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  InformarGeometria();
}

void FlexGridView::moveEvent(QMoveEvent* event) {
  QTableView::moveEvent(event);
  InformarGeometria();
}

bool FlexGridView::eventFilter(QObject* watched, QEvent* event) {
  // Without both fixed rows and fixed columns there is no cell to show here, and the button paints
  // itself. When the cell is drawn, returning true stops the button from painting over it.
  if (watched == esquina_ && event->type() == QEvent::Paint && modelo_->FijasFilas() > 0 && modelo_->FijasCols() > 0 &&
      grid_->Rows() > 0 && grid_->Cols() > 0) {
    QStyleOptionHeader opcion;
    opcion.initFrom(esquina_);
    // Drawn as the header's sections are (the button itself is disabled: it selects nothing).
    opcion.state |= QStyle::State_Enabled;
    opcion.palette = horizontalHeader()->palette();
    opcion.rect = esquina_->rect();
    opcion.position = QStyleOptionHeader::OnlyOneSection;
    opcion.text = grid_->TextMatrix(0, 0);
    opcion.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QStylePainter pintor(esquina_);
    pintor.setFont(horizontalHeader()->font());
    pintor.drawControl(QStyle::CE_Header, opcion);
    return true;
  }
  if (watched == horizontalHeader()->viewport() || watched == verticalHeader()->viewport()) {
    // The cast comes before the type is known, so m may be used only in the mouse cases below.
    auto* m = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
      case QEvent::MouseButtonRelease:
        // A click on a fixed cell is announced like one on the body, but moves no cell. The event
        // still goes on to the header.
        if (m->button() == Qt::LeftButton) Llamar([&] { emit Click(); });
        break;
      case QEvent::MouseButtonDblClick:
        if (m->button() == Qt::LeftButton) Llamar([&] { emit DblClick(); });
        break;
      default: break;
    }
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace ui

#pragma once
// FlexGridView: the window control that shows a FlexGrid. Column widths and row heights follow
// the grid (15 twips a pixel; width 0 hides a column), the fixed rows and columns are the frozen
// header area, colours and bold cells are painted as the grid holds them, TopRow/LeftCol and the
// scroll bars follow each other. The operator's clicks and arrow keys move the grid's current
// cell through FlexGrid::MoverA, so the grid raises its usual events; code that moves the grid
// moves the view's current cell without scrolling it into view (as the original control does).
//
// The control's own events are signals of the view: Click, DblClick, KeyDown/KeyUp (VB key code,
// changeable: set it to 0 to swallow the key), KeyPress (KeyAscii, changeable), GotFocus,
// LostFocus, MouseDown/MouseUp (button 1 left, 2 right, 4 middle; Shift mask; x, y in twips).
#include <QTableView>
#include <memory>

#include "platform/ui/FlexGrid.h"

namespace ui {

class FlexGridModelo;

class FlexGridView : public QTableView {
  Q_OBJECT

 public:
  // A view with a grid of its own (the control's design default).
  explicit FlexGridView(QWidget* parent = nullptr);
  // A view of a grid that lives elsewhere (it must outlive the view).
  explicit FlexGridView(FlexGrid* grid, QWidget* parent = nullptr);
  ~FlexGridView() override;

  FlexGrid& Grid() const { return *grid_; }
  FlexGridModelo* Modelo() const { return modelo_; }

  // The rectangle of a grid cell in the viewport's coordinates (empty when not shown there).
  QRect RectCelda(int fila, int col) const;

  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  static int Pixeles(int twips);

 signals:
  void Click();
  void DblClick();
  void KeyDown(int& KeyCode, int Shift);
  void KeyUp(int& KeyCode, int Shift);
  void KeyPress(int& KeyAscii);
  void GotFocus();
  void LostFocus();
  void MouseDown(int Button, int Shift, double X, double Y);
  void MouseUp(int Button, int Shift, double X, double Y);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void updateGeometries() override;

 private:
  void Iniciar();
  void SincronizarTodo();
  void SincronizarActual();
  void SincronizarScroll();
  void SincronizarAnchos();
  void SincronizarAncho(int col);
  void SincronizarColumna(int c, int ancho);
  void SincronizarAltos();
  void SincronizarAspecto();
  void SincronizarGeometria();
  void InformarGeometria();
  void ScrollDesdeVista();
  // Runs a step that calls into the grid (and so into the program's event handlers), keeping
  // the program's errors from escaping into the event loop.
  template <typename F>
  void Llamar(F&& f);

  std::unique_ptr<FlexGrid> propio_;
  FlexGrid* grid_ = nullptr;
  FlexGridModelo* modelo_ = nullptr;
  // The view's corner button, where the cell of the first fixed row and column is drawn.
  QWidget* esquina_ = nullptr;
  int sincronizando_ = 0;
  bool arrastrando_ = false;
};

}  // namespace ui

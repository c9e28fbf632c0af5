#pragma once
// ToolbarView: the window control that shows a Toolbar. Each button is a tool button with the
// button's caption and tool tip (a check button shows its pressed state, a drop-down button opens
// its menus); separators and placeholders are gaps. Enabled and Visible of the toolbar, of each
// button and of each menu follow the model. The operator's clicks reach the model through
// Toolbar::Click / ClickMenu, so the model raises its usual events.
#include <QToolBar>
#include <memory>
#include <vector>

#include "platform/ui/Toolbar.h"

class QToolButton;

namespace ui {

class ToolbarView : public QToolBar {
  Q_OBJECT

 public:
  // A view with a toolbar of its own.
  explicit ToolbarView(QWidget* parent = nullptr);
  // A view that takes over a toolbar already filled: its buttons are made once.
  explicit ToolbarView(std::unique_ptr<Toolbar> propio, QWidget* parent = nullptr);
  // A view of a toolbar that lives elsewhere (it must outlive the view).
  explicit ToolbarView(Toolbar* toolbar, QWidget* parent = nullptr);
  ~ToolbarView() override;

  Toolbar& Modelo() const { return *toolbar_; }
  // The tool button of a button (nullptr for a separator or placeholder).
  QToolButton* Boton(int index) const;
  // The toolbar's action that holds a button: it says whether the button is shown.
  QAction* Accion(int index) const;

 private:
  void Iniciar();
  void Sincronizar();
  void Construir();
  // Runs a click on the model, keeping the program's errors from escaping into the event loop.
  template <typename F>
  void Llamar(F&& f);

  std::unique_ptr<Toolbar> propio_;
  Toolbar* toolbar_ = nullptr;
  std::vector<QToolButton*> botones_;  // by index - 1; nullptr for gaps
  std::vector<QAction*> acciones_;     // by index - 1
  std::vector<int> menusConstruidos_;  // menus built per button
};

}  // namespace ui

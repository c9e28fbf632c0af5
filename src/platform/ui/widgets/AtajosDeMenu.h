#pragma once
// A window's menu shortcuts come before the editing keys of the box that has the focus, as a
// menu accelerator does on the suite's platform: with the keys in a text box of a window whose
// menu has Ctrl+A or Ctrl+Z, the menu item runs, and the box neither selects its text nor undoes
// its last change. Keys that no enabled and visible item of the window's menus holds stay the
// box's own.

class QKeyEvent;
class QWidget;

namespace ui {

// Whether `tecla` is the shortcut of an enabled, visible menu item of `ventana`'s menu bars.
bool EsAtajoDeMenu(const QWidget* ventana, const QKeyEvent& tecla);

// Installs the rule for the application (at its start, once the application object exists);
// calling it again does nothing.
void InstalaAtajosDeMenu();

}  // namespace ui

#pragma once
// The Qt windows of the program as the routines of saved values see them (ControlesFormulario.h).
//
// Controls: the named widgets of the window (objectName; Qt's own inner widgets, named "qt_...",
// and unnamed widgets are not controls), in the window's order (children in order, each
// container followed by what it holds; the pages of a tab control or any stack of pages in
// their own order, whichever is in view), without the widgets of other windows. A control's
// inner parts (a combo box's text field, a grid's cells) are not controls of their own.
// Control arrays, data fields and tags are the widgets' dynamic properties "Index", "DataField"
// and "Tag" (platform/util/widgets/Controles.h).
//
// Class names:
//   QLineEdit, QPlainTextEdit   "TextBox"        (Text; a QLineEdit with an echo mode other
//                                                 than Normal hides what is typed)
//   QCheckBox                   "CheckBox"       (Value 0/1/2 = unchecked/checked/partial)
//   QRadioButton                "OptionButton"   (Value True/False)
//   QComboBox                   "ComboBox"       (ListIndex = currentIndex)
//   QListWidget                 "ListBox"        (List, Selected)
//   QTreeView, QTreeWidget      "ListView"       (column headers of its header view; the
//                                                 dynamic property "CheckBoxes")
//   a forms::GrillaPaginada     "TQDBGrid"
//   ui::FlexGridView            "MSFlexGrid"
//   QLabel "Label", buttons "CommandButton", group boxes and frames "Frame"; any other widget
//   its Qt class name.
//
// The window: objectName is its name; Top/Left are its position, Width/Height its size, in
// twips (15 a pixel); BorderStyle is the dynamic property "BorderStyle" when set, otherwise
// read from the window: frameless 0, fixed size 3 for a dialog and 1 for any other window (4 for
// a tool window), sizable 2 (5 for a tool window). The screen is the one the window is on.
#include <QPointer>
#include <QWidget>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "common/forms/ControlesFormulario.h"

namespace forms {

// The class name a widget reports as a control.
QString TipoObjetoDe(const QWidget* widget);

// The control of a widget (any widget; the class decides the properties it offers).
std::unique_ptr<ControlFormulario> ControlDe(QWidget* widget);

// The controls of a window, in its order.
std::vector<QWidget*> ControlesDe(QWidget* ventana);

class VentanaQt : public VentanaFormulario {
 public:
  explicit VentanaQt(QWidget* ventana);
  ~VentanaQt() override;

  QString Nombre() const override;
  std::vector<ControlFormulario*> Controles() override;

  int Top() const override;
  int Left() const override;
  int Width() const override;
  int Height() const override;
  void SetTop(int twips) override;
  void SetLeft(int twips) override;
  void SetWidth(int twips) override;
  void SetHeight(int twips) override;
  int BorderStyle() const override;

  int AnchoPantalla() const override;
  int AltoPantalla() const override;

 private:
  struct Adaptador {
    QPointer<QWidget> widget;
    std::unique_ptr<ControlFormulario> control;
  };
  QWidget& W() const;
  QPointer<QWidget> ventana_;
  std::deque<Adaptador> controles_;
  std::unordered_map<QWidget*, Adaptador*> porWidget_;
};

}  // namespace forms

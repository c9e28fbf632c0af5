#pragma once
// Toolbar: the toolbar control of the program's windows with the common-controls object model:
// Buttons numbered from 1 (also found by Key), each with a caption, a tool tip, a style (plain,
// check, group, separator, placeholder, drop-down), a pressed state (Value), Enabled, Visible and
// a Tag; a drop-down button carries ButtonMenus, numbered from 1, each with Key, Text, Tag, Enabled
// and Visible. The toolbar itself has Enabled, Visible and a Tag.
//
// It is a Qt Core object, so that window code reads and presses it without a view; ToolbarView
// (widgets/) shows it and turns the operator's clicks into Click / ClickMenu.
//
// Events, raised synchronously as Qt signals: ButtonClick (after a check button changed its
// Value), ButtonMenuClick. A click on a disabled button or menu, or on a disabled or hidden
// toolbar, raises nothing; code that only sets Value raises nothing either, as in the original.
//
// Errors are vb::VbError with the control's numbers: 35600 "Index out of bounds" for a number
// outside the collection, 35601 "Element not found" for a missing key, 35602 "Key is not unique
// in collection" for a repeated key.
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

namespace ui {

enum ToolbarButtonStyle : int {
  tbrDefault = 0,
  tbrCheck = 1,
  tbrButtonGroup = 2,
  tbrSeparator = 3,
  tbrPlaceholder = 4,
  tbrDropdown = 5,
};
enum ToolbarButtonValue : int { tbrUnpressed = 0, tbrPressed = 1 };

enum ToolbarError : int {
  tbrErrIndex = 35600,
  tbrErrNotFound = 35601,
  tbrErrKeyNotUnique = 35602,
};

class Toolbar;
class Button;

class ButtonMenu {
 public:
  int Index() const { return index_; }
  QString Key() const { return key_; }
  QString Text() const { return text_; }
  void SetText(const QString& text);
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  Button& Parent() const { return *parent_; }

 private:
  friend class Button;
  ButtonMenu(Button* parent, int index, const QString& key, const QString& text);
  Button* parent_;
  int index_;
  QString key_, text_, tag_;
  bool enabled_ = true, visible_ = true;
};

class Button {
 public:
  int Index() const { return index_; }
  QString Key() const { return key_; }
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  QString ToolTipText() const { return toolTip_; }
  void SetToolTipText(const QString& text);
  int Style() const { return style_; }
  void SetStyle(int style);
  // tbrPressed or tbrUnpressed.
  int Value() const { return value_; }
  void SetValue(int value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }

  // ---- the button's menus (drop-down buttons), numbered from 1
  int ButtonMenusCount() const { return static_cast<int>(menus_.size()); }
  ButtonMenu& ButtonMenus(int index) const;
  ButtonMenu& ButtonMenus(const QString& key) const;
  ButtonMenu& AddButtonMenu(const QString& key, const QString& text);

  Toolbar& Parent() const { return *parent_; }

 private:
  friend class Toolbar;
  friend class ButtonMenu;
  Button(Toolbar* parent, int index, const QString& key, const QString& caption, int style);
  Toolbar* parent_;
  int index_;
  QString key_, caption_, toolTip_, tag_;
  int style_ = tbrDefault;
  int value_ = tbrUnpressed;
  bool enabled_ = true, visible_ = true;
  std::vector<std::unique_ptr<ButtonMenu>> menus_;
};

class Toolbar : public QObject {
  Q_OBJECT

 public:
  explicit Toolbar(QObject* parent = nullptr);
  ~Toolbar() override;

  // ---- buttons, numbered from 1
  int ButtonsCount() const { return static_cast<int>(buttons_.size()); }
  Button& Buttons(int index) const;
  Button& Buttons(const QString& key) const;
  // Adds a button at the end; an empty key is allowed (and never found by key).
  Button& AddButton(const QString& key = QString(), const QString& caption = QString(), int style = tbrDefault);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }
  QString ToolTipText() const { return toolTip_; }
  void SetToolTipText(const QString& text);

  // What a click of the operator does: a check button toggles its Value, then ButtonClick; a
  // button of a group is pressed and the other buttons of its group released. Nothing for a
  // separator or placeholder, a disabled or hidden button, or a disabled or hidden toolbar.
  void Click(int index);
  void ClickMenu(int button, int menu);

 signals:
  void ButtonClick(ui::Button& button);
  void ButtonMenuClick(ui::ButtonMenu& buttonMenu);
  // Something that a view shows changed.
  void Cambio();

 private:
  friend class Button;
  friend class ButtonMenu;
  bool Disponible() const { return enabled_ && visible_; }
  void Avisa() { emit Cambio(); }

  std::vector<std::unique_ptr<Button>> buttons_;
  bool enabled_ = true, visible_ = true;
  QString tag_, toolTip_;
};

}  // namespace ui

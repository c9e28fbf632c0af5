#include "platform/ui/Toolbar.h"

#include "platform/vb/Error.h"

namespace ui {

namespace {

[[noreturn]] void Error(int numero) {
  switch (numero) {
    case tbrErrIndex: vb::Raise(numero, QString(), QStringLiteral("Index out of bounds"));
    case tbrErrNotFound: vb::Raise(numero, QString(), QStringLiteral("Element not found"));
    case tbrErrKeyNotUnique: vb::Raise(numero, QString(), QStringLiteral("Key is not unique in collection"));
    default: vb::Raise(numero);
  }
}

// Keys are compared as the collections of the original compare them: without regard to case.
template <class Lista>
auto* PorClave(const Lista& lista, const QString& clave) {
  for (const auto& e : lista) {
    if (!clave.isEmpty() && e->Key().compare(clave, Qt::CaseInsensitive) == 0) return e.get();
  }
  Error(tbrErrNotFound);
}

template <class Lista>
void ClaveUnica(const Lista& lista, const QString& clave) {
  if (clave.isEmpty()) return;
  for (const auto& e : lista) {
    if (e->Key().compare(clave, Qt::CaseInsensitive) == 0) Error(tbrErrKeyNotUnique);
  }
}

}  // namespace

// ---- ButtonMenu

ButtonMenu::ButtonMenu(Button* parent, int index, const QString& key, const QString& text)
    : parent_(parent), index_(index), key_(key), text_(text) {}

void ButtonMenu::SetText(const QString& text) {
  text_ = text;
  parent_->parent_->Avisa();
}
void ButtonMenu::SetEnabled(bool on) {
  enabled_ = on;
  parent_->parent_->Avisa();
}
void ButtonMenu::SetVisible(bool on) {
  visible_ = on;
  parent_->parent_->Avisa();
}

// ---- Button

Button::Button(Toolbar* parent, int index, const QString& key, const QString& caption, int style)
    : parent_(parent), index_(index), key_(key), caption_(caption), style_(style) {}

void Button::SetCaption(const QString& caption) {
  caption_ = caption;
  parent_->Avisa();
}
void Button::SetToolTipText(const QString& text) {
  toolTip_ = text;
  parent_->Avisa();
}
void Button::SetStyle(int style) {
  if (style < tbrDefault || style > tbrDropdown) vb::Raise(380, QString(), QStringLiteral("Invalid property value"));
  style_ = style;
  parent_->Avisa();
}
void Button::SetValue(int value) {
  value_ = value == tbrUnpressed ? tbrUnpressed : tbrPressed;
  parent_->Avisa();
}
void Button::SetEnabled(bool on) {
  enabled_ = on;
  parent_->Avisa();
}
void Button::SetVisible(bool on) {
  visible_ = on;
  parent_->Avisa();
}

ButtonMenu& Button::ButtonMenus(int index) const {
  if (index < 1 || index > ButtonMenusCount()) Error(tbrErrIndex);
  return *menus_[static_cast<size_t>(index - 1)];
}
ButtonMenu& Button::ButtonMenus(const QString& key) const { return *PorClave(menus_, key); }

ButtonMenu& Button::AddButtonMenu(const QString& key, const QString& text) {
  ClaveUnica(menus_, key);
  menus_.push_back(std::unique_ptr<ButtonMenu>(new ButtonMenu(this, ButtonMenusCount() + 1, key, text)));
  parent_->Avisa();
  return *menus_.back();
}

// ---- Toolbar

Toolbar::Toolbar(QObject* parent) : QObject(parent) {}
Toolbar::~Toolbar() = default;

Button& Toolbar::Buttons(int index) const {
  if (index < 1 || index > ButtonsCount()) Error(tbrErrIndex);
  return *buttons_[static_cast<size_t>(index - 1)];
}
Button& Toolbar::Buttons(const QString& key) const { return *PorClave(buttons_, key); }

Button& Toolbar::AddButton(const QString& key, const QString& caption, int style) {
  ClaveUnica(buttons_, key);
  if (style < tbrDefault || style > tbrDropdown) vb::Raise(380, QString(), QStringLiteral("Invalid property value"));
  buttons_.push_back(std::unique_ptr<Button>(new Button(this, ButtonsCount() + 1, key, caption, style)));
  Avisa();
  return *buttons_.back();
}

void Toolbar::SetEnabled(bool on) {
  enabled_ = on;
  Avisa();
}
void Toolbar::SetVisible(bool on) {
  visible_ = on;
  Avisa();
}
void Toolbar::SetToolTipText(const QString& text) {
  toolTip_ = text;
  Avisa();
}

void Toolbar::Click(int index) {
  Button& b = Buttons(index);
  if (!Disponible() || !b.enabled_ || !b.visible_) return;
  if (b.style_ == tbrSeparator || b.style_ == tbrPlaceholder) return;
  if (b.style_ == tbrCheck) {
    b.value_ = b.value_ == tbrPressed ? tbrUnpressed : tbrPressed;
  } else if (b.style_ == tbrButtonGroup) {
    // The group is the run of group buttons around this one, as separators end it.
    auto suelta = [&](int desde, int paso) {
      for (int i = desde; i >= 1 && i <= ButtonsCount(); i += paso) {
        Button& otro = Buttons(i);
        if (otro.style_ != tbrButtonGroup) break;
        otro.value_ = tbrUnpressed;
      }
    };
    suelta(index - 1, -1);
    suelta(index + 1, 1);
    b.value_ = tbrPressed;
  }
  Avisa();
  emit ButtonClick(b);
}

void Toolbar::ClickMenu(int button, int menu) {
  Button& b = Buttons(button);
  ButtonMenu& m = b.ButtonMenus(menu);
  if (!Disponible() || !b.enabled_ || !b.visible_ || !m.Enabled() || !m.Visible()) return;
  emit ButtonMenuClick(m);
}

}  // namespace ui

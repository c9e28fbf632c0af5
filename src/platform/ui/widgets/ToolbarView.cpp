#include "platform/ui/widgets/ToolbarView.h"

#include <QAction>
#include <QDebug>
#include <QMenu>
#include <QToolButton>

#include "platform/vb/Error.h"

namespace ui {

ToolbarView::ToolbarView(QWidget* parent) : QToolBar(parent), propio_(std::make_unique<Toolbar>()) {
  toolbar_ = propio_.get();
  Iniciar();
}

ToolbarView::ToolbarView(std::unique_ptr<Toolbar> propio, QWidget* parent) : QToolBar(parent), propio_(std::move(propio)) {
  toolbar_ = propio_.get();
  Iniciar();
}

ToolbarView::ToolbarView(Toolbar* toolbar, QWidget* parent) : QToolBar(parent), toolbar_(toolbar) { Iniciar(); }

ToolbarView::~ToolbarView() = default;

template <typename F>
void ToolbarView::Llamar(F&& f) {
  try {
    f();
  } catch (const vb::VbError& e) {
    qWarning().noquote() << "ToolbarView: error" << e.Number() << e.Description();
  } catch (const std::exception& e) {
    qWarning().noquote() << "ToolbarView:" << e.what();
  }
}

void ToolbarView::Iniciar() {
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Outside a main window a toolbar takes the room its buttons need, never less.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(toolbar_, &Toolbar::Cambio, this, &ToolbarView::Sincronizar);
  Construir();
}

QToolButton* ToolbarView::Boton(int index) const {
  if (index < 1 || index > static_cast<int>(botones_.size())) return nullptr;
  return botones_[static_cast<size_t>(index - 1)];
}

QAction* ToolbarView::Accion(int index) const {
  if (index < 1 || index > static_cast<int>(acciones_.size())) return nullptr;
  return acciones_[static_cast<size_t>(index - 1)];
}

// The buttons and menus are made again only when their number changed (a button or menu was
// added); a click never changes it, so a tool button is never destroyed inside its own signal.
void ToolbarView::Construir() {
  clear();
  botones_.clear();
  acciones_.clear();
  menusConstruidos_.clear();
  for (int i = 1; i <= toolbar_->ButtonsCount(); ++i) {
    const Button& b = toolbar_->Buttons(i);
    menusConstruidos_.push_back(b.ButtonMenusCount());
    if (b.Style() == tbrSeparator || b.Style() == tbrPlaceholder) {
      acciones_.push_back(addSeparator());
      botones_.push_back(nullptr);
      continue;
    }
    auto* boton = new QToolButton(this);
    boton->setObjectName(b.Key().isEmpty() ? QStringLiteral("Button%1").arg(i) : b.Key());
    boton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (b.ButtonMenusCount() > 0) {
      auto* menu = new QMenu(boton);
      for (int m = 1; m <= b.ButtonMenusCount(); ++m) {
        QAction* a = menu->addAction(b.ButtonMenus(m).Text());
        connect(a, &QAction::triggered, this, [this, i, m] { Llamar([&] { toolbar_->ClickMenu(i, m); }); });
      }
      boton->setMenu(menu);
      boton->setPopupMode(QToolButton::MenuButtonPopup);
    }
    connect(boton, &QToolButton::clicked, this, [this, i] { Llamar([&] { toolbar_->Click(i); }); });
    acciones_.push_back(addWidget(boton));
    botones_.push_back(boton);
  }
  Sincronizar();
  updateGeometry();
}

void ToolbarView::Sincronizar() {
  bool igual = static_cast<int>(botones_.size()) == toolbar_->ButtonsCount();
  for (int i = 1; igual && i <= toolbar_->ButtonsCount(); ++i)
    igual = menusConstruidos_[static_cast<size_t>(i - 1)] == toolbar_->Buttons(i).ButtonMenusCount();
  if (!igual) {
    Construir();
    return;
  }
  setEnabled(toolbar_->Enabled());
  // Shown again only when it was hidden through the model: a view is never shown by itself.
  if (!toolbar_->Visible()) {
    setVisible(false);
  } else if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)) {
    setVisible(true);
  }
  setToolTip(toolbar_->ToolTipText());
  for (int i = 1; i <= toolbar_->ButtonsCount(); ++i) {
    QToolButton* boton = botones_[static_cast<size_t>(i - 1)];
    const Button& b = toolbar_->Buttons(i);
    // A button inside a toolbar is shown and hidden through its action.
    acciones_[static_cast<size_t>(i - 1)]->setVisible(b.Visible());
    if (!boton) continue;
    boton->setText(b.Caption());
    boton->setToolTip(b.ToolTipText());
    const bool conEstado = b.Style() == tbrCheck || b.Style() == tbrButtonGroup;
    boton->setCheckable(conEstado);
    // The model decides the pressed state; the tool button only shows it.
    boton->setChecked(conEstado && b.Value() == tbrPressed);
    boton->setDown(!conEstado && b.Value() == tbrPressed);
    boton->setEnabled(b.Enabled());
    if (QMenu* menu = boton->menu()) {
      const QList<QAction*> acciones = menu->actions();
      for (int m = 1; m <= b.ButtonMenusCount() && m <= acciones.size(); ++m) {
        const ButtonMenu& bm = b.ButtonMenus(m);
        QAction* a = acciones[m - 1];
        a->setText(bm.Text());
        a->setEnabled(bm.Enabled());
        a->setVisible(bm.Visible());
      }
    }
  }
}

}  // namespace ui

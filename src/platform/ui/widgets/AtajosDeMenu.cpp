#include "platform/ui/widgets/AtajosDeMenu.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

namespace {

// The controls that claim editing keys (select all, undo, copy...) before the window's shortcuts.
bool EsCajaDeTexto(const QObject* o) {
  return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
         qobject_cast<const QTextEdit*>(o) || qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QComboBox*>(o);
}

bool ItemVivo(const QAction* a) {
  if (!a->isEnabled() || !a->isVisible()) return false;
  // An item of a menu that is hidden away is not at hand.
  for (const QObject* p = a->parent(); p; p = p->parent()) {
    if (const auto* menu = qobject_cast<const QMenu*>(p)) {
      if (!menu->isEnabled() || !menu->menuAction()->isVisible()) return false;
    }
    if (qobject_cast<const QMenuBar*>(p)) return true;
  }
  return true;
}

class MenuAntesQueCaja : public QObject {
 public:
  bool eventFilter(QObject* destino, QEvent* evento) override {
    if (evento->type() != QEvent::ShortcutOverride || !EsCajaDeTexto(destino)) return false;
    auto* caja = static_cast<QWidget*>(destino);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (!EsAtajoDeMenu(caja->window(), *tecla)) return false;
    // Not taken by the box: the shortcut runs (the window's own previews still see the key).
    evento->ignore();
    return true;
  }
};

}  // namespace

bool EsAtajoDeMenu(const QWidget* ventana, const QKeyEvent& tecla) {
  if (!ventana) return false;
  const QKeySequence pulsada(tecla.keyCombination());
  for (const QMenuBar* barra : ventana->findChildren<QMenuBar*>()) {
    if (barra->window() != ventana || !barra->isEnabled()) continue;
    for (const QAction* a : barra->findChildren<QAction*>()) {
      if (a->shortcutContext() == Qt::WidgetShortcut || !a->shortcuts().contains(pulsada)) continue;
      if (ItemVivo(a)) return true;
    }
  }
  return false;
}

void InstalaAtajosDeMenu() {
  auto* app = QCoreApplication::instance();
  const QString nombre = QStringLiteral("AtajosDeMenu");
  if (!app || app->findChild<QObject*>(nombre, Qt::FindDirectChildrenOnly)) return;
  auto* filtro = new MenuAntesQueCaja;
  filtro->setObjectName(nombre);
  filtro->setParent(app);
  app->installEventFilter(filtro);
}

}  // namespace ui

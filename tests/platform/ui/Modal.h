#pragma once
// Drives a modal dialog of the Qt operator from inside its event loop: once a visible top-level
// widget of type T appears, runs the action on it. A dialog that never gets its action is
// closed after a few seconds so that a failing test does not hang.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

namespace qxtest {

template <typename T>
T* VentanaVisible() {
  if (auto* m = qobject_cast<T*>(QApplication::activeModalWidget())) return m;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
  return nullptr;
}

template <typename T>
void CuandoAparezca(std::function<void(T*)> accion, int esperaMs = 0) {
  auto* timer = new QTimer;
  auto reloj = std::make_shared<QElapsedTimer>();
  reloj->start();
  QObject::connect(timer, &QTimer::timeout, [timer, reloj, accion, esperaMs] {
    T* t = VentanaVisible<T>();
    if (t && reloj->elapsed() >= esperaMs) {
      timer->stop();
      timer->deleteLater();
      accion(t);
    } else if (reloj->elapsed() > 5000) {
      timer->stop();
      timer->deleteLater();
      if (auto* d = VentanaVisible<QDialog>()) d->reject();
    }
  });
  timer->start(10);
}

// The push button of a dialog with the given caption (nullptr when none).
inline QPushButton* Boton(QWidget* dialogo, const QString& texto) {
  for (QPushButton* b : dialogo->findChildren<QPushButton*>())
    if (b->text() == texto) return b;
  return nullptr;
}

}  // namespace qxtest

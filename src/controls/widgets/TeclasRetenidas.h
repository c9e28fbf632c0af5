#pragma once
// TeclasRetenidas: the keys a window receives while a step of the program runs that may let
// pending events run (a configuration read, a first connection, a message box). Keys typed ahead
// (a scanner, a fast typist) would otherwise reach whatever has the focus half way through the
// step, a control the step is about to leave. They are held from the object's making and, at
// Entrega (or at the end of the object's life), handed in order to the control that then has the
// window's focus. Keys for other windows (a message box shown meanwhile) pass.
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

namespace controls {

class TeclasRetenidas : public QObject {
 public:
  explicit TeclasRetenidas(QWidget* ventana);
  ~TeclasRetenidas() override;
  TeclasRetenidas(const TeclasRetenidas&) = delete;
  TeclasRetenidas& operator=(const TeclasRetenidas&) = delete;

  // The held keys, in order, to the control with the window's focus (the window when none has
  // it); the keys typed after this are no longer held.
  void Entrega();

  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QPointer<QWidget> ventana_;
  bool reteniendo_ = false;
  std::vector<std::unique_ptr<QKeyEvent>> retenidas_;
};

}  // namespace controls

#pragma once
// TeclasRetenidas: the keys a window receives while a step of the program runs that may let
// pending events run (a configuration read, a first connection, a validation that reads the
// database, a message box). Keys typed ahead (a scanner, a fast typist, any typist on a slow
// machine or a slow server) would otherwise reach whatever has the focus half way through the
// step, a control the step is about to leave or one that drops keys while it is busy. They are held
// from the object's making and, at Entrega (or at the end of the object's life), handed in order to
// the control that then has the window's focus, each key to the control the focus is on once the
// keys before it were handled. Keys for other windows (a message box shown meanwhile) pass.
//
// The holds of one window share one queue: a step held inside another (a validation inside the
// command that chose the code) adds to it, and the keys are handed when the outermost hold ends.
// Keys typed while the held ones are being handed, in a step that holds again or while held keys
// still wait, go behind them, so that the order of the typing is kept.
//
// Keys held when the operator is asked something (a refusal, a question, a modal window) are
// dropped: they were typed for what the clerk expected before the message. While the operator is
// being asked the window takes no keys, as under a modal box.
#include <QObject>
#include <QPointer>

class QWidget;

namespace controls {

class TeclasRetenidas {
 public:
  explicit TeclasRetenidas(QWidget* ventana);
  ~TeclasRetenidas();
  TeclasRetenidas(const TeclasRetenidas&) = delete;
  TeclasRetenidas& operator=(const TeclasRetenidas&) = delete;

  // This hold ends: when it was the window's last, the held keys are handed in order to the
  // control with the window's focus (the window when none has it). Called once; the end of the
  // object's life calls it when it was not.
  void Entrega();

 private:
  QPointer<QObject> cola_;  // the window's queue, while this hold lasts
};

}  // namespace controls

#pragma once
// Waiting on a window that works on the program's clock (the card-terminal charge polls on it):
// window events run and the workstation's clock that stands still is moved on 100 ms at a time.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

#include "platform/vb/Clock.h"

namespace qxtest {

// Window events and `reloj` run until `hasta` holds; false after 15 s of real time.
inline bool HastaConReloj(vb::FakeClock& reloj, const std::function<bool()>& hasta) {
  QElapsedTimer t;
  t.start();
  while (!hasta()) {
    if (t.elapsed() > 15000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
    reloj.Advance(100);
  }
  return true;
}

}  // namespace qxtest

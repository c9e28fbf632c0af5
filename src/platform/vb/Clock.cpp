/*
 * Keeps the process's clock as one atomic pointer, where null stands for the system clock. A
 * ScopedClock saves the pointer and puts it back, so nested ones must end in reverse order.
 */
#include "platform/vb/Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace vb {

namespace {

SystemClock& TheSystemClock() {
  static SystemClock clock;
  return clock;
}

std::atomic<Clock*>& Installed() {
  static std::atomic<Clock*> clock{nullptr};
  return clock;
}

}  // namespace

QDateTime SystemClock::Now() const { return QDateTime::currentDateTime(); }

// steady_clock ignores changes to the wall clock, which intervals need.
qint64 SystemClock::TickMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void SystemClock::Sleep(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

FakeClock::FakeClock(const QDateTime& start) : now_(start) {}

void FakeClock::Sleep(int ms) {
  if (ms <= 0) return;
  // Only Sleep counts here; a direct Advance moves the time without adding to the total slept.
  slept_ += ms;
  Advance(ms);
}

void FakeClock::Advance(qint64 ms) {
  now_ = now_.addMSecs(ms);
  tick_ += ms;
}

Clock& Clock::Actual() {
  Clock* c = Installed().load(std::memory_order_acquire);
  return c ? *c : TheSystemClock();
}

Clock& Clock::Sistema() { return TheSystemClock(); }

void SetClock(Clock* clock) { Installed().store(clock, std::memory_order_release); }

// The previous pointer is read in the initialiser, before SetClock overwrites it.
ScopedClock::ScopedClock(Clock& clock) : previous_(Installed().load(std::memory_order_acquire)) { SetClock(&clock); }

ScopedClock::~ScopedClock() { SetClock(previous_); }

}  // namespace vb

#pragma once
// The clock that Now, Date, Time and Timer read, and that the program's waits go through. One
// clock serves the process; tests put a FakeClock in its place so that waits and time-outs run
// without sleeping. The waits that keep data safe run on the machine's clock (Clock::Sistema).
#include <QDateTime>
#include <QtGlobal>

namespace vb {

class Clock {
 public:
  virtual ~Clock() = default;
  // The clock in use (the system clock unless replaced with SetClock / ScopedClock).
  static Clock& Actual();
  // The machine's clock, whatever clock is in use: for the waits that keep data safe (a lock held
  // by another workstation, the pause before trying a lost server again), which must last in real
  // time also where a test made the clock in use stand still.
  static Clock& Sistema();
  // The workstation's local date and time, with milliseconds.
  virtual QDateTime Now() const = 0;
  // Milliseconds from an arbitrary origin that never goes back (GetTickCount-style), for
  // measuring intervals whatever happens to the wall clock.
  virtual qint64 TickMs() const = 0;
  // Waits ms milliseconds (nothing for ms <= 0).
  virtual void Sleep(int ms) = 0;
};

// The real clock of the machine.
class SystemClock final : public Clock {
 public:
  QDateTime Now() const override;
  qint64 TickMs() const override;
  void Sleep(int ms) override;
};

// A clock that stands still until told: Sleep and Advance move it forward at once.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(const QDateTime& start = QDateTime(QDate(2024, 1, 15), QTime(10, 30, 0)));
  QDateTime Now() const override { return now_; }
  qint64 TickMs() const override { return tick_; }
  void Sleep(int ms) override;
  void Advance(qint64 ms);
  void Set(const QDateTime& now) { now_ = now; }  // the tick count is not affected
  // Total milliseconds slept through Sleep since construction.
  qint64 Slept() const { return slept_; }

 private:
  QDateTime now_;
  qint64 tick_ = 1000000;
  qint64 slept_ = 0;
};

// Replaces the clock in use; nullptr puts the system clock back. The caller keeps ownership.
void SetClock(Clock* clock);

// Installs a clock for the life of the object and restores the previous one after.
class ScopedClock {
 public:
  explicit ScopedClock(Clock& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock* previous_;
};

}  // namespace vb

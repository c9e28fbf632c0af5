#pragma once
// Small helpers of the runtime tests.
#include <QString>
#include <ostream>

#include "platform/vb/Error.h"

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vbtest {

// The VB error number the call raises, 0 when it returns normally.
template <typename F>
int ErrorOf(F&& f) {
  try {
    f();
  } catch (const vb::VbError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace vbtest

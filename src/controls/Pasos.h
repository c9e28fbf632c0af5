#pragma once
// One step of a routine whose failing steps are skipped: the paged grid's layout, look and page
// dressing, and the spreadsheet exports, go on with their next step after a VB error.
#include "platform/vb/Error.h"

namespace controls {

template <typename F>
void PasoIgnorado(F&& paso) {
  try {
    paso();
  } catch (const vb::VbError&) {
    // The routine's contract: a step that fails is skipped and the next one runs, unreported.
  }
}

}  // namespace controls

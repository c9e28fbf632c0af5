// The allocator's settings, for every executable that takes it (CMakeLists.txt: qx_asignador).
//
// Memory freed is kept for the process instead of being handed back to the system a moment later
// (mimalloc's default): a workstation that waits for a book's turn between two saves would
// otherwise find the pages of its large texts (the save's script, its grouped statements) given
// back, and take them anew, page by page, while it holds the turn that the other workstations
// wait for. The C library's allocator, which the program used before, keeps its heap the same way.
#include <mimalloc.h>

namespace {

[[maybe_unused]] const bool kAjustado = [] {
  mi_option_disable(mi_option_allow_decommit);
  return true;
}();

}  // namespace

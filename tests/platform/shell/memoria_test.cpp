// The allocator's settings taken at the program's start: a block of a megabyte (the size of a
// save's grouped statements and their translations) comes from the heap, not from a mapping of
// its own that would be unmapped when freed and fault in anew the next time.
#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/shell/Memoria.h"

namespace {

#if defined(__GLIBC__)
TEST(Asignador, AMegabyteBlockComesFromTheHeapOnceTheSettingsAreTaken) {
  ASSERT_TRUE(shell::AjustaAsignador());
  const auto mapeado = [] { return mallinfo2().hblkhd; };
  constexpr std::size_t kBloque = 1 << 20;
  for (int vez = 0; vez < 3; ++vez) {
    const std::size_t antes = mapeado();
    void* p = std::malloc(kBloque);
    ASSERT_NE(p, nullptr);
    std::memset(p, vez, kBloque);
    // (Another thread may map something meanwhile, never this block's megabyte.)
    EXPECT_LT(mapeado() - antes, kBloque) << "a block of " << kBloque << " bytes was mapped on its own";
    std::free(p);
  }
}
#endif

}  // namespace

#include "platform/shell/Memoria.h"

#include <cstdlib>  // (the C library names itself here)
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace shell {

bool AjustaAsignador() {
#if defined(__GLIBC__)
  // Setting the mapping threshold also stops the library from moving it on its own.
  const bool mapeo = mallopt(M_MMAP_THRESHOLD, kUmbralMapeo) == 1;
  const bool recorte = mallopt(M_TRIM_THRESHOLD, kUmbralRecorte) == 1;
  return mapeo && recorte;
#else
  return false;
#endif
}

}  // namespace shell

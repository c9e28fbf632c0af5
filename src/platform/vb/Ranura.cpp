#include "platform/vb/Ranura.h"

#include <mutex>

namespace vb::ranuras {

namespace {

// Made on first use, by the first slot that enrols: it is made before that slot is, and so goes
// after every slot when the process ends.
struct Lista {
  std::mutex mutex;
  std::vector<RanuraInscripta> ranuras;
};

Lista& LaLista() {
  static Lista lista;
  return lista;
}

}  // namespace

void Inscribe(const RanuraInscripta& ranura) {
  Lista& l = LaLista();
  const std::lock_guard<std::mutex> cerrojo(l.mutex);
  l.ranuras.push_back(ranura);
}

std::vector<RanuraInscripta> Inscriptas() {
  Lista& l = LaLista();
  const std::lock_guard<std::mutex> cerrojo(l.mutex);
  return l.ranuras;
}

void ReiniciaTodas() {
  // A copy: a built-in one made again may make (and enrol) another slot.
  for (const RanuraInscripta& r : Inscriptas()) r.reinicia();
}

}  // namespace vb::ranuras

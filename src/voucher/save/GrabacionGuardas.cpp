// The save: the numbering guard of the save's script (voucher/form/GuardasNumeracion.h), built
// from the numbers its writers recorded. Its rows go first, so that a save that drew a number
// another workstation holds stops before it writes anything else, and every script takes the
// guard's keys in the same order.
#include "voucher/form/GuardasNumeracion.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/GrabacionInterno.h"

namespace voucher {

void MotorGrabacion::AgregaGuardasNumeracion(QStringList& ListaDeSentencias) {
  const QStringList guarda = guardas::SentenciasGuarda(Grabacion.NumerosTomados.Numeros(), FNTC(),
                                                       Grabacion.SucNroLetra, Db());
  for (qsizetype i = guarda.size() - 1; i >= 0; --i) ListaDeSentencias.prepend(guarda[i]);
}

}  // namespace voucher

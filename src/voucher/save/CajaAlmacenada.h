#pragma once
// The cash box and day a stored voucher's money was taken at, read when it is corrected. What the
// clerk does not change stays in the box and day that took it: the corrected voucher's sale and
// its lines keep the stored box, and of its own receipt each box keeps, medium by medium, what it
// took; only what the correction takes in or gives back more is booked at the correcting
// workstation's box, whose drawer takes or gives it.
#include <QString>
#include <vector>

#include "voucher/form/EstadoGrabacion.h"

namespace voucher::caja {

// The box (as its code is stored, 4 characters) and the date (dd/mm/yyyy) of stored voucher `tc`
// `id` (13-character key): the box of its own journal lines (else its receipt's, else its lines'),
// the date of its header. `caja` empty when the voucher is not stored or has no box.
struct CajaDelAlmacenado {
  QString caja;
  QString fecha;
};
CajaDelAlmacenado Lee(const QString& tc, const QString& id);

// The payment lines of the own receipt of stored voucher `tc` `id`, by box and medium; empty when
// it has none.
std::vector<TomadoEnCaja> TomadoPorCaja(const QString& tc, const QString& id);

// Whether two box codes name the same box.
bool MismaCaja(const QString& a, const QString& b);

}  // namespace voucher::caja

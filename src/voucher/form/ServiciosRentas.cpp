/*
 * Provides a tax-rate query that has already ended with no data, and the registry that chooses
 * between it and an installed one. A query is started, polled with StillExecuting and read with
 * GetChunk.
 */
#include "voucher/form/ServiciosRentas.h"

namespace voucher {

ServiciosRentas::~ServiciosRentas() = default;

void ServiciosRentas::ConsultaAlicuotasRentas(const QString&, const QString&, const QString&) {}
// False from the first call, so a loop that waits while this is true ends at once.
bool ServiciosRentas::StillExecuting() { return false; }
QString ServiciosRentas::GetChunk(int) { return QString(); }
void ServiciosRentas::Cancela() {}

namespace {
struct Registro {
  // The built-in object lives beside the pointer, so Actual has something to return even when the
  // pointer is null.
  ServiciosRentas propio;
  ServiciosRentas* actual = nullptr;
};
Registro& ElRegistro() {
  static Registro r;
  return r;
}
}  // namespace

ServiciosRentas& ServiciosRentas::Actual() {
  Registro& r = ElRegistro();
  return r.actual ? *r.actual : r.propio;
}

ServiciosRentas* ServiciosRentas::Instalar(ServiciosRentas* servicios) {
  Registro& r = ElRegistro();
  ServiciosRentas* antes = r.actual;
  r.actual = servicios;
  return antes;
}

}  // namespace voucher

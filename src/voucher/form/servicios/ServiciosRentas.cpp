/*
 * Ends a rate request the moment it starts, so a polling caller needs no special case: the first
 * StillExecuting is already false and GetChunk gives an empty text whatever the maximum.
 */
#include "voucher/form/servicios/ServiciosRentas.h"

#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosRentas::~ServiciosRentas() = default;

void ServiciosRentas::ConsultaAlicuotasRentas(const QString&, const QString&, const QString&) {}
bool ServiciosRentas::StillExecuting() { return false; }
QString ServiciosRentas::GetChunk(int) { return QString(); }
void ServiciosRentas::Cancela() {}

ServiciosRentas& ServiciosRentas::Actual() { return vb::Ranura<ServiciosRentas>::La().Actual(); }

ServiciosRentas* ServiciosRentas::Instalar(ServiciosRentas* servicios) {
  return vb::Ranura<ServiciosRentas>::La().Instalar(servicios);
}

}  // namespace voucher

/*
 * Lets the voucher save call its sale add-ons unconditionally: both defaults do nothing and report
 * nothing back, and the vb::Ranura slot hands out the installed implementation instead when there
 * is one.
 */
#include "voucher/form/servicios/ServiciosAdicionalesVenta.h"

#include "platform/vb/Ranura.h"

namespace voucher {

void ServiciosAdicionalesVenta::ImprimeCuponesDescuento(const QString&, const QString&, bool) {}
void ServiciosAdicionalesVenta::ActualizaImportesObra(const QString&, const QString&, bool) {}

ServiciosAdicionalesVenta& ServiciosAdicionalesVenta::Actual() {
  return vb::Ranura<ServiciosAdicionalesVenta>::La().Actual();
}

ServiciosAdicionalesVenta* ServiciosAdicionalesVenta::Instalar(ServiciosAdicionalesVenta* servicios) {
  return vb::Ranura<ServiciosAdicionalesVenta>::La().Instalar(servicios);
}

}  // namespace voucher

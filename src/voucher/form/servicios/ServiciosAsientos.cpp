/*
 * Provides accounting answers that let a voucher save proceed without cost centres or
 * reconciliation checks, and the access to an installed replacement.
 */
#include "voucher/form/servicios/ServiciosAsientos.h"

#include "platform/vb/Ranura.h"

namespace voucher {

void ServiciosAsientos::FrmAsientoNDPRoNCPE(AsientoNDPRoNCPE& datos) {
  // Only the output fields are emptied; the input values stay. A blank SqlTemp is how the caller
  // learns that nothing was saved.
  datos.SqlTemp.clear();
  datos.Suc.clear();
  datos.Nro.clear();
  datos.Letra.clear();
}

bool ServiciosAsientos::HayCuentasCC(const QStringList&) { return false; }

QString ServiciosAsientos::SCriptCCosto(bool, const QString&) { return QString(); }

bool ServiciosAsientos::ValidaCuentasConc(const QStringList&, bool, bool, int) { return true; }

ServiciosAsientos& ServiciosAsientos::Actual() { return vb::Ranura<ServiciosAsientos>::La().Actual(); }

ServiciosAsientos* ServiciosAsientos::Instalar(ServiciosAsientos* servicios) {
  return vb::Ranura<ServiciosAsientos>::La().Instalar(servicios);
}

}  // namespace voucher

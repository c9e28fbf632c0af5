/*
 * Gives the save no applied voucher while no selection is installed.
 */
#include "voucher/form/servicios/ServiciosPendientes.h"

#include "platform/vb/Ranura.h"

namespace voucher {

void ServiciosPendientes::PideComprobanteAplicado(bool, QString& Sucursal, QString& Numero, QString& Letra,
                                                  QString& TC) {
  // All four are emptied because empty texts mean none given; a value left from before would pass
  // as the operator's choice.
  Sucursal.clear();
  Numero.clear();
  Letra.clear();
  TC.clear();
}

ServiciosPendientes& ServiciosPendientes::Actual() { return vb::Ranura<ServiciosPendientes>::La().Actual(); }

ServiciosPendientes* ServiciosPendientes::Instalar(ServiciosPendientes* servicios) {
  return vb::Ranura<ServiciosPendientes>::La().Instalar(servicios);
}

}  // namespace voucher

/*
 * Decides whether an invoice may be applied when saving without a window, from one lookup by
 * joined number and account.
 */
#include "voucher/save/VentanaGrabacion.h"

#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "voucher/form/FacturaAplicada.h"

namespace voucher {

bool SinVentanaGrabacion::ValidacionesFactura(QString& mensaje, const QString& Sucursal, const QString& Numero,
                                              const QString& Letra, const QString& Cuenta) {
  ado::Recordset rs;
  QString motivo;
  const bool existe = LeeFacturaAplicada(Sucursal + Numero + Letra, Cuenta, rs, motivo);
  maestros::Principal().CierraRecordset(rs);
  // A row found with a reason against it is still refused; on acceptance `mensaje` is left
  // untouched.
  if (existe && motivo.isEmpty()) return true;
  mensaje = motivo;
  return false;
}

}  // namespace voucher

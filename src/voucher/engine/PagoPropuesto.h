#pragma once
// One payment row the totals dialog opens with in place of its cash proposal: a stored voucher
// corrected brings back the payment its receipt recorded (each medium, its amount, the card's
// and the cheque's data), so that the clerk changes only what changed.
#include <QString>
#include <vector>

#include "platform/vb/Currency.h"

namespace voucher {

struct PagoPropuesto {
  QString codigo;       // the medium's short code (MA_CUENTAS.CodigoOpcional)
  QString descripcion;  // the medium's account name
  QString medio;        // its kind (MA_CUENTAS.MedioDePago: EF, TJ, CH...)
  vb::Currency importe; // negative: change given back
  // A cheque or a bank medium: bank, its name, series and number, due date (dd/mm/yyyy), clearing.
  QString banco, nombreBanco, serie, numero, vencimiento, clearing;
  // A card: member number, coupon, instalments, authorisation, observations.
  QString socio, cupon, cuotas, autorizacion, observaciones;
  // The currency of the row and its rate (empty: the local currency).
  QString moneda, cotizacion;
  // A card row whose plan charged a surcharge: the row's observations as stored, with the plan's
  // surcharge mark ("@" and the amount the row's amount includes); empty otherwise.
  QString marcaRecargo;
};

using PagosPropuestos = std::vector<PagoPropuesto>;

}  // namespace voucher

#pragma once
// The amounts of the loaders that turn amounts with VAT (bonus books, received bonus coupons,
// mutual-aid items) into other-concepts lines: the amount before VAT at the voucher's rates and
// its text as the grid shows amounts.
#include <QString>
#include <functional>

#include "data/Pasos.h"

#include "common/sql/Formatos.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace voucher::especiales {

// The customer's VAT condition (header field CONDICIONIVA) bears the VAT surcharge: "2" or "6".
inline bool CondicionConRecargo(const QString& condicionIva) {
  const QString c = vb::Trim(condicionIva);
  return c == QLatin1String("2") || c == QLatin1String("6");
}

// An amount with VAT taken apart at the general rate, or at the general rate and the surcharge,
// in double precision, back to four decimals (halves to even).
inline vb::Currency ImporteSinIva(const vb::Currency& conIva, double general, double recargo, bool conRecargo) {
  return vb::Currency::FromDouble(conIva.ToDouble() / (1 + (conRecargo ? general + recargo : general) / 100));
}

// One statement of a loader under its error box: Retry runs it again, Ignore goes on with the next
// one; false when the operator left the loader.
inline bool CorrePaso(const std::function<void()>& paso, const data::Manejador& manejador) {
  return data::CorrerPaso(
      [&] {
        paso();
        return true;
      },
      manejador);
}

// The amount with the configured decimals and no thousands separators.
inline QString ImporteConfigurado(const vb::Currency& importe) {
  return vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(importe)), ModGlobal::kDecimalesConfigurados));
}

}  // namespace voucher::especiales

// The converted source's rate, as a sentence of the save's script; the rate of a voucher that
// keeps its source's currency.
#include "voucher/save/CotizacionOrigen.h"

#include "data/DB_Dll.h"
#include "lookup/maestros/Cotizaciones.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"
#include "voucher/form/EstadoFrmMvVentas.h"

namespace voucher::origenes {

void AgregaCotizacionOrigen(QStringList& SentenciasCarga, data::DB_Dll& db, const vb::Currency& Cotizacion,
                            const QString& TC, const QString& IdComprobante) {
  // The sentence is only appended to the list; the source's row changes when that list is run.
  SentenciasCarga << QStringLiteral("UPDATE V_MV_CPTE SET COTIZACION = ") +
                         db.SQLValue(vb::Variant(Cotizacion), QStringLiteral("@")) + QStringLiteral(" WHERE TC = ") +
                         db.SQLValue(vb::Variant(TC)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                         db.SQLValue(vb::Variant(IdComprobante));
}

vb::Currency CotizacionMoneda(const EstadoComprobante& comprobante, const QString& moneda, const QString& fecha) {
  const double codigo = vb::Val(moneda);
  // The source's rate applies only to a code above 1, with a rate above zero, and to the same
  // currency. Codes are compared as numbers, so "   2" matches "2" despite the padding. With
  // source currency 2 at 950, asking for 2 gives 950, while asking for 3 goes to the rate of the
  // date.
  if (codigo > 1 && comprobante.CotizacionOrigen > vb::Currency() && codigo == vb::Val(comprobante.MonedaOrigen)) {
    return comprobante.CotizacionOrigen;
  }
  QString m = moneda, f = fecha;
  return ModGlobal::ObtieneCotizacion(m, f);
}

}  // namespace voucher::origenes

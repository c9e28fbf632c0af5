// The converted source's rate, as a sentence of the save's script.
#include "voucher/save/CotizacionOrigen.h"

#include "data/DB_Dll.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"

namespace voucher::origenes {

void AgregaCotizacionOrigen(QStringList& SentenciasCarga, data::DB_Dll& db, const vb::Currency& Cotizacion,
                            const QString& TC, const QString& IdComprobante) {
  SentenciasCarga << QStringLiteral("UPDATE V_MV_CPTE SET COTIZACION = ") +
                         db.SQLValue(vb::Variant(Cotizacion), QStringLiteral("@")) + QStringLiteral(" WHERE TC = ") +
                         db.SQLValue(vb::Variant(TC)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                         db.SQLValue(vb::Variant(IdComprobante));
}

}  // namespace voucher::origenes

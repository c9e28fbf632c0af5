#pragma once
// The rates of a voucher made from a source voucher of a foreign currency:
//  - converted into the local one, the source's stored rate is brought to the rate the copy used
//    by a sentence of the save's script (EstadoEntregaGrabacion::SentenciasCarga), so that a
//    voucher never saved leaves the source as it was. The window's copy of a source (CargaCopia)
//    calls it when the operator converts;
//  - not converted, the voucher keeps the source's currency and amounts, and with them the
//    source's rate (EstadoComprobante::MonedaOrigen, CotizacionOrigen): the rate the window's
//    currency list shows and the save writes.
#include <QString>
#include <QStringList>

namespace data {
class DB_Dll;
}
namespace vb {
class Currency;
}

namespace voucher {
struct EstadoComprobante;
}

namespace voucher::origenes {

// Appends to `SentenciasCarga` the sentence that gives source `TC` `IdComprobante` (as its header
// row holds them) the rate `Cotizacion`.
void AgregaCotizacionOrigen(QStringList& SentenciasCarga, data::DB_Dll& db, const vb::Currency& Cotizacion,
                            const QString& TC, const QString& IdComprobante);

// The rate of currency `moneda` (its code as text) for voucher `comprobante` on the date `fecha`:
// the rate of the source whose currency the voucher keeps when `moneda` is that foreign currency,
// else the rate of the currency on that date (ModGlobal::ObtieneCotizacion).
vb::Currency CotizacionMoneda(const EstadoComprobante& comprobante, const QString& moneda, const QString& fecha);

}  // namespace voucher::origenes

#pragma once
// The rate of a source voucher of a foreign currency that a copy converted into the local one:
// its stored rate brought to the rate the copy used by a sentence of the save's script
// (EstadoEntregaGrabacion::SentenciasCarga), so that a voucher never saved leaves the source as it
// was. The window's copy of a source (CargaCopia) calls it when the operator converts.
#include <QString>
#include <QStringList>

namespace data {
class DB_Dll;
}
namespace vb {
class Currency;
}

namespace voucher::origenes {

// Appends to `SentenciasCarga` the sentence that gives source `TC` `IdComprobante` (as its header
// row holds them) the rate `Cotizacion`.
void AgregaCotizacionOrigen(QStringList& SentenciasCarga, data::DB_Dll& db, const vb::Currency& Cotizacion,
                            const QString& TC, const QString& IdComprobante);

}  // namespace voucher::origenes

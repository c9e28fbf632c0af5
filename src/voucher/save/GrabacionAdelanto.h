#pragma once
// The save's detail built before the book's turn under the number the window shows, and moved to
// the number the turn gives (GrabacionAdelanto.cpp): what decides that the move is sure.
#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/ui/FlexGrid.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/form/DatosComprobante.h"
#include "voucher/form/EstadoGrabacion.h"

namespace voucher::grabacion {

// The digits of a voucher's number as its identifier holds it.
inline constexpr int kCifrasNumero = 8;
// Whether `numero` is a book's number as the identifier holds it (eight digits).
bool EsNumeroDeLibro(const QString& numero);
// Whether any of `textos` holds `numero`.
bool AlgunoContiene(const QStringList& textos, const QString& numero);
// Whether a cell of the grid holds `numero` (false without a grid).
bool GrillaContiene(const ui::FlexGrid* grilla, const QString& numero);
// Whether a header field other than NUMERO holds `numero`.
bool CamposContienen(const DatosComprobante& datos, const QString& numero);
// The save's texts that neither the first phase nor the detail write the voucher's number in.
QStringList OtrosTextos(const EstadoGrabacion& g);
// Moves the save from the key `antes` to `despues` (same point of sale and letter): in its
// sentences, its identifier, its action row's key and its approval-request row, the identifier
// and the number standing alone (no digit before or after it). False when the old number is
// still somewhere in them afterwards (in a form not moved): the save is then not sure.
bool CambiaNumero(EstadoGrabacion& g, const ClaveComprobante& antes, const ClaveComprobante& despues);
// Whether the header fields `despues` are `antes` but for NUMERO.
bool SoloCambiaElNumero(const QHash<QString, QString>& antes, const QHash<QString, QString>& despues);

}  // namespace voucher::grabacion

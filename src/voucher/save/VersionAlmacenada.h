#pragma once
// The version of a stored delivery note or invoice that a correction reloaded. A correction
// replaces that version only: when the voucher was annulled, saved again (corrected on another
// workstation), invoiced, credited, collected or otherwise applied since, the save is refused
// naming what changed, and nothing is stored.
//
// The version is what changes on every change of the voucher by any program: the mark its own
// save wrote in its header (MARCA_GRABACION, new on every save), and the application rows that
// name it on either side (an invoice of a note, a credit note, a receipt, the release of its
// applications), each with its amount. It is read when the voucher is reloaded, kept with the
// copy of the voucher being entered, and compared at the head of the save's transaction: the first
// statement holds the stored header row, as the saves that take from a voucher hold their
// sources' rows, so that of two workstations the later one reads what the earlier one committed.
#include <QString>
#include <QStringList>
#include <vector>

#include "voucher/form/EstadoGrabacion.h"

namespace voucher::version {

// The version of stored voucher `tc` `id` (13-character key) as it is now, as text; empty when
// it is not stored.
QString Lee(const QString& tc, const QString& id);

// The statements that open the correction's script: the stored header row held and found not
// annulled and of version `version`, and its applications found as they were. Each is recorded in
// `exigidas`, in front of those there (the script's first statements), as one that must change its
// row. An empty `version` (a copy that did not keep it) checks only that the voucher stands.
QStringList Sentencias(const QString& tc, const QString& id, const QString& version,
                       std::vector<SentenciaExigida>& exigidas);

// Whether `mensaje` (a required statement's) is that of the statements above.
bool EsCambio(const QString& mensaje);

// What changed of stored voucher `tc` `id` since version `version`, read now, as the operator is
// told it (the refusal's whole text).
QString Cambio(const QString& tc, const QString& id, const QString& version);

// A voucher made from stored vouchers (a credit note of an invoice, an invoice of delivery notes,
// an order or a budget, and the release of what the invoice took) takes from the version of each
// that its load read: the statements that hold source `tc` `id` at the head of the save's script
// and find it standing and not saved again since `version`, and, when `conAplicaciones`, its
// applications as they were (a source whose rest the save counts again by its lines needs them
// not). Recorded in `exigidas` as the statements above are.
QStringList SentenciasOrigen(const QString& tc, const QString& id, const QString& version, bool conAplicaciones,
                             std::vector<SentenciaExigida>& exigidas);

// Whether `mensaje` (a required statement's) is that of the statements of a source; then the
// source's type and key, and whether its applications were checked.
bool EsCambioOrigen(const QString& mensaje, QString& tc, QString& id, bool& conAplicaciones);

// What changed of source `tc` `id` since version `version`, read now, as the operator is told it.
QString CambioOrigen(const QString& tc, const QString& id, const QString& version, bool conAplicaciones);

}  // namespace voucher::version

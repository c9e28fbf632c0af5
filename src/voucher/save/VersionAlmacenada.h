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

}  // namespace voucher::version

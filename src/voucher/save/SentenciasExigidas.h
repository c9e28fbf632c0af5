#pragma once
// Sentences of the save that must change rows. A write-back to what the voucher was made from (a
// source closed, a work order's tasks, bonus-book details or mutual-aid items stamped) names the
// rows it expects still pending; when the script runs, each such sentence must have changed at
// least the rows the voucher carries, or another workstation took them meanwhile: the save then
// fails, rolled back, with the sentence's message.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ado/Connection.h"
#include "voucher/form/EstadoGrabacion.h"

namespace voucher {

// Records `sentencia` (one statement) as one that must change at least `filas` rows, failing the
// save with `mensaje`; answers the sentence, for the caller to put into the list or its script.
QString Exige(std::vector<SentenciaExigida>& exigidas, const QString& sentencia, std::int64_t filas,
              const QString& mensaje);
// The same, appended to the list as one element (AgregaSentencia).
void AgregaExigida(QStringList& ListaDeSentencias, std::vector<SentenciaExigida>& exigidas, const QString& sentencia,
                   std::int64_t filas, const QString& mensaje);
// The message of the first required sentence that changed fewer rows than it must, as the script's
// statements report them (`resultados`, in the script's order; each sentence is looked for after
// the one before it); empty when every one changed its rows. A required sentence that is not
// among them did not run: it counts as one that changed nothing.
QString ExigenciaIncumplida(const std::vector<SentenciaExigida>& exigidas,
                            const std::vector<ado::StatementResult>& resultados);

}  // namespace voucher

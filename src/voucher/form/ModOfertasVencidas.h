#pragma once
// ModOfertasVencidas: the start-up job that takes the offer price of expired catalogues off the
// articles that still carry it, once per catalogue and article, and never off an article that a
// catalogue valid today still offers. It runs on the monitor or supervisor workstation only, on
// the main connection, and keeps its record of what it took off in CATALOGOS_OFERTAS_PROCESADAS
// (made when missing).
//
// On SQL Server the two scripts run as the suite writes them (DECLARE, a # table). On the other
// engines the clearing is the same work in portable statements: the pairs to clear are read first,
// then their records and the clearing of their articles run in one transaction. A second station doing the same at the same moment is no error:
// its duplicate record is undone with its transaction, the other station having cleared them.
#include <QDateTime>
#include <QString>

namespace ModOfertasVencidas {

// Forzar skips the workstation check. True when the clearing ran (also after a failure the
// operator ignored), false when the job did not apply or was left.
bool VerificarOfertasVencidas(bool Forzar);

// The scripts as the suite sends them to SQL Server (n: the offer price class).
QString ScriptCreacion();
QString ScriptLimpieza(int n);
// The portable query of the pairs to clear, with the run's time (a literal already built).
QString SentenciaCandidatas(int n, const QString& hoy);
// The table's creation where the schema lacks it (portable form).
QString SentenciaCreacionPortable();

}  // namespace ModOfertasVencidas

#pragma once
// The statistics database TQ_ESTADISTICAS (DbDllEstadistica) and the remote servers
// (DbDllRemota). On SQL Server and PostgreSQL the statistics database is a database of that name
// on the main server; on SQLite it is the file TQ_ESTADISTICAS.sqlite beside the main file.
#include <QString>

namespace ModGlobal {

// The statistics database's name as the settings give it ("TQ_ESTADISTICAS" by default).
QString NombreBaseEstadistica();

// Opens DbDllEstadistica on the statistics database (no dialog, no message) and sets
// TiempoEsperaComandos from its "TimeOut" (45 when missing, 0 or unreachable; a missing
// "TimeOut" is written as "0" in group "BaseDeDatos"). Nothing escapes.
void VerificaConexionTq();

// Opens DbDllRemota on the server given, or (Servidor empty) on the remote statistics server of
// the statistics database's settings with its second set as fallback. Puerto "3306" gives false
// at once. With CodigoTPV the point of sale's V_TA_TPV row records the outcome. True with
// DbDllRemota open on the remote database (command time-out 360 s).
bool ConexionBaseRemota(QString& Servidor, QString& BaseDatos, QString& Usuario, QString& Password,
                        QString& CodigoTPV, QString& Puerto, bool Ignorado = false);

}  // namespace ModGlobal

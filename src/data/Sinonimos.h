#pragma once
// The rewrite of table names to the shared synonyms ("SS_" + table) and the "@Admin_" marker,
// as text functions. DB_Dll applies them with its own state (administrator flag, session
// confidentiality switch); they are here apart so that every rule is tested as text.
//
// Every rule reads and changes the statement's code only, never the inside of a text literal
// ('…', N'…'): "SELECT 'x@Admin_y'" keeps its text, and a value holding a table name or the
// marker stays the value it was. Comments and [names] are read as the translation reads them.
#include <QString>

namespace data {

// Every "@Admin_" outside the literals removed, in any letter case.
QString QuitaAdmin(const QString& sql);

// The synonym rewrite (DB_Dll.SS_TSinonimos):
//  - administrators: only "@Admin_" removed;
//  - a statement naming MV_ASIENTOS while the confidentiality switch is off: only "@Admin_"
//    removed (no name of it is redirected);
//  - otherwise the eight rules in order (MA_CUENTAS and its undo when the text holds "@admin_",
//    V_TA_DEPOSITO, MV_ASIENTOS, V_TA_FAMILIAS, V_TA_CAJAS, AC_CUENTASDIARIO and
//    AC_CUENTASDIARIO_CCOSTO), each replacing the name only where it stands between the given
//    characters (" T ", "(T ", " T.", "(T.", ",T." and for MA_CUENTAS also "{T."), without regard
//    to letter case, written in capitals; then "@Admin_" removed.
QString SS_TSinonimos(const QString& sql, bool esAdmin, bool confidencialidadActiva);

// How EjecutaConsultaSQL prepares a statement: only scripts that drop and create objects (and
// neither delete rows nor carry "@Admin_") go through the synonym rewrite; every other text only
// loses its "@Admin_" markers.
QString PreparaSentencia(const QString& sql, bool esAdmin, bool confidencialidadActiva);

// Whether a text holds another, without regard to letter case.
bool Contiene(const QString& texto, const QString& buscado);

}  // namespace data

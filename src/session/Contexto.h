#pragma once
// The session's current cash box as the status bar shows it, and the program's version text.
#include <QString>

namespace ModGlobal {

// The cash box of the run for the status bar: an empty CajaActual becomes "1" (the run's box
// changes, not only the panel); a box missing from @Admin_V_TA_Cajas gets its row (IDCAJAS the
// code form, DESCRIPCION "CAJA " + the box). The result is CajaActual + " " + its description
// read from V_TA_Cajas. Database failures are skipped (an empty description).
QString TextoCajaActual();

// The description of a cash box in a table (blanks of the code ignored; "" on any failure).
QString DescripcionCaja(const QString& tabla, const QString& caja);

// "V." + major + "." + minor + "." + revision of the program's version
// (QCoreApplication::applicationVersion(); missing parts are 0).
QString TextoVersion();

}  // namespace ModGlobal

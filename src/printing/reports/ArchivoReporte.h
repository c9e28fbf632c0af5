#pragma once
// The report file that is printed for one report-file value: bare names completed with the
// program folder (util::ImpresorReportes::Actual().CarpetaPrograma()), the short form named after
// the voucher type and the purchase-voucher form as fallbacks, a warning to the operator and the
// program-folder default when the chosen file is missing, and a local copy of the file in the
// cache "QRV_RPT_CACHE" of the workstation's private temporary folder, renewed when its source
// changes (the configuration "RPT_SinCache" set to "SI" turns the cache off).
//
// Nothing here shows an error dialog: a step that fails is passed over and the next one runs.
#include <QString>

namespace ModGlobal {

// The path to print for `Archivo` (a path, a file name with or without the ".rpt" ending, or
// empty) of the report `NombreDelReporte` (for a voucher its type, "-" and letter): the cached
// copy when one could be made, otherwise the file itself.
QString ObtieneArchivoReporte(const QString& Archivo, const QString& NombreDelReporte);

// The name of the cache subfolder that holds the copies made from the folder `Carpeta` (with or
// without its trailing separator): its last folder name, cleaned and cut to 20 characters ("RPT"
// when empty), "_" and two hashes of the whole folder text in upper case, 8 hexadecimal digits
// each ("abc" gives ABC_0000FC4200016566).
QString ArmaNombreCarpetaCache(const QString& Carpeta);

// The name of the cache folder in the temporary folder.
inline const QString kCarpetaCacheReportes = QStringLiteral("QRV_RPT_CACHE");

}  // namespace ModGlobal

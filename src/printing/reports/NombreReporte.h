#pragma once
// The report files of a report: one for the report as a whole and one for each of its four
// copies, chosen from data. From the lowest precedence to the highest: the program-folder
// default (ObtieneArchivoReporte), the fallback rows of the payment-order settlement ("LiqOpg":
// 'OPG-X' or 'PG-X'), the report's row of TA_REPORTES, the row of this workstation and Windows
// user ("PC|USER|name"), the delivery-note form "RM-R.rpt" of a business unit's ruta_reporte or
// of the configured forms folder (RUTA_FORMULARIOS_EFACTURA), and, for a voucher with an
// electronic authorisation, the electronic form "e" + name + ".RPT" of that folder (or its
// "_SINQR.RPT" version for a voucher dated before FechaInicioeFacQR, 01/03/2021 when unset).
#include <QString>
#include <array>

namespace ModGlobal {

// The files of the copies, indexed 1 to 4 (element 0 is not used).
using ArchivosCopias = std::array<QString, 5>;

// The report file to print for `NombreDelReporte` (a voucher's type, "-" and letter: "FC-A"; or
// a fixed report name), with the files of its four copies in `Archivos`. A blank `ClavePuesto`
// looks for this workstation's row before the report's own; any other value skips it.
// `IdComprobante` is the voucher key (point of sale, number, letter), or empty for a report that
// is not of one voucher. A failing step goes to the common error dialog under
// "NombreReporte$" (Retry, Ignore, Abort: the result chosen so far).
QString NombreReporte(const QString& NombreDelReporte, const QString& ClavePuesto, ArchivosCopias& Archivos,
                      const QString& IdComprobante);

}  // namespace ModGlobal

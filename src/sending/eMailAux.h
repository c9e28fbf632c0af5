#pragma once
// The pieces of a document mail that do not depend on the road it goes by: the temporary folder
// and file names, the HTML body of a plain message, the colours and the style sheet of HTML
// report bodies, the payment-form text of a business unit, and the export of a print file into
// the attachment's format.
#include <QString>

namespace eMailAux {

// The mail routines' temporary folder: TEMP, else TMP, trimmed, else the system's; with a final
// separator.
QString CarpetaTemporal();

// A path in the temporary folder: folder + nombre + extension (a "." put in front when missing);
// with an empty name, the current time as hhmmss followed by a counter, so that two calls in one
// second never share a path. An old file at the path is deleted. Failures are skipped.
QString ArchivoTemporal(const QString& nombre, const QString& extension);

// "<HTML><BODY>" + the text with every CR as "<BR>" + "</BODY></HTML>"; nothing else changes.
QString TextoAHtml(const QString& texto);

// A Windows colour number (red in the low byte) as "#RRGGBB"; only the low 24 bits count.
QString ColorAHtml(const QString& color);

// The style sheet "Style_CtrlDIFF.css" of HTML report bodies in `carpeta`, with one class per
// customer classification in its colour.
void GeneraHojaEstilos(const QString& carpeta);

// The auxiliary value of "FormaDePago_UN_" + the trimmed business unit; " " when not configured.
QString FormaDePagoUnidadNegocio(const QString& unidad);

// The export of a print file (the report printer's replayable file) into `destino` of the export
// type `tipo` (31 PDF, 22 HTML, 15 RTF, 25 XLS, 7 the print file itself). A missing file gives the
// not-found notice. ExportarReporte skips any other failure silently; ExportarArchivo asks Abort,
// Retry or Ignore.
void ExportarReporte(const QString& reporte, const QString& destino, int tipo);
void ExportarArchivo(const QString& reporte, const QString& destino, int tipo);

// The export type of an attachment format ("HTML"/"HTM" 22, "RTF" 15, "XLS" 25, "PDF" 31,
// "RPT" 7); `previo` for any other text.
int TipoDeFormato(const QString& formato, int previo);

}  // namespace eMailAux

namespace ModGlobal {

// The recipients of a voucher's mail from the contacts of the account, by voucher type; the
// account's own mail when none; joined by ";".
QString MailsContactoCpte(const QString& TC, const QString& Cuenta);

// The footer page "PiePag.htm" in the temporary folder; its path ("" after an aborted failure).
QString GeneraArchivoPie();

}  // namespace ModGlobal

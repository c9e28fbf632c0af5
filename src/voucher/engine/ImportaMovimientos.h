#pragma once
// The text files of article lines that the stock movements and the voucher window import: the
// layout the installation configured ("ImportaMov", group "DATOS"), the purchase-order files
// ("OC_" names, read with their own fixed layout) and the reading of one file line into code,
// description, unit and quantity. The file itself is Windows-1252 text whose lines end with
// CR LF or CR alone (a lone LF stays inside its line).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace Stock {

// One of the seven layouts: its description (the value of "ImportaMov"), layout code ("CDC",
// "CC", "C", "CCD") and field separator (empty for "C").
struct FormatoImportacion {
  QString descripcion;
  QString codigo;
  QString separador;
};

// The layout a value of "ImportaMov" names (trimmed, letter case ignored); an empty or unknown
// value names the first one.
FormatoImportacion FormatoDeDescripcion(const QString& valor);

// Stock.ObtieneFormatoImportacion: the layout configured in "ImportaMov" (group "DATOS").
void ObtieneFormatoImportacion(QString& Descripcion, QString& Formato, QString& Separador);

}  // namespace Stock

namespace voucher::importacion {

// The lines of a file's bytes (Windows-1252): split at CR LF or at a lone CR; a last line without
// its end counts, an empty text after the last line end does not.
QStringList LineasArchivo(const QByteArray& bytes);

// A purchase-order file: its name without folder, trimmed, is longer than 20 characters and
// begins with "OC_" (case ignored).
bool EsArchivoOrdenCompra(const QString& nombreArchivo);

// One file line read by its layout.
struct LineaImportada {
  QString codigo;          // cleaned and trimmed
  QString descripcion;     // cleaned and trimmed; empty for the layouts that carry none
  QString unidad;          // purchase-order files only
  QString textoCantidad;   // the quantity field as the file holds it, cleaned
  bool cantidadLeida = true;  // false: the field is not blank and is not a number
  double cantidad = 0;     // four decimals, as single precision; 0 for a blank field
};

// The line split at the separator (letter case ignored) and its fields taken by the layout
// ("CDC": code, description, quantity; "CCD": quantity, code, description; "CC" and "C": code,
// quantity; purchase order: code, unit, quantity, with ","). Fewer than two fields: nothing.
std::optional<LineaImportada> LeeLinea(const QString& linea, const QString& formato, const QString& separador,
                                       bool ordenCompra);

// The quantity as the quantity cell takes it: a leading blank for a value that is not negative
// ("-" otherwise), a point as decimal separator, no zero before the point under 1, the shortest
// form with up to seven significant digits (2 -> " 2", 1.5 -> " 1.5", 0.5 -> " .5").
QString TextoCantidad(double cantidad);

}  // namespace voucher::importacion

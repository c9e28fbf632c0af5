#pragma once
// A report definition of the program: a text file (docs/reports.md) read into the form it
// describes. A file with a line "forma: <nombre>" stands for the definition "<nombre>.qxr" of the
// same folder (or of the program folder), refined by the file's later lines (title, table, more
// elements), so that one form serves many report names.
#include <QList>
#include <QString>
#include <QStringList>

namespace printing {

// One element of a form: a text, an image, a bar code (Code 128 of its text, with the digits
// under it), a box or a line, in mm on the page (detail elements: from the top of their line).
struct ElementoInforme {
  enum class Clase { Texto, Imagen, Caja, Linea, Barras };
  QString zona;       // "ENCABEZADO", "PIE" or "DETALLE"
  QString tipoFila;   // detail elements: the row kind they print ("IN", "M", "PIE", "*"...)
  Clase clase = Clase::Texto;
  double x = 0, y = 0, ancho = 0, alto = 0;
  double tamano = 9;          // points
  bool negrita = false;
  bool code39 = false;        // a bar code in Code 39 (its text's "*" start and stop marks dropped)
  Qt::Alignment alineacion = Qt::AlignLeft;
  QString condicion;          // "{TABLA.CAMPO}=VALOR", "{TABLA.CAMPO}!=VALOR" or "{...}" (not empty)
  QString contenido;          // the text with its fields, or the image's field
};

// A column of a list form.
struct ColumnaInforme {
  QString titulo;
  double ancho = 30;
  QString campo;  // the field name of the rows
};

// A table a record form reads beside those of the selection: its rows whose columns (one, or
// several joined as texts: "SUCURSAL+NUMERO+LETRA") equal fields of the tables read before it.
struct EnlaceInforme {
  QString tabla;
  QStringList columnas;  // each "COLUMNA" or "COLUMNA+COLUMNA..."
  QStringList campos;    // the field each equals: "TABLA.CAMPO"
};

struct DefinicionInforme {
  // Registro: one page of header elements over the first row of each table the selection names,
  // every table read by its own conditions (a selection of conditions joined by AND only).
  enum class Datos { Comprobante, Lista, Registro };
  QString archivo;            // the file read (the form's own, after the alias)
  QString titulo;
  Datos datos = Datos::Lista;
  double anchoPagina = 210, altoPagina = 297;
  double detalleDesde = 90, detalleHasta = 230, altoLinea = 5;
  QString tabla;              // list forms: the table read when the selection names none
  QList<ElementoInforme> elementos;
  QList<ColumnaInforme> columnas;  // list forms: none = every column of the rows
  QList<EnlaceInforme> enlaces;    // record forms: tables read after the selection's, in order
};

// Reads the definition at `ruta` (the name found without regard to letter case; a bare report
// name, without folder or ending, that names no file is "<name>.rpt" of the program folder).
// Raises a vb::VbError (the report printer's error) when it is missing or cannot be read.
DefinicionInforme LeeDefinicionInforme(const QString& ruta);

}  // namespace printing

#pragma once
// A spreadsheet workbook (.xlsx) read back as the spreadsheet application would find it: the
// cells of one sheet with their values, types, formulas and styles, the column widths and the
// page orientation. Read with libminizip and QXmlStreamReader, independent of the writer.
#include <QMap>
#include <QString>
#include <optional>

namespace qxtest {

struct CeldaLeida {
  QString valor;        // the stored value (a shared or inline string resolved; a number as written)
  bool texto = false;   // stored as a text
  QString formula;      // without "="
  QString formato;      // number format code ("General" when none)
  bool negrita = false;
  double tamano = 0;
  QString colorFuente;  // "RRGGBB", "" when none
  QString relleno;      // "RRGGBB" of a solid fill, "" when none
  bool bordes = false;  // any border
};

class LibroLeido {
 public:
  // Reads sheet `hoja` (from 1) of the file; nullopt when it is no workbook.
  static std::optional<LibroLeido> Abrir(const QString& ruta, int hoja = 1);

  // The cell at "B3"; an absent cell comes back empty.
  CeldaLeida Celda(const QString& referencia) const { return celdas_.value(referencia); }
  bool Existe(const QString& referencia) const { return celdas_.contains(referencia); }
  // Column width (from 1); nullopt when the column has no width of its own.
  std::optional<double> Ancho(int columna) const;
  bool Horizontal() const { return horizontal_; }
  int CantidadHojas() const { return hojas_; }
  const QMap<QString, CeldaLeida>& Celdas() const { return celdas_; }

 private:
  QMap<QString, CeldaLeida> celdas_;
  QMap<int, double> anchos_;
  bool horizontal_ = false;
  int hojas_ = 0;
};

}  // namespace qxtest

#pragma once
// A spreadsheet workbook as the exports build it: sheets of cells addressed by row and column
// from 1, each cell with its value (number, text, date, formula) and its look (number format,
// font colour, size and bold, a fill of the default palette, borders), column widths in
// character units, a column number format and the page orientation. The workbook lives in memory
// and Guardar writes it as an .xlsx file (libxlsxwriter), so a cell may be changed in any order
// before that, as the spreadsheet application allows.
//
// Values are assigned as the spreadsheet application takes a value typed into a cell (Asigna):
// a number stays a number; a date a date; a text that reads as a number becomes a number, one
// that reads "yyyy/mm/dd" (optionally with "hh:mm:ss") a date, "hh:mm:ss" a time; every other
// text stays a text, also one starting with "=" (a name, a description): only AsignaFormula makes
// a formula. A cell or column formatted "@" keeps texts as texts. A date without a format of its
// own shows as a date, a date with its time, or a time, as it holds one; dates are written in the
// spreadsheet's own 1900 calendar, so that every date shows as it is kept.
//
// Colours are given as the suite gives them: a 32-bit value holding red in its lowest byte
// (255 red, 16777215 white). Fills are indices of the default palette (PaletaIndice).
#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "platform/vb/Variant.h"

namespace office {

// The colour of an index of the default palette of the spreadsheet application (1 black,
// 2 white, 3 red, 4 green, 5 blue, 6 yellow ... 15 grey 25 %), as 0xRRGGBB; nullopt for an index
// outside 1..56.
std::optional<unsigned> PaletaIndice(int indice);
// A colour of the suite (red in the lowest byte) as 0xRRGGBB.
unsigned ColorRGB(long colorSuite);

struct Formato {
  QString numero;                   // number format; "" = General
  std::optional<long> colorFuente;  // colour of the suite
  double tamano = 0;                // font size; 0 = the sheet's
  bool negrita = false;
  int relleno = 0;                  // index of the default palette; 0 = no fill
  bool bordes = false;              // all four borders, continuous thin line
  bool operator<(const Formato& o) const;
  bool operator==(const Formato& o) const;
};

struct Celda {
  enum class Tipo { Vacia, Numero, Texto, Fecha, Formula };
  Tipo tipo = Tipo::Vacia;
  double numero = 0;  // Numero; Fecha: the date serial (days since 30/12/1899, time as fraction)
  QString texto;      // Texto; Formula: the formula with its "="
  Formato formato;
  bool usada = false;  // made by Cells (a formatted empty cell is written too)
};

class Hoja {
 public:
  explicit Hoja(QString nombre) : nombre_(std::move(nombre)) {}
  const QString& Nombre() const { return nombre_; }

  // The cell (created empty when needed). Row and column from 1; raises 1004 outside the sheet.
  Celda& Cells(int fila, int columna);
  const Celda* Celda_(int fila, int columna) const;
  // Assigns a value as typed into the cell (see the header's note).
  void Asigna(int fila, int columna, const vb::Variant& valor);
  void AsignaFormula(int fila, int columna, const QString& formula);

  // Column width in character units; nullopt = the default width.
  void FijaAnchoColumna(int columna, double ancho);
  std::optional<double> AnchoColumna(int columna) const;
  // A whole column's number format: the cells of the column without a number format of their
  // own show with it.
  void FijaFormatoColumna(int columna, const QString& formato);
  QString FormatoColumna(int columna) const;
  // Every column holding a value gets the width of its widest shown text. The widest text of each
  // column is kept as cells are assigned, so that fitting again after each cell stays cheap.
  void AjustaColumnas();
  // The font size of the cells that set none.
  void FijaTamanoFuente(double tamano) { tamanoFuente_ = tamano; }
  double TamanoFuente() const { return tamanoFuente_; }

  void FijaHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool Horizontal() const { return horizontal_; }

  // The text the cell shows (its number format applied as far as the exports use formats).
  QString TextoMostrado(int fila, int columna) const;
  int UltimaFila() const;
  int UltimaColumna() const;
  // Every cell made so far, row by row and column by column: f(fila, columna, celda).
  template <typename F>
  void RecorreCeldas(F&& f) const {
    for (size_t r = 0; r < filas_.size(); ++r)
      for (size_t c = 0; c < filas_[r].size(); ++c)
        if (filas_[r][c].usada) f(static_cast<int>(r) + 1, static_cast<int>(c) + 1, filas_[r][c]);
  }
  const std::map<int, double>& Anchos() const { return anchos_; }
  const std::map<int, QString>& FormatosColumna() const { return formatosColumna_; }

 private:
  QString nombre_;
  std::vector<std::vector<Celda>> filas_;  // [fila - 1][columna - 1]
  std::map<int, double> anchos_;
  std::map<int, QString> formatosColumna_;
  void AsignaValor(Celda& c, int columna, const vb::Variant& valor);
  void Anota(int fila, int columna, bool habia);
  int Largo(int fila, int columna, const Celda& c) const;
  std::map<int, int> largos_;  // widest shown text per column, in characters
  std::vector<int> sucias_;    // columns whose widest text must be measured again
  bool ajustada_ = false;
  double tamanoFuente_ = 11;
  bool horizontal_ = false;
};

class Libro {
 public:
  // A new workbook with `hojas` sheets ("Hoja1", "Hoja2"...; at least one); the first is active.
  explicit Libro(int hojas = 1);
  int CantidadHojas() const { return static_cast<int>(hojas_.size()); }
  Hoja& Hojas(int indice);  // from 1
  Hoja& HojaActiva() { return hojas_.front(); }

  // Writes the workbook to `ruta` (an existing file is replaced). False with the reason in
  // `error` when it cannot be written.
  bool Guardar(const QString& ruta, QString* error = nullptr) const;

 private:
  std::vector<Hoja> hojas_;
};

// The date serial of the spreadsheet (days since 30/12/1899, the time as a fraction).
double SerialFecha(const QDateTime& fecha);

}  // namespace office

#pragma once
// A spreadsheet workbook as the exports build it: sheets of cells addressed by row and column
// from 1, each cell with its value (number, text, date, formula) and its look (number format,
// font colour, size and bold, a fill of the default palette, borders), column widths in
// character units, a column number format and the page orientation.
//
// The workbook is written while it is built (libxlsxwriter's constant-memory mode, its pieces
// kept in the workstation's temporary folder), so that a sheet of a million rows takes no more
// memory than one of ten: each sheet keeps only the row in course. Rows are written in order:
// the cells of one row may be set in any order, and a row is written out when a later row of its
// sheet is touched (or when the workbook is saved); a cell of a row already written raises 1004.
// Column widths and formats, the font size and the orientation may change until the save.
// Guardar writes the file once.
//
// Values are assigned as the spreadsheet application takes a value typed into a cell (Asigna):
// a number stays a number; a date a date; a text that reads as a number becomes a number, one
// that reads "yyyy/mm/dd" (optionally with "hh:mm:ss") a date, "hh:mm:ss" a time; every other
// text stays a text, also one starting with "=" (a name, a description): only AsignaFormula makes
// a formula. A cell or column formatted "@" keeps texts as texts. A date without a format of its
// own shows as a date, a date with its time, or a time, as it holds one; dates are written in the
// spreadsheet's own 1900 calendar, so that every date shows as it is kept. A cell without a
// number format of its own takes its column's format as it stands when the cell's row is written.
//
// Colours are given as the suite gives them: a 32-bit value holding red in its lowest byte
// (255 red, 16777215 white). Fills are indices of the default palette (PaletaIndice).
#include <QDateTime>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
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

struct Escritor;
using lxw_format_ref = void*;  // the library's cell format

class Hoja {
 public:
  Hoja(QString nombre, Escritor* escritor, void* hoja);
  const QString& Nombre() const { return nombre_; }

  // The cell (created empty when needed) of the row in course or of a later row (the rows before
  // it are then written out). Row and column from 1; raises 1004 outside the sheet or on a row
  // already written.
  Celda& Cells(int fila, int columna);
  // Assigns a value as typed into the cell (see the header's note).
  void Asigna(int fila, int columna, const vb::Variant& valor);
  void AsignaFormula(int fila, int columna, const QString& formula);
  // Assigns a date (its serial, the day alone) or a time of day (the serial's fraction, whole
  // seconds) as Asigna takes its text "yyyy/mm/dd" or "hh:mm:ss", without writing and reading
  // that text: a cell or column formatted "@" gets the text.
  void AsignaFecha(int fila, int columna, double serial, bool soloHora);

  // Column width in character units; nullopt = the default width.
  void FijaAnchoColumna(int columna, double ancho);
  std::optional<double> AnchoColumna(int columna) const;
  // A whole column's number format: the cells of the column without a number format of their
  // own show with it (those of rows written from then on).
  void FijaFormatoColumna(int columna, const QString& formato);
  QString FormatoColumna(int columna) const;
  // Every column holding a value gets the width of its widest shown text. The widest text of each
  // column is kept as rows are written, so that fitting again after each cell stays cheap.
  void AjustaColumnas();
  // The font size of the cells that set none.
  void FijaTamanoFuente(double tamano) {
    tamanoFuente_ = tamano;
    ultimoFormato_.clear();
  }
  double TamanoFuente() const { return tamanoFuente_; }

  void FijaHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool Horizontal() const { return horizontal_; }

  // The text a cell shows in this sheet (its number format, or its column's, applied as far as
  // the exports use formats).
  QString TextoMostrado(int columna, const Celda& c) const;

 private:
  friend class Libro;
  QString nombre_;
  Escritor* escritor_;
  void* hoja_;                 // the library's worksheet
  int fila_ = 0;               // the row in course (0: none yet)
  std::vector<Celda> celdas_;  // its cells, [columna - 1]
  std::map<int, double> anchos_;
  // The column formats given, [columna - 1]; nullopt: none.
  std::vector<std::optional<QString>> formatosColumna_;
  // The widest shown text per column of the rows measured, in characters, [columna - 1]; -1: the
  // column has held no value yet.
  std::vector<int> largos_;
  // The widths of the columns measured stand as the last fitting left them (neither a width
  // measured nor a width given since): fitting again changes nothing.
  bool anchosAjustados_ = false;
  double tamanoFuente_ = 11;
  bool horizontal_ = false;
  // The text of the cell being written, for the library (UTF-8), kept from cell to cell.
  std::string utf8_;
  QByteArray utf8Ancho_;
  const char* Utf8(const QString& t);
  const QString& FormatoDeColumna(int columna) const;
  void AsignaValor(Celda& c, int columna, const vb::Variant& valor);
  // The library's format of a cell's look with the number format `numero`, the ones of the
  // column's last cells tried first.
  lxw_format_ref FormatoCelda(int columna, const Formato& f, const QString& numero);
  // The last two formats each column used, [columna - 1].
  struct FormatosColumna {
    std::array<std::pair<Formato, lxw_format_ref>, 2> usados{};
    int proximo = 0;
  };
  std::vector<FormatosColumna> ultimoFormato_;
  // The length of the cell's shown text in characters of the sheet's font; when that cannot be
  // more than `hasta`, any length up to `hasta` (the text is then not worked out).
  int Largo(int columna, const Celda& c, int hasta) const;
  void MideFila();
  void EscribeFila();
  void Termina();
};

class Libro {
 public:
  // A new workbook with `hojas` sheets ("Hoja1", "Hoja2"...; at least one); the first is active.
  // Its pieces go to the workstation's temporary folder until it is saved.
  explicit Libro(int hojas = 1);
  ~Libro();
  Libro(const Libro&) = delete;
  Libro& operator=(const Libro&) = delete;
  int CantidadHojas() const { return static_cast<int>(hojas_.size()); }
  Hoja& Hojas(int indice);  // from 1
  Hoja& HojaActiva() { return *hojas_.front(); }

  // Writes the workbook to `ruta` (an existing file is replaced): put together beside it as
  // "<ruta>.guardando" and given its name once whole. False with the reason in `error` when it
  // cannot be written; a workbook is saved once (a second call fails).
  bool Guardar(const QString& ruta, QString* error = nullptr);

 private:
  std::unique_ptr<Escritor> escritor_;
  std::vector<std::unique_ptr<Hoja>> hojas_;
};

// The date serial of the spreadsheet (days since 30/12/1899, the time as a fraction).
double SerialFecha(const QDateTime& fecha);

}  // namespace office

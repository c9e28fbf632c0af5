#pragma once
// ModExportarExcel: tabular data written into a new spreadsheet workbook. Two exports share the
// workbook creation (CreaLibroExcel) and the header writer (FormateaEncabezado): a list as the
// lookup windows show it (ExportarGrillaExcel) and the records of a query (ExportarExcelPorRS).
//
// No spreadsheet application runs here: the workbook is written row by row as the rows are read
// (platform/office), so that a long query takes no more memory than a short one, and,
// where the application would be shown (or its print preview), it is saved under a unique name
// in the export folder (CarpetaExportaciones) and handed to the desktop's opener. A recordset
// export given a file name saves it there and opens nothing. One export runs at a time: an
// export asked for while another runs (the notice lets events run) does nothing.
//
// Each step that fails is skipped and the export goes on; nothing is reported to the caller.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace office {
class Libro;
class Hoja;
}  // namespace office
namespace ado {
class Field;
class Recordset;
}  // namespace ado

namespace ModExportarExcel {

// A list view as the list export reads it: its column headers (Text, Width in the list's units,
// Position: the 1-based display position) and its rows (Text of the first column, Checked, the
// row's Width, and SubItems: sub-item k, from 1, at index k - 1, the text of column k + 1).
struct ColumnaLista {
  QString Text;
  double Width = 0;
  int Position = 0;
};
struct ItemLista {
  QString Text;
  bool Checked = false;
  double Width = 0;
  QStringList SubItems;
};
struct ListaExportable {
  std::vector<ColumnaLista> ColumnHeaders;
  std::vector<ItemLista> ListItems;
};

// The variables of an export: the workbook in course, the title lines and the sheet row of the
// column titles. The module has one set; each paged grid control has its own.
struct VariablesExcel {
  std::unique_ptr<office::Libro> mExcelApp;  // the workbook of the export in course
  QString mTituloExcel;
  QString mSubtituloExcel;
  double mFilaExcel = 0;
  VariablesExcel();
  ~VariablesExcel();
  VariablesExcel(const VariablesExcel&) = delete;
  VariablesExcel& operator=(const VariablesExcel&) = delete;
};

// The module state shared by both exports.
struct Estado : VariablesExcel {
  bool exportando = false;
  QString ultimoArchivo;  // the file the last export wrote
  static Estado& Actual();
  void Reset();
};

// The folder of the exported workbooks: "exportaciones/" in the workstation's data folder.
QString CarpetaExportaciones();

// W1-W4: cantHojas 0 becomes 2; a new workbook with that many sheets.
void CreaLibroExcel(std::int16_t& cantHojas);
// H1-H10 on the active sheet; Titulos and Anchos indexed from 0 (index 0 unused).
void FormateaEncabezado(std::int16_t NCols, const std::vector<QString>& Titulos, const std::vector<std::int32_t>& Anchos);

// H1-H10 on the active sheet of `v`, with `fecha` as the date text of the title line.
void EscribeEncabezado(VariablesExcel& v, std::int16_t NCols, const std::vector<QString>& Titulos,
                       const std::vector<std::int32_t>& Anchos, const QString& fecha);
// The fields a recordset export writes (indices in field order), with their titles and widths
// (both from index 1, as the header writer takes them).
struct CamposExportados {
  std::vector<int> campos;
  std::vector<QString> titulos = std::vector<QString>(1);
  std::vector<std::int32_t> anchos = std::vector<std::int32_t>(1, 0);
};
// The start of a recordset export: the title lines kept in `v`, the statement opened on the main
// connection (client-side, read-only) and its fields listed, all but one named "ID" (compared as
// `nombres` says); `v.mFilaExcel` becomes 1. False when the statement could not be opened or gave
// no record; in the latter case a file named ElNombre is deleted. An earlier file of that name
// otherwise stays until the export's whole workbook replaces it.
bool AbreExportacion(VariablesExcel& v, const QString& sql, const QString& ElTitulo, const QString& ElTitulo1,
                     const QString& ElNombre, ado::Recordset& rs, CamposExportados& c,
                     Qt::CaseSensitivity nombres = Qt::CaseSensitive);
// Rules C1 to C3 of the recordset export for one field's value at (fila, columna). `nombres`
// tells how the field name FhUltimoCosto (a date written without its time) is recognised.
void EscribeCampoRecordset(office::Hoja& h, int fila, int columna, const ado::Field& campo,
                           Qt::CaseSensitivity nombres = Qt::CaseSensitive);
// The totals row under the data (rows primera..ultima): each name of CamposTotaliza (split at
// ",") that matches a title (Titulos from index 1, compared as `nombres` says) gets a bold SUM
// of its column on the row under the data. A failing total is skipped.
void EscribeTotales(office::Hoja& h, const QString& CamposTotaliza, const std::vector<QString>& Titulos, int primera, int ultima,
                    Qt::CaseSensitivity nombres = Qt::CaseSensitive);

// The list export (ColFecha1..3: sheet columns formatted as dates beforehand; negative: none).
void ExportarGrillaExcel(const ListaExportable& Lista, bool Preview, bool SoloMarcados, std::int16_t ColFecha1,
                         std::int16_t ColFecha2, std::int16_t ColFecha3);

// The percentage bar of a recordset export drawn by the caller (percentage and text), instead
// of the progress notice.
using DibujoPorcentaje = std::function<void(double porcentaje, const QString& texto)>;

// The recordset export. PicMsg empty: the progress notice (with its cancel button) is used.
void ExportarExcelPorRS(QString& SentenciaSQL, bool Preview, QString& ElTitulo, QString& ElTitulo1, QString& ElNombre,
                        const DibujoPorcentaje& PicMsg, std::int16_t cantHojas, const QString& CamposTotaliza);

// The letters of a 0-based sheet column: 0 "A" ... 25 "Z", 26 "AA" ... 51 "AZ", from 52 "".
// A negative index raises 9.
QString LetraColumnaExcel(std::int16_t indice);

// Where the export would show the workbook: saved under a unique name in the export folder and
// handed to the desktop's opener. The name written; "" when it could not be saved (the operator
// told where and why; nothing opened).
QString MuestraLibro(office::Libro& libro);
// The workbook written to `ruta`; false, with the operator told where and why, when it could not be.
bool GuardaLibro(office::Libro& libro, const QString& ruta);

}  // namespace ModExportarExcel

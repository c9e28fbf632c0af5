#pragma once
// ModAutoSaveCarga: the copy of the sales voucher being entered, kept in a text file of the
// workstation's private temporary folder so that a load that was never saved can be taken up
// again after the program ended abnormally.
//
// The file (Windows-1252, CR LF, owner-only) holds lines of "|"-separated fields:
//   CAB|<the 35 header texts, TXTFIELDS 0 to 34>
//   GRID|<data rows n>|<columns m>
//   ROW|<the m cells of one data row>          (n lines)
// Inside a value "|" is written "\|", a backslash "\\", CR "\r" and LF "\n"; a reader meets other
// backslashes as they are, so files written before those escapes read as before.
//
// A write goes to a new file that replaces the live one only when it is whole (QSaveFile): a crash
// in the middle of a write leaves the previous copy. None of the operations raises or shows
// anything.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace ui {
class FlexGrid;
}

namespace ModAutoSaveCarga {

// What the writer remembers between writes (one per process, kept by the registered autosave):
// whether it wrote, and the bytes of its last whole write. `pasoEscritura`, when set, runs after
// each line handed to the new file (tests hold a write there).
struct EstadoEscritura {
  bool escribio = false;
  QByteArray contenido;
  std::function<void(int linea)> pasoEscritura;
};

// The temporary folder, ending with its separator: the workstation's private temporary folder.
QString CarpetaTemporal();
// The live file of this database, user and program.
QString RutaAutosave();
// The archive name of the live file for `motivo` at `momento` in `carpeta`: the first free one
// (".asv", else "_1.asv", "_2.asv"...).
QString NombreArchivado(const QString& carpeta, const QString& motivo, const QDateTime& momento);

QString EscapaCampo(const QString& texto);
QString DesescapaCampo(const QString& texto);
// A line cut at each separator that no backslash escapes, each field unescaped.
QStringList PartirLinea(const QString& linea);

// Writes the live file from `cabecera` and `grilla`, unless the grid has no data row or, without
// `forzar`, the live file holds exactly what would be written (the last whole write, still in
// place). Every other call writes at once, however soon after the last one: a value confirmed
// by the operator is in the file when the call returns. A failed write is not remembered, so the
// next call tries again. Answers whether a whole file was written.
bool GuardaAutosave(const QStringList& cabecera, const ui::FlexGrid& grilla, bool forzar, EstadoEscritura& estado);
// The writer forgets its last write (the live file was archived): the next call writes.
void OlvidaEscritura(EstadoEscritura& estado);
bool EscribeArchivo(const QString& ruta, const QStringList& cabecera, const ui::FlexGrid& grilla,
                    const std::function<void(int)>& pasoEscritura = {});

// Reads the file at `ruta` (empty: the live file). `cabecera` comes sized to the window's header
// and takes the file's texts (missing ones empty); answers whether the header line was read (the
// caller then puts `cabecera` back into the window). The grid takes the file's rows and, of each,
// the cells of the columns it has (its column count stays). Nothing changes when the file is
// missing, empty, or its first line is not a header line.
bool RestauraAutosave(const QString& ruta, QStringList& cabecera, ui::FlexGrid& grilla);

// A live file with content exists; an empty one is deleted.
bool HayAutosave();
// Renames the live file to its archive name for `motivo`; when that fails the live file stays
// for the next start. Answers whether it was archived (true also when there was none).
bool ArchivaAutosave(const QString& motivo);

}  // namespace ModAutoSaveCarga

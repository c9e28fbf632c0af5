#pragma once
// ModAutoSaveCarga: the copy of the sales voucher being entered, kept in a text file of the
// workstation's private temporary folder so that a load that was never saved can be taken up
// again after the program ended abnormally.
//
// The file (Windows-1252, CR LF, owner-only) holds lines of "|"-separated fields:
//   CAB|<the 35 header texts, TXTFIELDS 0 to 34>[|<the voucher type as the type list shows it>]
//   GRID|<data rows n>|<columns m>
//   ROW|<the m cells of one data row>          (n lines: the article grid)
// then, in a copy of the window (Anexo), what its save needs beside them:
//   LBLTC|<the caption of the source-type label, as shown>
//   LUGARENTREGA|<the delivery place, as the account or the loaded source left it>
//   GRID3|<data rows n>|<columns m>
//   ROW3|<the m cells of one data row>         (n lines: the other-concepts grid, with the row
//                                                that lists the sources loaded together)
//   MONEDA|<the currency the list shows>|<the currency of the source the voucher keeps>|<that
//          source's rate>                      (codes as text, the rate in invariant form; the
//                                                last two empty when the voucher keeps none)
//   TAREAS|<the task lines of the voucher>      (only when it has any: the copy keeps no task
//                                                grid, and a voucher that had tasks cannot come
//                                                back whole from it)
//   REPARTO|<1: ticked for the delivery run, 0: not>|<the delivery box's text>|<the delivery
//          number the header took>            (when the window offers the delivery box or holds
//                                                a run: the save reserves the goods of a ticked
//                                                voucher from its lines and stores it on the run)
//   CORRECCION|<the correction start mode>|<the stored voucher's type>|<its key, 13 characters>|
//          <the source its stored header names, "type|key">|<the stored version it was reloaded
//          as (voucher/save/VersionAlmacenada.h)>     (written last, and only by a window
//                                                that corrects a stored voucher)
//   NUEVO|1                                    (written last by a window that corrects nothing:
//                                                the copy is a voucher of its own)
// A reader of the first three kinds stops after the n article rows, so it reads such a file as
// before, and a reader of the annex passes over a kind it does not know; a file without the later
// kinds (written before them, or with no Anexo) restores the header and the article grid only,
// and leaves the label, the delivery place, the other-concepts grid and the currency as they are;
// a file with the line NUEVO is a voucher of its own; a file with neither was written before
// them, and may be a correction whose stored voucher it does not name.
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

#include "platform/vb/Currency.h"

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

// What a copy keeps of the window beside its header texts and article grid: the source-type
// label's caption, the delivery place, the other-concepts grid and the currency. Read back, the
// grid takes the file's rows when it holds them, and `HayEtiqueta`, `HayLugarEntrega` and
// `HayMoneda` tell whether it held the label, the delivery place and the currency.
struct Anexo {
  QString EtiquetaOrigen;
  QString LugarEntrega;
  ui::FlexGrid* OtrosConceptos = nullptr;
  // The currency the voucher is in (its code; empty when the window shows no currency list), and
  // the currency and rate of the source it keeps them from (a source of another currency loaded
  // without conversion; empty and 0 when none).
  QString Moneda;
  QString MonedaOrigen;
  vb::Currency CotizacionOrigen;
  bool HayEtiqueta = false;
  bool HayLugarEntrega = false;
  bool HayMoneda = false;
  // The stored voucher the copy corrects: the start mode that corrects it ("ModificacionFacturas",
  // "ModificacionRemitos"; empty: the copy is a voucher of its own), its type and key, and the
  // source its stored header names ("type|key", empty when none). Read back, `HayCorreccion`
  // tells whether the file named one.
  QString ModoCorreccion;
  QString TipoCorreccion;
  QString ClaveCorreccion;
  QString OrigenCorreccion;
  // The version of the stored voucher the correction was reloaded as (empty in a copy that did
  // not keep it).
  QString VersionCorreccion;
  bool HayCorreccion = false;
  // Read back: the file says the copy is a voucher of its own (written by a window that
  // corrects nothing).
  bool EsNuevo = false;
  // The task lines the voucher had (none kept in the copy); read back, what the file counts.
  int Tareas = 0;
  // The delivery run as the window had it: the box ticked, the text beside it and the delivery
  // number the header took, written when `HayReparto` (the window offers the box or holds a
  // run). Read back, `HayReparto` tells whether the file kept them.
  bool Reparto = false;
  QString TextoReparto;
  int IdReparto = 0;
  bool HayReparto = false;
};

// Writes the live file from `cabecera`, `grilla` and, when given, `anexo`, unless the grid has no
// data row or, without `forzar`, the live file holds exactly what would be written (the last whole write, still in
// place). Every other call writes at once, however soon after the last one: a value confirmed
// by the operator is in the file when the call returns. A failed write is not remembered, so the
// next call tries again. Answers whether a whole file was written.
bool GuardaAutosave(const QStringList& cabecera, const ui::FlexGrid& grilla, bool forzar, EstadoEscritura& estado,
                    const Anexo* anexo = nullptr);
// The writer forgets its last write (the live file was archived): the next call writes.
void OlvidaEscritura(EstadoEscritura& estado);
bool EscribeArchivo(const QString& ruta, const QStringList& cabecera, const ui::FlexGrid& grilla,
                    const std::function<void(int)>& pasoEscritura = {}, const Anexo* anexo = nullptr);

// Reads the file at `ruta` (empty: the live file). `cabecera` comes sized to the window's header
// and takes the file's texts (missing ones empty); answers whether the header line was read (the
// caller then puts `cabecera` back into the window). The grid takes the file's rows and, of each,
// the cells of the columns it has (its column count stays). `anexo`, when given, takes what the
// file's annex holds: the label, the delivery place, the other-concepts rows into its grid (which
// likewise keeps its column count) and the currency. Nothing changes when the file is missing,
// empty, or its first line is not a header line.
bool RestauraAutosave(const QString& ruta, QStringList& cabecera, ui::FlexGrid& grilla, Anexo* anexo = nullptr);

// What the copy at `ruta` (empty: the live file) lacks of what the writer writes whole, told for
// the operator: empty when it is whole. The writer ends every line with its line end, writes the
// header line, the grid line and as many rows as the grid line counts, each with its cells, and,
// when the annex is written, its label, its delivery place and its other-concepts block whole; a
// file cut by a crash or a disk in the middle of it (or its rows broken) lacks some of that. The
// reader above takes what such a file holds; the program's recovery refuses it. A missing or empty
// file, or a whole one whose first line is no header line, lacks nothing: the reader changes
// nothing.
QString FaltaEnCopia(const QString& ruta);

// A live file with content exists; an empty one is deleted.
bool HayAutosave();
// The correction of a stored voucher, refused in a start that does not correct it, is kept aside
// for the start mode `modo` that does: `ApartaCorreccion` moves the live file out of the live
// file's way (the copy of the next voucher would replace it) to a name of its own for `modo`
// (the live file's name with "_" + `modo`, else "_1", "_2"...; its path to `destino`), and
// `RetomaCorreccion`, in a start of `modo` with no live file, makes the oldest one kept for it
// the live file again, which the start then offers. Each answers whether it moved a file; a
// failed rename leaves the files as they were.
QString RutaCorreccion(const QString& modo);
bool ApartaCorreccion(const QString& modo, QString* destino = nullptr);
bool RetomaCorreccion(const QString& modo);
// Adds to the copy at `ruta` (empty: the live file) the correction line of `anexo`: a copy that
// did not say what it corrects, found to be the correction of a stored voucher, says it from then
// on. Answers whether the whole file was written (a failed write leaves it as it was).
bool AnotaCorreccion(const QString& ruta, const Anexo& anexo);
// Renames the live file to its archive name for `motivo`; when that fails the live file stays
// for the next start. Answers whether it was archived (true also when there was none); the
// archive's path goes to `destino` when given.
bool ArchivaAutosave(const QString& motivo, QString* destino = nullptr);

}  // namespace ModAutoSaveCarga

#pragma once
// The lookup mask file consultas.TQX: fixed records of 1202 bytes (Windows-1252), one per table,
// with the title, the table, the columns ("|A|B|") and the condition of its lookup; and the
// column widths file CONSULTASLEN.TQX beside it (lines of two quoted fields: the table key and
// the widths text " 1440| 2880|"), rewritten through its work file CONSULTASLEN.AUX.
//
// Both files live in the per-workstation data folder and are opened without regard to the
// letter case of their names.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lookup {

// Record layout MascaraConsulta (offsets 0, 100, 200, 700; CR LF at 1200).
struct MascaraConsulta {
  QString Nombre;     // 100
  QString Tabla;      // 100
  QString Campos;     // 500
  QString Condicion;  // 500
};
inline constexpr int kLargoMascara = 1202;
inline const QString kArchivoMascaras = QStringLiteral("consultas.TQX");
inline const QString kArchivoAnchos = QStringLiteral("CONSULTASLEN.TQX");
inline const QString kArchivoAnchosAux = QStringLiteral("CONSULTASLEN.AUX");

// The bytes of one record: every field filled with blanks up to its width (cut when longer).
QByteArray BytesMascara(const MascaraConsulta& registro);
MascaraConsulta MascaraDeBytes(const QByteArray& bytes);
// A field as the readers take it: characters 0 and 255 removed, blanks trimmed.
QString LimpiaCampoMascara(const QString& campo);

// Every record of the file, in order; nullopt when there is no file. Throws vb::VbError when
// the file exists and cannot be read.
std::optional<std::vector<MascaraConsulta>> LeeMascaras(const QString& ruta);
// The first record whose cleaned Tabla equals the trimmed table name (any case).
std::optional<MascaraConsulta> BuscaMascara(const QString& ruta, const QString& tabla);
// Appends a record at record number length / 1202 + 1 (16-bit: at most 32767 records). Throws
// vb::VbError when the file cannot be written.
void AgregaMascara(const QString& ruta, const MascaraConsulta& registro);
// The eleven standard records (a new file is 11 x 1202 bytes).
std::vector<MascaraConsulta> MascarasEstandar();
void EscribeMascarasEstandar(const QString& ruta);

// The path of a file as found on disk, letter case ignored (the path as given when missing).
QString RutaEnDisco(const QString& ruta);
// The folder of the lookup files: the folder of the engine's mask file, else the session's
// program folder; with its trailing separator.
QString CarpetaConsultas();

// ---- The widths file -------------------------------------------------------------------------
// The widths texts of the lines whose key equals `tabla` (any case), in file order ("" list
// when none, or no file).
QStringList AnchosDeTabla(const QString& carpeta, const QString& tabla);
// The widths of one widths text, in twips, up to the first entry that is missing or no number.
// `completo` tells whether all `columnas` were read.
std::vector<double> LeeAnchos(const QString& texto, int columnas, bool* completo = nullptr);
// The widths text of a list of widths (" 1440| 2880|").
QString TextoAnchos(const std::vector<double>& anchos);
// ModGlobal.GrabaAnchosConsulta: the line of `tabla` becomes the last and only one of that
// table; the other lines are kept in order. Every failing step is skipped.
void GrabaAnchosConsulta(const QString& carpeta, const QString& tabla, const QString& anchos);

// ---- Lookup definitions (ModGlobal.LeeMascaraConsulta, ModGlobal.AgregaMascaraTropa) ---------
// The column list (comma-separated; "*" without record) and the search column of a table. The
// article tables get their columns qualified; "STK_MA_ARTICULOS" borrows the record of
// "V_MA_ARTICULOS" with ",Deposito" (",Deposito,Stock,PuntoPedido" when the stock is shown).
void LeeMascaraConsulta(const QString& Tabla, QString& Campos, QString& CampoBusqueda);
// Appends the troop definition of "v_mv_tropa" or "V_MV_TROPA_STOCK" and its widths line; any
// other table changes nothing. No error is reported.
void AgregaMascaraTropa(const QString& Tabla);

}  // namespace lookup

namespace ModGlobal {
// Writes the standard records at the engine's gRutaMascaraConsultas.
void CreaMascaraConsultas();
}  // namespace ModGlobal

#pragma once
// BASES.TXT: the connections registered on this workstation, which the connection dialog
// offers in its list.
//
// The file lives in the per-workstation data folder (its name is found there without regard to
// letter case). It is Windows-1252 text, one record a line, five fields a record separated by
// commas, without quoting and without a header:
//   1 entry name   the database and the server (up to its first ":"), trimmed and in capitals,
//                  joined by " / " ("GESTION / SRV01\SQL"); shown in the list, key of the look-up
//   2 database     as typed, trimmed (for an SQLite connection: the file)
//   3 user         the database login of the connection, as typed (by the suite's convention the
//                  database name)
//   4 (empty)      kept for the layout; no password is ever written here
//   5 server       as typed, trimmed, with ":" and a port when one was typed; for the engines
//                  this platform adds, the engine's label in front (see Plataforma.h):
//                  "POSTGRESQL/host:5432", "SQLITE/"
// Records are only appended; two records may carry the same entry name (a look-up takes the
// first). Each record is its own line (CR LF, CR or LF end it): a field ends at a comma or at the
// line end, its leading blanks are skipped, blank lines are skipped, a record cut short reads its
// missing fields as empty, and fields past the fifth are not read; so a short or damaged line
// never takes fields from the next one. A field therefore cannot hold a comma, a double quote or
// a line break: the writer refuses such a value.
#include <QString>
#include <optional>
#include <vector>

namespace data::acceso {

inline const QString kArchivoBases = QStringLiteral("BASES.TXT");

// The data folder + "BASES.TXT" (an existing file of that name in another letter case is used).
QString RutaBasesPredeterminada();

struct BaseRegistrada {
  QString nombre;    // field 1
  QString base;      // field 2
  QString usuario;   // field 3
  QString clave;     // field 4 (written empty; read as found)
  QString servidor;  // field 5
};

// The entry name of a connection: the database trimmed and in capitals, " / ", the server
// trimmed, in capitals and cut at its first ":".
QString NombreEntrada(const QString& base, const QString& servidor);

class BasesRegistradas {
 public:
  // The registry at `ruta`; with an empty path, RutaBasesPredeterminada() (looked up once, when
  // first needed, and kept).
  explicit BasesRegistradas(const QString& ruta = QString());

  QString Ruta() const;
  void SetRuta(const QString& ruta) { ruta_ = ruta; }
  // Whether something is at the path (a folder there counts, and then fails to be read).
  bool Existe() const;

  // Every record, in file order (none when the file does not exist). Raises vb::VbError when the
  // file exists but cannot be read.
  std::vector<BaseRegistrada> Leer() const;
  // The first record whose entry name, trimmed, equals `nombre` trimmed (letter case counts).
  std::optional<BaseRegistrada> Buscar(const QString& nombre) const;

  // Appends one record (fields trimmed; the fourth empty), creating the file when missing. When
  // the file's last line has no line end, a CR LF goes before the record. Raises vb::VbError 5 when
  // a field holds a comma, a double quote or a line break, and vb::VbError 75 when the file
  // cannot be written.
  void Agregar(const QString& nombre, const QString& base, const QString& usuario, const QString& servidor);

 private:
  mutable QString ruta_;
};

// ULTIMABASE.TXT, beside BASES.TXT in the data folder: the connection last chosen with Conectar
// on this workstation, one record of the same form (entry name, database, user, empty, server with
// the engine's label and the port), rewritten at every Conectar, so that the dialog opens on the
// connection last used. No password is written.
inline const QString kArchivoUltimaBase = QStringLiteral("ULTIMABASE.TXT");
QString RutaUltimaBasePredeterminada();
// The connection last used: nothing when none was recorded (or the file cannot be read).
std::optional<BaseRegistrada> UltimaBase(const QString& ruta = QString());
// Records `base` as the connection last used, in place of the one before. Raises vb::VbError 5
// when a field holds a comma, a double quote or a line break, and vb::VbError 75 when the file
// cannot be written.
void RecuerdaUltimaBase(const BaseRegistrada& base, const QString& ruta = QString());

namespace LBM_Common {
// AgregaBaseRegistrada: appends a record to the registry. The connection's password is not a
// parameter: none is stored.
void AgregaBaseRegistrada(BasesRegistradas& bases, const QString& nombre, const QString& base,
                          const QString& usuario, const QString& servidor);
}  // namespace LBM_Common

}  // namespace data::acceso

/*
 * Reads and writes connection records kept as comma-separated Windows-1252 lines, in a list that
 * only grows and in a second file that holds the last connection used. Both files share one
 * parser, Registros, and one line builder, Linea, so what one writes the other can read back.
 * Reading loads and decodes the whole file on each call and nothing is cached, so a look-up sees
 * records appended meanwhile. Writing builds and checks the line before the disk is touched, then
 * reports failures through vb::Raise.
 */
#include "data/acceso/BasesRegistradas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "platform/util/Sistema.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Ini.h"
#include "platform/vb/Strings.h"

namespace data::acceso {

namespace {

constexpr int kErrAccesoArchivo = 75;  // Path/File access error
// Also the source named in errors from VerificaCampo and RecuerdaUltimaBase, not only in those
// from Agregar.
const QString kOrigen = QStringLiteral("LBM_Common.AgregaBaseRegistrada");

// VB's Trim: blanks only.
QString SinBlancosIniciales(const QString& s) {
  // Blanks at the end stay in the field, so a comparison has to trim again, as Buscar does.
  qsizetype a = 0;
  while (a < s.size() && (s[a] == QLatin1Char(' ') || s[a] == QLatin1Char('\t'))) ++a;
  return s.mid(a);
}

// The records of the file: one a line (CR LF, CR or LF), fields separated by commas, leading
// blanks skipped, blank lines skipped; missing fields read as empty, fields past the fifth are
// not read.
std::vector<BaseRegistrada> Registros(const QString& texto) {
  QString t = texto;
  // The pairs go first, so that the next replacement meets only lone CRs and one line end never
  // counts as two.
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  std::vector<BaseRegistrada> registros;
  for (const QString& linea : t.split(QLatin1Char('\n'))) {
    // Also drops the empty piece that split leaves after a final line end; otherwise UltimaBase
    // would return that piece as the last record.
    if (linea.trimmed().isEmpty()) continue;
    const QStringList campos = linea.split(QLatin1Char(','));
    // A line such as "GESTION / SRV01,GESTION" splits into two pieces, so fields 2 to 4 (counted
    // from 0) come back empty instead of being indexed out of range.
    auto campo = [&](qsizetype k) { return k < campos.size() ? SinBlancosIniciales(campos[k]) : QString(); };
    registros.push_back(BaseRegistrada{campo(0), campo(1), campo(2), campo(3), campo(4)});
  }
  return registros;
}

// The format has no quoting, so a comma inside a value would shift what follows: a database "A,B"
// would be read back as database "A" and user "B". Raises at the first such character.
void VerificaCampo(const QString& valor, const QString& archivo = kArchivoBases) {
  for (QChar c : valor) {
    if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      vb::Raise(vb::ErrInvalidProcedureCall, kOrigen,
                QStringLiteral("El dato \"%1\" contiene una coma, comillas o un salto de linea y no se puede "
                               "registrar en %2.")
                    .arg(valor, archivo));
    }
  }
}

// A record's line as the registry writes it: the fields trimmed, the fourth empty, each checked.
QByteArray Linea(const QString& nombre, const QString& base, const QString& usuario, const QString& servidor,
                 const QString& archivo) {
  // The empty fourth place keeps the server in the fifth: "GESTION /
  // SRV01,GESTION,GESTION,,SRV01".
  const QStringList campos = {vb::Trim(nombre), vb::Trim(base), vb::Trim(usuario), QString(), vb::Trim(servidor)};
  for (const QString& c : campos) VerificaCampo(c, archivo);
  return vb::ToWindows1252(campos.join(QLatin1Char(','))) + "\r\n";
}

}  // namespace

QString RutaBasesPredeterminada() {
  return vb::ResolvePathIgnoringCase(util::CarpetaDatos() + kArchivoBases);
}

// "gestion" on "srv01\sql:1433" gives "GESTION / SRV01\SQL", so two ports of one server share an
// entry name. Only the server is cut, so a colon in an SQLite path survives.
QString NombreEntrada(const QString& base, const QString& servidor) {
  QString srv = vb::Trim(servidor).toUpper();
  const qsizetype dosPuntos = srv.indexOf(QLatin1Char(':'));
  if (dosPuntos >= 0) srv = srv.left(dosPuntos);
  return vb::Trim(base).toUpper() + QStringLiteral(" / ") + srv;
}

BasesRegistradas::BasesRegistradas(const QString& ruta) : ruta_(ruta) {}

QString BasesRegistradas::Ruta() const {
  // A const call may fill in ruta_ here; setting a blank path again makes the next call repeat the
  // look-up.
  if (vb::Trim(ruta_).isEmpty()) ruta_ = RutaBasesPredeterminada();
  return ruta_;
}

bool BasesRegistradas::Existe() const { return QFileInfo::exists(Ruta()); }

std::vector<BaseRegistrada> BasesRegistradas::Leer() const {
  QFile f(Ruta());
  // A missing file just means nothing is registered yet, so it is kept apart from a failed open,
  // which raises.
  if (!f.exists()) return {};
  if (!f.open(QIODevice::ReadOnly)) {
    vb::Raise(vb::ErrFileNotFound, QStringLiteral("frmAcceso.DatosBase"),
              QStringLiteral("No se puede leer %1: %2").arg(f.fileName(), f.errorString()));
  }
  return Registros(vb::FromWindows1252(f.readAll()));
}

std::optional<BaseRegistrada> BasesRegistradas::Buscar(const QString& nombre) const {
  const QString buscado = vb::Trim(nombre);
  for (const BaseRegistrada& r : Leer()) {
    if (vb::Trim(r.nombre) == buscado) return r;
  }
  return std::nullopt;
}

void BasesRegistradas::Agregar(const QString& nombre, const QString& base, const QString& usuario,
                               const QString& servidor) {
  // Built first, so a refused field raises before any folder or file is created.
  const QByteArray registro = Linea(nombre, base, usuario, servidor, kArchivoBases);

  const QString ruta = Ruta();
  QFile f(ruta);
  // Whether the file's last line lacks its line end (the record then needs one first).
  bool sinFinDeLinea = false;
  if (f.exists()) {
    if (!f.open(QIODevice::ReadOnly)) {
      vb::Raise(kErrAccesoArchivo, kOrigen, QStringLiteral("No se puede leer %1: %2").arg(ruta, f.errorString()));
    }
    // An empty file needs no line end before the record, and has no last byte to seek to.
    if (f.size() > 0 && f.seek(f.size() - 1)) {
      char ultimo = 0;
      sinFinDeLinea = f.getChar(&ultimo) && ultimo != '\r' && ultimo != '\n';
    }
    // The same QFile is opened again below for appending, which needs it closed.
    f.close();
  }
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
    vb::Raise(kErrAccesoArchivo, kOrigen, QStringLiteral("No se puede escribir %1: %2").arg(ruta, f.errorString()));
  }
  QByteArray linea;
  if (sinFinDeLinea) linea += "\r\n";
  linea += registro;
  // QFile buffers its writes, so a full disk may show only at the flush; without it the failure
  // would pass unreported when f is destroyed.
  if (f.write(linea) != linea.size() || !f.flush()) {
    vb::Raise(kErrAccesoArchivo, kOrigen, QStringLiteral("No se puede escribir %1: %2").arg(ruta, f.errorString()));
  }
}

QString RutaUltimaBasePredeterminada() {
  return vb::ResolvePathIgnoringCase(util::CarpetaDatos() + kArchivoUltimaBase);
}

std::optional<BaseRegistrada> UltimaBase(const QString& ruta) {
  const QString archivo = vb::Trim(ruta).isEmpty() ? RutaUltimaBasePredeterminada() : ruta;
  QFile f(archivo);
  // Unlike Leer, a failed open is not raised: the caller simply gets no last connection.
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const std::vector<BaseRegistrada> registros = Registros(vb::FromWindows1252(f.readAll()));
  if (registros.empty()) return std::nullopt;
  return registros.back();
}

void RecuerdaUltimaBase(const BaseRegistrada& base, const QString& ruta) {
  const QString archivo = vb::Trim(ruta).isEmpty() ? RutaUltimaBasePredeterminada() : ruta;
  // base.clave is not handed on, so a password held in the record does not reach the file.
  const QByteArray registro = Linea(base.nombre, base.base, base.usuario, base.servidor, kArchivoUltimaBase);
  QDir().mkpath(QFileInfo(archivo).absolutePath());
  // Written whole or not at all: a failure leaves the connection recorded before.
  QSaveFile f(archivo);
  // The data goes to a temporary file that takes the place of the old one only in commit; if an
  // earlier step fails, that file is discarded.
  if (!f.open(QIODevice::WriteOnly) || f.write(registro) != registro.size() || !f.commit()) {
    vb::Raise(kErrAccesoArchivo, kOrigen, QStringLiteral("No se puede escribir %1: %2").arg(archivo, f.errorString()));
  }
}

namespace LBM_Common {
void AgregaBaseRegistrada(BasesRegistradas& bases, const QString& nombre, const QString& base,
                          const QString& usuario, const QString& servidor) {
  bases.Agregar(nombre, base, usuario, servidor);
}
}  // namespace LBM_Common

}  // namespace data::acceso

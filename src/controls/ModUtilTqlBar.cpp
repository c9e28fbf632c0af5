#include "controls/ModUtilTqlBar.h"

#include <QFile>
#include <cmath>

#include "platform/util/Sistema.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Ini.h"
#include "session/ModGlobal.h"

namespace ModUtilTqlBar {

namespace {

QString Entorno(const char* nombre) { return qEnvironmentVariable(nombre).trimmed(); }

// The environment's USERNAME and COMPUTERNAME are, on this platform, the workstation's account
// and name as the platform layer knows them.
QString Cuenta() { return util::UsuarioWindows().trimmed(); }
QString Puesto() { return util::NombrePC().trimmed(); }

}  // namespace

QString CarpetaConBarra(const QString& carpeta) {
  const QString c = carpeta.trimmed();
  if (c.isEmpty()) return QString();
  if (c.endsWith(QLatin1Char('/')) || c.endsWith(QLatin1Char('\\'))) return c;
  return c + QLatin1Char('\\');
}

QString NombreUsuario() {
  const QString u = Cuenta();
  return u.isEmpty() ? QStringLiteral("DEFAULT") : u;
}

QString ParametroDeTexto(const QString& texto, const QString& nombre) {
  const QString c = texto.trimmed();
  if (c.isEmpty()) return QString();
  const QString k = nombre.trimmed().toUpper();
  if (k.isEmpty()) return QString();
  const qsizetype p = c.indexOf(k, 0, Qt::CaseInsensitive);
  if (p < 0) return QString();
  const QString r = c.mid(p + k.size());
  if (!r.trimmed().startsWith(QLatin1Char('='))) return QString();
  QString v = r.trimmed().mid(1).trimmed();
  const qsizetype pc = v.indexOf(QLatin1Char(';'));
  if (pc >= 0) v = v.left(pc);
  v = v.trimmed();
  if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) v = v.mid(1, v.size() - 2);
  return v.trimmed();
}

QString ParametroLineaComandos(const QString& nombre) {
  return ParametroDeTexto(ModGlobal::Estado().LineaComando, nombre);
}

QString NombreBaseDatos() {
  QString v = ParametroLineaComandos(QStringLiteral("@dbname"));
  if (v.isEmpty()) v = ParametroLineaComandos(QStringLiteral("@DbName"));
  if (!v.isEmpty()) return v;
  for (const char* n : {"QRV_DBNAME", "GDBNAME", "DBNAME"}) {
    const QString e = Entorno(n);
    if (!e.isEmpty()) return e;
  }
  return QStringLiteral("DEFAULT");
}

QString RutaCompleta(const QString& archivo) {
  const QString a = archivo.trimmed();
  if (a.isEmpty()) return QString();
  return util::RutaIni(a);
}

QString LeeIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& predeterminado) {
  const QString p = RutaCompleta(archivo);
  if (p.isEmpty()) return predeterminado;
  const QString v = vb::IniFile(p).Read(seccion, clave, predeterminado).left(1023);
  return v.isEmpty() ? predeterminado : v;
}

int NumeroEstilo(const QString& texto) {
  const double n = vb::RoundHalfEven(vb::Val(texto));
  if (!std::isfinite(n) || n > 32767 || n < -32768) return -1;
  return static_cast<int>(n);
}

int EstiloSeccion(const QString& archivo, const QString& seccion) {
  if (seccion.trimmed().isEmpty()) return -1;
  const QString v = LeeIni(archivo, seccion, QStringLiteral("Styles"), QString()).trimmed();
  if (v.isEmpty()) return -1;
  const int n = NumeroEstilo(v);
  if (n < 0 || n >= 100) return -1;
  return n;
}

QString PrimeraSeccionEstilos(const QString& archivo) {
  const QString p = RutaCompleta(archivo);
  if (p.isEmpty()) return QString();
  QFile f(vb::ResolvePathIgnoringCase(p));
  if (!f.open(QIODevice::ReadOnly)) return QString();
  const QString texto = vb::FromWindows1252(f.readAll());
  for (const QString& linea : texto.split(QLatin1Char('\n'))) {
    const QString l = linea.trimmed();
    if (l.size() < 3 || !l.startsWith(QLatin1Char('[')) || !l.endsWith(QLatin1Char(']'))) continue;
    const QString nombre = l.mid(1, l.size() - 2);
    if (nombre.right(6).toUpper() == QLatin1String("STYLES")) return nombre;
  }
  return QString();
}

QString SeccionEstilos(const QString& archivo, const QString& usuario, const QString& baseDatos) {
  const QString U = usuario.trimmed().toUpper();
  const QString B = baseDatos.trimmed().toUpper();
  const QString P = Puesto().toUpper();
  QStringList candidatas;
  if (!U.isEmpty()) {
    candidatas << U + QStringLiteral("Styles");
    if (!P.isEmpty()) candidatas << P + QLatin1Char('|') + U + QStringLiteral("Styles");
  }
  if (!U.isEmpty() && !B.isEmpty()) {
    candidatas << U + QLatin1Char('_') + B + QStringLiteral("Styles");
    if (!P.isEmpty()) candidatas << P + QLatin1Char('|') + U + QLatin1Char('_') + B + QStringLiteral("Styles");
  }
  if (!B.isEmpty()) candidatas << B + QLatin1Char('_') + B + QStringLiteral("Styles");
  for (const QString& s : candidatas) {
    if (EstiloSeccion(archivo, s) >= 0) return s;
  }
  return PrimeraSeccionEstilos(archivo);
}

int EstiloDesdeNumero(int numero) {
  switch (numero) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 4;
    case 4: return 5;
    default: return 2;
  }
}

int EstiloBarraUsuario(const QString& usuario, const QString& baseDatos) {
  QString U = usuario.trimmed().toUpper();
  if (U.isEmpty()) U = NombreUsuario().toUpper();
  QString B = baseDatos.trimmed().toUpper();
  if (B.isEmpty()) B = NombreBaseDatos().toUpper();
  const QString S = SeccionEstilos(kArchivoIni, U, B);
  QString v;
  if (!S.isEmpty()) v = LeeIni(kArchivoIni, S, QStringLiteral("Styles"), QString()).trimmed();
  if (v.isEmpty()) {
    // The utility library's own reader of the same file, under the account's name.
    v = util::LeeIni(kArchivoIni, Cuenta().toUpper() + QStringLiteral("Styles"), QStringLiteral("Styles"),
                     QStringLiteral("0"));
    if (v.isEmpty()) v = LeeIni(kArchivoIni, QStringLiteral("UtilTqlBar_") + B, QStringLiteral("Estilo"), QString()).trimmed();
  }
  if (v.isEmpty()) v = QStringLiteral("4");
  return EstiloDesdeNumero(NumeroEstilo(v));
}

}  // namespace ModUtilTqlBar

/*
 * Builds the text of a desktop entry and writes it to the desktop folder, telling the operator how
 * it ended. CreaAccesoDirecto drives the rest: it settles the path, stops if something is already
 * there, then has the connection values checked and joined into one argument, which passes through
 * quoting and then string escaping before it lands in the Exec line. The text helpers share no
 * state and report refused input by raising vb::VbError, which CreaAccesoDirecto turns into a
 * message. The disk is changed only after the whole text has been built.
 */
#include "data/acceso/AccesoDirecto.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/ui/MsgBox.h"
#include "platform/vb/Error.h"

namespace data::acceso {

namespace {

const QString kOrigen = QStringLiteral("frmAcceso.CmdLineaComando");
const QString kTituloAcceso = QStringLiteral("Acceso Directo");

// "%" is not in this set: it needs no quotes, and ArgumentoExec doubles it whether the argument is
// quoted or not.
bool Reservado(QChar c) {
  static const QString reservados = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
  return reservados.contains(c);
}

// Raises at the first character that the parameter string uses as its own punctuation; an empty
// value passes.
void VerificaValor(const QString& valor) {
  for (QChar c : valor) {
    if (c == QLatin1Char(';') || c == QLatin1Char('=') || c == QLatin1Char('@')) {
      vb::Raise(vb::ErrInvalidProcedureCall, kOrigen,
                QStringLiteral("el dato \"%1\" contiene \";\", \"=\" o \"@\" y no puede ir en la linea de comando")
                    .arg(valor));
    }
  }
}

// An empty result means the text gives no usable name. "Ventas/2" becomes "Ventas-2", while "."
// and ".." are emptied because they name folders.
QString NombreArchivo(const QString& texto) {
  QString n = texto.trimmed();
  n.replace(QLatin1Char('/'), QLatin1Char('-'));
  if (n == QLatin1String(".") || n == QLatin1String("..")) n.clear();
  return n;
}

QString ProgramaEnCurso() { return QCoreApplication::applicationFilePath(); }

}  // namespace

QString ParametrosAccesoDirecto(const QString& servidor, const QString& base, const QString& usuario) {
  VerificaValor(servidor);
  VerificaValor(base);
  VerificaValor(usuario);
  return QStringLiteral(" ; @server=") + servidor + QStringLiteral("; @dbname=") + base + QStringLiteral("; @usuario=") +
         usuario + QStringLiteral("; @Password=; @ParametroAdicional=; ") + kFichaSuite +
         QStringLiteral(" ; @UsuarioLogeado = ; @Caja=;");
}

// Only a blank in first place becomes \s; later blanks stay as they are. A leading blank followed
// by "a", a backslash and "b" gives \sa\\b.
QString ValorDesktop(const QString& texto) {
  QString r;
  r.reserve(texto.size() + 8);
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c == QLatin1Char('\\')) {
      r += QLatin1String("\\\\");
    } else if (c == QLatin1Char('\n')) {
      r += QLatin1String("\\n");
    } else if (c == QLatin1Char('\t')) {
      r += QLatin1String("\\t");
    } else if (c == QLatin1Char('\r')) {
      r += QLatin1String("\\r");
    } else if (c == QLatin1Char(' ') && i == 0) {
      r += QLatin1String("\\s");
    } else {
      r += c;
    }
  }
  return r;
}

QString ArgumentoExec(const QString& argumento) {
  // An empty argument must be quoted, or it would vanish between the separating blanks.
  bool citar = argumento.isEmpty();
  for (QChar c : argumento) citar = citar || Reservado(c);
  QString r;
  if (citar) r += QLatin1Char('"');
  for (QChar c : argumento) {
    // These four are all reserved too, so an argument holding one is always quoted and none goes
    // out unescaped.
    if (citar && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))) {
      r += QLatin1Char('\\');
    }
    // A single "%" would start a field code in an Exec line, so this applies outside quotes as
    // well.
    if (c == QLatin1Char('%')) r += QLatin1Char('%');
    r += c;
  }
  if (citar) r += QLatin1Char('"');
  return r;
}

QString LineaExec(const QString& programa, const QStringList& argumentos) {
  // Only the program's path is refused for "="; the parameter string is full of them and travels
  // as a quoted argument.
  if (programa.contains(QLatin1Char('='))) {
    vb::Raise(vb::ErrInvalidProcedureCall, kOrigen,
              QStringLiteral("la ruta del programa \"%1\" contiene \"=\"").arg(programa));
  }
  QStringList partes{ArgumentoExec(programa)};
  for (const QString& a : argumentos) partes << ArgumentoExec(a);
  // The string escapes are undone before the quoting, so they go on last (a backslash inside a
  // quoted argument is written as four).
  QString linea = partes.join(QLatin1Char(' '));
  // Backslashes go first: done later, this would double the ones that the next three replacements
  // add. A "$" quoted as \$ leaves here as \\$.
  linea.replace(QLatin1String("\\"), QLatin1String("\\\\"));
  linea.replace(QLatin1String("\n"), QLatin1String("\\n"));
  linea.replace(QLatin1String("\t"), QLatin1String("\\t"));
  linea.replace(QLatin1String("\r"), QLatin1String("\\r"));
  return linea;
}

QString ContenidoAccesoDirecto(const QString& nombre, const QString& programa, const QStringList& argumentos,
                               const QString& icono) {
  QString t;
  t += QLatin1String("[Desktop Entry]\n");
  t += QLatin1String("Type=Application\n");
  t += QLatin1String("Version=1.0\n");
  t += QLatin1String("Name=") + ValorDesktop(nombre) + QLatin1Char('\n');
  // LineaExec has already applied the string escapes, so ValorDesktop must not be applied to its
  // result again.
  t += QLatin1String("Exec=") + LineaExec(programa, argumentos) + QLatin1Char('\n');
  t += QLatin1String("Icon=") + ValorDesktop(icono) + QLatin1Char('\n');
  t += QLatin1String("Terminal=false\n");
  return t;
}

QString CarpetaEscritorioPredeterminada() {
  return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// Only computes the path, creating nothing, and returns an empty string when no folder or no name
// can be found. A title that NombreArchivo empties, such as "..", falls back to the executable's
// name without its last suffix.
QString RutaAccesoDirecto(const DestinoAccesoDirecto& destino) {
  const QString carpeta =
      destino.carpetaEscritorio.trimmed().isEmpty() ? CarpetaEscritorioPredeterminada() : destino.carpetaEscritorio;
  const QString programa = destino.programa.isEmpty() ? ProgramaEnCurso() : destino.programa;
  QString nombre = NombreArchivo(destino.titulo);
  if (nombre.isEmpty()) nombre = NombreArchivo(QFileInfo(programa).completeBaseName());
  if (carpeta.trimmed().isEmpty() || nombre.isEmpty()) return QString();
  return QDir(carpeta).filePath(nombre + QStringLiteral(".desktop"));
}

ResultadoAccesoDirecto CreaAccesoDirecto(const DestinoAccesoDirecto& destino, const QString& servidor,
                                         const QString& base, const QString& usuario, ui::Operador& operador) {
  auto fallo = [&](const QString& descripcion) {
    operador.MsgBox(QStringLiteral("Se ha producido un error: ") + descripcion, ui::vbCritical, QStringLiteral("Error"));
    return ResultadoAccesoDirecto::Fallido;
  };
  const QString ruta = RutaAccesoDirecto(destino);
  if (ruta.isEmpty()) return fallo(QStringLiteral("no se encontro la carpeta del escritorio"));
  const QString programa = destino.programa.isEmpty() ? ProgramaEnCurso() : destino.programa;

  // This comes before the values are checked, so an existing entry gives YaExiste even with values
  // that would be refused.
  if (QFileInfo::exists(ruta)) {
    operador.MsgBox(QStringLiteral("El acceso directo ya existe."), ui::vbInformation, kTituloAcceso);
    return ResultadoAccesoDirecto::YaExiste;
  }

  QString contenido;
  try {
    const QString parametros = ParametrosAccesoDirecto(servidor, base, usuario);
    // The visible name keeps a "/" that the file name had to replace.
    const QString titulo = destino.titulo.trimmed().isEmpty() ? QFileInfo(programa).completeBaseName()
                                                              : destino.titulo.trimmed();
    contenido = ContenidoAccesoDirecto(titulo, programa, {parametros}, programa);
  } catch (const vb::VbError& e) {
    return fallo(e.Description());
  }

  // The result is not looked at: if the folder could not be made, opening the file below fails and
  // reports it.
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QSaveFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly)) return fallo(archivo.errorString());
  const QByteArray bytes = contenido.toUtf8();
  // QSaveFile writes to a temporary file and puts it at the path only on commit, so a short write
  // or a failed commit leaves no partial entry there.
  if (archivo.write(bytes) != bytes.size() || !archivo.commit()) return fallo(archivo.errorString());
  // Desktops start only entries marked executable (trusted) by their owner.
  QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadGroup | QFileDevice::ReadOther);

  operador.MsgBox(QStringLiteral("Acceso directo creado correctamente en el escritorio."), ui::vbInformation,
                  kTituloAcceso);
  return ResultadoAccesoDirecto::Creado;
}

}  // namespace data::acceso

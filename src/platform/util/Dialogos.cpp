/*
 * Shows the library's error, file-open and date boxes through an operator object, which the short
 * overloads take from Operador::Actual(). An error box is shown first and logged afterwards,
 * because the log line includes the answer. The log path lives in the shared library state, and an
 * empty path turns logging off. Dates typed by the operator are parsed here and handed back in one
 * fixed format.
 */
#include "platform/util/Dialogos.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include "platform/util/ArchivoErrores.h"
#include "platform/util/Estado.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Codepage.h"


namespace util {

namespace {

// An answer without a name is logged as its number.
QString TextoRespuesta(int respuesta) {
  const QString nombre = ui::NombreRespuesta(respuesta);
  return nombre.isEmpty() ? QString::number(respuesta) : nombre;
}

void AnotaError(const ErrorLib& error, const QString& rutina, int respuesta) {
  const QString ruta = EstadoBiblioteca::Actual().archivoErrores;
  if (ruta.isEmpty()) return;
  QString descripcion = error.descripcion;
  // Line breaks become spaces so that each error stays on one line of the file; a CR LF pair
  // leaves two spaces.
  descripcion.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QString linea = vb::Clock::Actual().Now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QLatin1Char('|') + rutina +
                        QLatin1Char('|') + QString::number(error.numero) + QLatin1Char('|') + descripcion +
                        QLatin1Char('|') + TextoRespuesta(respuesta) + QStringLiteral("\r\n");
  // The box was shown; the line is best effort.
  AgregaArchivoErrores(ruta, vb::ToWindows1252(linea));
}

// 29 gives 2029 and 30 gives 1930.
int AnioDeDosCifras(int anio) { return anio < 30 ? 2000 + anio : 1900 + anio; }

// Day comes first: "050324" is read as 5 March 2024. Text of another shape gives a null QDate, and
// an impossible day such as 31/02/2024 an invalid one, so callers test isValid().
QDate LeeFecha(const QString& texto) {
  const QString s = texto.trimmed();
  static const QRegularExpression conSeparador(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2}|\\d{4})$"));
  static const QRegularExpression sinSeparador(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})$"));
  QRegularExpressionMatch m = conSeparador.match(s);
  if (!m.hasMatch()) m = sinSeparador.match(s);
  if (!m.hasMatch()) return QDate();
  int anio = m.captured(3).toInt();
  if (m.captured(3).size() == 2) anio = AnioDeDosCifras(anio);
  return QDate(anio, m.captured(2).toInt(), m.captured(1).toInt());
}

}  // namespace

int MensajeErrorLib(const ErrorLib& error, int botones, const QString& rutina, ui::Operador& operador) {
  int estilo = botones;
  if (estilo <= 0) estilo = ui::vbAbortRetryIgnore;
  // The bits under 0x70 hold the icon. Style 0 first becomes 2 (Abort/Retry/Ignore), then 18 with
  // the critical icon, while a style that already has an icon is kept.
  if ((estilo & 0x70) == 0) estilo += ui::vbCritical;
  // rutina and descripcion go in through one arg call, so a "%3" inside the routine name is not
  // taken for a placeholder.
  QString prompt = QStringLiteral("Error %1 en %2:\n%3").arg(error.numero).arg(rutina, error.descripcion);
  if (!error.origen.isEmpty()) prompt += QStringLiteral("\nOrigen: ") + error.origen;
  const int respuesta = operador.MsgBox(prompt, estilo, kTituloErrorLib);
  AnotaError(error, rutina, respuesta);
  return respuesta;
}

int MensajeErrorLib(const ErrorLib& error, int botones, const QString& rutina) {
  return MensajeErrorLib(error, botones, rutina, ui::Operador::Actual());
}

int MensajeErrorLib(const ErrorLib& error, const QString& rutina) { return MensajeErrorLib(error, 0, rutina); }

void FijaArchivoErroresLib(const QString& ruta) { EstadoBiblioteca::Actual().archivoErrores = ruta; }

QString ArchivoErroresLib() { return EstadoBiblioteca::Actual().archivoErrores; }

void DialogoComun::MostrarAbrir(ui::Operador& operador) {
  dialogo_.DialogTitle = Titulo;
  // FilterIndex returns to the first entry only when the filter text changes; with the same filter
  // the last choice stays.
  if (dialogo_.Filter != Filtro) {
    dialogo_.Filter = Filtro;
    dialogo_.FilterIndex = 1;
  }
  if (!CarpetaInicial.isEmpty()) dialogo_.InitDir = CarpetaInicial;
  dialogo_.Flags |= ui::cdlOFNFileMustExist | ui::cdlOFNHideReadOnly;
  const QString ruta = operador.ShowOpen(dialogo_);
  // An empty path is the sign of cancelling, and it also overwrites the NombreArchivo of an
  // earlier call.
  Cancelado = ruta.isEmpty();
  NombreArchivo = ruta;
}

void DialogoComun::MostrarAbrir() { MostrarAbrir(ui::Operador::Actual()); }

QString AbreArchivo(const QString& titulo, const QString& filtro) {
  DialogoComun dialogo;
  dialogo.Titulo = titulo;
  dialogo.Filtro = filtro;
  dialogo.MostrarAbrir();
  return dialogo.Cancelado ? QString() : dialogo.NombreArchivo;
}

QString PideFecha(ui::Operador& operador) {
  const QString hoy = vb::Clock::Actual().Now().date().toString(QStringLiteral("dd/MM/yyyy"));
  const QString texto = operador.InputBox(QStringLiteral("Ingrese la fecha (dd/mm/aaaa):"), QStringLiteral("Fecha"), hoy);
  const QDate fecha = LeeFecha(texto);
  return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString PideFecha() { return PideFecha(ui::Operador::Actual()); }

}  // namespace util

// The desktop-mail helper road: the HTML body written to a UTF-8 file, the helper program started
// through the platform launcher with an argument list (no shell) and waited for under a time-out,
// its exit code and output read, every step written to the sending's log file.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "platform/shell/Desktop.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Operador.h"
#include "platform/util/Dialogos.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "sending/EnvioCorreo.h"
#include "sending/EstilosCorreo.h"
#include "sending/eMailAux.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace sending {

namespace {

// These are 32-bit hexadecimal codes read as signed numbers: 0x8004000A is 2147745802 unsigned,
// and subtracting 4294967296 gives -2147221494. The first two go to the error dialog inside the
// send; kErrorTiempo is raised to the caller.
constexpr int kErrorDestinatario = -2147221494;  // 8004000A
constexpr int kErrorCodigo = -2147221501;        // 80040003
constexpr int kErrorTiempo = -2147221405;        // 80040063

}  // namespace

// The result ends in a slash, so callers append a file name directly; a path that already ends in
// one is left as it is.
QString EnvioCorreo::GetWindowsTempFolder() {
  QString t = QDir::tempPath();
  if (!t.endsWith(QLatin1Char('/'))) t += QLatin1Char('/');
  return t;
}

// Builds a name and creates nothing. Prefix "quivtql_mail_body" with "html" gives
// "quivtql_mail_body_yyyyMMdd_HHmmss_n.html" in the temporary folder; the dot is added only when
// Ext lacks it.
QString EnvioCorreo::TempFilePath(const QString& Prefix, const QString& Ext) {
  QString ext = Ext;
  if (!ext.startsWith(QLatin1Char('.'))) ext.prepend(QLatin1Char('.'));
  // The upper bound is exclusive, so n runs from 0 to 1000000. It tells apart names made within
  // the same second, which the time stamp cannot.
  const quint32 n = QRandomGenerator::global()->bounded(1000001u);
  return GetWindowsTempFolder() + Prefix + QLatin1Char('_') +
         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) + QLatin1Char('_') + QString::number(n) +
         ext;
}

void EnvioCorreo::SaveUtf8(const QString& FilePath, const QString& Text) {
  QFile f(FilePath);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    vb::Raise(75, QStringLiteral("SaveUtf8"), QStringLiteral("No se pudo escribir el archivo ") + FilePath);
  // The UTF-8 byte order mark goes before the text, so that a reader which looks for it does not
  // take accented letters for another code page.
  f.write("\xEF\xBB\xBF");
  f.write(Text.toUtf8());
  if (f.error() != QFileDevice::NoError)
    vb::Raise(75, QStringLiteral("SaveUtf8"), QStringLiteral("No se pudo escribir el archivo ") + FilePath);
}

// Opens and closes the file for each entry, creating it if needed. No handle stays open between
// entries, which matters because the helper receives this same path as its --log-file. Failure to
// open raises error 75, so callers need a handler.
void EnvioCorreo::AppendLogFile(const QString& LogPath, const QString& Line) {
  QFile f(LogPath);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
    vb::Raise(75, QStringLiteral("AppendLogFile"), QStringLiteral("No se pudo escribir el archivo ") + LogPath);
  const QString entrada =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" | ") + Line;
  // Latin-1 holds one byte per character, and characters outside it are lost in the log. A text of
  // several lines gets one time stamp, at its start.
  f.write(entrada.toLatin1() + "\r\n");
}

// Takes the recipient, subject, body and attachments from the window's fields and blocks until the
// helper ends or EsperaAyudanteMs passes. Most failures are handled here through maneja, whose
// answer decides whether to go on; a time-out leaves as a raised error instead, so the caller must
// be ready to catch it.
void EnvioCorreo::EnviarDesdeOutLook() {
  // maneja captures this by reference and writes it as ETAPA, so it must be set before the step it
  // names.
  QString etapa = QStringLiteral("Lanzador de programas");
  // A relative name is resolved against the program folder and an absolute one is kept. An empty
  // setting yields the folder itself, which the isFile test rejects where a plain existence test
  // would accept it.
  const QString ayudante =
      QDir(util::CarpetaPrograma()).filePath(ModGlobal::Estado().Instalacion.AyudanteCorreoEscritorio.trimmed());
  if (!QFileInfo(ayudante).isFile()) {
    if (!pSilencioso)
      ui::Operador::Actual().MensajeTemporal(QStringLiteral("NO SE ENCUENTRA EL ARCHIVO:\r\n") + ayudante +
                                                 QStringLiteral("\r\nNECESARIO PARA EL ENVIO DE EMAIL POR OUTLOOK"),
                                             QStringLiteral("AVISO AL OPERADOR"), ui::vbCritical, 5);
    // Silent mode suppresses only the notice; the failed sending is recorded either way.
    RegistrarEnvio(true, QStringLiteral("NO SE ENCUENTRA EL ARCHIVO:") + ayudante, QString(), false);
    return;
  }
  const QString para = TXTFIELDS[1].trimmed();
  // "FACTURA PENDIENTE" becomes "Factura pendiente". The emptiness test protects the access to the
  // first character.
  QString asunto = TXTFIELDS[2].toLower();
  if (!asunto.isEmpty()) asunto[0] = asunto[0].toUpper();
  QString adjunto = txtAttach.trimmed();
  QString cuerpo = TXTFIELDS[3];
  // A body that already contains "<html", in any letter case, is not converted again.
  if (!cuerpo.toLower().contains(QStringLiteral("<html"))) cuerpo = eMailAux::TextoAHtml(cuerpo);
  // While these are empty, maneja skips the matching log lines, so errors before the log is named
  // are only shown.
  QString log, archivoCuerpo;
  // The error handling of the road: the error line and the body file's line in the log, then
  // the common error dialog; its answer.
  auto maneja = [&](int numero, const QString& descripcion) {
    if (!log.isEmpty()) {
      try {
        AppendLogFile(log, QStringLiteral("*** ERROR ") + QString::number(numero) + QStringLiteral(" - ") + descripcion +
                               QStringLiteral(" | ETAPA: ") + etapa);
        if (!archivoCuerpo.isEmpty())
          AppendLogFile(log, QStringLiteral("BODYFILE: ") + archivoCuerpo + QStringLiteral(" | EXISTE: ") +
                                 (QFileInfo::exists(archivoCuerpo) ? QStringLiteral("-1") : QStringLiteral("0")));
      } catch (const vb::VbError&) {
        // The log lines of a failure are written when they can be; the failure is shown anyway.
      }
    }
    return ModGlobal::MensajeError(util::ErrorLib(numero, descripcion), ui::kBotonesError,
                                   QStringLiteral("EnviarDesdeOutLook"));
  };
  try {
    // This must stay ahead of the loop that filters the attachments: here the list still holds its
    // .css pieces.
    cuerpo = AplicaEstilosTabla(InsertaHojaEstilos(cuerpo, adjunto));
  } catch (const vb::VbError& e) {
    if (maneja(e.Number(), e.Description()) != ui::vbIgnore) return;
  }
  // The recipient was read once above, so Retry repeats the question. Ignore goes on with an empty
  // --to, and any other answer abandons the sending.
  while (para.isEmpty()) {
    const short r = maneja(kErrorDestinatario, QStringLiteral("Destinatario vacio (--to)."));
    if (r == ui::vbRetry) continue;
    if (r != ui::vbIgnore) return;
    break;
  }
  try {
    // The log is named first so that a failure later in this block can already be written to it.
    log = TempFilePath(QStringLiteral("quivtql_outlook_send"), QStringLiteral("log"));
    // Web pages and style sheets are not documents to attach: only those pieces are dropped.
    QStringList quedan;
    // "a.pdf; B.HTML ;;c.css;D.pdf" becomes "a.pdf;D.pdf": the test uses a lower-case copy, while
    // the kept piece retains its own case.
    for (const QString& p : adjunto.split(QLatin1Char(';'))) {
      const QString l = p.trimmed().toLower();
      if (l.isEmpty() || l.endsWith(QLatin1String(".html")) || l.endsWith(QLatin1String(".htm")) ||
          l.endsWith(QLatin1String(".css")))
        continue;
      quedan << p.trimmed();
    }
    adjunto = quedan.join(QLatin1Char(';'));
    archivoCuerpo = TempFilePath(QStringLiteral("quivtql_mail_body"), QStringLiteral("html"));
    SaveUtf8(archivoCuerpo, cuerpo);
    AppendLogFile(log, QStringLiteral("INICIO - bodyFile=") + archivoCuerpo);
  } catch (const vb::VbError& e) {
    // The answer is not consulted here, because the helper cannot work without the body file.
    maneja(e.Number(), e.Description());
    return;
  }
  shell::LaunchRequest pedido;
  pedido.program = ayudante;
  // Each value is its own list element, so blanks or quotes in the subject need no escaping. The
  // quoted text in linea serves only the log; change both together.
  pedido.arguments = {QStringLiteral("--to"), para, QStringLiteral("--subject"), asunto.trimmed(), QStringLiteral("--log-file"),
                      log, QStringLiteral("--html"), QStringLiteral("--body-file"), archivoCuerpo};
  QString linea = EntreComillas(ayudante) + QStringLiteral("  --to ") + EntreComillas(para) + QStringLiteral(" --subject ") +
                  EntreComillas(asunto.trimmed()) + QStringLiteral(" --log-file ") + EntreComillas(log) +
                  QStringLiteral(" --html --body-file ") + EntreComillas(archivoCuerpo);
  if (!adjunto.isEmpty()) {
    pedido.arguments << QStringLiteral("--attach") << adjunto;
    linea += QStringLiteral(" --attach ") + EntreComillas(adjunto);
  }
  pedido.wait = true;
  pedido.timeoutMs = EsperaAyudanteMs;
  pedido.captureOutput = true;
  pedido.captureError = true;
  pedido.ownGroup = true;
  try {
    AppendLogFile(log, QStringLiteral("CMD=") + linea);
  } catch (const vb::VbError& e) {
    if (maneja(e.Number(), e.Description()) != ui::vbIgnore) return;
  }
  etapa = QStringLiteral("Exec del auxiliar");
  const shell::LaunchResult r = shell::Services::Actual().launcher().Launch(pedido);
  etapa = QStringLiteral("Estado del auxiliar");
  // Tested before the other results, since no usable exit code exists after a time-out.
  if (r.timedOut) {
    // The helper's own process group was stopped; the failure goes to the sender's handling.
    try {
      AppendLogFile(log, QStringLiteral("TIMEOUT esperando EXE. Se intenta taskkill."));
    } catch (const vb::VbError&) {
      // The time-out is raised whether or not its log line could be written.
    }
    vb::Raise(kErrorTiempo, QStringLiteral("EnviarDesdeOutLook"),
              QStringLiteral("Timeout esperando envio por Outlook. Revisa Outlook (alertas / modal). Log: ") + log);
  }
  if (!r.started) {
    maneja(kErrorCodigo, QStringLiteral("No se pudo iniciar ") + ayudante + QStringLiteral(": ") + r.error);
    RegistrarEnvio(true, QStringLiteral("No se pudo iniciar el auxiliar de correo"), QString(), false);
    return;
  }
  etapa = QStringLiteral("Lectura del ExitCode");
  // A helper that started but did not finish counts as -1, which takes it to the failure branch
  // below.
  const int codigo = r.finished ? r.exitCode : -1;
  try {
    AppendLogFile(log, QStringLiteral("ExitCode=") + QString::number(codigo));
    // Reducing to LF first avoids doubling the CR: "a\r\nb\nc" becomes "a\r\nb\r\nc".
    auto crlf = [](QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n")); };
    if (!r.output.isEmpty()) AppendLogFile(log, QStringLiteral("STDOUT:\r\n") + crlf(r.output));
    if (!r.errorOutput.isEmpty()) AppendLogFile(log, QStringLiteral("STDERR:\r\n") + crlf(r.errorOutput));
  } catch (const vb::VbError& e) {
    if (maneja(e.Number(), e.Description()) != ui::vbIgnore) return;
  }
  if (codigo != 0) {
    if (MostrarAntes && !pSilencioso)
      ui::Operador::Actual().MsgBox(QStringLiteral("El envio del Email fallo por las posibles razones:: \r\n") +
                                        QStringLiteral("No se pudo enviar el correo, verifique la configuracion de la cuenta"),
                                    ui::vbOKOnly, QString());
    ErrorCuenta();
    const QString texto = QStringLiteral("EXE devolvio codigo ") + QString::number(codigo) + QStringLiteral("\r\nLog: ") + log +
                          QStringLiteral("\r\n") + r.errorOutput;
    // Retry shows the same error again without relaunching the helper; only Ignore reaches the
    // record below.
    for (;;) {
      const short a = maneja(kErrorCodigo, texto);
      if (a == ui::vbRetry) continue;
      if (a != ui::vbIgnore) return;
      break;
    }
    RegistrarEnvio(true, QString(), QStringLiteral("EXE devolvio codigo ") + QString::number(codigo), false);
  } else {
    // An exit code of zero is the only sign of success used; the captured output is not examined.
    EnvioCorrecto();
  }
  try {
    AppendLogFile(log, QStringLiteral("OK - enviado."));
  } catch (const vb::VbError&) {
    // The last log line is written when it can be; the sending is done.
  }
  // The body file goes; a failure to remove it is of no consequence.
  QFile::remove(archivoCuerpo);
}

}  // namespace sending

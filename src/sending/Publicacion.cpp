/*
 * Publishes mail attachments on the web server and writes the resulting links into the mail or
 * messaging text. uploadAdjuntoWeb is the centre: it copies the file beside the program, sends it
 * by FTP, checks over HTTPS that it answers, and leaves the address in LinkDocumento, or the
 * reason for failing in FalloPublicacion. The messaging option and the budget publication both go
 * through it and read those two fields afterwards. The rest encodes and decodes addresses, posts a
 * file by HTTPS, and builds the budget page link.
 */
#include "sending/Publicacion.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTime>
#include <QUrl>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/net/Http.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Estado.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "printing/printdata/GeneraAuxiliarComprobantes.h"
#include "printing/reports/ImprimirComprobante.h"
#include "sending/Pasos.h"
#include "sending/eMailAux.h"
#include "platform/vb/Codepage.h"
#include "session/Configuracion.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"

namespace sending {

namespace {

const session::AjustesInstalacion& Ajustes() { return ModGlobal::Estado().Instalacion; }

// A silent envio shows no box; the reason still remains in FalloPublicacion for the caller.
void Aviso(const EnvioCorreo& envio, const QString& texto) {
  if (!envio.pSilencioso) ui::Operador::Actual().MsgBox(texto, ui::vbInformation, QStringLiteral("Aviso"));
}

QString QuitaTodo(QString t, const QString& que) { return t.remove(que, Qt::CaseInsensitive); }

// The host of the https side ("host" or "host:port") and of the FTP side (the host alone).
QString HostFtp(const QString& servidor) {
  // The port belongs to the HTTPS side only: "host:8443" gives "host". A text with more than one
  // colon is left whole, since it is not a plain host and port.
  const QString s = servidor.trimmed();
  return s.count(QLatin1Char(':')) == 1 ? s.section(QLatin1Char(':'), 0, 0) : s;
}

QString RutaUrl(const QString& carpeta, const QString& nombre) {
  // The pieces are encoded one by one so that the slashes between them stay separators:
  // "Clientes/7/" and "a b.pdf" give "Clientes/7/a%20b.pdf". Empty pieces vanish, so doubled
  // slashes do no harm.
  QStringList partes;
  for (const QString& p : (carpeta + nombre).split(QLatin1Char('/'), Qt::SkipEmptyParts))
    partes << QString::fromLatin1(QUrl::toPercentEncoding(p));
  return partes.join(QLatin1Char('/'));
}

net::OpcionesHttp OpcionesWeb() {
  net::OpcionesHttp o;
  o.segundosConexion = 5;
  o.segundosLlamada = 20;
  o.archivoCA = Ajustes().ArchivoCAPublicacion;
  return o;
}

}  // namespace

// The parts are joined without padding: 5 March 2024 at 14:07:09 gives "2024351479". The length
// varies, so the text serves as a name suffix and cannot be split back into a date.
QString PublicacionWeb::SelloTiempo(const QDateTime& t) {
  const QDate d = t.date();
  const QTime h = t.time();
  return QString::number(d.year()) + QString::number(d.month()) + QString::number(d.day()) + QString::number(h.hour()) +
         QString::number(h.minute()) + QString::number(h.second());
}

// Gives the bare file name on the server. Pages and style sheets keep their own name, so that
// links between them still work; other files take the requested name, with a time stamp unless the
// name must be kept.
QString PublicacionWeb::NombreWeb(const QString& ArchivoOriginal, const QString& NombreArchivo, const QString& Extension,
                                  bool MantenerNombre, const QDateTime& ahora) {
  if (ArchivoOriginal.contains(QLatin1String(".html"), Qt::CaseInsensitive) ||
      ArchivoOriginal.contains(QLatin1String(".css"), Qt::CaseInsensitive)) {
    QString r = ArchivoOriginal;
    // Both kinds of slash are accepted: "C:\tmp\a.html" gives "a.html".
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return r.section(QLatin1Char('/'), -1);
  }
  const QString nombre = NombreArchivo.isEmpty() ? QStringLiteral("DOCUMENTO_TMP") : NombreArchivo;
  // The extension may come with or without its dot: ".PDF" and "PDF" both end as "name.PDF".
  const QString ext = QString(Extension).remove(QLatin1Char('.'));
  if (MantenerNombre) return nombre + QLatin1Char('.') + ext;
  return nombre + QLatin1Char('_') + SelloTiempo(ahora) + QLatin1Char('.') + ext;
}

// Returns the public address, or an empty text on failure. LinkDocumento gets the same value once
// the upload has been tried; the early returns at the top leave it as it was, which is why callers
// clear it first.
QString PublicacionWeb::uploadAdjuntoWeb(EnvioCorreo& envio, const QString& ArchivoOriginal, const QString& NombreArchivo,
                                         const QString& Extension, bool MantenerNombre, bool EsContrato,
                                         bool EsPresupuesto) {
  FalloPublicacion.clear();
  // The customer code names the folder on the server, so nothing can be uploaded without it.
  const QString codigo = ModGlobal::CfgTq(QStringLiteral("FTP_CODIGOCTA")).trimmed();
  if (codigo.isEmpty()) {
    FalloPublicacion = QStringLiteral("Debe configurar el codigo de cliente!\r\nComuniquese con Varenta.");
    Aviso(envio, FalloPublicacion);
    return QString();
  }
  EstadoSesionEnvio& sesion = EstadoSesionEnvio::Actual();
  // The DoEvents calls below let window events run during the upload, so a second click can arrive
  // here. The guard turns it away before it touches the shared list file and the working copy.
  if (sesion.FtpEnCurso || publicando_) {
    FalloPublicacion = QStringLiteral("Ya hay una transferencia en curso; espere a que termine.");
    Aviso(envio, FalloPublicacion);
    return QString();
  }
  publicando_ = true;
  // Its destructor lowers the flag on every way out, an exception included; otherwise one failure
  // would block all later uploads.
  struct Libera {
    bool& b;
    ~Libera() { b = false; }
  } libera{publicando_};
  if (EsContrato) MantenerNombre = true;
  const QString web = NombreWeb(ArchivoOriginal, NombreArchivo, Extension, MantenerNombre, ModGlobal::FechaServidor());
  const QString programa = util::CarpetaPrograma();
  const QString copia = programa + web;
  QString original = ArchivoOriginal;
  // The path may come quoted, and with the quotes in it no file would be found.
  original.remove(QLatin1Char('"'));
  // True when the attachment already is the working file beside the program. It must then be
  // neither replaced before the upload nor deleted after it, or the original would be lost.
  const bool propia = QFileInfo(original).absoluteFilePath() == QFileInfo(copia).absoluteFilePath();
  // A missing file or a failed copy: the upload is tried all the same and the check decides.
  if (!propia && QFileInfo(original).isFile()) {
    // QFile::copy does not overwrite, so a leftover of the same name has to go first.
    QFile::remove(copia);
    QFile::copy(original, copia);
  }
  // Contracts and budgets have fixed folders, and the contract flag wins if both are set. Other
  // files go by month: code 7 in March 2024 gives "Clientes/7/202403/".
  const QString carpeta = QStringLiteral("Clientes/") + codigo +
                          (EsContrato     ? QStringLiteral("/CONTRATOS/")
                           : EsPresupuesto ? QStringLiteral("/PRESUPUESTOS/")
                                           : QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyyMM")) +
                                                 QLatin1Char('/'));
  bool publicado = false, avisado = false;
  QString direccion;
  {
    ui::DoEvents();
    // The FTP command does not carry the document's name; it points to this list, whose single
    // line names it. The old list is removed first, so a failed write cannot upload the previous
    // document.
    const QString lista = programa + QStringLiteral("ComandosI.txt");
    QFile::remove(lista);
    ui::DoEvents();
    QFile f(lista);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(vb::ToWindows1252(web + QStringLiteral("\r\n")));
    f.close();
    const auto& a = Ajustes();
    QString campo;
    const QString comando = ComandoFTP::Escribe({{QStringLiteral("DOWNLOAD"), QStringLiteral("NO")},
                                                 {QStringLiteral("PUERTO"), a.PuertoPublicacion},
                                                 {QStringLiteral("SERVER"), HostFtp(a.ServidorPublicacion)},
                                                 {QStringLiteral("USUARIO"), a.UsuarioPublicacion},
                                                 {QStringLiteral("PASSWORD"), a.ClavePublicacion},
                                                 {QStringLiteral("ARCHIVO"), QStringLiteral("ComandosI.txt")},
                                                 {QStringLiteral("DIRWEB"), carpeta},
                                                 {QStringLiteral("DIRDESTINO"), programa}},
                                                &campo);
    // An empty command means that a value held the separator ";". campo then names the setting,
    // which the message passes on to the operator.
    if (comando.isEmpty()) {
      FalloPublicacion = QStringLiteral("El valor de ") + campo +
                         QStringLiteral(" de la publicacion web no puede contener \";\". Revise la configuracion.");
      Aviso(envio, FalloPublicacion);
      // The operator has just been told the exact cause, so the general failure message below is
      // skipped.
      avisado = true;
    } else {
      // Owned here for the length of the transfer; entorno only borrows the pointer. Without a
      // creaAviso function the transfer runs with no notice.
      std::unique_ptr<NotificacionFtp> aviso(creaAviso ? creaAviso() : nullptr);
      VAVAZo::EntornoFtp entorno;
      entorno.aviso = aviso.get();
      entorno.abreNavegador = abreNavegador;
      entorno.cierraNavegador = cierraNavegador;
      // Starts as a failure, so a transfer that ends without reporting success is not taken for
      // one.
      bool fallo = true;
      QString carpetaComandos, ultimoFallo;
      entorno.ultimoFallo = &ultimoFallo;
      VAVAZo::ProcesaComandoFTP(comando, fallo, carpetaComandos, entorno);
      // The setting is used whole here, port included, unlike the FTP side, which takes only the
      // host.
      direccion = QStringLiteral("https://") + a.ServidorPublicacion.trimmed() + QLatin1Char('/') + RutaUrl(carpeta, web);
      // An upload the server refused publishes nothing, even when an older file of that name
      // still answers at the address.
      if (fallo) {
        FalloPublicacion = ultimoFallo;
      } else if (!ExisteArchivoHTTPS(direccion)) {
        FalloPublicacion = QStringLiteral("El servidor web no muestra el archivo en ") + direccion + QLatin1Char('.');
      } else {
        publicado = true;
      }
      ui::DoEvents();
    }
  }
  if (publicado) {
    envio.LinkDocumento = direccion;
  } else {
    // The error text is no link: the message gets nothing and the operator is told why.
    envio.LinkDocumento.clear();
    if (!avisado)
      Aviso(envio, QStringLiteral("No se pudo publicar el archivo ") + web + QStringLiteral(" en el servidor web.") +
                       (FalloPublicacion.isEmpty() ? QString() : QStringLiteral("\r\n") + FalloPublicacion));
  }
  // Only the copy made for the upload is removed, whether or not it was published.
  if (!propia && QFile::exists(copia)) QFile::remove(copia);
  return envio.LinkDocumento;
}

// Asks for the headers alone, so a large document is not downloaded just to be checked. Any status
// from 200 to 299 counts; a 404 or no answer at all gives false.
bool PublicacionWeb::ExisteArchivoHTTPS(const QString& Url) {
  const net::RespuestaHttp r = net::Transfiere(Url, "HEAD", QByteArray(), {}, OpcionesWeb());
  return r.respondio && r.estado >= 200 && r.estado < 300;
}

QString PublicacionWeb::URLEncode(const QString& str) {
  // Keeps to the limit of a signed 16-bit counter; longer texts raise an overflow instead of being
  // cut.
  if (str.size() > 32767) throw vb::VbError(6, QStringLiteral("Overflow"));
  QString r;
  for (const QChar c : str) {
    // QChar also counts accented letters as letters, so they pass through unchanged. As an
    // example, "a b/c" gives "a+b%2Fc".
    if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.') ||
        c == QLatin1Char('!')) {
      r += c;
    } else if (c == QLatin1Char(' ')) {
      r += QLatin1Char('+');
    } else {
      const int b = vb::ToWindows1252(c);
      // A character without a Windows-1252 code is sent as a question mark, "%3F". The padding
      // keeps two digits for low codes: a tab gives "%09".
      r += QLatin1Char('%') + QString::number(b < 0 ? '?' : b, 16).toUpper().rightJustified(2, QLatin1Char('0')).right(2);
    }
  }
  return r;
}

// Every failure shows its own message and returns false, so callers need not report it again. The
// file is read whole into memory before it is sent.
bool PublicacionWeb::SubirArchivoHTTPS(const QString& sURL, const QString& sRutaArchivo, const QString& sRutaDestino) {
  auto error = [](const QString& t) { ui::Operador::Actual().MsgBox(t, ui::vbCritical, QStringLiteral("Error")); };
  if (!QFileInfo(sRutaArchivo).isFile()) {
    error(QStringLiteral("Error: El archivo especificado no existe: ") + sRutaArchivo);
    return false;
  }
  QFile f(sRutaArchivo);
  if (!f.open(QIODevice::ReadOnly)) {
    error(QStringLiteral("Se produjo un error: ") + f.errorString());
    return false;
  }
  const QByteArray datos = f.readAll();
  // Nothing read counts as a failure, so an empty document is never posted.
  if (datos.isEmpty()) {
    error(QStringLiteral("Se produjo un error: el archivo esta vacio"));
    return false;
  }
  // The boundary adds the milliseconds of the day in hexadecimal to 27 hyphens. Inside the body it
  // needs two more hyphens in front, and two behind it for the closing one, while the header names
  // it bare.
  const QByteArray limite =
      QByteArray(27, '-') + QByteArray::number(QTime::currentTime().msecsSinceStartOfDay(), 16).toUpper();
  const QByteArray crlf("\r\n");
  QString nombre = sRutaArchivo;
  nombre.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // Only the last part of the path is sent as the file name, so local folders do not reach the
  // server.
  const QByteArray cuerpo = "--" + limite + crlf + "Content-Disposition: form-data; name=\"archivo\"; filename=\"" +
                            vb::ToWindows1252(nombre.section(QLatin1Char('/'), -1)) + "\"" + crlf +
                            "Content-Type: application/octet-stream" + crlf + crlf + datos + crlf + "--" + limite + "--" +
                            crlf;
  QString destino;
  // URLEncode raises on a destination that is too long; caught here, it becomes a message and
  // false like the other failures.
  try {
    destino = URLEncode(sRutaDestino);
  } catch (const vb::VbError& e) {
    error(QStringLiteral("Se produjo un error: ") + e.Description());
    return false;
  }
  const net::RespuestaHttp r =
      net::Transfiere(sURL + QStringLiteral("?ruta_destino=") + destino, "POST", cuerpo,
                      {"Content-Type: multipart/form-data; boundary=" + limite, "Cache-Control: no-cache"}, OpcionesWeb());
  // No answer and a refusing answer are told apart: the first shows the transport's error, the
  // second the status with the server's text.
  if (!r.respondio) {
    error(QStringLiteral("Se produjo un error: ") + r.error);
    return false;
  }
  // Stricter than ExisteArchivoHTTPS: only 200 is a success here.
  if (r.estado == 200) return true;
  error(QStringLiteral("Error en la subida: ") + QString::number(r.estado) + QStringLiteral(" - ") +
        QString::fromUtf8(r.cuerpo));
  return false;
}

// Two results come out: Value receives the decoded text with its spaces, the return value has
// underscores in their place. With Force, "a%2520b+c" leaves "a%20b c" in Value and returns
// "a%20b_c".
QString PublicacionWeb::GetStringFile(QString& Value, bool Force) {
  constexpr QChar kMarca(0);
  QString t = Value;
  // Must come before the decoding, so that a plus written as %2B remains a plus.
  if (Force) t.replace(QLatin1Char('+'), QLatin1Char(' '));
  // Encoded percent signs are set aside first. Otherwise "%2520" would turn into "%20" and then be
  // decoded a second time into a space.
  t.replace(QLatin1String("%25"), QString(kMarca), Qt::CaseInsensitive);
  // Each pass decodes one code wherever it occurs and so removes at least the percent sign it
  // found, which makes the loop end.
  for (qsizetype p = t.indexOf(QLatin1Char('%')); p >= 0; p = t.indexOf(QLatin1Char('%'))) {
    const QString hex = t.mid(p + 1, 2);
    // A percent sign at the very end has no digits after it and raises the type mismatch below.
    bool ok = !hex.isEmpty();
    const int codigo = ok ? hex.toInt(&ok, 16) : 0;
    // toInt would accept a sign or a space around a single digit, so "%+5" has to be turned away
    // by hand.
    if (!ok || hex.startsWith(QLatin1Char('+')) || hex.startsWith(QLatin1Char('-')) || hex.contains(QLatin1Char(' ')))
      throw vb::VbError(13, QStringLiteral("Type mismatch"));
    // A decoded percent sign waits as the mark, so that it is never read as a code again.
    const QChar c = codigo == 0x25 ? kMarca : vb::FromWindows1252(static_cast<unsigned char>(codigo));
    t.replace(QLatin1Char('%') + hex, QString(c), Qt::CaseInsensitive);
  }
  t.replace(kMarca, QLatin1Char('%'));
  t.replace(QLatin1Char('/'), QLatin1Char('\\'));
  // Stored before the last replacement, since replace changes t itself.
  Value = t;
  return t.replace(QLatin1Char(' '), QLatin1Char('_'));
}

// Returns an empty text when the address has no slash. The last piece is held in a local variable
// because GetStringFile rewrites its argument: "x/Mi+doc%20A.pdf" gives "Mi_doc_A.pdf".
QString PublicacionWeb::NombreArchivoDeURL(const QString& url) {
  const qsizetype p = url.lastIndexOf(QLatin1Char('/'));
  if (p < 0) return QString();
  QString ultimo = url.mid(p + 1);
  return GetStringFile(ultimo, true);
}

// An empty result means that the phone or the message is blank; aviso, when given, then receives
// the text for the operator.
QString PublicacionWeb::DireccionMensajeria(const QString& telefono, const QString& mensaje, QString* aviso) {
  if (telefono.trimmed().isEmpty()) {
    if (aviso) *aviso = QStringLiteral("Debe informar el numero de contacto");
    return QString();
  }
  if (mensaje.trimmed().isEmpty()) {
    if (aviso) *aviso = QStringLiteral("Debe informar el mensaje a enviar");
    return QString();
  }
  QString numero = telefono;
  numero.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('/')).remove(QLatin1Char('+'));
  // The prefix is added only when it is not there yet, after the separators are gone: "11 2233-44"
  // becomes "+54911223344".
  if (numero.left(3) != QLatin1String("549")) numero.prepend(QStringLiteral("549"));
  numero.prepend(QLatin1Char('+'));
  // Both values are percent-encoded. A bare plus in a query is commonly read as a space, so the
  // one before the number has to travel as "%2B".
  return QStringLiteral("https://") + Ajustes().ClienteWebMensajeria.trimmed() + QStringLiteral("/send?phone=") +
         QString::fromLatin1(QUrl::toPercentEncoding(numero)) + QStringLiteral("&text=") +
         QString::fromLatin1(QUrl::toPercentEncoding(mensaje));
}

void PublicacionWeb::cmdEnviarWhatsapp_Click(EnvioCorreo& envio) {
  // Brings what the operator typed into the fields before they are used.
  if (envio.Vista()) envio.Vista()->LeeCampos();
  QString aviso;
  const QString url = DireccionMensajeria(envio.txtParaWhatsapp, envio.txtMensajeWhatsapp, &aviso);
  if (url.isEmpty()) {
    ui::Operador::Actual().MsgBox(aviso, ui::vbInformation, QStringLiteral("Aviso"));
    return;
  }
  // The address is already encoded, so strict parsing takes it as it stands and does not try to
  // repair it.
  shell::Services::Actual().opener().Open(QUrl(url, QUrl::StrictMode));
  // The record is written once the address has been handed to the opener; it does not prove that
  // the message was sent.
  envio.RegistrarEnvio(false, QString(), QString(), true);
  envio.pSalir = true;
}

// Index 1 publishes the attachments and composes the messaging text; any other value only goes
// back to mail. Choosing option 1 again uploads again.
void PublicacionWeb::optMetodoEnvio_Click(EnvioCorreo& envio, int Index) {
  if (Index != 1) {
    envio.optMetodoEnvio = 0;
    if (envio.Vista()) envio.Vista()->Refresca();
    return;
  }
  if (envio.Vista()) envio.Vista()->LeeCampos();
  envio.optMetodoEnvio = 1;
  envio.LinkDocumento.clear();
  // The fallback is stored, so later calls keep working with this list even if txtAttach changes.
  if (envio.archAdjunto.isEmpty()) envio.archAdjunto = envio.txtAttach;
  if (!envio.archAdjunto.trimmed().isEmpty()) {
    const QString hoy = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QStringList piezas = envio.archAdjunto.split(QLatin1Char(';'));
    if (piezas.size() == 1) {
      // A voucher is named by its type and key; a file without a type takes today's date, and its
      // extension depends on whether the list mentions ".pdf".
      if (!envio.TC.trimmed().isEmpty())
        uploadAdjuntoWeb(envio, piezas[0], envio.TC + envio.idcomprobante, QStringLiteral("PDF"), false, false, false);
      else
        uploadAdjuntoWeb(envio, piezas[0], hoy,
                         envio.archAdjunto.trimmed().contains(QLatin1String(".pdf"), Qt::CaseInsensitive)
                             ? QStringLiteral("PDF")
                             : QStringLiteral("HTML"),
                         false, false, false);
    } else {
      QString links;
      for (int i = 0; i < piezas.size(); ++i) {
        // Cleared before each piece, because an upload turned away early leaves the field alone
        // and the link of the previous piece would be added twice.
        envio.LinkDocumento.clear();
        // The position keeps the names of one run apart: "20240305_0", "20240305_1". Style sheets
        // are uploaded too, since a page may need them, but their links are left out of the text.
        uploadAdjuntoWeb(envio, piezas[i], hoy + QLatin1Char('_') + QString::number(i), QStringLiteral("PDF"), false,
                         false, false);
        // An attachment that was not published gives no link.
        if (!envio.LinkDocumento.isEmpty() && !envio.LinkDocumento.contains(QLatin1String(".css"), Qt::CaseInsensitive))
          links = envio.LinkDocumento + QStringLiteral("\r\n") + links;
      }
      // Links were put in front of one another, so pieces A and B are listed as B, then A.
      envio.LinkDocumento = links.isEmpty() ? QString() : QStringLiteral("\r\n") + links + QStringLiteral("\r\n");
    }
  }
  const QString mensaje = envio.TXTFIELDS[3];
  QString texto = mensaje.trimmed().isEmpty() ? QString() : mensaje + QStringLiteral("\r\n");
  if (texto.contains(QLatin1String("SALDO CONSOLIDADO DE CAJA "), Qt::CaseInsensitive)) texto.clear();
  // Strips the anchor to plain text, with "'> '" before the shorter "'>" so that no quote is left
  // behind. "<a href='L'> 'T' </a>." ends as "LT".
  for (const char* a : {"<a href='", "'> '", "'>", "' </a>.", "' </a>.", "</a>."}) texto = QuitaTodo(texto, QLatin1String(a));
  // Once the anchor is stripped, the title sticks to the end of the address; the line break
  // separates them again.
  texto.replace(QLatin1String("LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI"),
                QStringLiteral("\r\nLINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI"), Qt::CaseInsensitive);
  if (!texto.trimmed().isEmpty()) texto += QStringLiteral(" \r\n");
  texto += QStringLiteral("\r\n") + envio.TXTFIELDS[2].trimmed();
  if (!envio.LinkDocumento.isEmpty())
    texto += QStringLiteral("\r\n\r\nLink del documento : ") + envio.LinkDocumento.trimmed();
  texto += QStringLiteral("\r\n");
  envio.txtMensajeWhatsapp = texto;
  if (envio.Vista()) envio.Vista()->Refresca();
}

namespace {

// optMetodoEnvio_Click searches for this same wording, so both must change together.
const QString kTituloPresupuesto = QStringLiteral("LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI");

bool EsPresupuestoConLink(const EnvioCorreo& envio) {
  return vb::IgualSinEspacios(envio.TC, "PR") && vb::IgualSinEspacios(envio.GeneralinkPrespuesto, "SI");
}

// ObtenerLink finds an old anchor by its opening "<a href='" and its ending "' </a>.", and the
// messaging text strips the same marks. A change of shape here has to be made there too.
QString AnclaPresupuesto(const EnvioCorreo& envio, int contacto) {
  const QString link = modHelpDeskWeb::LinkPresupuestoWeb(envio.Cuenta, QString::number(contacto).trimmed(), false);
  return QStringLiteral("<a href='") + link + QStringLiteral("'> '") +
         (EsPresupuestoConLink(envio) ? kTituloPresupuesto : QString()) + QStringLiteral("' </a>.");
}

}  // namespace

// With CambiarLink only the anchor in the message is renewed and nothing is uploaded; without it
// the whole publication runs.
void PublicacionWeb::ObtenerLink(EnvioCorreo& envio, const QString& Sucursal, const QString& Numero, const QString& Letra,
                                 bool CambiarLink, const QString& Archivo, const QString& ArchivoAdjunto) {
  if (!CambiarLink) {
    PublicaPresupuesto(envio, Sucursal, Numero, Letra, Archivo, ArchivoAdjunto);
    return;
  }
  const int contacto = envio.ObtenerIdContacto(envio.TXTFIELDS[1]);
  QString texto = envio.TXTFIELDS[3];
  const qsizetype p1 = texto.indexOf(QLatin1String("<a href='"), 0, Qt::CaseInsensitive);
  if (p1 >= 0) {
    // The search starts at the opening mark, so an ending earlier in the text is not matched. The
    // 7 added below is the length of "' </a>.", and a line break takes the anchor's place, so
    // repeated calls do not pile up links.
    const qsizetype p2 = texto.indexOf(QLatin1String("' </a>."), p1, Qt::CaseInsensitive);
    if (p2 > p1) texto = texto.left(p1) + QStringLiteral("\r\n") + texto.mid(p2 + 7);
  }
  // Up to here only the local copy was changed, so for other vouchers the message stays as it was.
  if (!EsPresupuestoConLink(envio)) return;
  envio.TXTFIELDS[3] = texto + QStringLiteral("\r\n") + AnclaPresupuesto(envio, contacto);
}

// The two paths come by value because the method replaces them when it prints the files itself.
// Printing, upload, database record and window fields follow in that order, so a failed upload
// never leaves a record.
void PublicacionWeb::PublicaPresupuesto(EnvioCorreo& envio, const QString& Sucursal, const QString& Numero,
                                        const QString& Letra, QString Archivo, QString ArchivoAdjunto) {
  const int contacto = envio.ObtenerIdContacto(envio.TXTFIELDS[1]);
  if (Archivo.isEmpty()) {
    // The voucher's page and its document, printed into this moment's sending folder.
    util::ImpresorReportes& imp = util::ImpresorReportes::Actual();
    const QString carpeta = ArmaCarpetaEnvio() + QLatin1Char('/');
    Archivo = carpeta + envio.Cuenta + QStringLiteral(".htm");
    imp.Opcion(QStringLiteral("PrintFileName"), Archivo);
    imp.Opcion(QStringLiteral("PrintFileType"), QStringLiteral("22"));
    imp.SetDestino(imp.DestinoArchivo());
    // The generator works on a copy, so the type held by envio stays as it is for the prints that
    // follow.
    QString tc = envio.TC;
    ModGlobal::GeneraAuxiliarComprobantes(tc, Sucursal, Numero, Letra, QStringLiteral("0"), 3, QString(), QString(),
                                          QString(), QString(), QString(), QString(), QString(), false);
    QStringList campos = {QString()};
    const QStringList formulas = {QString()};
    QString seleccion;
    bool contable = false;
    std::int16_t destino = 2;
    ModGlobal::ImprimirComprobante(envio.TC, envio.idcomprobante, QStringLiteral("0"), envio.TC.trimmed(), campos, seleccion,
                                   formulas, destino, false, QString(), QString(), contable, true);
    const QString leido = ModGlobal::Cfg(QStringLiteral("eMail_formatoadjunto")).trimmed();
    const QString formato = leido.isEmpty() ? QStringLiteral("PDF") : leido;
    // As in the voucher preparation, a PDF is first printed as RPT and then converted.
    const QString impreso = vb::IgualSinEspacios(formato, "PDF") ? QStringLiteral("RPT") : formato;
    ArchivoAdjunto = carpeta + envio.Cuenta + QStringLiteral("1.") + impreso;
    imp.Opcion(QStringLiteral("PrintFileName"), ArchivoAdjunto);
    imp.Opcion(QStringLiteral("PrintFileType"), QString::number(eMailAux::TipoDeFormato(impreso, 0)));
    destino = imp.Destino();
    ModGlobal::ImprimirComprobante(envio.TC, envio.idcomprobante, QStringLiteral("0"), envio.TC.trimmed(), campos, seleccion,
                                   formulas, destino, false, QString(), QString(), contable, true);
    if (vb::IgualSinEspacios(formato, "PDF")) {
      const QString pdf = carpeta + envio.Cuenta + QStringLiteral("1.") + formato;
      eMailAux::ExportarArchivo(ArchivoAdjunto, pdf, 31);
      ArchivoAdjunto = pdf;
    }
  }
  {
    // A page that cannot be opened raises here, before anything is uploaded or recorded.
    QFile pagina(Archivo);
    if (!pagina.open(QIODevice::ReadOnly))
      throw vb::VbError(53, QStringLiteral("No se encuentra el archivo ") + Archivo);
    pagina.readAll();
  }
  const QString clave = envio.idcomprobante.trimmed();
  envio.LinkDocumento.clear();
  // Keeps the name without a time stamp, so publishing key K1 again replaces "K1.PDF" and its
  // address stays the same. That name is also the one stored as RUTA_ARCHIVO.
  uploadAdjuntoWeb(envio, ArchivoAdjunto, clave, QStringLiteral("PDF"), true, false, true);
  if (envio.LinkDocumento.isEmpty()) {
    // Nothing was published (the operator was told why): no record says the customer has the
    // document, and the message gets no link to it; the send record keeps the failure, and the
    // document stays attached for the operator's review.
    envio.RegistrarEnvio(true, QStringLiteral("No se pudo publicar el presupuesto ") + clave + QStringLiteral(": ") +
                                   FalloPublicacion,
                         QString(), false);
    // Showing the window again with the document attached leaves the decision to the operator; the
    // message text is not touched on this road.
    envio.txtAttach = ArchivoAdjunto;
    envio.MostrarAntes = true;
    QFile::remove(Archivo);
    if (envio.Vista()) envio.Vista()->Refresca();
    return;
  }
  const QString cuenta = envio.Cuenta.trimmed();
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  auto q = [&](const QString& v) { return db.SQLValue(vb::Variant(v)); };
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM MA_CUENTAS_ARCHIVOS_RELACIONADOS WHERE CUENTA = ") + q(cuenta) +
                        QStringLiteral(" AND NroPresupuesto = ") + q(clave),
                    rs);
  // Looked up by account and budget, so publishing the same budget again does not insert a second
  // row. The answer is taken before the recordset is closed.
  const bool existe = rs.State() == ado::adStateOpen && !rs.Eof();
  if (rs.State() == ado::adStateOpen) db.CierraRecordset(rs);
  if (!existe) {
    const QString ruta = clave + QStringLiteral(".PDF");
    db.gCnn.Execute(QStringLiteral("INSERT INTO MA_CUENTAS_ARCHIVOS_RELACIONADOS (CUENTA, RUTA_ARCHIVO, OBSERVACIONES, "
                                   "EsPresupuesto, NroPresupuesto) VALUES (") +
                    q(cuenta) + QLatin1Char(',') + q(ruta) + QLatin1Char(',') + q(ruta) + QLatin1Char(',') +
                    q(EsPresupuestoConLink(envio) ? QStringLiteral("1") : QStringLiteral("0")) + QLatin1Char(',') + q(clave) +
                    QLatin1Char(')'));
  }
  envio.WebBrowserVisible = false;
  // The whole message is replaced by the anchor, unlike the CambiarLink road, which keeps the rest
  // of the text.
  envio.TXTFIELDS[3] = AnclaPresupuesto(envio, contacto);
  envio.txtAttach = ArchivoAdjunto;
  envio.MostrarAntes = true;
  // The page is deleted on both ways out, also when its path came from the caller.
  QFile::remove(Archivo);
  if (envio.Vista()) envio.Vista()->Refresca();
}

// Each character becomes a group of three: itself and two digits, at the first, second or third
// place in turn. With every digit 5, "ABC" gives "A555B555C". The result has three times the
// length, and an empty text stays empty.
QString modHelpDeskWeb::IntercalaDigitos(const QString& texto, const std::function<int()>& azar) {
  auto digito = [&] {
    // The upper limit of bounded is exclusive, so the digits run from 1 to 9. A supplied azar
    // makes the result repeatable and must return a single digit.
    const int d = azar ? azar() : QRandomGenerator::global()->bounded(1, 10);
    return QChar(QLatin1Char(static_cast<char>('0' + d)));
  };
  QString r;
  for (int i = 0; i < texto.size(); ++i) {
    // Both digits are drawn for each character, a before b, whichever place the character takes; a
    // supplied sequence is used up in that order.
    const QChar a = digito(), b = digito();
    switch (i % 3) {
      case 0:
        r += texto[i];
        r += a;
        r += b;
        break;
      case 1:
        r += a;
        r += texto[i];
        r += b;
        break;
      default:
        r += a;
        r += b;
        r += texto[i];
        break;
    }
  }
  return r;
}

// The unnamed last parameter has no effect on the link. Only the code is interleaved with digits;
// the database id and the contact go in as they are.
QString modHelpDeskWeb::LinkPresupuestoWeb(const QString& codigo, const QString& idContacto, bool) {
  QString base = ModGlobal::Cfg(QStringLiteral("DATABASE_ID_WEB")).trimmed();
  // A blank setting falls back to this id, so the link always carries an ib value.
  if (base.isEmpty()) base = QStringLiteral("106");
  return QStringLiteral("https://") + Ajustes().SitioPresupuestos.trimmed() + QStringLiteral("/ac/budget_file?id=") +
         IntercalaDigitos(codigo) + QStringLiteral("&ib=") + base + QStringLiteral("&idc=") + idContacto.trimmed();
}

}  // namespace sending

namespace sending {

// The object is static because Instalar receives its address, which must stay valid after this
// function returns.
void RegistraPublicacionWeb() {
  // The program's one, made once; each registration starts it afresh, as a new process would.
  static PublicacionWeb publicacion;
  publicacion = PublicacionWeb();
  PublicacionEnvio::Instalar(&publicacion);
}

}  // namespace sending

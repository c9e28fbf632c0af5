// The special mail of an HTML report file to an account, the text file writer of the publishing
// step, the colour text and the opening of an attachment with the program the desktop gives it.
#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include "data/SesionDatos.h"
#include "platform/shell/Shell.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Error.h"
#include "sending/EnvioCorreo.h"
#include "sending/Pasos.h"
#include "sending/eMailAux.h"

namespace sending {

namespace {

// A report file as text: UTF-8 when it is valid UTF-8, else the ANSI code page's Latin-1.
QString TextoArchivo(const QByteArray& datos) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString t = utf8.decode(datos);
  if (!utf8.hasError()) return t;
  return QString::fromLatin1(datos);
}

}  // namespace

void EnvioCorreo::EnviarMail_Especial(const QString& CuentaCodigo, const QString& ArchivoHtml) {
  QString carpeta = util::CarpetaTemporal();
  if (!carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
  MostrarAntes = true;
  ArchivoWeb = ArchivoHtml;
  QString para;
  if (Db().ExisteEnTabla(QStringLiteral("MA_CUENTASADIC"), CuentaCodigo, QStringLiteral("CODIGO")))
    para = Texto(Db().DatosTabla(QStringLiteral("MA_CUENTASADIC"), CuentaCodigo, QStringLiteral("Mail"),
                                 QStringLiteral("CODIGO")));
  const QString usuario = data::SesionDatos::Actual().UsuarioActual;
  if (Db().ExisteEnTabla(QStringLiteral("ta_usuarios"), usuario, QStringLiteral("nombre")))
    TXTFIELDS[0] = Texto(Db().DatosTabla(QStringLiteral("ta_usuarios"), usuario, QStringLiteral("email_usuario"),
                                         QStringLiteral("nombre")));
  if (ArchivoHtml.isEmpty()) {
    if (vista_) vista_->Refresca();
    return;
  }
  QFile f(ArchivoHtml);
  if (!f.open(QIODevice::ReadOnly))
    vb::Raise(53, QStringLiteral("EnviarMail_Especial"), QStringLiteral("File not found: ") + ArchivoHtml);
  // The lines joined with nothing between them: the line ends are dropped.
  QString texto = TextoArchivo(f.readAll());
  f.close();
  texto.remove(QLatin1Char('\r'));
  texto.remove(QLatin1Char('\n'));
  eMailAux::GeneraHojaEstilos(carpeta);
  txtAttach = ArchivoHtml + QLatin1Char(';');
  TXTFIELDS[3] = texto;
  TXTFIELDS[1] = para;
  if (VistaParaMostrar()) vista_->Muestra();
}

void EnvioCorreo::crearArchivo(const QString& ruta, const QString& texto, bool reemplaza) {
  QFile f(ruta);
  // A file that cannot be opened is simply not written.
  if (!f.open(reemplaza ? (QIODevice::WriteOnly | QIODevice::Truncate) : (QIODevice::WriteOnly | QIODevice::Append)))
    return;
  f.write((texto + QStringLiteral("\r\n")).toUtf8());
  QCoreApplication::processEvents();
  f.close();
}

QString EnvioCorreo::ColorARGB(const QString& color) { return eMailAux::ColorAHtml(color); }

void EnvioCorreo::AbrirAdjunto(const QString& ruta, bool mostrar) {
  QString archivo = ruta;
  if (!archivo.contains(QLatin1Char('"')) && archivo.contains(QLatin1Char(' ')))
    archivo = QLatin1Char('"') + archivo + QLatin1Char('"');
  shell::ShellRequest pedido;
  pedido.file = archivo;
  pedido.showCommand = mostrar ? 6 : 0;
  // A path the desktop cannot open: nothing happens and nothing is told.
  shell::ShellExecute(pedido);
}

}  // namespace sending

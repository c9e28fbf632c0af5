/*
 * Turns a failed component call into a log record, and a component's answer of whatever variant
 * type into readable text. The record uses that same conversion for the answer, and credentials
 * are stripped from each part before it is joined.
 */
#include "einvoice/ExcepcionServicio.h"

#include <QStringDecoder>

#include "einvoice/ArchivosARCA.h"
#include "einvoice/XmlARCA.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Conversion.h"

namespace ModFacturacionElectronica {

void GrabaExcepcionServicio(const einvoice::ComponenteWS& componente) {
  if (componente.Excepcion.isEmpty()) return;
  const QString carpeta = CarpetaRegistrosARCA();
  const QString ruta = carpeta + kArchivoExcepciones;
  // Rolled before the append, so a full file is set aside and the new record starts the next one.
  RolaArchivo(ruta, carpeta + kArchivoExcepcionesAnterior);
  const QString registro = QuitaCredencialesXML(componente.Excepcion) + QStringLiteral("\r\n") +
                           QuitaCredencialesXML(componente.Traceback) + QStringLiteral("\r\n") +
                           QuitaCredencialesXML(componente.XMLRequest) + QStringLiteral("\r\n") +
                           QuitaCredencialesXML(TextoRespuestaUTF8(vb::Variant(componente.XMLResponse)));
  AgregaLineaArchivo(ruta, registro, false);
}

QString TextoRespuestaUTF8(const vb::Variant& respuesta) {
  if (respuesta.IsNull() || respuesta.IsEmpty()) return QString();
  try {
    if (respuesta.Type() != vb::VarType::ByteArray) return vb::CStr(respuesta);
    const QByteArray& bytes = respuesta.AsBytes();
    // Stateless makes a sequence cut off at the end count as an error: a final lone byte F3 is
    // refused here and read below as "ó".
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(bytes);
    if (!utf8.hasError() && !texto.isEmpty()) return texto;
    return vb::FromWindows1252(bytes);
  } catch (const std::exception&) {
    // A value that cannot be read as text is no answer to show: the routine reports nothing.
    return QString();
  }
}

}  // namespace ModFacturacionElectronica

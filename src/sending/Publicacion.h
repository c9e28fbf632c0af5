#pragma once
// The web half of the sending window: publishing a document on the suite's web server (FTP
// upload through the command processor, then an https HEAD check of its address), the document
// links of the messaging layout, the messaging web client's send address, the budget page link,
// and the https form upload.
//
// The server's host, FTP port, user and password are installation settings; the password goes
// only into the processor's command (never to a log, a command line or a message), and the FTP
// connection carries it inside TLS whenever the server offers TLS. A publishing fails when the
// upload was refused or the address does not answer; it leaves no link and tells the operator
// why (unless the window is silent); its error text never reaches the customer's message.
#include <QDateTime>
#include <QString>
#include <functional>

#include "sending/ComandoFtp.h"
#include "sending/EnvioCorreo.h"

namespace sending {

class PublicacionWeb : public PublicacionEnvio {
 public:
  QString uploadAdjuntoWeb(EnvioCorreo& envio, const QString& ArchivoOriginal, const QString& NombreArchivo,
                           const QString& Extension, bool MantenerNombre, bool EsContrato, bool EsPresupuesto) override;
  // Link mode (CambiarLink): the budget link of the message renewed for the current recipient.
  // Publish mode: PublicaPresupuesto.
  void ObtenerLink(EnvioCorreo& envio, const QString& Sucursal, const QString& Numero, const QString& Letra,
                   bool CambiarLink, const QString& Archivo, const QString& ArchivoAdjunto) override;
  // Publish mode of a budget: the voucher's page and document printed into a sending folder
  // (when `Archivo` is empty), the document published in the account's budgets folder as the
  // voucher key + ".PDF", its row in MA_CUENTAS_ARCHIVOS_RELACIONADOS written once per account
  // and budget, and the window prepared for review with the budget's anchor as its message and
  // the document as its attachment. A publishing that failed writes no row and leaves the
  // message as it was: the operator is told why, the send record (v_ma_emailmov) keeps the
  // failure, and the document is still attached for review. A missing page, a failed print or a
  // failed read or insert raises to the caller; what was done before stays done.
  void PublicaPresupuesto(EnvioCorreo& envio, const QString& Sucursal, const QString& Numero, const QString& Letra,
                          QString Archivo, QString ArchivoAdjunto);
  void optMetodoEnvio_Click(EnvioCorreo& envio, int Index) override;
  void cmdEnviarWhatsapp_Click(EnvioCorreo& envio) override;

  // Yes when a HEAD request of the address answers 200 to 299.
  static bool ExisteArchivoHTTPS(const QString& Url);
  // The form upload of one file ("archivo") to sURL?ruta_destino=...; yes on status 200 only.
  static bool SubirArchivoHTTPS(const QString& sURL, const QString& sRutaArchivo, const QString& sRutaDestino);
  // Query-value encoding in the ANSI code page: letters, digits and "-_.!" pass, a blank is "+".
  static QString URLEncode(const QString& str);

  // A URL-encoded file name decoded in place in `Value` ("+" a blank when `Force`; "%hh" the
  // character of that code in the ANSI code page, "%25" a percent sign; "/" becomes a backslash); the
  // result is the decoded text with its blanks as "_". A "%" not followed by a hexadecimal code
  // raises a conversion error.
  static QString GetStringFile(QString& Value, bool Force);
  // The decoded file name (GetStringFile with Force) of the address's last segment; empty when
  // the address holds no "/".
  static QString NombreArchivoDeURL(const QString& url);

  // The web name of a published file, at the server's time `ahora`.
  static QString NombreWeb(const QString& ArchivoOriginal, const QString& NombreArchivo, const QString& Extension,
                           bool MantenerNombre, const QDateTime& ahora);
  // Year, month, day, hour, minute and second run together, none with a leading zero.
  static QString SelloTiempo(const QDateTime& ahora);
  // The web client's send address for a phone and a message (the whole text percent-encoded as
  // UTF-8); empty when the number or the message is blank, with the operator's message in `aviso`.
  static QString DireccionMensajeria(const QString& telefono, const QString& mensaje, QString* aviso = nullptr);

  // Why the last uploadAdjuntoWeb published nothing (the server's reply to the refused upload,
  // the program's sentence for a failed connection...); empty after a publishing that worked.
  QString FalloPublicacion;

  // The transfer notice of the publishing (none: not shown).
  std::function<NotificacionFtp*()> creaAviso;
  // The FTP browser window of the processor (opened by a blank command, closed after a run).
  std::function<void()> abreNavegador, cierraNavegador;

 private:
  bool publicando_ = false;
};

namespace modHelpDeskWeb {
// "https://" + site + "/ac/budget_file?id=" + the mixed code + "&ib=" + DATABASE_ID_WEB (106) +
// "&idc=" + the contact.
QString LinkPresupuestoWeb(const QString& codigo, const QString& idContacto, bool flag);
// Each character with two digits 1-9 around it; the character's place in its group of three
// follows the cycle 0, 1, 2 (first, middle, last), the digits fill the other places in the
// order drawn. `azar` gives each digit (default: the system's random source).
QString IntercalaDigitos(const QString& texto, const std::function<int()>& azar = {});
}  // namespace modHelpDeskWeb

}  // namespace sending

namespace sending {
// Installs the program's web publishing in the sending window (PublicacionEnvio), afresh.
void RegistraPublicacionWeb();
}  // namespace sending

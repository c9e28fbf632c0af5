#pragma once
// The FTP command string (ComandoFTP) and its processor VAVAZo.ProcesaComandoFTP: one transfer
// job from connection to close, without asking anything (the error box of a run-time error
// aside), with its progress in the transfer notice.
//
// The string is a list of items "KEY=value;", read by splitting at ";" and each item at its first
// "=" (keys without regard to case, the first item of a key wins), so that a value holding a key
// name cannot redirect the job; the writer refuses a value holding ";".
//
// The connections use TLS whenever the server offers it, verified against the system's
// authorities and the installation's ArchivoCAPublicacion, and only TLS when the installation's
// ExigeTLSFTP is "SI".
//
// One job runs at a time: a second one started while one runs (from the events that run inside a
// transfer) is refused with a notice and returns with its failure flag set.
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include "platform/net/Ftp.h"

namespace sending {

// The transfer notice as the processor drives it (the window FrmNotificacionRecepcioon).
class NotificacionFtp : public net::AvisoTransferencia {
 public:
  // Caption, LblTitulo and LblInfo (each repainted at once).
  virtual void Textos(const QString& caption, const QString& titulo, const QString& info) = 0;
  // Placed above the taskbar, on top, without taking the focus (transparency 220, step 5 twips,
  // 6375 x 2190 twips).
  virtual void Muestra() = 0;
  virtual void Cierra() = 0;
};

// The installation's TLS settings on a client: ExigeTLSFTP ("SI": TLS required) and the extra
// authorities of ArchivoCAPublicacion.
void AplicaTlsInstalacion(net::cFTP& ftp);

namespace ComandoFTP {
// The items of a command string by key (upper case); a last item without its closing ";" is
// left out and named in `sinCierre`.
QMap<QString, QString> Lee(const QString& comando, QString* sinCierre = nullptr);
// The string of the items, in their order; empty, with the key of the faulty value in `error`,
// when a value holds ";".
QString Escribe(const QList<QPair<QString, QString>>& items, QString* error = nullptr);
}  // namespace ComandoFTP

namespace VAVAZo {
// What a run works with besides its command: the notice and the FTP browser window (none: not
// shown).
struct EntornoFtp {
  NotificacionFtp* aviso = nullptr;
  std::function<void()> abreNavegador;    // a blank command
  std::function<void()> cierraNavegador;  // the end of every run
  // Replaces the session's ServidorFTPAlternativo when set.
  const QString* alternativo = nullptr;
  // Receives, when given, the client's last failure text of the run (empty: none): the server's
  // reply to a refused command, or the program's sentence for a failed connection.
  QString* ultimoFallo = nullptr;
};

void ProcesaComandoFTP(const QString& Comando, bool& Fallo, QString& CarpetaComandos,
                       const EntornoFtp& entorno = EntornoFtp());
}  // namespace VAVAZo

}  // namespace sending

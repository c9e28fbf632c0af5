#pragma once
// The sending window FrmEnviar without its widgets: its fields, public variables and steps, so
// that an automatic sending (which never shows the window) and the window itself run the same
// code. The window (sending/widgets/FrmEnviar) shows these fields and calls these steps; when
// the state needs the operator (review before sending, the recipient lookup, the attachment
// dialog), it asks the window through VistaEnvio.
//
// Security: the mail account comes whole from one source (the user's row, else the company's
// configuration, else the installation's fallback account), so that one account's password never
// goes to another account's server; the password is read, handed to the mail component and
// never shown, logged or recorded.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/mail/PyEmail.h"

namespace sending {

class EnvioCorreo;

// The mail account of the window (CargaCuentaCorreo).
struct CuentaCorreoDatos {
  QString Servidor;      // "Gmail", "Hotmail", "OTRO" or a host name
  QString Usuario;       // login and sender address
  QString Password;      // never shown or logged
  QString ServidorOtro;  // the outgoing host of any other choice
  QString De;            // the address put into an empty "De"
  QString Puerto;        // port text
  QString Nombre;        // display name
  QString Autenticacion;
  QString Origen;        // "USUARIO", "EMPRESA", "RESPALDO" or "" (none): where it came from
};

// What the state asks of the window that shows it.
class VistaEnvio {
 public:
  virtual ~VistaEnvio();
  // Shows the window modally for review, until the operator sends or leaves.
  virtual void MuestraModal() = 0;
  // Shows the window without waiting for it to close (the special mail).
  virtual void Muestra() { MuestraModal(); }
  // The window is closed (unloaded).
  virtual void Cierra() = 0;
  // The focus to a field ("De", "Para", "Asunto", "Mensaje", "Nombre").
  virtual void Foco(const QString& campo) = 0;
  // The fields changed: show them again.
  virtual void Refresca() = 0;
  // The window reads its widgets into the state before a command.
  virtual void LeeCampos() = 0;
};

// The web half of the window (publishing attachments, document links, the messaging road). The
// built-in one publishes nothing and sends no message.
class PublicacionEnvio {
 public:
  virtual ~PublicacionEnvio();
  // Publishes one file; the link (or the error text) goes to LinkDocumento. Returns the link.
  virtual QString uploadAdjuntoWeb(EnvioCorreo& envio, const QString& archivo, const QString& nombre,
                                   const QString& extension, bool mantenerNombre, bool contrato, bool presupuesto);
  // The budget link of the message (link mode).
  virtual void ObtenerLink(EnvioCorreo& envio, const QString& sucursal, const QString& numero, const QString& letra,
                           bool soloLink, const QString& archivo, const QString& adjuntos);
  // The switch between the e-mail (0) and messaging (1) layouts.
  virtual void optMetodoEnvio_Click(EnvioCorreo& envio, int indice);
  // The messaging road's send.
  virtual void cmdEnviarWhatsapp_Click(EnvioCorreo& envio);

  static PublicacionEnvio& Actual();
  static PublicacionEnvio* Instalar(PublicacionEnvio* p);
};

// The session-wide values of the sending (they outlive the window).
struct EstadoSesionEnvio {
  QStringList DestinatariosMultiples = {QString()};
  // An FTP job (a publishing) runs: a second one is refused.
  bool FtpEnCurso = false;
  static EstadoSesionEnvio& Actual();
  void Reinicia() { *this = EstadoSesionEnvio(); }
};

class EnvioCorreo {
 public:
  EnvioCorreo();
  ~EnvioCorreo();
  EnvioCorreo(const EnvioCorreo&) = delete;
  EnvioCorreo& operator=(const EnvioCorreo&) = delete;

  void FijaVista(VistaEnvio* vista) { vista_ = vista; }
  VistaEnvio* Vista() const { return vista_; }

  // ---- Fields (TXTFIELDS by DataField: 0 "De", 1 "Para", 2 "Asunto", 3 "Mensaje") ----------
  QString TXTFIELDS[4];
  QString& Campo(const QString& dataField);
  QString txtAttach;
  bool ChkAutomatico = false;
  // Contact boxes: their text and whether they show their prompt (no value).
  QString TxtNombre, TxtCargo, TxtTelefono;
  bool NombreEsAviso = false, CargoEsAviso = true, TelefonoEsAviso = true;
  QString txtParaWhatsapp, txtMensajeWhatsapp, LblMailWSapp, lblProgress;
  QStringList lstStatus;
  bool cmdSendHabilitado = true;
  bool lblinfo2Visible = false;
  bool WebBrowserVisible = false;
  bool MensajeVisible = true;
  int AltoMensaje = 5460;  // twips
  int optMetodoEnvio = 0;  // 0 e-mail, 1 messaging
  bool Cargado = false;

  // ---- Public variables ---------------------------------------------------------------------
  QString IdEvento;
  bool MostrarAntes = false;
  QString ArchivoWeb;
  QString TC, idcomprobante, Cuenta;
  bool EnvioManual = false;
  QString archAdjunto;
  bool pSalir = false;
  bool pSilencioso = false;
  QString LinkDocumento;
  QString GeneralinkPrespuesto;
  CuentaCorreoDatos CuentaCorreo;
  // The export's HTML copy, deleted when the preparation ends.
  QString CopiaHtml;

  // The program-wide mode (EstadoEnvioAutomatico of voucher::ServiciosEnvio).
  std::function<int()> LeeModo;
  std::function<void(int)> FijaModo;

  // ---- Steps ---------------------------------------------------------------------------------
  void Form_Load();
  void Form_Unload();
  void CargaCuentaCorreo();
  void CargaMensaje();
  void cmdSend_Click();
  void cmdExit_Click();
  void cmdSalir_Click();
  // F2, F5, Esc by layout.
  void Form_KeyDown(int codigo);
  // The button bar's tag.
  void UtilTql1_click(const QString& tag);
  void CmdConsultar_Click();
  // The phone lookup of the messaging layout: the contacts of the account `Cuenta`; the chosen
  // one's mobile (its telephone when the mobile is blank) into txtParaWhatsapp, empty after a
  // cancel.
  void cmdConsultarContacto_Click();
  // The files chosen in the attachment dialog (a failure or a cancel: `error` set).
  void AgregaAdjuntos(const QStringList& archivos);
  bool EnviarPyMail();
  void EnvioCorrecto();
  void ErrorCuenta();
  void ErrorEnvio(const QString& texto);
  void RegistrarEnvio(bool HayError, const QString& TextoError, const QString& CodigoActivador, bool esWhatsapp);
  void ActualizaContestado(const QString& Usuario, const QString& UIDL, const QString& CuentaEmail);
  void VerificarContacto();
  void GrabarContacto(const QString& EMail, const QString& CuentaCodigo, const QString& NombreCuenta);
  int ObtenerIdContacto(const QString& EMail);
  void TxtContacto_GotFocus(int caja);
  void TxtContacto_LostFocus(int caja);
  void TXTFIELDS_LostFocus(int indice);
  void Rtf_Html_EliminarTemp(const QString&) {}
  bool EstaCargado() const { return Cargado; }

  // The preparation of a voucher's mail (see ServiciosEnvioCorreo).
  void VerificaeMail(QString& CuentaCodigo, QString& Tipo, QString& Clave, bool PorPantalla, bool ForzarEnvio,
                     const QString& eMailFijo);
  // The voucher's attachments; false when the operation ends (reports on screen).
  bool PreparaAdjuntos(QString& CuentaCodigo, QString& Tipo, const QString& Clave, bool PorPantalla,
                       QString& ListaAdjuntos);

  // ---- The desktop-mail helper road -------------------------------------------------------
  void EnviarDesdeOutLook();
  // The helper's waiting limit (milliseconds).
  int EsperaAyudanteMs = 60000;
  static QString GetWindowsTempFolder();
  static QString TempFilePath(const QString& Prefix, const QString& Ext);
  static void SaveUtf8(const QString& FilePath, const QString& Text);
  static void AppendLogFile(const QString& LogPath, const QString& Line);

  // ---- The special mail ----------------------------------------------------------------------
  // Prepares the window to mail the HTML report file `ArchivoHtml` to the account's address
  // (MA_CUENTASADIC) from the logged user's, and shows it without waiting. An empty path only
  // sets the review, the browser's file and the sender. A file that cannot be read raises.
  void EnviarMail_Especial(const QString& CuentaCodigo, const QString& ArchivoHtml);
  // Writes `texto` and CR LF into `ruta`, replacing its content or appending; never fails.
  static void crearArchivo(const QString& ruta, const QString& texto, bool reemplaza);
  // A colour number as "#RRGGBB" (eMailAux::ColorAHtml).
  static QString ColorARGB(const QString& color);
  // Opens `ruta` with the program the desktop gives it (quoted when it holds a blank and no
  // quote); a path that cannot be opened does nothing.
  static void AbrirAdjunto(const QString& ruta, bool mostrar);

  // Makes the window when the state must be shown for review (none: nothing is shown). The
  // window made is the state's own and goes with it.
  std::function<VistaEnvio*(EnvioCorreo&)> CreaVista;

  // The mail component of a sending (tests read what it sent through their own server).
  std::function<std::unique_ptr<mail::PyEmail>()> getPyMail;

  // The refused recipients of the last sending.
  QStringList Rechazados;

  // While the window is not shown, a failure of the sending is not told here but kept in
  // FalloEnvio for the caller, which tells it in its own words (the mail after a voucher's save:
  // the voucher was saved, its mail was not sent).
  bool AvisoDelLlamador = false;
  // The last failure of a sending as the operator reads it; empty when none.
  QString FalloEnvio;

 private:
  void CargaFormularioEnvio(bool directo, const QString& ListaAdjuntos, bool regla, const QString& reglaDe,
                            const QString& reglaPara, const QString& reglaAsunto, const QString& reglaMensaje,
                            const QString& eMailFijo, const QString& CuentaCodigo, const QString& Tipo,
                            const QString& Clave);
  void Unload();
  // The window that shows the state, made by CreaVista when there is none, and refreshed; none
  // when there is no way to make one.
  VistaEnvio* VistaParaMostrar();
  void Mensaje(const QString& texto, int estilo, const QString& titulo);
  int Modo() const;
  void Modo(int m);
  VistaEnvio* vista_ = nullptr;
  std::unique_ptr<VistaEnvio> vistaPropia_;  // the window CreaVista made
  int modoLocal_ = 0;
};

// "Gmail", "Hotmail": the installation's outgoing servers; the fallback account's server.
QString ServidorSmtpDe(const CuentaCorreoDatos& cuenta, int& puerto);

}  // namespace sending

#pragma once
// The sending window FrmEnviar as the voucher window uses it after a save: the subject (item 2 of
// its TXTFIELDS) and the message (item 3) of the mail, its "ENVIO AUTOMATICO" box ChkAutomatico,
// MostrarAntes (the window is shown for review before sending), and VerificaeMail, which finds
// the recipients, builds the attachment and sends or shows the mail. Beside it the program-wide
// automatic-sending state the window keeps (EstadoEnvioAutomatico): 1 when its automatic box was
// ticked, 0 when not, 2 after the operator left it with its exit button.
//
// The built-in one sends no mail and shows nothing; it keeps the texts and the state it is
// given, as the window keeps them in its fields.
#include <QString>

namespace voucher {

class ServiciosEnvio {
 public:
  virtual ~ServiciosEnvio();

  virtual void FijaAsunto(const QString& Texto) { asunto_ = Texto; }
  virtual QString Asunto() const { return asunto_; }
  virtual void FijaMensaje(const QString& Texto) { mensaje_ = Texto; }
  virtual QString Mensaje() const { return mensaje_; }
  virtual void FijaChkAutomatico(bool Marcado) { automatico_ = Marcado; }
  virtual bool ChkAutomatico() const { return automatico_; }
  virtual void FijaMostrarAntes(bool Mostrar) { mostrarAntes_ = Mostrar; }
  virtual bool MostrarAntes() const { return mostrarAntes_; }

  virtual int EstadoEnvioAutomatico() const { return estadoEnvio_; }
  virtual void FijaEstadoEnvioAutomatico(int Estado) { estadoEnvio_ = Estado; }

  // FrmEnviar.VerificaeMail: the account, the voucher's base type and key, whether it is shown
  // on screen, whether the mail is forced, and a fixed address (empty: the account's own).
  virtual void VerificaeMail(const QString& Cuenta, const QString& TC, QString& Clave, bool PorPantalla,
                             bool ForzarEnvio, const QString& eMailFijo);

  static ServiciosEnvio& Actual();
  // Puts `servicios` in use (nullptr: the built-in one, its fields cleared) and returns the one
  // in use before.
  static ServiciosEnvio* Instalar(ServiciosEnvio* servicios);

 private:
  QString asunto_, mensaje_;
  bool automatico_ = false;
  bool mostrarAntes_ = false;
  int estadoEnvio_ = 0;
};

}  // namespace voucher

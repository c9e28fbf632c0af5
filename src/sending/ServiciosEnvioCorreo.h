#pragma once
// The program's sending window as the voucher window and the report printer reach it: the mail
// that follows a saved voucher (voucher::ServiciosEnvio: subject, message, the automatic box,
// review first, VerificaeMail) and a report sent by e-mail from the report printer
// (printing::CorreoInformes). Each call runs on a sending state of its own (the window loaded
// for the call and unloaded after it); the automatic-sending mode outlives them.
#include <functional>

#include "printing/reports/CorreoInformes.h"
#include "sending/EnvioCorreo.h"
#include "voucher/form/servicios/ServiciosEnvio.h"

namespace sending {

class ServiciosEnvioCorreo : public voucher::ServiciosEnvio, public printing::CorreoInformes {
 public:
  void VerificaeMail(const QString& Cuenta, const QString& TC, QString& Clave, bool PorPantalla, bool ForzarEnvio,
                     const QString& eMailFijo) override;
  void EnviaInforme(const QString& archivoPdf, const QString& titulo) override;

  // Makes the window over a state (none: the mail is never shown).
  std::function<VistaEnvio*(EnvioCorreo&)> creaVista;
  // Prepares each state before it loads (tests: the helper's waiting limit).
  std::function<void(EnvioCorreo&)> preparaEstado;

 private:
  void Prepara(EnvioCorreo& e);
  // The voucher was saved and its mail to `para` did not go: told with the reason.
  static void AvisaFallo(const QString& tipo, const QString& clave, const QString& para, const QString& motivo);
};

}  // namespace sending

#include "sending/ServiciosEnvioCorreo.h"

#include "platform/ui/Operador.h"
#include "voucher/engine/ClaveComprobante.h"

namespace sending {

void ServiciosEnvioCorreo::AvisaFallo(const QString& tipo, const QString& clave, const QString& para,
                                      const QString& motivo) {
  // "FC 0001-00000123A", as the voucher window shows its number.
  const voucher::ClaveComprobante partes = voucher::ClaveComprobante::DeTexto(clave);
  const QString numero =
      clave.size() == 13 ? partes.Sucursal() + QLatin1Char('-') + partes.Numero() + partes.Letra() : clave.trimmed();
  const QString a = para.trimmed().isEmpty() ? QString() : QStringLiteral(" a ") + para.trimmed();
  ui::Operador::Actual().MsgBox(QStringLiteral("El comprobante %1 %2 se grabo, pero su e-mail%3 no se envio.\r\n%4")
                                    .arg(tipo.trimmed(), numero, a, motivo),
                                ui::vbExclamation, QStringLiteral("Aviso al operador"));
}

void ServiciosEnvioCorreo::Prepara(EnvioCorreo& e) {
  e.LeeModo = [this] { return EstadoEnvioAutomatico(); };
  e.FijaModo = [this](int m) { FijaEstadoEnvioAutomatico(m); };
  e.CreaVista = creaVista;
  if (preparaEstado) preparaEstado(e);
}

void ServiciosEnvioCorreo::VerificaeMail(const QString& Cuenta, const QString& TC, QString& Clave, bool PorPantalla,
                                         bool ForzarEnvio, const QString& eMailFijo) {
  EnvioCorreo e;
  Prepara(e);
  // The fields the caller filled before the window loaded.
  e.TXTFIELDS[2] = Asunto();
  e.TXTFIELDS[3] = Mensaje();
  e.ChkAutomatico = ChkAutomatico();
  e.MostrarAntes = MostrarAntes();
  // A mail that goes without the window and fails is told here, with its voucher: the voucher
  // stays saved, the operator learns that its mail did not go and why.
  e.AvisoDelLlamador = true;
  QString cuenta = Cuenta, tipo = TC;
  const QString clave = Clave;
  e.VerificaeMail(cuenta, tipo, Clave, PorPantalla, ForzarEnvio, eMailFijo);
  if (!e.FalloEnvio.isEmpty() && !e.pSilencioso) AvisaFallo(TC, clave, e.TXTFIELDS[1], e.FalloEnvio);
  // The window was unloaded: its fields start empty again.
  FijaAsunto(QString());
  FijaMensaje(QString());
  FijaChkAutomatico(false);
  FijaMostrarAntes(false);
}

void ServiciosEnvioCorreo::EnviaInforme(const QString& archivoPdf, const QString& titulo) {
  EnvioCorreo e;
  Prepara(e);
  e.EnvioManual = true;
  e.archAdjunto = archivoPdf;
  e.txtAttach = archivoPdf;
  e.Form_Load();
  e.TXTFIELDS[2] = titulo;
  e.MostrarAntes = true;
  e.pSalir = false;
  std::unique_ptr<VistaEnvio> vista(creaVista ? creaVista(e) : nullptr);
  if (vista) {
    vista->Refresca();
    vista->MuestraModal();
  }
  e.FijaVista(nullptr);
}

}  // namespace sending

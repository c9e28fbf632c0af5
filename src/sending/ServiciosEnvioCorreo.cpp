#include "sending/ServiciosEnvioCorreo.h"

namespace sending {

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
  QString cuenta = Cuenta, tipo = TC;
  e.VerificaeMail(cuenta, tipo, Clave, PorPantalla, ForzarEnvio, eMailFijo);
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

#pragma once
// What the start-up of the sales voucher window reaches of subsystems that come later: the
// tax authority's service status and the electronic numbering check (electronic invoicing), the
// fiscal printer of the workstation (printing), the operating-date dialog (cash register), the
// autosave of an unsaved load (side dialogs and autosave) and the order type of the cloud
// module. Each later subsystem registers its implementation at start-up; until then the
// built-in one answers as a workstation without any of them: no service configured, no fiscal
// printer, no operating-date dialog, no autosave file, no order type made.
#include <QString>

namespace voucher {

// The service-status record (EstadoARCAInfo): its OK flag and the two texts built from it.
struct EstadoARCAInfo {
  bool Ok = false;
  QString Texto;    // ModEstadoARCA.TextoEstadoARCA ("ARCA sin configurar"...)
  QString Detalle;  // ModEstadoARCA.DetalleEstadoARCA
};

class ServiciosInicio {
 public:
  virtual ~ServiciosInicio();

  // ModEstadoARCA.IniciaVerificacionARCA: the service status (cached within maximoSegundos
  // unless forced); returns the record's OK flag.
  virtual bool IniciaVerificacionARCA(EstadoARCAInfo& Estado, int Forzar, const QString& Servicio, int MaximoSegundos,
                                      int Otro);
  // ModFacturacionElectronica.VerificaNumeracionFE: the numbering check of the electronic points
  // of sale of a base voucher type.
  virtual void VerificaNumeracionFE(const QString& TipoBase);
  // ModGlobal.HayImpresoraFiscal: the workstation has a fiscal printer.
  virtual bool HayImpresoraFiscal();
  // FrmFhOperativa shown modal: the operating date it accepted ("dd/mm/yyyy"), or empty.
  virtual QString PideFechaOperativa();
  // ModAutoSaveCarga: an autosave file of this database, user and program exists; its restore
  // into the header and the article grid (`ventana` is the window); its archive.
  virtual bool HayAutosave();
  virtual void RestauraAutosave(void* ventana);
  virtual void ArchivaAutosave(const QString& Motivo);
  // QuivCloud.CreaTipoNotaPedido: the order type of the station's point of sale exists or was made.
  virtual bool CreaTipoNotaPedido();

  // The implementation in use (the built-in one until one is installed).
  static ServiciosInicio& Actual();
  // Installs `servicios` (nullptr: the built-in one) and returns the one in use before; the
  // caller keeps ownership.
  static ServiciosInicio* Instalar(ServiciosInicio* servicios);
};

}  // namespace voucher

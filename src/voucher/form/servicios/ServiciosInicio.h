#pragma once
// What the start-up of the sales voucher window reaches of subsystems that come later, besides
// what ServiciosComprobante.h gives (the tax authority's status, the electronic numbering check)
// and the autosave (ServiciosAutoguardado.h: an unsaved load, its restore and its archive): the
// fiscal printer of the workstation (printing), the operating-date dialog (cash register) and the
// order type of the cloud module. Each later subsystem registers its implementation at start-up;
// until then the built-in one answers as a workstation without any of them: no fiscal printer, no
// operating-date dialog, no order type made.
#include <QString>

namespace voucher {

class ServiciosInicio {
 public:
  virtual ~ServiciosInicio();

  // ModGlobal.HayImpresoraFiscal: the workstation has a fiscal printer (the printing installs the
  // reading of its fiscal-printer file).
  virtual bool HayImpresoraFiscal();
  // Stuff_PrnFiscal.ObtieneFechaFiscal: the fiscal printer's date as YYMMDD ("" without one).
  virtual QString ObtieneFechaFiscal();
  // FrmFhOperativa shown modal: the operating date it accepted ("dd/mm/yyyy"), or empty. At the
  // program's start (`alIniciar`) a window closed before any date was accepted ends the program;
  // opened from the menu it only closes, and the voucher being typed stays.
  virtual QString PideFechaOperativa(bool alIniciar);
  // QuivCloud.CreaTipoNotaPedido: the order type of the station's point of sale exists or was made.
  virtual bool CreaTipoNotaPedido();

  // The implementation in use (the built-in one until one is installed).
  static ServiciosInicio& Actual();
  // Installs `servicios` (nullptr: the built-in one) and returns the one in use before; the
  // caller keeps ownership.
  static ServiciosInicio* Instalar(ServiciosInicio* servicios);
};

}  // namespace voucher

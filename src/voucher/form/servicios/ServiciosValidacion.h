#pragma once
// What the header checks of the voucher key, the date and the business unit reach of parts of the
// program built apart: the copy of a stored voucher to another point of sale (renumbering), the
// cash-box state (cash register), the print destination and the fiscal printer's number
// (printing). (The delivery and the stored order checks and the full deletion of a stored
// annulled voucher are the window's own.) Each later part installs its own; the built-in one
// answers as a workstation without them: cash boxes read as their table says, no print
// destination, the fiscal number left as passed; the copy is the renumbering's own move
// (voucher/form/Renumeracion.h).
#include <QString>

namespace voucher {

class ServiciosValidacion {
 public:
  virtual ~ServiciosValidacion();

  // FrmRenumera.GeneraFacturaEnBaseAOtra: moves the stored voucher to `sucursalNueva` (same
  // number and letter) in one transaction; true when it was moved.
  virtual bool GeneraFacturaEnBaseAOtra(const QString& tc, const QString& sucursal, const QString& numero,
                                        const QString& letra, const QString& sucursalNueva);
  // CierreAperturaCaja.EstadoCaja: "Abierto" or "Cerrado" for the cash box at the date.
  virtual QString EstadoCaja(const QString& caja, const QString& fecha);
  // ModGlobal.ObtieneImpresoraComprobante: the default print destination of the type and letter
  // for this workstation ("" none; one that begins "Controlador Fiscal:" is the fiscal
  // controller). The printing installs the one of its configuration.
  virtual QString ObtieneImpresoraComprobante(const QString& tc, const QString& letra);
  // ModGlobal.ConfiguraImpresoraCpte: false when the fiscal printer may not print the type (the
  // validation of the type then fails).
  virtual bool ConfiguraImpresoraCpte(const QString& tc, const QString& letra);
  // Stuff_PrnFiscal.ConsultaNumeroFiscal: the fiscal printer's point of sale and next number.
  virtual QString ConsultaNumeroFiscal(const QString& tc, const QString& letra, QString& sucursal, QString& numero);
  // Whether a fiscal controller can print here at all: false where the program has no driver for
  // one, and a voucher whose destination is the controller is then refused before its save.
  virtual bool ControladorFiscalDisponible() { return true; }

  // The one in use (the built-in one until one is installed); Instalar returns the one before.
  static ServiciosValidacion& Actual();
  static ServiciosValidacion* Instalar(ServiciosValidacion* servicios);
};

}  // namespace voucher

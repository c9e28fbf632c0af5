#pragma once
// The credit applications of the sale add-ons as the voucher window uses them after a save
// (ModSolicitudCredito.GeneraCuotasSolicitud). The built-in one creates no instalments and
// answers false.
#include <QString>

namespace voucher {

class ServiciosSolicitudCredito {
 public:
  virtual ~ServiciosSolicitudCredito();

  // Creates the instalment entries of the saved credit-application voucher from its stored
  // header (Importe, FechaEstFin, Fecha, Cuenta); true on success.
  virtual bool GeneraCuotasSolicitud(int Cuotas, const QString& IdComprobante, const QString& TC);

  static ServiciosSolicitudCredito& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosSolicitudCredito* Instalar(ServiciosSolicitudCredito* servicios);
};

}  // namespace voucher

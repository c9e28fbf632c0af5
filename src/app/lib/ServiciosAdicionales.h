#pragma once
// The sale's add-ons around the save as the program provides them: the discount coupons and a
// budget's work amounts after the commit (voucher::ServiciosAdicionalesVenta: ModPuntos,
// ModConstructora) and a credit application's instalments after the save
// (voucher::ServiciosSolicitudCredito: ModSolicitudCredito). Each has a slot of its own, so that
// installing one never drops another subsystem's routines. A failure inside them leaves the saved
// voucher as it is and is kept in AUX_ERR under the voucher's key.
#include <QString>

#include "voucher/form/servicios/ServiciosAdicionalesVenta.h"
#include "voucher/form/servicios/ServiciosSolicitudCredito.h"

namespace app {

class AdicionalesVenta : public voucher::ServiciosAdicionalesVenta {
 public:
  void ImprimeCuponesDescuento(const QString& TC, const QString& IdComprobante, bool EsPruebas) override;
  void ActualizaImportesObra(const QString& TC, const QString& IdComprobante, bool Preguntar) override;
};

class SolicitudCredito : public voucher::ServiciosSolicitudCredito {
 public:
  bool GeneraCuotasSolicitud(int Cuotas, const QString& IdComprobante, const QString& TC) override;
};

// Puts both in their slots for the life of the process.
void RegistraServiciosAdicionales();

}  // namespace app

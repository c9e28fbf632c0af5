#include "app/lib/ServiciosAdicionales.h"

#include <exception>
#include <functional>

#include "data/Pasos.h"
#include "session/Errores.h"
#include "voucher/payment/ModConstructora.h"
#include "voucher/payment/ModPuntos.h"
#include "voucher/payment/ModSolicitudCredito.h"

namespace app {

namespace {

// Runs an add-on of the saved voucher; what it raises is kept in AUX_ERR with the routine and
// the voucher's key ("TC IdComprobante") and goes no further: the voucher is committed, and the
// save goes on with its print and the next voucher.
bool Ejecuta(const QString& rutina, const QString& TC, const QString& IdComprobante, const std::function<void()>& paso) {
  try {
    paso();
    return true;
  } catch (const std::exception& e) {
    const data::ErrorCapturado error = data::ErrorCapturado::De(e);
    ModGlobal::RegistraErrorBase(TC + QLatin1Char(' ') + IdComprobante, rutina, error.nativo != 0 ? error.nativo : error.numero,
                                 error.descripcion);
    return false;
  }
}

}  // namespace

void AdicionalesVenta::ImprimeCuponesDescuento(const QString& TC, const QString& IdComprobante, bool EsPruebas) {
  Ejecuta(QStringLiteral("ImprimeCuponesDescuento"), TC, IdComprobante,
          [&] { ModPuntos::ImprimeCuponesDescuento(TC, IdComprobante, EsPruebas); });
}

void AdicionalesVenta::ActualizaImportesObra(const QString& TC, const QString& IdComprobante, bool Preguntar) {
  Ejecuta(QStringLiteral("ActualizaImportesObra"), TC, IdComprobante,
          [&] { ModConstructora::ActualizaImportesObra(TC, IdComprobante, Preguntar); });
}

bool SolicitudCredito::GeneraCuotasSolicitud(int Cuotas, const QString& IdComprobante, const QString& TC) {
  bool hechas = false;
  const bool sinFallo = Ejecuta(QStringLiteral("GeneraCuotasSolicitud"), TC, IdComprobante, [&] {
    hechas = ModSolicitudCredito::GeneraCuotasSolicitud(static_cast<std::int16_t>(Cuotas), IdComprobante, TC);
  });
  return sinFallo && hechas;
}

void RegistraServiciosAdicionales() {
  static AdicionalesVenta adicionales;
  voucher::ServiciosAdicionalesVenta::Instalar(&adicionales);
  static SolicitudCredito solicitud;
  voucher::ServiciosSolicitudCredito::Instalar(&solicitud);
}

}  // namespace app

#include "voucher/form/ServiciosCargaPendientes.h"

#include "platform/ui/Formularios.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosCargaPendientes::~ServiciosCargaPendientes() = default;

AceptacionOrigen ServiciosCargaPendientes::AceptaOrigen(VentanaComprobante&, CargaPendiente&) {
  ui::Operador::Actual().MsgBox(QStringLiteral("La carga del comprobante elegido no esta disponible en esta version"),
                                ui::vbInformation, QStringLiteral("Atencion"));
  return AceptacionOrigen::Rechazada;
}

void ServiciosCargaPendientes::CopiaOrigen(VentanaComprobante&, CargaPendiente&) {}
void ServiciosCargaPendientes::CompletaCarga(VentanaComprobante&, CargaPendiente&) {}
void ServiciosCargaPendientes::CierraCarga(VentanaComprobante&, CargaPendiente&) {}

void ServiciosCargaPendientes::SeleccionaPendientes(VentanaComprobante&, const QString&, const QString&) {
  ui::AvisaVentanaNoDisponible(QStringLiteral("SeleccionaPendientes"));
}

void ServiciosCargaPendientes::RevisaPreciosCarga(VentanaComprobante&) {}

void ServiciosCargaPendientes::CargarMutuales(VentanaComprobante&) { ui::AvisaVentanaNoDisponible(QStringLiteral("Mutuales")); }

ServiciosCargaPendientes& ServiciosCargaPendientes::Actual() { return vb::Ranura<ServiciosCargaPendientes>::La().Actual(); }

ServiciosCargaPendientes* ServiciosCargaPendientes::Instalar(ServiciosCargaPendientes* servicios) {
  return vb::Ranura<ServiciosCargaPendientes>::La().Instalar(servicios);
}

}  // namespace voucher

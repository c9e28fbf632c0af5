#include "voucher/form/ServiciosCargaPendientes.h"

#include "platform/ui/Formularios.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosCargaPendientes::~ServiciosCargaPendientes() = default;

void ServiciosCargaPendientes::CargarMutuales(VentanaComprobante&) { ui::AvisaVentanaNoDisponible(QStringLiteral("Mutuales")); }

ServiciosCargaPendientes& ServiciosCargaPendientes::Actual() { return vb::Ranura<ServiciosCargaPendientes>::La().Actual(); }

ServiciosCargaPendientes* ServiciosCargaPendientes::Instalar(ServiciosCargaPendientes* servicios) {
  return vb::Ranura<ServiciosCargaPendientes>::La().Instalar(servicios);
}

}  // namespace voucher

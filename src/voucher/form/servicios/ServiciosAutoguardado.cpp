/*
 * Supplies the autosave's defaults, under which no copy is kept, and gives callers access to the
 * implementation in use. Both static methods work on the same vb::Ranura slot of this type, so
 * what Instalar puts there is what Actual hands out afterwards.
 */
#include "voucher/form/servicios/ServiciosAutoguardado.h"

#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosAutoguardado::~ServiciosAutoguardado() = default;

// Answers for real even here, so an implementation that does not override it still gets a folder
// ending in its separator, to which a file name can be appended directly.
QString ServiciosAutoguardado::CarpetaTemporal() { return util::CarpetaConBarra(util::CarpetaTemporal()); }
bool ServiciosAutoguardado::HayAutosave() { return false; }
void ServiciosAutoguardado::GuardaAutosave(VentanaComprobante&, ui::FlexGrid&, bool) {}
// The default answer has `restaurada` false and `rechazo` empty, which reads as no copy found, not
// as a copy refused.
CopiaRestaurada ServiciosAutoguardado::RestauraAutosave(VentanaComprobante&, ui::FlexGrid&, const QString&) { return {}; }
void ServiciosAutoguardado::ArchivaAutosave(const QString&) {}
void ServiciosAutoguardado::RetomaCorreccion(const VentanaComprobante&) {}

ServiciosAutoguardado& ServiciosAutoguardado::Actual() { return vb::Ranura<ServiciosAutoguardado>::La().Actual(); }

ServiciosAutoguardado* ServiciosAutoguardado::Instalar(ServiciosAutoguardado* servicios) {
  return vb::Ranura<ServiciosAutoguardado>::La().Instalar(servicios);
}

}  // namespace voucher

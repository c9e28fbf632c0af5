// FrmMvVentas: what follows a saved voucher: order blocking, credit application, printing,
// e-mail, sending to the central server, the automatic mode and the next voucher.
#include "session/ModGlobal.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

PasoGrabar FrmMvVentas::PosteriorGrabar(CorridaGrabar&) {
  if (ModGlobal::Estado().pAUTOCptes) return PasoGrabar::Sale;
  if (!Entrega.GrabacionPorPedido) {
    Inicializa();
    DetalleAplicacion();
  }
  return PasoGrabar::Cierre;
}
void FrmMvVentas::ImpresionTrasGrabacion() {}

}  // namespace voucher

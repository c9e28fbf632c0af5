/*
 * Answers the article cells' requests for dialogs as if the operator had accepted nothing, until a
 * real implementation is installed in the vb::Ranura slot.
 */
#include "voucher/form/servicios/ServiciosArticulo.h"

#include "lookup/maestros/Articulos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Ranura.h"
#include "platform/vb/Strings.h"

namespace voucher {

// The empty result has Aceptado false and no variants, so callers must test Aceptado before they
// use the rest.
ResultadoTalles ServiciosArticulo::FrmSexoTalleColor(double, const QString&, const QString&) { return {}; }

ResultadoAltaArticulo ServiciosArticulo::FrmArtAlta(const QString&, const QString&) { return {}; }

void ServiciosArticulo::FrmDespacho(QString&, QString&, QString&) {}

void ServiciosArticulo::CargarArticuloPanel(VentanaComprobante&, const QString&, bool) {}

ServiciosArticulo& ServiciosArticulo::Actual() { return vb::Ranura<ServiciosArticulo>::La().Actual(); }

ServiciosArticulo* ServiciosArticulo::Instalar(ServiciosArticulo* servicios) {
  return vb::Ranura<ServiciosArticulo>::La().Instalar(servicios);
}

}  // namespace voucher

/*
 * Answers for the counter windows on a workstation without them. Nothing here touches the voucher
 * window passed in, and Actual and Instalar work on the same slot.
 */
#include "voucher/form/servicios/ServiciosMostrador.h"

#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosMostrador::~ServiciosMostrador() = default;

void ServiciosMostrador::FrmPesaje(VentanaComprobante&) {}
void ServiciosMostrador::frmProps() {}
int ServiciosMostrador::AnchoDatosImagen() { return 0; }
void ServiciosMostrador::MuestraDatosImagen(VentanaComprobante&, int, int, int) {}
void ServiciosMostrador::OcultaDatosImagen() {}
void ServiciosMostrador::InicializaDatosImagen() {}
void ServiciosMostrador::ConsultaArticulos(VentanaComprobante&, const PedidoConsultaArticulos&) {}
// The empty braces value-initialise the result, so the caller reads the defaults of
// ResultadoAltaArticulo as its answer.
ResultadoAltaArticulo ServiciosMostrador::AltaArticulo(const QString&, const QString&) { return {}; }

ServiciosMostrador& ServiciosMostrador::Actual() { return vb::Ranura<ServiciosMostrador>::La().Actual(); }

ServiciosMostrador* ServiciosMostrador::Instalar(ServiciosMostrador* servicios) {
  return vb::Ranura<ServiciosMostrador>::La().Instalar(servicios);
}

}  // namespace voucher

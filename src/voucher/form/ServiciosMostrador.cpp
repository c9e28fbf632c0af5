#include "voucher/form/ServiciosMostrador.h"

namespace voucher {

ServiciosMostrador::~ServiciosMostrador() = default;

void ServiciosMostrador::CalculaComision(VentanaComprobante&) {}
void ServiciosMostrador::FrmPesaje(VentanaComprobante&) {}
void ServiciosMostrador::frmProps() {}
int ServiciosMostrador::AnchoDatosImagen() { return 0; }
void ServiciosMostrador::MuestraDatosImagen(int, int, int) {}
void ServiciosMostrador::OcultaDatosImagen() {}
void ServiciosMostrador::ConsultaArticulos(VentanaComprobante&, const PedidoConsultaArticulos&) {}
ResultadoAltaArticulo ServiciosMostrador::AltaArticulo(const QString&, const QString&) { return {}; }

namespace {
struct Registro {
  ServiciosMostrador propio;
  ServiciosMostrador* actual = nullptr;
};
Registro& ElRegistro() {
  static Registro r;
  return r;
}
}  // namespace

ServiciosMostrador& ServiciosMostrador::Actual() {
  Registro& r = ElRegistro();
  return r.actual ? *r.actual : r.propio;
}

ServiciosMostrador* ServiciosMostrador::Instalar(ServiciosMostrador* servicios) {
  Registro& r = ElRegistro();
  ServiciosMostrador* antes = r.actual;
  r.actual = servicios;
  return antes;
}

}  // namespace voucher

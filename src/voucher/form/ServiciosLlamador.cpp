// The built-in services of the supplier-debit run: no progress window, and the window's own
// loading toolbar.
#include "voucher/form/ServiciosLlamador.h"

#include "voucher/form/VentanaComprobante.h"

namespace voucher {

ServiciosLlamador::~ServiciosLlamador() = default;

void ServiciosLlamador::MuestraCpteXLote(const QString&) {}
void ServiciosLlamador::AnotaCpteXLote(int, const QString&, const QString&) {}
void ServiciosLlamador::BotonCargaCpte(VentanaComprobante& ventana, int boton) { ventana.BotonCargaCpte(boton); }

namespace {
struct Registro {
  ServiciosLlamador propio;
  ServiciosLlamador* actual = nullptr;
};
Registro& ElRegistro() {
  static Registro r;
  return r;
}
}  // namespace

ServiciosLlamador& ServiciosLlamador::Actual() {
  Registro& r = ElRegistro();
  return r.actual ? *r.actual : r.propio;
}

ServiciosLlamador* ServiciosLlamador::Instalar(ServiciosLlamador* servicios) {
  Registro& r = ElRegistro();
  ServiciosLlamador* antes = r.actual;
  r.actual = servicios;
  return antes;
}

}  // namespace voucher

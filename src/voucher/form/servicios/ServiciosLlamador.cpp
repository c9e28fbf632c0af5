// The built-in services of the supplier-debit run: no progress window, and the window's own
// loading toolbar.
#include "voucher/form/servicios/ServiciosLlamador.h"

#include "platform/vb/Ranura.h"
#include "voucher/form/VentanaComprobante.h"

namespace voucher {

ServiciosLlamador::~ServiciosLlamador() = default;

void ServiciosLlamador::MuestraCpteXLote(const QString&) {}
void ServiciosLlamador::AnotaCpteXLote(int, const QString&, const QString&) {}
void ServiciosLlamador::BotonCargaCpte(VentanaComprobante& ventana, int boton) { ventana.BotonCargaCpte(boton); }

ServiciosLlamador& ServiciosLlamador::Actual() { return vb::Ranura<ServiciosLlamador>::La().Actual(); }

ServiciosLlamador* ServiciosLlamador::Instalar(ServiciosLlamador* servicios) {
  return vb::Ranura<ServiciosLlamador>::La().Instalar(servicios);
}

}  // namespace voucher

#pragma once
// A fake of the delivery-data dialog as the save command uses it (voucher/form/servicios/ServiciosReparto.h):
// its boxes start as `cajas` (what a dialog loaded earlier would hold), each showing records
// the defaults it was given, and the operator's answer is to accept (after writing `tecleado`'s
// non-empty boxes over the defaults) or to cancel. Install it with ServiciosReparto::Instalar;
// the workstation's reset takes it away.
#include "voucher/form/servicios/ServiciosReparto.h"

namespace qxtest {

class DatosRepartoFalso : public voucher::ServiciosReparto {
 public:
  voucher::CajasReparto Cajas() override { return cajas; }
  bool Mostrar(voucher::CajasReparto& c) override {
    ++mostrado;
    propuestas = c;
    if (!acepta) return false;
    for (std::size_t i = 0; i < c.size(); ++i) {
      if (!tecleado[i].isEmpty()) c[i] = tecleado[i];
    }
    return true;
  }
  void Descarga() override {
    ++descargas;
    cajas = {};
  }

  voucher::CajasReparto cajas;       // the boxes before the save fills them
  voucher::CajasReparto tecleado;    // what the operator types over the defaults
  voucher::CajasReparto propuestas;  // the defaults the last showing got
  bool acepta = true;
  int mostrado = 0;
  int descargas = 0;
};

}  // namespace qxtest

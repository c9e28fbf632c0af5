#pragma once
// A fake of the received-bonus-books loader (voucher/form/ServiciosBonos.h): counts its runs and
// does what the case tells it to the window. Install it with ServiciosBonos::Instalar(&fake); the
// workstation's reset (qxtest::Puesto) takes it away.
#include <functional>

#include "voucher/form/ServiciosBonos.h"

namespace qxtest {

class ServiciosBonosFalso : public voucher::ServiciosBonos {
 public:
  void CargarBonosRecepcionados(voucher::VentanaComprobante& v) override {
    ++cargas;
    if (alCargar) alCargar(v);
  }
  int cargas = 0;
  std::function<void(voucher::VentanaComprobante&)> alCargar;
};

}  // namespace qxtest

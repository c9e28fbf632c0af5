#pragma once
// The program's own accounting side of the save (accounting::ServiciosContables: the cost-centre
// split with its real window, the guard of finished reconciliations and the supplier-return
// entry window) in the save's slot for
// the life of the object, so that a fixture's fakes built after it pass on to the real routines
// what they do not fake.
#include "accounting/ServiciosContables.h"
#include "accounting/widgets/FrmConfirmaCCosto.h"
#include "accounting/widgets/Pantallas.h"
#include "voucher/form/servicios/ServiciosAsientos.h"

namespace qxtest {

class ContabilidadReal {
 public:
  ContabilidadReal() : antes_(voucher::ServiciosAsientos::Instalar(&real_)) {}
  ~ContabilidadReal() { voucher::ServiciosAsientos::Instalar(antes_); }
  ContabilidadReal(const ContabilidadReal&) = delete;
  ContabilidadReal& operator=(const ContabilidadReal&) = delete;

 private:
  accounting::ServiciosContables real_{accounting::FabricaFrmConfirmaCCosto(), accounting::MuestraAsientoNCPE};
  voucher::ServiciosAsientos* antes_;
};

}  // namespace qxtest

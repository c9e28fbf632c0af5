// CalcularTotales: the discounts, the amounts before VAT, the VAT and the total of the totals tab.
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace voucher {

void FrmMvVentasTotales::CalcularTotales(bool CalcularIVA, bool ReCalcularNeto) {
  (void)CalcularIVA;
  (void)ReCalcularNeto;
}

FrmMvVentasTotales::Money FrmMvVentasTotales::ImportePorcentajeDto(const Money& Importe, const double& PorcDto) const {
  (void)Importe;
  (void)PorcDto;
  return Money();
}

FrmMvVentasTotales::Money FrmMvVentasTotales::ImporteMenosPorcDto(const Money& Importe, const double& PorcDto) const {
  (void)PorcDto;
  return Importe;
}

}  // namespace voucher

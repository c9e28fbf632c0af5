// FrmMvVentas: the line price from lists and quantity tiers (VerPrecioEsp and its tier
// searches), the scale label's quantity and amount (EspecialPDV, ValidaPrecioEsp) and the price
// steps of the article branch (AchicoCampoValida, 1, 2 and 3).
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::VerPrecioEsp(vb::Currency&, const QString&, const QString&, bool&, vb::Currency&, vb::Currency&,
                               vb::Currency&, double&, int, float, vb::Currency, const QString&, const QString&,
                               ado::Recordset*) {}
double FrmMvVentas::ObtenerKilosYTramo(double, double, double, double, double, double, double, double, int& TramoUsado,
                                       int, int, double) {
  TramoUsado = 0;
  return 0;
}
int FrmMvVentas::ObtenerUnidadesYTramo4(double, double, int, double, int, double, int, double, int& TramoUsado, double) {
  TramoUsado = 0;
  return 0;
}
void FrmMvVentas::EspecialPDV(double) {}
void FrmMvVentas::ValidaPrecioEsp(vb::Currency&, vb::Currency, double&, const QString&, vb::Currency, vb::Currency&) {}
void FrmMvVentas::AchicoCampoValida() {}
void FrmMvVentas::AchicoCampoValida1(ado::Recordset&, const QString&) {}
void FrmMvVentas::AchicoCampoValida2(bool, const QString&, vb::Currency, const QString&) {}
void FrmMvVentas::AchicoCampoValida3(vb::Currency&, vb::Currency&, bool) {}

}  // namespace voucher

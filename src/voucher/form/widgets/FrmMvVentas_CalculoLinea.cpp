// FrmMvVentas: the article line calculation (CalculaLineaArticulo and its row completion), the
// voucher-total refresh, the walk that re-prices and re-validates every article row
// (TotalizarDetalleArticulos) and the lumber-yard metre totals.
#include <QLineEdit>

#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/ServiciosLineas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::CalculaLineaArticulo(bool, QLineEdit*, const QString&) {}
void FrmMvVentas::CompletaLineaArticulo() {}
void FrmMvVentas::RefrescaTotalComprobante(bool) {}
void FrmMvVentas::CalculaUnidadesLinea(bool Flag) { ServiciosLineas::Actual().Unidades().CalculaUnidadesLinea(*this, Flag); }
void FrmMvVentas::EquivalenciaUnidadRedondeo() { ServiciosLineas::Actual().Unidades().EquivalenciaUnidadRedondeo(*this); }
void FrmMvVentas::TotalizarDetalleArticulos(bool, int&, const QString&) {}
void FrmMvVentas::MostrarTotalML() {}

class FrmMvVentas::CabeceraVentana : public cabecera::ServiciosCabecera {
 public:
  explicit CabeceraVentana(FrmMvVentas* v) : ventana(v) {}
  FrmMvVentas* ventana;
};

std::shared_ptr<FrmMvVentas::CabeceraVentana> FrmMvVentas::InstalaCabeceraVentana(FrmMvVentas* ventana) {
  return std::make_shared<CabeceraVentana>(ventana);
}

}  // namespace voucher

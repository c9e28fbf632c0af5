#include "articles/widgets/Registro.h"

#include "articles/widgets/FrmCargaLotesySeries.h"
#include "articles/widgets/FrmLoteyPosicion.h"
#include "platform/ui/widgets/Pantallas.h"
#include "voucher/engine/ServiciosStock.h"

namespace articles {

void RegistraVentanasStock() {
  voucher::ServiciosStock& s = voucher::ServiciosStock::Actual();
  s.fabricaLotesSeries = [] { return std::unique_ptr<voucher::DialogoLotesSeries>(new FrmCargaLotesySeries()); };
  s.fabricaLotePosicion = [] { return std::unique_ptr<voucher::DialogoLotePosicion>(new FrmLoteyPosicion()); };
}

void RegistraPantallas(ui::Pantallas& pantallas) {
  // The demo's lot article 31 (lots GEL-A and GEL-B in deposit 1), 12 units to take out.
  pantallas.Registrar({QStringLiteral("FrmCargaLotesySeries"),
                       QStringLiteral("Los lotes con stock de un articulo y la cantidad propuesta de cada uno"), [] {
                         auto w = std::make_unique<FrmCargaLotesySeries>();
                         w->Cantidad = 12;
                         w->Articulo = QStringLiteral("31");
                         w->EsConsultaDeSerieLote = true;
                         w->EsLote = true;
                         w->Deposito = QStringLiteral("   1");
                         w->ArticuloDescripcion = QStringLiteral("ALCOHOL EN GEL 250 ML (POR LOTE)");
                         w->CargaDatos();
                         w->lblArticulo = QStringLiteral("31 - ALCOHOL EN GEL 250 ML (POR LOTE)");
                         w->Refresca();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The demo's article 3321, kept by position and lot in deposit 1, 7 units to take out.
  pantallas.Registrar({QStringLiteral("FrmLoteyPosicion"),
                       QStringLiteral("Las posiciones y lotes con saldo de un articulo y la cantidad propuesta"), [] {
                         auto w = std::make_unique<FrmLoteyPosicion>();
                         w->Cantidad1 = 7;
                         w->EsPosicion = true;
                         w->EsLote = true;
                         w->IUNIDAD = QStringLiteral("   1");
                         w->Articulo = QStringLiteral("3321");
                         w->Deposito = QStringLiteral("   1");
                         w->CargaDatos();
                         w->lblArticulo = QStringLiteral("3321");
                         w->Refresca();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace articles

// Loading a stored voucher, article rows, last stretch: bundle, kilogram and cubic-metre
// quantities, exemption or VAT rate of proforma articles, exemption by law, the cost of order
// lines, and the quantities by unit recomputed by the stock routines. A record merged into an
// earlier measured row only has that row's quantities by unit recomputed.
#include "data/DB_Dll.h"
#include "voucher/engine/CargaInterna.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/ServiciosCarga.h"

namespace voucher {

using carga::Celda;
using vb::Igual;
using carga::Pon;
using carga::Raw;
using carga::T;
using carga::TextoV;
namespace C = ColArticulos;

void ClsCmnCptes::CargaUnidadesYCosto(CargaComprobante& c) {
  ado::Recordset& rs = c.insumos;
  ui::FlexGrid& g = *c.MSFlexGrid2;
  if (c.filaFusionada > 0) {
    // The merged row takes the merged quantity; no other line's cells are touched.
    c.Op([&] { g.SetRow(c.filaFusionada); });
    c.Op([&] { ServiciosCarga::Actual().Stock().ValidaUnidadesFila(g); });
    return;
  }
  c.Op([&] {
    const bool enKilos = Igual(T(rs, QStringLiteral("TC")), QStringLiteral("NP")) &&
                         Igual(T(rs, QStringLiteral("IdUnidadBase")), c.UnidadKG) &&
                         !Igual(T(rs, QStringLiteral("IdUnidad")), c.UnidadKG) && !c.esModificacion && !c.NoConvertirBLaKG;
    Pon(g, C::AuxCantBL, TextoV(rs, enKilos ? QStringLiteral("Equiv_UDBase") : QStringLiteral("Cant_BL")));
  });
  c.Op([&] { Pon(g, C::AuxCantKG, TextoV(rs, QStringLiteral("CANT_KG"))); });
  c.Op([&] { Pon(g, C::AuxCantM3, TextoV(rs, QStringLiteral("CANT_M3"))); });
  if (Igual(c.CpteDestino, QStringLiteral("FP")) || Igual(c.CpteDestino, QStringLiteral("NCFP"))) {
    c.Op([&] {
      const QString& d = c.descripAbrev;
      if (Igual(d, QStringLiteral("PROFORMA"))) {
        Pon(g, C::AuxEsExento, QStringLiteral("1"));
      } else if (d.size() > 8 && Igual(d.left(8), QStringLiteral("PROFORMA"))) {
        Pon(g, C::IVA, d.mid(8));
      }
    });
  }
  c.Op([&] {
    if (T(c.cabecera, QStringLiteral("CondicionIva")) == QLatin1String("3") &&
        Igual(c.procedencia, QStringLiteral("EXENTO LEY"))) {
      Pon(g, C::AuxEsExento, QStringLiteral("1"));
    }
  });
  c.Op([&] {
    if (!Igual(TextoV(rs, QStringLiteral("TC")), QStringLiteral("NP")) || carga::M(g, C::AuxCosto) != vb::Currency()) return;
    Pon(g, C::AuxCosto,
        util::TextoCampo(Db().DatosTabla(QStringLiteral("V_MA_ARTICULOS"),
                                                  util::TextoCampo(Raw(rs, QStringLiteral("IdArticulo"))),
                                                  QStringLiteral("Costo"), QStringLiteral("IdArticulo"), vb::Variant(8),
                                                  QString(), true, false)));
  });
  c.Op([&] { g.SetRow(g.Rows() - 1); });
  c.Op([&] { ServiciosCarga::Actual().Stock().ValidaUnidadesFila(g); });
  if (c.PideBultosAPP) c.Op([&] { Pon(g, C::AuxCantBL, TextoV(rs, QStringLiteral("Cant_BL"))); });
}

}  // namespace voucher

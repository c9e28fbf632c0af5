// Loading a stored voucher, article rows: unit coefficient and base unit, presentation, cost,
// amounts without VAT, internal and fuel-transfer taxes and the line total (converted with the
// voucher's rate on request), the price list's VAT flag, the total and unit price under final
// prices, and the lot, series, control and origin columns.
#include <cmath>

#include "platform/ado/Errors.h"
#include "data/DB_Dll.h"
#include "voucher/engine/CargaInterna.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/Stock.h"

namespace voucher {

using carga::Celda;
using vb::Igual;
using carga::Importe;
using carga::M;
using carga::Pon;
using carga::Raw;
using carga::T;
using carga::Texto;
using carga::V;
using util::ConversorValores::AjustaTexto;
namespace C = ColArticulos;

void ClsCmnCptes::CargaUnidadesCostosYLotes(CargaComprobante& c) {
  ado::Recordset& rs = c.insumos;
  ui::FlexGrid& g = *c.MSFlexGrid2;
  data::DB_Dll& db = Db();
  // Two units of the record differ (a Null one is not compared).
  const auto difieren = [&] {
    const vb::Variant base = Raw(rs, QStringLiteral("IdUnidadBase"));
    const vb::Variant unidad = Raw(rs, QStringLiteral("IdUnidad"));
    return !base.IsNull() && !unidad.IsNull() && !Igual(vb::Trim(util::TextoCampo(base)), vb::Trim(util::TextoCampo(unidad)));
  };
  // A stored line total for the quantity the row was loaded with: a source loaded for what other
  // vouchers left of it shows the rest's share of the line's amount (its price, discount and
  // rate as stored); a line loaded whole keeps the stored text.
  const auto paraLaCantidad = [&](const QString& total) {
    const vb::Currency guardada = vb::Currency::FromDouble(std::abs(carga::Numero(V(rs, QStringLiteral("Cantidad")))));
    const vb::Currency cargada = vb::Currency::FromDouble(std::abs(carga::M(g, C::Cantidad).ToDouble()));
    if (guardada == vb::Currency() || cargada == guardada || vb::Trim(total).isEmpty()) return total;
    return Texto(Importe(vb::Variant(total)) * cargada / guardada);
  };
  // Column 18: quantity times the price with VAT when there is one, else the stored total.
  const auto total = [&](const vb::Currency& tasa, bool convierte) {
    if (!vb::Trim(Celda(g, C::AuxPrecioConIVA)).isEmpty()) {
      Pon(g, C::Total, Texto(carga::M(g, C::Cantidad) * carga::M(g, C::AuxPrecioConIVA)));
    } else {
      Pon(g, C::Total,
          paraLaCantidad(convierte ? Texto(Importe(V(rs, QStringLiteral("Total"))) * tasa) : T(rs, QStringLiteral("Total"))));
    }
  };

  // 1. The article master's recordset of this row is closed (its values were kept).
  c.Op([&] { db.CierraRecordset(c.articulo); });
  if (c.EsCompra) {
    c.Op([&] {
      if (!Raw(rs, QStringLiteral("PorcDto")).IsNull()) Pon(g, C::PorcDto, T(rs, QStringLiteral("PorcDto")));
    });
    c.Op([&] {
      if (Raw(rs, QStringLiteral("Equiv_UDBase")).IsNull()) {
        Pon(g, C::AuxCoeficiente, QStringLiteral("1"));
      } else if (difieren()) {
        Pon(g, C::AuxCoeficiente, T(rs, QStringLiteral("Equiv_UDBase")));
      }
    });
  } else {
    c.Op([&] {
      const vb::Variant porUnidad = Raw(rs, QStringLiteral("CantidadUd"));
      if (porUnidad.IsNull()) {
        Pon(g, C::AuxCoeficiente, QStringLiteral("1"));
      } else if (difieren()) {
        // The stored coefficient of the line's unit, with the operator its equivalence gives (a
        // kilogram line of a box of 25 KG divides by its 25); the second quantity is the one of the
        // quantity loaded (what other vouchers left of the line), not the stored line's.
        const QString operador = Stock::OperadorLineaGuardada(T(rs, QStringLiteral("IdArticulo")), T(rs, QStringLiteral("IdUnidad")),
                                                              T(rs, QStringLiteral("IdUnidadBase")));
        Pon(g, C::AuxCoeficiente, T(rs, QStringLiteral("CantidadUd")));
        Pon(g, C::AuxTipoCoeficiente, operador);
        Pon(g, C::AuxCantidadUD,
            Texto(Stock::CantidadEnUnidadBase(M(g, C::Cantidad).ToDouble(), Celda(g, C::UD), T(rs, QStringLiteral("IdUnidadBase")),
                                              carga::Numero(porUnidad), operador)));
      }
    });
  }
  c.Op([&] {
    Pon(g, C::AuxIdUnidadBase,
        Raw(rs, QStringLiteral("IdUnidadBase")).IsNull() ? Celda(g, C::UD) : T(rs, QStringLiteral("IdUnidadBase")));
  });
  c.Op([&] {
    if (!Raw(rs, QStringLiteral("Presentacion")).IsNull()) Pon(g, C::AuxPresentacion, T(rs, QStringLiteral("Presentacion")));
  });
  bool siguePrecios = false;
  if (c.ConvertirMoneda) {
    vb::Currency tasa;
    c.Op([&] { tasa = c.Tasa(); });
    c.Op([&] { Pon(g, C::AuxCosto, Texto(Importe(V(rs, QStringLiteral("Costo"))) * tasa)); });
    c.Op([&] { Pon(g, C::AuxPrecioSinIVA, Texto(Importe(V(rs, QStringLiteral("Importe_S_IVA"))) * tasa)); });
    c.Op([&] { Pon(g, C::Impuestos, Texto(Importe(V(rs, QStringLiteral("Impuestos"))) * tasa)); });
    c.Op([&] { Pon(g, C::ITC, Texto(Importe(vb::Variant(carga::TextoV(rs, QStringLiteral("iTc")))) * tasa)); });
    c.Op([&] { total(tasa, true); });
  } else {
    c.Op([&] {
      if (c.EsCompra) {
        Pon(g, C::AuxCosto,
            util::TextoCampo(db.DatosTabla(QStringLiteral("V_MA_ARTICULOS"), util::TextoCampo(Raw(rs, QStringLiteral("IdArticulo"))),
                                           QStringLiteral("Costo"), QStringLiteral("IdArticulo"), vb::Variant(8), QString(),
                                           true, false)));
      } else {
        Pon(g, C::AuxCosto, T(rs, QStringLiteral("Costo")));
      }
    });
    c.Op([&] { Pon(g, C::AuxPrecioSinIVA, T(rs, QStringLiteral("Importe_S_IVA"))); });
    c.Op([&] { Pon(g, C::Impuestos, T(rs, QStringLiteral("Impuestos"))); });
    c.Op([&] { Pon(g, C::ITC, T(rs, QStringLiteral("iTc"))); });
    c.Op([&] { total(vb::Currency(), false); });
    siguePrecios = !c.EsCompra;
  }
  if (siguePrecios) {
    const bool conLista = c.Si([&] { return !Raw(rs, QStringLiteral("idLista")).IsNull(); });
    // The quotient of an amount by the line's quantity, as FmtMoneda writes it; a line of
    // quantity 0 has none, and column 17 keeps its value.
    const auto precioPorCantidad = [&](const QString& campo) {
      const double cantidad = carga::Numero(V(rs, QStringLiteral("Cantidad")));
      if (cantidad == 0) return;
      Pon(g, C::Importe, carga::Fmt(Texto(Importe(V(rs, campo)).ToDouble() / cantidad)));
    };
    if (conLista) {
      // 8. Whether the line's price list includes VAT.
      c.Op([&] {
        QString sql = QStringLiteral("SELECT CONIVA FROM  VT_MA_PRECIOS_ARTICULOS WHERE IDARTICULO = ") +
                      db.SQLValue(vb::Variant(util::TextoCampo(Raw(rs, QStringLiteral("IdArticulo"))))) +
                      QStringLiteral(" AND IDLISTA = ") +
                      db.SQLValue(vb::Variant(AjustaTexto(carga::TextoV(rs, QStringLiteral("idLista")), 4))) +
                      QStringLiteral(" AND TIPOLISTA = 'V'");
        db.CierraRecordset(c.lista);
        db.AbrirRecordset(sql, c.lista, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
        if (c.lista.State() == ado::adStateClosed) {
          ado::RaiseAdo(ado::adErrObjectClosed, QStringLiteral("ADODB.Recordset"));
        }
        Pon(g, C::AuxListaConIVA,
            c.lista.Eof() ? QStringLiteral("0")
                          : (carga::Verdadero(Raw(c.lista, QStringLiteral("ConIva"))) ? QStringLiteral("-1") : QStringLiteral("0")));
      });
      // 9. Final prices with a price list.
      c.Op([&] {
        if (!c.PreciosFinales) return;
        if (Igual(vb::Trim(c.TC), QStringLiteral("FC")) && Igual(vb::Trim(c.CpteDestino), QStringLiteral("NC"))) return;
        const vb::Variant importe = Raw(rs, QStringLiteral("Importe"));
        const vb::Variant sinIva = Raw(rs, QStringLiteral("Importe_S_IVA"));
        const vb::Variant final_ = Raw(rs, QStringLiteral("TotalFinal"));
        const vb::Variant tot = Raw(rs, QStringLiteral("Total"));
        if (importe.IsNull() || sinIva.IsNull() || Importe(importe) != Importe(sinIva) || final_.IsNull() || tot.IsNull()) return;
        if (!(std::abs(carga::Numero(final_)) > std::abs(carga::Numero(tot)))) return;
        Pon(g, C::Total, paraLaCantidad(T(rs, QStringLiteral("TotalFinal"))));
        precioPorCantidad(QStringLiteral("TotalFinal"));
      });
    } else if (c.PreciosFinales) {
      // 10. Final prices without a price list.
      c.Op([&] {
        if (!T(rs, QStringLiteral("TotalFinal")).isEmpty()) {
          Pon(g, C::Total, paraLaCantidad(T(rs, QStringLiteral("TotalFinal"))));
          const vb::Variant tot = Raw(rs, QStringLiteral("Total"));
          if (!tot.IsNull() && carga::Numero(tot) > 0) {
            if (!(carga::Numero(V(rs, QStringLiteral("PorcDto"))) > 0)) precioPorCantidad(QStringLiteral("Total"));
          } else if (carga::Numero(V(rs, QStringLiteral("Cantidad"))) > 0) {
            precioPorCantidad(QStringLiteral("TotalFinal"));
          } else {
            Pon(g, C::Importe, carga::Fmt(T(rs, QStringLiteral("TotalFinal"))));
          }
        } else if (Igual(c.TC, QStringLiteral("NP")) && T(rs, QStringLiteral("Total")).isEmpty()) {
          Pon(g, C::Total,
              carga::Fmt(paraLaCantidad(
                  Texto(Importe(V(rs, QStringLiteral("Importe"))) * carga::Numero(V(rs, QStringLiteral("Cantidad")))))));
        }
      });
    }
  }
  // 11. Lots, series, control and origin (not for orders).
  if (!Igual(vb::Trim(c.TC), QStringLiteral("NP"))) {
    c.Op([&] { Pon(g, C::AuxNroLote, T(rs, QStringLiteral("Nro_Lote"))); });
    c.Op([&] {
      if (c.EsCompra && Celda(g, C::Auxesperecedero) == QLatin1String("-1") && vb::Trim(Celda(g, C::AuxNroLote)).isEmpty()) {
        const QString condicion = QStringLiteral(" TC = ") + db.SQLValue(vb::Variant(c.TC)) +
                                  QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(vb::Variant(c.SucNroLetra));
        Pon(g, C::AuxNroLote,
            util::TextoCampo(db.DatosTabla(QStringLiteral("V_MV_STOCK"), AjustaTexto(vb::Trim(Celda(g, C::Codigo)), 25),
                                           QStringLiteral("NROLOTE"), QStringLiteral("idarticulo"), vb::Variant(8), condicion,
                                           false, false)));
      }
    });
    c.Op([&] { Pon(g, C::AuxNroSerie, T(rs, QStringLiteral("Nro_Serie"))); });
    c.Op([&] { Pon(g, C::Lote_Aduana, T(rs, QStringLiteral("ControladoPor"))); });
    c.Op([&] { Pon(g, C::Lote_Origen, T(rs, QStringLiteral("IdOrigen"))); });
  }
}

}  // namespace voucher

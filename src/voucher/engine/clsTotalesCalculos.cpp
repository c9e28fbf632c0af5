// The grid passes of Totalizar (tasks, articles, other concepts) and the VAT-rate slots. They
// read the grids and never write them. Each row is one statement group under the call's error
// handler: its values are worked out first and added to the totals at its end, so that a
// repeated row adds once.
#include <cmath>

#include "common/sql/Formatos.h"
#include "platform/ui/Hooks.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/engine/clsTotalesTrabajo.h"

namespace voucher {

using namespace totales;
using vb::Igual;

// Works hour by hour: the row's unit amount is a price per hour and its quantity a time turned
// into minutes. Every taxed row feeds the shared nets and VAT in t, then its rate slot through
// AsignaAlicuotaIVA. Row 0 is skipped, and a false from Paso ends the pass with the earlier rows
// already added.
void clsTotales::TotalizaGrillaTareas(Trabajo& t) {
  namespace C = ColTareas;
  ui::FlexGrid* g = t.MSFlexGrid1;
  if (!g) return;
  for (int f = 1; f < g->Rows(); ++f) {
    // An empty row adds nothing and lets no events run. For each task the pending events run,
    // the windows repainting at most every few milliseconds: a pass that paints per row costs
    // more than the row.
    if (vb::Trim(Celda(*g, f, C::Codigo)).isEmpty()) continue;
    ui::DoEvents();
    const bool sigue = t.Paso([&] {
      const double n23 = Numero(Celda(*g, f, C::AuxTasaIVA));
      // A row whose own rate reads as zero is taxed at the company rate, which VerAlicIVA may have
      // set to 0.
      const double tasa = n23 != 0 ? n23 : gAlicIVA;
      const Money precio = Importe(Celda(*g, f, C::Importe));
      Money unitario = Importe(Celda(*g, f, C::ImporteSinIVA));
      if (t.EsLetraC) unitario = precio;
      const double minutos =
          ModGlobal::HorasAMinutos(Celda(*g, f, C::Cantidad), QStringLiteral("HHHH"), QStringLiteral("MM"), 1)
              .AsDouble();
      // For example, 100.00 an hour for 90 minutes gives 100 * 90 / 60 = 150.00.
      const Money importe = Dinero(unitario.ToDouble() * minutos / 60.0);
      const bool exenta = vb::Trim(Celda(*g, f, C::AuxEsExento)).compare(QLatin1String("1"), Qt::CaseInsensitive) == 0 ||
                          t.args.ExIvaServicios;
      Money IVALinea;
      Money IVARecLinea;
      // A taxed task without time (or with a negative one) carries no VAT: its net is nothing.
      if (!exenta && !t.EsLetraC && minutos > 0 && unitario > Money()) {
        IVALinea = Dinero(ImporteIVA(unitario, tasa) / 60.0 * minutos);
        // The surcharge rate passed is half the task's own rate, so 10.5 for a task at 21.
        // ImporteIVAREC returns Money, so the hourly surcharge is already at four decimals before
        // it is prorated by the minutes.
        IVARecLinea = Dinero(ImporteIVAREC(unitario, Dinero(tasa / 2.0)).ToDouble() / 60.0 * minutos);
      }
      t.Parcial += importe;
      t.ServiciosSinIVA += importe;
      if (exenta) {
        t.NetoNoGravado += importe;
        t.NetoNOGravadoServicios += importe;
      } else {
        t.NetoGravado += importe;
        t.NetoGravadoServicios += importe;
        t.TotalIVA += IVALinea;
        t.ImporteIvaServicios += IVALinea;
        t.IVARec += IVARecLinea;
      }
      const Money NetoLinea = exenta ? Money() : importe;
      if (!t.EsLetraC && n23 != 0) {
        if (!exenta) AsignaAlicuotaIVA(t, static_cast<float>(n23), IVALinea, NetoLinea);
      } else if (IVALinea > Money() && !exenta) {
        AsignaAlicuotaIVA(t, static_cast<float>(gAlicIVA), IVALinea, NetoLinea);
      }
      return true;
    });
    if (!sigue) return;
  }
}

void clsTotales::TotalizaGrillaArticulos(Trabajo& t) {
  namespace C = ColArticulos;
  // Cleared before the null test, so that a voucher without an article grid does not keep the
  // quantities of an earlier one.
  mTotalM3 = mTotalBL = mTotalKG = Money();
  t.TotalRedondeos = Money();
  ui::FlexGrid* g = t.MSFlexGrid2;
  if (!g) return;
  const session::EstadoConfiguracion& cfg = ModGlobal::Estado();
  const bool hayM3 = !vb::Trim(cfg.UnidadMedidaM3).isEmpty();
  const bool hayBL = !vb::Trim(cfg.UnidadMedidaBL).isEmpty();
  const bool hayKG = !vb::Trim(cfg.UnidadMedidaKG).isEmpty();
  const double tasaRec = Dinero(Numero(mAlicIVARec)).ToDouble();
  for (int f = 1; f < g->Rows(); ++f) {
    const bool sigue = t.Paso([&] {
      auto celda = [&](int c) { return Celda(*g, f, c); };
      // Returning true here skips only this row; the loop goes on with the next one.
      if (vb::Trim(celda(C::Codigo)).isEmpty()) return true;
      const bool exenta = ValorNumerico(vb::Trim(celda(C::AuxEsExento))) != 0 || t.args.ExIvaArticulos;
      const Money m3 = hayM3 ? Importe(vb::Trim(celda(C::AuxCantM3))) : Money();
      // Unlike M3 and KG, which stay at zero when their unit is not configured, BL falls back to
      // the line's plain quantity.
      const Money bl = hayBL ? Importe(vb::Trim(celda(C::AuxCantBL))) : Importe(celda(C::Cantidad));
      const Money kg = hayKG ? Importe(vb::Trim(celda(C::AuxCantKG))) : Money();
      Money mostrado = Importe(celda(C::Importe));
      Money unitario = Importe(celda(C::AuxPrecioSinIVA));
      // Under letter C the displayed amount itself serves as the unit price. With final prices it
      // includes the internal taxes, which are taken off here because they are totalled apart in
      // ImpuestoInterno.
      if (t.EsLetraC) {
        unitario = mostrado;
        if (ajustes_.PreciosFinales) unitario -= Importe(celda(C::Impuestos));
      }
      const double cantidad = Importe(celda(C::Cantidad)).ToDouble();
      const double dto = Numero(celda(C::PorcDto));
      // The discount comes off the unit price before anything is multiplied, so net, VAT and
      // surcharge VAT all start from the discounted price. Internal taxes and ITC are not reduced
      // by it.
      unitario = ImporteMenosPorcDto(unitario, dto);
      const Money impuestos = Importe(celda(C::Impuestos));
      if (ajustes_.PreciosFinales) mostrado -= impuestos;
      const double tasa = Numero(celda(C::IVA));
      Money IVALinea;
      Money IVARecLinea;
      if (!exenta && !t.EsLetraC) {
        IVALinea = Dinero(ImporteIVA(unitario, tasa) * cantidad);
        IVARecLinea = Dinero(ImporteIVAREC(unitario, Dinero(tasaRec)).ToDouble() * cantidad);
      }
      const Money redondeo = Importe(celda(C::AuxRedondeoLinea));
      const Money neto = Dinero(unitario.ToDouble() * cantidad);
      const Money internos = Dinero(impuestos.ToDouble() * cantidad);
      const Money itc = Dinero(Importe(celda(C::AuxImporteITC)).ToDouble() * cantidad);
      const Money IVAInsumo = IVALinea;  // before the price-with-VAT adjustment
      Money NetoLinea;
      Money ajusteIVA;                   // what the adjustment changes in TotalIVA
      if (!exenta) {
        NetoLinea = neto;
        // For letter B or final prices the customer sees a price with VAT, so net plus VAT has to
        // add up to that price times the quantity. A line with a positive discount, or a voucher
        // of type NP, keeps its computed split.
        const bool ajusta = !ajustes_.PreciosFinalesNeto && !t.EsLetraC &&
                            (Igual(t.Letra, "B") || ajustes_.PreciosFinales) &&
                            vb::Trim(mTc).compare(QLatin1String("NP"), Qt::CaseInsensitive) != 0 && !(dto > 0);
        if (ajusta) {
          const Money total = Dinero(mostrado.ToDouble() * cantidad);
          const Money diferencia = NetoLinea + IVALinea - total;
          // Example: shown price 10.00, unit net 8.26, rate 21, quantity 3. Net 24.78 plus VAT
          // 5.2038 is 0.0162 short of 30.00, so the net becomes 30 / 1.21 = 24.7934 and the VAT
          // the remaining 5.2066. Taking the VAT by subtraction keeps the sum exact.
          if (std::fabs(diferencia.ToDouble()) > 0.001 && tasa > 0) {
            ajusteIVA -= IVALinea;
            NetoLinea = Dinero(total.ToDouble() / (tasa / 100.0 + 1.0));
            IVALinea = total - NetoLinea;
            ajusteIVA += IVALinea;
          }
        }
      }
      // Every value is known: the row is added.
      mTotalM3 += m3;
      mTotalBL += bl;
      mTotalKG += kg;
      if (!exenta && !t.EsLetraC) {
        // TotalIVA first receives the VAT from before the adjustment; ajusteIVA, new VAT minus
        // old, is added further down and brings it to the final figure. In the example above that
        // is 5.2038 + 0.0028 = 5.2066.
        t.TotalIVA += IVAInsumo;
        t.ImporteIvaInsumos += IVAInsumo;
        t.IVARec += IVARecLinea;
      }
      t.TotalRedondeos += redondeo;
      t.Parcial += neto + redondeo;
      t.RepuestosSinIVA += neto + redondeo;
      t.ImpuestoInterno += internos;
      t.ImpuestoITC += itc;
      mImporteIVAInsumos += IVAInsumo;
      if (exenta) {
        t.NetoNoGravado += neto;
        t.NetoNOGravadoInsumos += neto;
      } else {
        t.TotalIVA += ajusteIVA;
        t.NetoGravado += NetoLinea;
        // The articles' own net keeps the unadjusted amount, as ImporteIvaInsumos does for VAT, so
        // after an adjustment it can differ slightly from what the line added to NetoGravado.
        t.NetoGravadoInsumos += neto;
      }
      // Testing for a nonzero VAT rather than a positive one lets a line with a negative quantity
      // reduce the slot of its rate.
      if (IVALinea != Money() && tasa != 0) {
        if (!exenta) AsignaAlicuotaIVA(t, static_cast<float>(tasa), IVALinea, NetoLinea);
      } else if (IVALinea > Money() && !exenta) {
        AsignaAlicuotaIVA(t, static_cast<float>(gAlicIVA), IVALinea, NetoLinea);
      }
      return true;
    });
    if (!sigue) return;
  }
  // Line roundings are already in Parcial but not yet in any net. A positive sum goes whole to the
  // taxed net if there is one, otherwise to the untaxed net. NetoGravado is shared with the other
  // passes, so the choice depends on what they have added by then.
  if (t.TotalRedondeos > Money()) {
    if (t.NetoGravado > Money()) {
      t.NetoGravado += t.TotalRedondeos;
    } else {
      t.NetoNoGravado += t.TotalRedondeos;
    }
  }
}

void clsTotales::TotalizaGrillaOtrosConceptos(Trabajo& t) {
  namespace C = ColConceptos;
  ui::FlexGrid* g = t.MSFlexGrid3;
  if (!g) return;
  t.TotalRecargos = Money();
  QString cuentaRecargo;
  // The surcharge account is read once, in a step of its own, so a failure there ends the pass
  // before any row is added.
  if (!t.Paso([&] {
        cuentaRecargo = CuentaRecargo();
        return true;
      })) {
    return;
  }
  for (int f = 1; f < g->Rows(); ++f) {
    const bool sigue = t.Paso([&] {
      auto celda = [&](int c) { return Celda(*g, f, c); };
      const QString detalle = vb::Trim(celda(C::Detalle));
      const bool esRecargo = vb::Trim(celda(C::Cuenta)).compare(cuentaRecargo, Qt::CaseInsensitive) == 0;
      const Money sinIva = Importe(celda(C::ImporteSinIVA));
      // Counted before the test for an empty detail, so a surcharge row without detail still
      // enters TotalRecargos. One with detail goes on and is totalled as an ordinary concept as
      // well.
      if (esRecargo) t.TotalRecargos += sinIva;
      if (detalle.isEmpty()) return true;
      const QString tipo = vb::Trim(celda(C::TipoOrigen));
      // RB and RI rows are perceptions: they add to their own accumulator and leave at once, so
      // they never enter Parcial, the nets or the VAT.
      if (tipo.compare(QLatin1String("RB"), Qt::CaseInsensitive) == 0) {
        t.PercepcionIBrutos += sinIva;
        return true;
      }
      if (tipo.compare(QLatin1String("RI"), Qt::CaseInsensitive) == 0) {
        t.PercepcionIVA += sinIva;
        return true;
      }
      const Money importe = t.EsLetraC ? Importe(celda(C::Importe)) : sinIva;
      // This cell has two uses: the exact text -1 marks the concept as exempt, and any other
      // number is read below as the rate of its slot.
      const bool sinIvaConcepto = t.args.ExIvaOtros || celda(C::AuxEsExento) == QLatin1String("-1");
      Money IVALinea;
      Money IVARecLinea;
      if (!sinIvaConcepto && !t.EsLetraC) {
        IVALinea = Dinero(ImporteIVA(importe, 0));
        IVARecLinea = ImporteIVAREC(importe, Money());
      }
      t.OtrosSinIVA += importe;
      t.Parcial += importe;
      if (sinIvaConcepto) {
        t.NetoNoGravado += importe;
        t.NetoNOGravadoOtrosC += importe;
      } else {
        t.NetoGravado += importe;
        t.TotalIVA += IVALinea;
        t.IVARec += IVARecLinea;
        t.ImporteIvaOtrosC += IVALinea;
        t.NetoGravadoOtrosC += importe;
        mImporteIVAOtros += IVALinea;
      }
      const Money NetoLinea = sinIvaConcepto ? Money() : importe;
      // A cell with 10.5 files the line under 10.5, and one that reads as zero files it under
      // gAlicIVA. An exempt -1 never gets that far, because its IVALinea stayed at zero.
      const double n6 = Numero(celda(C::AuxEsExento));
      if (n6 != 0 && IVALinea != Money()) {
        if (!t.args.ExIvaOtros) AsignaAlicuotaIVA(t, static_cast<float>(n6), IVALinea, NetoLinea);
      } else if (!t.args.ExIvaOtros && IVALinea != Money()) {
        AsignaAlicuotaIVA(t, static_cast<float>(gAlicIVA), IVALinea, NetoLinea);
      }
      return true;
    });
    if (!sigue) return;
  }
}

// Rates take the three slots in order of first appearance, across all the passes that share t.
// Rows at 21, 10.5 and 21 fill slot 1 with 21 and slot 2 with 10.5, and the third row adds to slot
// 1. Once the slots are taken, a fourth distinct rate adds to none of them; its amounts are only
// in the general totals the caller keeps.
void clsTotales::AsignaAlicuotaIVA(Trabajo& t, float AlicuotaLinea, Money IVALinea, Money NetoLinea) {
  // A rate of nothing claims no slot and would only match an empty one.
  if (AlicuotaLinea == 0.0f) return;
  if (t.AlicIVA1 == 0.0f) {
    t.AlicIVA1 = AlicuotaLinea;
  } else if (t.AlicIVA2 == 0.0f) {
    // A rate already held by an earlier slot must not claim the next one, or its later rows would
    // leave a duplicate slot empty.
    if (AlicuotaLinea != t.AlicIVA1) t.AlicIVA2 = AlicuotaLinea;
  } else if (t.AlicIVA3 == 0.0f) {
    if (AlicuotaLinea != t.AlicIVA1 && AlicuotaLinea != t.AlicIVA2) t.AlicIVA3 = AlicuotaLinea;
  }
  // Exact comparison works because the callers cast their rates to float in the same way, so a
  // row's own 21 and a company rate of 21 meet in one slot.
  if (AlicuotaLinea == t.AlicIVA1) {
    t.IVA1 += IVALinea;
    t.NetoGravado1 += NetoLinea;
  } else if (AlicuotaLinea == t.AlicIVA2) {
    t.IVA2 += IVALinea;
    t.NetoGravado2 += NetoLinea;
  } else if (AlicuotaLinea == t.AlicIVA3) {
    t.IVA3 += IVALinea;
    t.NetoGravado3 += NetoLinea;
  }
}

}  // namespace voucher

// CalcularTotales: the discounts, the amounts before VAT, the VAT and the total of the totals tab.
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/TotalesDialogo.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_Interno.h"

namespace voucher {

namespace dlgtotales {

// Formats with the configured number of decimals. CalcularTotales adds up the box texts again for
// the total, so the rounding done here decides that total.
QString Formateado(const QString& texto) {
  return totales::Formatea(texto, ModGlobal::kDecimalesConfigurados);
}

// Used for the TOTAL box alone; TxtTot_Debitos receives the same amount through Formateado.
QString FormateadoMiles(Money m) {
  const vb::Variant r = ModGlobal::FmtMoneda(TextoDinero(m), vb::Variant(ModGlobal::kDecimalesConfigurados), 1);
  return vb::CStr(r);
}

using vb::IgualSinBlancos;

}  // namespace dlgtotales

using namespace dlgtotales;

namespace {

// Lets the two-cent tolerances below work in both directions, whether the difference is positive
// or negative.
Money Absoluto(Money m) { return m < Money() ? Money() - m : m; }

// A computed amount into its box. A box that already shows that text, untouched since it was
// last written (nothing typed, nothing to undo, no selection, the cursor at its end), is left as
// it is: writing the same text again would leave it exactly so, only after laying its text out
// once more.
void PonTexto(QLineEdit* caja, const QString& texto) {
  if (caja->text() == texto && !caja->isModified() && !caja->isUndoAvailable() && !caja->isRedoAvailable() &&
      !caja->hasSelectedText() && caja->cursorPosition() == static_cast<int>(caja->text().size())) {
    return;
  }
  caja->setText(texto);
}

}  // namespace

// The arithmetic is left to clsTotales, as in ImporteMenosPorcDto, so a change to the discount
// formula belongs there and not in this window.
FrmMvVentasTotales::Money FrmMvVentasTotales::ImportePorcentajeDto(const Money& Importe, const double& PorcDto) const {
  return clsTotales::ImportePorcentajeDto(Importe, PorcDto);
}

FrmMvVentasTotales::Money FrmMvVentasTotales::ImporteMenosPorcDto(const Money& Importe, const double& PorcDto) const {
  return clsTotales::ImporteMenosPorcDto(Importe, PorcDto);
}

// Adds up the grid rows whose first column reads "Recargo" in any case: column 2 goes to
// RecargoTarjeta and column 1 to RecargoTarjetaSinIVA. Both are cleared first, so they end at zero
// when there is no window or grid, and a repeated call does not count a row twice. Aceptar also
// relies on this to find the part of the surcharge that is not on the voucher yet.
void FrmMvVentasTotales::SumaRecargoTarjeta() {
  RecargoTarjetaSinIVA = Money();
  RecargoTarjeta = Money();
  auto puerto = ServiciosTotales::Actual().ventana;
  ui::FlexGrid* g = puerto ? puerto->MSFlexGrid3() : nullptr;
  if (g == nullptr) return;
  for (int r = 0; r < g->Rows(); ++r) {
    g->SetRow(r);
    if (g->TextMatrix(r, 0).compare(QLatin1String("Recargo"), Qt::CaseInsensitive) == 0) {
      RecargoTarjeta += Importe(g->TextMatrix(r, 2));
      RecargoTarjetaSinIVA += Importe(g->TextMatrix(r, 1));
    }
  }
}

// Works from the stored amounts to the boxes, then from the box texts to the total, so the steps
// must keep their order. CalcularIVA lets the VAT be worked out from the rates for purchases and
// differential-rate vouchers too, which otherwise keep their stored VAT. ReCalcularNeto false
// shows the stored taxed amount without taking discounts or the advance from it.
void FrmMvVentasTotales::CalcularTotales(bool CalcularIVA, bool ReCalcularNeto) {
  auto caja = [&](const char* df) { return TxtFields[static_cast<size_t>(IndiceDe(QString::fromLatin1(df)))]; };
  auto pon = [&](const char* df, const QString& texto) { PonTexto(caja(df), texto); };
  // These flags ask step 11 to work out each VAT amount again. Without them the stored amounts are
  // shown, which would be stale once a discount or the advance has changed the base.
  auto ordenes = [&] { RecalcularIVA = RecalcularIVARec = RecalcularIVA2 = RecalcularIVA3 = true; };
  // p % of x.
  auto porcentaje = [](Money x, double p) { return Dinero(x.ToDouble() * p / 100.0); };

  // 1. Start: the configured main rate, letter C, the surcharge lines, the advance.
  const double tasaConfigurada = Importe(Cfg("PIVA")).ToDouble();
  if (pEsComprobanteC) {
    pAlicIVA = pAlicIVARec = pAlicIVA2 = pAlicIVA3 = QStringLiteral("0");
    pImporteIVA = pImporteIVARec = pImporteIVA2 = pImporteIVA3 = Money();
  }
  // Must run before steps 7 and 8, which read both surcharge totals.
  SumaRecargoTarjeta();
  // Decides where the surcharge is kept apart from the discounts: in the untaxed amount (step 8)
  // when set, otherwise in the taxed amount (step 7).
  const bool recargoNoGravado = CfgSiSinBlancos("cfgRecargoTJTSinIVA");
  // A working copy that steps 7 and 8 use up. pImporteFCAnticipo stays whole for the subtotal and
  // the caption.
  Money anticipo = pImporteFCAnticipo;

  // 2. Cascaded purchase discounts.
  if (pEsProveedores && CfgSiSinBlancos("UsaMultiplesDescuentosCompras")) {
    RecalcularIVA = RecalcularIVARec = RecalcularIVA2 = true;
    const double porc[5] = {PorcMDescuento1, PorcMDescuento2, PorcMDescuento3, PorcMDescuento4, PorcMDescuento5};
    Money* imp[5] = {&ImpMDescuento1, &ImpMDescuento2, &ImpMDescuento3, &ImpMDescuento4, &ImpMDescuento5};
    for (int k = 0; k < 5; ++k) {
      // The temporary byte array lives until the end of the full statement, so the pointer stays
      // valid during the call to pon.
      pon(QStringLiteral("PorcMDescuento%1").arg(k + 1).toLatin1().constData(), TextoDoble(porc[k]));
    }
    // Each run restarts from the base amounts. Starting from the already reduced ones would apply
    // the cascade again at every recalculation.
    pParcial = ParcialBase;
    pNetoGravado = NetoGravadoBase;
    pNetoGravado2 = NetoGravado2Base;
    pNetoGravado3 = NetoGravado3Base;
    pNetoNoGravado = NetoNoGravadoBase;
    // Each discount is worked on what the earlier ones left. With a base of 1000 and discounts of
    // 10 % and 5 %, the first takes 100 and the second takes 45 of the remaining 900, leaving 855.
    for (int k = 0; k < 5; ++k) {
      *imp[k] = Importe(Formateado(ImportePorcentajeDto(pParcial, porc[k])));
      pParcial = ParcialBase;
      for (int j = 0; j <= k; ++j) pParcial -= *imp[j];
      // This box receives the amount left after the discount, not the discount itself; the
      // discounts are added up in lblTotalDescontado.
      pon(QStringLiteral("ImpMDescuento%1").arg(k + 1).toLatin1().constData(), TextoDinero(pParcial));
      pNetoGravado = ImporteMenosPorcDto(pNetoGravado, porc[k]);
      pNetoNoGravado = ImporteMenosPorcDto(pNetoNoGravado, porc[k]);
    }
    lblTotalDescontado->setText(TextoDinero(ImpMDescuento1 + ImpMDescuento2 + ImpMDescuento3 + ImpMDescuento4 + ImpMDescuento5));
  }
  if (PorcMDescuento1 + PorcMDescuento2 + PorcMDescuento3 + PorcMDescuento4 + PorcMDescuento5 > 0) ordenes();

  // 3. Section discounts.
  pParcial = ParcialBase;
  // Every section discount is taken from its own base, so these three do not cascade and their
  // order does not change the result.
  pImporteDescuento1 = ImportePorcentajeDto(BaseDtoServicios, pDescuento1);
  pParcial -= pImporteDescuento1;
  pImporteDescuento2 = ImportePorcentajeDto(BaseDtoArticulos, pDescuento2);
  pParcial -= pImporteDescuento2;
  pImporteDescuento3 = ImportePorcentajeDto(BaseDtoOtrosConceptos, pDescuento3);
  pParcial -= pImporteDescuento3;
  // Rebuilt from the section VAT amounts at each run, which also keeps the global discount of step
  // 9 from piling up. A section VAT of 21 with a 10 % discount contributes 18.90.
  if (pTieneTasaIVADiferencial) {
    pImporteIVA = (pImporteIvaServicios - porcentaje(pImporteIvaServicios, pDescuento1)) +
                  (pImporteIvaInsumos - porcentaje(pImporteIvaInsumos, pDescuento2)) +
                  (pImporteIvaOtrosC - porcentaje(pImporteIvaOtrosC, pDescuento3));
  }
  if (pDescuento1 != 0 || pDescuento2 != 0 || pDescuento3 != 0 || pTotalManual) ordenes();

  // 4. Boxes Parcial and PorcentDescuento.
  pon("Parcial", Formateado(pParcial));
  pon("PorcentDescuento", Formateado(Dinero(pDescuento)));

  // 5. Global discount.
  pImporteDescuento = ImportePorcentajeDto(pParcial, pDescuento);
  if (pDescuento != 0 || pImporteFCAnticipo > Money()) ordenes();

  // 6. Discount boxes and the subtotal.
  pon("ImpDescuento", Formateado(pImporteDescuento));
  pon("PorcentDescuento1", Formateado(Dinero(pDescuento1)));
  pon("PorcentDescuento2", Formateado(Dinero(pDescuento2)));
  pon("PorcentDescuento3", Formateado(Dinero(pDescuento3)));
  pon("ImpDescuento1", Formateado(pImporteDescuento1));
  pon("ImpDescuento2", Formateado(pImporteDescuento2));
  pon("ImpDescuento3", Formateado(pImporteDescuento3));
  // The global discount and the advance are subtracted only for display here; pParcial keeps the
  // amount before both.
  pon("SubTOTAL", Formateado(pParcial - pImporteDescuento - pImporteFCAnticipo));

  // 7. Taxed amounts after discounts.
  Money gravado = pNetoGravado;
  Money porTasa[3] = {pNetoGravado1, pNetoGravado2, pNetoGravado3};
  // The amounts as they came in, kept because section percentages are taken from them and not from
  // the reduced values. 1000 with 10 % and 5 % gives 850, not 855.
  const Money entregado[3] = {pNetoGravado1, pNetoGravado2, pNetoGravado3};
  if (!pTotalManual && ReCalcularNeto) {
    const QString* tasas[3] = {&pAlicIVA, &pAlicIVA2, &pAlicIVA3};
    const bool excluyeRecargo = RecargoTarjetaSinIVA > Money() && !recargoNoGravado;
    // Both sides go through the same Importe conversion, so the exact comparison of doubles holds
    // for equal rates.
    auto esTasaConfigurada = [&](int k) { return Importe(*tasas[k]).ToDouble() == tasaConfigurada; };
    // The surcharge is taken out before the discounts and the advance and put back after them, so
    // neither reduces it. Taxed 1100 including a surcharge of 100, with a 10 % global discount,
    // goes 1000, 900 and back to 1000.
    if (excluyeRecargo) {
      gravado -= RecargoTarjetaSinIVA;
      for (int k = 0; k < 3; ++k) {
        if (esTasaConfigurada(k)) porTasa[k] -= RecargoTarjetaSinIVA;
      }
    }
    const std::pair<Money, double> secciones[3] = {
        {pNetoGravadoServicios, pDescuento1}, {pNetoGravadoInsumos, pDescuento2}, {pNetoGravadoOtrosC, pDescuento3}};
    for (const auto& [importe, porc] : secciones) {
      if (gravado != Money() && porc != 0) gravado -= porcentaje(importe, porc);
    }
    for (int k = 0; k < 3; ++k) {
      for (double porc : {pDescuento1, pDescuento2, pDescuento3}) {
        if (porTasa[k] != Money() && porc != 0) porTasa[k] -= porcentaje(entregado[k], porc);
      }
    }
    // The global discount applies to what the section discounts left: 850 at 10 % becomes 765.
    gravado -= porcentaje(gravado, pDescuento);
    for (Money& m : porTasa) {
      if (m != Money()) m -= porcentaje(m, pDescuento);
    }
    // The advance uses up the taxed amount first and the rest passes to step 8. With 300 taxed and
    // an advance of 500, the taxed amount becomes 0 and 200 remains.
    if (gravado != Money() && anticipo != Money()) {
      if (gravado >= anticipo) {
        gravado -= anticipo;
        anticipo = Money();
      } else {
        anticipo -= gravado;
        gravado = Money();
      }
    }
    if (excluyeRecargo) {
      gravado += RecargoTarjetaSinIVA;
      for (int k = 0; k < 3; ++k) {
        if (esTasaConfigurada(k)) porTasa[k] += RecargoTarjetaSinIVA;
      }
    }
  }
  pon("NetoGravado", Formateado(gravado));
  // The reduced amounts go to separate fields. Writing them back to pNetoGravado1 to pNetoGravado3
  // would discount them again at the next run.
  pNetoGravado1CDto = porTasa[0];
  pNetoGravado2CDto = porTasa[1];
  pNetoGravado3CDto = porTasa[2];

  // 8. Untaxed amount after discounts.
  Money noGravado = pNetoNoGravado;
  const bool excluyeRecargoNoGravado = RecargoTarjeta > Money() && recargoNoGravado;
  if (excluyeRecargoNoGravado && noGravado >= RecargoTarjeta) noGravado -= RecargoTarjeta;
  const std::pair<Money, double> seccionesNG[3] = {
      {pNetoNOGravadoServicios, pDescuento1}, {pNetoNOGravadoInsumos, pDescuento2}, {pNetoNOGravadoOtrosC, pDescuento3}};
  for (const auto& [importe, porc] : seccionesNG) {
    if (noGravado != Money() && porc != 0) noGravado -= porcentaje(importe, porc);
  }
  noGravado -= porcentaje(noGravado, pDescuento);
  if (noGravado != Money() && anticipo != Money()) {
    if (noGravado >= anticipo) {
      noGravado -= anticipo;
      anticipo = Money();
    } else {
      anticipo -= noGravado;
      noGravado = Money();
    }
  }
  // Tests pNetoNoGravado, the value noGravado had when the surcharge was taken out, so both steps
  // happen or neither does. Untaxed 500 with a surcharge of 200 and a 50 % discount goes 300, 150,
  // 350; testing the 150 would lose the surcharge.
  if (excluyeRecargoNoGravado && pNetoNoGravado >= RecargoTarjeta) noGravado += RecargoTarjeta;
  pon("NetoNoGravado", Formateado(noGravado));

  // 9. Global discount on the VAT of differential-rate vouchers.
  if (pTieneTasaIVADiferencial && !pEsProveedores) pImporteIVA -= porcentaje(pImporteIVA, pDescuento);

  // 10. Main rate box.
  const data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  pon("AlicIva", Formateado(db.SQLValue(vb::Variant(pAlicIVA), QStringLiteral("@"))));

  // 11. VAT from the rates.
  const bool desdeTasas = (!pTieneTasaIVADiferencial && !pEsProveedores) || CalcularIVA;
  // Base times rate over 100, so 1000 at 21 gives 210. The text of the result is also kept in the
  // matching Ultimo field.
  auto iva = [&](Money base, const QString& tasa, QString& ultimo) {
    const Money producto = base * Importe(tasa);
    const Money r = Dinero(producto.ToDouble() / 100.0);
    ultimo = TextoDinero(r);
    return r;
  };
  // Needs both the order and desdeTasas; otherwise the stored VAT is shown. The whole taxed amount
  // is the base when the main rate has no positive amount of its own.
  if (RecalcularIVA && desdeTasas) pImporteIVA = iva(porTasa[0] > Money() ? porTasa[0] : gravado, pAlicIVA, UltimoImporteIVA);
  pon("ImporteIVA", Formateado(pImporteIVA));
  pon("AlicIVARec", pAlicIVARec);
  if (RecalcularIVARec && desdeTasas) pImporteIVARec = iva(gravado, pAlicIVARec, UltimoImpIVARec);
  pon("ImpIVARec", Formateado(pImporteIVARec));
  pon("AlicIVA2", pAlicIVA2);
  // Here, and for the third rate, only a zero amount falls back to the whole taxed amount; a
  // negative one is used as it is.
  if (RecalcularIVA2 && desdeTasas) pImporteIVA2 = iva(porTasa[1] != Money() ? porTasa[1] : gravado, pAlicIVA2, UltimoImpIVA2);
  pon("ImpIVA2", Formateado(pImporteIVA2));
  pon("AlicIVA3", pAlicIVA3);
  if (RecalcularIVA3 && desdeTasas) pImporteIVA3 = iva(porTasa[2] != Money() ? porTasa[2] : gravado, pAlicIVA3, UltimoImpIVA3);
  pon("ImpIVA3", Formateado(pImporteIVA3));

  // 12. Perceptions, taxes and the section amounts.
  pon("PercepIVA", Formateado(pPercepcionIVA));
  pon("PercepIb", Formateado(pPercepcionIBrutos));
  pon("ImpuestoInt", Formateado(pImpuestoInterno));
  pon("ITC", Formateado(pimpuestoITC));
  pon("SubServicios", Formateado(pServiciosSinIVA));
  pon("SubArticulos", Formateado(pRepuestosSinIVA));
  pon("SubOtrosConceptos", Formateado(pOtrosSinIVA));

  // 13. The total is the sum of the boxes as shown; a change of up to two cents keeps the
  // previous total.
  const char* const sumandos[10] = {"NetoGravado", "NetoNoGravado", "ImporteIVA", "ImpIVARec", "ImpIVA2",
                                    "ImpIVA3",     "ImpuestoInt",   "ITC",        "PercepIVA", "PercepIb"};
  // Reads texts, so all ten boxes must be written before it is called.
  auto sumaCajas = [&] {
    Money s;
    for (const char* df : sumandos) s += ImporteDe(caja(df));
    return s;
  };
  pTotal = sumaCajas();
  // TxtTot_Debitos still holds the total of the previous run, because step 15 has not written it
  // yet. A previous 100.00 stays against a new 100.02, but gives way to 100.03.
  const Money anterior = ImporteDe(TxtTot_Debitos);
  const Money dosCentavos = Money::FromDouble(0.02);
  if (Absoluto(anterior - pTotal) <= dosCentavos) pTotal = anterior;

  // 14. Rounding adjustment into the VAT at the main rate.
  const bool ajusta = !IgualSinBlancos(Cfg("AjustaRedondeoTotal"), "NO") && pTotalExacto > Money() &&
                      !pEsProveedores && !pTotalManual && pImporteFCAnticipo == Money() && pDescuento == 0 &&
                      pDescuento1 == 0 && pDescuento2 == 0 && pDescuento3 == 0 && pImporteIVA != Money() &&
                      pImporteIVARec == Money() && pImporteIVA2 == Money() && pImporteIVA3 == Money();
  // The conditions leave a single VAT amount and no discounts, so the whole difference can go into
  // that box. Boxes adding up to 120.99 against an exact 121.00 raise a VAT of 20.99 to 21.00.
  // Differences above two cents are left alone.
  if (ajusta) {
    const Money diferencia = pTotalExacto - sumaCajas();
    if (diferencia != Money() && Absoluto(diferencia) <= dosCentavos) {
      pImporteIVA = ImporteDe(caja("ImporteIVA")) + diferencia;
      // The box is written again so that the boxes still add up to the total shown.
      pon("ImporteIVA", Formateado(pImporteIVA));
      pTotal = pTotalExacto;
    }
  }

  // 15. The total boxes.
  pon("TOTAL", FormateadoMiles(pTotal));
  TxtTot_Debitos->setText(Formateado(pTotal));

  // 16. The orders are spent.
  RecalcularIVA = RecalcularIVARec = RecalcularIVA2 = RecalcularIVA3 = false;

  // 17. Advance caption.
  if (pImporteFCAnticipo > Money()) {
    QLabel* l = lblTotales[2];
    // The palette and the font are edited as copies, so nothing changes on the label until they
    // are set back.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(255, 255, 0));
    l->setPalette(p);
    QFont f = l->font();
    f.setPointSize(9);
    f.setItalic(false);
    l->setFont(f);
    l->setText(QStringLiteral("(Incluye Anticipo: ") + Formateado(pImporteFCAnticipo) + QStringLiteral(")  SUBTOTAL: "));
  }
}

}  // namespace voucher

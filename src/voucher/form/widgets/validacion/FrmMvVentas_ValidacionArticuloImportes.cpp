// The unit-price cell ("ArtImporte") and the other numeric cells of an article line (the
// measures of a lumber-yard line, its unit amount, the internal and fuel taxes, the discount) of
// the field validation CampoValida. The cigarette's internal tax and the discount limit are
// voucher/load's (ChequeosArticulo).
#include <QCheckBox>
#include <QLineEdit>

#include "common/sql/Formatos.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/validacion/RamasValidacion.h"
#include "voucher/form/widgets/validacion/FrmMvVentas_Validacion.h"
#include "voucher/load/ChequeosArticulo.h"

namespace voucher {

namespace C = ColArticulos;

namespace {

using vb::Igual;

// Gives prices one text form, with the configured decimals, so that they can be compared as
// strings and stored alike.
QString Formateado(const QString& texto) {
  return vb::CStr(ModGlobal::FmtMoneda(texto, ModGlobal::kDecimalesConfigurados));
}

}  // namespace

// Puts the price held in ValorCampo into the grid's current row and ends with the result of
// RepreciaLinea; a refused price returns before the row is touched.
FrmMvVentas::FinRama RamasValidacion::RamaArtImporte(LlamadaValidacion& v) {
  ui::FlexGrid& g = *w_.MSFlexGrid2;
  const int fila = g.Row();
  // The limit counts characters of the text, separators included: 12 pass, 13 are refused.
  if (v.ValorCampo.length() > 12) {
    v.ValorCampo.clear();
    w_.TxtAux3->clear();
    if (w_.TxtAux3->isVisible()) w_.TxtAux3_GotFocus();
    w_.Comprobante.ErrorValidacion = true;
    v.MensajeValidacion = QStringLiteral("Precio Incorrecto!");
    return FinRama::Error;
  }
  w_.ChequeosDeArticulo().EspecialCigarrillo(v.ValorCampo);
  const QString precio = Formateado(v.ValorCampo);
  // Must run before the new price is written below, or old and new would always match. Both sides
  // are formatted, so a mere difference in decimals is no change. Recalculation and exempt rows
  // keep their AuxPrecioConIVA.
  if (!w_.Comprobante.RecalculandoLineas && Formateado(g.TextMatrix(fila, C::Importe)) != precio &&
      !ModGlobal::ValorBooleano(g.TextMatrix(fila, C::AuxEsExento), true)) {
    // With false, LetraLineas returns the letter the two VAT conditions give, without passing it
    // through LetraEfectiva.
    if (w_.LetraLineas(v.CondicionIvaCliente, false) != QLatin1String("B")) {
      g.SetTextMatrix(fila, C::AuxPrecioConIVA, QStringLiteral("0"));
    }
  }
  g.SetTextMatrix(fila, C::Importe, precio);
  return RepreciaLinea(v);
}

FrmMvVentas::FinRama RamasValidacion::RamaNumericas(LlamadaValidacion& v) {
  ui::FlexGrid& g = *w_.MSFlexGrid2;
  const int fila = g.Row();
  const QString& c = v.CampoEvaluado;
  const bool maderera = ModGlobal::Estado().Maderera;
  // Reads the row from the grid, so the edited cell has to be written before this is called.
  const auto totaliza = [&] {
    QString letra = w_.LetraLineas(v.CondicionIvaCliente);
    w_.Totales().TotalizaLineaArticulos(g, fila, letra, g.TextMatrix(fila, C::Codigo), false, false,
                                     w_.ChkInsumosExentos->isChecked(), true, w_.FNTC(), w_.Comprobante.RobaIvaProforma);
  };
  if (Igual(c, "PorcDtoArticulo")) {
    g.SetTextMatrix(fila, C::PorcDto, v.ValorCampo);
    totaliza();
    // The limit is checked last: on a refusal the new discount is already in the row and totalled,
    // and this branch does not restore the earlier one.
    return w_.ChequeosDeArticulo().DescuentoPermitido(v.ValorCampo, v.MensajeValidacion) ? FinRama::Normal : FinRama::Error;
  }
  if (Igual(c, "Importe_Ud")) {
    const QString importe = Formateado(v.ValorCampo);
    g.SetTextMatrix(fila, C::ImporteUD, importe);
    g.SetTextMatrix(fila, C::Importe, importe);
    w_.Calculo().CalculaLineaArticulo(false);
    w_.Calculo().CalculaUnidadesLinea(false);
    w_.MostrarTotalML();
    return FinRama::Normal;
  }
  if (Igual(c, "Impuestos") || Igual(c, "ITC")) {
    // While lines are recalculated, as in the whole-voucher check, the value is accepted without
    // writing the cell or repricing.
    if (w_.Comprobante.RecalculandoLineas) return FinRama::Normal;
    g.SetTextMatrix(fila, Igual(c, "ITC") ? C::ITC : C::Impuestos, v.ValorCampo);
    return RepreciaLinea(v);
  }
  // Without Maderera, any column name not handled above is accepted and nothing is written.
  if (!maderera) return FinRama::Normal;
  if (Igual(c, "LARGO")) {
    // The old length is saved before it is overwritten: with 3 in the row and 4 typed, LargoAnt
    // gets 3 and AuxCoeficiente 4.
    g.SetTextMatrix(fila, C::LargoAnt, g.TextMatrix(fila, C::AuxCoeficiente));
    g.SetTextMatrix(fila, C::AuxCoeficiente, v.ValorCampo);
    w_.Calculo().CalculaLineaArticulo(true);
    w_.Calculo().CalculaUnidadesLinea(true);
    totaliza();
  } else {
    // Any name other than Espesor that gets here is written to Ancho.
    g.SetTextMatrix(fila, Igual(c, "Espesor") ? C::Espesor : C::Ancho, v.ValorCampo);
    w_.Calculo().CalculaLineaArticulo(false);
    w_.Calculo().CalculaUnidadesLinea(false);
  }
  return FinRama::Normal;
}

}  // namespace voucher

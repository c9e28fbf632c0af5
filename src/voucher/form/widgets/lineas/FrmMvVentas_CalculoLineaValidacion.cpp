// FrmMvVentas: the pricing of a just-accepted article code and the re-pricing step that the
// article cells of CampoValida share.
#include <QCheckBox>

#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoLineaInterno.h"

namespace voucher {

using namespace calculo;

// Prices the current article line and re-totals it, returning false when the discount check
// rejects it. A special price goes through ValidaPrecioEsp and then RecalculaImportesLinea;
// without one, AchicoCampoValida3 finishes the pricing and no re-totalling happens here.
// PreciosLinea carries prices, flags and the rejection message between the steps. During a
// recalculation of lines the lookup is skipped, so the line's prices stay as they are.
bool FrmMvVentas::PrecioArticuloLinea(PreciosLinea& p, ado::Recordset* Articulo) {
  if (Comprobante.RecalculandoLineas) return true;
  ui::FlexGrid& g = *MSFlexGrid2;
  const float espesor = util::TextoASimple(Celda(g, A::Espesor));
  const Money ancho = ImporteCelda(g, A::Ancho);
  VerPrecioEsp(p.PrecioEspecial, p.ListaPrecio, Celda(g, A::Codigo), p.ListaConIva, p.PrecioConIva, p.PrecioSinIva,
               p.PrecioCalculado, p.CantidadEspecial, p.ClasePrecio, espesor, ancho, Celda(g, A::ColorDefault),
               Celda(g, A::SexoDefault), Articulo);
  if (p.PrecioEspecial != Money()) {
    ValidaPrecioEsp(p.PrecioEspecial, p.PrecioConIva, p.CantidadEspecial, p.CondicionIvaCliente, p.PrecioSinIva,
                    p.PrecioCalculado);
    return RecalculaImportesLinea(p);
  }
  AchicoCampoValida3(p.PrecioSinIva, p.PrecioConIva, p.ListaConIva);
  return true;
}

bool FrmMvVentas::RecalculaImportesLinea(PreciosLinea& p) {
  ui::FlexGrid& g = *MSFlexGrid2;
  // Lines with taxes under final prices take this separate path, which returns before the
  // totalling and the discount check below.
  if (ImporteCelda(g, A::Impuestos) > Money() && Inicio.PreciosFinales) {
    if (!Comprobante.RecalculandoLineas) CalculaLineaArticulo(false);
    return true;
  }
  // An exempt article, flagged "1" or "-1", turns the flag on in p, so it stays on for whatever
  // the caller does next.
  if (!p.PrecioFinalProforma) {
    const QString e = Celda(g, A::AuxEsExento);
    p.PrecioFinalProforma = e == QLatin1String("1") || e == QLatin1String("-1");
  }
  AchicoCampoValida2(p.PrecioFinalProforma, p.NombreCampo, p.PrecioEspecial, p.CondicionIvaCliente);
  QString letra = LetraEfectiva(LetraCliente(Comprobante.CondIvaEmpresa, p.CondicionIvaCliente));
  Totales().TotalizaLineaArticulos(g, g.Row(), letra, Celda(g, A::Codigo), false, false,
                                   ChkInsumosExentos && ChkInsumosExentos->checkState() == Qt::Checked, true, FNTC(),
                                   Comprobante.RobaIvaProforma);
  if (!Comprobante.RecalculandoLineas) RefrescaTotalComprobante();
  // Runs after the line is totalled because it reads the grid's cells and the totals; a message of
  // blanks alone counts as accepted.
  AnalizaPrecioForzado(p.MensajeValidacion);
  if (!vb::Trim(p.MensajeValidacion).isEmpty()) {
    Comprobante.ErrorValidacion = true;
    return false;
  }
  return true;
}

}  // namespace voucher

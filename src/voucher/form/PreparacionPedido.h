#pragma once
// An order invoiced from its preparation, without a window: the quantities its lines still have to
// invoice (v_mv_cpteinsumos) and the lots and series of its finished preparations
// (MV_PREPARACION_DETALLES of a MV_PREPARACION with its finishing date) written into the article
// lines of the voucher being entered that carry each article.
#include <QString>

namespace ui {
class FlexGrid;
}

namespace voucher {

struct ComprobanteEnCurso;

class PreparacionPedido {
 public:
  // The first article row whose code (as a 25-character key) is the stored code, made the
  // grid's current row on the way; 0 when none.
  static int FilaDeArticulo(ui::FlexGrid& Articulos, const QString& IdArticulo);
  // The voucher marked as invoicing a prepared order; each stored line's quantity to invoice
  // into its article row, a row with nothing left removed (the grid's one line row emptied
  // instead).
  static void CantidadesAFacturar(ComprobanteEnCurso& cpte, const QString& TC, const QString& IdComprobante);
  // The lot and series lists of the finished preparations after the row's own (without their
  // leading "|" when the row holds a list already).
  static void LotesYSeriesPreparados(ComprobanteEnCurso& cpte, const QString& TC, const QString& IdComprobante);
};

}  // namespace voucher

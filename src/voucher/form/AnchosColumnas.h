#pragma once
// The column widths of the voucher's three line tables, saved per user in TA_CONFIGURACION
// (CFG_GridServ_, CFG_GridArt_ and CFG_GridOtros_ followed by the user's name) and applied again
// whenever the grids are laid out, within caps that are fractions of each grid's width, so that a
// width saved on a wide screen does not push the main columns out of sight on a narrow one. The
// article table also keeps minimum widths for its key columns.
//
// A width list holds, for each column from 0 to the last, its width in twips as a whole number
// followed by "|" ("0|" for a hidden column).
#include <QString>

#include "platform/vb/Currency.h"

namespace ui {
class FlexGrid;
}

namespace voucher {

struct ComprobanteEnCurso;

namespace AnchosColumnas {

// The width list of a grid; a width that cannot be read is written 0.
QString ListaAnchos(const ui::FlexGrid& Grilla);
// The n-th width of a list (from 0); none, or one that is not a number, reads 0.
vb::Currency AnchoDeLista(const QString& Lista, int n);

// The three tables' lists saved for the session's user; a table that cannot be saved does not
// stop the next one.
void GrabaAnchoColumnas(const ComprobanteEnCurso& Cpte);
// The user's saved lists applied to the three tables within their caps (the article table's key
// columns raised to their minimums), the article grid's lines white where the workstation does
// not show the counter's grid, the discount column shown where the voucher discounts by article.
// The first failure ends it silently.
void CargaAnchoColumnas(ComprobanteEnCurso& Cpte);
// The caps of the tasks and other-concepts tables applied again to their present widths (after a
// resize); each table on its own, a failure leaves the widths as they are.
void ReaplicaAnchoColumnas(ComprobanteEnCurso& Cpte);

}  // namespace AnchosColumnas

}  // namespace voucher

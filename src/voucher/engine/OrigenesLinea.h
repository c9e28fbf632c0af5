#pragma once
// The sources an article row of a voucher was loaded from, with what each one gave it: one
// source for a row copied from one delivery note, order or budget; several when the rows of the
// same article and unit that several sources brought were merged into one. The article grid
// keeps them in a hidden column (ColArticulos::AuxOrigenesLinea) as "type|key|quantity" items
// joined by ";", the quantity in the invariant number form. The save gives the row's quantity
// out over them, so that each source counts as taken what it gave, and no more.
#include <QList>
#include <QString>

namespace ui {
class FlexGrid;
}

namespace voucher::origenlinea {

struct Parte {
  QString tc;      // the source's type, trimmed ("RM", "NP", "PR")
  QString clave;   // its 13-character key
  double cantidad = 0;  // what it gave the row
  bool operator==(const Parte& o) const { return tc == o.tc && clave == o.clave && cantidad == o.cantidad; }
};

QList<Parte> Lee(const QString& celda);
QString Escribe(const QList<Parte>& partes);

// The sources of row `fila` of the article grid, and the row given them.
QList<Parte> DeFila(const ui::FlexGrid& articulos, int fila);
void PonEnFila(ui::FlexGrid& articulos, int fila, const QList<Parte>& partes);

// The sources of row `n` added to those of row `r` (a merge of n into r): a source both name
// gave the sum.
void Une(ui::FlexGrid& articulos, int r, int n);

// The row's quantity given out over its sources in their order, each up to what it gave; what
// goes beyond what they gave belongs to none. A quantity of zero or below (a return) stays whole
// with the first source. Nothing when the row has no source.
QList<Parte> Reparte(const QList<Parte>& partes, double cantidad);

}  // namespace voucher::origenlinea

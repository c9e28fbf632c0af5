#pragma once
// The sources an article row of a voucher was loaded from, with what each one gave it: one
// source for a row copied from one delivery note, order or budget; several when the rows of the
// same article and unit that several sources brought were merged into one. The article grid
// keeps them in a hidden column (ColArticulos::AuxOrigenesLinea) as "type|key|quantity" items
// joined by ";", the quantity in the invariant number form. The save gives the row's quantity
// out over them, so that each source counts as taken what it gave, and no more.
#include <QList>
#include <QString>
#include <QStringList>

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
// goes beyond what they gave belongs to none; what a credit note gave back to a source (a negative
// share) stays as it stands. A quantity of zero or below (a return) stays whole with the first
// source. Nothing when the row has no source.
QList<Parte> Reparte(const QList<Parte>& partes, double cantidad);

// Whether what a voucher of type `destino` takes of a source of type `origen` counts against
// what the source still owes: a delivery note, an order or a budget taken into a voucher of
// another kind, other than a credit note.
bool CuentaComoTomado(const QString& origen, const QString& destino);
// Whether such a source owes what the standing vouchers made from it did not take (their lines,
// VT_V_MV_INSUMOS_APLICACION), rather than its own counters: not under the executable
// `ejecutable` of the firm that counts its own deliveries, not an order where only prepared
// orders are invoiced (`facturaNPPreparadas`), not a source of the delivery module (its header's
// IDREPARTO `reparto` -1).
bool DebeLoNoTomado(const QString& origen, const QString& ejecutable, bool facturaNPPreparadas, double reparto);

// The sources a voucher's article rows say they were loaded from, as the load's source-type label
// names them: one delivery note, order or budget ("RM", "NP", "PR"), or several delivery notes or
// budgets ticked together ("RMS", "PRS"). `claveAplicada` is the header's applied voucher, which a
// load of sources fills with the one source or the first of several.
struct OrigenDeFilas {
  bool reconocido = false;  // the rows and the header tell one load of sources, or no source at all
  QString etiqueta;         // the label of that load; empty when the rows name no source
  QString tc;               // the sources' type
  QStringList claves;       // their keys, in the order their rows first name them
};
// Not `reconocido` when the rows name sources of two types, several orders, or sources the
// applied voucher is not one of; nor when they name none but the header names an applied voucher
// (a voucher made from another whose rows keep no source: a credit note of an invoice, a work
// order's invoice).
OrigenDeFilas OrigenDeLasFilas(const ui::FlexGrid& articulos, const QString& claveAplicada);

// The rows of the other-concepts grid that list the sources loaded together (`claves`, joined by
// ",", a new row after 550 characters), marked `marca` ("RMS", "PRS", "OTS") and of no amount, as
// the save reads them: each in the grid's last row when it is blank, else in a row added under it.
void AnotaOrigenesJuntos(ui::FlexGrid& conceptos, const QStringList& claves, const QString& marca);

}  // namespace voucher::origenlinea

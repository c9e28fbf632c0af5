#pragma once
// The article lookup's searches without a window: the row limit, the conditions of the quick,
// filtered, tree and bar-code searches, the search statement over the article views (optionally
// joined to one price list, always without suspended articles), the price column of a price
// class with the sale condition's surcharge, the stock of each listed article read with its row
// (or of a list of codes in one grouped statement), the stock of one article by deposit in one
// statement, and the cutting of the classification trees' node keys.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <utility>

#include "platform/vb/Currency.h"

namespace data {
class DB_Dll;
}

namespace articles {

// The row limit of a search from the configured text: a positive whole number, else 1000 (the
// text never reaches the statement itself).
int LimiteBusqueda(const QString& TopDefault);

// Quick search: " Descripcion like '%w%'" (contains, blanks as "%") or " Descripcion like 'v%'".
// Values are quoted through the literal builder; "" for a blank text.
QString CondicionRapida(const data::DB_Dll& db, const QString& Texto, bool Contiene);

// One filter box of the filtered search: the clause start (" Descripcion like '") and the text.
struct Filtro {
  QString inicio;
  QString texto;
};
// The clauses of the filled boxes in order, joined by " AND ".
QString CondicionFiltros(const data::DB_Dll& db, const QVector<Filtro>& Filtros, bool Contiene);

// The tree and code filters joined to `Where` (Rubro, Tipo, Familia, Proveedor as the search's
// arguments; "NULL" selects articles without a code at that level). Returns the search kind (5
// general, 4 family, 3 marca, 2 supplier) the filters give before the search flag is applied.
int AgregaFiltrosArbol(const data::DB_Dll& db, QString& Where, const QString& Rubro, const QString& Tipo,
                       const QString& Familia, const QString& Proveedor);

// What the search statement depends on.
struct PedidoBusqueda {
  QString Where;       // without the word WHERE; may be empty
  QString Lista;       // the price list box; empty: prices of the article master
  int Top = 1000;
  bool ListasCompras = false;
  bool EsCompras = false;
  bool EsVentas = false;
};
QString ConsultaBusqueda(const data::DB_Dll& db, const PedidoBusqueda& p);

// The statement a search runs: the search statement with one more column, kColumnaStock, the
// article's total stock over all deposits (the sum of its rows of STK_MA_ARTICULOS; null when it
// has none), so that each row comes with its stock in the one read.
inline constexpr char kColumnaStock[] = "StockArticulo";
QString LecturaBusqueda(const data::DB_Dll& db, const PedidoBusqueda& p);

// The price column of a class text: "Costo" outside 1..8, else "Precio" + the text.
QString ColumnaPrecio(const QString& Clase);

// price + price x surcharge / 100, the addition rounded to four decimals.
vb::Currency PrecioConRecargo(const vb::Currency& Precio, const vb::Currency& Recargo);

// The total stock over all deposits of each code (trimmed code -> stock), read in one grouped
// statement; codes without stock rows are missing from the answer.
QHash<QString, double> StockDeArticulos(data::DB_Dll& db, const QStringList& Codigos);

// The stock of one article in every deposit, in deposit order: ("code-description", stock), in
// one statement; each figure is the stock module's stock on hand of the deposit in the unit
// `Unidad` (with `PorUdKg`, the deposit's units whatever the unit), 0 where it has none.
QVector<std::pair<QString, double>> StockPorDeposito(data::DB_Dll& db, const QString& Codigo, const QString& Unidad,
                                                     bool PorUdKg);

// A rubro tree key "D|R|T|P|" cut into rubro, tipo and supplier; the family is always empty.
void ExtraeRubroTipoProveedor(const QString& Key, QString& Rubro, QString& Tipo, QString& Familia, QString& Proveedor);

// The family tree's parents: for each key (in order, "A" + code), the key of the node it hangs
// from, by the lengths of the keys alone ("A" is the root).
QStringList PadresFamilias(const QStringList& Claves);

}  // namespace articles

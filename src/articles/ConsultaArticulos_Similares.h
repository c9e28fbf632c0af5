#pragma once
// The similar articles of the article lookup without a window: the articles the equivalence table
// pairs with one article (a pair counts both ways), each with its description, its price in one
// price column of the search view raised by the sale condition's surcharge, whether its prices
// include VAT, and its stock in units, once per stock row (one row per deposit it has stock in).
#include <QString>
#include <QVector>

namespace data {
class DB_Dll;
}

namespace articles {

// The price column a similar-articles read may name: "Costo" or "Precio1".."Precio8" (letter
// case ignored); anything else reads "Precio1".
QString ColumnaPrecioSimilares(const QString& Columna);

// The statement: at most the first 50 rows of the pairs naming the article (its own rows
// included), joined to the articles they name, to their price row and to their stock rows; then
// the article itself left out. Codes compared ignoring case and accents.
QString ConsultaSimilares(const data::DB_Dll& db, const QString& Codigo, const QString& Columna);

struct ArticuloSimilar {
  QString codigo;       // trimmed
  QString descripcion;
  QString precio;       // 10 characters, with " c/iva" after it when the prices include VAT
  QString stock;        // as stored; empty without a stock row
};

// The price text of a similar article: the price (a null as 0) plus the surcharge percentage, in
// the money format without thousands separators, right-aligned to 10 characters.
QString TextoPrecioSimilar(double Precio, double Recargo);

// The similar articles in the order read. ConLista: the price-list box is filled (only then does
// " c/iva" follow the price of an article whose prices include VAT).
QVector<ArticuloSimilar> ArticulosSimilares(data::DB_Dll& db, const QString& Codigo, const QString& Columna, double Recargo,
                                            bool ConLista);

}  // namespace articles

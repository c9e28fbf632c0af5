#pragma once
// The report texts the print command hands over, turned into what the renderer runs:
//  - formula assignments ("Nombre = 'valor'"): the name before the first "=", the value between
//    the first and the last apostrophe (values arrive unescaped);
//  - the record selection formula: conditions {TABLA.CAMPO} = 'texto' or {TABLA.CAMPO} = numero,
//    joined by AND / OR (any letter case), with brackets; table and field names of letters,
//    digits, "_" (fields also with blanks). It becomes an SQL condition in which every value is a
//    literal of DB_Dll::SQLValue. Anything else is an error of the print;
//  - the sort fields "+{TABLA.CAMPO}" (ascending) or "-{TABLA.CAMPO}" (descending).
#include <QHash>
#include <QString>
#include <QStringList>

namespace data {
class DB_Dll;
}

namespace printing {

// Formula values by name in upper case; a later assignment of a name replaces an earlier one.
QHash<QString, QString> LeeFormulas(const QStringList& formulas);

struct CampoInforme {
  QString tabla;  // as written, upper case
  QString campo;  // as written
  // The field as SQL: TABLA.CAMPO (or the table's alias), the field in brackets when it holds
  // blanks.
  QString Sql(const QString& tablaSql = QString()) const;
};

struct SeleccionInforme {
  QString condicion;    // SQL; empty for an empty formula
  QStringList tablas;   // the tables named, upper case, in the order they first appear
  QList<CampoInforme> campos;  // every field compared, in order
  // Each condition as SQL (its field under its table's own name), in order, and whether the
  // formula joins them by AND only, without brackets.
  QStringList condiciones;
  bool soloY = true;
};

// Raises a vb::VbError (number kErrorSeleccion) for a formula outside the subset.
constexpr int kErrorSeleccion = 20515;
// With `alias`, each table is written under its alias there (a table without one is an error).
// With `articuloEnFilasIN`, {AUX_MV_CPTE.IDARTICULO} also reads the article code of the print
// rows of articles ("IN" rows hold it in COLUMNA1; no writer of those rows fills IDARTICULO).
SeleccionInforme ConvierteSeleccion(const QString& formula, const data::DB_Dll& db,
                                    const QHash<QString, QString>* alias = nullptr, bool articuloEnFilasIN = false);

struct OrdenInforme {
  CampoInforme campo;
  bool descendente = false;
};
// The sort fields; empty entries are skipped; raises kErrorSeleccion for any other text.
QList<OrdenInforme> ConvierteOrden(const QStringList& campos);

}  // namespace printing

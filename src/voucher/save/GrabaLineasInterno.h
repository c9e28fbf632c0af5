#pragma once
// The small builders the save's row writers of FrmMvVentas share (FrmMvVentas_GrabaLineas*.cpp):
// type comparisons as the save makes them (trimmed, case ignored) and the literals of the main
// database object.
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "common/sql/EstadoComun.h"
#include "platform/vb/Currency.h"

namespace ui {
class FlexGrid;
}

namespace voucher::grabalineas {

bool EsUno(const QString& a, std::initializer_list<const char*> lista);
// A number in the invariant text that the number literal reads back exactly.
QString Numero(const vb::Currency& c);
QString Numero(double d);
// Quoted text and number literals of DB_Dll.SQLValue.
QString Lit(const QString& texto);
QString LitNumero(const vb::Currency& c);
// One column into the field list (the first one starts it), through ModGlobal.AgregaCampo
// with the mark "'" (text) or "@" (number); "NULL" gives the SQL null.
void Columna(ModGlobal::ListaCamposSQL& campos, const char* nombre, QString valor, const char* marca);

// The row's INSERT into the table appended to the list (ModGlobal.ArmaSentenciaSQL).
void Inserta(ModGlobal::ListaCamposSQL& campos, QStringList& ListaDeSentencias, const QString& Tabla);

// One MV_APLICACION row, appended to the list with an empty element after it: voucher `tc` `id`
// of account `cuenta` applies `importe` of `tcOrigen` `idOrigen`. The identities go with their
// parts (the table keys its rows by them), and the origin's complement when it is known.
void AgregaAplicacion(QStringList& ListaDeSentencias, const QString& cuenta, const QString& tc, const QString& id,
                      const QString& tcOrigen, const QString& idOrigen, const vb::Currency& importe,
                      const QString& complementoOrigen = QString());

// The source type of a label or applied type, trimmed: several delivery notes, work orders or
// budgets taken over at once ("RMS", "OTS", "PRS") stand for their type.
QString TipoPlegado(const QString& etiqueta);

// The source a loaded article line came from, as the save stores it with the line
// (V_MV_CPTEINSUMOS.TC_ORIGEN, IDCOMPROBANTEORIGEN): the line keeps the key of the voucher it
// was loaded from (column IdCpteCargado); its type is the one of the source rows of the other
// concepts that list that key, else the applied voucher's type when the key is the applied
// voucher's. A line typed by hand, or one that kept the key of the stored voucher itself, has
// none (both texts empty).
struct OrigenLinea {
  QString tipo;
  QString clave;
};
OrigenLinea OrigenDeLinea(const ui::FlexGrid& articulos, int fila, const ui::FlexGrid* conceptos, const QString& AP_TC,
                          const QString& AP_SucNroLetra);

// The closing of source `idOrigen` of type `tipo` (a delivery note or an order) by a voucher
// that took from it, appended to the list with an empty element after it: a source with article
// lines is finished once no article of it keeps a quantity above what the standing vouchers made
// from it took (VT_V_MV_INSUMOS_APLICADOS, the lines of this save included, since the sentence
// runs after them), both counted in the article's base unit; a source still owed stays open.
void CierraOrigenServido(QStringList& ListaDeSentencias, const QString& tipo, const QString& idOrigen);
// The articles of source `tipo` `idOrigen` that the standing vouchers do not take whole (a
// query of IDARTICULO, for EXISTS).
QString ArticulosNoServidos(const QString& tipo, const QString& idOrigen);

}  // namespace voucher::grabalineas

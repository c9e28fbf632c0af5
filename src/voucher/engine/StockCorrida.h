#pragma once
// The working values of one run of ClsCmnCptes::ActualizaStock, shared by its files (the
// movement rows and the consumption of inputs). Not for the engine's callers.
#include <QHash>
#include <QString>
#include <cstdint>

#include "platform/vb/Currency.h"

namespace ui {
class FlexGrid;
}

namespace voucher {

struct ArgumentosStock;
class ClsCmnCptes;

namespace stock {

// The readings of a grid cell and the literals the run's statements are built with.
extern const QString kNull;  // "NULL"
bool Blanco(const QString& t);                   // blank once trimmed
QString Cod(const QString& t, int ancho);        // the stored form of a code (util::CodigoSQL)
double Num(const QString& t);                    // a number (util::TextoANumero)
bool Si(const QString& t);                       // a yes of the grid (ModGlobal.ValorBooleano)
QString SinApostrofos(const QString& t);
QString Lit(const QString& v);                   // a text literal (DB_Dll.SQLValue)
QString NumLit(const vb::Currency& v);           // a number literal
QString NumLit(double v);
// A code already made a literal stays; any other value becomes one.
QString ComoLiteral(const QString& v);
// The literal of the box a run's rows are stored at: the one its arguments name, else the
// workstation's; empty when neither names one.
QString CajaDeFilas(const ArgumentosStock& a);

// What one read of V_MA_ARTICULOS gives of an article, for the whole run.
struct DatosArticulo {
  QString descripcion;
  QString cuentaProveedor;
  QString procedencia;
  vb::Currency costo;
};

// The one statement that reads the listed articles (codes in their stored form, no blanks, no
// repeats) for a stock run and for its cost entry, so that a save's read memo answers the second.
QString ConsultaArticulos(const QStringList& codigos);
// The stored form of each code of the list that `leido` does not hold yet (its key: the code
// trimmed, in upper case), blanks and repeats left out; `claves` gets their keys.
QStringList ArticulosALeer(const QStringList& codigos, const QHash<QString, DatosArticulo>& leido, QStringList* claves);

// Dispatch data of a lot (stk_despachos).
struct Despacho {
  QString controladoPor;
  QString idOrigen;
};

struct Corrida {
  Corrida(ClsCmnCptes& m, ui::FlexGrid& grilla, const QString& tc, const QString& sucNroLetra, const QString& complemento,
          const QString& f, ArgumentosStock& args)
      : motor(m), g(grilla), TC(tc), SucNroLetra(sucNroLetra), IdComplemento(complemento), fecha(f), a(args) {}
  ClsCmnCptes& motor;
  ui::FlexGrid& g;
  QString TC;
  QString SucNroLetra;
  QString IdComplemento;
  QString fecha;
  ArgumentosStock& a;

  // Settings read at the start of the run.
  bool cargaInsumosProduccion = false;
  bool confirmaUDEquiv = false;

  // Prepared arguments and the markers that take them from each grid row.
  bool depositoDelGrid = false;
  bool motivoDelGrid = false;
  bool tcOrigenDelGrid = false;
  bool cpteOrigenDelGrid = false;

  std::int16_t signo = -1;
  bool compras = false;
  bool produccion = false;
  bool devolucionProduccion = false;
  bool comodato = false;
  double secuencia = 0;
  bool fallo = false;  // a statement failed or the operator left

  // Articles of the grid (trimmed code, letter case ignored) and lots' dispatch data, each read
  // once for the run.
  QHash<QString, DatosArticulo> articulos;
  QHash<QString, Despacho> despachos;

  // Delivers one statement: appended to SqlTemp after a CR, or run at once inside the run's
  // transaction. False (and `fallo` set) when it failed: the first error is shown.
  bool Entrega(const QString& sentencia);
  // Reads the listed articles that are not known yet, in one query.
  void LeeArticulos(const QStringList& codigos);
  const DatosArticulo& Articulo(const QString& codigo);
};

// Runs the consumption of the inputs of the grid's lines (the voucher's sign, or its opposite).
void ConsumeInsumos(Corrida& c, std::int16_t signo);

}  // namespace stock
}  // namespace voucher

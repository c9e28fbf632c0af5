// Stock balances of an article: by deposit, lot, series and position (STK_SERIES_Y_LOTES), and by
// deposit and unit through the Stock module (ServiciosStock.h).
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/ServiciosStock.h"

namespace voucher {

namespace {

// Passing this word in a filter argument leaves that filter out. In ObtieneStock it also asks for
// a missing deposit or unit to be looked up.
const QString kIgnorar = QStringLiteral("Ignorar");

bool Ignorado(const QString& v) { return vb::Igual(v, kIgnorar); }
// True when the value really narrows a search: a blank text and the "Ignorar" marker both mean no
// filter.
bool Dado(const QString& v) { return !vb::Trim(v).isEmpty() && !Ignorado(vb::Trim(v)); }

QString Literal(const QString& v) { return Db().SQLValue(vb::Variant(v)); }

// The sum of CANTIDAD of the balance view under the condition; 0 over no rows.
double Saldo(const QString& condicion) {
  data::DB_Dll& db = Db();
  ado::Recordset rs;
  double saldo = 0;
  // The condition is joined to the statement as it stands, so callers must pass each value through
  // Literal first.
  if (interno::AbreConFilas(QStringLiteral("SELECT SUM(CANTIDAD) AS SaldoStock FROM STK_SERIES_Y_LOTES  with(nolock)  WHERE ") +
                                condicion,
                            rs)) {
    // SUM without GROUP BY returns one row even when nothing matches, holding Null. The zero for
    // that case therefore comes from the text conversion here, not from the initial value of
    // saldo.
    saldo = util::TextoANumero(util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("SaldoStock")))));
  }
  db.CierraRecordset(rs);
  return saldo;
}

}  // namespace

// ControlStock fills StockUdBase through its reference and the conversion then starts from that
// figure, so the two calls cannot change places. With no equivalent unit asked for, StockEquiv is
// 0 rather than a copy of the base quantity.
void ClsCmnCptes::ObtieneStockxEquiv(const QString& IdDeposito, const QString& IdArticulo, const QString& UdBase,
                                     const QString& udEquivBuscada, double& StockUdBase, double& StockEquiv) {
  TrazabilidadStock& stock = ServiciosStock::Actual().Stock();
  stock.ControlStock(IdDeposito, IdArticulo, UdBase, StockUdBase);
  StockEquiv = udEquivBuscada.isEmpty() ? 0 : stock.ConvierteCantidadUnidad(IdArticulo, UdBase, StockUdBase, udEquivBuscada);
}

// An empty NroLote asks for the stock that carries no lot, not for the total over all lots; in
// ObtieneStock an empty lot simply adds no condition. The result stays 0 unless the query step
// gets as far as assigning it.
double ClsCmnCptes::ObtieneStockLOTE(const QString& IdArticulo, const QString& IdDeposito, const QString& NroLote) {
  double saldo = 0;
  data::CorrerPaso(
      [&] {
        QString condicion = QStringLiteral("IDARTICULO = ") + Literal(util::CodigoSQL(vb::Trim(IdArticulo), 25)) +
                            QStringLiteral(" AND IdDeposito = ") + Literal(util::CodigoSQL(IdDeposito, 4));
        // Rows without a lot may hold either an empty text or NULL, and an equality test never
        // matches NULL, hence the two comparisons. The parentheses keep the OR from undoing the
        // article and deposit conditions.
        condicion += NroLote.isEmpty() ? QStringLiteral(" AND (NroLote = '' OR NroLote IS NULL)")
                                       : QStringLiteral(" AND NroLote = ") + Literal(util::CodigoSQL(vb::Trim(NroLote), 25));
        saldo = Saldo(condicion);
        return true;
      },
      ManejadorDb(QStringLiteral("ObtieneStockLOTE")));
  return saldo;
}

// Works in one of two ways. With lot and series both "Ignorar", the Stock module gives the balance
// by deposit and unit, and IdPosicion plays no part. Otherwise the balance view is summed under
// the filters given, and IdUnidad plays no part. IdDeposito and IdUnidad are in-out: on the first
// way a marker in them is replaced by the value found, and the caller sees it.
double ClsCmnCptes::ObtieneStock(const QString& IdArticulo, QString& IdDeposito, const QString& NroLote,
                                 const QString& NroSerie, const QString& IdPosicion, QString& IdUnidad) {
  double saldo = 0;
  data::DB_Dll& db = Db();
  const QString articulo = util::CodigoSQL(vb::Trim(IdArticulo), 25);
  // Blank is not the marker: an empty lot with series "Ignorar" goes on to the sum over the view
  // below.
  if (Ignorado(NroLote) && Ignorado(NroSerie)) {
    // The order matters: ControlStock reads the deposit and unit that the two steps before it may
    // have just filled in.
    data::CorrerPasos(
        {[&] {
           if (Ignorado(IdDeposito)) {
             IdDeposito = util::CodigoSQL(vb::Trim(Cfg(QStringLiteral("DepositoDefault"))), 4);
           }
           return true;
         },
         [&] {
           if (Ignorado(IdUnidad)) {
             IdUnidad = util::CodigoSQL(
                 vb::Trim(util::TextoCampo(db.DatosTabla(QStringLiteral("V_MA_ARTICULOS"), articulo,
                                                         QStringLiteral("IdUnidad"), QStringLiteral("IdArticulo")))),
                 4);
           }
           return true;
         },
         [&] {
           ServiciosStock::Actual().Stock().ControlStock(IdDeposito, IdArticulo, IdUnidad, saldo);
           return true;
         }},
        ManejadorDb(QStringLiteral("ObtieneStock")));
    return saldo;
  }
  // Declared outside the steps because the first step sets them and the second builds its
  // condition from them.
  bool usaSerie = false;
  bool usaLote = false;
  data::CorrerPasos(
      {[&] {
         ado::Recordset rs;
         const bool hay = interno::AbreConFilas(
             QStringLiteral("SELECT UsaSerie, UsaLote FROM V_MA_ARTICULOS  with(nolock)  WHERE IDARTICULO = ") +
                 Literal(articulo),
             rs);
         if (hay) {
           usaSerie = util::TextoANumero(util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("UsaSerie"))))) != 0;
           usaLote = util::TextoANumero(util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("UsaLote"))))) != 0;
         }
         db.CierraRecordset(rs);
         // Raised only after the recordset is closed, so an unknown article does not leave it
         // open.
         if (!hay) vb::Raise(3021, QStringLiteral("ObtieneStock"), QStringLiteral("El articulo no existe"));
         return true;
       },
       [&] {
         QString condicion = QStringLiteral("IDARTICULO = ") + Literal(articulo);
         if (Dado(IdDeposito)) condicion += QStringLiteral(" AND IdDeposito = ") + Literal(util::CodigoSQL(IdDeposito, 4));
         if (Dado(NroLote)) condicion += QStringLiteral(" AND NroLote = ") + Literal(util::CodigoSQL(vb::Trim(NroLote), 25));
         if (Dado(NroSerie)) condicion += QStringLiteral(" AND NroSerie = ") + Literal(util::CodigoSQL(vb::Trim(NroSerie), 25));
         if (Dado(IdPosicion)) condicion += QStringLiteral(" AND IdPosicion = ") + Literal(util::CodigoSQL(vb::Trim(IdPosicion), 15));
         // An article tracked by series alone counts only rows with a NULL lot, and one tracked by
         // lot alone only rows with a NULL series. With both flags on, or both off, nothing is
         // added. Asking for a lot of a series-only article thus matches no row and gives 0.
         if (usaSerie && !usaLote) condicion += QStringLiteral(" AND NroLote IS NULL");
         if (usaLote && !usaSerie) condicion += QStringLiteral(" AND NroSerie IS NULL");
         saldo = Saldo(condicion);
         return true;
       }},
      ManejadorDb(QStringLiteral("ObtieneStock")));
  return saldo;
}

}  // namespace voucher

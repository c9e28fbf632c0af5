// The Stock module's stock on hand: the balance of an article, its lots with stock and its inputs.
#include <QHash>

#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/Stock.h"

namespace Stock {

namespace {

// Trims the code, takes its stored form for the width `ancho` and turns that into a SQL literal,
// so callers can append the result straight to a WHERE clause.
QString Codigo(data::DB_Dll& db, const QString& codigo, int ancho) {
  return db.SQLValue(util::CodigoSQL(vb::Trim(codigo), ancho));
}

// A deposit given as a quoted literal (as the stock movements hold it) read back as its code.
QString CodigoDeposito(const QString& deposito) {
  const QString d = vb::Trim(deposito);
  // The size test keeps a lone quote from counting as both the opening and the closing one. The
  // literal '01' gives 01, and doubled quotes inside become single again. Codigo quotes the code
  // afresh, so a deposit left in its quotes would be quoted twice and match no row.
  if (d.size() >= 2 && d.startsWith(QLatin1Char('\'')) && d.endsWith(QLatin1Char('\'')))
    return vb::Trim(d.mid(1, d.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")));
  return d;
}

// The inputs read for many articles at once (LeeInsumosArticulos), by article code as asked,
// valid for one run of the main connection's read memo.
struct InsumosLeidos {
  // The ReadMemoRun value the rows were read under. 0 means the table holds nothing usable.
  quint64 corrida = 0;
  // An article read and found without inputs has an entry with an empty vector; an article with no
  // entry was not asked for.
  QHash<QString, std::vector<ItemStock>> porArticulo;  // the rows of each article, in order
};

InsumosLeidos& Leidos() {
  static InsumosLeidos l;
  return l;
}

ItemStock Insumo(ado::Recordset& rs) {
  return {util::TextoAncho(maestros::Campo(rs, QStringLiteral("IdArticuloInsumo")), 25),
          util::TextoAncho(maestros::Campo(rs, QStringLiteral("IdUnidadInsumo")), 4),
          util::TextoANumero(maestros::Campo(rs, QStringLiteral("Cantidad")))};
}

}  // namespace

// Reads the inputs of a list of articles in one query, so that IdArticuloTieneInsumos can answer
// from memory. The old table is dropped first, so each early return leaves it empty and later
// calls go back to one query per article.
void LeeInsumosArticulos(const QStringList& IdArticulos) {
  data::DB_Dll& db = maestros::Principal();
  InsumosLeidos& l = Leidos();
  l = InsumosLeidos{};
  const quint64 corrida = db.gCnn.ReadMemoRun();
  // Without a memo run there is no number to stamp the rows with, and a later call could not tell
  // whether they still hold.
  if (corrida == 0) return;
  QStringList claves, literales;
  for (const QString& a : IdArticulos) {
    const QString clave = vb::Trim(a);
    if (clave.isEmpty() || claves.contains(clave)) continue;
    claves << clave;
    literales << Codigo(db, clave, 25);
  }
  if (claves.isEmpty()) return;
  QHash<QString, std::vector<ItemStock>> leidos;
  // Each code gets an entry before the read. Articles without rows are then answered as having no
  // inputs with no further query, and a returned code that was not asked for can be recognised.
  for (const QString& c : claves) leidos.insert(c, {});
  bool valido = true;
  data::CorrerPaso(
      [&] {
        ado::Recordset rs;
        // Ordering by ID within the article gives the same sequence as the single-article query in
        // IdArticuloTieneInsumos.
        maestros::Abrir(db,
                        QStringLiteral("SELECT * FROM V_MA_INSUMOS with(nolock) WHERE IDARTICULO IN (") +
                            literales.join(QStringLiteral(", ")) + QStringLiteral(") ORDER BY IDARTICULO, ID"),
                        rs);
        while (maestros::HayFila(rs)) {
          const QString clave = vb::Trim(maestros::Campo(rs, QStringLiteral("IdArticulo")));
          // A row under a code not asked as it stands (an engine that compares codes more loosely):
          // nothing read together is kept, and each article is read when asked.
          if (!leidos.contains(clave)) valido = false;
          else leidos[clave].push_back(Insumo(rs));
          rs.MoveNext();
        }
        db.CierraRecordset(rs);
        return true;
      },
      voucher::ManejadorDb(QStringLiteral("IdArticuloTieneInsumos")));
  if (!valido) return;
  // The stamp is the run number taken before the query, and it is set only once the rows have been
  // accepted.
  l.corrida = corrida;
  l.porArticulo = std::move(leidos);
}

// Puts the balance in `Stock`. A blank article leaves the caller's value untouched, while an
// article with no matching row sets it to 0. With UsaStockUdKg the unit plays no part; otherwise
// the balance is that of the given unit, in one deposit or, when the deposit is blank, summed over
// them.
void ControlStock(const QString& IdDeposito, const QString& IdArticulo, const QString& IdUnidad, double& Stock) {
  if (vb::Trim(IdArticulo).isEmpty()) return;
  data::DB_Dll& db = maestros::Principal();
  const bool udkg = session::EstadoConfiguracion::Actual().UsaStockUdKg;
  const QString deposito = CodigoDeposito(IdDeposito);
  QString sql;
  if (udkg) {
    // By deposit only; without one, the row of a blank deposit code (which holds none).
    sql = QStringLiteral("SELECT CantidadUd AS STOCK FROM STK_STOCK_UDKG with(nolock) WHERE IDARTICULO = ") +
          Codigo(db, IdArticulo, 25) + QStringLiteral(" AND IDDEPOSITO = ") + Codigo(db, deposito, 4);
  } else if (!deposito.isEmpty()) {
    sql = QStringLiteral("SELECT STOCK AS STOCK FROM STK_SALDOS_UNIDADES with(nolock) WHERE IDARTICULO = ") +
          Codigo(db, IdArticulo, 25) + QStringLiteral(" AND EQUIVALENCIA = ") + Codigo(db, IdUnidad, 4) +
          QStringLiteral(" AND IDDEPOSITO = ") + Codigo(db, deposito, 4);
  } else {
    sql = QStringLiteral("SELECT SUM(STOCK) AS STOCK FROM STK_SALDOS_UNIDADES with(nolock) WHERE IDARTICULO = ") +
          Codigo(db, IdArticulo, 25) + QStringLiteral(" AND EQUIVALENCIA = ") + Codigo(db, IdUnidad, 4);
  }
  data::CorrerPaso(
      [&] {
        ado::Recordset rs;
        maestros::Abrir(db, sql, rs);
        Stock = maestros::HayFila(rs) ? util::TextoANumero(maestros::Campo(rs, QStringLiteral("STOCK"))) : 0;
        db.CierraRecordset(rs);
        return true;
      },
      voucher::ManejadorDb(QStringLiteral("ControlStock")));
}

// Spreads `Cantidad` over the deposit's lots in lot number order. For 10 units and lots of 4, 3
// and 8 the list is 4, 3 and 3; with only the first two it is 4, 3 and a blank lot with 3. With no
// lots it is one blank lot with 10. The result says whether a lot was found, not whether the lots
// were enough.
bool ArticuloTieneLotes(const QString& IdArticulo, const QString& IdDeposito, std::vector<ItemStock>& Lotes,
                        double Cantidad) {
  // This marker is not a deposit code, so there is nothing to look up; `Lotes` keeps what the
  // caller had in it.
  if (vb::Igual(vb::Trim(IdDeposito), "ELDELGRID")) return false;
  data::DB_Dll& db = maestros::Principal();
  bool hay = false;
  data::CorrerPaso(
      [&] {
        ado::Recordset rs;
        maestros::Abrir(db,
                        QStringLiteral("SELECT * FROM STK_SERIES_Y_LOTES with(nolock) WHERE IdArticulo = ") +
                            Codigo(db, IdArticulo, 25) + QStringLiteral(" AND CANTIDAD > 0 AND IDDEPOSITO = ") +
                            Codigo(db, CodigoDeposito(IdDeposito), 4) +
                            QStringLiteral(" AND NROLOTE IS NOT NULL ORDER BY NROLOTE"),
                        rs);
        hay = maestros::HayFila(rs);
        Lotes.clear();
        double tomado = 0;
        while (maestros::HayFila(rs)) {
          const double enLote = util::TextoANumero(maestros::Campo(rs, QStringLiteral("CANTIDAD")));
          ItemStock item{util::TextoAncho(vb::Trim(maestros::Campo(rs, QStringLiteral("NroLote"))), 25),
                         util::TextoAncho(QString(), 4), 0};
          // True only when the lot holds more than is still needed. A lot that fits exactly is
          // taken whole, and the loop then ends through the second half of the break condition.
          const bool ultimo = tomado + enLote > Cantidad;
          item.Cantidad = ultimo ? Cantidad - tomado : enLote;
          tomado += item.Cantidad;
          Lotes.push_back(item);
          if (ultimo || tomado >= Cantidad) break;
          rs.MoveNext();
        }
        db.CierraRecordset(rs);
        // What no lot covers (all of it when there is no lot), with a blank lot, last.
        if (tomado < Cantidad || !hay)
          Lotes.push_back({util::TextoAncho(QString(), 25), util::TextoAncho(QString(), 4), Cantidad - tomado});
        return true;
      },
      voucher::ManejadorDb(QStringLiteral("ArticuloTieneLotes")));
  return hay;
}

// Unless only verifying, `Insumos` ends with a blank item after the real ones: two inputs give
// three items, none gives one. With `SoloVerifica` the list is a single blank item and only the
// returned value tells whether there are inputs.
bool IdArticuloTieneInsumos(const QString& IdArticulo, std::vector<ItemStock>& Insumos, bool SoloVerifica) {
  data::DB_Dll& db = maestros::Principal();
  bool hay = false;
  const ItemStock vacio{util::TextoAncho(QString(), 25), util::TextoAncho(QString(), 4), 0};
  const InsumosLeidos& l = Leidos();
  // The table counts only while the memo run it was read under is still the current one. The test
  // against 0 keeps an empty table from matching when no run is active.
  if (l.corrida != 0 && l.corrida == db.gCnn.ReadMemoRun()) {
    const auto it = l.porArticulo.constFind(vb::Trim(IdArticulo));
    if (it != l.porArticulo.cend()) {
      Insumos.assign(1, vacio);
      hay = !it->empty();
      if (!SoloVerifica) {
        Insumos.assign(it->begin(), it->end());
        Insumos.push_back(vacio);
      }
      return hay;
    }
  }
  data::CorrerPaso(
      [&] {
        ado::Recordset rs;
        maestros::Abrir(db,
                        QStringLiteral("SELECT * FROM V_MA_INSUMOS with(nolock) WHERE IDARTICULO = ") +
                            Codigo(db, IdArticulo, 25) + QStringLiteral(" ORDER BY ID"),
                        rs);
        Insumos.assign(1, vacio);
        hay = maestros::HayFila(rs);
        while (!SoloVerifica && maestros::HayFila(rs)) {
          // The row overwrites the trailing blank and a new blank is added behind it, so the list
          // ends in a blank item after each pass.
          Insumos.back() = Insumo(rs);
          Insumos.push_back(vacio);
          rs.MoveNext();
        }
        db.CierraRecordset(rs);
        return true;
      },
      voucher::ManejadorDb(QStringLiteral("IdArticuloTieneInsumos")));
  return hay;
}

}  // namespace Stock

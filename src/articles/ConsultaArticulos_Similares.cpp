/*
 * Lists the articles paired with a given one in b_articulos_equivalencias. ConsultaSimilares
 * writes the statement; ArticulosSimilares runs it and turns each record into texts ready to show,
 * with TextoPrecioSimilar for the price. When the price list is in use, each record costs one more
 * read for its VAT flag.
 */
#include "articles/ConsultaArticulos_Similares.h"

#include <QRegularExpression>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"

namespace articles {

namespace {

// An explicit collation decides the comparison whatever collations the two columns have, so codes
// from tables that differ in this can be compared.
const QString kIgualdad = QStringLiteral(" COLLATE Latin1_General_CI_AI");

QString Campo(ado::Recordset& rs, const char* nombre) {
  const int i = rs.Fields().IndexOf(QString::fromLatin1(nombre));
  return i < 0 ? QString() : util::TextoCampo(rs.Fields(i).Value());
}

}  // namespace

QString ColumnaPrecioSimilares(const QString& Columna) {
  // A column name cannot go into the statement as a quoted value, so only names matching this
  // pattern get there: "precio3" passes, "Precio9" becomes "Precio1".
  static const QRegularExpression valida(QStringLiteral("^(Costo|Precio[1-8])$"), QRegularExpression::CaseInsensitiveOption);
  const QString c = Columna.trimmed();
  return valida.match(c).hasMatch() ? c : QStringLiteral("Precio1");
}

QString ConsultaSimilares(const data::DB_Dll& db, const QString& Codigo, const QString& Columna) {
  // For a pair A-B the join gives a row for A and one for B, and the outer WHERE drops the article
  // asked for. The dropped rows use up part of the 50: with one price row and one stock row per
  // article, 50 rows cover 25 pairs.
  const QString c = db.SQLValue(util::CodigoSQL(Codigo, 25));
  const QString p = ColumnaPrecioSimilares(Columna);
  // The pairs keep every row (an article missing from the master gives a row without code, left
  // out below); an article without a price row keeps a null price, one without stock one row
  // with a null stock.
  return QStringLiteral("SELECT IDARTICULO, DESCRIPCION, DescripAbrev, CANTIDADUD, ") + p +
         QStringLiteral(" AS PRECIO FROM (SELECT TOP 50 m.IDARTICULO, m.DESCRIPCION, m.DescripAbrev, s.CantidadUD, v.") + p +
         QStringLiteral(" FROM b_articulos_equivalencias e LEFT JOIN V_MA_ARTICULOS m ON (m.IDARTICULO") + kIgualdad +
         QStringLiteral(" = e.IdArticulo1 OR m.IDARTICULO") + kIgualdad +
         QStringLiteral(" = e.IdArticulo2) LEFT JOIN VT_RubroTipoArtDesc v ON v.IdArticulo") + kIgualdad +
         QStringLiteral(" = m.IDARTICULO LEFT JOIN Stk_Stock_UDKG s ON s.IDArticulo") + kIgualdad +
         QStringLiteral(" = m.IDARTICULO WHERE e.IdArticulo1") + kIgualdad + QStringLiteral(" = ") + c +
         QStringLiteral(" OR e.IdArticulo2") + kIgualdad + QStringLiteral(" = ") + c +
         QStringLiteral(") similares WHERE IDARTICULO <> ") + c;
}

QString TextoPrecioSimilar(double Precio, double Recargo) {
  double precio = Precio;
  // A price of 200 with a surcharge of 15 gives 230.
  if (Recargo != 0) precio = precio + precio * Recargo / 100;
  return util::Alinea(util::TextoCampo(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(precio)),
                                                            vb::Variant(ModGlobal::kDecimalesConfigurados), 0)),
                      10, util::Lado::Derecha);
}

QVector<ArticuloSimilar> ArticulosSimilares(data::DB_Dll& db, const QString& Codigo, const QString& Columna, double Recargo,
                                            bool ConLista) {
  QVector<ArticuloSimilar> r;
  ado::Recordset rs;
  db.AbrirRecordset(ConsultaSimilares(db, Codigo, Columna), rs);
  if (rs.State() == ado::adStateClosed) return r;
  while (!rs.Eof()) {
    ArticuloSimilar a;
    a.codigo = Campo(rs, "IDARTICULO").trimmed();
    a.descripcion = Campo(rs, "DESCRIPCION");
    const int ip = rs.Fields().IndexOf(QStringLiteral("PRECIO"));
    const vb::Variant precio = ip < 0 ? vb::Variant() : rs.Fields(ip).Value();
    // A row without a price stays in the list with the price 0.
    a.precio = TextoPrecioSimilar(precio.IsNull() || precio.IsEmpty() ? 0.0 : vb::CDbl(precio), Recargo);
    if (ConLista) {
      const vb::Variant iva = db.DatosTabla(QStringLiteral("V_MA_PRECIOS"), a.codigo, QStringLiteral("ConIva"),
                                            QStringLiteral("IDArticulo"), vb::Variant(8));
      const QString t = util::TextoCampo(iva).trimmed();
      // The flag may read as a number or as the word true; a blank or a zero adds nothing.
      if (!t.isEmpty() && (vb::Val(t) != 0 || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0))
        a.precio += QStringLiteral(" c/iva");
    }
    a.stock = Campo(rs, "CANTIDADUD");
    r.push_back(a);
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  return r;
}

}  // namespace articles

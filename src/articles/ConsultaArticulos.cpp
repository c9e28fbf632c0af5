/*
 * Builds the SQL text of the article search and runs the stock reads that go with it. A condition
 * from CondicionRapida or CondicionFiltros can be extended by AgregaFiltrosArbol and goes into
 * PedidoBusqueda::Where. From that request ConsultaBusqueda and LecturaBusqueda make the same
 * statement, without and with the stock column. The two functions for tree keys work on the key
 * texts alone, without the database.
 */
#include "articles/ConsultaArticulos.h"

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"

namespace articles {

namespace {

// The word NULL, in any letter case, has to become IS NULL, because an = comparison matches no
// null in SQL.
bool EsNulo(const QString& v) { return v.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0; }

// Clauses are joined without parentheses, so one that contains OR must bring its own.
void Junta(QString& Where, const QString& clausula) {
  Where = Where.isEmpty() ? clausula : Where + QStringLiteral(" AND ") + clausula;
}

// A value inside a quoted like pattern: the literal builder doubles its apostrophes.
QString Patron(const data::DB_Dll& db, const QString& inicio, const QString& patron) {
  // The clause starts end in "like '": the literal replaces that opening apostrophe.
  QString c = inicio;
  // With the pattern D'Or% the clause ends in like 'D''Or%'; keeping the apostrophe of the start
  // would open the literal twice.
  if (c.endsWith(QLatin1Char('\''))) c.chop(1);
  return c + db.SQLValue(patron);
}

}  // namespace

int LimiteBusqueda(const QString& TopDefault) {
  bool ok = false;
  const int n = TopDefault.trimmed().toInt(&ok);
  // ok is false for a blank, a fraction or a number too large for int, so "" and "1.5" give 1000,
  // just as "0" and "-5" do.
  return ok && n > 0 ? n : 1000;
}

QString CondicionRapida(const data::DB_Dll& db, const QString& Texto, bool Contiene) {
  const QString v = Texto.trimmed();
  if (v.isEmpty()) return QString();
  if (Contiene) {
    QString w = v;
    // Blanks become wildcards, so the words must appear in this order but not side by side:
    // "tornillo 5" gives '%tornillo%5%'. The search by beginning keeps its blanks: 'tornillo 5%'.
    w.replace(QLatin1Char(' '), QLatin1Char('%'));
    return Patron(db, QStringLiteral(" Descripcion like '"), QLatin1Char('%') + w + QLatin1Char('%'));
  }
  return Patron(db, QStringLiteral(" Descripcion like '"), v + QLatin1Char('%'));
}

QString CondicionFiltros(const data::DB_Dll& db, const QVector<Filtro>& Filtros, bool Contiene) {
  QString where;
  // Contiene only adds the wildcard in front: "abc" is sought as '%abc%' instead of 'abc%'. Unlike
  // in CondicionRapida, blanks inside the text stay blanks.
  const QString prefijo = Contiene ? QStringLiteral("%") : QString();
  for (const Filtro& f : Filtros) {
    const QString v = f.texto.trimmed();
    if (v.isEmpty()) continue;
    Junta(where, Patron(db, f.inicio, prefijo + v + QLatin1Char('%')));
  }
  return where;
}

// Where is extended in place. The kind returned is that of the last filled filter in the order of
// the blocks: rubro with familia gives 4, and a proveedor gives 2 whatever else is filled. Moving
// a block changes that result.
int AgregaFiltrosArbol(const data::DB_Dll& db, QString& Where, const QString& Rubro, const QString& Tipo,
                       const QString& Familia, const QString& Proveedor) {
  int tipo = 5;
  if (!Rubro.trimmed().isEmpty()) {
    Junta(Where, EsNulo(Rubro) ? QStringLiteral(" IdRubro IS NULL")
                               : QStringLiteral("IdRubro = ") + db.SQLValue(util::CodigoSQL(Rubro, 4)));
    tipo = 5;
  }
  if (!Tipo.trimmed().isEmpty()) {
    Junta(Where, EsNulo(Tipo) ? QStringLiteral(" IdTipo IS NULL")
                              : QStringLiteral("IdTipo = ") + db.SQLValue(util::CodigoSQL(Tipo, 4)));
    tipo = 3;
  }
  if (!Familia.trimmed().isEmpty()) {
    // A family matches by the beginning of its code, so "01" also takes "0101" and the rest of its
    // branch.
    Junta(Where, EsNulo(Familia) ? QStringLiteral(" IdFamilia IS NULL")
                                 : QStringLiteral("IdFamilia LIKE ") + db.SQLValue(Familia + QLatin1Char('%')));
    tipo = 4;
  }
  if (!Proveedor.trimmed().isEmpty()) {
    Junta(Where, QStringLiteral("Proveedor = ") + db.SQLValue(Proveedor));
    tipo = 2;
  }
  return tipo;
}

namespace {

// The search statement; with `conStock`, each article's total stock as one more column.
QString Busqueda(const data::DB_Dll& db, const PedidoBusqueda& p, bool conStock) {
  // The subquery is tied to the outer row by the view's name, so it must get the same view that
  // FROM reads. Its text starts with a comma, which is why the column list before it must end
  // without one.
  const auto stock = [&](const QString& vista) {
    if (!conStock) return QString();
    return QStringLiteral(", (SELECT sum(S.STOCK) FROM STK_MA_ARTICULOS S WHERE S.IDARTICULO = ") + vista +
           QStringLiteral(".IdArticulo) AS ") + QLatin1String(kColumnaStock);
  };
  QString where = p.Where.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE ") + p.Where;
  where += where.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ");
  // EsCompras wins when both flags are set. An article suspended only for sales still appears in a
  // purchase search, and the other way round.
  if (p.EsCompras) {
    where += QStringLiteral(" suspendidoc = 0 and suspendido = 0 ");
  } else if (p.EsVentas) {
    where += QStringLiteral(" suspendidov = 0 and suspendido = 0 ");
  } else {
    where += QStringLiteral(" suspendido = 0 ");
  }
  const QString top = QStringLiteral("SELECT TOP ") + QString::number(p.Top);
  const QString vista = p.ListasCompras ? QStringLiteral("V_ConsDeRubroTipoProvArt") : QStringLiteral("VT_RubroTipoArtDesc");
  const QString lista = p.Lista.trimmed();
  // ListasCompras wins over a filled Lista: its view is read without the join to the price lists.
  if (p.ListasCompras || lista.isEmpty())
    return top + QStringLiteral(" *") + stock(vista) + QStringLiteral(" FROM ") + vista + QLatin1Char(' ') + where;
  QString precios;
  for (int i = 1; i <= 8; ++i) {
    // A list that keeps a single price per article (the voucher prices from it) shows it as its
    // first class.
    precios += i == 1 ? QStringLiteral("ISNULL(V_MA_Precios.Precio1, V_MA_Precios.PRECIO) AS Precio1, ")
                      : QStringLiteral("V_MA_Precios.Precio%1 AS Precio%1").arg(i) + (i < 8 ? QStringLiteral(", ") : QString());
  }
  // The inner join leaves out articles without a price row in the chosen list. The condition on
  // the list can start with AND because the suspended filter has already opened the WHERE.
  return top + QStringLiteral(" VT_RubroTipoArtDesc.*, V_MA_Precios.IdLista AS IDLISTA, V_MA_Precios.ConIVA AS ConIVA, ") +
         precios + stock(vista) +
         QStringLiteral(" FROM VT_RubroTipoArtDesc INNER JOIN V_MA_Precios ON "
                        "VT_RubroTipoArtDesc.IdArticulo = V_MA_Precios.IdArticulo ") +
         where + QStringLiteral(" AND (V_MA_Precios.IdLista = ") + db.SQLValue(util::CodigoSQL(lista, 4)) + QStringLiteral(")");
}

}  // namespace

QString ConsultaBusqueda(const data::DB_Dll& db, const PedidoBusqueda& p) { return Busqueda(db, p, false); }

QString LecturaBusqueda(const data::DB_Dll& db, const PedidoBusqueda& p) { return Busqueda(db, p, true); }

QString ColumnaPrecio(const QString& Clase) {
  const double n = vb::Val(Clase.trimmed());
  // A blank class reads as 0 and gives "Costo", as "9" does; "3" gives "Precio3".
  if (n <= 0 || n >= 9) return QStringLiteral("Costo");
  return QStringLiteral("Precio") + Clase.trimmed();
}

vb::Currency PrecioConRecargo(const vb::Currency& Precio, const vb::Currency& Recargo) {
  if (Recargo.ToDouble() == 0) return Precio;
  // The surcharge becomes Currency before the addition: 10.01 at 3 percent adds 0.3003 and gives
  // 10.3103. A negative surcharge lowers the price.
  return Precio + vb::Currency::FromDouble(Precio.ToDouble() * Recargo.ToDouble() / 100.0);
}

QHash<QString, double> StockDeArticulos(data::DB_Dll& db, const QStringList& Codigos) {
  QHash<QString, double> r;
  // An empty list would produce IN (), which is not valid SQL.
  if (Codigos.isEmpty()) return r;
  QStringList lits;
  lits.reserve(Codigos.size());
  for (const QString& c : Codigos) lits << db.SQLValue(util::CodigoSQL(c, 25));
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT IDARTICULO, sum(STOCK) as stock FROM STK_MA_ARTICULOS WHERE IDARTICULO IN (") +
                        lits.join(QLatin1Char(',')) + QStringLiteral(") group by idarticulo"),
                    rs);
  if (rs.State() == ado::adStateClosed) return r;
  while (!rs.Eof()) {
    // The keys are in capitals as well as trimmed, so a lookup must use the code in capitals. A
    // null sum counts as 0.
    r.insert(util::TextoCampo(rs.Fields(0).Value()).trimmed().toUpper(), rs.Fields(1).Value().IsNull() ? 0.0 : vb::CDbl(rs.Fields(1).Value()));
    rs.MoveNext();
  }
  return r;
}

QVector<std::pair<QString, double>> StockPorDeposito(data::DB_Dll& db, const QString& Codigo, const QString& Unidad,
                                                     bool PorUdKg) {
  QVector<std::pair<QString, double>> r;
  ado::Recordset rs;
  const QString articulo = db.SQLValue(util::CodigoSQL(Codigo, 25));
  // Article and unit are tested in ON and not in WHERE, so a deposit without stock keeps its row;
  // its null sum becomes 0 below.
  const QString union_ = PorUdKg ? QStringLiteral("LEFT JOIN STK_STOCK_UDKG S ON S.IDDEPOSITO = D.IdDeposito AND S.IDARTICULO = ") +
                                       articulo
                                 : QStringLiteral("LEFT JOIN STK_SALDOS_UNIDADES S ON S.IDDEPOSITO = D.IdDeposito AND S.IDARTICULO = ") +
                                       articulo + QStringLiteral(" AND S.EQUIVALENCIA = ") + db.SQLValue(util::CodigoSQL(Unidad, 4));
  const QString cantidad = PorUdKg ? QStringLiteral("S.CantidadUd") : QStringLiteral("S.STOCK");
  db.AbrirRecordset(QStringLiteral("SELECT D.IdDeposito, D.Descripcion, SUM(") + cantidad +
                        QStringLiteral(") AS Stock FROM V_TA_DEPOSITO D ") + union_ +
                        QStringLiteral(" GROUP BY D.IdDeposito, D.Descripcion ORDER BY D.IdDeposito"),
                    rs);
  if (rs.State() == ado::adStateClosed) return r;
  while (!rs.Eof()) {
    const vb::Variant s = rs.Fields(2).Value();
    r.push_back({util::TextoCampo(rs.Fields(0).Value()).trimmed() + QLatin1Char('-') + util::TextoCampo(rs.Fields(1).Value()).trimmed(),
                 s.IsNull() ? 0.0 : vb::CDbl(s)});
    rs.MoveNext();
  }
  return r;
}

void ExtraeRubroTipoProveedor(const QString& Key, QString& Rubro, QString& Tipo, QString& Familia, QString& Proveedor) {
  Rubro.clear();
  Tipo.clear();
  Familia.clear();
  Proveedor.clear();
  // Without its first letter the key reads "|R|T|P|". Each pass takes the text between the first
  // two bars and leaves the second bar to open the next field: R, then T, then P. A shorter key
  // such as "D|R|" fills only Rubro.
  QString resto = Key.mid(1);
  for (QString* destino : {&Rubro, &Tipo, &Proveedor}) {
    if (resto.trimmed().isEmpty()) break;
    const int a = resto.indexOf(QLatin1Char('|'));
    if (a < 0) break;
    const int b = resto.indexOf(QLatin1Char('|'), a + 1);
    if (b < 0) break;
    *destino = resto.mid(a + 1, b - a - 1);
    resto = resto.mid(b);
  }
}

// The stack holds the path to the current node, and a key longer than its top hangs from that top.
// For A01, A0101, A0102, A02 the parents are A, A01, A01, A. Only lengths are compared, so the
// keys must come in tree order. The root is not removed.
QStringList PadresFamilias(const QStringList& Claves) {
  QStringList padres;
  QStringList pila{QStringLiteral("A")};  // the current node and its ancestors
  for (const QString& k : Claves) {
    while (pila.size() > 1 && k.size() < pila.last().size()) pila.removeLast();
    if (pila.size() > 1 && k.size() == pila.last().size()) pila.removeLast();
    padres << pila.last();
    pila << k;
  }
  return padres;
}

}  // namespace articles

#include "lookup/BusquedaConsulta.h"

#include "data/DB_Dll.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"

namespace lookup {

void SeparaOrden(const QString& sql, QString& SqlSinOrden, QString& SqlOrden) {
  SqlOrden.clear();
  if (sql.contains(QLatin1String("order"), Qt::CaseInsensitive)) {
    const int k = sql.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
    if (k >= 0) {
      SqlOrden = sql.mid(k);
      SqlSinOrden = sql.left(k);
    }
  }
  const int g = sql.indexOf(QLatin1String("group by"), 0, Qt::CaseInsensitive);
  if (g >= 0 && !vb::Trim(sql.mid(g)).isEmpty()) {
    SqlOrden = sql.mid(g);
    SqlSinOrden = sql.left(g);
  }
}

QString PrefijoColumnaArticulos(const QString& SqlSinOrden) {
  QString prefijo;
  auto tiene = [&](const char* t) { return SqlSinOrden.contains(QLatin1String(t), Qt::CaseInsensitive); };
  if (tiene("stk_ma_articulos.")) prefijo = QStringLiteral("stk_ma_articulos.");
  if (tiene("v_ma_articulos.")) prefijo = QStringLiteral("v_ma_articulos.");
  if (tiene("FROM V_MA_ARTICULOS A") || tiene("FROM V_MA_ARTICULOS AS A") || tiene("JOIN STK_STOCK_UDKG S")) {
    prefijo = QStringLiteral("A.");
  }
  return prefijo;
}

QString PatronBusqueda(QString& texto, bool cualquierParte) {
  if (cualquierParte) {
    QString t = texto;
    t.replace(QLatin1Char(' '), QLatin1Char('%'));
    return QLatin1Char('%') + t + QLatin1Char('%');
  }
  texto.replace(QLatin1Char('*'), QLatin1Char('%'));
  return texto + QLatin1Char('%');
}

QString AgregaCondicionLike(const QString& sql, const QString& SqlSinOrden, const QString& SqlOrden,
                            const QString& columna, const QString& patron) {
  const QString union_ = sql.contains(QLatin1String("where"), Qt::CaseInsensitive) ? QStringLiteral(" and ")
                                                                                    : QStringLiteral(" where ");
  return SqlSinOrden + union_ + columna + QStringLiteral(" like ") +
         ModGlobal::Estado().DbDllPrincipal().SQLValue(vb::Variant(patron)) + QLatin1Char(' ') + SqlOrden;
}

QString TablaDeConsulta(const QString& sql) {
  const int k = sql.indexOf(QLatin1String("from"), 0, Qt::CaseInsensitive);
  if (k < 0) return QString();
  const int desde = k + 4;
  int fin = sql.indexOf(QLatin1Char(' '), desde + 1);
  if (fin < 0) fin = sql.size();
  return vb::Trim(sql.mid(desde, fin - desde));
}

}  // namespace lookup

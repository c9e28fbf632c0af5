#include "controls/GrillaPaginas.h"

#include <QRegularExpression>
#include <QStringList>

namespace controls {

int Posicion(const QString& texto, const QString& que, int desde) { return texto.indexOf(que, desde, Qt::CaseInsensitive); }
bool Contiene(const QString& texto, const QString& que) { return Posicion(texto, que) >= 0; }
QString Reemplaza(QString texto, const QString& que, const QString& por) {
  if (que.isEmpty()) return texto;
  return texto.replace(que, por, Qt::CaseInsensitive);
}

namespace {

QString EntreCorchetes(const QString& t) {
  return t.contains(QLatin1Char('[')) ? t : QStringLiteral("[") + t.trimmed() + QStringLiteral("]");
}

QString SinBlancos(QString t) { return t.remove(QLatin1Char(' ')); }

}  // namespace

std::vector<EquivalenciaCampo> Equias(const QString& sql) {
  std::vector<EquivalenciaCampo> eq{EquivalenciaCampo{}};
  QString w = sql;
  const QString as = QStringLiteral(" as ");
  int desde = 0;
  for (int p = Posicion(w, as, desde); p >= 0; p = Posicion(w, as, desde)) {
    const QString a = w.mid(p + as.size()).trimmed();
    QString aliasCrudo;
    if (a.startsWith(QLatin1Char('['))) {
      const int cierre = a.indexOf(QLatin1Char(']'));
      aliasCrudo = cierre >= 0 ? a.left(cierre + 1) : a;
    } else {
      const int coma = a.indexOf(QLatin1Char(','));
      const int blanco = a.indexOf(QLatin1Char(' '));
      if (coma >= 0 && (blanco < 0 || coma < blanco)) aliasCrudo = a.left(coma);
      else aliasCrudo = blanco >= 0 ? a.left(blanco) : a;
    }
    const QString e = w.left(p + 1).trimmed();
    QString exprCruda;
    if (e.endsWith(QLatin1Char(']'))) {
      exprCruda = e.mid(std::max<int>(0, e.lastIndexOf(QLatin1Char('['))));
    } else {
      const int coma = e.lastIndexOf(QLatin1Char(','));
      const int blanco = e.lastIndexOf(QLatin1Char(' '));
      exprCruda = coma >= 0 && coma > blanco ? e.mid(coma + 1) : e.mid(blanco + 1);
    }
    QString alias = aliasCrudo;
    alias.remove(QLatin1Char(','));
    QString expr = exprCruda;
    expr.remove(QLatin1Char(',')).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    eq.back() = EquivalenciaCampo{EntreCorchetes(expr), EntreCorchetes(alias)};
    eq.push_back(EquivalenciaCampo{});
    const QString par = exprCruda + as + aliasCrudo;
    const int antes = static_cast<int>(w.size());
    w = Reemplaza(w, par, QStringLiteral(" "));
    // A pair that cannot be found again (blanks around "as" doubled): the scan moves past it.
    desde = w.size() == antes ? p + as.size() : 0;
  }
  return eq;
}

QString EquiCampo(const std::vector<EquivalenciaCampo>& eq, const QString& Campo, bool Equivalencia) {
  for (const EquivalenciaCampo& e : eq) {
    if (Equivalencia) {
      if (e.Expresion.compare(Campo, Qt::CaseInsensitive) == 0) return e.Alias;
    } else if (SinBlancos(e.Alias).compare(SinBlancos(Campo), Qt::CaseInsensitive) == 0) {
      return e.Expresion;
    }
  }
  return Campo;
}

QString AplicaEquivalencias(const std::vector<EquivalenciaCampo>& eq, QString& lista) {
  QString w = QString(lista).replace(QStringLiteral(", "), QStringLiteral("|")) + QStringLiteral("|");
  while (!w.trimmed().isEmpty()) {
    const int barra = w.indexOf(QLatin1Char('|'));
    const QString item = barra >= 0 ? w.left(barra) : w;
    const QString r = EquiCampo(eq, item, false);
    if (r != item && !item.isEmpty()) lista.replace(item, r + QStringLiteral(" as ") + item);
    w = barra >= 0 ? w.mid(barra + 1) : QString();
  }
  return lista;
}

QString TablaOrigen(const QString& sql) {
  const QString from = QStringLiteral(" FROM ");
  const int f = Posicion(sql, from);
  if (f < 0) return {};
  const int p = f + from.size();
  const int w = Posicion(sql, QStringLiteral(" where"));
  if (w >= 0) return sql.mid(p, std::max(0, w - p)).trimmed();
  const int blanco = sql.indexOf(QLatin1Char(' '), p);
  const int q = (blanco < 0 ? static_cast<int>(sql.size()) : blanco) + 1;  // counted from 1
  return sql.mid(p, q).trimmed();
}

void ArmaCondicionWhere(EstadoPaginas& e) {
  const int a = Posicion(e.mSql, QStringLiteral("WHERE"));
  if (a < 0) {
    e.mCondicionWhere = e.mFiltroBusqueda.isEmpty() ? QString() : QStringLiteral(" where ") + e.mFiltroBusqueda;
    return;
  }
  QString parte;
  if (Contiene(e.mSql, QStringLiteral("ORDER BY"))) {
    const int o = Posicion(e.mSql, QStringLiteral("order by"));
    parte = e.mSql.mid(a, std::max(0, o - a));
  } else {
    parte = e.mSql.mid(a);
  }
  e.mCondicionWhere = parte + (e.mFiltroBusqueda.isEmpty() ? QString() : QStringLiteral(" AND ") + e.mFiltroBusqueda);
}

QString ArmaPaginacion(EstadoPaginas& e, int pagina, bool oracle) {
  if (Contiene(e.mSql, QStringLiteral(" join ")) || Contiene(e.mSql, QStringLiteral(" group by "))) return {};
  const int f = Posicion(e.mSql, QStringLiteral("FROM "));
  QString t;
  if (f >= 0) {
    const int p = f + 5;
    const int blanco = e.mSql.indexOf(QLatin1Char(' '), p);
    t = e.mSql.mid(p, blanco < 0 ? -1 : blanco - p).trimmed();
  }
  if (e.mPrimaryKey.isEmpty()) e.mPrimaryKey = QStringLiteral("ID");
  const QString k = e.mPrimaryKey;
  const qint64 n = e.mPageSize;
  const QString N = QString::number(n);
  const QString S = QString::number(n * pagina - n);
  const QString& w = e.mCondicionWhere;
  const QString& F = e.mFiltroBusqueda;
  const QString& o = e.mOrderBy;
  QString r = Reemplaza(w, QStringLiteral("where "), QString());
  if (!F.trimmed().isEmpty()) {
    r = Reemplaza(r, QStringLiteral(" and ") + F, QString());
    r = Reemplaza(r, F, QString());
  }
  QString s;
  if (!oracle) {
    s = QStringLiteral(" FROM (SELECT TOP ") + N + QStringLiteral(" *  FROM ") + t + QStringLiteral(" WHERE ") + k +
        QStringLiteral(" NOT IN (SELECT TOP ") + S + QStringLiteral(" ") + k + QStringLiteral(" FROM ") + t +
        QStringLiteral(" ") + w + QStringLiteral(" ") + o + QStringLiteral(") ");
  } else {
    s = QStringLiteral(" FROM (SELECT *  FROM ") + t + QStringLiteral(" WHERE ROWNUM<=") + N + QStringLiteral(" AND ") + k +
        QStringLiteral(" NOT IN (SELECT ") + k + QStringLiteral(" FROM ") + t + QStringLiteral(" ") + w +
        (w.trimmed().isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + QStringLiteral(" ROWNUM<=") + S +
        QStringLiteral(" ") + o + QStringLiteral(") ");
  }
  if (e.mFind != 1 && !F.isEmpty()) s += QStringLiteral(" and ") + F;
  if (!r.trimmed().isEmpty()) s += QStringLiteral(" and ") + r;
  s += QStringLiteral(" ") + o + (oracle ? QStringLiteral(")  Paginacion ") : QStringLiteral(") AS Paginacion "));
  return s;
}

QString SentenciaPagina(EstadoPaginas& e, int pagina, bool oracle) {
  ArmaCondicionWhere(e);
  if (!e.mCamposSel.isEmpty()) {
    e.mCamposSel.replace(QLatin1Char(','), QLatin1Char('|'));
  } else {
    e.mCampos.replace(QStringLiteral("Decimal(10,2)"), QString::fromUtf8("Decimal(14\u00e22)"), Qt::CaseInsensitive);
    e.mCampos.replace(QLatin1Char(','), QLatin1Char('|'));
    e.mCampos.replace(QChar(0x00E2), QLatin1Char(','));
  }
  QString lista = e.mCamposSel.isEmpty() ? e.mCampos : e.mCamposSel;
  const QString l = AplicaEquivalencias(e.mEquivalencias, lista);
  QString q = QStringLiteral("SELECT ") + QStringLiteral(" ") + l + QStringLiteral(" ") + ArmaPaginacion(e, pagina, oracle) +
              QStringLiteral(" ") + e.mCondicionWhere + QStringLiteral(" ") + e.mOrderBy;
  if (Contiene(e.mSql, QStringLiteral("exec ")) || Contiene(e.mSql, QStringLiteral(" join ")) ||
      Contiene(e.mSql, QStringLiteral(" group by ")))
    q = e.mSql;
  return q.replace(QLatin1Char('|'), QLatin1Char(','));
}

QString ArmaOrderBy(EstadoPaginas& e, int columnaActual, const QString& cabecera) {
  e.mColumnaOrden = static_cast<std::int16_t>(columnaActual);
  if (e.mOrdenSent == 0) {
    const int o = Posicion(e.mSql, QStringLiteral(" Order by"));
    if (!Contiene(e.mSql, QStringLiteral("Order by"))) e.mOrderBy.clear();
    else if (o >= 0) e.mOrderBy = e.mSql.mid(o);
  } else if (e.mOrdenSent != 3) {
    const QString ex = EquiCampo(e.mEquivalencias, QStringLiteral("[") + cabecera + QStringLiteral("]"), false);
    const QString dir = e.mOrdenSent == 1 ? QStringLiteral(" Asc ") : QStringLiteral(" Desc ");
    if (e.mOrder == 1 || e.mOrderBy.trimmed().isEmpty()) {
      e.mOrderBy = QStringLiteral(" Order by ") + ex + dir;
    } else {
      for (const char* d : {" Asc", " Desc"}) {
        const QString s = QString::fromLatin1(d);
        for (const QString& quita : {ex + s + QStringLiteral(" ,"), QStringLiteral(", ") + ex + s + QStringLiteral(" "),
                                     QStringLiteral(", ") + ex + s, QStringLiteral(" ") + ex + s + QStringLiteral(" "),
                                     QStringLiteral(" ") + ex + s})
          e.mOrderBy = Reemplaza(e.mOrderBy, quita, QString());
      }
      e.mOrderBy += (e.mOrderBy.trimmed().compare(QStringLiteral("Order by"), Qt::CaseInsensitive) == 0 ? QStringLiteral(" ")
                                                                                                     : QStringLiteral(", ")) +
                    ex + dir;
    }
  }
  return QStringLiteral(" Orden: ") + e.mOrderBy;
}

QString SentenciaSonda(const QString& sql) {
  if (!Contiene(sql, QStringLiteral("Order by")) || Contiene(sql, QStringLiteral("SELECT TOP"))) return sql;
  return Reemplaza(sql.left(Posicion(sql, QStringLiteral("Order By"))), QStringLiteral("SELECT"), QStringLiteral("SELECT TOP 1"));
}

QString SentenciaCuenta(const EstadoPaginas& e) {
  QString c;
  if (e.mFiltroBusqueda.isEmpty()) {
    c = e.mSql;
  } else {
    QString base;
    if (Contiene(e.mSql, QStringLiteral("Order by"))) {
      base = e.mSql.left(Posicion(e.mSql, QStringLiteral("Order by")));
    } else {
      QString lista = e.mCamposSel.isEmpty() ? e.mCampos : e.mCamposSel;
      const int f = Posicion(e.mSql, QStringLiteral(" FROM"));
      base = QStringLiteral("SELECT ") + AplicaEquivalencias(e.mEquivalencias, lista) + (f >= 0 ? e.mSql.mid(f) : QString());
    }
    c = base + (Contiene(e.mSql, QStringLiteral("Where")) ? QStringLiteral(" and ") : QStringLiteral(" where ")) +
        e.mFiltroBusqueda;
  }
  return c.replace(QLatin1Char('|'), QLatin1Char(','));
}

QString FormularioCampos(const QString& ejecutable, const QString& parametros) {
  QStringList partes = parametros.split(QLatin1Char(';'));
  QStringList quedan;
  for (const QString& p : partes) {
    const QString t = p.trimmed();
    if (t.startsWith(QStringLiteral("@Password"), Qt::CaseInsensitive)) {
      quedan << p.left(p.indexOf(QLatin1Char('=')) + 1);
      continue;
    }
    // The suite's fixed token: the one item that is no "@name=value".
    if (!t.isEmpty() && !t.startsWith(QLatin1Char('@'))) continue;
    quedan << p;
  }
  return ejecutable + quedan.join(QLatin1Char(';'));
}

}  // namespace controls

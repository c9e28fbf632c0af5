#include "lookup/ConsultaStock.h"

#include <QStringList>

#include "platform/vb/Strings.h"

namespace ModGlobal {

namespace {

// The deposit group of a condition: the "(" of "(DEPOSITO" (any case) through the next ")";
// false without one (or without its closing parenthesis).
bool GrupoDeposito(const QString& condicion, int& desde, int& hasta) {
  desde = condicion.indexOf(QLatin1String("(DEPOSITO"), 0, Qt::CaseInsensitive);
  if (desde < 0) return false;
  hasta = condicion.indexOf(QLatin1Char(')'), desde);
  return hasta >= 0;
}

bool EsDePalabra(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

}  // namespace

QString AliasArticulos(const QString& Texto) {
  QString t = Texto;
  t.replace(QLatin1String("STK_MA_ARTICULOS."), QLatin1String("A."), Qt::CaseInsensitive);
  t.replace(QLatin1String("V_MA_ARTICULOS."), QLatin1String("A."), Qt::CaseInsensitive);
  return t;
}

QString DuplicaApostrofes(const QString& Texto) {
  QString t = Texto;
  t.replace(QLatin1Char('\''), QLatin1String("''"));
  return t;
}

bool EsTablaStock(const QString& Tabla) {
  return vb::Trim(Tabla).compare(QLatin1String("STK_MA_ARTICULOS"), Qt::CaseInsensitive) == 0;
}

QString OpcionesSesionSQL() {
  return QStringLiteral(
      "SET QUOTED_IDENTIFIER ON; SET ANSI_NULLS ON; SET ANSI_PADDING ON; SET ANSI_WARNINGS ON; SET ARITHABORT ON; "
      "SET CONCAT_NULL_YIELDS_NULL ON; SET NUMERIC_ROUNDABORT OFF; ");
}

QString CalificaIdArticulo(const QString& Texto, const QString& Prefijo) {
  static const QString kId = QStringLiteral("IDARTICULO");
  QString r;
  int i = 0;
  while (true) {
    const int k = Texto.indexOf(kId, i, Qt::CaseInsensitive);
    if (k < 0) break;
    r += Texto.mid(i, k - i);
    const bool antes = k > 0 && (EsDePalabra(Texto[k - 1]) || Texto[k - 1] == QLatin1Char('.'));
    const int fin = k + kId.size();
    const bool despues = fin < Texto.size() && EsDePalabra(Texto[fin]);
    r += (antes || despues) ? Texto.mid(k, kId.size()) : Prefijo + kId;
    i = fin;
  }
  return r + Texto.mid(i);
}

QString ArmaWhereStock(const QString& Condicion) {
  QString t = Condicion;
  int desde = 0, hasta = 0;
  if (GrupoDeposito(t, desde, hasta)) t = vb::Trim(t.left(desde) + QStringLiteral("(1=1)") + t.mid(hasta + 1));
  return CalificaIdArticulo(AliasArticulos(t), QStringLiteral("A."));
}

QString CondicionDepositoStock(const QString& Condicion) {
  int desde = 0, hasta = 0;
  if (!GrupoDeposito(Condicion, desde, hasta)) return QString();
  QString grupo = Condicion.mid(desde, hasta - desde + 1);
  grupo.replace(QLatin1String("Deposito"), QLatin1String("S.IdDeposito"), Qt::CaseInsensitive);
  return QStringLiteral(" AND ") + grupo;
}

QString ArmaCamposStock(const QString& Campos) {
  QStringList salida;
  for (const QString& parte : Campos.split(QLatin1Char(','))) {
    const QString e = AliasArticulos(vb::Trim(parte));
    if (e.isEmpty()) continue;
    QString mayus = e.toUpper();
    if (mayus.startsWith(QLatin1String("A."))) mayus = mayus.mid(2);
    if (mayus == QLatin1String("DEPOSITO")) {
      salida << QStringLiteral("S.IdDeposito AS Deposito");
    } else if (mayus == QLatin1String("STOCK")) {
      salida << QStringLiteral("ISNULL(CAST(S.CantidadUD AS decimal(15,2)),0) AS Stock");
    } else if (mayus == QLatin1String("PUNTOPEDIDO")) {
      salida << QStringLiteral("A.PuntoPedido AS PuntoPedido");
    } else if (mayus == QLatin1String("DESCFAMILIA")) {
      salida << QStringLiteral("F.Descripcion AS DescFamilia");
    } else if (mayus == QLatin1String("DESCRUBRO")) {
      salida << QStringLiteral("R.Descripcion AS DescRubro");
    } else if (mayus == QLatin1String("DESCMARCA")) {
      salida << QStringLiteral("M.Descripcion AS DescMarca");
    } else if (mayus == QLatin1String("DESCPROVEEDOR")) {
      salida << QStringLiteral("P.Descripcion AS DescProveedor");
    } else if (!e.contains(QLatin1Char('(')) && !e.contains(QLatin1Char('.'))) {
      salida << QStringLiteral("A.") + e;
    } else {
      salida << e;
    }
  }
  return salida.join(QLatin1Char(','));
}

QString ArmaConsultaStock(int Limite, const QString& Campos, const QString& Join, const QString& CampoBusqueda,
                          const QString& Texto, const QString& Condicion, bool CualquierParte) {
  const QString columnas = ArmaCamposStock(Campos);
  QString joins = AliasArticulos(Join);
  if (columnas.contains(QLatin1String("F.Descripcion"), Qt::CaseInsensitive))
    joins += QStringLiteral(" LEFT JOIN V_TA_FAMILIAS F WITH(NOLOCK) ON A.IdFamilia = F.IdFamilia ");
  if (columnas.contains(QLatin1String("R.Descripcion"), Qt::CaseInsensitive))
    joins += QStringLiteral(" LEFT JOIN V_TA_RUBROS R WITH(NOLOCK) ON A.IdRubro = R.IdRubro ");
  if (columnas.contains(QLatin1String("M.Descripcion"), Qt::CaseInsensitive))
    joins += QStringLiteral(" LEFT JOIN V_TA_TIPOARTICULO M WITH(NOLOCK) ON A.IdTipo = M.IdTipo ");
  if (columnas.contains(QLatin1String("P.Descripcion"), Qt::CaseInsensitive))
    joins += QStringLiteral(" LEFT JOIN MA_CUENTAS P WITH(NOLOCK) ON A.CuentaProveedor = P.Codigo ");
  const QString where = ArmaWhereStock(Condicion);
  const QString deposito = CondicionDepositoStock(Condicion);
  QString texto = vb::Trim(Texto);
  QString columna = AliasArticulos(CampoBusqueda);
  if (!columna.contains(QLatin1Char('.'))) columna = QStringLiteral("A.") + vb::Trim(columna);
  QString patron;
  if (CualquierParte) {
    texto.replace(QLatin1Char(' '), QLatin1Char('%'));
    patron = QLatin1Char('%') + texto + QLatin1Char('%');
  } else {
    patron = texto + QLatin1Char('%');
  }
  QString q = QStringLiteral("SELECT TOP ") + QString::number(Limite) + QLatin1Char(' ') + columnas +
              QStringLiteral(" FROM V_MA_ARTICULOS A WITH(NOLOCK) ") + joins +
              QStringLiteral(" LEFT JOIN Stk_Stock_UDKG S WITH(NOEXPAND) ON A.IDARTICULO = S.IDArticulo") + deposito +
              QStringLiteral(" WHERE ") + columna + QStringLiteral(" LIKE '") + DuplicaApostrofes(patron) +
              QLatin1Char('\'');
  if (!vb::Trim(where).isEmpty()) q += QStringLiteral(" AND ") + where;
  return q;
}

}  // namespace ModGlobal

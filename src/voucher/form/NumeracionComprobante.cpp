#include "voucher/form/NumeracionComprobante.h"

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"

namespace voucher {

QString LetraComprobante(const QString& condicionEmpresa, const QString& condicionCliente, const QDate& fecha) {
  if (vb::Trim(condicionEmpresa) != QLatin1String("1")) return QStringLiteral("C");
  const QString cliente = vb::Trim(condicionCliente);
  if (cliente == QLatin1String("1")) return QStringLiteral("A");
  if (cliente == QLatin1String("5")) return fecha >= QDate(2021, 7, 1) ? QStringLiteral("A") : QStringLiteral("B");
  return QStringLiteral("B");
}

namespace {

QString Campo(ado::Recordset& rs, const QString& nombre) {
  if (rs.Fields().IndexOf(nombre) < 0) return QString();
  return vb::Trim(util::TextoCampo(rs.Fields(nombre).Value()));
}

}  // namespace

LibroComprobante ElegirLibro(data::DB_Dll& db, const QString& tipo, const QString& letra, const QString& unegocio) {
  LibroComprobante libro;
  QString l = vb::Trim(letra).toUpper();
  if (l.isEmpty()) l = QStringLiteral("X");
  const QString t = vb::Trim(tipo);
  QString sql = QStringLiteral("SELECT * FROM V_TA_CPTE WHERE CODIGO = ") + db.SQLValue(t);
  if (!vb::Trim(unegocio).isEmpty()) {
    sql += QStringLiteral(" AND (UNEGOCIO = ") + db.SQLValue(util::CodigoSQL(unegocio)) +
           QStringLiteral(" OR UNEGOCIO = '' OR UNEGOCIO IS NULL) ORDER BY UNEGOCIO DESC, TALONARIO");
  } else {
    sql += QStringLiteral(" ORDER BY TALONARIO");
  }
  ado::Recordset rs;
  db.AbrirRecordset(sql, rs);
  if (rs.State() == ado::adStateClosed) return libro;
  while (!rs.Eof()) {
    libro.encontrado = true;
    const QString letras = Campo(rs, QStringLiteral("Letras")).toUpper();
    if (!letras.isEmpty() && !letras.contains(l)) l = letras.left(1);
    const QString ultimo = Campo(rs, l + QStringLiteral("_ULTIMO_NRO"));
    const QString hasta = Campo(rs, l + QStringLiteral("_NRO_HASTA"));
    const double nUltimo = util::TextoANumero(ultimo);
    const double nHasta = util::TextoANumero(hasta);
    if (ultimo.isEmpty() || hasta.isEmpty() || nHasta <= 0 || nUltimo >= nHasta) {
      libro.agotado = true;
      rs.MoveNext();
      continue;
    }
    libro.agotado = false;
    libro.talonario = static_cast<int>(util::TextoANumero(Campo(rs, QStringLiteral("TALONARIO"))));
    libro.sucursal = QString::number(static_cast<qint64>(util::TextoANumero(Campo(rs, l + QStringLiteral("_SUC_DEFAULT")))))
                         .rightJustified(4, QLatin1Char('0'));
    const qint64 siguiente = nUltimo <= 0 ? 1 : static_cast<qint64>(nUltimo);
    libro.numero = QString::number(siguiente).rightJustified(8, QLatin1Char('0'));
    const QString modifica = Campo(rs, QStringLiteral("Modificanumeracion"));
    libro.modificaNumeracion = ModGlobal::ValorBooleano(modifica, true);
    break;
  }
  libro.letra = l;
  db.CierraRecordset(rs);
  return libro;
}

}  // namespace voucher

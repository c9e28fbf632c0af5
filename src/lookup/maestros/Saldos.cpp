// The customer account balance.
#include "lookup/maestros/Saldos.h"

#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

// The first column of the first row of the query; no row, or Null, gives 0.
vb::Currency Importe(data::DB_Dll& db, const QString& sql) {
  ado::Recordset rs;
  maestros::Abrir(db, sql, rs);
  vb::Currency valor;
  if (maestros::HayFila(rs)) valor = util::TextoAImporte(util::ValorCampo(rs.Fields(0)));
  db.CierraRecordset(rs);
  return valor;
}

// The balance of Ve_SaldosCta for one account, with the account put inside each branch of the
// view (its debts less its pending credits), where every engine reads it by the vouchers' account
// index: read through the view, an engine that does not carry the condition into the view's
// union and grouping sums every account of the company first. No voucher gives Null (0).
QString SaldoCta(data::DB_Dll& db, const QString& cuenta) {
  const QString lit = maestros::Texto(db, cuenta);
  return QStringLiteral("SELECT SUM(Saldo) AS Saldo FROM (SELECT SALDO AS Saldo FROM VE_CPTES_IMPAGOS WHERE CUENTA = ") + lit +
         QStringLiteral(" UNION ALL SELECT -SALDO AS Saldo FROM VE_CPTES_CREDITOS_PENDIENTES WHERE CUENTA = ") + lit +
         QStringLiteral(") S");
}

}  // namespace

QString ConsultaSaldoCuenta(const QString& Cuenta) {
  const QString cuenta = vb::Trim(Cuenta);
  if (cuenta.compare(vb::Trim(Cfg(QStringLiteral("CuentaConsunmidorFinal"))), Qt::CaseInsensitive) == 0) return QString();
  if (Estado().ServidorTPV) return QString();
  return SaldoCta(maestros::Principal(), cuenta);
}

vb::Currency SaldoCuenta(const QString& Cuenta, const QString& Vendedor) {
  const QString cuenta = vb::Trim(Cuenta);
  if (cuenta.compare(vb::Trim(Cfg(QStringLiteral("CuentaConsunmidorFinal"))), Qt::CaseInsensitive) == 0) {
    return vb::Currency();
  }
  session::EstadoModGlobal& sesion = Estado();
  const bool servidor = sesion.ServidorTPV;
  const bool abierta = servidor && sesion.HayConexionTPV() && sesion.ConexionTPV().gOpenFlag;
  const bool porVendedor = !vb::Trim(Vendedor).isEmpty();

  if (servidor && !abierta) {
    data::DB_Dll& db = maestros::Principal();
    const QString vendedor = porVendedor
                                 ? QStringLiteral(" AND idvendedor = ") + maestros::Texto(db, util::CodigoSQL(Vendedor))
                                 : QStringLiteral(" AND LTRIM(RTRIM(ISNULL(idvendedor, ''))) = ''");
    return Importe(db, QStringLiteral("SELECT Saldo FROM MA_CUENTAS_SALDOS WHERE Cuenta = ") + maestros::Texto(db, cuenta) +
                           vendedor);
  }
  data::DB_Dll& db = servidor ? sesion.ConexionTPV() : maestros::Principal();
  const QString lit = maestros::Texto(db, cuenta);
  if (!porVendedor) return Importe(db, SaldoCta(db, cuenta));
  const QString vendedor = maestros::Texto(db, util::CodigoSQL(Vendedor, 4));
  const QString condicion = QStringLiteral(" WHERE Cuenta = ") + lit + QStringLiteral(" AND IdVendedor = ") + vendedor;
  const vb::Currency debe = Importe(db, QStringLiteral("SELECT SUM(SALDO) AS TOTALDEBE FROM VE_CPTES_IMPAGOS") + condicion);
  const vb::Currency haber =
      Importe(db, QStringLiteral("SELECT SUM(SALDO) AS TOTALHABER FROM VE_CPTES_CREDITOS_PENDIENTES") + condicion);
  return debe - haber;
}

}  // namespace ModGlobal

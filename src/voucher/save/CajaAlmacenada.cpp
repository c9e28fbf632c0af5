/*
 * Reads back from the database which cash box and date a stored voucher belongs to, and what its
 * own receipt took in each box. Lee tries the voucher's journal lines, then its receipt's, then
 * its article lines, and stops at the first box found. TomadoPorCaja goes through the same receipt
 * and turns its payment lines into signed amounts. Box codes leave here in their 4-character form,
 * the form MismaCaja also compares in.
 */
#include "voucher/save/CajaAlmacenada.h"

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/save/RetiroAlmacenado.h"

namespace voucher::caja {

namespace {

QString L(const QString& v) { return maestros::Principal().SQLValue(vb::Variant(v)); }
QString Tc4(const QString& tc) { return util::CodigoSQL(vb::Trim(tc), 4); }

// "TC = ... AND SUCURSAL = ... AND NUMERO = ... AND LETRA = ..." of a voucher's journal lines.
QString LineasDe(const QString& tc, const QString& id) {
  // The columns carry the alias A, so a query using this condition must name MV_ASIENTOS as A.
  const ClaveComprobante c = ClaveComprobante::DeTexto(id);
  return QStringLiteral("A.TC = ") + L(Tc4(tc)) + QStringLiteral(" AND A.SUCURSAL = ") + L(c.Sucursal()) +
         QStringLiteral(" AND A.NUMERO = ") + L(c.Numero()) + QStringLiteral(" AND A.LETRA = ") + L(c.Letra());
}

// The first non-blank value of the query's first column.
QString Primero(const QString& sql) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, sql, rs);
  QString valor;
  // Rows with a blank value are passed over, and the result is empty when no row has one.
  for (; valor.isEmpty() && maestros::HayFila(rs); rs.MoveNext()) valor = vb::Trim(util::TextoCampo(rs.Fields(0).Value()));
  db.CierraRecordset(rs);
  return valor;
}

QString PropioRecibo(const QString& tc, const QString& id) {
  // A receipt comes as type and key joined by a bar. Only the first is used when there are
  // several.
  const QStringList propios = retiro::RecibosPropios(tc, id);
  return propios.isEmpty() ? QString() : propios.first();
}

}  // namespace

bool MismaCaja(const QString& a, const QString& b) {
  // Both codes are brought to the same padded form first, so "1" and "   1" name the same box.
  return util::CodigoSQL(vb::Trim(a), 4).compare(util::CodigoSQL(vb::Trim(b), 4), Qt::CaseInsensitive) == 0;
}

CajaDelAlmacenado Lee(const QString& tc, const QString& id) {
  CajaDelAlmacenado r;
  data::DB_Dll& db = maestros::Principal();
  {
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("SELECT FECHA FROM V_MV_CPTE WHERE TC = ") + L(Tc4(tc)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                        L(vb::Trim(id)) + QStringLiteral(" AND IDCOMPLEMENTO = 0"),
                    rs);
    // Remembered before the recordset is closed, because the decision to stop is taken after
    // closing it.
    const bool hay = maestros::HayFila(rs);
    if (hay) {
      const vb::Variant f = rs.Fields(QStringLiteral("FECHA")).Value();
      // A null or unreadable date leaves fecha empty, and the box is still looked up.
      if (!f.IsNull() && vb::IsDate(f)) r.fecha = vb::Format(f, QStringLiteral("dd/mm/yyyy"));
    }
    db.CierraRecordset(rs);
    if (!hay) return r;
  }
  // The lowest SECUENCIA with a box wins when the lines name more than one.
  const QString porCaja = QStringLiteral(" AND A.IDCAJAS IS NOT NULL ORDER BY A.SECUENCIA");
  r.caja = Primero(QStringLiteral("SELECT A.IDCAJAS FROM MV_ASIENTOS A WHERE ") + LineasDe(tc, id) + porCaja);
  if (r.caja.isEmpty()) {
    // The receipt is consulted only when the voucher's own lines have no box. Its text is split at
    // the first bar: what precedes it is the type, the rest is the key.
    const QString recibo = PropioRecibo(tc, id);
    if (!recibo.isEmpty())
      r.caja = Primero(QStringLiteral("SELECT A.IDCAJAS FROM MV_ASIENTOS A WHERE ") +
                       LineasDe(recibo.section(QLatin1Char('|'), 0, 0), recibo.section(QLatin1Char('|'), 1)) + porCaja);
  }
  if (r.caja.isEmpty())
    r.caja = Primero(QStringLiteral("SELECT IDCAJA FROM V_MV_CPTEINSUMOS WHERE TC = ") + L(Tc4(tc)) +
                     QStringLiteral(" AND IDCOMPROBANTE = ") + L(vb::Trim(id)) + QStringLiteral(" AND IDCAJA IS NOT NULL"));
  // Padded only when something was found, so that an empty caja keeps meaning "no box".
  if (!r.caja.isEmpty()) r.caja = util::CodigoSQL(r.caja, 4);
  return r;
}

std::vector<TomadoEnCaja> TomadoPorCaja(const QString& tc, const QString& id) {
  std::vector<TomadoEnCaja> tomado;
  const QString recibo = PropioRecibo(tc, id);
  if (recibo.isEmpty()) return tomado;
  // The customer's account is needed to tell the receipt's counterpart line from the payment
  // media.
  const QString cliente = retiro::LeeAlmacenado(tc, id).cuenta;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  // (The accounts have a NUMERO of their own: the entry's columns are named by their table.)
  maestros::Abrir(db,
                  QStringLiteral("SELECT A.IDCAJAS, A.CUENTA, A.[DEBE-HABER] AS LADO, A.IMPORTE, A.MONEDA, A.COTIZACION "
                                 "FROM MV_ASIENTOS A INNER JOIN MA_CUENTAS M ON M.CODIGO = A.CUENTA WHERE ") +
                      LineasDe(recibo.section(QLatin1Char('|'), 0, 0), recibo.section(QLatin1Char('|'), 1)) +
                      QStringLiteral(" AND ISNULL(M.MEDIODEPAGO, '') <> '' ORDER BY A.SECUENCIA"),
                  rs);
  for (; maestros::HayFila(rs); rs.MoveNext()) {
    const auto campo = [&rs](const char* n) { return vb::Trim(maestros::Campo(rs, QString::fromLatin1(n))); };
    // The line on the customer's account is the other side of the receipt; counting it would
    // cancel the money taken.
    if (vb::IgualSinBlancos(campo("CUENTA"), cliente)) continue;
    const vb::Currency importe = util::TextoAImporte(maestros::Campo(rs, QStringLiteral("IMPORTE")));
    const QString moneda = campo("MONEDA");
    const QString cotizacion = campo("COTIZACION");
    // A blank currency becomes code 1 and a blank rate becomes 1. Debits count as money taken and
    // the rest as money given back: 500 on "D" and 80 on "H" yield 500 and -80, which add up to
    // 420.
    tomado.push_back({util::CodigoSQL(campo("IDCAJAS"), 4), campo("CUENTA"),
                      util::CodigoSQL(moneda.isEmpty() ? QStringLiteral("1") : moneda, 4),
                      cotizacion.isEmpty() ? vb::Currency(1) : util::TextoAImporte(cotizacion),
                      campo("LADO").toUpper() == QLatin1String("D") ? importe : -importe});
  }
  db.CierraRecordset(rs);
  return tomado;
}

}  // namespace voucher::caja

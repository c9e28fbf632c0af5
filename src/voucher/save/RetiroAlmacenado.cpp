#include "voucher/save/RetiroAlmacenado.h"

#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/save/GrabaLineasInterno.h"

namespace voucher::retiro {

namespace {

QString L(const QString& v) { return maestros::Principal().SQLValue(vb::Variant(v)); }
QString Tc4(const QString& tc) { return util::CodigoSQL(vb::Trim(tc), 4); }

// "TC = 'xx' AND SUCURSAL = ... AND NUMERO = ... AND LETRA = ..." of a voucher's entry.
QString PartesAsiento(const QString& tc, const QString& id) {
  const ClaveComprobante c = ClaveComprobante::DeTexto(id);
  return QStringLiteral("TC = ") + L(Tc4(tc)) + QStringLiteral(" AND SUCURSAL = ") + L(c.Sucursal()) +
         QStringLiteral(" AND NUMERO = ") + L(c.Numero()) + QStringLiteral(" AND LETRA = ") + L(c.Letra());
}

}  // namespace

QStringList RetiroDelAlmacenado(const QString& tc, const QString& id) {
  const QString t = L(Tc4(tc)), k = L(vb::Trim(id));
  QStringList s;
  // The cost of the goods it sold, under the cost entry's own type and number.
  s << QStringLiteral("DELETE MV_ASIENTOS WHERE TC = 'CMV' AND TC_ORIGEN = ") + t + QStringLiteral(" AND CPTE_ORIGEN = ") + k;
  // The consumption of its kits' inputs.
  s << QStringLiteral("DELETE V_MV_STOCK WHERE TC = 'PE' AND TC_ORIGEN = ") + t +
           QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + k;
  // The receipts it was collected with (a refund of a credit note is the note applied to the
  // receipt): each receipt's header, entry and applications.
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE (TCO_ORIGEN = ") + t +
                      QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + k +
                      QStringLiteral(" AND TC IN ('CBCT', 'CBFP')) OR (TC = ") + t + QStringLiteral(" AND IDCOMPROBANTE = ") + k +
                      QStringLiteral(" AND TCO_ORIGEN IN ('CBCT', 'CBFP'))"),
                  rs);
  QStringList recibos;
  for (; maestros::HayFila(rs); rs.MoveNext()) {
    const bool esRecibo = grabalineas::EsUno(maestros::Campo(rs, QStringLiteral("TC")), {"CBCT", "CBFP"});
    const QString rtc = vb::Trim(maestros::Campo(rs, esRecibo ? QStringLiteral("TC") : QStringLiteral("TCO_ORIGEN")));
    const QString rid = vb::Trim(
        maestros::Campo(rs, esRecibo ? QStringLiteral("IDCOMPROBANTE") : QStringLiteral("IDCOMPROBANTE_ORIGEN")));
    const QString clave = rtc + QLatin1Char('|') + rid;
    if (rid.isEmpty() || recibos.contains(clave)) continue;
    recibos << clave;
  }
  db.CierraRecordset(rs);
  for (const QString& r : recibos) {
    const QString rtc = r.section(QLatin1Char('|'), 0, 0), rid = r.section(QLatin1Char('|'), 1);
    const QString rt = L(Tc4(rtc)), rk = L(rid);
    s << QStringLiteral("DELETE MV_ASIENTOS WHERE ") + PartesAsiento(rtc, rid);
    s << QStringLiteral("DELETE MV_APLICACION WHERE (TC = ") + rt + QStringLiteral(" AND IDCOMPROBANTE = ") + rk +
             QStringLiteral(") OR (TCO_ORIGEN = ") + rt + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + rk + QStringLiteral(")");
    s << QStringLiteral("DELETE V_MV_CPTE WHERE TC = ") + rt + QStringLiteral(" AND IDCOMPROBANTE = ") + rk;
  }
  return s;
}

QStringList OrigenesAlmacenados(const QString& tc, const QString& id) {
  const QString donde = QStringLiteral(" WHERE TC = ") + L(Tc4(tc)) + QStringLiteral(" AND IDCOMPROBANTE = ") + L(vb::Trim(id)) +
                        QStringLiteral(" AND TC_ORIGEN IN ('RM', 'NP', 'PR') AND IDCOMPROBANTEORIGEN IS NOT NULL");
  data::DB_Dll& db = maestros::Principal();
  QStringList origenes;
  for (const char* tabla : {"V_MV_CPTEINSUMOS", "V_MV_CPTEINSUMOS_ORIGENES"}) {
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT DISTINCT TC_ORIGEN, IDCOMPROBANTEORIGEN FROM ") + QLatin1String(tabla) + donde, rs);
    for (; maestros::HayFila(rs); rs.MoveNext()) {
      const QString o = vb::Trim(maestros::Campo(rs, QStringLiteral("TC_ORIGEN"))).toUpper() + QLatin1Char('|') +
                        vb::Trim(maestros::Campo(rs, QStringLiteral("IDCOMPROBANTEORIGEN")));
      if (!origenes.contains(o)) origenes << o;
    }
    db.CierraRecordset(rs);
  }
  return origenes;
}

std::optional<vb::Currency> AplicacionAlmacenada(const QString& tc, const QString& id, const QString& tcOrigen,
                                                 const QString& idOrigen) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT IMPORTE FROM MV_APLICACION WHERE TC = ") + L(Tc4(tc)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                      L(vb::Trim(id)) + QStringLiteral(" AND TCO_ORIGEN = ") + L(Tc4(tcOrigen)) +
                      QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + L(vb::Trim(idOrigen)),
                  rs);
  std::optional<vb::Currency> importe;
  for (; maestros::HayFila(rs); rs.MoveNext()) {
    importe = importe.value_or(vb::Currency()) + util::TextoAImporte(maestros::Campo(rs, QStringLiteral("IMPORTE")));
  }
  db.CierraRecordset(rs);
  return importe;
}

QString ReabreOrigenNoServido(const QString& tipo, const QString& idOrigen) {
  return QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0, FechaFinalizacion = NULL WHERE TC = ") + L(Tc4(tipo)) +
         QStringLiteral(" AND IDCOMPROBANTE = ") + L(vb::Trim(idOrigen)) + QStringLiteral(" AND FINALIZADA = 1 AND EXISTS (") +
         grabalineas::ArticulosNoServidos(tipo, idOrigen) + QStringLiteral(")");
}

}  // namespace voucher::retiro

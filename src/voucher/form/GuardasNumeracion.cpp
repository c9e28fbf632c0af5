// The numbering guard of the save: the sentences that record the numbers a save takes in
// MV_NUMEROS_TOMADOS.
#include "voucher/form/GuardasNumeracion.h"

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace voucher::guardas {

namespace {

const QString kTabla = QStringLiteral("MV_NUMEROS_TOMADOS");

}  // namespace

QStringList SentenciasGuarda(const std::vector<NumeroTomado>& numeros, const QString& tcOrigen,
                             const QString& idOrigen, const data::DB_Dll& db) {
  if (numeros.empty()) return {};
  const auto lit = [&](const QString& v) { return db.SQLValue(vb::Variant(v)); };
  const auto num = [&](qint64 v) { return QString::number(v); };
  QStringList asientos, comprobantes;
  QStringList filas;
  for (const NumeroTomado& t : numeros) {
    const bool asiento = t.clase == kClaseAsiento;
    (asiento ? asientos : comprobantes) << lit(t.clave);
    filas << QStringLiteral("(") + lit(t.clase) + QStringLiteral(", ") + lit(t.clave) + QStringLiteral(", ") +
                 (asiento ? num(t.mes) : QStringLiteral("NULL")) + QStringLiteral(", ") +
                 (asiento ? num(t.periodo) : QStringLiteral("NULL")) + QStringLiteral(", ") +
                 (asiento ? lit(t.tipoReg) : QStringLiteral("NULL")) + QStringLiteral(", ") +
                 (asiento ? num(t.asiento) : QStringLiteral("NULL")) + QStringLiteral(", ") +
                 (asiento ? QStringLiteral("NULL") : lit(t.tc)) + QStringLiteral(", ") +
                 (asiento ? QStringLiteral("NULL") : lit(t.idComprobante)) + QStringLiteral(", ") +
                 lit(tcOrigen.trimmed().leftJustified(4, QLatin1Char(' ')).left(4)) + QStringLiteral(", ") +
                 lit(idOrigen.trimmed()) + QStringLiteral(")");
  }
  // Rows of numbers no longer in use: no journal line of the entry, no stock row of the voucher.
  QStringList condiciones;
  const QString g = kTabla + QLatin1Char('.');
  if (!asientos.isEmpty()) {
    condiciones << QStringLiteral("(CLASE = ") + lit(kClaseAsiento) + QStringLiteral(" AND CLAVE IN (") +
                       asientos.join(QStringLiteral(", ")) +
                       QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM MV_ASIENTOS A WHERE A.MES_OPERATIVO = ") + g +
                       QStringLiteral("MES_OPERATIVO AND A.PERIODO = ") + g +
                       QStringLiteral("PERIODO AND A.[NUMERO ASIENTO] = ") + g +
                       QStringLiteral("[NUMERO ASIENTO] AND (A.TIPO_REG = ") + g + QStringLiteral("TIPO_REG OR (") + g +
                       QStringLiteral("TIPO_REG = '' AND A.TIPO_REG = ") +
                       lit(QString(QChar(0xFF)) + QStringLiteral("RS")) + QStringLiteral("))))");
  }
  if (!comprobantes.isEmpty()) {
    condiciones << QStringLiteral("(CLASE = ") + lit(kClaseComprobante) + QStringLiteral(" AND CLAVE IN (") +
                       comprobantes.join(QStringLiteral(", ")) +
                       QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM V_MV_STOCK S WHERE S.TC = ") + g +
                       QStringLiteral("TC AND S.IDCOMPROBANTE = ") + g + QStringLiteral("IDCOMPROBANTE))");
  }
  return {QStringLiteral("DELETE FROM ") + kTabla + QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" OR ")),
          QStringLiteral("INSERT INTO ") + kTabla +
              QStringLiteral(" (CLASE, CLAVE, MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO], TC, IDCOMPROBANTE, "
                             "TC_ORIGEN, CPTE_ORIGEN) VALUES ") +
              filas.join(QStringLiteral(", "))};
}

bool EsColisionDeGuarda(const QString& descripcionError) {
  return descripcionError.contains(kTabla, Qt::CaseInsensitive);
}

bool CpteGuardado(data::DB_Dll& db, const QString& tc, const QString& id) {
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT TC FROM V_MV_CPTE WHERE TC = ") + db.SQLValue(vb::Trim(tc)) +
                        QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(vb::Trim(id)),
                    rs);
  const bool hay = rs.State() == ado::adStateOpen && !rs.Eof();
  db.CierraRecordset(rs);
  return hay;
}

}  // namespace voucher::guardas

/*
 * Looks up the voucher a note applies to and works out how much of its total is still open to
 * credit. The lookup leaves its recordset open for the caller, who also has to test the message,
 * since a refused invoice still returns true. The credited total is read separately and subtracted
 * from the amount by a step that needs no database.
 */
#include "voucher/form/FacturaAplicada.h"

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"

namespace voucher {

bool LeeFacturaAplicada(const QString& SucNroLetra, const QString& Cuenta, ado::Recordset& rs, QString& mensaje) {
  data::DB_Dll& db = maestros::Principal();
  maestros::Abrir(db,
                  QStringLiteral("SELECT * FROM V_MV_CPTE WHERE IDCOMPROBANTE = ") + db.SQLValue(SucNroLetra) +
                      QStringLiteral(" AND (TC = 'FC' OR TC='NC' OR TC='ND' OR TC = 'TKFC' OR TC = 'TK' OR TC = 'FP' OR "
                                     "TC = 'EEFC')"),
                  rs);
  if (!maestros::HayFila(rs)) {
    mensaje = QStringLiteral("La Factura Informada no Existe!!!");
    return false;
  }
  if (ModGlobal::ValorBooleano(vb::Trim(maestros::Campo(rs, QStringLiteral("anulada"))).toUpper(), false)) {
    mensaje = QStringLiteral("La Factura ya fue anulada!!!");
  }
  if (vb::Trim(Cuenta).compare(vb::Trim(maestros::Campo(rs, QStringLiteral("Cuenta"))), Qt::CaseInsensitive) != 0) {
    mensaje = QStringLiteral("La Factura informada no pertenece al Cliente Informado");
  }
  return true;
}

vb::Currency Acreditado(const QString& TC, const QString& SucNroLetra, const QString& TCNota, const QString& IdNota) {
  data::DB_Dll& db = maestros::Principal();
  const QString tcNota = vb::Trim(TCNota), idNota = vb::Trim(IdNota);
  // A note's key is its type and identifier together, so with either one blank no note is left
  // out.
  const QString excluido = tcNota.isEmpty() || idNota.isEmpty()
                               ? QString()
                               : QStringLiteral("N.TC = ") + db.SQLValue(tcNota) + QStringLiteral(" AND N.IDCOMPROBANTE = ") +
                                     db.SQLValue(idNota);
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT ") + AcreditadoSQL(db.SQLValue(vb::Trim(TC)), db.SQLValue(vb::Trim(SucNroLetra)), excluido) +
                      QStringLiteral(" AS ACREDITADO"),
                  rs);
  // The amount is taken out of the row before the recordset closes.
  const vb::Currency acreditado =
      maestros::HayFila(rs) ? util::TextoAImporte(maestros::Campo(rs, QStringLiteral("ACREDITADO"))) : vb::Currency();
  db.CierraRecordset(rs);
  return acreditado;
}

vb::Currency SinAcreditar(const vb::Currency& importe, const vb::Currency& acreditado) {
  // With 1000 invoiced and 300 credited, 700 remains; with 1200 credited, the -200 becomes 0.
  const vb::Currency resto = importe - acreditado;
  return resto < vb::Currency() ? vb::Currency() : resto;
}

}  // namespace voucher

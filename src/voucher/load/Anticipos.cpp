// The customer's advance invoices not yet applied. An invoice may take one of them: the operator
// is told they exist and picks one in the voucher lookup; its number and its amount before VAT
// stay in the voucher for the save (the header's NroAnticipo, the totals' applied advance, the
// advance's closing and the observation line).
#include <QString>

#include "data/DB_Dll.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

// The advance invoices that may be applied: invoices marked as advances, not applied yet and
// not annulled.
const QString kAnticiposPendientes = QStringLiteral("ANTICIPO = 1 AND ISNULL(ANULADA, 0) <> 1");

}  // namespace

void MotorCarga::ConsultaFCAnticipos(const QString& cuenta, ClsCmnCptes& cmn) {
  if (preguntas_.TipoComprobante() != QLatin1String("FC") || cpte_.Comprobante.EsFacturaAnticipo) return;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // Every unapplied advance of the customer counts, whatever its type.
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT COUNT(*) AS Cuantos FROM V_MV_CPTE with(nolock) WHERE ") + kAnticiposPendientes +
                        QStringLiteral(" AND CUENTA = ") + db.SQLValue(vb::Variant(cuenta)),
                    rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  const bool hay = rs.State() == ado::adStateOpen && !rs.Eof() &&
                   util::TextoANumero(rs.Fields(QStringLiteral("Cuantos")).Value()) > 0;
  db.CierraRecordset(rs);
  if (!hay) return;
  preguntas_.Pregunta(QStringLiteral("El cliente tiene Facturas de Anticipos sin Aplicar\r"
                                     "Seleccione las que desee aplicar,\r"
                                     "para dejarlas pendientes seleccione cancelar..."),
                      ui::vbInformation | ui::vbOKOnly, QStringLiteral("Atencion"));
  // The lookup lists the customer's invoices that are unapplied advances.
  QString filtro = QStringLiteral("TC = 'FC' AND ") + kAnticiposPendientes;
  const QString recortada = vb::Trim(cuenta);
  if (!recortada.isEmpty()) filtro += QStringLiteral(" AND CUENTA = ") + db.SQLValue(vb::Variant(recortada));
  QString numero, complemento, proveedor;
  cmn.ConsultaComprobante(QStringLiteral("FC/ANTICIPOS"), numero, filtro, complemento, proveedor);
  cpte_.Entrega.IdFCAnticipoAplicada = numero;
  // The amount of that invoice itself (complement 0), not of another voucher of the same number.
  cpte_.Comprobante.ImporteFCAnticipo.clear();
  if (vb::Trim(numero).isEmpty()) return;
  db.AbrirRecordset(QStringLiteral("SELECT IMPORTE_S_IVA FROM V_MV_CPTE with(nolock) WHERE TC = 'FC' AND IDCOMPROBANTE = ") +
                        db.SQLValue(vb::Variant(vb::Trim(numero))) + QStringLiteral(" AND IDCOMPLEMENTO = 0"),
                    rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  if (rs.State() == ado::adStateOpen && !rs.Eof()) {
    cpte_.Comprobante.ImporteFCAnticipo = util::TextoCampo(rs.Fields(QStringLiteral("IMPORTE_S_IVA")).Value());
  }
  db.CierraRecordset(rs);
}

}  // namespace voucher

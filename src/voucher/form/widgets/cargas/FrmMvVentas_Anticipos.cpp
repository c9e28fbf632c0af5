// FrmMvVentas: the customer's advance invoices not yet applied. An invoice may take one of them:
// the operator is told they exist and picks one in the voucher lookup; its number and its amount
// before VAT stay in the window for the save (the header's NroAnticipo, the totals' applied
// advance, the advance's closing and the observation line).
#include <QString>

#include "data/DB_Dll.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {

// The advance invoices that may be applied: invoices marked as advances, not applied yet and
// not annulled.
const QString kAnticiposPendientes = QStringLiteral("ANTICIPO = 1 AND ISNULL(ANULADA, 0) <> 1");

}  // namespace

void FrmMvVentas::ConsultaFCAnticipos(QString& Cuenta) {
  if (FNTC() != QLatin1String("FC") || Comprobante.EsFacturaAnticipo) return;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // Every unapplied advance of the customer counts, whatever its type.
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT COUNT(*) AS Cuantos FROM V_MV_CPTE with(nolock) WHERE ") + kAnticiposPendientes +
                        QStringLiteral(" AND CUENTA = ") + db.SQLValue(vb::Variant(Cuenta)),
                    rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  const bool hay = rs.State() == ado::adStateOpen && !rs.Eof() &&
                   util::TextoANumero(rs.Fields(QStringLiteral("Cuantos")).Value()) > 0;
  db.CierraRecordset(rs);
  if (!hay) return;
  ui::Operador::Actual().MsgBox(QStringLiteral("El cliente tiene Facturas de Anticipos sin Aplicar\r"
                                               "Seleccione las que desee aplicar,\r"
                                               "para dejarlas pendientes seleccione cancelar..."),
                                ui::vbInformation | ui::vbOKOnly, QStringLiteral("Atencion"));
  // The lookup lists the customer's invoices that are unapplied advances.
  QString filtro = QStringLiteral("TC = 'FC' AND ") + kAnticiposPendientes;
  const QString cuenta = vb::Trim(Cuenta);
  if (!cuenta.isEmpty()) filtro += QStringLiteral(" AND CUENTA = ") + db.SQLValue(vb::Variant(cuenta));
  QString numero, complemento, proveedor;
  gCmnCpte().ConsultaComprobante(QStringLiteral("FC/ANTICIPOS"), numero, filtro, complemento, proveedor);
  Entrega.IdFCAnticipoAplicada = numero;
  // The amount of that invoice itself (complement 0), not of another voucher of the same number.
  Comprobante.ImporteFCAnticipo.clear();
  if (vb::Trim(numero).isEmpty()) return;
  db.AbrirRecordset(QStringLiteral("SELECT IMPORTE_S_IVA FROM V_MV_CPTE with(nolock) WHERE TC = 'FC' AND IDCOMPROBANTE = ") +
                        db.SQLValue(vb::Variant(vb::Trim(numero))) + QStringLiteral(" AND IDCOMPLEMENTO = 0"),
                    rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  if (rs.State() == ado::adStateOpen && !rs.Eof()) {
    Comprobante.ImporteFCAnticipo = util::TextoCampo(rs.Fields(QStringLiteral("IMPORTE_S_IVA")).Value());
  }
  db.CierraRecordset(rs);
}

}  // namespace voucher

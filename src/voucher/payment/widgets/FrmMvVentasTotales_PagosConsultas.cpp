// The lookups of the payment tab (F5, "Consultar"), a portfolio cheque into a payment row, and
// whether any payment row was entered.
#include <QLineEdit>

#include "lookup/Def_QConsulta.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/maestros/Periodos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Teclas.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_PagosComun.h"

namespace voucher {

using namespace pagos;

namespace {

// The LEFT joins keep a cheque in the list even when neither account is found in MA_CUENTAS. The
// originating account and its description win over the holding account's through ISNULL.
// CmdConsultar relies on the names Banco, ChPropio and NroComprobanteBancario, so renaming a
// column here means changing it there too.
const QString kConsultaCartera = QStringLiteral(
    " SELECT V_ChequesEnCartera.VENCIMIENTO,V_ChequesEnCartera.IMPORTE,V_ChequesEnCartera.IdBanco AS Banco, "
    " ISNULL(V_ChequesEnCartera.CuentaOrigen,V_ChequesEnCartera.CUENTA) AS Cuenta,ISNULL(MA_CUENTAS1.DESCRIPCION, "
    "MA_CUENTAS.DESCRIPCION) AS cDescripcion, "
    " V_ChequesEnCartera.NroComprobanteBancario, V_ChequesEnCartera.ChPropio FROM V_ChequesEnCartera LEFT OUTER JOIN "
    "MA_CUENTAS MA_CUENTAS1 ON V_ChequesEnCartera.CuentaOrigen = MA_CUENTAS1.CODIGO LEFT "
    " Outer Join MA_CUENTAS ON V_ChequesEnCartera.Cuenta = MA_CUENTAS.Codigo ORDER BY V_ChequesEnCartera.VENCIMIENTO");

}  // namespace

// Chooses the lookup by the Tag that TextPropiedades last put on the active box: no tag opens the
// payment means, V_TA_BANCOS the banks, SERIE the portfolio cheques, and other tags go to the
// generic lookup as a table name. Does nothing while EditorActivo is null.
void FrmMvVentasTotales::CmdConsultar() {
  QLineEdit* caja = EditorActivo;
  if (!caja) return;
  const QString tag = util::TagDe(caja).trimmed();
  if (tag.isEmpty()) {
    caja->setText(ModGlobal::CargaMediosPagoGrupo().trimmed());
  } else if (vb::IgualSinEspacios(tag, QStringLiteral("V_TA_BANCOS"))) {
    lookup::Lib_ClsCons3& motor = lookup::Lib_ClsCons3::Actual();
    motor.CampoDevuelto = QStringLiteral("IDBANCO");
    QStringList cmps;
    QString busqueda;
    QString where;
    motor.ConsultaSearch(QStringLiteral("SELECT DESCRIPCION,IDBANCO FROM V_TA_BANCOS ORDER BY DESCRIPCION"), &cmps, QString(),
                         busqueda, where);
    caja->setText(vb::CStr(motor.ValorDevuelto).trimmed());
  } else if (vb::IgualSinEspacios(tag, QStringLiteral("SERIE"))) {
    // Portfolio cheques are offered only when pEsProveedores is set; otherwise the key ends here,
    // without the simulated Enter further down.
    if (!pEsProveedores) return;
    lookup::Lib_ClsCons3& motor = lookup::Lib_ClsCons3::Actual();
    motor.CampoDevuelto = QStringLiteral("NROCOMPROBANTEBANCARIO");
    QStringList cmps{QStringLiteral("Banco"), QStringLiteral("ChPropio")};
    QString busqueda;
    QString where;
    motor.ConsultaSearch(kConsultaCartera, &cmps, QString(), busqueda, where);
    const QString numero = vb::CStr(motor.ValorDevuelto).trimmed();
    if (numero.isEmpty()) return;
    // Position 0 is read as the bank because Banco comes first in cmps; keep the two in step.
    // Without values the bank is empty and the search in AgregaCheque runs with that.
    const QString banco = motor.Valores && !motor.Valores->isEmpty() ? motor.Valores->at(0) : QString();
    AgregaCheque(banco, numero);
    // The cursor goes to the empty row the cheque left below.
    MSFlexGrid2->MoverA(MSFlexGrid2->Rows() - 1, 0);
    // The cheque has already filled its whole row, so the Enter that stores a single cell is
    // skipped.
    return;
  } else {
    QString tabla = tag;
    QString d;
    QString r;
    QString x;
    Def_QConsulta::DefineConsulta(tabla, d, r, x, false, QString());
    Db().QConsulta(tabla, 0, QString(), QString());
  }
  // The result is accepted as if the user had pressed Enter, so it is validated, stored in the
  // cell and the cursor advances. The box has to be visible first, since MSFlexGrid2_GotFocus
  // copies the text only from a visible editor. Other boxes just keep the text.
  if (vb::IgualSinEspacios(caja->objectName(), QStringLiteral("txtEdit2"))) {
    caja->setVisible(true);
    caja->setFocus();
    int enter = ui::vbKeyReturn;
    txtEdit2_KeyDown(enter, 0);
  }
}

// Copies the portfolio cheque that matches bank and number into the current grid row, overwriting
// its cheque cells, and then adds one row at the end of the grid.
void FrmMvVentasTotales::AgregaCheque(const QString& CodBanco, const QString& NroCheque) {
  ui::FlexGrid& g = *MSFlexGrid2;
  ado::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_ChequesEnCartera WITH (NOLOCK) WHERE IdBanco = ") +
                Db().SQLValue(vb::Variant(util::CodigoSQL(CodBanco, 4))) + QStringLiteral(" AND NroComprobanteBancario = ") +
                Db().SQLValue(vb::Variant(NroCheque.trimmed()));
  Db().AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  // A recordset that did not open or has no match leaves the grid untouched.
  if (rs.State() == ado::adStateClosed || rs.Eof()) {
    Db().CierraRecordset(rs);
    return;
  }
  const int fila = g.Row();
  const QString nro = NroCheque.trimmed();
  // The number is split at its first hyphen: "A-00012345" gives series "A" and number "00012345",
  // and "A-1-2" gives "A" and "1-2". Without a hyphen the series is empty and the whole text is
  // the number.
  const int guion = nro.indexOf(QLatin1Char('-'));
  g.SetTextMatrix(fila, MP::CodBco, CodBanco);
  g.SetTextMatrix(fila, MP::Serie, guion >= 0 ? nro.left(guion) : QString());
  g.SetTextMatrix(fila, MP::Numero, guion >= 0 ? nro.mid(guion + 1) : nro);
  g.SetTextMatrix(fila, MP::Importe, TextoPlano(util::TextoAImporte(rs.Fields(QStringLiteral("Importe")).Value())));
  g.SetTextMatrix(fila, MP::Vencimiento, TextoDe(rs, QStringLiteral("Vencimiento")));
  g.SetTextMatrix(fila, MP::Clearing, TextoDe(rs, QStringLiteral("Clearing")));
  g.SetTextMatrix(fila, MP::Banco, vb::CStr(Db().DatosTabla(QStringLiteral("V_TA_BANCOS"), CodBanco, QStringLiteral("DESCRIPCION"),
                                                            QStringLiteral("IDBANCO"), vb::Variant(8), QString(), true, false)));
  // The row holds the account's short code (CodigoOpcional), not the full code the cheque carries,
  // because tests such as EsCheque are run on this cell.
  g.SetTextMatrix(fila, MP::Cpte, vb::CStr(Db().DatosTabla(QStringLiteral("MA_CUENTAS"), TextoDe(rs, QStringLiteral("Cuenta")),
                                                           QStringLiteral("CodigoOpcional"), QStringLiteral("Codigo"),
                                                           vb::Variant(8), QString(), true, false)).trimmed());
  g.SetTextMatrix(fila, MP::AuxCuentaOrigen, TextoDe(rs, QStringLiteral("CuentaOrigen")));
  // CmdConsultar moves to the last row after this call and counts on this new one being there.
  g.SetRows(g.Rows() + 1);
  std::int16_t enFila = 0;
  // The duplicate test runs after the row is written and reads it back from the grid. Series and
  // number are joined without the hyphen, so "A" and "00012345" are compared as "A00012345".
  if (PagoCpteMPDuplicado(g.TextMatrix(fila, MP::CodBco).trimmed(),
                          g.TextMatrix(fila, MP::Serie).trimmed() + g.TextMatrix(fila, MP::Numero).trimmed(), enFila)) {
    Mensaje(QStringLiteral("El Cheque Informado Ya fue Cargado en la Fila ") + QString::number(enFila), ui::vbOKOnly, QString());
    PagoCpteMPVaciaLinea(enFila);
  }
  Db().CierraRecordset(rs);
}

bool FrmMvVentasTotales::CargoMediosDePago() {
  bool resultado = false;
  ModGlobal::CorrerRutina(QStringLiteral("CargoMediosDePago"), {[&] {
                            // Row 0 is skipped as the heading, and the search stops at the first
                            // row with a non-blank Cpte. The lambda returns true in both cases;
                            // the answer travels in resultado.
                            for (int i = 1; i < MSFlexGrid2->Rows(); ++i) {
                              if (!MSFlexGrid2->TextMatrix(i, MP::Cpte).trimmed().isEmpty()) {
                                resultado = true;
                                return true;
                              }
                            }
                            return true;
                          }});
  return resultado;
}

}  // namespace voucher

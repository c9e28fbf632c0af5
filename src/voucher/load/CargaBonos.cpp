// The customer's voucher books pending invoicing: the books chosen become other-concept lines
// (each line names its book, by type and number, for the save, which stamps the invoice on the
// book), and the notice that an invoice's customer has books to invoice.
#include <QStringList>

#include "data/DB_Dll.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/load/CargaEspecial.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace O = ColConceptos;

namespace {

QString Valor(ado::Recordset& rs, const char* campo) {
  return util::TextoCampo(rs.Fields(QString::fromLatin1(campo)).Value());
}

}  // namespace

const QString MotorCarga::kTipoBonoFacturable = QStringLiteral("   1");

void MotorCarga::CargaBonos(const QString& elegidos) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // Each chosen number goes into the statement as a literal of its own.
  QStringList literales;
  for (const QString& id : elegidos.split(QLatin1Char(','))) {
    if (!vb::Trim(id).isEmpty()) literales << db.SQLValue(vb::Variant(vb::Trim(id)));
  }
  // A book number is unique within its type only: the books read are those of the type listed.
  ado::Recordset rs;
  if (!literales.isEmpty()) {
    db.AbrirRecordset(QStringLiteral("select * from v_mv_bonos where idbono IN(") + literales.join(QLatin1Char(',')) +
                          QStringLiteral(") AND IDTIPOBONO = ") + db.SQLValue(vb::Variant(kTipoBonoFacturable)),
                      rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  }
  if (rs.State() == ado::adStateOpen && !rs.Eof()) {
    preguntas_.MuestraSolapa(kSolapaOtrosConceptos);
    ui::FlexGrid& g = cpte_.OtrosConceptos;
    const bool conRecargo = especiales::CondicionConRecargo(preguntas_.TextoCampo(QStringLiteral("condicioniva")));
    while (!rs.Eof()) {
      g.SetRow(g.Rows() - 1);
      const int r = g.Row();
      g.SetTextMatrix(r, O::Cuenta, Valor(rs, "CUENTACREDITO"));
      g.SetTextMatrix(r, O::Detalle, QStringLiteral("Por emision Bonos Nro ") + Valor(rs, "Desde") + QStringLiteral(" Hasta ") +
                                         Valor(rs, "Hasta") + QStringLiteral(" Fecha: ") + Valor(rs, "FechaCarga") +
                                         QStringLiteral(" $ ") + Valor(rs, "Unitario") + QStringLiteral(" c/u"));
      const vb::Currency total = util::TextoAImporte(rs.Fields(QStringLiteral("Total")).Value());
      const QString importe = especiales::ImporteConfigurado(
          especiales::ImporteSinIva(total, cpte_.Inicio.AlicIvaGeneral, cpte_.Inicio.AlicIvaRecargo, conRecargo));
      g.SetTextMatrix(r, O::ImporteSinIVA, importe);
      g.SetTextMatrix(r, O::TipoOrigen, Valor(rs, "IdTipoBono"));
      g.SetTextMatrix(r, O::IdBonificacion, Valor(rs, "IdBono"));
      preguntas_.IngresaImporteConcepto(importe);
      g.SetRows(g.Rows() + 1);
      rs.MoveNext();
    }
    // The validation of the amount totals its line; the voucher's total follows the lines.
    preguntas_.RefrescaTotal();
  }
  db.CierraRecordset(rs);
}

bool MotorCarga::AvisoBonosPendientes(const QString& cuenta) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_BONOS WHERE CUENTA = ") + db.SQLValue(vb::Variant(cuenta)) +
                        QStringLiteral(" AND TC IS NULL AND IDCOMPROBANTE IS NULL"),
                    rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  const bool hay = rs.State() == ado::adStateOpen && !rs.Eof();
  db.CierraRecordset(rs);
  if (!hay) return false;
  return preguntas_.Pregunta(QStringLiteral("Tiene bonos pendientes de facturar.\r\nDesea visualizarlos?"),
                             ui::vbYesNo | ui::vbQuestion, QStringLiteral("Atencion")) == ui::vbYes;
}

}  // namespace voucher

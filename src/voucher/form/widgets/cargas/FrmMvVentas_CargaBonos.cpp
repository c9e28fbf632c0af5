// FrmMvVentas: the customer's voucher books pending invoicing. The loading of the books ticked in
// frmConsultaBONOS as other-concept lines (each line names its book, by type and number, for the
// save, which stamps the invoice on the book), and the notice that an invoice's customer has
// books to invoice.
#include <QLineEdit>
#include <QStringList>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/CargaEspecial.h"
#include "voucher/form/widgets/frmConsultaBONOS.h"

namespace voucher {

namespace O = ColConceptos;

namespace {

const QString kTipoBonoFacturable = QStringLiteral("   1");
constexpr int kSolapaOtrosConceptos = 2;

QString Valor(ado::Recordset& rs, const char* campo) {
  return util::TextoCampo(rs.Fields(QString::fromLatin1(campo)).Value());
}

}  // namespace

void FrmMvVentas::CargaBonosPendientes() {
  QString elegidos;
  {
    frmConsultaBONOS dialogo(this);
    dialogo.IN_Cuenta = vb::Trim(TXTFIELDS[0]->text());
    dialogo.IN_idTipoBONO = kTipoBonoFacturable;
    dialogo.IN_SoloChequerasPendientes = true;
    dialogo.OUT_NroComprobante.clear();
    dialogo.Form_Load();
    ui::Operador::Actual().ShowModal(&dialogo, QStringLiteral("frmConsultaBONOS"));
    elegidos = vb::Trim(dialogo.OUT_NroComprobante);
  }
  if (!elegidos.isEmpty()) {
    gCmnCpte().InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                               &EditorDe(txtEdit3), obj(), QString(), nullptr);
    CargaAnchoColumnas();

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
      SSTab1->setCurrentIndex(kSolapaOtrosConceptos);
      ui::FlexGrid& g = *MSFlexGrid3;
      const bool conRecargo = especiales::CondicionConRecargo(TextoCampo(QStringLiteral("condicioniva")));
      while (!rs.Eof()) {
        g.SetRow(g.Rows() - 1);
        const int r = g.Row();
        g.SetTextMatrix(r, O::Cuenta, Valor(rs, "CUENTACREDITO"));
        g.SetTextMatrix(r, O::Detalle, QStringLiteral("Por emision Bonos Nro ") + Valor(rs, "Desde") + QStringLiteral(" Hasta ") +
                                           Valor(rs, "Hasta") + QStringLiteral(" Fecha: ") + Valor(rs, "FechaCarga") +
                                           QStringLiteral(" $ ") + Valor(rs, "Unitario") + QStringLiteral(" c/u"));
        const vb::Currency total = util::TextoAImporte(rs.Fields(QStringLiteral("Total")).Value());
        const QString importe = especiales::ImporteConfigurado(
            especiales::ImporteSinIva(total, Inicio.AlicIvaGeneral, Inicio.AlicIvaRecargo, conRecargo));
        g.SetTextMatrix(r, O::ImporteSinIVA, importe);
        g.SetTextMatrix(r, O::TipoOrigen, Valor(rs, "IdTipoBono"));
        g.SetTextMatrix(r, O::IdBonificacion, Valor(rs, "IdBono"));
        ValidaImporteOtroConcepto(importe);
        g.SetRows(g.Rows() + 1);
        rs.MoveNext();
      }
      // The validation of the amount totals its line; the voucher's total follows the lines.
      RefrescaTotalComprobante();
    }
    db.CierraRecordset(rs);
  }
  HabilitaGrabar(true);
}

void FrmMvVentas::AvisoBonosPendientes() {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_BONOS WHERE CUENTA = ") + db.SQLValue(vb::Variant(TXTFIELDS[0]->text())) +
                        QStringLiteral(" AND TC IS NULL AND IDCOMPROBANTE IS NULL"),
                    rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  const bool hay = rs.State() == ado::adStateOpen && !rs.Eof();
  db.CierraRecordset(rs);
  if (!hay) return;
  if (ui::Operador::Actual().MsgBox(QStringLiteral("Tiene bonos pendientes de facturar.\r\nDesea visualizarlos?"),
                                    ui::vbYesNo | ui::vbQuestion, QStringLiteral("Atencion")) == ui::vbYes) {
    TbrCargaCpte_ButtonClick(TbrCargaCpte->Buttons(5));
  }
}

}  // namespace voucher

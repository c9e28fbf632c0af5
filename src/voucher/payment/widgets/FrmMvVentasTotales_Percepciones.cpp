// The perceptions of the totals (IVA and IIBB, from V_Ta_Percepcion) and the withholdings among
// the payment rows.
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/payment/VentanasMediosPago.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_Interno.h"

namespace voucher {

using namespace dlgtotales;

namespace {

// Works out the tax perceptions of the voucher and adds up the withholdings found among the
// payment rows. RecalculaPercepcion reads the amount boxes, takes rate and minimum through
// LeePercepcion, writes each perception to its member and its box, and then sums the boxes into
// the total. CmdCargaPercepciones_Click instead takes an amount from a dialog. Tot_Retenciones
// works from the payment grid and is run by ObtieneTotales whenever the payment totals are taken.
Money Absoluto(Money m) { return m < Money() ? Money() - m : m; }

// hay tells a code missing from the table apart from one whose rate is zero.
struct FilaPercepcion {
  bool hay = false;
  Money tasa;
  Money minimo;
};

FilaPercepcion LeePercepcion(const QString& codigo) {
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("Select * from V_Ta_Percepcion  with(nolock)  where IdPercepcion = ") +
                        db.SQLValue(vb::Variant(util::CodigoSQL(vb::Trim(codigo), 4))),
                    rs);
  FilaPercepcion f;
  if (rs.State() != ado::adStateClosed && !rs.Eof()) {
    f.hay = true;
    f.tasa = util::TextoAImporte(rs.Fields(QStringLiteral("Percepcion")).Value());
    f.minimo = util::TextoAImporte(rs.Fields(QStringLiteral("MinimoNoImponible")).Value());
  }
  db.CierraRecordset(rs);
  return f;
}

}  // namespace

void FrmMvVentasTotales::RecalculaPercepcion(const bool& ForzarRecalcular) {
  auto caja = [&](const char* df) { return Campo(QString::fromLatin1(df)); };
  // 1, 2.
  if ((ImporteDe(caja("PorcentDescuento")) == Money() && !ForzarRecalcular) || pEsProveedores) return;
  // Only a voucher that already carries a perception is recalculated; this never introduces the
  // first one.
  if (pPercepcionIBrutos == Money() && pPercepcionIVA == Money()) return;
  // 3. The base: taxed amount, internal taxes and the fuel tax.
  const Money neto = ImporteDe(caja("NetoGravado"));
  const Money base = neto + ImporteDe(caja("ImpuestoInt")) + ImporteDe(caja("ITC"));
  // 4. IVA perception.
  if (!vb::Trim(pIdPercepIVA).isEmpty()) {
    const FilaPercepcion f = LeePercepcion(pIdPercepIVA);
    Money percepcion;
    if (f.hay && f.tasa > Money()) {
      // The rate applies to the whole base, but the minimum is compared with the taxed amount
      // alone. A taxed amount of 1000 plus 50 of internal taxes at 3 gives 31.50, and with a
      // minimum of 1000 it gives zero, since reaching the minimum exactly is not enough. Sizes are
      // compared without sign, so negative amounts follow the same rule.
      percepcion = Dinero(f.tasa.ToDouble() * base.ToDouble() / 100.0);
      if (Absoluto(neto) <= Absoluto(f.minimo)) percepcion = Money();
    }
    // A code without a row or with a zero rate writes zero over the earlier perception.
    pPercepcionIVA = percepcion;
    caja("PercepIVA")->setText(TextoDinero(percepcion));
  }
  // 5. IIBB perception: the customer's own rate before the table's.
  if (!vb::Trim(pIdPercepIB).isEmpty()) {
    const FilaPercepcion f = LeePercepcion(pIdPercepIB);
    Money percepcion;
    if (f.hay) {
      const QString propia = ModGlobal::Estado().AlicuotaPercepcionIIBB;
      // An own rate of "0" is not empty, so it wins over the table and leaves no perception.
      // Without a table row the own rate is not used at all.
      const Money tasa = propia.isEmpty() ? f.tasa : util::TextoAImporte(propia);
      if (tasa > Money()) {
        percepcion = Dinero((base * tasa).ToDouble() / 100.0);
        if (Absoluto(neto) <= f.minimo) percepcion = Money();
      }
    }
    // Passing through the display format leaves the member with the same decimals that format
    // shows.
    percepcion = Importe(Formateado(percepcion));
    pPercepcionIBrutos = percepcion;
    caja("PercepIb")->setText(TextoDinero(percepcion));
  }
  // 6. The total again from the boxes.
  Money total;
  // Must come after both perceptions, because it reads the boxes they have just rewritten.
  for (const char* df : {"NetoGravado", "NetoNoGravado", "ImporteIVA", "ImpIVARec", "ImpIVA2", "ImpIVA3", "ImpuestoInt",
                         "ITC", "PercepIVA", "PercepIb"}) {
    total += ImporteDe(caja(df));
  }
  pTotal = total;
  caja("TOTAL")->setText(Formateado(pTotal));
}

void FrmMvVentasTotales::CmdCargaPercepciones_Click() {
  auto v = ui::CreaFormularioPorNombre<payment::VentanaCargaPercepciones>(payment::kClaseFrmCargaPercepciones);
  if (!v) return;
  v->Show(1);
  if (!v->pAcepto) return;
  QLineEdit* percepIb = Campo(QStringLiteral("PercepIb"));
  percepIb->setText(Formateado(v->pTotalPercepciones));
  // Setting the text does not validate the field, so that is done explicitly.
  CampoValida(percepIb);
}

// Starts from zero each time and replaces the three totals. Rows of "RI" 100, "ri" 50 and "RB" 30
// give 150, 30 and 0, and rows of another type are passed over.
void FrmMvVentasTotales::Tot_Retenciones() {
  Money iva;
  Money ib;
  Money gan;
  const ui::FlexGrid& g = *MSFlexGrid2;
  for (int r = 1; r < g.Rows(); ++r) {
    const QString tipo = vb::Trim(g.TextMatrix(r, 15));
    const Money importe = Importe(g.TextMatrix(r, 7));
    if (tipo.compare(QLatin1String("RI"), Qt::CaseInsensitive) == 0) iva += importe;
    else if (tipo.compare(QLatin1String("RB"), Qt::CaseInsensitive) == 0) ib += importe;
    else if (tipo.compare(QLatin1String("RG"), Qt::CaseInsensitive) == 0) gan += importe;
  }
  mTotalRetIVA = iva;
  mTotalRetIB = ib;
  mTotalRetGan = gan;
}

}  // namespace voucher

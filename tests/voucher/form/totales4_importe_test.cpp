// The voucher's running total as the counter clerk sees it while typing lines, on the running
// program and the demo company, on both engines: the total in the window is worked out without
// the totals dialog (which is only built ahead, for F2), it is the total the dialog shows when
// F2 opens it, and it is the figure the dialog's own totalling gives for every customer
// condition and letter (the surcharge VAT of the non-registered customer and the monotax one
// included).
#include <map>
#include <string>

#include "platform/util/Valores.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace {

class TotalEnCurso : public qxtest::DemoAMano {};

// An amount as the window and the dialog show it ("1.234,50": points between thousands).
vb::Currency Mostrado(QString texto) { return util::TextoAImporte(texto.remove(QLatin1Char('.'))); }

// Lines typed, the total refreshed after each: the dialog is built ahead but neither loaded nor
// filled; F2 opens it, its TOTAL box shows the window's total, and the voucher is saved.
TEST_P(TotalEnCurso, TheRunningTotalBuildsTheDialogAheadAndIsTheOneF2Shows) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "3"}, {"2", "1"}}));
  voucher::clsTotales& t = w->Totales();
  // The window is built ahead for the save, neither loaded nor handed any of the totals.
  const auto hecho = std::dynamic_pointer_cast<voucher::DialogoTotalesVentana>(t.DialogoActual());
  ASSERT_TRUE(hecho);
  EXPECT_FALSE(hecho->Ventana().Cargado);
  EXPECT_FALSE(hecho->Ventana().isVisible());
  EXPECT_TRUE(hecho->Ventana().pCondicionIVA.isEmpty());
  EXPECT_EQ(hecho->Ventana().pTotalExacto, vb::Currency());
  const vb::Currency enVentana = Mostrado(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text());
  ASSERT_GT(enVentana, vb::Currency()) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString();
  QString total;
  puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject* v) {
    auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    EXPECT_EQ(d, &hecho->Ventana()) << "the window built ahead is the one shown";
    total = d->Campo(QStringLiteral("TOTAL"))->text();
    if (d->isVisible()) Pulsa(Qt::Key_F2);
    return 0;
  });
  Pulsa(Qt::Key_F2);
  puesto.operador.QuitarGuionModal(QStringLiteral("FrmMvVentasTotales"));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_EQ(Mostrado(total), enVentana) << total.toStdString();
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
}

// The silent total against the dialog's totalling of the same lines (the card re-total, which
// hands the dialog the customer's condition and reads it back for the surcharge VAT): the same
// figure for each condition and letter, and the surcharge counted where the condition bears it.
TEST_P(TotalEnCurso, TheSilentTotalIsTheDialogsTotalForEveryCondition) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "3"}, {"2", "1"}}));
  // A freight among the other concepts, as their entry leaves it: the surcharge VAT of a concept
  // is the one that asks the customer's condition.
  ui::FlexGrid& conceptos = *w->MSFlexGrid3;
  if (conceptos.Rows() < 2) conceptos.SetRows(2);
  conceptos.SetTextMatrix(1, ColConceptos::Detalle, QStringLiteral("FLETE"));
  conceptos.SetTextMatrix(1, ColConceptos::ImporteSinIVA, QStringLiteral("100"));
  conceptos.SetTextMatrix(1, ColConceptos::Importe, QStringLiteral("121"));
  const char* const casos[][2] = {{"1", "A"}, {"2", "A"}, {"6", "B"}, {"3", "B"}, {"1", "C"}};
  voucher::clsTotales& t = w->Totales();
  t.DescargaDialogo();  // the one built ahead while the lines were typed
  // The surcharge rate of a company that bears it (the demo company's engine has none).
  t.gAlicIvaRec = 10.5;
  std::map<std::string, vb::Currency> totales;
  for (const auto& c : casos) {
    const std::string clave = std::string(c[0]) + c[1];
    SCOPED_TRACE(clave);
    const vb::Currency silencioso = t.ObtieneImporte(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3,
                                                     QString::fromLatin1(c[0]), QString::fromLatin1(c[1]));
    EXPECT_FALSE(t.HayFrmMvVTotales());
    voucher::ArgumentosTotalizar a;
    a.TotalizaTarjeta = true;
    a.MuestraFormTotales = false;
    t.Totalizar(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, QString::fromLatin1(c[0]), QString::fromLatin1(c[1]), a);
    EXPECT_EQ(silencioso, t.mTotalCobrarComanda);
    EXPECT_GT(silencioso, vb::Currency());
    totales[clave] = silencioso;
    t.DescargaDialogo();
  }
  // The non-registered customer and the monotax one bear the surcharge, the same on both letters.
  EXPECT_GT(totales["2A"] - totales["1A"], vb::Currency::FromDouble(10.5)) << "the lines' and the freight's";
  EXPECT_EQ(totales["6B"] - totales["3B"], totales["2A"] - totales["1A"]);
  t.VerAlicIVA();
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

INSTANTIATE_TEST_SUITE_P(Motores, TotalEnCurso, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

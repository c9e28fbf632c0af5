// The voucher books of a customer loaded into an invoice on the demo company, on both engines,
// with the program started as a user starts it: the notice when the account of an invoice is
// accepted (Yes opens the book dialog, No does nothing), the books ticked with real keys becoming
// other-concept lines with their amounts, credit account and book, the invoice saved with F2
// stamping itself on its books, and the loading from the "Bonos " menu entry and from the
// loading routine itself.
#include "voucher/form/DemoAMano.h"
#include "support/ControlesVentana.h"

#include <QAction>

#include "platform/ui/widgets/ListView.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/form/widgets/frmConsultaBONOS.h"
#include "support/MenuDeVentana.h"

namespace {

namespace O = ::ColConceptos;
using qxtest::DemoAMano;
using voucher::frmConsultaBONOS;

const QString kAviso = QStringLiteral("Tiene bonos pendientes de facturar.\r\nDesea visualizarlos?");

class BonosCarga : public DemoAMano {
 protected:
  // The book dialog answered with the operator's keys: Home, then Down to each row to tick and
  // Space on it (`filas`, 1-based, in the order on screen), then Enter; nothing ticked and Esc
  // when `cancela`. What the dialog met is kept.
  void Elige(std::vector<int> filas, bool cancela = false) {
    puesto.operador.GuionModal(QStringLiteral("frmConsultaBONOS"), [this, filas, cancela](QObject* o) {
      auto* d = static_cast<frmConsultaBONOS*>(o);
      d->show();
      QApplication::setActiveWindow(d);
      d->ListView1->setFocus();
      QApplication::processEvents();
      visto.cuenta = d->IN_Cuenta;
      visto.tipo = d->IN_idTipoBONO;
      visto.pendientes = d->IN_SoloChequerasPendientes;
      visto.filas = d->ListView1->CantidadFilas();
      qxtest::Tecla(d->ListView1, Qt::Key_Home, QString());
      int actual = 1;
      for (int f : filas) {
        for (; actual < f; ++actual) qxtest::Tecla(d->ListView1, Qt::Key_Down, QString());
        qxtest::Tecla(d->ListView1, Qt::Key_Space, QStringLiteral(" "));
      }
      qxtest::Tecla(d->ListView1, cancela ? Qt::Key_Escape : Qt::Key_Return, cancela ? QString() : QStringLiteral("\r"));
      return d->result();
    });
  }
  QStringList Fila(int r) const {
    const ui::FlexGrid& g = *w->MSFlexGrid3;
    return {g.TextMatrix(r, O::Detalle), g.TextMatrix(r, O::ImporteSinIVA), g.TextMatrix(r, O::Importe),
            g.TextMatrix(r, O::Cuenta),  g.TextMatrix(r, O::TipoOrigen),    g.TextMatrix(r, O::IdBonificacion)};
  }
  int Avisos() const { return static_cast<int>(puesto.operador.Mensajes().count(kAviso)); }
  struct {
    QString cuenta, tipo;
    bool pendientes = false;
    int filas = -1;
  } visto;
};

TEST_P(BonosCarga, TheInvoicesCustomerIsToldOfItsBooksAndTheTickedOnesAreInvoicedWithF2) {
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Tiene bonos pendientes de facturar"));
  Elige({2, 3});  // 1002 and 1001, below the annulled 1003
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "2110"));
  EXPECT_EQ(Avisos(), 1);
  EXPECT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).front().titulo, QStringLiteral("Atencion"));
  EXPECT_EQ(visto.cuenta, QStringLiteral("2110"));
  EXPECT_EQ(visto.tipo, QStringLiteral("   1"));
  EXPECT_TRUE(visto.pendientes);
  EXPECT_EQ(visto.filas, 3);

  // One line per book, in the order read, and the empty last row.
  ASSERT_EQ(w->MSFlexGrid3->Rows(), 4);
  EXPECT_EQ(Fila(1), (QStringList{"Por emision Bonos Nro 51 Hasta 100 Fecha: 02/06/2026 $ 24,2 c/u", "1000,00", "1210,00",
                                  "4.1.01", "   1", "1001"}));
  EXPECT_EQ(Fila(2), (QStringList{"Por emision Bonos Nro 101 Hasta 200 Fecha: 10/06/2026 $ 24,2 c/u", "2000,00", "2420,00",
                                  "4.1.01", "   1", "1002"}));
  EXPECT_EQ(Fila(3), (QStringList{"", "", "", "", "", ""}));
  EXPECT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), 2);
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text(), QStringLiteral("3.630,00"));
  EXPECT_TRUE(qxtest::Barra(*w, QStringLiteral("TbrCargaCpte"))->Enabled()) << "the window is unlocked";

  // Enter through the customer's data, then F2: the invoice takes the two books.
  QApplication::setActiveWindow(w.get());
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setFocus();
  QApplication::processEvents();
  for (int i = 0; i < 10 && QApplication::focusWidget() != w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO")); ++i)
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Tiene bonos pendientes de facturar"));
  const QString clave = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave);
  EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde), 3630);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM v_mv_bonos" + donde), 2);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM v_mv_bonos" + donde + " AND IDBONO IN (1001, 1002)"), 2);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM v_mv_bonos WHERE CUENTA = '2110' AND TC IS NULL"), 1) << "the annulled 1003";
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE_Observ" + donde + " AND IDTIPOBONO = '   1' AND IDBONO IN ('1001', '1002')"), 2);
}

TEST_P(BonosCarga, TheNoticeAsksOnlyForAnInvoicesCustomerWithPendingBooks) {
  // A pending book of type 2 for 2105: it is told, but the list of type 1 shows none.
  base->Ejecutar(QStringLiteral(
      "INSERT INTO v_mv_bonos (IDTIPOBONO, IDBONO, FECHACARGA, CUENTA, DESCRIPCIONCUENTA, DESDE, HASTA, UNITARIO, TOTAL, "
      "CUENTACREDITO, ANULADO) VALUES ('   2', 3001, '01/04/2026', '2105', 'ESTUDIO CONTABLE RIVAS', 1, 10, 12.1, 121, "
      "'4.1.01', 0)"));
  const struct {
    const char* tc;
    const char* cuenta;
    int respuesta;  // 0: no notice
    int listados;   // rows the dialog listed (-1: not shown)
    int lineas;     // lines loaded
  } casos[] = {
      {"FC", "2110", ui::vbNo, -1, 0},
      {"FC", "2102", 0, -1, 0},
      {"FC", "2110", ui::vbYes, 3, 1},
      {"FC", "2105", ui::vbYes, 0, 0},
      {"NC", "2110", 0, -1, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tc) + " " + c.cuenta + " " + std::to_string(c.respuesta));
    puesto.operador.Limpiar();
    visto.filas = -1;
    if (c.respuesta) puesto.operador.ResponderMsgBox(c.respuesta, QStringLiteral("Tiene bonos pendientes de facturar"));
    Elige({2});
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta(c.tc, c.cuenta));
    EXPECT_EQ(Avisos(), c.respuesta ? 1 : 0) << Mensajes();
    EXPECT_EQ(visto.filas, c.listados);
    EXPECT_EQ(puesto.operador.Pendientes(), 0);
    int lineas = 0;
    for (int r = 1; r < w->MSFlexGrid3->Rows(); ++r) lineas += w->MSFlexGrid3->TextMatrix(r, O::IdBonificacion).isEmpty() ? 0 : 1;
    EXPECT_EQ(lineas, c.lineas);
    puesto.operador.QuitarGuionModal(QStringLiteral("frmConsultaBONOS"));
    w->Inicializa();  // the next case is a voucher of its own
  }

  // An apostrophe in the account is a value of the query.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setText(QStringLiteral("21' OR '1'='1"));
  puesto.operador.Limpiar();
  w->AvisoBonosPendientes();
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

TEST_P(BonosCarga, EachBookLineCarriesItsAmountBeforeVATByTheCustomersCondition) {
  // Books of 121 of registered (2102, condition 1) and single-tax (2105, condition 6) customers.
  for (const char* cuenta : {"2102", "2105"}) {
    base->Ejecutar(QStringLiteral("INSERT INTO v_mv_bonos (IDTIPOBONO, IDBONO, FECHACARGA, CUENTA, DESCRIPCIONCUENTA, DESDE, HASTA, "
                                  "UNITARIO, TOTAL, CUENTACREDITO, ANULADO) VALUES ('   1', %1, '01/06/2026', '%1', 'CLIENTE', 1, "
                                  "10, 12.1, 121, NULL, 0)")
                       .arg(QLatin1String(cuenta)));
  }
  const struct {
    const char* cuenta;
    const char* sinIva;
    const char* conIva;
  } casos[] = {
      {"2102", "100,00", "121,00"},
      {"2105", "92,02", "111,34"},  // 121 / (1 + (21 + 10,5) / 100)
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuenta);
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Tiene bonos pendientes de facturar"));
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", c.cuenta));
    // The start-up puts the surcharge rate back to 0; the rate as a day's configuration gives it.
    w->Inicio.AlicIvaRecargo = 10.5;
    // The loading itself, as button 5 runs it.
    Elige({1});
    voucher::ComandoCargaPendientes(*w).CargaBonosPendientes();
    ASSERT_EQ(w->MSFlexGrid3->Rows(), 3) << Mensajes();
    EXPECT_EQ(Campo("CONDICIONIVA").trimmed().toStdString(), std::string(c.cuenta) == "2102" ? "1" : "6");
    EXPECT_EQ(Fila(1), (QStringList{"Por emision Bonos Nro 1 Hasta 10 Fecha: 01/06/2026 $ 12,1 c/u", QString::fromLatin1(c.sinIva),
                                    QString::fromLatin1(c.conIva), "", "   1", QString::fromLatin1(c.cuenta)}))
        << Fila(1).join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(puesto.operador.Pendientes(), 0);
    w->Inicializa();
  }
}

TEST_P(BonosCarga, TheBonosMenuEntryLoadsInPlaceOfTheLinesAndCancellingKeepsThem) {
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Tiene bonos pendientes de facturar"));
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "2110"));
  // A line the operator had in the articles and another in the other concepts.
  w->MSFlexGrid2->SetTextMatrix(1, 0, QStringLiteral("1"));
  w->MSFlexGrid3->SetTextMatrix(1, O::Detalle, QStringLiteral("FLETE"));

  Elige({}, true);
  qxtest::ItemMenu(*w, "MnuBonos")->trigger();
  EXPECT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal).size(), 1u);
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 0), QStringLiteral("1")) << "cancelled: the grids as they were";
  EXPECT_EQ(w->MSFlexGrid3->TextMatrix(1, O::Detalle), QStringLiteral("FLETE"));

  // A book of another type under the same number stays out of the invoice.
  base->Ejecutar(QStringLiteral(
      "INSERT INTO v_mv_bonos (IDTIPOBONO, IDBONO, FECHACARGA, CUENTA, DESCRIPCIONCUENTA, DESDE, HASTA, UNITARIO, TOTAL, "
      "CUENTACREDITO, ANULADO) VALUES ('   2', 1001, '01/04/2026', '2105', 'ESTUDIO CONTABLE RIVAS', 1, 10, 50, 500, "
      "'4.1.01', 0)"));
  Elige({3});
  qxtest::ItemMenu(*w, "MnuBonos")->trigger();
  EXPECT_TRUE(w->MSFlexGrid2->TextMatrix(1, 0).isEmpty()) << "the grids laid out afresh";
  ASSERT_EQ(w->MSFlexGrid3->Rows(), 3);
  EXPECT_EQ(w->MSFlexGrid3->TextMatrix(1, O::IdBonificacion), QStringLiteral("1001"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text(), QStringLiteral("1.210,00"));

  // A book the operator chose that is gone by then leaves the grids empty.
  puesto.operador.GuionModal(QStringLiteral("frmConsultaBONOS"), [](QObject* o) {
    static_cast<frmConsultaBONOS*>(o)->OUT_NroComprobante = QStringLiteral("4711");
    return 1;
  });
  qxtest::ItemMenu(*w, "MnuBonos")->trigger();
  EXPECT_EQ(w->MSFlexGrid3->Rows(), 2);
  EXPECT_TRUE(w->MSFlexGrid3->TextMatrix(1, O::Detalle).isEmpty());
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, BonosCarga, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// The open balance of vouchers saved by hand on the demo company, on both engines: an invoice on
// account owes its amount until credit notes applied to it take it, each by its own amount and
// never past what is still owed; the overdue check of the customer field and of the save sees
// the invoices still owed past their term, and not those paid at once or not yet due.
#include "session/FechaServidor.h"
#include "support/ControlesVentana.h"
#include "voucher/form/widgets/GrabacionVentana.h"
#include "support/ServiciosCargaFalsos.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/ast.h"
#include "voucher/form/DemoAMano.h"

namespace {

using voucher::GrabacionDeVentana;

class DemoSaldos : public qxtest::DemoAMano {
 protected:
  // The program closed (nothing logged while it ran) and started again as a caller starts it,
  // with `adicional` after the connection's items of the parameter string.
  void Reinicia(const QString& adicional) {
    EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
    w->hide();
    w.reset();
    ModGlobal::Estado().Reset();
    Inicia(adicional);
  }
  // The operator clicks the date box, puts `fecha` in it over the proposed one, and confirms it
  // and the sale condition after it with Enter: the due date follows the new date. (A digit
  // typed in the box opens the code search's calendar over it, which takes the rest of the keys.)
  void PoneFecha(const QDate& fecha) {
    QLineEdit* caja = w->CampoEncabezado(QStringLiteral("FECHA"));
    caja->setFocus();
    QApplication::processEvents();
    caja->setText(fecha.toString(QStringLiteral("dd/MM/yyyy")));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("IDCOND_CPRA_VTA"))) << Foco().toStdString();
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_EQ(Campo("FECHA"), fecha.toString(QStringLiteral("dd/MM/yyyy")));
  }
  // The open balance of voucher `tc` A 0001-`numero` of 2102: the view's row, and what the save's
  // credit-note check reads (0 for no row).
  double SaldoVista(const char* tc, const char* numero) const {
    return Numero(QStringLiteral("SELECT Saldo FROM VE_CPTES_SALDOS_TODOS_UNEG WHERE Cuenta = '2102' AND TC = '%1' AND "
                                 "SUCURSAL = '0001' AND NUMERO = '%2' AND LETRA = 'A'")
                      .arg(QLatin1String(tc), QLatin1String(numero)));
  }
  static double SaldoComprobante(const char* tc, const char* numero) {
    return ast::SaldoComprobante(QStringLiteral("2102"), QString::fromLatin1(tc), QStringLiteral("0001"),
                                 QString::fromLatin1(numero), QStringLiteral("A"))
        .ToDouble();
  }
};

// Invoice A 0001-00000004 of 242 to 2102 on 30 days, typed and saved with F2. Each credit note is
// made as the voucher the caller names is taken (the program started with the applied voucher,
// "CPTE_AP"): the invoice's line comes loaded, the operator chooses the credit note, types the
// customer and the quantity to credit over the line's, and saves. The first credits one unit
// (121), the second two (242) of which only the 121 still owed is applied; the rest stays in the
// customer's favour. The second credits more than the invoice has uncredited: its save warns, and
// goes on once the operator accepts the warning.
TEST_P(DemoSaldos, AnInvoiceOnAccountOwesItsAmountUntilTheCreditNotesAppliedToItTakeIt) {
  // The stored-voucher loader's unit check of a loaded row, until the program registers its own.
  if (!voucher::ServiciosCarga::Actual().stock) voucher::ServiciosCarga::Actual().stock = std::make_shared<qxtest::StockDePrueba>();
  const vb::Currency saldo = Saldo("2102");
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  ASSERT_EQ(Clave().toStdString(), "0001-00000004A");
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", "000100000004A", "2102", 242));
  EXPECT_DOUBLE_EQ(SaldoVista("FC", "00000004"), 242);
  EXPECT_DOUBLE_EQ(SaldoComprobante("FC", "00000004"), 242);

  const struct {
    const char* cantidad;
    const char* nota;
    double importe;    // the note's total
    double aplicado;   // what it applied to the invoice
    double restante;   // the invoice's balance after it
    double pendiente;  // the note's own balance, in the customer's favour
    bool avisa;        // the save warns that the invoice is worth less than the note
  } notas[] = {{"1", "00000001", 121, 121, 121, 0, false}, {"2", "00000002", 242, 121, 0, -121, true}};
  double acreditado = 0;
  for (const auto& n : notas) {
    SCOPED_TRACE(n.nota);
    ASSERT_NO_FATAL_FAILURE(Reinicia(QStringLiteral("@ParametroAdicional=CPTE_AP:000100000004AFC;")));
    ASSERT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text().toStdString(), "FC");
    ASSERT_EQ((Campo("AP_SUCURSAL") + Campo("AP_NUMERO") + Campo("AP_LETRA")).toStdString(), "000100000004A");
    ASSERT_EQ(w->MSFlexGrid2->TextMatrix(1, 0).trimmed().toStdString(), "1") << "the invoice's line";
    ASSERT_NO_FATAL_FAILURE(Comprobante("NC", "2102", {{"1", n.cantidad}}));
    ASSERT_EQ(Clave().toStdString(), "0001-" + std::string(n.nota) + "A");
    if (n.avisa) {
      PulsaGrabar();
      EXPECT_EQ(Mensajes(),
                "El valor de la Factura es inferior a la Nota de Credito!\r\n\r\nEs solo un aviso, al darle OK puede continuar");
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      puesto.operador.Limpiar();
    } else {
      ASSERT_NO_FATAL_FAILURE(Graba());
    }
    const QString id = QStringLiteral("0001%1A").arg(QLatin1String(n.nota));
    ASSERT_NO_FATAL_FAILURE(Guardado("NC", id.toLatin1().constData(), "2102", n.importe));
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_APLICACION WHERE TC = 'NC' AND IDCOMPROBANTE = '%1' "
                                           "AND TCO_ORIGEN = 'FC' AND IDCOMPROBANTE_ORIGEN = '000100000004A'")
                                .arg(id)),
                     n.aplicado);
    EXPECT_DOUBLE_EQ(SaldoVista("FC", "00000004"), n.restante);
    EXPECT_DOUBLE_EQ(SaldoComprobante("FC", "00000004"), n.restante);
    EXPECT_DOUBLE_EQ(SaldoVista("NC", n.nota), n.pendiente);
    EXPECT_DOUBLE_EQ(SaldoComprobante("NC", n.nota), n.pendiente);
    acreditado += n.importe;
    EXPECT_EQ(Saldo("2102"), saldo + vb::Currency::FromDouble(242 - acreditado)) << "the account adds up its vouchers";
  }
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// With "NoFacturaVencidos" on, typed and saved by hand on the server's day (the workstation's
// clock on SQLite): invoices to 2102 dated 45 days back, one on account, one paid at once in cash
// and one on account annulled afterwards (as a failed fiscal printing annuls it), and one on
// account dated 10 days back. Only the first is past its 30 days and still owed: the customer
// field lists it, and the save of a new invoice to 2102 is refused.
TEST_P(DemoSaldos, TheOverdueCheckListsTheInvoicesStillOwedPastTheirTerm) {
  const QDate hoy = ModGlobal::FechaServidor().date();
  const struct {
    int diasAtras;
    const char* medio;  // paid at once with it; nullptr: on account
    const char* clave;
  } facturas[] = {{45, nullptr, "0001-00000004A"},
                  {45, "EF", "0001-00000005A"},
                  {45, nullptr, "0001-00000006A"},
                  {10, nullptr, "0001-00000007A"}};
  for (const auto& f : facturas) {
    SCOPED_TRACE(f.clave);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}, f.medio ? "1" : nullptr));
    ASSERT_NO_FATAL_FAILURE(PoneFecha(hoy.addDays(-f.diasAtras)));
    ASSERT_EQ(Clave().toStdString(), f.clave);
    ASSERT_NO_FATAL_FAILURE(Graba(f.medio));
  }
  GrabacionDeVentana(*w)->AnulaPorErrorFiscal(QStringLiteral("FC"), QStringLiteral("000100000006A"));
  EXPECT_DOUBLE_EQ(SaldoVista("FC", "00000004"), 242);
  EXPECT_DOUBLE_EQ(SaldoVista("FC", "00000005"), 0) << "paid at once";
  EXPECT_DOUBLE_EQ(SaldoVista("FC", "00000006"), 0) << "annulled";
  EXPECT_DOUBLE_EQ(SaldoVista("FC", "00000007"), 242);

  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                "VALUES ('DATOS', 'NoFacturaVencidos', 'SI', '', 0)"));
  ASSERT_NO_FATAL_FAILURE(Reinicia(QString()));
  // The customer typed on a new invoice: the overdue vouchers are shown.
  QLineEdit* cuenta = qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0);
  cuenta->setFocus();
  QApplication::processEvents();
  cuenta->selectAll();
  Escribe(QStringLiteral("2102"));
  ASSERT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
  const auto caja = puesto.operador.Ultima();
  EXPECT_EQ(caja.titulo.toStdString(), "Atencion");
  EXPECT_EQ(caja.prompt.toStdString(),
            "El cliente tiene los siguientes comprobantes Vencidos:\r\nFC 0001-00000004A $ 242,00 Saldo Cpte: 242,00\r\n");
  puesto.operador.Limpiar();

  // The save's check of the whole voucher refuses it.
  for (int i = 0; i < 10 && QApplication::focusWidget() != w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO")); ++i)
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  Tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
  Escribe(QStringLiteral("1"));
  Escribe(QStringLiteral("1"));
  puesto.operador.Limpiar();
  PulsaGrabar();
  EXPECT_TRUE(puesto.operador.Mensajes().join(QStringLiteral(" | ")).contains(QLatin1String("No puede Facturar con Comprobantes Vencidos")))
      << Mensajes();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000008A'"), 0) << "not saved";
}

INSTANTIATE_TEST_SUITE_P(Motores, DemoSaldos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// The header's customer checks as the running program does them on the demo company, both
// engines: the program starts as a user starts it (app::RegistraServicios, the parameter string,
// the voucher window loaded and shown), the operator types the voucher with real keys and saves
// it with F2. The credit limit weighs the customer's balance from its vouchers, the values still
// pending and the voucher with what the totals dialog collected of it; the point of sale asks
// whether a sale is cash or on current account and the save follows the answer.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/ui/widgets/FlexGridView.h"
#include "support/ControlesVentana.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Strings.h"
#include "voucher/form/MenuOpcionesGuionado.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace {

using qxtest::Escribe;
using qxtest::Pulsa;
using qxtest::Tecla;

// What the totals dialog is given: the whole voucher paid with `medio`, or nothing paid (accepted
// as it comes).
struct Pago {
  const char* medio = nullptr;
};

class DemoCabeceraServicios : public qxtest::ProgramaDemo {
 protected:
  // A click on a box, its text selected, the text typed and Enter.
  static void EscribeEn(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    QApplication::processEvents();
    caja->selectAll();
    Escribe(texto);
  }

  // An invoice for `cuenta` (with the sale condition `condicion` typed over the customer's when
  // given) of article 1, its quantity `cantidad` typed after the code (none: the code alone). The
  // type box is walked with the arrows; Enter lands in the account, then Enter through the
  // customer's data to the tax number; Shift+Enter goes to the article lines.
  void Factura(const char* cuenta, const char* cantidad, const char* condicion = nullptr) {
    QApplication::setActiveWindow(w.get());
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC")) << Mensajes();
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    EscribeEn(qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0), QString::fromLatin1(cuenta));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    QLineEdit* documento = w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO"));
    const auto enEncabezado = [this] {
      const std::vector<QLineEdit*> campos = qxtest::Arreglo<QLineEdit>(*w, QStringLiteral("TXTFIELDS"));
      return std::find(campos.begin(), campos.end(), QApplication::focusWidget()) != campos.end();
    };
    for (int i = 0; i < 10 && enEncabezado() && QApplication::focusWidget() != documento; ++i) {
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    }
    if (condicion) {
      EscribeEn(w->CampoEncabezado(QStringLiteral("IDCOND_CPRA_VTA")), QString::fromLatin1(condicion));
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    }
    if (enEncabezado()) {
      Tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    } else {
      // The point of sale leaves the focus on its quick entry: the operator clicks the articles.
      qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
      QApplication::processEvents();
      qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
      QApplication::processEvents();
    }
    ASSERT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), 1);
    ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")));
    Escribe(QStringLiteral("1"));
    if (cantidad) Escribe(QString::fromLatin1(cantidad));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  }

  // F2 saves; the totals dialog is paid as `pago` says (the medium's code over the proposed
  // cash, Enter, Enter on the proposed amount) and accepted with F2. Whether the dialog was shown
  // is kept in `dialogoMostrado`.
  void Graba(Pago pago = {}) {
    dialogoMostrado = false;
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this, pago](QObject* v) {
      auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
      dialogoMostrado = true;
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      if (pago.medio) {
        if (d->SSTab1->Tab() != 1) {
          d->SSTab1->setCurrentIndex(1);  // a click on "Medios de Pago"
          QApplication::processEvents();
        }
        EscribeEn(d->TxtAux1, QString::fromLatin1(pago.medio));
        Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      }
      if (d->isVisible()) Pulsa(Qt::Key_F2);
      return 0;
    });
    Pulsa(Qt::Key_F2);
  }

  // The bar's CANCELAR, its question answered Yes: the window is ready for the next voucher.
  void Cancela() {
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Realmente desea abandonar la carga de datos?"));
    QString cancelar = QStringLiteral("CANCELAR");
    w->UtilTql1_click(cancelar);
    QApplication::processEvents();
    puesto.operador.Limpiar();
  }

  // The account's balance: its debts less what was applied to them, less its credits not yet
  // applied (the balance views the program reads).
  double Saldo(const char* cuenta) const {
    return Numero(QStringLiteral("SELECT Saldo FROM Ve_SaldosCta WHERE Cuenta = '%1'").arg(QLatin1String(cuenta)));
  }
  long Facturas(const char* cuenta) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = '%1'").arg(QLatin1String(cuenta)));
  }
  // The texts one to a line, their carriage returns shown.
  static std::string Lista(const QStringList& textos) {
    return QString(textos.join(QLatin1Char('\n'))).replace(QLatin1Char('\r'), QStringLiteral("\\r")).toStdString();
  }
  bool dialogoMostrado = false;
};

// The customer 2102 (on 30 days) owes an invoice of 605 saved by hand and has a cheque of 95
// still in portfolio: 700 with the pending values. Each case is an invoice of 242 (two of
// article 1) under the limit its customer card has then; the check runs when the save validates
// the whole voucher again (before the payment is taken) and once more when the save writes it,
// with what the totals dialog collected. A term sale over the limit is refused; a cash sale over
// it asks, and a Yes leaves an audit request with the voucher; the balance counts what each saved
// invoice still owes.
TEST_P(DemoCabeceraServicios, TheCreditLimitWeighsTheBalancePendingValuesTheVoucherAndWhatWasCollected) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(Factura("2102", "5"));
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_EQ(Saldo("2102"), 605) << Mensajes();
  // A cheque received by the collections program and not yet credited.
  base->Ejecutar(QStringLiteral("INSERT INTO MV_VALORES_CARTERA (CUENTA, NUMERO, IMPORTE, FECHA_RECEPCION) "
                                "VALUES ('2102', '00077001', 95, '01/06/2026')"));
  const auto excedido = [](const char* limite, const char* total, const char* cobrado) {
    return QStringLiteral("Credito Excedido, Limite establecido: %1\r Saldo Actual (Incluido Valores pendientes): 700\r"
                          "Comprobante Actual  :%2\rCobranza Actual:%3")
        .arg(QLatin1String(limite), QLatin1String(total), QLatin1String(cobrado));
  };
  const QString noGraba = QStringLiteral("No puede Grabar el comprobante con el Credito Excedido!");
  const QString pregunta = QStringLiteral("Credito Excedido!!!!\r\n\r\nEl sistema le permitira continuar, generando un informe "
                                          "para su posterior auditoria...\r\n\r\n-Desdea continuar...?");
  const struct Caso {
    const char* nombre;
    const char* limite;
    const char* condicion;  // typed over the customer's 30 days; "1" is cash
    Pago pago;
    int respuesta;          // to the cash sale's question, when it is asked
    QStringList alEntrar;   // the boxes shown while the account is entered
    QStringList cajas;      // every box shown from F2 on, in order
    bool grabada;
    double saldo;           // the balance after the case
  } casos[] = {
      {"a term sale over the limit", "900", nullptr, {}, 0, {}, {excedido("900", "242", "0"), excedido("900", "242", "0"), noGraba},
       false, 605},
      {"a cash sale paid whole: over the limit before the payment only", "900", "1", {"EF"}, 0, {},
       {excedido("900", "242", "0")}, true, 605},
      // Over the limit already when the account is entered: told once, as the account is
      // validated once; a cash sale asks.
      {"a cash sale over the limit, not confirmed", "650", "1", {"EF"}, ui::vbNo, {excedido("650", "0", "0")},
       {excedido("650", "242", "242"), pregunta}, false, 605},
      {"a cash sale over the limit, confirmed", "650", "1", {"EF"}, ui::vbYes, {excedido("650", "0", "0")},
       {excedido("650", "242", "242"), pregunta}, true, 605},
      {"a term sale exactly at the limit", "942", nullptr, {}, 0, {}, {}, true, 847},
      {"a term sale within the limit", "5000", nullptr, {}, 0, {}, {}, true, 1089},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The customer card's limit, as the customers' program writes it.
    base->Ejecutar(QStringLiteral("UPDATE MA_CUENTAS SET LIMITE_CREDITO = %1 WHERE CODIGO = '2102'").arg(QLatin1String(c.limite)));
    const long antes = Facturas("2102");
    const double saldoAntes = Saldo("2102");
    const long auditorias = Cuenta(QStringLiteral("SELECT COUNT(*) FROM MA_CLAVEPIN WHERE TC = 'FC' AND MOTIVO = '02'"));
    ASSERT_NO_FATAL_FAILURE(Factura("2102", "2", c.condicion));
    EXPECT_EQ(Lista(puesto.operador.Mensajes()), Lista(c.alEntrar));
    EXPECT_EQ(qxtest::Control<QPushButton>(*w, QStringLiteral("CmdSaldo"))->text(), QStringLiteral("%1,00").arg(saldoAntes))
        << "the balance button shows the balance without the pending values";
    const QString clave = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
    puesto.operador.Limpiar();
    // The operator answers the cash sale's question; every other box is only read.
    puesto.operador.SetResponderMsgBox([&c](const ui::OperadorGuionado::Caja& caja) {
      return caja.prompt.contains(QLatin1String("-Desdea continuar")) ? c.respuesta : ui::vbOK;
    });
    ASSERT_NO_FATAL_FAILURE(Graba(c.pago));
    EXPECT_TRUE(dialogoMostrado);
    EXPECT_EQ(Lista(puesto.operador.Mensajes()), Lista(c.cajas));
    for (const auto& caja : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox)) {
      if (caja.prompt.startsWith(QLatin1String("Credito Excedido,"))) {
        EXPECT_EQ(caja.titulo, QStringLiteral("ATENCION!!!"));
        EXPECT_EQ(caja.icono, ui::vbInformation);
      }
    }
    EXPECT_EQ(Facturas("2102"), antes + (c.grabada ? 1 : 0));
    EXPECT_EQ(Saldo("2102"), c.saldo);
    const bool auditada = c.respuesta == ui::vbYes;
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MA_CLAVEPIN WHERE TC = 'FC' AND MOTIVO = '02'")), auditorias + (auditada ? 1 : 0));
    if (auditada) {
      const QString donde = QStringLiteral(" FROM MA_CLAVEPIN WHERE TC = 'FC' AND MOTIVO = '02' AND IDCOMPROBANTE = '%1'").arg(clave);
      EXPECT_EQ(Texto("SELECT MENSAJE_1" + donde), QStringLiteral("Credito Excedido"));
      EXPECT_EQ(Cuenta("SELECT AUTORIZADO" + donde), 1);
      EXPECT_EQ(Texto("SELECT USUARIO" + donde), QStringLiteral("MOSTRADOR"));
    }
    puesto.operador.SetResponderMsgBox({});
    puesto.operador.Limpiar();
    if (!c.grabada) {
      ASSERT_NO_FATAL_FAILURE(Cancela());
    }
  }
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// A station in the point-of-sale work mode asks, once the customer is entered, whether the sale
// is cash or on current account (the lookup library's option menu), and the save follows the
// answer: cash is paid in the totals dialog whatever the customer's condition says (a receipt
// settles the invoice), current account takes the credit condition of the fewest days when the
// customer's is cash, and leaves the invoice owed. A cancel, or the menu closed, changes nothing.
// Customers 2101 (cash) and 2102 (30 days); article 1 typed once (one unit, 121 with VAT).
TEST_P(DemoCabeceraServicios, ThePointOfSaleAsksCashOrCurrentAccountAndTheSaveFollowsTheAnswer) {
  // The station sells in the point-of-sale mode and its account box stays open for another
  // customer after the final consumer's is accepted.
  ASSERT_NO_FATAL_FAILURE(Arranca({{"ModoTPVConsFinal", "SI"}, {"ModificaCuentaEnFacturador", "SI"}}));
  ASSERT_TRUE(w->Comprobante.EsModoTrabajoTPV);
  qxtest::MenuOpcionesGuionado menu;
  menu.Guion(puesto.operador);
  const QString contado = QStringLiteral("C O N T A D O ");
  const QString corriente = QStringLiteral("C U E N T A   C O R R I E N T E ");
  const struct Caso {
    const char* cuenta;
    QString respuesta;
    const char* condicion;  // the header's sale condition after the answer
    bool cobrada;           // paid in the totals dialog (else owed)
  } casos[] = {
      {"2101", contado, "1", true},
      {"2101", corriente, "2", false},
      {"2101", QStringLiteral("Cancelar"), "1", true},
      {"2101", QString(), "1", true},
      {"2102", contado, "2", true},
      {"2102", corriente, "2", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cuenta) + " " + c.respuesta.toStdString());
    const long facturas = Facturas(c.cuenta);
    const long recibos =
        Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'CBCT' AND CUENTA = '%1'").arg(QLatin1String(c.cuenta)));
    const double saldo = Saldo(c.cuenta);
    menu.opcion = c.respuesta;
    menu.menus.clear();
    ASSERT_NO_FATAL_FAILURE(Factura(c.cuenta, nullptr));
    EXPECT_EQ(menu.menus, QStringList{QStringLiteral("CONDICION DE VENTA: C O N T A D O |C U E N T A   C O R R I E N T E |Cancelar")});
    ASSERT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal).size(), 1u);
    EXPECT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal)[0].ventana, QStringLiteral("Lib_FrmCons3"));
    EXPECT_EQ(vb::Trim(Campo("IDCOND_CPRA_VTA")), QString::fromLatin1(c.condicion));
    EXPECT_EQ(w->Comprobante.VentaContado, c.cobrada);
    const QString clave = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(Graba(c.cobrada ? Pago{"EF"} : Pago{}));
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    ASSERT_EQ(Facturas(c.cuenta), facturas + 1) << Mensajes();
    EXPECT_EQ(Texto(QStringLiteral("SELECT IDCOND_CPRA_VTA FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave)),
              QString::fromLatin1(c.condicion));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'CBCT' AND CUENTA = '%1'").arg(QLatin1String(c.cuenta))),
              recibos + (c.cobrada ? 1 : 0));
    EXPECT_EQ(Saldo(c.cuenta), saldo + (c.cobrada ? 0 : 121));
    puesto.operador.Limpiar();
  }
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// While the window runs its batch of supplier debit notes (the run's flag, which the window sets
// for the notes of its start parameter) the totals dialog accepts itself once it is up, so that
// the batch goes on without the operator; otherwise it waits for the operator's F2.
TEST_P(DemoCabeceraServicios, TheTotalsDialogAcceptsItselfOnlyInTheSupplierDebitRun) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  for (const bool enLote : {false, true}) {
    SCOPED_TRACE(enLote ? "in the run" : "by hand");
    ASSERT_NO_FATAL_FAILURE(Factura("2102", "2"));
    w->Inicio.EsDebitoProveedorAutomatico = enLote;
    // Another note of the run still to come (the save of the last one closes the window).
    w->Inicio.DebitosPendientes = enLote ? QStringLiteral("NC  000100000015A2102           ") : QString();
    const long facturas = Facturas("2102");
    bool seAcepto = false;
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&seAcepto](QObject* v) {
      auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      seAcepto = d->pAcepto && !d->isVisible();
      if (d->isVisible()) Pulsa(Qt::Key_F2);  // the operator accepts it
      return 0;
    });
    Pulsa(Qt::Key_F2);
    EXPECT_EQ(seAcepto, enLote);
    EXPECT_EQ(Facturas("2102"), facturas + 1) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, DemoCabeceraServicios, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// The customer of the sales voucher window on the demo company, on both engines: typing an account
// and Enter (real key events) fills and checks the header and moves on; the account is found by
// its optional code and by its CUIT typed with dashes; blocked accounts, accounts of another
// seller, alerts, a change of customer with lines, the busy guard of Enter,
// the credit limit with pending cheques, and the tip window.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/frmToolTip.h"

using voucher::FrmMvVentas;

namespace {

// Drives the account box of a sales voucher window and judges what comes back. A case types an
// account with EscribeCuenta, reads Comprobante.ErrorValidacion for accepted or refused, the
// header through Campo, and the reason from the messages kept by the scripted operator, which also
// answers the boxes. The rows a case adds or alters, and the session values it sets, must be in
// place before the typing or call that reads them. Some checks skip the window and call the
// voucher::cabecera functions directly, and the tip window is tested at the end without the
// fixture.
class Cliente : public qxtest::VentanaDemo {
 protected:
  // The article code goes through CodigoSQL with a width of 25 instead of being written raw, as
  // codes in this column are stored padded: the queries on article 1 match it with leading blanks.
  void Filas() override {
    // An article exempt by law, to see the change-of-customer question.
    base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PROCEDENCIA) VALUES ('") +
                   util::CodigoSQL(QStringLiteral("LIBRO1"), 25) + QStringLiteral("', 'LIBRO ESCOLAR', 'EXENTO LEY')"));
  }
};

TEST_P(Cliente, TypingACustomerAndEnterFillsTheHeaderAndMovesOn) {
  EscribeCuenta(QStringLiteral("2102"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(" | ").toStdString();
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("PANADERIA LA ESPIGA S.R.L."));
  // The trailing blank is part of the expected text, as Campo hands the box back untrimmed.
  EXPECT_EQ(Campo("DOMICILIO"), QStringLiteral("BELGRANO 120 "));
  EXPECT_EQ(Campo("LOCALIDAD"), QStringLiteral("ROSARIO"));
  EXPECT_EQ(Campo("CONDICIONIVA"), QStringLiteral("1"));
  EXPECT_EQ(Campo("DOCUMENTONUMERO"), QStringLiteral("30708112239"));
  EXPECT_EQ(Campo("IDLISTA"), QStringLiteral("2"));
  EXPECT_EQ(Campo("IdVendedor"), QStringLiteral("1"));
  EXPECT_EQ(Campo("IDDEPOSITO"), QStringLiteral("1"));
  EXPECT_EQ(Campo("IDCOND_CPRA_VTA"), QStringLiteral("2"));
  // Counted from 15/01/2024: 16 days reach 31/01 and the other 14 give 14/02/2024.
  EXPECT_EQ(Campo("Vencimiento"), QStringLiteral("14/02/2024")) << "30 days of the sale condition";
  EXPECT_EQ(Campo("SOLICITANTE"), QStringLiteral("compras@laespiga.com.ar"));
  // isVisibleTo asks whether the label would show if the window did, so the check holds even when
  // the window itself is not on screen.
  EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("LblDto"))->isVisibleTo(w.get()));
  EXPECT_EQ(w->Comprobante.ClienteAnterior, QStringLiteral("2102"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblDesc"), 1)->text(), QStringLiteral("Responsable Inscripto"));
  // The entry state: the header is open, and the focus left the account box.
  EXPECT_TRUE(w->Campo(QStringLiteral("IdVendedor"))->isEnabled());
  // Element 0 of the TXTFIELDS control array is the account box.
  EXPECT_NE(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << puesto.operador.Mensajes().join(" | ").toStdString();
}

// Both spellings must end in the account's own code, not in the text typed. Without its dashes
// 30-70811223-9 is 30708112239, the document number on the card of 2102. The two passes share one
// window, so the second starts with 2102 already in the header.
TEST_P(Cliente, TheCustomerIsFoundByItsOptionalCodeAndByItsCuitWithDashes) {
  for (const char* tecleado : {"ESPIGA", "30-70811223-9"}) {
    SCOPED_TRACE(tecleado);
    EscribeCuenta(QString::fromLatin1(tecleado));
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(" | ").toStdString();
    EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
    EXPECT_EQ(Campo("Nombre"), QStringLiteral("PANADERIA LA ESPIGA S.R.L."));
  }
}

TEST_P(Cliente, BlockedAccountsAndAccountsOfAnotherSellerAreRefused) {
  EscribeCuenta(QStringLiteral("2103"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("La cuenta 2103 se encuentra BLOQUEADA."));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al operador"));
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)) << "a refused field keeps the focus";
  EXPECT_TRUE(Campo("Nombre").isEmpty());

  // From here on the user is tied to a seller. The code is set right-aligned in four characters,
  // unlike the bare "1" the header shows, and it must be set before 2106 is typed because the
  // refusal depends on it.
  w->Inicio.VendedorUsuario = QStringLiteral("   1");
  EscribeCuenta(QStringLiteral("2106"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_THAT(puesto.operador.Ultima().prompt.toStdString(),
              ::testing::StartsWith("Atencion, La CUENTA 2106 no esta asignado a su codigo de vendedor \r-Puede ingresar"));
}

TEST_P(Cliente, TwoAlertsShowInOneMessageBeforeTheHeaderFills) {
  // The starting text is a marker: if the alert box never came it would stay, and the check for an
  // empty name below would fail instead of passing by accident.
  QString nombreAlAvisar = QStringLiteral("sin aviso");
  // The responder runs while the box is up, inside EscribeCuenta, which is the one moment when the
  // header can be seen as it was before the customer's data arrived. It answers vbOK to whatever
  // box comes, so none stops the typing.
  puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& c) {
    if (c.prompt.startsWith(QLatin1String("El cliente tiene alertas"))) nombreAlAvisar = Campo("Nombre");
    return ui::vbOK;
  });
  EscribeCuenta(QStringLiteral("2101"));
  // The filter leaves out unrelated notices. One match holding both texts shows that the alerts
  // were joined by line breaks, not shown one by one.
  const QStringList alertas = puesto.operador.Mensajes().filter(QStringLiteral("alertas"));
  ASSERT_EQ(alertas.size(), 1);
  EXPECT_EQ(alertas[0], QStringLiteral("El cliente tiene alertas : \r\nPagar solo con transferencia\r\nEntregar en el "
                                       "deposito de calle Lavalle"));
  EXPECT_TRUE(nombreAlAvisar.isEmpty()) << "shown before the data reach the header";
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("COMERCIAL LOS ANDES S.A."));
}

TEST_P(Cliente, ChangingTheCustomerWithLinesAsksAndNoPutsThePreviousOneBack) {
  EscribeCuenta(QStringLiteral("2102"));
  ASSERT_EQ(Campo("Nombre"), QStringLiteral("PANADERIA LA ESPIGA S.R.L."));
  // The line is put straight into the grid, without the line entry and its checks. Row 0 is the
  // heading, so two rows are needed for one line, and its article code goes in column 0.
  w->MSFlexGrid2->SetCols(10);
  w->MSFlexGrid2->SetRows(2);
  w->MSFlexGrid2->SetTextMatrix(1, 0, QStringLiteral("LIBRO1"));
  puesto.operador.Limpiar();
  // The answer is tied to the start of the question. It stays pending until that box appears, so a
  // count of 0 below proves the box was shown and got its No.
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Al cambiar el codigo de cuenta"));
  EscribeCuenta(QStringLiteral("2105"));  // a monotributo customer: another VAT condition
  // Answering No counts as a refused account even though the header ends up valid again, with the
  // data of 2102.
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the question was asked";
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("PANADERIA LA ESPIGA S.R.L."));
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("No puede cambiar el codigo de cliente, intentelo nuevamente"));
}

// The restart of the search needs a limit, since nothing changes between one pass and the next.
// Without it EscribeCuenta would not return, so reaching the refusal message is itself part of the
// proof.
TEST_P(Cliente, ADocumentNumberStartsTheResolutionAgainOnceThenTheAccountIsRefused) {
  // An account whose code is also its document number, asked for a branch it does not have: the
  // number resolves to the same code every time.
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, TIPOVISTA, NUMERO_DOCUMENTO, IVA) "
                                "VALUES ('20111222333', 'CODIGO DOCUMENTO', 'CODIGO DOCUMENTO', 'CL', '20111222333', '5')"));
  // The branch goes in before the account because the account is checked together with it; typed
  // the other way round, the search would not see branch 5.
  w->PoneCampo(QStringLiteral("SucursalCuenta"), QStringLiteral("5"));
  EscribeCuenta(QStringLiteral("20111222333"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_THAT(puesto.operador.Ultima().prompt.toStdString(),
              ::testing::StartsWith("Atencion, para que la cuenta sea valida se debe cumplir que:"));
  EXPECT_TRUE(Campo("Nombre").isEmpty());
}

TEST_P(Cliente, KeysTypedWhileAFieldIsValidatedAreDroppedForTenSeconds) {
  // The header is open for entry (the state after a customer is accepted): the name can be typed.
  w->DetalleOn(true);
  QLineEdit* nombre = w->Campo(QStringLiteral("Nombre"));
  ASSERT_TRUE(nombre->isEnabled());
  nombre->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), nombre);
  // The guard is a flag plus the tick at which it was raised. Both are set by hand here, to stand
  // for a validation still under way; the tick is what lets a flag left up expire.
  w->Comprobante.ValidandoCampo = true;
  w->Cabecera.TickValidandoCampo = vb::Clock::Actual().TickMs();
  Tecla(nombre, Qt::Key_A, QStringLiteral("a"));
  EXPECT_TRUE(nombre->text().isEmpty());
  // 11000 ms on the test clock takes the guard past its ten seconds without a real wait.
  puesto.reloj.Advance(11000);
  Tecla(nombre, Qt::Key_B, QStringLiteral("b"));
  // The text is "b" and not "ab": the first key was discarded, not held back for later. The key
  // that finds the guard expired also lowers the flag.
  EXPECT_EQ(nombre->text(), QStringLiteral("b"));
  EXPECT_FALSE(w->Comprobante.ValidandoCampo);
}

TEST_P(Cliente, ACustomerOverItsLimitWithPendingChequesIsWarnedAndLatched) {
  auto cheques = voucher::cabecera::ChequesPendientes(QStringLiteral("2104"), QStringLiteral("15/01/2024"));
  ASSERT_TRUE(cheques.has_value());
  EXPECT_EQ(*cheques, vb::Currency::FromDouble(8000.5)) << "received, not credited, not rejected";
  // A customer with no pending cheques gives an empty optional, not a zero amount, so callers must
  // test it before reading it.
  EXPECT_FALSE(voucher::cabecera::ChequesPendientes(QStringLiteral("2102"), QStringLiteral("15/01/2024")).has_value());

  EscribeCuenta(QStringLiteral("2104"));
  const QStringList avisos = puesto.operador.Mensajes().filter(QStringLiteral("Credito Excedido"));
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_THAT(avisos[0].toStdString(), ::testing::HasSubstr("Limite establecido: 20000"));
  // 23000 against a limit of 20000 is 3000 over. The match is on part of the text, so decimals
  // after the figure do not matter.
  EXPECT_THAT(avisos[0].toStdString(), ::testing::HasSubstr("Valores pendientes): 23000"));
  EXPECT_TRUE(w->Comprobante.CreditoBloqueado);
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << "the credit notice does not refuse the account";
  EXPECT_TRUE(w->CreditoExcedido(QStringLiteral("2104"))) << "latched";
}

// Three states of the permission are told apart: no row for the user denies, a row with a null
// column allows, and a column of 0 denies.
TEST_P(Cliente, WithoutAUserRowTheSaleConditionAndThePriceClassAreDenied) {
  EXPECT_FALSE(voucher::cabecera::PermisoCondicionVenta(QStringLiteral("NADIE")));
  EXPECT_TRUE(voucher::cabecera::PermisoCondicionVenta(QStringLiteral("ADMINISTRADOR"))) << "a null column allows";
  base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET CondicionVenta = 0 WHERE NOMBRE = 'MOSTRADOR'"));
  EXPECT_FALSE(voucher::cabecera::PermisoCondicionVenta(QStringLiteral("MOSTRADOR")));
  EXPECT_FALSE(voucher::cabecera::PermisoModificaLista(QStringLiteral("NADIE")));

  // The user's price classes are cached in the global state, so the cache is emptied first;
  // otherwise a list left there earlier could answer for NADIE.
  ModGlobal::Estado().ClasesPrecioUsuario.clear();
  ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("NADIE");
  EXPECT_FALSE(voucher::cabecera::ValidaClasePRe(QStringLiteral("1")));
  ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("ADMINISTRADOR");
  // The classes must be written before the first question for this user, which loads the list.
  // With '1,3' class 3 is allowed and class 2 is not.
  base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET CLASEPUSA = '1,3' WHERE NOMBRE = 'ADMINISTRADOR'"));
  EXPECT_TRUE(voucher::cabecera::ValidaClasePRe(QStringLiteral("3")));
  EXPECT_FALSE(voucher::cabecera::ValidaClasePRe(QStringLiteral("2"))) << "from the cached list";
  EXPECT_FALSE(voucher::cabecera::ValidaClasePRe(QStringLiteral(""))) << "an empty class never";
}

TEST_P(Cliente, DueDatesOfASaleConditionByDaysAndByDayRanges) {
  using voucher::cabecera::ObtieneVencimiento;
  // With 999 days the due date comes from the day ranges of the condition; with other counts the
  // days are added, so 15/01/2025 plus 30 gives 14/02/2025. Condition 9 at 999 gives back the
  // starting date, and a text that is not a date returns unchanged. Results are compared as text,
  // so the zero padding of the month counts.
  const struct {
    const char* fecha;
    int dias;
    const char* condicion;
    const char* vence;
  } casos[] = {
      {"15/01/2025", 30, "2", "14/02/2025"}, {"15/01/2025", 0, "2", "15/01/2025"},
      // A range's due date keeps the month as a bare number, unless it moved off a Sunday.
      {"05/03/2025", 999, "3", "15/4/2025"}, {"20/03/2025", 999, "3", "25/4/2025"},
      {"20/12/2025", 999, "3", "26/01/2026"},  // 25/1/2026 is a Sunday, in the next year
      {"20/12/2025", 999, "9", "20/12/2025"}, {"no es fecha", 30, "2", "no es fecha"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fecha);
    EXPECT_EQ(ObtieneVencimiento(QString::fromLatin1(c.fecha), c.dias, QString::fromLatin1(c.condicion)),
              QString::fromLatin1(c.vence));
  }
}

// Runs the cases of the fixture once for each engine in kMotores; without it none of them would
// run.
INSTANTIATE_TEST_SUITE_P(Motores, Cliente, qxtest::kMotores, qxtest::NombreMotorParam);

TEST(TipVentana, IsABorderlessWindowThatClosesItselfAfterFiveSeconds) {
  qxtest::Puesto puesto;
  // The window deletes itself on closing, so the test never deletes it. QPointer turns null when
  // that happens, where a plain pointer would dangle.
  QPointer<voucher::frmToolTip> tip = new voucher::frmToolTip;
  EXPECT_TRUE(tip->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(tip->windowFlags() & Qt::Tool) << "no taskbar entry";
  EXPECT_EQ(tip->lblTip->text(), QStringLiteral("ToolTip "));
  tip->show();
  EXPECT_TRUE(tip->Timer1->isActive());
  EXPECT_EQ(tip->Timer1->interval(), 5000);
  // The timer's handler is called directly, to spare the test the five seconds.
  tip->Timer1_Timer();
  // A deletion put off with deleteLater waits as a posted event, which has to be delivered
  // explicitly here because no event loop is running; otherwise the pointer would still be set at
  // the check.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(tip.isNull()) << "closing it deletes it";
}

}  // namespace

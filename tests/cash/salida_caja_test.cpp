// The cash movement window as a real dialog offscreen, typed by keys alone on the demo's movement
// book: a withdrawal saved as a balanced entry of the box with its application row, the book's
// counter moved and the next number shown; a negative amount refused; a number stored meanwhile
// by another workstation renumbered with its notice; a failure at the script's last statement
// leaving nothing behind. On both engines.
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "Caja.h"
#include "cash/widgets/FrmSalidaCaja.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "controls/widgets/UCTecladoNum.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/widgets/ListView.h"
#include "session/FechaServidor.h"

namespace {

using cajatest::Valor;
using qxtest::Motor;

class SalidaCaja : public ::testing::TestWithParam<Motor> {};

struct Ventana {
  explicit Ventana() {
    w.TC_DEFAULT = QStringLiteral("EGR");
    w.CUENTA_DEFAULT = QStringLiteral("1.1.01");
    w.Form_Load();
    w.show();
    QApplication::setActiveWindow(&w);
  }
  // The amount typed in its field, then Enter and F2.
  void Graba(const QString& importe) {
    w.Campo(QStringLiteral("Importe"))->setFocus();
    cajatest::Borra();
    cajatest::Teclea(importe);
    cajatest::Pulsa(Qt::Key_Return);
    cajatest::Pulsa(Qt::Key_F2);
  }
  QString Numero() { return w.Campo(QStringLiteral("NUMERO"))->text(); }
  cash::FrmSalidaCaja w;
};

QString Lineas(const qxtest::BaseTemporal& base, const QString& numero) {
  QStringList f;
  ado::Recordset rs;
  rs.Open(QStringLiteral("SELECT SECUENCIA, CUENTA, [DEBE-HABER], IMPORTE, CABIMPORTE, IDCAJAS FROM MV_ASIENTOS WHERE TC = 'EGR' AND "
                         "NUMERO = '") +
              numero + QStringLiteral("' ORDER BY SECUENCIA"),
          base.conexion());
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList c;
    for (int i = 0; i < rs.Fields().Count(); ++i) c << util::TextoCampo(rs.Fields(i).Value()).trimmed();
    f << c.join(QLatin1Char('|'));
  }
  return f.join(QLatin1Char('\n'));
}

TEST_P(SalidaCaja, AWithdrawalTypedByKeysIsABalancedEntryOfTheBox) {
  qxtest::Puesto puesto(cajatest::OpcionesVentanas());
  CAJA_DEMO(base, GetParam(), {});
  cajatest::SesionCaja();
  Ventana v;
  EXPECT_EQ(v.w.Campo(QStringLiteral("SUCURSAL"))->text(), QStringLiteral("3341"));
  ASSERT_EQ(v.Numero(), QStringLiteral("00003341"));
  EXPECT_EQ(v.w.lblTC->text(), QStringLiteral("EGRESO DE CAJA"));
  v.Graba(QStringLiteral("100"));
  EXPECT_EQ(Lineas(*base, QStringLiteral("00003341")).toStdString(), "1|1.1.01|H|100|100|3341\n2|5.3341|D|100|100|3341");
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_APLICACION WHERE TCO_ORIGEN = 'EGR' AND NUMERO_ORIGEN = '00003341'"),
            QStringLiteral("1"));
  EXPECT_EQ(Valor(*base, "SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'EGR'"), QStringLiteral("3342"));
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CTROL_CPTE WHERE TC = 'EGR' AND NUMERO = '00003341'"), QStringLiteral("1"));
  EXPECT_EQ(v.Numero(), QStringLiteral("00003342"));
  EXPECT_TRUE(v.w.Campo(QStringLiteral("Importe"))->text().isEmpty());
  EXPECT_EQ(v.w.TextoCampo(QStringLiteral("Observaciones")), QStringLiteral("Egreso de caja"));
  ASSERT_FALSE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal).empty());
  EXPECT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal).back().prompt, QStringLiteral("Grabado correctamente"));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty() ||
              puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).empty()) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();

  // The withdrawal counts in the box's day.
  EXPECT_EQ(cajatest::Monto(*base, QStringLiteral("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE CUENTA = '5.3341' AND IDCAJAS = '3341'")),
            100);

  // A negative amount is refused at its field and by F2; nothing is saved.
  puesto.operador.Limpiar();
  v.Graba(QStringLiteral("-50"));
  EXPECT_TRUE(puesto.operador.Mensajes().contains(QStringLiteral("importe invalido")));
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'EGR'"), QStringLiteral("2"));
  EXPECT_EQ(v.Numero(), QStringLiteral("00003342"));
}

TEST_P(SalidaCaja, ANumberTakenMeanwhileIsRenumberedAndAFailedScriptLeavesNothing) {
  qxtest::Puesto puesto(cajatest::OpcionesVentanas());
  CAJA_DEMO(base, GetParam(), {});
  cajatest::SesionCaja();
  Ventana v;
  ASSERT_EQ(v.Numero(), QStringLiteral("00003341"));
  // Another workstation stores 00003341 first.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('EGR', '3341', '00003341', 'X')"));
  base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = 3342 WHERE CODIGO = 'EGR'"));
  v.Graba(QStringLiteral("75,5"));
  EXPECT_TRUE(Lineas(*base, QStringLiteral("00003341")).isEmpty());
  EXPECT_EQ(Lineas(*base, QStringLiteral("00003342")).toStdString(), "1|1.1.01|H|75,5|75,5|3341\n2|5.3341|D|75,5|75,5|3341");
  EXPECT_TRUE(puesto.operador.Mensajes().contains(QStringLiteral("El numero asignado es: 3341 00003342X")))
      << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(Valor(*base, "SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'EGR'"), QStringLiteral("3343"));

  // The script's last statement fails: no journal line, no application row, the counter stays.
  base->Ejecutar(QStringLiteral("DROP VIEW SS_V_MV_CTROL_CPTE"));
  base->Ejecutar(QStringLiteral("DROP TABLE V_MV_CTROL_CPTE"));
  puesto.operador.Limpiar();
  v.Graba(QStringLiteral("10"));
  EXPECT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).size(), 1u);
  EXPECT_TRUE(Lineas(*base, QStringLiteral("00003343")).isEmpty());
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_APLICACION WHERE TCO_ORIGEN = 'EGR' AND NUMERO_ORIGEN = '00003343'"),
            QStringLiteral("0"));
  EXPECT_EQ(Valor(*base, "SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'EGR'"), QStringLiteral("3343"));
  EXPECT_EQ(v.w.Campo(QStringLiteral("Importe"))->text(), QStringLiteral("10,00"));
}

// An income typed by keys: the type turned to INGRESOS drops the cash-expense account the window
// proposes for a withdrawal; F2 then asks for the counter account, the expense account typed is
// refused, and the income saved against "INGRESOS VARIOS" debits the cash account. Turned back
// to a withdrawal the expense account is proposed again. A night shift whose operating date is
// the day before the server's books its movements on the operating date.
TEST_P(SalidaCaja, AnIncomeTakesNoExpenseAccountAndAMovementIsBookedOnTheOperatingDate) {
  qxtest::Puesto puesto(cajatest::OpcionesVentanas());
  CAJA_DEMO(base, GetParam(), {});
  cajatest::SesionCaja();
  ModGlobal::Estado().FechaOperativaActual = QStringLiteral("14/06/2026");
  Ventana v;
  QLineEdit* contra = v.w.Campo(QStringLiteral("CuentaContra"));
  EXPECT_EQ(contra->text(), QStringLiteral("5.3341"));
  EXPECT_EQ(v.w.Campo(QStringLiteral("Fecha"))->text(), QStringLiteral("14/06/2026")) << "the operating date, not the server's";
  v.w.CmbTipo->setFocus();
  QApplication::processEvents();
  cajatest::Pulsa(Qt::Key_Down);
  ASSERT_EQ(v.w.CmbTipo->currentText(), QStringLiteral("INGRESOS"));
  EXPECT_TRUE(contra->text().isEmpty());
  EXPECT_EQ(v.w.lblCuentaContra->text(), QStringLiteral("..."));
  const auto mensajes = [&] { return puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(); };
  // Without a counter account, then with the expense account typed (Enter, then F2): refused,
  // nothing saved.
  const struct {
    const char* cuenta;
    const char* mensaje;
  } rechazos[] = {{"", "Debe ingresar una cuenta de contra partida"},
                  {"5.3341", "La cuenta de egresos de caja no puede ser la contrapartida de un ingreso."}};
  for (const auto& r : rechazos) {
    SCOPED_TRACE(r.cuenta);
    contra->setFocus();
    QApplication::processEvents();
    contra->selectAll();
    cajatest::Pulsa(Qt::Key_Backspace);
    cajatest::Teclea(QString::fromLatin1(r.cuenta));
    puesto.operador.Limpiar();
    cajatest::Pulsa(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), contra);
    v.Graba(QStringLiteral("300"));
    EXPECT_TRUE(puesto.operador.Mensajes().contains(QString::fromUtf8(r.mensaje))) << mensajes();
    EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'EGR'"), QStringLiteral("0"));
  }
  contra->setFocus();
  QApplication::processEvents();
  contra->selectAll();
  cajatest::Pulsa(Qt::Key_Backspace);
  cajatest::Teclea(QStringLiteral("4.1.01"));
  cajatest::Pulsa(Qt::Key_Return);
  EXPECT_EQ(v.w.lblCuentaContra->text(), QStringLiteral("INGRESOS VARIOS")) << mensajes();
  puesto.operador.Limpiar();
  v.Graba(QStringLiteral("300"));
  EXPECT_EQ(Lineas(*base, QStringLiteral("00003341")).toStdString(), "1|1.1.01|D|300|300|3341\n2|4.1.01|H|300|300|3341") << mensajes();
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'EGR' AND FECHA = '14/06/2026'"), QStringLiteral("2"));
  // Back to a withdrawal: the income's account stays while it is there, an emptied one gets the
  // expense account back.
  v.w.CmbTipo->setFocus();
  QApplication::processEvents();
  cajatest::Pulsa(Qt::Key_Up);
  EXPECT_EQ(contra->text(), QStringLiteral("4.1.01"));
  contra->clear();
  cajatest::Pulsa(Qt::Key_Down);
  cajatest::Pulsa(Qt::Key_Up);
  EXPECT_EQ(contra->text(), QStringLiteral("5.3341"));
}

// The lookups of F5 by the field's tag, the code-search list under an account being typed, the
// on-screen keypad typing into the field and its OK moving on, and the notes on several lines.
TEST_P(SalidaCaja, F5LooksUpTheFieldTheListOpensUnderTheTypedAccountTheKeypadTypesAndTheNotesTakeLines) {
  qxtest::Puesto puesto(cajatest::OpcionesVentanas());
  CAJA_DEMO(base, GetParam(), {});
  cajatest::SesionCaja();
  Ventana v;
  QStringList sentencias;
  // The operator picks the first row of each list.
  puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [&](QObject* o) {
    auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(o);
    sentencias << lookup::Lib_ClsCons3::Actual().UltimaSentencia();
    if (!d) return 0;
    d->ListView1->Seleccionar(1);
    d->CmdAceptar_Click();
    return 1;
  });
  QLineEdit* contra = v.w.Campo(QStringLiteral("CuentaContra"));
  contra->setFocus();
  QApplication::processEvents();
  cajatest::Borra();
  cajatest::Pulsa(Qt::Key_F5);
  ASSERT_EQ(sentencias.size(), 1) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  EXPECT_THAT(sentencias[0].toStdString(), ::testing::HasSubstr("CAJAYBANCO = 1"));
  EXPECT_THAT(sentencias[0].toStdString(), ::testing::HasSubstr("MEDIODEPAGO IS NULL"));
  EXPECT_FALSE(contra->text().isEmpty());
  EXPECT_NE(v.w.lblCuentaContra->text(), QStringLiteral("..."));
  EXPECT_NE(QApplication::focusWidget(), contra) << "checked and moved on";

  QLineEdit* tc = v.w.Campo(QStringLiteral("TC"));
  tc->setFocus();
  QApplication::processEvents();
  cajatest::Pulsa(Qt::Key_F5);
  ASSERT_EQ(sentencias.size(), 2);
  EXPECT_THAT(sentencias[1].toUpper().toStdString(), ::testing::HasSubstr("VT_TA_CPTE"));
  EXPECT_FALSE(tc->text().trimmed().isEmpty());
  EXPECT_NE(v.w.lblTC->text(), QStringLiteral("..."));
  puesto.operador.QuitarGuionModal(QStringLiteral("Lib_FrmCons3"));
  // The movement book typed again: a valid type renumbers.
  tc->setFocus();
  QApplication::processEvents();
  cajatest::Borra();
  cajatest::Teclea(QStringLiteral("EGR"));
  cajatest::Pulsa(Qt::Key_Return);
  EXPECT_EQ(v.Numero(), QStringLiteral("00003341"));

  // The date from the date chooser.
  const QString hoy = ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yyyy"));
  QLineEdit* fecha = v.w.Campo(QStringLiteral("Fecha"));
  fecha->setFocus();
  QApplication::processEvents();
  cajatest::Borra();
  puesto.operador.ResponderInputBox(hoy);
  cajatest::Pulsa(Qt::Key_F5);
  EXPECT_EQ(fecha->text(), hoy);
  EXPECT_EQ(puesto.operador.Pendientes(), 0);

  // A key released in the cash account opens the list under it with the typed text; the code
  // chosen there is written back and checked.
  QLineEdit* cuenta = v.w.Campo(QStringLiteral("Cuenta"));
  cuenta->setFocus();
  QApplication::processEvents();
  cajatest::Borra();
  cajatest::Teclea(QStringLiteral("1"));
  QApplication::processEvents();
  ASSERT_TRUE(v.w.BusquedaCodigo1->Visible()) << "the list opened for the typed text";
  EXPECT_EQ(v.w.BusquedaCodigo1->TxtBusqueda->text(), QStringLiteral("1"));
  v.w.BusquedaCodigo1->Codigo = QStringLiteral("1.1.01 ");
  v.w.BusquedaCodigo1_CodigoSeleccionado();
  QApplication::processEvents();
  EXPECT_EQ(cuenta->text(), QStringLiteral("1.1.01"));
  EXPECT_FALSE(v.w.BusquedaCodigo1->Visible());
  EXPECT_NE(QApplication::focusWidget(), cuenta);

  // The keypad: its digits replace the amount, its OK moves on.
  QLineEdit* importe = v.w.Campo(QStringLiteral("Importe"));
  importe->setFocus();
  QApplication::processEvents();
  for (int d : {2, 5}) v.w.UCTecladoNum1->CmbBoton[static_cast<size_t>(d)]->click();
  QApplication::processEvents();
  EXPECT_EQ(importe->text(), QStringLiteral("25"));
  ASSERT_EQ(QApplication::focusWidget(), v.w.UCTecladoNum1->TxtImporte) << "the keypad's display took the focus";
  v.w.UCTecladoNum1->CmdAceptar->click();
  QApplication::processEvents();
  EXPECT_NE(QApplication::focusWidget(), v.w.UCTecladoNum1->TxtImporte) << "OK moved on";
  EXPECT_EQ(importe->text(), QStringLiteral("25"));

  // The notes: Enter passes the check and starts a new line; the focus stays.
  v.w.TxtObservaciones->setFocus();
  QApplication::processEvents();
  cajatest::Borra();
  cajatest::Teclea(QStringLiteral("PAGO"));
  cajatest::Pulsa(Qt::Key_Return);
  cajatest::Teclea(QStringLiteral("FLETE"));
  EXPECT_EQ(v.w.TextoCampo(QStringLiteral("Observaciones")), QStringLiteral("PAGO\nFLETE"));
  EXPECT_EQ(QApplication::focusWidget(), v.w.TxtObservaciones);

  // Saved with both lines.
  cajatest::Pulsa(Qt::Key_F2);
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'EGR' AND NUMERO = '00003341'"), QStringLiteral("2"))
      << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, SalidaCaja, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

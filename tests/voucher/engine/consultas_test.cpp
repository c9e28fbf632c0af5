// The voucher action row of a save and the engine's queries about stored vouchers.
#include "Motor.h"
#include "common/sql/EstadoComun.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "support/PuertosMotor.h"
#include "voucher/engine/ClsCmnCptes.h"

namespace {

using motortest::Claves;
using qxtest::Motor;

// The first column of the first row as text ("" when there is no row).
QString Valor(const qxtest::BaseTemporal& base, const QString& sql) {
  // A missing row and an empty field both come back as "", so a test that must tell them apart
  // counts the rows as well.
  const auto v = base.Dato(sql);
  return v ? util::TextoCampo(*v) : QString();
}

// The fixture holds nothing: each test opens its own database with MOTOR_BASE, on the engine it
// gets as its parameter.
class Buchon : public ::testing::TestWithParam<Motor> {};

// Nine columns joined into one text, so that a single comparison covers them and shows their
// padding. The time and Proceso are left out and checked apart.
const QString kFila = QStringLiteral(
    "SELECT TC + '|' + IdComprobante + '|' + CAST(IdComplemento AS varchar(10)) + '|' + Tipo_accion + '|' + "
    "Usuario + '|' + PC + '|' + SYSTEMUSER + '|' + ProcesoLote + '|' + Cuenta FROM V_MV_CPTEACCIONES");

TEST_P(Buchon, RunAtOnceWritesTheRowOfARemovedVoucher) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), Claves{}, {});
  session::EstadoModGlobal& e = ModGlobal::Estado();
  e.UsuarioActual = QStringLiteral("MOSTRADOR");
  // The apostrophe shows that the text is quoted when written, and the 300 letters make it longer
  // than its column takes.
  e.gParametroAdicional = QStringLiteral("D'ARTAGNAN ") + QString(300, QLatin1Char('p'));
  voucher::ClsCmnCptes motor;
  // When the row is written at once the statement argument must stay as it was; this text would
  // show a change.
  QString sentencia = QStringLiteral("sin cambio");
  // With the three flags false the call is neither an addition nor a modification, which gives
  // action B, and the row is written by the call itself.
  motor.ActualizaBuchon(QStringLiteral(" FC "), QStringLiteral("0001-00000012A"), QStringLiteral("3"), false, false, false,
                        sentencia, QString(), QStringLiteral("  C'0001-CUENTA-MUY-LARGA "), QStringLiteral(" LOTE "));
  EXPECT_EQ(sentencia, QStringLiteral("sin cambio"));
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CPTEACCIONES"), QStringLiteral("1"));
  // The type is trimmed and then padded to four characters, the batch is trimmed, and the account
  // is trimmed and cut to 15 characters, with its apostrophe counted once.
  EXPECT_EQ(Valor(*base, kFila),
            QStringLiteral("FC  |0001-00000012A|3|B|MOSTRADOR|caja01|QX_CARGAVTA|LOTE|C'0001-CUENTA-M"));
  // The program's name and a blank (12), the parameter's first word and its blank (11) and the 300
  // letters make 323 characters, of which the first 255 are kept.
  const QString proceso = Valor(*base, "SELECT Proceso FROM V_MV_CPTEACCIONES");
  EXPECT_EQ(proceso.size(), 255);
  EXPECT_TRUE(proceso.startsWith(QStringLiteral("QX_CARGAVTA D'ARTAGNAN ppp")));
  // The workstation's time, to the minute.
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE FECHAHORA = '15/01/2024 10:30:00'"),
            QStringLiteral("1"));
  // CamposSQL belongs to the shared state, so the call must not leave it assigned for whoever
  // builds the next statement.
  EXPECT_FALSE(ModGlobal::EstadoComun::Actual().CamposSQL.Asignada());
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// With the last flag true the call only builds the statement, and the caller decides when it runs.
TEST_P(Buchon, TheStatementHandedBackRunsInTheCallersScript) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), Claves{}, {});
  voucher::ClsCmnCptes motor;
  // The third case sets both flags: the addition wins and the action is A.
  const struct {
    bool alta, modificacion;
    const char* tipo;
  } casos[] = {{true, false, "A"}, {false, true, "M"}, {true, true, "A"}};
  for (const auto& c : casos) {
    QString sentencia;
    motor.ActualizaBuchon(QStringLiteral("NC"), QStringLiteral("X"), QStringLiteral("0"), c.alta, c.modificacion, true,
                          sentencia, QStringLiteral("12"), QString(), QString());
    // The statement begins with a blank, so it can be joined to the end of a script. The
    // complement is written as a number, without quotes.
    EXPECT_TRUE(sentencia.startsWith(QStringLiteral(
        " INSERT INTO V_MV_CPTEACCIONES (TC,IdComprobante,IdComplemento,Tipo_accion,FECHAHORA,Usuario,PC,SYSTEMUSER,"
        "Proceso,ProcesoLote,Cuenta) VALUES ('NC  ','X',0,'")))
        << sentencia.toStdString();
    // The count is taken before the statement runs, to show that building it wrote nothing. The
    // row is deleted at the end of each turn so that the next count starts from zero again.
    EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CPTEACCIONES"), QStringLiteral("0"));
    base->Ejecutar(sentencia);
    EXPECT_EQ(Valor(*base, "SELECT Tipo_accion FROM V_MV_CPTEACCIONES"), QString::fromUtf8(c.tipo));
    base->Ejecutar("DELETE FROM V_MV_CPTEACCIONES");
  }
  // A complement that is not a number cannot change the statement.
  QString sentencia;
  // The complement has no quotes round it in the statement, so its text must be reduced to a
  // number first: this one is stored as 0.
  motor.ActualizaBuchon(QStringLiteral("NC"), QStringLiteral("X"), QStringLiteral("0) ; DROP TABLE V_MV_CPTE --"), true,
                        false, true, sentencia, QString(), QString(), QString());
  base->Ejecutar(sentencia);
  EXPECT_EQ(Valor(*base, "SELECT IdComplemento FROM V_MV_CPTEACCIONES"), QStringLiteral("0"));
}

// The parameterized tests above get their engines from this line; without it they would have none
// to run on.
INSTANTIATE_TEST_SUITE_P(Motores, Buchon, qxtest::kMotores, qxtest::NombreMotorParam);

TEST(ConsultaComprobante, ThePickOfTheQueryWindow) {
  qxtest::Puesto puesto;
  voucher::ClsCmnCptes motor;
  qxtest::ConsultaComprobantesDePrueba::Registro registro;
  int creadas = 0;
  // The window passes to the engine with the returned pointer, so what it saw when shown is kept
  // in registro, which lives in the test and can be read after the window is gone.
  motor.CreaConsultaComprobantes = [&] {
    ++creadas;
    auto v = std::make_unique<qxtest::ConsultaComprobantesDePrueba>(registro, "0001-00000007A", "2", "P01");
    // A number left in the window beforehand, which must be gone by the time it is shown;
    // nroAlMostrar below proves it.
    v->NroComprobante = QStringLiteral("de antes");
    return v;
  };
  // The three results start with a text of their own, so that an argument the call forgot to fill
  // would be seen.
  QString respuesta = QStringLiteral("x"), complemento = QStringLiteral("x"), proveedor = QStringLiteral("x");
  motor.ConsultaComprobante(QStringLiteral("FC/ANTICIPOS"), respuesta, QStringLiteral("CUENTA = 'C1'"), complemento,
                            proveedor);
  EXPECT_EQ(registro.tc, QStringLiteral("FC/ANTICIPOS"));
  EXPECT_EQ(registro.filtro, QStringLiteral("CUENTA = 'C1'"));
  EXPECT_EQ(registro.nroAlMostrar, QString());
  EXPECT_EQ(respuesta, QStringLiteral("0001-00000007A"));
  EXPECT_EQ(complemento, QStringLiteral("2"));
  EXPECT_EQ(proveedor, QStringLiteral("P01"));
  // Without a filter the window gets an empty one; every call has a fresh window.
  motor.ConsultaComprobante(QStringLiteral("PR"), respuesta, std::nullopt, complemento, proveedor);
  EXPECT_EQ(registro.filtro, QString());
  EXPECT_EQ(creadas, 2);

  // A factory that makes no window is reported under the routine's name; Abort leaves the values.
  motor.CreaConsultaComprobantes = [] { return std::unique_ptr<voucher::VentanaConsultaComprobantes>(); };
  // The answer is set before the call because the error box opens, and is answered, inside it.
  puesto.operador.ResponderMsgBox(ui::vbAbort, QStringLiteral("Ha ocurrido el Siguiente Error"));
  respuesta = QStringLiteral("queda");
  motor.ConsultaComprobante(QStringLiteral("PR"), respuesta, std::nullopt, complemento, proveedor);
  EXPECT_EQ(respuesta, QStringLiteral("queda"));
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
  // The routine's name may stand in the box's text or in its title; either is accepted.
  EXPECT_TRUE(puesto.operador.Mostradas()[0].prompt.contains(QStringLiteral("ConsultaComprobante")) ||
              puesto.operador.Mostradas()[0].titulo.contains(QStringLiteral("ConsultaComprobante")));
}

// Without a factory the window is asked for by its class name: the one registered is shown;
// while the program has none the operator is told so in one box, no error is raised, and
// nothing is chosen.
TEST(ConsultaComprobante, TheRegisteredWindowOrTheOneMessageThatItIsNotAvailable) {
  qxtest::Puesto puesto;
  voucher::ClsCmnCptes motor;
  QString respuesta = QStringLiteral("queda"), complemento, proveedor;
  puesto.operador.ResponderMsgBox(ui::vbOK);
  // No factory is set and no window is registered yet, so the call ends in the message and
  // respuesta keeps its text.
  motor.ConsultaComprobante(QStringLiteral("FC"), respuesta, QStringLiteral("CUENTA = 'C1'"), complemento, proveedor);
  EXPECT_EQ(respuesta, QStringLiteral("queda"));
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("La ventana FrmConsComprobantes no esta disponible en esta version"));
  EXPECT_EQ(puesto.operador.Ultima().icono, ui::vbInformation);

  qxtest::ConsultaComprobantesDePrueba::Registro registro;
  // The same engine object finds the window on its next call, so the registry is asked at each
  // call and the earlier absence is not remembered.
  ui::RegistroFormularios::Actual().Registrar(voucher::kClaseConsultaComprobantes, [&] {
    return std::make_shared<qxtest::ConsultaComprobantesDePrueba>(registro, "0001-00000009A", "0", "");
  });
  // The first call's message is cleared, so that the empty list at the end speaks for the second
  // call alone.
  puesto.operador.Limpiar();
  motor.ConsultaComprobante(QStringLiteral("FC"), respuesta, QStringLiteral("CUENTA = 'C1'"), complemento, proveedor);
  EXPECT_EQ(respuesta, QStringLiteral("0001-00000009A"));
  EXPECT_EQ(registro.tc, QStringLiteral("FC"));
  EXPECT_EQ(registro.filtro, QStringLiteral("CUENTA = 'C1'"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// The caller keeps the window and lends it by reference. The test window notes its customer and
// plate at the moment it is shown, so both must be set before that.
TEST(ControlDeCargosReales, SetsTheWindowAndShowsIt) {
  qxtest::Puesto puesto;
  voucher::ClsCmnCptes motor;
  qxtest::CargosRealesDePrueba ventana;
  motor.ControlDeCargosReales(ventana, QStringLiteral("C0001"), QStringLiteral("AB123CD"));
  EXPECT_EQ(ventana.mostradas, 1);
  EXPECT_EQ(ventana.clienteAlMostrar, QStringLiteral("C0001"));
  EXPECT_EQ(ventana.matriculaAlMostrar, QStringLiteral("AB123CD"));
}

class Relacionados : public ::testing::TestWithParam<Motor> {};

// Voucher R1 has F1 made from its complement 0, F2 from its complement 1 and the annulled F3; the
// only voucher made from F9 is the annulled N1.
TEST_P(Relacionados, ChargesAndTheVouchersMadeFromOne) {
  qxtest::Puesto puesto;
  MOTOR_BASE(
      base, GetParam(), Claves{},
      (QStringList{
          "INSERT INTO V_MV_CargosAplicados (CUENTA, SALDO) VALUES ('C1', 100.25)",
          "INSERT INTO V_MV_CargosAplicados (CUENTA, SALDO) VALUES ('C1', 50)",
          "INSERT INTO V_MV_CargosAplicados (CUENTA, SALDO) VALUES ('O''K', 7)",
          "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IMPORTE, TCORIGEN, COMPROBANTEORIGEN, "
          "COMPLEMENTOORIGEN, ANULADA) VALUES ('FC', 'F1', 0, 100, 'RM', 'R1', 0, 0)",
          "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IMPORTE, TCORIGEN, COMPROBANTEORIGEN, "
          "COMPLEMENTOORIGEN, ANULADA) VALUES ('FC', 'F2', 0, 20.5, 'RM', 'R1', 1, 0)",
          "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IMPORTE, TCORIGEN, COMPROBANTEORIGEN, "
          "COMPLEMENTOORIGEN, ANULADA) VALUES ('FC', 'F3', 0, 999, 'RM', 'R1', 0, 1)",
          "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IMPORTE, TCORIGEN, COMPROBANTEORIGEN, "
          "COMPLEMENTOORIGEN, ANULADA) VALUES ('NC', 'N1', 0, 5, 'FC', 'F9', 0, 1)"}));
  voucher::ClsCmnCptes motor;
  // The account is trimmed and its balances added, 100.25 + 50 = 150.25. An account without
  // charges gives zero, and an apostrophe in the account is matched as text.
  EXPECT_EQ(motor.ImporteCargosReales(QStringLiteral(" C1 ")), vb::Currency::FromDouble(150.25));
  EXPECT_EQ(motor.ImporteCargosReales(QStringLiteral("C2")), vb::Currency());
  EXPECT_EQ(motor.ImporteCargosReales(QStringLiteral("O'K")), vb::Currency::FromDouble(7));

  // The last flag counts annulled vouchers too: F9 is related only when it is set, since N1 is
  // annulled. Type and number match whatever their letter case and outer blanks, but the
  // complement must agree: R1 has nothing made from complement 2.
  const struct {
    const char* tc;
    const char* id;
    const char* complemento;
    bool anulados, relacionado;
  } casos[] = {{"RM", "R1", "0", false, true}, {"rm", " R1 ", "1", false, true}, {"RM", "R1", "2", true, false},
               {"FC", "F9", "0", false, false}, {"FC", "F9", "0", true, true},  {"RM", "R1' OR '1'='1", "0", true, false}};
  for (const auto& c : casos) {
    EXPECT_EQ(motor.EstaRelacionadoAOtroComprobante(QString::fromUtf8(c.tc), QString::fromUtf8(c.id),
                                                    QString::fromUtf8(c.complemento), c.anulados),
              c.relacionado)
        << c.tc << c.id << c.complemento << c.anulados;
  }
  // No complement is asked for, so F1 and F2 are both added, 100 + 20.5 = 120.5. F3's 999 is left
  // out because it is annulled, and F9 gives zero for the same reason.
  EXPECT_EQ(motor.ObtieneImporteCptesAsociados(QStringLiteral("RM"), QStringLiteral("R1")), vb::Currency::FromDouble(120.5));
  EXPECT_EQ(motor.ObtieneImporteCptesAsociados(QStringLiteral("FC"), QStringLiteral("F9")), vb::Currency());
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

INSTANTIATE_TEST_SUITE_P(Motores, Relacionados, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

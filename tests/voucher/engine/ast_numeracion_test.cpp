// The voucher letter, the operating-date window, the books of a voucher type, the next number of
// a voucher, the number-range check and the store of a book's counter.
#include "Ast.h"
#include "platform/ado/Connection.h"
#include "platform/ui/MsgBox.h"

namespace {

using asttest::Valor;
using motortest::Clave;
using motortest::Claves;
using qxtest::Motor;

// Builds the INSERT for one FC book, with the same point of sale, range, counter and expiry in the
// A and the B columns, so a test may ask for either letter and meet the same numbers. A null
// unegocio or vence becomes SQL NULL, which differs here from an empty text. The texts go in
// unescaped, so a quote in one of them would break the statement.
QString LibroFC(int talonario, const char* letras, const char* unegocio, int suc, int desde, int hasta, int ultimo,
                const char* vence = nullptr) {
  // Each arg call fills the lowest marker still left, wherever it occurs, so the order of the
  // chain is the order of %1 to %8, and one call for %4 to %8 fills both the A and the B columns.
  return QStringLiteral(
             "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, Letras, UNEGOCIO, Modificanumeracion, EXTERNO, "
             "A_SUC_DEFAULT, A_NRO_DESDE, A_NRO_HASTA, A_ULTIMO_NRO, VenceA, "
             "B_SUC_DEFAULT, B_NRO_DESDE, B_NRO_HASTA, B_ULTIMO_NRO, VenceB) VALUES ('FC', %1, 'Ventas', '%2', %3, 'NO', 'NO', "
             "'%4', %5, %6, %7, %8, '%4', %5, %6, %7, %8)")
      .arg(talonario)
      .arg(QString::fromLatin1(letras))
      .arg(unegocio ? QStringLiteral("'%1'").arg(QString::fromLatin1(unegocio)) : QStringLiteral("NULL"))
      .arg(suc)
      .arg(desde)
      .arg(hasta)
      .arg(ultimo)
      .arg(vence ? QStringLiteral("'%1'").arg(QString::fromLatin1(vence)) : QStringLiteral("NULL"));
}

// The company's condition is looked at first: anything but 1 gives C, even for a customer of
// condition 1. With company 1, customer 1 gets A and the others listed, the empty one included,
// get B. Blanks around a condition do not count (" 1" is 1), but "1.5" is not cut down to 1.
// Customer condition 5 is missing from the table because its letter depends on the date, which the
// next test covers.
TEST(LetraComprobante, TheCompanysAndTheCustomersConditionsDecide) {
  qxtest::Puesto puesto;
  const struct {
    const char* empresa;
    const char* cliente;
    const char* letra;
  } casos[] = {{"1", "1", "A"}, {"1", "7", "B"}, {"1", "", "B"}, {"1", "3", "B"}, {"", "1", "C"},
               {"6", "1", "C"}, {"1.5", "1", "C"}, {" 1", "1", "A"}};
  for (const auto& c : casos) {
    EXPECT_EQ(ast::LetraComprobante(QString::fromLatin1(c.empresa), QString::fromLatin1(c.cliente)),
              QString::fromLatin1(c.letra))
        << c.empresa << "/" << c.cliente;
  }
}

// The parameter is the database engine; each TEST_P below builds its own database on it, so no
// test leans on rows left by another.
class Numeracion : public ::testing::TestWithParam<Motor> {};

// Pins the moment the letter for customer condition 5 changes from B to A. The call takes no date,
// so the result hangs on the clock that the database answers with.
TEST_P(Numeracion, ASingleTaxCustomerGetsAFromJuly2021OnTheServersDate) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), Claves{}, {});
  // The embedded database answers the workstation's clock; the shared server its own.
  if (GetParam() == Motor::SQLite) {
    // The last second before the change still gives B, and one second later, at midnight, the
    // answer is A. On the shared server the clock cannot be set from here, so there the test
    // checks just the A that holds today.
    puesto.reloj.Set(QDateTime(QDate(2021, 6, 30), QTime(23, 59, 59)));
    EXPECT_EQ(ast::LetraComprobante(QStringLiteral("1"), QStringLiteral("5")), QStringLiteral("B"));
    puesto.reloj.Set(QDateTime(QDate(2021, 7, 1), QTime(0, 0, 0)));
  }
  EXPECT_EQ(ast::LetraComprobante(QStringLiteral("1"), QStringLiteral("5")), QStringLiteral("A"));
}

// The window is inclusive at both ends, but a bound that cannot be read as a date closes it
// altogether and tells the operator, instead of leaving that end open.
TEST_P(Numeracion, TheOperatingWindowHoldsBothEndsAndWarnsOfABoundThatIsNoDate) {
  qxtest::Puesto puesto;
  // The extra parentheses keep the commas inside the braces from being taken as separators of the
  // macro's arguments; the row lists further down are wrapped for the same reason.
  MOTOR_BASE(base, GetParam(), (Claves{{"FECHAOPERDESDE", "01/03/2024"}, {"FECHAOPERHASTA", "31/03/2024"}}), {});
  // The bounds are compared as moments, not as whole days: 31/03/2024 stands for its midnight, so
  // that date at 10:30 is already outside. Callers must pass a date without a time for the last
  // day to count. 29 February is the day just before the window, as 2024 is a leap year.
  const struct {
    QDateTime fecha;
    bool dentro;
  } casos[] = {{QDateTime(QDate(2024, 3, 1), QTime(0, 0)), true},
               {QDateTime(QDate(2024, 3, 31), QTime(0, 0)), true},
               {QDateTime(QDate(2024, 2, 29), QTime(0, 0)), false},
               {QDateTime(QDate(2024, 4, 1), QTime(0, 0)), false},
               {QDateTime(QDate(2024, 3, 31), QTime(10, 30)), false}};
  for (const auto& c : casos) EXPECT_EQ(ast::EnFechaOperativa(c.fecha), c.dentro) << c.fecha.toString().toStdString();
  // A date outside a readable window is refused silently; the message is kept for the broken
  // configuration below.
  EXPECT_TRUE(puesto.operador.Mostradas().empty());

  // The row is deleted directly in the table, so the cached key has to be dropped as well, or the
  // next check could still work with 31/03/2024.
  base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'FECHAOPERHASTA'"));
  ModGlobal::CfgCacheInvalidar(QStringLiteral("FECHAOPERHASTA"), QStringLiteral("DATOS"));
  // The expected message and its answer are queued before the call that shows it.
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Verifique la configuracion FECHA HASTA en Fechas Operativas Posibles"));
  // 10 March lies inside the window tested above, so this refusal comes from the missing upper
  // bound and not from the date.
  EXPECT_FALSE(ast::EnFechaOperativa(QDateTime(QDate(2024, 3, 10), QTime(0, 0))));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("AVISO AL OPERADOR"));
  EXPECT_EQ(puesto.operador.Ultima().icono, ui::vbCritical);
}

// A book counts as used up when its counter equals its last number. Book 1 is put in that state,
// and the search has to go on to book 2 without a message.
TEST_P(Numeracion, WithTheFirstDemoBookUsedUpTheSecondBookNumbersTheInvoice) {
  qxtest::Puesto puesto;
  AST_DEMO(base, GetParam(),
           (QStringList{QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = A_NRO_HASTA WHERE CODIGO = 'FC' AND TALONARIO = 1"),
                        QStringLiteral("UPDATE V_TA_CPTE SET A_NRO_HASTA = 900, A_ULTIMO_NRO = 41 WHERE CODIGO = 'FC' AND TALONARIO = 2")}));
  // The point of sale and the number start empty, so the values checked below come from the book.
  // The number proposed is the counter itself, 41 and not 42: the counter holds the next number to
  // give out.
  QString tc = QStringLiteral("FC"), suc, nro, letra = QStringLiteral("A");
  bool modifica = false;
  // Starting from 0 shows that the 2 checked below was set by this call.
  ast::TalonarioActual() = 0;
  ast::Obtener_Nro_Comprobante(tc, suc, nro, letra, modifica, true, QString(), QStringLiteral("   1"), false);
  EXPECT_EQ(tc, QStringLiteral("FC"));
  EXPECT_EQ(suc, QStringLiteral("0002"));
  EXPECT_EQ(nro, QStringLiteral("00000041"));
  EXPECT_EQ(letra, QStringLiteral("A"));
  EXPECT_TRUE(modifica);
  EXPECT_EQ(ast::TalonarioActual(), 2);
  // The accessor and the session field must show the same book, since later calls take the current
  // book from there instead of as an argument.
  EXPECT_EQ(ModGlobal::Estado().TalonarioActual, 2) << "the current book lives in the session";
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// When the search ends without a usable book, the number stays empty and the current book is left
// as it was. Callers can tell the failure by the empty number.
TEST_P(Numeracion, WithEveryBookUsedUpTheOperatorIsToldTheType) {
  qxtest::Puesto puesto;
  AST_DEMO(base, GetParam(),
           (QStringList{QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = A_NRO_HASTA WHERE CODIGO = 'FC'")}));
  // 7 is a marker value: if it is still there after the call, no book was written to the session.
  ast::TalonarioActual() = 7;
  QString tc = QStringLiteral("FC"), suc, nro, letra = QStringLiteral("A");
  bool modifica = false;
  puesto.operador.ResponderMsgBox(
      ui::vbOK, QStringLiteral("Todos los talonarios del comprobante FC se encuentran utilizados, debe dar de alta un nuevo "
                               "talonario para el comprobante FC"));
  ast::Obtener_Nro_Comprobante(tc, suc, nro, letra, modifica, true, QString(), QString(), false);
  // Nothing pending means the queued message was really shown; without this line a silent failure
  // would pass.
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  EXPECT_TRUE(nro.isEmpty()) << "no book passed the used-up test";
  EXPECT_EQ(ast::TalonarioActual(), 7) << "no book was taken";
}

// Three FC books differ in letters, unit and point of sale, so each case can be met by one book
// and the book number tells which rule chose it. Book 3 has counter 0 to show what a book not yet
// used proposes. LUIS has point of sale 0000, which selects nothing, while ANA has 0007, which
// leads to book 3.
TEST_P(Numeracion, TheBookChoiceFollowsUnitLetterUserAndPointOfSale) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), Claves{},
             (QStringList{LibroFC(1, "B", nullptr, 3, 1, 99999999, 10), LibroFC(2, "AB", "   1", 5, 1, 99999999, 20),
                          LibroFC(3, "AB", nullptr, 7, 1, 99999999, 0),
                          QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, sucot, letot) VALUES ('ANA', '0007', 'A')"),
                          QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, sucot, letot) VALUES ('LUIS', '0000', 'A')")}));
  // The fields ending in Sale and talonario are the expected results; the others are what goes in,
  // the user by way of the session and the rest as arguments.
  struct Caso {
    const char* nombre;
    const char* usuario;
    const char* sucursal;
    const char* letra;
    const char* unegocio;
    const char* tipo;
    const char* sucursalSale;
    const char* numeroSale;
    const char* letraSale;
    int talonario;
  };
  // An asked letter is a wish, not a condition: A without a unit still takes book 1, the first
  // without a unit, and comes back as B because that book has no A. The asterisk turns it into a
  // condition, so "*A" passes over book 1 and takes book 2. Book 3 proposes 00000001 from counter
  // 0, its range starting at 1. A type without books gives back 1, 1 and X, unpadded, and leaves
  // the current book alone.
  const Caso casos[] = {
      {"the unit's own book first", "LUIS", "", "A", "   1", "FC", "0005", "00000020", "A", 2},
      {"a letter the book lacks becomes its first", "LUIS", "", "A", "", "FC", "0003", "00000010", "B", 1},
      {"the user's point of sale and letter", "ANA", "", "", "", "FC", "0007", "00000001", "A", 3},
      {"a typed point of sale selects the book", "LUIS", "5", "B", "", "FC", "0005", "00000020", "B", 2},
      {"letters asked with an asterisk", "LUIS", "", "*A", "", "FC", "0005", "00000020", "A", 2},
      {"a type without books", "LUIS", "", "A", "", "ZZ", "1", "1", "X", 99},
  };
  // Alone, and during a save, when the books of every type are read at once.
  for (const bool enGrabacion : {false, true}) {
    // The second pass repeats the same cases with the read memo on, since reading the books in one
    // go must not change which one is chosen.
    ModGlobal::Estado().DbDllPrincipal().gCnn.SetReadMemo(enGrabacion);
    for (const Caso& c : casos) {
      SCOPED_TRACE(enGrabacion ? "during a save" : "alone");
      // The user is not an argument of the call, so it has to be in the session beforehand.
      ModGlobal::Estado().UsuarioActual = QString::fromLatin1(c.usuario);
      // Set again before each case, so a book chosen by the previous case cannot pass for the
      // result of this one. The case without books expects to find this 99 untouched.
      ast::TalonarioActual() = 99;
      QString suc = QString::fromLatin1(c.sucursal), nro, letra = QString::fromLatin1(c.letra), hasta;
      bool modifica = false;
      ast::Obtener_Nro_Comprobante_Contable(QString::fromLatin1(c.tipo), suc, nro, letra, modifica, QString(),
                                            QString::fromLatin1(c.unegocio), hasta);
      EXPECT_EQ(suc, QString::fromLatin1(c.sucursalSale)) << c.nombre;
      EXPECT_EQ(nro, QString::fromLatin1(c.numeroSale)) << c.nombre;
      EXPECT_EQ(letra, QString::fromLatin1(c.letraSale)) << c.nombre;
      EXPECT_EQ(ast::TalonarioActual(), c.talonario) << c.nombre;
    }
    // The checks in the loop do not stop the test when they fail, so this line is reached and the
    // memo does not stay on for the next pass or test.
    ModGlobal::Estado().DbDllPrincipal().gCnn.SetReadMemo(false);
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// The counter alone does not settle the number: what is already stored under the type can push it
// up. Which table is consulted depends on the type, so each of the three types here has its rows
// in a different one. A row in the control table does not push the number up; it is removed when
// its number is proposed.
TEST_P(Numeracion, TheNumberMovesPastTheVouchersItsKindStores) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), Claves{},
             (QStringList{
                 QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Letras, X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, X_ULTIMO_NRO) VALUES ('VJ', 1, 'X', '1', 1, 99999999, 40)"),
                 QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Letras, X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, X_ULTIMO_NRO) VALUES ('OT', 1, 'X', '1', 1, 99999999, 8)"),
                 QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Letras, X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, X_ULTIMO_NRO) VALUES ('CB', 1, 'X', '1', 1, 99999999, 3)"),
                 QStringLiteral("INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE) VALUES ('VJ', '000100000040X')"),
                 QStringLiteral("INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE) VALUES ('VJ', '000100000041X')"),
                 QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO], MES_OPERATIVO, PERIODO) VALUES ('1', 'CB', '0001', '00000003', 'X', 1, 1, 2024)"),
                 QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO], MES_OPERATIVO, PERIODO) VALUES ('1', 'CB', '0001', '00000099', 'X', 2, 1, 2024)"),
                 QStringLiteral("INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('OT', '0001', '00000008', 'X')"),
                 QStringLiteral("INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('OT', '0001', '00000009', 'X')")}));
  // Returns point of sale, number and letter joined in 4, 8 and 1 characters, the same form as the
  // IDCOMPROBANTE stored for the trips.
  const auto propone = [](const char* tipo, QString* script = nullptr) {
    QString tc = QString::fromLatin1(tipo), suc, nro, letra = QStringLiteral("X");
    bool modifica = false;
    ast::Obtener_Nro_Comprobante(tc, suc, nro, letra, modifica, true, QString(), QString(), true, script);
    return suc + nro + letra;
  };
  // The counter says 40, but 40 and 41 are both stored, so 42 is the first one free.
  EXPECT_EQ(propone("VJ"), QStringLiteral("000100000042X")) << "the trip's identity is taken";
  // The gap after 3 is not used: with lines for 3 and 99 the proposal is one past the highest,
  // 100, and not 4.
  EXPECT_EQ(propone("CB"), QStringLiteral("000100000100X")) << "the voucher has journal lines";

  // A save collecting its script gets the control row's deletion back.
  QString script;
  EXPECT_EQ(propone("OT", &script), QStringLiteral("000100000008X"));
  // Both control rows are still there, because with a script given the deletion is handed to the
  // caller and not run.
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CTROL_CPTE"), QStringLiteral("2"));
  EXPECT_TRUE(script.contains(QStringLiteral("DELETE FROM V_MV_CTROL_CPTE WHERE TC = 'OT' AND SUCURSAL = '0001' AND NUMERO = '00000008' AND LETRA = 'X'")))
      << script.toStdString();
  // Running the script removes the row of number 8 alone; the row of 9 has to survive, as its
  // number has not been proposed yet.
  base->Ejecutar(script);
  EXPECT_EQ(Valor(*base, "SELECT NUMERO FROM V_MV_CTROL_CPTE"), QStringLiteral("00000009"));
  // Without a script the row goes at once.
  base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = 9 WHERE CODIGO = 'OT'"));
  // The counter was raised to 9, so the remaining control row is the one that matches and goes.
  EXPECT_EQ(propone("OT"), QStringLiteral("000100000009X"));
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CTROL_CPTE"), QStringLiteral("0"));
}

// Covers each reason for refusal with its exact text, and the two edges that are accepted: a date
// equal to the expiry and a letter in lower case.
TEST_P(Numeracion, TheNumberCheckTellsWhyANumberIsRefused) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), Claves{},
             (QStringList{LibroFC(1, "AB", nullptr, 1, 100, 500, 120, "10/03/2024"),
                          QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, EXTERNO) VALUES ('FCC', 1, 'SI')")}));
  // Closes the range and the expiry messages. The message about a wrong letter comes without it.
  const QString cierre = QStringLiteral("\r\rVerifique los datos desde la TABLA DE COMPROBANTES y vuelta a Intentarlo");
  struct Caso {
    const char* nombre;
    const char* tipo;
    const char* numero;
    const char* letra;
    const char* fecha;
    bool valido;
    QString mensaje;
  };
  // The range runs from 100 to 500 with expiry 10/03/2024, so 99, 501 and 11/03/2024 are the
  // nearest values that fail. Messages show the number without its leading zeros: 00000099 is told
  // as 99. An external type is not held to a range, so even 0 passes, but FCC with letter X is
  // refused with an empty message, so callers cannot rely on the text to detect a refusal.
  const Caso casos[] = {
      {"inside the range", "FC", "00000150", "a", "10/03/2024", true, QString()},
      {"below the first number", "FC", "00000099", "A", "", false,
       QStringLiteral("\rEl Nomero de comprobante (99) no respeta el parametro NRO DESDE del comprobante (100) , Nro de Control: 1") + cierre},
      {"above the last number", "FC", "501", "B", "", false,
       QStringLiteral("\rEl Nomero de comprobante (501) no respeta el parametro NRO HASTA del comprobante (500) , Nro de Control: 1") + cierre},
      {"dated after the expiry", "FC", "00000150", "A", "11/03/2024", false,
       QStringLiteral("El rango de numeracion del comprobante FC Control nro: 1 se encuenta vencida...! Debe dar de alta un "
                      "nuevo talonario para el comprobante FC") + cierre},
      {"a letter that is none", "FC", "00000150", "Z", "", false,
       QStringLiteral(" La letra Informada no es Valida, la misma debe ser A,B,C,E,R,X,M")},
      {"an external type", "FCC", "0", "A", "", true, QString()},
      {"an external purchase of letter X", "FCC", "5", "X", "", false, QString()},
  };
  for (const Caso& c : casos) {
    // The check works on the session's current book, so it is set anew for each case and no case
    // depends on what the previous call left there.
    ast::TalonarioActual() = 1;
    QString letra = QString::fromLatin1(c.letra), mensaje;
    EXPECT_EQ(ast::ValidaNumeroComprobante(QString::fromLatin1(c.tipo), QStringLiteral("0001"), QString::fromLatin1(c.numero),
                                           letra, mensaje, QString::fromLatin1(c.fecha)),
              c.valido)
        << c.nombre;
    EXPECT_EQ(mensaje, c.mensaje) << c.nombre;
  }
  // The letter is passed by reference and a blank one comes back as X, so the caller's variable
  // changes even though it was just asking for a check.
  QString blanca = QStringLiteral("  "), mensaje;
  ast::ValidaNumeroComprobante(QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("150"), blanca, mensaje, QString());
  EXPECT_EQ(blanca, QStringLiteral("X"));
}

// The counter can be stored at once or handed back as a statement to run later with the rest of a
// save. Either way it must not go down, even if another station has raised it in between.
TEST_P(Numeracion, TheCounterOnlyRisesAlsoWhenItsStatementRunsLater) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), Claves{},
             (QStringList{QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, Letras, X_SUC_DEFAULT, X_NRO_DESDE, "
                                         "X_NRO_HASTA, X_ULTIMO_NRO) VALUES ('CBCT', 1, 'Contable', 'X', '1', 1, 99999999, 120)")}));
  // The flag devuelve chooses between getting the statements back and storing directly, in which
  // case the returned text is empty. The book is registered under Contable while the call names
  // Ventas, and it is still found.
  const auto guarda = [](const char* numero, bool devuelve) {
    QString letra = QStringLiteral("X"), sql;
    ast::GrabaUltimoNroComprobante(QStringLiteral("CBCT"), QStringLiteral("Ventas"), QStringLiteral("1"),
                                   QString::fromLatin1(numero), letra, devuelve, sql, false);
    return sql;
  };
  // The control row carries the number before the one stored: saving 125 as the next number means
  // 124 has just been used.
  const QString control = QStringLiteral(
      "\r\n INSERT INTO V_MV_CTROL_CPTE (TC,SUCURSAL,NUMERO,LETRA) VALUES ('CBCT','0001','00000124','X')\r\n");
  const QString script = guarda("125", true);
  // Just the start of the statement is compared; the condition that protects a higher counter is
  // tested by its effect further down.
  EXPECT_TRUE(script.startsWith(QStringLiteral(" UPDATE V_TA_CPTE SET X_ULTIMO_NRO = 125 WHERE CODIGO = 'CBCT' AND TALONARIO=1")))
      << script.toStdString();
  EXPECT_TRUE(script.endsWith(control)) << script.toStdString();
  // Another station stores a higher counter before the script runs: the higher one stays.
  base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = 130 WHERE CODIGO = 'CBCT'"));
  // The script was built when the counter stood at 120, so 125 was a rise then. Run against 130 it
  // must not lower it, which shows the comparison is made when the statement runs and not just
  // when it is built.
  base->Ejecutar(script);
  EXPECT_EQ(Valor(*base, "SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'CBCT'"), QStringLiteral("130"));
  // The control row is inserted even though the counter did not move, since number 124 was used
  // all the same.
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CTROL_CPTE WHERE NUMERO = '00000124'"), QStringLiteral("1"));
  // A number not above the counter returns the control row alone.
  EXPECT_EQ(guarda("130", true), QString(control).replace(QStringLiteral("00000124"), QStringLiteral("00000129")));

  // The direct store never moves the counter back, and stamps the change.
  EXPECT_TRUE(guarda("125", false).isEmpty());
  EXPECT_EQ(Valor(*base, "SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'CBCT'"), QStringLiteral("130"));
  // A store that is skipped leaves no stamp, so the stamp can be read as the time of a real
  // change.
  EXPECT_TRUE(Valor(*base, "SELECT FechaHora_Modificacion FROM V_TA_CPTE WHERE CODIGO = 'CBCT'").isEmpty());
  guarda("131", false);
  EXPECT_EQ(Valor(*base, "SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'CBCT'"), QStringLiteral("131"));
  EXPECT_FALSE(Valor(*base, "SELECT FechaHora_Modificacion FROM V_TA_CPTE WHERE CODIGO = 'CBCT'").isEmpty());
  // Another point of sale stores nothing.
  QString letra = QStringLiteral("X"), sql;
  // 200 is above the counter, so the empty result is due to point of sale 2, which the book does
  // not have. Nobody is told.
  ast::GrabaUltimoNroComprobante(QStringLiteral("CBCT"), QStringLiteral("Ventas"), QStringLiteral("2"), QStringLiteral("200"),
                                 letra, true, sql, false);
  EXPECT_TRUE(sql.isEmpty());
  // A type no table holds is told.
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("no se ha encontrado el comprobante configurado"));
  ast::GrabaUltimoNroComprobante(QStringLiteral("QQ"), QStringLiteral("Ventas"), QStringLiteral("1"), QStringLiteral("2"),
                                 letra, true, sql, false);
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("ATENCION"));
}

// A configuration key NUM_ followed by the type names the type whose books are used. Both the
// proposal and the store must go through it, or FCE would read one counter and raise another.
TEST_P(Numeracion, AnAliasNumbersATypeFromTheBooksOfAnother) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), (Claves{{"NUM_FCE", "  FC  "}}), (QStringList{LibroFC(1, "A", nullptr, 4, 1, 999, 9)}));
  // The configured value is trimmed, but a type without a key comes back exactly as given,
  // trailing blank included.
  EXPECT_EQ(ast::TcNumeracion(QStringLiteral("FCE")), QStringLiteral("FC"));
  EXPECT_EQ(ast::TcNumeracion(QStringLiteral("NC ")), QStringLiteral("NC "));
  QString tc = QStringLiteral("FCE"), suc, nro, letra = QStringLiteral("A");
  // Starts as true, so the false checked below is an answer of the call.
  bool modifica = true;
  ast::Obtener_Nro_Comprobante(tc, suc, nro, letra, modifica, false, QString(), QString(), false);
  EXPECT_EQ(suc + nro, QStringLiteral("000400000009"));
  EXPECT_FALSE(modifica);
  QString sql;
  ast::GrabaUltimoNroComprobante(QStringLiteral("FCE"), QStringLiteral("VENTAS"), QStringLiteral("4"), QStringLiteral("10"), letra,
                                 false, sql, false);
  // Saving 10 for FCE raised the counter of the FC book from 9, so the next FC will follow on from
  // it.
  EXPECT_EQ(Valor(*base, "SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC'"), QStringLiteral("10"));
}

// A point of sale passes when a book of the type has it and, if a unit is given, when that book
// belongs to the unit. An empty unit skips the second test.
TEST_P(Numeracion, ThePointOfSaleCheckAcceptsTheTypesBooksAndTheUnitsOwn) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), Claves{}, (QStringList{LibroFC(1, "AB", "   2", 3, 1, 999, 17)}));
  QString numero;
  // The fifth argument is true here, and the number variable receives the book's counter, 17.
  EXPECT_TRUE(ast::ProximoNroComprobante(QStringLiteral("FC"), QStringLiteral("0003"), QStringLiteral("B"), numero, true, QString()));
  EXPECT_EQ(numero, QStringLiteral("00000017"));
  EXPECT_FALSE(ast::ProximoNroComprobante(QStringLiteral("FC"), QStringLiteral("0004"), QStringLiteral("B"), numero, false, QString()));
  // 9900 is accepted although the only book is for point of sale 3, so it is exempt from the
  // search for a book.
  EXPECT_TRUE(ast::ProximoNroComprobante(QStringLiteral("FC"), QStringLiteral("9900"), QStringLiteral("B"), numero, false, QString()));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("La unidad de negocio actual es distinta al punto de venta utilizado"));
  // The book belongs to unit 2, so unit 1 is refused with a message, unlike the unknown point of
  // sale above, which is refused silently.
  EXPECT_FALSE(ast::ProximoNroComprobante(QStringLiteral("FC"), QStringLiteral("0003"), QStringLiteral("B"), numero, false,
                                          QStringLiteral("1")));
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  // The unit is stored as 2 with three blanks before it, and a bare 2 still matches.
  EXPECT_TRUE(ast::ProximoNroComprobante(QStringLiteral("FC"), QStringLiteral("0003"), QStringLiteral("B"), numero, false,
                                         QStringLiteral("2")));
}

// Runs each test of the suite once per engine of the shared list, with the engine in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Motores, Numeracion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

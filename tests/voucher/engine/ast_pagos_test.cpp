// Payment-method accounts, cheques and chequebooks, banks and their accounts, the chart's levels,
// the open balance of a voucher and the VAT-book amounts of its entry.
#include "Ast.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"

namespace {

using asttest::Valor;
using motortest::Claves;
using qxtest::Motor;

// Builds the INSERT for one account. The four values are put in by marker number in a single pass,
// so the view, given last, lands in TIPOVISTA and the kind in MEDIODEPAGO although %4 stands
// before %3 in the text. The names carry a blank at each end on purpose, to show which functions
// trim them.
QString Medio(const char* codigo, const char* opcional, const char* medio, const char* vista = "") {
  return QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MEDIODEPAGO) "
                        "VALUES ('%1', ' CUENTA %1 ', ' CUENTA %1 ', '%2', '%4', '%3')")
      .arg(QString::fromLatin1(codigo), QString::fromLatin1(opcional), QString::fromLatin1(medio), QString::fromLatin1(vista));
}

// Parameterised by the database engine, like the numbering suite; each test fills its own
// database.
class Pagos : public ::testing::TestWithParam<Motor> {};

// The accounts differ in kind, view and optional code, with some kinds in small letters because
// the comparison must ignore case. The tests fall in two families that settle a conflict between
// the two codes in opposite ways, so they have separate tables.
TEST_P(Pagos, EachTestAnswersForItsKindOfPaymentMethod) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), Claves{},
             (QStringList{Medio("C-EF", "EF", "EF"), Medio("C-RB", "RB", "rb"), Medio("C-RO", "RO", "RO"), Medio("C-CH", "CH", "ch"),
                          Medio("C-BC", "BC", "CH", "BC"), Medio("C-BT", "BT", "TJ", "BC"), Medio("C-TJ", "TJ", "TJ"),
                          Medio("C-DC", "DC", "DC"), Medio("C-DB", "DB", "DB"), Medio("C-SIN", "", "EF"),
                          Medio("C-NO", "NO", "")}));
  using Prueba = bool (*)(const QString&, QString&, const QString&);
  using PruebaCodigo = bool (*)(const QString&, QString&, const QString&, QString&);
  // In this family the main code wins: TJ with C-CH is judged as C-CH, a cheque. When just the
  // optional code is given it is also tried as a main code, which is how C-RO is found. Blank or
  // unknown codes answer false without a message.
  const struct {
    const char* nombre;
    Prueba prueba;
    const char* opcional;
    const char* codigo;
    bool si;
  } porCodigo[] = {
      {"cash by its optional code", ast::EsCuentaEfectivoRetencion, "EF", "", true},
      {"a withholding in small letters", ast::EsCuentaEfectivoRetencion, "", "C-RB", true},
      {"cash by a main code typed as optional", ast::EsCuentaEfectivoRetencion, "C-RO", "", true},
      {"a cheque in small letters", ast::EsCuentaCheque, "CH", "", true},
      {"the main code wins over the optional", ast::EsCuentaCheque, "TJ", "C-CH", true},
      {"a card", ast::EsCuentaTarjeta, "", "C-TJ", true},
      {"a card is no cheque", ast::EsCuentaCheque, "", "C-TJ", false},
      {"nothing given", ast::EsCuentaTarjeta, " ", "", false},
      {"no such account", ast::EsCuentaCheque, "ZZ", "", false},
  };
  for (const auto& c : porCodigo) {
    QString descripcion = QStringLiteral("antes");
    EXPECT_EQ(c.prueba(QString::fromLatin1(c.opcional), descripcion, QString::fromLatin1(c.codigo)), c.si) << c.nombre;
  }
  QString d;
  EXPECT_TRUE(ast::EsCuentaCheque(QStringLiteral("CH"), d, QString()));
  // The stored name has a blank at each end and comes back trimmed.
  EXPECT_EQ(d, QStringLiteral("CUENTA C-CH"));

  // In this family the optional code wins and the main code is rewritten with the account found,
  // even when the answer is false: BT is no bank, yet codigo ends as C-BT. A bank needs both the
  // BC view and the kind CH; C-BT has just the first and C-CH just the second. With nothing given,
  // codigo keeps its blank.
  const struct {
    const char* nombre;
    PruebaCodigo prueba;
    const char* opcional;
    const char* codigo;
    bool si;
    const char* codigoSale;
  } porOpcional[] = {
      {"a bank account", ast::EsCuentaBanco, "BC", "", true, "C-BC"},
      {"a bank account paying by card is no bank", ast::EsCuentaBanco, "BT", "", false, "C-BT"},
      {"a cheque account without its view is no bank", ast::EsCuentaBanco, "", "C-CH", false, "C-CH"},
      {"the optional code wins over the main", ast::EsCuentaMedioDB, "DB", "C-DC", true, "C-DB"},
      {"kind DC", ast::EsCuentaMedioDC, "", "C-DC", true, "C-DC"},
      {"nothing given", ast::EsCuentaMedioDB, "", " ", false, " "},
  };
  // The code is declared inside the loop because the call overwrites it; a shared variable would
  // carry one case's account into the next.
  for (const auto& c : porOpcional) {
    QString codigo = QString::fromLatin1(c.codigo), descripcion;
    EXPECT_EQ(c.prueba(QString::fromLatin1(c.opcional), codigo, QString(), descripcion), c.si) << c.nombre;
    EXPECT_EQ(codigo, QString::fromLatin1(c.codigoSale)) << c.nombre;
  }

  QString texto, codigos;
  const QString lista = ast::ListaCuentasMediosPago(texto, codigos);
  // The list is sorted by optional code and puts its separator before each entry, the first
  // included, so it starts with a separator and not with a code.
  EXPECT_EQ(lista, QStringLiteral(" , BC , BT , CH , DB , DC , EF , RB , RO , TJ"));
  // Here the names are not trimmed, unlike the description above: the two blanks after the colon
  // are the separator's and the name's own.
  EXPECT_TRUE(texto.startsWith(QStringLiteral("BC:  CUENTA C-BC \r\nBT: "))) << texto.toStdString();
  EXPECT_FALSE(codigos.contains(QStringLiteral("C-SIN"))) << "an account without its optional code is left out";
  // This account has an optional code but no payment kind, and that too keeps it off the list.
  EXPECT_FALSE(codigos.contains(QStringLiteral("C-NO")));
}

// Three separate lookups: a cheque held in the portfolio, a cheque issued on an account, and a
// number within a chequebook's range. The bank is stored padded to four characters, and the calls
// give it bare.
TEST_P(Pagos, ChequesAreFoundInThePortfolioInTheIssuedAndInTheChequebooks) {
  qxtest::Puesto puesto;
  AST_DEMO(base, GetParam(),
           (QStringList{QStringLiteral("INSERT INTO MV_CHEQUES (IdBanco, NroComprobanteBancario, Importe, PROPIO, ENCARTERA) VALUES ('  11', 'C-12345', 700, 0, 1)")}));
  ado::Recordset rs;
  // Blanks around the cheque number are ignored, and the recordset comes back on the row found, so
  // the caller can read its fields.
  EXPECT_TRUE(ast::ChequeEnCartera(QStringLiteral("11"), QStringLiteral(" C-12345 "), rs, vb::Currency::FromUnits(700)));
  EXPECT_EQ(util::TextoAImporte(rs.Fields(QStringLiteral("Importe")).Value()), vb::Currency::FromUnits(700));
  // The cheque is worth 700 and is found with an amount of 1 as well, so a true answer does not
  // confirm the amount; the caller has to compare it.
  EXPECT_TRUE(ast::ChequeEnCartera(QStringLiteral("11"), QStringLiteral("C-12345"), rs, vb::Currency::FromUnits(1)));
  EXPECT_FALSE(ast::ChequeEnCartera(QStringLiteral("7"), QStringLiteral("C-12345"), rs, vb::Currency()));
  // The same recordset served all three lookups and is closed here by the test, before the other
  // queries.
  motortest::Principal().CierraRecordset(rs);
  // Both accounts belong to bank 7, as the next test shows, but the cheque is found under the
  // first alone: the account decides, not the bank.
  EXPECT_TRUE(ast::ChequeFirmado(QStringLiteral("110307"), QStringLiteral("A-12")));
  EXPECT_FALSE(ast::ChequeFirmado(QStringLiteral("110207"), QStringLiteral("A-12")));

  // Series A runs from 1 to 50 and B from 100 to 150. The last number of one and the first of the
  // other are both accepted, and 51 is the first refused.
  EXPECT_TRUE(ast::ValidaNumeroChequera(QStringLiteral("7"), QStringLiteral("A"), 50, true));
  EXPECT_TRUE(ast::ValidaNumeroChequera(QStringLiteral("7"), QStringLiteral("B"), 100, true));
  // With the last argument false, a number outside its series is refused without a message; the
  // same call with true shows the range.
  EXPECT_FALSE(ast::ValidaNumeroChequera(QStringLiteral("7"), QStringLiteral("A"), 51, false));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Rangos Habilitados: \r\nSerie: A Desde: 1 Hasta: 50"));
  EXPECT_FALSE(ast::ValidaNumeroChequera(QStringLiteral("7"), QStringLiteral("A"), 51, true));
  // A series the bank has no chequebook of: the bank's chequebooks, the last one first.
  puesto.operador.ResponderMsgBox(
      ui::vbOK, QStringLiteral("Chequeras Habilitadas:\r\nSerie: B Desde: 100 Hasta: 150\r\nSerie: A Desde: 1 Hasta: 50\r\n"));
  // The false that silenced the call above has no effect here: a series without a chequebook
  // brings up a message anyway, and so does a bank without any.
  EXPECT_FALSE(ast::ValidaNumeroChequera(QStringLiteral("7"), QStringLiteral("C"), 10, false));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("No hay Chequeras Habilitadas "));
  EXPECT_FALSE(ast::ValidaNumeroChequera(QStringLiteral("12"), QStringLiteral("A"), 10, false));
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atencion!"));
}

// Going from account to bank and back returns the same account for 110207, but bank 7 has two
// accounts, so the way back needs a flag to choose between them.
TEST_P(Pagos, TheDemoBanksAccountAndCodeInvertEachOther) {
  qxtest::Puesto puesto;
  AST_DEMO(base, GetParam(), {});
  // The bank comes back padded on the left to four characters, the form the tables store. The
  // functions accept it padded or bare.
  const QString banco = ast::BancoDeCuenta(vb::Variant(QStringLiteral("110207")));
  EXPECT_EQ(banco, QStringLiteral("   7"));
  EXPECT_EQ(ast::CuentaDeBanco(banco, false, false), QStringLiteral("110207"));
  // The second argument set to true asks for the bank's other account, 110307. Both lead back to
  // bank 7, so the bank code alone does not tell which one it came from.
  EXPECT_EQ(ast::CuentaDeBanco(QStringLiteral("7"), true, false), QStringLiteral("110307"));
  EXPECT_EQ(ast::BancoDeCuenta(vb::Variant(QStringLiteral("110307"))), QStringLiteral("   7"));
  // With the third argument true the text is taken as an account and returned when a chequebook
  // names it. The next call gives an unnamed account without that flag and gets an empty text.
  EXPECT_EQ(ast::CuentaDeBanco(QStringLiteral("110207"), false, true), QStringLiteral("110207"));
  EXPECT_EQ(ast::CuentaDeBanco(QStringLiteral("110299"), false, false), QString()) << "an account no chequebook names";
  // A bank without a chequebook: the title and its sub-code; the sub-code back.
  EXPECT_EQ(ast::CuentaDeBanco(QStringLiteral("9"), false, false), QStringLiteral("110209"));
  EXPECT_EQ(ast::BancoDeCuenta(vb::Variant(QStringLiteral("110209"))), QStringLiteral("   9"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());

  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '110' WHERE CLAVE = 'TituloBancos'"));
  // The title was changed directly in the table, so the cached one has to go, or the call below
  // would go on composing accounts with the old title.
  ModGlobal::CfgCacheInvalidar(QStringLiteral("TituloBancos"), QStringLiteral("DATOS"));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Incoherencia en la configuracion del Total de Digitos del Plan de Cuentas!"));
  // The shorter title no longer fits the digits configured for an account, which is told to the
  // operator. The returned account is not examined here.
  ast::CuentaDeBanco(QStringLiteral("9"), false, false);
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
}

// The six digit counts add up to the positions where each level of an account code ends.
TEST_P(Pagos, TheChartsLevelsAreTheKeysAndTheirSums) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(),
             (Claves{{"Digitos_Capitulo", "1"}, {"Digitos_SubCapitulo", "2"}, {"Digitos_Rubro", "2"}, {"Digitos_SubRubro", "2"},
                     {"Digitos_Cuenta", "2"}, {"Digitos_SubCuenta", "3"}}),
             {});
  // The counts come first because the positions are sums of them; both calls leave their results
  // in the shared levels read below.
  ast::DigitosPlanCuentas();
  ast::PosicionesPlanCuentas();
  const ast::NivelesPlanCuentas& n = ast::Niveles();
  EXPECT_EQ((std::vector<int>{n.DigitosCapitulo, n.DigitosSubCapitulo, n.DigitosRubro, n.DigitosSubRubro, n.DigitosCuenta, n.DigitosSubCuenta}),
            (std::vector<int>{1, 2, 2, 2, 2, 3}));
  // Each position is the running total: 1, then 1+2=3, and so on to 9+3=12, the length of a
  // complete account code.
  EXPECT_EQ((std::vector<int>{n.PosicionCapitulo, n.PosicionSubCapitulo, n.PosicionRubro, n.PosicionSubRubro, n.PosicionCuenta,
                              n.PosicionSubCuenta}),
            (std::vector<int>{1, 3, 5, 7, 9, 12}));
}

// Net, total and VAT are read from the voucher's entry into variables passed by reference.
TEST_P(Pagos, TheVatBookAmountsComeFromTheCustomersLine) {
  qxtest::Puesto puesto;
  AST_DEMO(base, GetParam(), {});
  // Three different starting amounts, none of them expected, so an output left unwritten would be
  // noticed.
  vb::Currency neto = vb::Currency::FromUnits(5), total = vb::Currency::FromUnits(6), iva = vb::Currency::FromUnits(7);
  EXPECT_TRUE(ast::ImportesLibroIVAAsiento(QStringLiteral("FC"), QStringLiteral(" 0001 "), QStringLiteral("00000002"),
                                           QStringLiteral("A"), neto, total, iva));
  EXPECT_EQ(neto, vb::Currency::FromUnits(10000));
  EXPECT_EQ(total, vb::Currency::FromDouble(12271.5));
  // The VAT adds up several columns. Net and VAT make 12047.5, which is 224 below the total, so
  // the total cannot be derived from these two.
  EXPECT_EQ(iva, vb::Currency::FromDouble(2047.5));
  // A NULL in one of the VAT columns must count as zero and not void the sum: without its 525,
  // 2047.5 becomes 1522.5.
  base->Ejecutar(QStringLiteral("UPDATE MV_ASIENTOS SET LIVA_IMPIVA2 = NULL"));
  EXPECT_TRUE(ast::ImportesLibroIVAAsiento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000002"),
                                           QStringLiteral("A"), neto, total, iva));
  EXPECT_EQ(iva, vb::Currency::FromDouble(1522.5));
  total = vb::Currency::FromUnits(6);
  // A voucher without an entry answers false, but the outputs are not treated alike: the net is
  // set to zero while the total keeps the caller's 6. Callers must look at the answer before using
  // the amounts.
  EXPECT_FALSE(ast::ImportesLibroIVAAsiento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000003"),
                                            QStringLiteral("A"), neto, total, iva));
  EXPECT_EQ(neto, vb::Currency());
  EXPECT_EQ(total, vb::Currency::FromUnits(6));
}

// The balance is the voucher's amount less what was applied to it, signed by its type: D counts as
// owed by the customer, H in the customer's favour. The same question is then put with a second
// database open, to see which of the two answers.
TEST_P(Pagos, TheBalanceIsReadOnThePointOfSaleServerWhileItIsOpen) {
  qxtest::Puesto puesto;
  const QStringList libros = {
      QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, DEBEHABER) VALUES ('FC', 1, 'VENTAS', 'D')"),
      QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, DEBEHABER) VALUES ('NC', 1, 'VENTAS', 'H')"),
      QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, IMPORTE) VALUES ('FC', '000100000005A', '1002', 100)"),
      // Collected 100 at once, then amended down to 60: 40 over-collected.
      QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, IMPORTE) VALUES ('FC', '000100000006A', '1002', 60)"),
      QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, IMPORTE) VALUES ('CBCT', '000100000001A', '1002', 100)"),
      QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
                     "LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN) VALUES ('1002', 'CBCT', '0001', '00000001', 'A', "
                     "'FC', '0001', '00000006', 'A', 100, '000100000001A', '000100000006A')"),
      // A credit note applied to nothing: its whole amount in the customer's favour.
      QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, IMPORTE) VALUES ('NC', '000100000001A', '1002', 150)")};
  MOTOR_BASE(base, GetParam(), Claves{}, libros);
  // The account is passed with blanks around it, while the rows hold it without them.
  const auto saldo = [](const char* tc, const char* numero) {
    return ast::SaldoComprobante(QStringLiteral(" 1002 "), QString::fromLatin1(tc), QStringLiteral("0001"),
                                 QString::fromLatin1(numero), QStringLiteral("A"));
  };
  EXPECT_EQ(saldo("FC", "00000005"), vb::Currency::FromUnits(100));
  // 60 less the 100 applied would be -40, but for an invoice this is cut to zero and the
  // over-collection does not show. The credit note below does return its negative amount.
  EXPECT_EQ(saldo("FC", "00000006"), vb::Currency()) << "an invoice counts only a positive balance";
  EXPECT_EQ(saldo("NC", "00000001"), vb::Currency::FromUnits(-150));

  // The second database holds the same invoice with 250 in place of 100, so the amount alone
  // reveals which database was read. The credit note is left out of it on purpose.
  qxtest::DefinicionBase remota;
  remota.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
  remota.archivoSqlite = QStringLiteral("tpv.sqlite");
  remota.filas = {QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, IMPORTE) VALUES ('FC', '000100000005A', '1002', 250)")};
  QX_BASE_TEMPORAL(tpv, GetParam(), remota);
  // A reference to the session's own connection, so opening it here, and clearing its flag later,
  // is seen by the balance function.
  data::DB_Dll& servidor = ModGlobal::Estado().ConexionTPV();
  tpv->AbrirEn(servidor);
  // Stops the test if the connection did not open, since the following amounts would then come
  // from the main database and mislead.
  ASSERT_TRUE(servidor.gOpenFlag);
  EXPECT_EQ(saldo("FC", "00000005"), vb::Currency::FromUnits(250));
  // The main database still has the -150, so a zero shows there is no falling back to it while the
  // server is open.
  EXPECT_EQ(saldo("NC", "00000001"), vb::Currency()) << "the server holds no such balance";
  // Clearing the flag is enough to go back to the main database; the function goes by it and not
  // by the state of the underlying connection.
  servidor.gOpenFlag = false;
  EXPECT_EQ(saldo("FC", "00000005"), vb::Currency::FromUnits(100)) << "closed: the main database's";
}

// Runs the suite once per engine, so both must give the same amounts, order and messages.
INSTANTIATE_TEST_SUITE_P(Motores, Pagos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

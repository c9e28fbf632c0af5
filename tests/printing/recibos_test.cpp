// The print data of collection and payment receipts on the demo company and both engines: the
// applied vouchers beside the values (cash, cheques, cards, the rows of no printed kind passed
// over), the retentions and the remainder in the formulas, the other applications, the page fill
// and the copies, a foreign-currency value at a rate of 0, and an error answered with Abort.
#include <gtest/gtest.h>

#include "printing/recibos/IMP_Recibos.h"
#include "platform/ui/MsgBox.h"
#include "tareas_base.h"

namespace {

using tareastest::kNulo;
using tareastest::SeccionesImpresion;

// Joined in this order the three parts make the 13-character voucher id, 4 + 8 + 1:
// "000900003361X". The journal rows store them apart and the application rows store them joined,
// so both helpers below must take them from here to describe the same receipt.
const QString kSuc = QStringLiteral("0009");
const QString kNro = QStringLiteral("00003361");
const QString kLetra = QStringLiteral("X");

class Recibos : public SeccionesImpresion {
 protected:
  void SetUp() override {
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before anything is written to the database.
    SeccionesImpresion::SetUp();
    if (IsSkipped() || HasFailure()) return;
    ModGlobal::Estado().ClavePCUsuario = ClaveAuxiliar();
    // The accounts of the values, one per kind of means of payment, and a sales account.
    const struct {
      const char* codigo;
      const char* descripcion;
      const char* medio;
      const char* vista;
    } cuentas[] = {{"1.1.3371", "CAJA RECIBOS", "EF", ""},        {"1.1.3372", "CHEQUES DE TERCEROS", "CH", ""},
                   {"1.1.3373", "TARJETA RECIBOS", "TJ", ""},     {"1.1.3374", "RETENCION IVA SUFRIDA", "RI", ""},
                   {"1.1.3375", "RETENCION GANANCIAS", "RG", ""}, {"1.1.3376", "RETENCION IIBB", "RB", ""},
                   {"1.1.3377", "RETENCION SUSS", "RO", ""},      {"1.1.3378", "OTRA RETENCION", "RO", ""},
                   {"1.1.3379", "CAJA DOLARES RECIBOS", "DC", ""}, {"4.1.3371", "VENTAS RECIBOS", "", ""}};
    for (const auto& c : cuentas)
      Guarda(QStringLiteral("MA_CUENTAS"), {{"CODIGO", QString::fromLatin1(c.codigo), "'"},
                                            {"DESCRIPCION", QString::fromLatin1(c.descripcion), "'"},
                                            {"MEDIODEPAGO", QString::fromLatin1(c.medio), "'"},
                                            {"TIPOVISTA", QString::fromLatin1(c.vista), "'"}});
    // Accounts 1.1.3377 and 1.1.3378 share the medium RO, and this key is what tells them apart.
    // With it the first goes to Prm_RetSUSS (20 in the collection test); the second has no key and
    // is added to the IVA retention (50 + 30 = 80).
    Clave(QStringLiteral("CTA_RET_OTRA_1.1.3377"), QStringLiteral("su"));
    Guarda(QStringLiteral("V_TA_BANCOS"), {{"IDBANCO", QStringLiteral("3371"), "'"},
                                           {"DESCRIPCION", QStringLiteral("BANCO DEL RECIBO"), "'"}});
  }

  static void Factura(const QString& id, const QString& importe) {
    Guarda(QStringLiteral("V_MV_CPTE"), {{"TC", QStringLiteral("FC"), "'"},
                                          {"IdComprobante", id, "'"},
                                          {"IdComplemento", QStringLiteral("0"), "'"},
                                          {"Fecha", QStringLiteral("10/06/2026"), "'"},
                                          {"Cuenta", QStringLiteral("1002"), "'"},
                                          {"Importe", importe, "@"}});
  }
  // The origin id is cut by position, so it must have its full 13 characters: "000900003365A"
  // gives 0009, 00003365 and A. The account is the one Factura writes, 1002.
  static void Aplicacion(const QString& tc, const QString& origen, const QString& importe) {
    Guarda(QStringLiteral("MV_APLICACION"), {{"TC", tc, "'"},
                                              {"IDCOMPROBANTE", kSuc + kNro + kLetra, "'"},
                                              {"TCO_ORIGEN", QStringLiteral("FC"), "'"},
                                              {"IDCOMPROBANTE_ORIGEN", origen, "'"},
                                              {"SUCURSAL_ORIGEN", origen.left(4), "'"},
                                              {"NUMERO_ORIGEN", origen.mid(4, 8), "'"},
                                              {"LETRA_ORIGEN", origen.right(1), "'"},
                                              {"CUENTA", QStringLiteral("1002"), "'"},
                                              {"IMPORTE", importe, "@"}});
  }
  // The trailing members have defaults, so a line given as account, side and amount is in currency
  // "   1" at rate 1 with no detail. The currency code is padded with blanks to four characters,
  // and a new one must be written the same way.
  struct Asiento {
    const char* cuenta;
    const char* debeHaber;
    const char* importe;
    const char* detalle = "";
    const char* moneda = "   1";
    const char* cotizacion = "1";
  };
  static void Asientos(const QString& tc, std::initializer_list<Asiento> lineas) {
    // The sequence numbers follow the order of the list, starting at 1. The tests index the
    // printed rows by position, so reordering a list changes which value lands beside which
    // voucher.
    int secuencia = 0;
    for (const Asiento& a : lineas) {
      // Each line gets the same bank, cheque number, coupon and instalments whatever its account.
      // The expectations can then show that the receipt picks these by medium: the cash line
      // leaves its bank column null although the row has a bank.
      Guarda(QStringLiteral("MV_ASIENTOS"),
             {{"CUENTA", QString::fromLatin1(a.cuenta), "'"},
              {"TC", tc, "'"},
              {"SUCURSAL", kSuc, "'"},
              {"NUMERO", kNro, "'"},
              {"LETRA", kLetra, "'"},
              {"SECUENCIA", QString::number(++secuencia), "@"},
              {"FECHA", QStringLiteral("15/06/2026"), "'"},
              {"[DEBE-HABER]", QString::fromLatin1(a.debeHaber), "'"},
              {"IMPORTE", QString::fromLatin1(a.importe), "@"},
              {"DETALLE", QString::fromLatin1(a.detalle), "'"},
              {"MONEDA", QString::fromLatin1(a.moneda), "'"},
              {"COTIZACION", QString::fromLatin1(a.cotizacion), "@"},
              {"IDBANCO", QStringLiteral("3371"), "'"},
              {"NROCOMPROBANTEBANCARIO", QStringLiteral("ch-0033361"), "'"},
              {"TJ_OBSERVACIONES", QStringLiteral(" 20-12345678-6 "), "'"},
              {"TJ_NROCUPON", QStringLiteral("cup33"), "'"},
              {"TJ_CUOTAS", QStringLiteral("3"), "@"},
              {"CHPROPIO", QStringLiteral("0"), "@"}});
    }
  }
  static QString Formula(const QStringList& f, const QString& nombre) {
    // The blank after the name keeps a name from matching a longer one that begins with it. When
    // nothing matches, the result is a null string, which fails the comparison in the caller
    // instead of stopping the test.
    for (const QString& t : f)
      if (t.startsWith(nombre + QLatin1Char(' '))) return t;
    return QString();
  }
};

TEST_P(Recibos, ACollectionPrintsEachAppliedVoucherBesideAValueAndTheRetentionsInTheFormulas) {
  // With this key on, the cheque's number is followed by the digits of TJ_OBSERVACIONES in
  // brackets: " 20-12345678-6 " prints as (20123456786).
  Clave(QStringLiteral("IncluirCuitLibrador"), QStringLiteral("si"));
  Factura(QStringLiteral("000900003365A"), QStringLiteral("1500"));
  Factura(QStringLiteral("000900003366A"), QStringLiteral("2500"));
  Aplicacion(QStringLiteral("CB"), QStringLiteral("000900003365A"), QStringLiteral("1000"));
  // A second application of the same invoice. The two must merge into one printed line of 1000 +
  // 500 = 1500, which leaves two vouchers to set beside the values.
  Aplicacion(QStringLiteral("CB"), QStringLiteral("000900003365A"), QStringLiteral("500"));
  Aplicacion(QStringLiteral("CB"), QStringLiteral("000900003366A"), QStringLiteral("1234.5"));
  // The first line's detail is two blanks, which must not be taken as the concept; the text comes
  // from the sales line, although that line prints no value.
  Asientos(QStringLiteral("CB"), {{"1.1.3371", "D", "1000", "  "},
                                  {"4.1.3371", "H", "10", "Cobro de facturas"},
                                  {"1.1.3372", "D", "800"},
                                  {"1.1.3373", "D", "400"},
                                  {"1.1.3374", "D", "50"},
                                  {"1.1.3377", "D", "20"},
                                  {"1.1.3378", "D", "30"}});
  // The list arrives with an entry of the caller's, which must stay first; the receipt appends its
  // twelve formulas after it, hence the size of 13 checked below.
  QStringList formulas{QStringLiteral("Caller")};
  ASSERT_TRUE(IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza(QStringLiteral("CB"), kSuc, kNro, kLetra, QString(),
                                                             formulas, 1, -1));
  const auto filas = Filas();
  // Seven journal rows against two applications: the journal drives. The sales row is passed over
  // within the second line; each retention takes a line of its own without a value.
  ASSERT_EQ(filas.size(), 6u);
  EXPECT_EQ(filas[0].Col(2), QStringLiteral("FC-000900003365A"));
  EXPECT_EQ(filas[0].Col(1), QStringLiteral("10/06/2026"));
  EXPECT_EQ(util::TextoAImporte(filas[0].Col(3)), vb::Currency(1500)) << "both applications of one voucher";
  EXPECT_EQ(util::TextoAImporte(filas[0].Col(9)), vb::Currency(1500));
  EXPECT_EQ(filas[0].Col(4), QStringLiteral("CAJA RECIBOS"));
  EXPECT_EQ(filas[0].Col(8), QStringLiteral("1000,00"));
  EXPECT_EQ(filas[0].Col(13), QStringLiteral("1000"));
  EXPECT_EQ(filas[0].Col(6), kNulo);
  EXPECT_EQ(filas[1].Col(2), QStringLiteral("FC-000900003366A"));
  EXPECT_EQ(filas[1].Col(4), QStringLiteral("CHEQUES DE TERCEROS"));
  EXPECT_EQ(filas[1].Col(5), QStringLiteral("CH-0033361 (20123456786)"));
  EXPECT_EQ(filas[1].Col(6), QStringLiteral("3371-BANCO DEL RECIBO"));
  EXPECT_EQ(filas[1].Col(8), QStringLiteral("800,00"));
  EXPECT_EQ(filas[1].Col(10), QStringLiteral("   1"));
  EXPECT_EQ(filas[2].Col(2), kNulo) << "past the applications the line has only its value";
  EXPECT_EQ(filas[2].Col(4), QStringLiteral("TARJETA RECIBOS(Propio)"));
  EXPECT_EQ(filas[2].Col(5), QStringLiteral("CUP33"));
  EXPECT_EQ(filas[2].Col(7), QStringLiteral(" Nro Cuotas 3"));
  EXPECT_EQ(filas[2].Col(6), kNulo) << "no member number";
  // Rows 3 to 5 belong to the accounts 1.1.3374, 1.1.3377 and 1.1.3378, whose amounts appear in
  // the formulas only.
  for (size_t i = 3; i < filas.size(); ++i) {
    EXPECT_EQ(filas[i].Col(4), kNulo) << "a retention prints no value";
    EXPECT_EQ(filas[i].Col(8), kNulo);
  }
  for (const auto& f : filas) {
    EXPECT_EQ(f.tipo, QStringLiteral("1"));
    EXPECT_EQ(f.tc, QStringLiteral("CB"));
    EXPECT_EQ(f.idComprobante, kSuc + kNro + kLetra);
  }
  ASSERT_EQ(formulas.size(), 13);
  EXPECT_EQ(formulas[0], QStringLiteral("Caller"));
  // The invoices' full amounts, 1500 + 2500, with the first counted once despite its two
  // applications. The applied total in the next formula is 1000 + 500 + 1234.50 = 2734.50.
  EXPECT_EQ(formulas[1], QStringLiteral("Prm_ImporteCpte = '4.000,00'"));
  EXPECT_EQ(formulas[2], QStringLiteral("Prm_ImporteAplicado = '2734.50'")) << "no grouping, a decimal point";
  // The values alone: 1000 cash + 800 cheque + 400 card. The retentions and the sales line are
  // left out here, and the amount in words is made from this same figure.
  EXPECT_EQ(formulas[5], QStringLiteral("Prm_ImporteMP = '2.200,00'"));
  EXPECT_EQ(formulas[4], QStringLiteral("Prm_ImporteEnLetras = 'Dos Mil Doscientos Pesos Con 00/100'"));
  EXPECT_EQ(Formula(formulas, "Prm_RetIVA"), QStringLiteral("Prm_RetIVA = '80,00'")) << "IVA and other retentions";
  EXPECT_EQ(Formula(formulas, "Prm_RetSUSS"), QStringLiteral("Prm_RetSUSS = '20,00'"));
  EXPECT_EQ(Formula(formulas, "Prm_Concepto"), QStringLiteral("Prm_Concepto = 'Cobro de facturas'"));
  // 2200 + 50 + 20 + 30 - 2734.50
  EXPECT_EQ(formulas[12], QStringLiteral("TOTAL =  '-434,50'"));
}

TEST_P(Recibos, APaymentWithoutApplicationsIsAnAdvanceAndFillsAndCopiesItsPage) {
  // On a payment the credit side is the money paid out, so H 700 prints as 700 and D 100 as -100.
  // With nothing applied, the whole 600 is the advance.
  Asientos(QStringLiteral("PG"), {{"1.1.3371", "H", "700", "Anticipo a cuenta"}, {"1.1.3371", "D", "100"}});
  QStringList formulas;
  // The type is passed in lower case although the journal rows hold "PG": the rows must still be
  // found, and the print data keeps the type as the caller wrote it. The last two arguments ask
  // for 3 copies of a page of 5 rows; the other tests pass -1 and get no fill rows.
  ASSERT_TRUE(IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza(QStringLiteral("pg"), kSuc, kNro, kLetra, QString(),
                                                             formulas, 3, 5));
  const auto filas = Filas();
  ASSERT_EQ(filas.size(), 15u) << "two lines and three fill rows, in three copies";
  EXPECT_EQ(filas[0].Col(8), QStringLiteral("700,00"));
  EXPECT_EQ(filas[1].Col(8), QStringLiteral("-100,00")) << "cash on the payment's debit side";
  // A fill row holds two blanks in this column, not a null.
  EXPECT_EQ(filas[2].Col(4), QStringLiteral("  "));
  for (size_t i = 0; i < filas.size(); ++i) {
    // Row i belongs to copy i / 5 + 1 and repeats row i % 5 of the first copy: row 7 is in copy 2
    // and repeats row 2.
    EXPECT_EQ(filas[i].tipo, QString::number(i / 5 + 1));
    EXPECT_EQ(filas[i].Col(4), filas[i % 5].Col(4));
    EXPECT_EQ(filas[i].tc, QStringLiteral("pg"));
  }
  EXPECT_EQ(filas[5].Col(13), kNulo) << "copies carry COLUMNA1 to COLUMNA11 only";
  EXPECT_EQ(Formula(formulas, "Prm_ImporteCpte"), QStringLiteral("Prm_ImporteCpte = '0,00'"));
  EXPECT_EQ(formulas.last(), QStringLiteral("Anticipo =  '600,00'"));
}

TEST_P(Recibos, AForeignValueAtRateZeroLeavesItsQuantityEmptyWithoutAnError) {
  // Two equal amounts that differ only in the rate. At 100 the quantity is 500 / 100 = 5; at 0
  // there is no quotient, so the quantity and its text stay null while the amount still prints.
  Asientos(QStringLiteral("CB"), {{"1.1.3379", "D", "500", "", "   2", "0"}, {"1.1.3379", "D", "500", "", "   2", "100"}});
  QStringList formulas;
  ASSERT_TRUE(IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza(QStringLiteral("CB"), kSuc, kNro, kLetra, QString(),
                                                             formulas, 1, -1));
  const auto filas = Filas();
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0].Col(8), QStringLiteral("500,00"));
  EXPECT_EQ(filas[0].Col(13), kNulo);
  EXPECT_EQ(filas[0].Col(6), kNulo);
  EXPECT_EQ(filas[1].Col(13), QStringLiteral("5"));
  EXPECT_EQ(filas[1].Col(6), QStringLiteral("Cotiz: 100 Cant: 5"));
  // The receipt reports its errors in a dialog, as the next test shows, so an empty record means
  // that the zero rate raised none.
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(Recibos, ARejectedStatementShowsTheErrorDialogAndAbortPrintsNothing) {
  Factura(QStringLiteral("000900003365A"), QStringLiteral("1500"));
  Aplicacion(QStringLiteral("CB"), QStringLiteral("000900003365A"), QStringLiteral("1000"));
  // Without this view the receipt's own query fails in the engine, which is the error wanted here.
  Ejecuta(QStringLiteral("DROP VIEW VE_SALDOAPLICACION"));
  // The reply is queued before the call because the dialog opens inside it. Abort makes the call
  // return false, with neither formulas nor print rows left behind.
  puesto.operador.ResponderMsgBox(ui::vbAbort);
  QStringList formulas;
  EXPECT_FALSE(IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza(QStringLiteral("CB"), kSuc, kNro, kLetra, QString(),
                                                              formulas, 1, -1));
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_TRUE(puesto.operador.Mostradas()[0].titulo.contains(QLatin1String("GeneraAuxiliarRecibo_PagoCobranza")));
  EXPECT_EQ(formulas.size(), 0);
  EXPECT_TRUE(Filas().empty());
}

// The TEST_P bodies above run only through this line, once for each engine in kMotores.
INSTANTIATE_TEST_SUITE_P(Motores, Recibos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// The entries of a saved voucher on the demo company, on both engines: the journal lines of the
// sales entry (their columns by block), the collection entry of a sale paid at once with its
// receipt, the refusals of a missing account, and the customer's running balance of a
// point-of-sale base.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <atomic>
#include <thread>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "voucher/form/widgets/GrabacionVentana.h"
#include "lookup/maestros/Saldos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/DialogoTotalesFalso.h"
#include "support/ServiciosAsientosFalso.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/VentanaDemo.h"

namespace qxtest {
namespace {

using voucher::GrabacionDeVentana;

// Returns the column names of an INSERT as the text between its first opening bracket and ")
// VALUES (", split at commas. For "INSERT INTO T (A,B) VALUES (1,2)" that is A and B. Nothing is
// trimmed, so a blank written after a comma in the statement would stay in the name and break the
// comparisons with the column blocks below.
QStringList ColumnasDe(const QString& insert) {
  const int a = insert.indexOf(QLatin1Char('('));
  const int b = insert.indexOf(QStringLiteral(") VALUES ("));
  return insert.mid(a + 1, b - a - 1).split(QLatin1Char(','));
}

// Keeps the INSERT statements of one table in their original order, so an index into the result is
// the position of the line within the entry. The blank added after the table name keeps out tables
// whose name merely begins with the same letters. The match is case sensitive and must start at
// the first character of the statement.
QStringList Inserts(const QStringList& lista, const char* tabla) {
  QStringList r;
  for (const QString& s : lista) {
    if (s.startsWith(QStringLiteral("INSERT INTO ") + QLatin1String(tabla) + QLatin1Char(' '))) r << s;
  }
  return r;
}

// The columns that open the journal lines checked here. The tests join the blocks with + and
// compare whole lists, so the order within a block and between blocks counts as much as the names.
const QStringList kCabeza = {"Fecha", "FechaSubDiario", "Mes_Operativo", "[NUMERO ASIENTO]", "Cuenta", "SucursalCuenta",
                             "Secuencia", "CabImporte", "[Debe-Haber]", "Importe", "Periodo", "TC", "Sucursal", "Numero",
                             "Letra", "Tipo_Reg", "Detalle", "Moneda", "cotizacion", "IdVendedor", "IdMotivo"};
// The VAT book columns, expected on the first line of the sales entry and on no other. A receipt's
// lines do not carry them either.
const QStringList kLibroIva = {"CabCuenta", "CabNombre", "CabCuit", "CabCondIVA", "LIVA_TIPO", "LIVA_TOTAL",
                               "LIVA_IMPNETOGRAV", "LIVA_IMPNETONGRAV", "LIVA_IMPIVA", "LIVA_IMPIVAREC", "LIVA_IMPIVA2",
                               "LIVA_IMPIVA3", "LIVA_EXENTO", "LIVA_ITC", "LIVA_RET_GANANCIAS", "LIVA_RET_IBTOS",
                               "LIVA_RET_PERC", "LIVA_ALICIVA", "LIVA_ALICIVAREC", "LIVA_ALICIVA2", "LIVA_ALICIVA3"};
// The bank columns of a cheque line. The block has its own Vencimiento, so a cheque line is
// expected without the single Vencimiento column that the other lines carry between the heading
// and the session block.
const QStringList kBanco = {"IdBanco", "NroComprobanteBancario", "Clearing", "ChPropio", "Vencimiento", "CuentaOrigen"};
// The card columns, which come after the single Vencimiento column and before the session block on
// a card payment's line.
const QStringList kTarjeta = {"TJ_NroSocio", "TJ_NroCupon", "TJ_Cuotas", "TJ_Autorizo", "TJ_Observaciones"};
const QStringList kSesion = {"USUARIO_LOGEADO", "IdCajas", "Unegocio", "FechaHora_Grabacion"};
// The columns naming the voucher a note is applied to. They close the line, after the session
// block, and are expected when the save state names an applied voucher (AP_TC and AP_SucNroLetra).
const QStringList kOrigen = {"Tc_Origen", "CPTE_ORIGEN"};

// Calls the steps of a save one by one instead of saving through the window. Prepara fills the
// window, the totals and the save state; the entry methods append SQL text to
// w->Grabacion.ListaDeSentencias; Ejecuta runs that list against the demo base; Numero and Texto
// read the stored rows back. Until Ejecuta is called, the entries exist only as statements.
class AsientoVenta : public VentanaDemo {
 protected:
  // Extra rows used by single tests: the payment kind EX by the missing account test, the book FP
  // by the proforma test.
  void Filas() override {
    // A payment kind whose account has a blank code; a proforma book.
    base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, "
                                  "MEDIODEPAGO) VALUES (' ', 'SIN CUENTA', 'SIN CUENTA', 'EX', '', 'EF')"));
    base->Ejecutar(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, DEBEHABER, Signo) "
                                  "VALUES ('FP', 1, 'FACTURA PROFORMA', 'Ventas', 'X', 'D', 1)"));
  }

  // Stops when the base fixture left no window, since the lines below would dereference it.
  void SetUp() override {
    VentanaDemo::SetUp();
    if (!w) return;
    // The voucher code sits at the right end of the item's text, after 30 blanks. The tests choose
    // items by position, 0 for the invoice, 1 for the credit note and 2 for the proforma, so these
    // two must be added in this order to a list that holds a single item.
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Nota de Credito") + QString(30, QLatin1Char(' ')) + QStringLiteral("NC"));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Proforma") + QString(30, QLatin1Char(' ')) + QStringLiteral("FP"));
    // Registered before any test asks the totals for their dialog, because Pagos writes the
    // payments into the grid of the dialog that the totals hand out.
    dialogos = std::make_unique<RegistraDialogoFalso>();
  }
  void TearDown() override {
    // Released in the reverse order of SetUp, before the base fixture takes down the window. The
    // reset does nothing when SetUp returned early and the pointer is still empty.
    dialogos.reset();
    VentanaDemo::TearDown();
  }

  // An invoice (or credit note) to the VAT-registered customer 2101: two article lines of 500
  // before VAT, one with its own sales account, at 21 % and 10.5 %, and a discount of 100.
  void Prepara(const QString& tc, const QString& numero, int indiceTipo) {
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(indiceTipo);
    w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2101"));
    w->PoneCampo(QStringLiteral("Nombre"), QStringLiteral("COMERCIAL LOS ANDES S.A."));
    w->PoneCampo(QStringLiteral("DOCUMENTONUMERO"), QStringLiteral("30715556665"));
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("IdMotivoVta"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("IdVendedor"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
    w->PoneCampo(QStringLiteral("NUMERO"), numero);
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    w->PoneCampo(QStringLiteral("CONCEPTO"), QStringLiteral("Venta del dia"));
    ui::FlexGrid& g = *w->MSFlexGrid2;
    // Column 42 is written below, so the grid needs at least 43 columns. It is only ever widened
    // here, never narrowed.
    if (g.Cols() < 43) g.SetCols(43);
    g.SetRows(3);
    // Fills one article row; row 0 is the heading, so articles start at 1. The 2 in column 8 times
    // the 250 in column 20 gives the 500 of each line. Column 42 holds the line's own sales
    // account, and when it is empty the account has to come from somewhere else, such as the sale
    // motive.
    const auto fila = [&](int f, const char* codigo, const char* cuenta) {
      g.SetTextMatrix(f, 0, QLatin1String(codigo));
      g.SetTextMatrix(f, 8, QStringLiteral("2"));
      g.SetTextMatrix(f, 14, QStringLiteral("0"));
      g.SetTextMatrix(f, 20, QStringLiteral("250"));
      g.SetTextMatrix(f, 42, QLatin1String(cuenta));
    };
    fila(1, "1", "4.1.2.01");
    fila(2, "2", "");
    voucher::clsTotales& t = w->Totales();
    // The figures must agree with one another or the entry will not balance: 1000 net, plus 105
    // (21 % of 500), plus 52.5 (10.5 % of 500), less the discount of 100, gives the total of
    // 1057.5. The VAT is that of the full lines, before the discount. FromRaw counts
    // ten-thousandths, so 525000 is 52.5 and 10575000 is 1057.5.
    t.mRepuestosSinIVA = vb::Currency(1000);
    t.mNetoGravado = vb::Currency(1000);
    t.mImporteIVA = vb::Currency(105);
    t.mImporteIVA2 = vb::Currency::FromRaw(525000);
    t.mAlicIVA = QStringLiteral("21");
    t.mAlicIVA2 = QStringLiteral("10.5");
    t.mImporteDescuento = vb::Currency(100);
    t.mTotal = vb::Currency::FromRaw(10575000);
    voucher::EstadoGrabacion& e = w->Grabacion;
    // Replaces the whole save state, so a test may call Prepara several times and start each time
    // with an empty statement list. Whatever a test wants in that state (Modificando, Marca,
    // AP_TC, another CondIVA) must therefore be set after Prepara. The totals are not replaced:
    // fields not assigned above, such as mTotalCobrado, mTotalDebitos or mServiciosSinIVA, keep
    // the value of the previous round.
    e = voucher::EstadoGrabacion();
    e.TC = tc;
    // The voucher's identifier is 13 characters long: four of point of sale, eight of number and
    // one of letter, as in 000100000123A.
    e.SucNroLetra = QStringLiteral("0001") + numero + QStringLiteral("A");
    // The state holds the VAT condition right-aligned in four characters, while the window's field
    // above holds the bare "1".
    e.CondIVA = QStringLiteral("   1");
    e.AfectaLibroDeIVA = true;
    e.GeneraAsientoVentas = true;
    w->Comprobante.ErrorValidacion = false;
    // Comes last because it starts the entry from the state just filled. The tests that change the
    // applied voucher or the exchange rate afterwards call it again before building the entry.
    GrabacionDeVentana(*w)->ReiniciaAsiento();
  }

  // The payment grid of the totals dialog: cash and a card.
  void Pagos(const QString& efectivo, const QString& tarjeta) {
    // Each grid row is one payment: column 0 has its kind and column 7 its amount as typed text
    // with a decimal comma, such as 557,5. The card row's column 10 is the coupon number that the
    // receipt test reads back as TJ_NROCUPON. A row with amount 0 produces no journal line, which
    // lets a test pass "0" for the card when everything is paid in cash.
    voucher::clsTotales& t = w->Totales();
    t.mTienePagos = true;
    ui::FlexGrid& g = t.FrmMvVTotales().GrillaMediosPago();
    g.SetCols(18);
    g.SetRows(3);
    g.SetTextMatrix(1, 0, QStringLiteral("EF"));
    g.SetTextMatrix(1, 7, efectivo);
    g.SetTextMatrix(2, 0, QStringLiteral("VI"));
    g.SetTextMatrix(2, 7, tarjeta);
    g.SetTextMatrix(2, 9, QStringLiteral("4509"));
    g.SetTextMatrix(2, 10, QStringLiteral("778"));
    g.SetTextMatrix(2, 12, QStringLiteral("AUT55"));
  }

  // Runs the statements as one script, in list order, on the program's own main connection and not
  // on the one the checks read through. The number of affected rows is of no interest to the tests
  // and is dropped.
  void Ejecuta(const QStringList& lista) {
    QString script = lista.join(QStringLiteral("\r\n"));
    long filas = 0;
    ModGlobal::Estado().DbDllPrincipal().EjecutaConsultaSQL(script, filas);
  }
  // Gives -1 when the query finds no row, so a missing line cannot pass for a stored zero.
  double Numero(const QString& sql) {
    const auto v = base->Dato(sql);
    return v ? util::TextoANumero(*v) : -1;
  }
  // Trims the value, so a code stored padded as "   1" compares equal to "1". A query without a
  // row gives a marker text that no expected value matches, which keeps a missing row apart from
  // an empty column.
  QString Texto(const QString& sql) {
    const auto v = base->Dato(sql);
    return v ? vb::Trim(util::TextoCampo(*v)) : QStringLiteral("<sin fila>");
  }

  std::unique_ptr<RegistraDialogoFalso> dialogos;
};

// Checks the entry twice: first as statements, by count, columns and running totals, and then as
// rows after the script has run.
TEST_P(AsientoVenta, LaFacturaBalanceaYSoloSuPrimeraLineaLlevaElLibroDeIva) {
  Prepara(QStringLiteral("FC"), QStringLiteral("00000123"), 0);
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoVentasCpte()) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  const QStringList lineas = Inserts(w->Grabacion.ListaDeSentencias, "MV_ASIENTOS");
  ASSERT_EQ(lineas.size(), 5);  // customer, VAT, two sales accounts, discount
  EXPECT_EQ(ColumnasDe(lineas[0]), kCabeza + kLibroIva + QStringList{"Vencimiento"} + kSesion);
  for (int i = 1; i < lineas.size(); ++i) {
    EXPECT_EQ(ColumnasDe(lineas[i]), kCabeza + QStringList{"Vencimiento"} + kSesion) << i;
  }
  // Debit is the customer's 1057.5 plus the discount of 100; credit is the VAT of 157.5 plus two
  // sales lines of 500. Both sides come to 1157.5, which is 11575000 in ten-thousandths.
  EXPECT_EQ(w->Grabacion.Asiento.AstTotalDebe, vb::Currency::FromRaw(11575000));
  EXPECT_EQ(w->Grabacion.Asiento.AstTotalHaber, vb::Currency::FromRaw(11575000));

  Ejecuta(w->Grabacion.ListaDeSentencias);
  const QString de = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '00000123' ");
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*)") + de), 5);
  // Listed in the order the lines must be written, since the loop below gives them the sequence
  // numbers 1 to 5. The VAT line adds both rates (105 + 52.5), and the second article, which has
  // no account of its own, falls to 4.1.1.01.
  const struct {
    const char* cuenta;
    const char* lado;
    double importe;
  } esperadas[] = {{"2101", "D", 1057.5}, {"2.1.3.01", "H", 157.5}, {"4.1.2.01", "H", 500}, {"4.1.1.01", "H", 500},
                   {"4.1.1.09", "D", 100}};
  int secuencia = 1;
  for (const auto& x : esperadas) {
    const QString fila = de + QStringLiteral("AND SECUENCIA = ") + QString::number(secuencia++);
    EXPECT_EQ(Texto(QStringLiteral("SELECT CUENTA") + fila), QLatin1String(x.cuenta));
    EXPECT_EQ(Texto(QStringLiteral("SELECT [DEBE-HABER]") + fila), QLatin1String(x.lado));
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE") + fila), x.importe);
  }
  const QString primera = de + QStringLiteral("AND SECUENCIA = 1");
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT LIVA_TOTAL") + primera), 1057.5);
  // The VAT book keeps the two rates in separate columns, so the second shows 52.5 here although
  // the journal's VAT line carries their sum of 157.5.
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT LIVA_IMPIVA2") + primera), 52.5);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT LIVA_ALICIVA2") + primera), 10.5);
  EXPECT_EQ(Texto(QStringLiteral("SELECT CABCUIT") + primera), QStringLiteral("30715556665"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT LIVA_TIPO") + primera), QStringLiteral("Ventas"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDVENDEDOR") + primera), QStringLiteral("1"));
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*)") + de + QStringLiteral("AND CABCUENTA IS NOT NULL")), 1);
  EXPECT_EQ(Texto(QStringLiteral("SELECT DETALLE") + primera), QStringLiteral("Venta del dia"));
}

// Uses the same amounts as the invoice test. The credit note reverses the sides of the journal
// lines, whose amounts stay positive, while in the VAT book the sides do not exist and the amounts
// themselves turn negative: LIVA_TOTAL is -1057.5 and CABIMPORTE 1057.5 on the same row.
TEST_P(AsientoVenta, LaNotaDeCreditoInvierteLosLadosYElLibroDeIva) {
  Prepara(QStringLiteral("NC"), QStringLiteral("00000124"), 1);
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoVentasCpte()) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  Ejecuta(w->Grabacion.ListaDeSentencias);
  const QString de = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'NC' AND NUMERO = '00000124' ");
  EXPECT_EQ(Texto(QStringLiteral("SELECT [DEBE-HABER]") + de + QStringLiteral("AND CUENTA = '2101'")), QStringLiteral("H"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT [DEBE-HABER]") + de + QStringLiteral("AND CUENTA = '2.1.3.01'")), QStringLiteral("D"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT [DEBE-HABER]") + de + QStringLiteral("AND CUENTA = '4.1.1.01'")), QStringLiteral("D"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT [DEBE-HABER]") + de + QStringLiteral("AND CUENTA = '4.1.1.09'")), QStringLiteral("H"));
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT LIVA_TOTAL") + de + QStringLiteral("AND SECUENCIA = 1")), -1057.5);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT LIVA_IMPIVA") + de + QStringLiteral("AND SECUENCIA = 1")), -105);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT CABIMPORTE") + de + QStringLiteral("AND SECUENCIA = 1")), 1057.5);
}

TEST_P(AsientoVenta, LaVentaPagadaEnEfectivoYTarjetaLlevaSuRecibo) {
  Prepara(QStringLiteral("FC"), QStringLiteral("00000125"), 0);
  // The sales entry has to be built first: the collection entry adds its lines to the same
  // statement list and the same entry state.
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoVentasCpte());
  voucher::clsTotales& t = w->Totales();
  // Collected and debits are both set to the full total. If the debits were larger, the collection
  // entry would stop to ask the operator whether to go on.
  t.mTotalCobrado = t.mTotal;
  t.mTotalDebitos = t.mTotal;
  Pagos(QStringLiteral("500"), QStringLiteral("557,5"));
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoCobranzaCpte()) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  const voucher::EstadoAsiento& a = w->Grabacion.Asiento;
  EXPECT_EQ(a.TCRecibo, QStringLiteral("CBCT"));
  // Building the receipt leaves its own type, CBCT, in the save state, but SucNroLetra still names
  // the invoice. Code that needs the sale's type afterwards has to put it back, as the balance
  // test does before calling ActualizaAcumulador.
  EXPECT_EQ(w->Grabacion.TC, QStringLiteral("CBCT"));
  ASSERT_EQ(a.IdComprobanteRecibo.size(), 13);
  EXPECT_TRUE(a.IdComprobanteRecibo.startsWith(QStringLiteral("0001")));
  EXPECT_TRUE(a.IdComprobanteRecibo.endsWith(QStringLiteral("A")));
  EXPECT_EQ(a.CobradoEfectivo, vb::Currency(500));
  EXPECT_EQ(a.CobradoTarjetas, vb::Currency::FromRaw(5575000));
  EXPECT_EQ(w->Grabacion.SucNroLetra, QStringLiteral("000100000125A"));

  const QStringList lineas = Inserts(w->Grabacion.ListaDeSentencias, "MV_ASIENTOS");
  // Positions 0 to 4 are the sale. The receipt follows with the customer at 5, the cash at 6 and
  // the card at 7, so only the last one is expected to have the card block.
  ASSERT_EQ(lineas.size(), 8);  // five of the sale, three of the receipt
  EXPECT_EQ(ColumnasDe(lineas[5]), kCabeza + QStringList{"Vencimiento"} + kSesion);
  EXPECT_EQ(ColumnasDe(lineas[7]), kCabeza + QStringList{"Vencimiento"} + kTarjeta + kSesion);
  ASSERT_EQ(Inserts(w->Grabacion.ListaDeSentencias, "MV_APLICACION").size(), 1);
  // The receipt's own header row is in the same list.
  QStringList cabeceras;
  for (const QString& x : w->Grabacion.ListaDeSentencias) {
    if (x.contains(QStringLiteral("V_MV_CPTE")) && x.contains(a.IdComprobanteRecibo)) cabeceras << x;
  }
  EXPECT_FALSE(cabeceras.isEmpty());

  // The voucher's own header row, as the header writer leaves it in the script.
  QStringList script = w->Grabacion.ListaDeSentencias;
  script << QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, IMPORTE) VALUES "
                           "('FC', '000100000125A', 0, '2101', 1057.5)");
  Ejecuta(script);
  // The receipt's number is taken from its 13-character identifier: skipping the four of the point
  // of sale and taking eight leaves out the final letter.
  const QString recibo = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'CBCT' AND SUCURSAL = '0001' AND NUMERO = '") +
                         a.IdComprobanteRecibo.mid(4, 8) + QStringLiteral("' ");
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*)") + recibo), 3);
  EXPECT_EQ(Texto(QStringLiteral("SELECT [DEBE-HABER]") + recibo + QStringLiteral("AND CUENTA = '2101'")), QStringLiteral("H"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT CUENTA") + recibo + QStringLiteral("AND SECUENCIA = 2")), QStringLiteral("1.1.01"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT TJ_NROCUPON") + recibo + QStringLiteral("AND SECUENCIA = 3")), QStringLiteral("778"));
  // Pagos writes no number of instalments, so the 1 is the value the line gets when none was
  // entered.
  EXPECT_EQ(Numero(QStringLiteral("SELECT TJ_CUOTAS") + recibo + QStringLiteral("AND SECUENCIA = 3")), 1);
  EXPECT_EQ(Texto(QStringLiteral("SELECT TIPO_REG") + recibo + QStringLiteral("AND SECUENCIA = 1")), QStringLiteral("CAJA"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT DETALLE") + recibo + QStringLiteral("AND SECUENCIA = 1")),
            QStringLiteral("Cob.FC 000100000125A"));
  // The receipt is the row's own voucher and the invoice its origin. A credit note paid back is
  // recorded the other way round, as the cheque test shows.
  const QString ap = QStringLiteral(" FROM MV_APLICACION WHERE TC = 'CBCT' AND TCO_ORIGEN = 'FC' AND NUMERO_ORIGEN = '00000125'");
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE") + ap), 1057.5);
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDCOMPROBANTE") + ap), a.IdComprobanteRecibo);
}

TEST_P(AsientoVenta, UnaCuentaFaltanteTerminaLaGrabacionConSuMensaje) {
  // The sale motive has no accounts for VAT condition 9.
  Prepara(QStringLiteral("FC"), QStringLiteral("00000126"), 0);
  // Only the heading row remains, so no article line can supply an account of its own and the
  // motive has to provide it.
  w->MSFlexGrid2->SetRows(1);
  w->Grabacion.CondIVA = QStringLiteral("   9");
  EXPECT_FALSE(GrabacionDeVentana(*w)->AsientoVentasCpte());
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(puesto.operador.Ultima().prompt,
            QStringLiteral("No se han informado cuentas para este Motivo de Venta y/o la condicion de IVA del Cliente"));
  EXPECT_EQ(Inserts(w->Grabacion.ListaDeSentencias, "MV_ASIENTOS").size(), 0);

  // A payment kind whose account has no code.
  Prepara(QStringLiteral("FC"), QStringLiteral("00000127"), 0);
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoVentasCpte());
  voucher::clsTotales& t = w->Totales();
  t.mTotalCobrado = t.mTotal;
  t.mTotalDebitos = t.mTotal;
  Pagos(QStringLiteral("500"), QStringLiteral("557,5"));
  // EX is the kind that Filas added with a blank account code. The sales entry has already been
  // built at this point, so the refusal comes from the collection entry alone.
  t.FrmMvVTotales().GrillaMediosPago().SetTextMatrix(1, 0, QStringLiteral("EX"));
  EXPECT_FALSE(GrabacionDeVentana(*w)->AsientoCobranzaCpte());
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(puesto.operador.Ultima().prompt,
            QStringLiteral("No se ha informado la Cuenta Caja Efectivo, corrija esto desde configuracion y vuelva a intentarlo"));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atencion!!!"));
  // Ejecuta is not called in this test, so the zero also shows that the entry methods themselves
  // write nothing to the journal table; they only collect statements.
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE NUMERO IN ('00000126', '00000127')")), 0);
}

// An entry already stored under the voucher's number: when a voucher is stored under that number
// too, another workstation took it since it was checked (a collision the save loop numbers again,
// without a message); an entry alone is refused with its message.
TEST_P(AsientoVenta, UnAsientoYaGrabadoEsColisionSiOtraEstacionGraboElComprobante) {
  struct Caso {
    const char* numero;
    bool comprobanteGuardado;
  };
  for (const Caso& c : {Caso{"00000128", true}, Caso{"00000129", false}}) {
    SCOPED_TRACE(c.numero);
    const QString numero = QLatin1String(c.numero);
    // The stored entry belongs to another customer, 2109, and shares only the voucher's type and
    // number with the one being saved. Its month 3 and entry number 7 are what the message below
    // shows as "03 - 000007".
    base->Ejecutar(QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], "
                                  "IMPORTE, [NUMERO ASIENTO], MES_OPERATIVO, PERIODO, TIPO_REG) VALUES ('2109', 'FC', '0001', '%1', "
                                  "'A', 1, '10/03/2026', 'D', 100, 7, 3, 2026, 'VTAS')")
                       .arg(numero));
    if (c.comprobanteGuardado) {
      base->Ejecutar(
          QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('FC', '0001%1A', '2109')").arg(numero));
    }
    Prepara(QStringLiteral("FC"), numero, 0);
    // Clears the messages of the previous round, so that the check for no message at all covers
    // this case only. An answer is then prepared just for the case that is expected to ask.
    puesto.operador.Limpiar();
    if (!c.comprobanteGuardado) puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("El comprobante ya ha Sido Cargado"));
    // Both cases fail and set ErrorValidacion; only ColisionNumeracion tells them apart. It must
    // stay false for the lone entry, because numbering the voucher again is meant for the case
    // where another station took the number.
    EXPECT_FALSE(GrabacionDeVentana(*w)->AsientoVentasCpte());
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(w->Grabacion.ColisionNumeracion, c.comprobanteGuardado);
    if (c.comprobanteGuardado) {
      EXPECT_TRUE(puesto.operador.Mostradas().empty()) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
    } else {
      EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("El comprobante ya ha Sido Cargado. Asiento 03 - 000007"));
    }
    EXPECT_EQ(Inserts(w->Grabacion.ListaDeSentencias, "MV_ASIENTOS").size(), 0);
  }
}

TEST_P(AsientoVenta, LaProformaSinRegistracionNumeraSuReciboEnSuPuntoDeVenta) {
  Prepara(QStringLiteral("FP"), QStringLiteral("00000003"), 2);
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0009"));
  w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("X"));
  w->Grabacion.SucNroLetra = QStringLiteral("000900000003X");
  // An earlier save's sales entry left another point of sale and register behind.
  w->Grabacion.Asiento.AstSucursal = QStringLiteral("0001");
  w->Grabacion.Asiento.AstTipoReg = QStringLiteral("VTAS");
  voucher::clsTotales& t = w->Totales();
  t.mTotalCobrado = t.mTotal;
  t.mTotalDebitos = t.mTotal;
  // Everything is in cash and the card amount is 0, so the receipt has two lines, the customer and
  // the cash, which is the count expected after the script has run.
  Pagos(QStringLiteral("1057,5"), QStringLiteral("0"));
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoCobranzaCpte()) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  const voucher::EstadoAsiento& a = w->Grabacion.Asiento;
  EXPECT_EQ(a.TCRecibo, QStringLiteral("CBFP"));
  // The point of sale must come from this voucher, 0009, and not from the 0001 left in
  // AstSucursal. No sales entry is built in this test, so nothing before the collection entry
  // would have replaced the old value.
  EXPECT_TRUE(a.IdComprobanteRecibo.startsWith(QStringLiteral("0009"))) << a.IdComprobanteRecibo.toStdString();
  EXPECT_EQ(a.AstTipoReg, QStringLiteral("CAJA"));
  Ejecuta(w->Grabacion.ListaDeSentencias);
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'CBFP' AND SUCURSAL = '0009'")), 2);
  EXPECT_EQ(Numero(QStringLiteral("SELECT MIN([NUMERO ASIENTO]) FROM MV_ASIENTOS WHERE TC = 'CBFP'")), 1);
}

TEST_P(AsientoVenta, ElSaldoDelPuestoSigueALaFacturaYASuModificacion) {
  ModGlobal::Estado().ServidorTPV = true;
  Prepara(QStringLiteral("FC"), QStringLiteral("00000128"), 0);
  // The mark of the save attempt, which the save writes on the voucher's and its receipt's header.
  w->Grabacion.Marca = QStringLiteral("4b1c2d3e-0000-4000-8000-000000000128");
  voucher::clsTotales& t = w->Totales();
  // 400 of the 1057.5 are collected, which leaves the 657.5 that the checks below expect.
  t.mTotalCobrado = vb::Currency(400);
  t.mTotalDebitos = t.mTotal;
  Pagos(QStringLiteral("400"), QStringLiteral("0"));
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoVentasCpte());
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoCobranzaCpte());
  // The collection entry left the receipt's type in the state, so the sale's own type is put back
  // before the balance is worked out.
  w->Grabacion.TC = QStringLiteral("FC");
  GrabacionDeVentana(*w)->ActualizaAcumulador(w->Grabacion.ListaDeSentencias, QStringLiteral("FC"));
  QStringList script = w->Grabacion.ListaDeSentencias;
  script << QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, IDVENDEDOR, IMPORTE, MARCA_GRABACION) "
                           "VALUES ('FC', '000100000128A', 0, '2101', '   1', 1057.5, '4b1c2d3e-0000-4000-8000-000000000128')");
  // What the customer owed before, by the vouchers and applications the demo holds.
  ModGlobal::Estado().ServidorTPV = false;
  // Read before the script runs, to give the starting point for the comparison after it. With
  // ServidorTPV off the balance is worked out from vouchers and applications; the flag is switched
  // back on at once for the rest of the test.
  const double debia = ModGlobal::SaldoCuenta(QStringLiteral("2101")).ToDouble();
  const double debiaVendedor = ModGlobal::SaldoCuenta(QStringLiteral("2101"), QStringLiteral("1")).ToDouble();
  ModGlobal::Estado().ServidorTPV = true;
  Ejecuta(script);
  const QString saldo = QStringLiteral("SELECT SALDO FROM MA_CUENTAS_SALDOS WHERE CUENTA = '2101' AND IDVENDEDOR = ");
  // The save keeps two running balances, one for the customer as a whole, with an empty seller,
  // and one for the seller, whose code is padded to four characters. They hold only what this save
  // added, 1057.5 less 400, and not the earlier debt in debia.
  EXPECT_DOUBLE_EQ(Numero(saldo + QStringLiteral("''")), 657.5);
  EXPECT_DOUBLE_EQ(Numero(saldo + QStringLiteral("'   1'")), 657.5);
  // Every station reads the same from the vouchers and applications the save wrote.
  ModGlobal::Estado().ServidorTPV = false;
  EXPECT_DOUBLE_EQ(ModGlobal::SaldoCuenta(QStringLiteral("2101")).ToDouble(), debia + 657.5);
  EXPECT_DOUBLE_EQ(ModGlobal::SaldoCuenta(QStringLiteral("2101"), QStringLiteral("1")).ToDouble(), debiaVendedor + 657.5);
  ModGlobal::Estado().ServidorTPV = true;

  // Saved again as a change: the stored version's total and its own receipt's collection are
  // taken back first.
  Prepara(QStringLiteral("FC"), QStringLiteral("00000128"), 0);
  // Set after Prepara, which has just replaced the state with a new one. The update must first
  // take off the stored 1057.5 - 400 and then add the new 1057.5 - 400, leaving 657.5; without the
  // first half the balance would be 1315.
  w->Grabacion.Modificando = true;
  t.mTotalCobrado = vb::Currency(400);
  GrabacionDeVentana(*w)->ActualizaAcumulador(w->Grabacion.ListaDeSentencias, QStringLiteral("FC"));
  Ejecuta(w->Grabacion.ListaDeSentencias);
  EXPECT_DOUBLE_EQ(Numero(saldo + QStringLiteral("''")), 657.5);
  EXPECT_DOUBLE_EQ(Numero(saldo + QStringLiteral("'   1'")), 657.5);
}

TEST_P(AsientoVenta, DosPuestosSumanAlMismoSaldoALaVez) {
  // Both statements are only built here, as text, for the same account and the same empty seller,
  // so that they compete for a single row.
  const QString a = GrabacionDeVentana(*w)->SentenciaSaldo(QStringLiteral("9001"), QString(), vb::Currency(100));
  const QString b = GrabacionDeVentana(*w)->SentenciaSaldo(QStringLiteral("9001"), QString(), vb::Currency(50));
  // Two stations, each in its own transaction on its own connection, the second one waiting on
  // the first's row (the waits run on the real clock).
  vb::SystemClock reloj;
  vb::ScopedClock enUso(reloj);
  ado::Connection uno, dos;
  uno.Open(base->cadena());
  dos.Open(base->cadena());
  std::atomic<bool> fallo{false};
  std::string error;
  uno.BeginTrans();
  uno.Execute(a);
  // The thread catches everything itself, because an exception leaving its function would end the
  // whole test program. The text in error is not guarded: it is read only after join, which makes
  // the thread's writes visible here.
  std::thread otro([&] {
    try {
      dos.BeginTrans();
      dos.Execute(b);
      dos.CommitTrans();
    } catch (const std::exception& e) {
      error = e.what();
      fallo = true;
    } catch (...) {
      fallo = true;
    }
  });
  // Gives the second station time to reach the row while the first transaction is still open.
  // Committing straight away could let the two run one after the other, and the wait would never
  // be exercised.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  uno.CommitTrans();
  otro.join();
  EXPECT_FALSE(fallo) << error;
  // 150 is reached only if the second statement adds its 50 to the 100 already committed. A
  // balance worked out before the wait and written after it would leave 50.
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SALDO FROM MA_CUENTAS_SALDOS WHERE CUENTA = '9001' AND IDVENDEDOR = ''")),
                   150);
  uno.Close();
  dos.Close();
}

TEST_P(AsientoVenta, ElRedondeoYLaCuentaEnConceptos) {
  struct Caso {
    double debe, haber;
    bool linea;
    const char* lado;
  };
  // The adjustment goes on the side that falls short: debit 100 against credit 100.01 asks for
  // 0.01 on the debit side, and the reverse for 0.01 on the credit side. A gap of 0.05 is too
  // large to count as rounding and gets no line, and neither does an entry that already balances.
  const Caso casos[] = {{100, 100.01, true, "D"}, {100.01, 100, true, "H"}, {100.05, 100, false, ""}, {100, 100, false, ""}};
  for (const Caso& c : casos) {
    QString cuenta, lado;
    vb::Currency importe;
    const bool hay =
        GrabacionDeVentana(*w)->AjusteRedondeoAsiento(vb::Currency::FromDouble(c.debe), vb::Currency::FromDouble(c.haber), cuenta, importe, lado);
    EXPECT_EQ(hay, c.linea) << c.debe << " " << c.haber;
    if (!hay) continue;
    EXPECT_EQ(cuenta, QStringLiteral("4.3.01"));
    EXPECT_EQ(lado, QLatin1String(c.lado));
    EXPECT_EQ(importe, vb::Currency::FromRaw(100));
  }
  ui::FlexGrid& g = *w->MSFlexGrid3;
  if (g.Cols() < 4) g.SetCols(4);
  g.SetRows(3);
  g.SetTextMatrix(1, 0, QStringLiteral("Percepcion"));
  g.SetTextMatrix(1, 1, QStringLiteral("0"));
  g.SetTextMatrix(1, 3, QStringLiteral("4.1.1.06"));
  // The account is in the grid, but its concept has an amount of 0, so it does not count as used.
  // With 12,5 in the same row it does, and the trailing blank in the account asked for makes no
  // difference.
  EXPECT_FALSE(GrabacionDeVentana(*w)->ExisteCuentaEnConceptos(QStringLiteral("4.1.1.06")));
  g.SetTextMatrix(1, 1, QStringLiteral("12,5"));
  EXPECT_TRUE(GrabacionDeVentana(*w)->ExisteCuentaEnConceptos(QStringLiteral("4.1.1.06 ")));
}

TEST_P(AsientoVenta, LaConciliacionDeLaNotaPendienteNoDejaPasarElTextoDelCampo) {
  // A pending supplier credit note of 300 (50 of them on the difference account).
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                "('DATOS', 'CuentaDifMercaderiaIVA', '4.1.1.03', '', 0)"));
  for (const char* fila : {"('2011', 'NCPE', '0001', '00000007', 'X', 1, 'H', 250)", "('4.1.1.03', 'NCPE', '0001', '00000007', 'X', 2, 'H', 50)"}) {
    base->Ejecutar(QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, [DEBE-HABER], IMPORTE) "
                                  "VALUES ") +
                   QLatin1String(fila));
  }
  qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral("NCPE"));
  w->PoneCampo(QStringLiteral("AP_SUCURSAL"), QStringLiteral("0001"));
  w->PoneCampo(QStringLiteral("AP_NUMERO"), QStringLiteral("00000007"));
  w->PoneCampo(QStringLiteral("AP_LETRA"), QStringLiteral("X"));
  w->Totales().mOtrosSinIVA = vb::Currency(250);
  // The list starts with one empty element, so index 0 is that element and the statements added
  // begin at 1. The size of 5 expected below therefore means four statements.
  QStringList lista{QString()};
  GrabacionDeVentana(*w)->ConciliaNCPE(lista);
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  ASSERT_EQ(lista.size(), 5);
  EXPECT_TRUE(lista[1].startsWith(QStringLiteral("DELETE MV_APLICACION WHERE TC = 'NCPE' AND SUCURSAL = '0001'")));

  // An apostrophe typed in the applied voucher's number stays inside its literal.
  w->PoneCampo(QStringLiteral("AP_NUMERO"), QStringLiteral("0' OR '1'='1"));
  // No note has the number typed here, so the operator is asked. Answering no sets ErrorValidacion
  // and leaves the list with its single empty element; answering yes goes on and adds the
  // statements.
  puesto.operador.ResponderMsgBox(ui::vbNo);
  lista = QStringList{QString()};
  GrabacionDeVentana(*w)->ConciliaNCPE(lista);
  EXPECT_TRUE(w->Comprobante.ErrorValidacion) << "the refusal ends the save at the sales entry";
  EXPECT_EQ(lista.size(), 1);
  w->Comprobante.ErrorValidacion = false;
  puesto.operador.ResponderMsgBox(ui::vbYes);
  GrabacionDeVentana(*w)->ConciliaNCPE(lista);
  ASSERT_GE(lista.size(), 3);
  // Each apostrophe typed is doubled, so the whole text remains a single literal that is compared
  // with the number. No stored note has that number, and the count of NCPE lines taken before and
  // after the script stays the same.
  EXPECT_TRUE(lista[1].contains(QStringLiteral("NUMERO = '0'' OR ''1''=''1'"))) << lista[1].toStdString();
  const double lineas = Numero(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'NCPE'"));
  Ejecuta(lista);
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'NCPE'")), lineas)
      << "no pending note's line is removed";
}

TEST_P(AsientoVenta, ElChequeLlevaElBloqueDeBancoYLaNotaAplicadaElDeOrigen) {
  Prepara(QStringLiteral("NC"), QStringLiteral("00000129"), 1);
  w->PoneCampo(QStringLiteral("CONCEPTO"), QString());
  w->Grabacion.AP_TC = QStringLiteral("FC");
  w->Grabacion.AP_SucNroLetra = QStringLiteral("000100000002A");
  // The applied voucher was set after Prepara had already started the entry, so the entry is
  // started again. The origin columns are then expected on the sale's lines as well as on the
  // receipt's.
  GrabacionDeVentana(*w)->ReiniciaAsiento();
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoVentasCpte());
  // The concept of the lines defaults to the sale motive's description.
  EXPECT_EQ(w->TextoCampo(QStringLiteral("CONCEPTO")), QStringLiteral("VENTA DE MERCADERIA"));
  voucher::clsTotales& t = w->Totales();
  t.mTotalCobrado = t.mTotal;
  t.mTotalDebitos = t.mTotal;
  t.mTienePagos = true;
  ui::FlexGrid& g = t.FrmMvVTotales().GrillaMediosPago();
  g.SetCols(18);
  g.SetRows(2);
  // Lower case and with a trailing blank on purpose: the kind still has to be recognised as a
  // cheque and lead to its account, 1.1.03.
  g.SetTextMatrix(1, 0, QStringLiteral("ch "));
  g.SetTextMatrix(1, 2, QStringLiteral("7"));
  g.SetTextMatrix(1, 4, QStringLiteral("A"));
  g.SetTextMatrix(1, 5, QStringLiteral("12"));
  g.SetTextMatrix(1, 6, QStringLiteral("20/02/2024"));
  g.SetTextMatrix(1, 7, QStringLiteral("1057,5"));
  g.SetTextMatrix(1, 8, QStringLiteral("48"));
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoCobranzaCpte()) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  const QStringList lineas = Inserts(w->Grabacion.ListaDeSentencias, "MV_ASIENTOS");
  // Five lines of the credit note and two of the receipt, the customer and the cheque. The cheque
  // is thus the last one, at position 6.
  ASSERT_EQ(lineas.size(), 7);
  EXPECT_EQ(ColumnasDe(lineas[1]), kCabeza + QStringList{"Vencimiento"} + kSesion + kOrigen);
  EXPECT_EQ(ColumnasDe(lineas[6]), kCabeza + kBanco + kSesion + kOrigen);
  QStringList script = w->Grabacion.ListaDeSentencias;
  script << QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, IMPORTE) VALUES "
                           "('NC', '000100000129A', 0, '2101', 1057.5)");
  Ejecuta(script);
  const QString recibo = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'CBCT' AND SUCURSAL = '0001' AND NUMERO = '") +
                         w->Grabacion.Asiento.IdComprobanteRecibo.mid(4, 8) + QStringLiteral("' ");
  // A credit note paid back: the customer on the debit side, the cheque on the credit side.
  EXPECT_EQ(Texto(QStringLiteral("SELECT [DEBE-HABER]") + recibo + QStringLiteral("AND SECUENCIA = 1")), QStringLiteral("D"));
  const QString cheque = recibo + QStringLiteral("AND SECUENCIA = 2");
  EXPECT_EQ(Texto(QStringLiteral("SELECT [DEBE-HABER]") + cheque), QStringLiteral("H"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT CUENTA") + cheque), QStringLiteral("1.1.03"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDBANCO") + cheque), QStringLiteral("7"));
  // Joined from two cells of the payment row, the "A" of column 4 and the "12" of column 5.
  EXPECT_EQ(Texto(QStringLiteral("SELECT NROCOMPROBANTEBANCARIO") + cheque), QStringLiteral("A-12"));
  EXPECT_EQ(Numero(QStringLiteral("SELECT CHPROPIO") + cheque), 1);
  EXPECT_EQ(Numero(QStringLiteral("SELECT CLEARING") + cheque), 48);
  EXPECT_EQ(Texto(QStringLiteral("SELECT CUENTAORIGEN") + cheque), QStringLiteral("2101"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT TC_ORIGEN") + cheque), QStringLiteral("FC"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT CPTE_ORIGEN") + cheque), QStringLiteral("000100000002A"));
  // The credit note applies to the receipt.
  EXPECT_EQ(Texto(QStringLiteral("SELECT TCO_ORIGEN FROM MV_APLICACION WHERE TC = 'NC' AND NUMERO = '00000129'")),
            QStringLiteral("CBCT"));
  EXPECT_EQ(w->Grabacion.Asiento.TCRecibo, QStringLiteral("CBCT"));
}

TEST_P(AsientoVenta, LosDebitosMayoresAlCobroPreguntanYElDesbalanceDetiene) {
  Prepara(QStringLiteral("FC"), QStringLiteral("00000130"), 0);
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoVentasCpte());
  voucher::clsTotales& t = w->Totales();
  t.mTotalCobrado = vb::Currency(500);
  t.mTotalDebitos = t.mTotal;
  Pagos(QStringLiteral("500"), QStringLiteral("0"));
  // Debits of 1057.5 against 500 collected bring up the question. With no as the answer the
  // collection entry returns false, and this question is the last message shown.
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("La suma de Debitos Supera el Total Cobrado"));
  EXPECT_FALSE(GrabacionDeVentana(*w)->AsientoCobranzaCpte());
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("La suma de los Debitos supera el Total Cobrado!"));

  // Yes goes on; a cash row 0.3 short of the amount collected does not balance.
  Prepara(QStringLiteral("FC"), QStringLiteral("00000131"), 0);
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoVentasCpte());
  // Prepara does not touch mTotalDebitos, so it still holds 1057.5 and the same question comes up
  // again, this time answered with yes. The entry then fails for another reason: 500 on the
  // customer's side against 499.7 in cash.
  t.mTotalCobrado = vb::Currency(500);
  Pagos(QStringLiteral("499,7"), QStringLiteral("0"));
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("La suma de Debitos Supera el Total Cobrado"));
  EXPECT_FALSE(GrabacionDeVentana(*w)->AsientoCobranzaCpte());
  EXPECT_TRUE(puesto.operador.Ultima().prompt.startsWith(
      QStringLiteral("Atencion el asiento de cobranza no Balancea Verifique los datos ingresados!!!!\r\rCliente 2101  H 500")))
      << puesto.operador.Ultima().prompt.toStdString();

  // 0.2 short passes.
  Prepara(QStringLiteral("FC"), QStringLiteral("00000132"), 0);
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoVentasCpte());
  t.mTotalCobrado = vb::Currency(500);
  // Debits are brought down to the 500 collected, so nothing is asked and only the difference of
  // 0.2 is put to the test. Together with the 0.3 refused above, this places the tolerance between
  // the two.
  t.mTotalDebitos = vb::Currency(500);
  Pagos(QStringLiteral("499,8"), QStringLiteral("0"));
  EXPECT_TRUE(GrabacionDeVentana(*w)->AsientoCobranzaCpte());
}

TEST_P(AsientoVenta, LaDevolucionAlProveedorVuelveALaVentanaHastaQueSeGrabe) {
  ServiciosAsientosFalso entrada;
  entrada.vecesSinGrabar = 1;
  Prepara(QStringLiteral("RM"), QStringLiteral("00000040"), 0);
  w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2011"));
  w->MSFlexGrid2->SetTextMatrix(1, 36, QStringLiteral("10,5"));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Se genera un comprobante pendiente NCPE"));
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Desea cancelar la emision de Nota de Credito pendiente?"));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Se genera un comprobante pendiente NCPE"));
  w->DatosDevolucionProveedores();
  ASSERT_EQ(entrada.vistas.size(), 2u);
  // The rate comes from column 36 of the article row, typed with a decimal comma. The amount is
  // the 1000 before VAT that Prepara put in the totals, with the discount not taken off.
  EXPECT_DOUBLE_EQ(entrada.vistas[0].TasaIVA, 10.5);
  EXPECT_EQ(entrada.vistas[0].Proveedor, QStringLiteral("2011"));
  EXPECT_EQ(entrada.vistas[0].ImporteFCC, vb::Currency(1000));
  EXPECT_EQ(entrada.vistas[0].Concepto, QStringLiteral("Por Devolucion Remito: 0001 00000040A COMERCIAL LOS ANDES S.A."));
  EXPECT_FALSE(entrada.vistas[0].NDPR);
  EXPECT_EQ(w->Grabacion.Asiento.NcpeSuc, QStringLiteral("0001"));
  EXPECT_FALSE(w->Grabacion.Asiento.NcpeSqlTemp.isEmpty());
}

TEST_P(AsientoVenta, ElDialogoDeTotalesSeDescartaAlTerminarLaGrabacion) {
  voucher::clsTotales& t = w->Totales();
  t.FrmMvVTotales();
  ASSERT_TRUE(t.HayFrmMvVTotales());
  // Kept before the window discards the dialog, so that its record of calls can still be read
  // afterwards.
  auto dialogo = dialogos->hechos.back();
  w->DescargarFormTotales();
  EXPECT_FALSE(t.HayFrmMvVTotales());
  EXPECT_TRUE(dialogo->llamadas.contains(QStringLiteral("Unload")));
  // Discarding when there is no dialog left must do nothing, and must not create a new one.
  w->DescargarFormTotales();
  EXPECT_FALSE(t.HayFrmMvVTotales());
}

TEST_P(AsientoVenta, UnReciboYaGuardadoPasaAlNumeroSiguienteAlMayor) {
  // Receipts 1, 2 and 7 of point of sale 0001 and number 9 of 0002. The next one has to be 8: gaps
  // such as 3 are not filled, and the higher number of the other point of sale does not count.
  for (const char* id : {"000100000001A", "000100000002A", "000100000007A", "000200000009A"}) {
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, IMPORTE) VALUES ('CBCT', '") +
                   QLatin1String(id) + QStringLiteral("', 0, '2101', 1)"));
  }
  Prepara(QStringLiteral("FC"), QStringLiteral("00000133"), 0);
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoVentasCpte());
  voucher::clsTotales& t = w->Totales();
  t.mTotalCobrado = t.mTotal;
  t.mTotalDebitos = t.mTotal;
  Pagos(QStringLiteral("1057,5"), QStringLiteral("0"));
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoCobranzaCpte()) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(w->Grabacion.Asiento.IdComprobanteRecibo, QStringLiteral("000100000008A"));
}

TEST_P(AsientoVenta, LasCuentasDeVentaSegunLaLineaLaImputacionOElMotivo) {
  // The motive's services account for exempt services (VAT condition "   4") differs.
  base->Ejecutar(QStringLiteral("UPDATE V_TA_INPUT_VENTAS SET Servicios = '4.1.2.02' WHERE IdMotivoVta = '   1' AND CondIva = '   4'"));
  struct Caso {
    const char* nombre;
    const char* cuentaFila1;
    const char* cuentaFila2;
    const char* imputacion;
    bool serviciosExentos;
    bool anticipo;
    QStringList esperado;  // "account group amount"
  };
  // The order in which an account is chosen. In the first case both lines name the same account,
  // once with a trailing blank, and merge into one amount of 1000. In the second the voucher's own
  // account takes all but the freight of 30, which has its own. In the third the motive decides,
  // with exempt services on the account set above. An advance replaces them all with its single
  // amount of 75.
  const Caso casos[] = {
      {"lineas con cuenta propia", "4.1.2.01", "4.1.2.01 ", "", false, false, {"4.1.2.01 Repuestos 1000"}},
      {"imputacion", "", "", "4.1.2.03", false, false,
       {"4.1.2.03 Servicios 200", "4.1.2.03 Repuestos 1000", "4.1.1.05 Otros 30", "4.1.2.03 Otros 20"}},
      {"motivo con servicios exentos", "", "", "", true, false,
       {"4.1.2.02 Servicios 200", "4.1.1.01 Repuestos 1000", "4.1.1.05 Otros 30", "4.1.1.03 Otros 20"}},
      {"anticipo", "", "", "", false, true, {"4.1.1.03 Otros 75"}},
  };
  for (const Caso& c : casos) {
    Prepara(QStringLiteral("FC"), QStringLiteral("00000140"), 0);
    ui::FlexGrid& g = *w->MSFlexGrid2;
    g.SetTextMatrix(1, 42, QLatin1String(c.cuentaFila1));
    g.SetTextMatrix(2, 42, QLatin1String(c.cuentaFila2));
    w->PoneCampo(QStringLiteral("CodigoImputacion"), QLatin1String(c.imputacion));
    qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkServiciosExentos"))->setChecked(c.serviciosExentos);
    ui::FlexGrid& o = *w->MSFlexGrid3;
    if (o.Cols() < 4) o.SetCols(4);
    o.SetRows(4);
    o.SetTextMatrix(1, 0, QStringLiteral("Flete"));
    o.SetTextMatrix(1, 1, QStringLiteral("30"));
    o.SetTextMatrix(1, 3, QStringLiteral("4.1.1.05"));
    o.SetTextMatrix(2, 0, QStringLiteral("Embalaje"));
    o.SetTextMatrix(2, 1, QStringLiteral("20"));
    // A row without a name is left out, so its 99 must not show up in any result. The two named
    // rows, 30 and 20, make up the 50 given as other items below.
    o.SetTextMatrix(3, 0, QString());
    o.SetTextMatrix(3, 1, QStringLiteral("99"));
    voucher::clsTotales& t = w->Totales();
    if (c.cuentaFila1[0] == 0) t.mServiciosSinIVA = vb::Currency(200);
    // The first case gets no services and no other items. The concept grid is filled all the same,
    // and the expected result shows that its rows add nothing when the total of other items is
    // zero.
    t.mOtrosSinIVA = c.cuentaFila1[0] == 0 ? vb::Currency(50) : vb::Currency();
    t.mImporteFCAnticipo = vb::Currency(75);
    ASSERT_TRUE(GrabacionDeVentana(*w)->CuentasDeVenta(c.anticipo)) << c.nombre;
    QStringList hechas;
    for (const voucher::CuentaVenta& v : w->Grabacion.Asiento.CuentasVenta) {
      hechas << vb::Trim(v.Cuenta) + QLatin1Char(' ') + v.Grupo + QLatin1Char(' ') + v.Importe.ToInvariantText();
    }
    EXPECT_EQ(hechas, c.esperado) << c.nombre;
    // Prepara does not reset these values, so each round puts back what it changed and the next
    // case starts without it.
    t.mServiciosSinIVA = vb::Currency();
    qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkServiciosExentos"))->setChecked(false);
    w->PoneCampo(QStringLiteral("CodigoImputacion"), QString());
    o.SetRows(1);
  }
}

TEST_P(AsientoVenta, ElResponsableNoInscriptoLlevaIvaYSobretasa) {
  Prepara(QStringLiteral("FC"), QStringLiteral("00000141"), 0);
  w->Grabacion.CondIVA = QStringLiteral("   2");
  voucher::clsTotales& t = w->Totales();
  t.mImporteIVARec = vb::Currency(50);
  // The surcharge must also be in the total, or the entry would not balance. Debit is 1107.5 plus
  // the discount of 100; credit is 157.5 of VAT, 50 of surcharge and 1000 of sales; both come to
  // 1207.5.
  t.mTotal = t.mTotal + vb::Currency(50);
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoVentasCpte()) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  const QString listado = w->Grabacion.Asiento.ListadoAsiento;
  EXPECT_TRUE(listado.contains(QStringLiteral("\rIVA 2.1.3.02  H 157.5"))) << listado.toStdString();
  EXPECT_TRUE(listado.contains(QStringLiteral("\rIVAREC 2203  H 50"))) << listado.toStdString();
  EXPECT_EQ(w->Grabacion.Asiento.AstTotalDebe, w->Grabacion.Asiento.AstTotalHaber);
}

TEST_P(AsientoVenta, LaLineaSinVendedorNiUsuarioYConUnConceptoLargo) {
  Prepara(QStringLiteral("FC"), QStringLiteral("00000142"), 0);
  w->PoneCampo(QStringLiteral("IdVendedor"), QString());
  w->PoneCampo(QStringLiteral("CONCEPTO"), QStringLiteral("O'Neil ") + QString(250, QLatin1Char('x')));
  w->PoneCampo(QStringLiteral("Vencimiento"), QStringLiteral("no es fecha"));
  ModGlobal::Estado().UsuarioActual = QString();
  ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("null");
  // Fills one line by hand and appends it directly, without the rest of the sales entry, so that
  // the way each value is written can be checked on its own.
  voucher::EstadoAsiento& a = w->Grabacion.Asiento;
  a.AstCuenta = QStringLiteral("4.1.1.01");
  a.AstDebeHaber = QStringLiteral("X");
  a.AstImporte = vb::Currency(10);
  GrabacionDeVentana(*w)->AgregaRenglonAsiento();
  ASSERT_EQ(w->Grabacion.ListaDeSentencias.size(), 2);
  const QString linea = w->Grabacion.ListaDeSentencias[0];
  // The 9 is the length of " VALUES (" and the last character cut off is the closing bracket.
  // Splitting at commas pairs values with columns only because none of the values used here
  // contains a comma.
  const QStringList valores = linea.mid(linea.indexOf(QStringLiteral(" VALUES (")) + 9).chopped(1).split(QLatin1Char(','));
  const QStringList columnas = ColumnasDe(linea);
  // Looks a value up by its column name. A column that is not in the statement gives index -1 and
  // so an empty text, which fails the comparison without reading outside the list.
  const auto valor = [&](const char* columna) { return valores.value(columnas.indexOf(QLatin1String(columna))); };
  EXPECT_EQ(valor("IdVendedor"), QStringLiteral("Null"));
  EXPECT_EQ(valor("USUARIO_LOGEADO"), QStringLiteral("NULL"));
  EXPECT_EQ(valor("Unegocio"), QStringLiteral("null"));
  EXPECT_EQ(valor("Vencimiento"), QStringLiteral("Null"));
  // The concept is cut to 200 characters first and loses its apostrophe afterwards: "O'Neil "
  // takes 7 and leaves room for 193 of the 250 x. The stored text therefore has 199 characters.
  EXPECT_EQ(valor("Detalle"), QStringLiteral("'ONeil ") + QString(193, QLatin1Char('x')) + QStringLiteral("'"));
  // A side other than D or H writes the line but moves neither total; a zero amount writes none.
  EXPECT_EQ(a.AstTotalDebe, vb::Currency());
  EXPECT_EQ(a.AstTotalHaber, vb::Currency());
  EXPECT_EQ(a.AstSecuencia, 1);
  a.AstImporte = vb::Currency();
  GrabacionDeVentana(*w)->AgregaRenglonAsiento();
  EXPECT_EQ(a.AstSecuencia, 1);
  EXPECT_EQ(w->Grabacion.ListaDeSentencias.size(), 2);
}

TEST_P(AsientoVenta, LaVentaEnOtraMonedaReexpresaSuAsiento) {
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->clear();
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->addItems({QStringLiteral("PESOS"), QStringLiteral("DOLARES")});
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setVisible(true);
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setCurrentIndex(1);
  Prepara(QStringLiteral("FC"), QStringLiteral("00000143"), 0);
  w->Comprobante.MonedaCpte = QStringLiteral("2");
  w->Grabacion.Cotiza = vb::Currency(1000);
  // The rate was changed after Prepara had started the entry, so the entry is started again with
  // it.
  GrabacionDeVentana(*w)->ReiniciaAsiento();
  ASSERT_TRUE(GrabacionDeVentana(*w)->AsientoVentasCpte());
  // The restatement is one statement of the voucher's list, after every journal line it changes.
  const QStringList& lista = w->Grabacion.ListaDeSentencias;
  int restatement = -1, ultimaLinea = -1;
  for (int i = 0; i < lista.size(); ++i) {
    if (lista[i].trimmed().startsWith(QStringLiteral("update mv_asientos set importe = importe * 1000,"))) restatement = i;
    if (lista[i].startsWith(QStringLiteral("INSERT INTO MV_ASIENTOS "))) ultimaLinea = i;
  }
  ASSERT_GE(restatement, 0);
  // The restatement is an UPDATE of stored rows, so any line inserted after it would stay in the
  // voucher's currency.
  EXPECT_GT(restatement, ultimaLinea);
  Ejecuta(w->Grabacion.ListaDeSentencias);
  const QString cliente = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '00000143' AND SECUENCIA = 1");
  // 1057.5 at a rate of 1000 gives 1057500 in the line's amounts and in the VAT book alike. The
  // rate itself is stored as it is, 1000, and is not multiplied.
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT CABIMPORTE") + cliente), 1057500);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE") + cliente), 1057500);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT LIVA_TOTAL") + cliente), 1057500);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT COTIZACION") + cliente), 1000);
  EXPECT_EQ(Texto(QStringLiteral("SELECT MONEDA") + cliente), QStringLiteral("2"));
}

// The tests above are parameterised and run only through this line, once for each engine in
// kMotores. What they expect must therefore hold on every engine listed there.
INSTANTIATE_TEST_SUITE_P(Motores, AsientoVenta, kMotores, NombreMotorParam);

}  // namespace
}  // namespace qxtest

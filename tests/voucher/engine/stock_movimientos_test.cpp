// The stock movement writer on the demo company, on both engines: the rows of a sale and of its
// credit note, lots and balances, the consumption of an article's inputs, the reception stamp of
// a purchase order, an immediate run that fails, the pending quantity of an order line and the
// voucher sign.
#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Biblioteca.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/ServiciosCargaFalsos.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ServiciosStock.h"

namespace {

using qxtest::Motor;

// Closes a lot's name in the grid's lot column, so two lots read "|GEL-A", this character,
// "|GEL-B", this character, "|". The quantity column separates its values with the bar alone.
const QChar kFF = QChar(0x00FF);
// Brings a short code to the 25-wide form the tests store and compare. A literal built without it
// would not match rows written with it.
QString Art(const char* codigo) { return util::CodigoSQL(QString::fromLatin1(codigo), 25); }

// The Stock module as the tests need it: the inputs of V_MA_INSUMOS and a fixed consumption number.
class TrazabilidadDePrueba : public voucher::TrazabilidadStock {
 public:
  // The fixed number is what the consumption test looks for in IDCOMPROBANTE of the PE rows, so
  // the two must change together.
  QString numero = QStringLiteral("000100000007X");
  // Returns whether the article has inputs and leaves them in lista, with one blank element after
  // the last, even when there are none.
  bool IdArticuloTieneInsumos(const QString& IdArticulo, std::vector<voucher::InsumoArticulo>& lista, bool) override {
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    ado::Recordset rs;
    // ORDER BY ID fixes the order in which inputs are consumed, and with it their SECUENCIA: the
    // consumption test expects article 5 to be the second row.
    db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MA_INSUMOS WHERE IDARTICULO = ") +
                          db.SQLValue(vb::Variant(util::CodigoSQL(IdArticulo, 25))) + QStringLiteral(" ORDER BY ID"),
                      rs);
    lista.clear();
    // State 0 is a closed recordset, which has no Eof to ask for, so the state is tested first.
    while (rs.State() != 0 && !rs.Eof()) {
      lista.push_back({util::TextoCampo(rs.Fields(QStringLiteral("IDARTICULOINSUMO"))),
                       util::TextoCampo(rs.Fields(QStringLiteral("IDUNIDADINSUMO"))),
                       util::TextoANumero(util::TextoCampo(rs.Fields(QStringLiteral("CANTIDAD"))))});
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    // Taken before the blank element is added; after it the list is never empty and the answer
    // would be true for an article without inputs.
    const bool hay = !lista.empty();
    lista.push_back({});
    return hay;
  }
  // Ignores its arguments and takes nothing from a register, so repeated calls give the same
  // number.
  QString AsignarNumeroComprobante(const QString&, const QString&, const QString&) override { return numero; }
};

// A Stock module that fails while the inputs are asked for.
class TrazabilidadQueFalla : public voucher::TrazabilidadStock {
 public:
  // Leaves by the raised error and so returns no value. The error surfaces inside ActualizaStock,
  // whose handling of the operator's answer is what the test looks at.
  bool IdArticuloTieneInsumos(const QString&, std::vector<voucher::InsumoArticulo>&, bool) override {
    vb::Raise(5, QStringLiteral("Stock"), QStringLiteral("Invalid procedure call"));
  }
};

// Each test runs once per engine on its own temporary demo database. The usual path is to make
// motor, add grid lines with Linea, call ActualizaStock, pass the collected script to Corre, and
// read the tables back with Valor, Numero or Saldo. The session and the stock services are global
// state, set up here for the writer to find.
class Stock : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.demo = true;
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    // A missing base has two causes kept apart by sinServidor: without a server the test is
    // skipped, unless PostgreSQL is required; any other cause is a failure. Both macros return, so
    // nothing below runs without a base.
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    session::EstadoModGlobal& e = ModGlobal::Estado();
    e.NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    // The writer, the fake Stock module and Corre work through this one global connection, so it
    // must be open before any of them is used.
    base->AbrirEn(e.DbDllPrincipal());
    e.UsuarioActual = QStringLiteral("ADMINISTRADOR");
    // Already in its four-wide form, while the cash desk below is a bare "1"; the invoice test
    // expects both as '   1' in the stored rows.
    e.UnidadNegocioActual = QStringLiteral("   1");
    e.CajaActual = QStringLiteral("1");
    trazabilidad = std::make_shared<TrazabilidadDePrueba>();
    // Installed globally, not handed to motor. A test may put another module here before its run,
    // as the one with the failing inputs does.
    voucher::ServiciosStock::Actual().stock = trazabilidad;
    g.SetCols(100);
    // Row 0 is the heading, so the first article line is row 1. Tests that change a cell
    // afterwards count on this.
    g.SetRows(1);
  }
  // The services outlive the fixture; resetting them keeps a module installed by one test from
  // reaching the next.
  void TearDown() override { voucher::ServiciosStock::Actual().Reset(); }

  // An article line: code, quantity, and its lots with their quantities ("" none).
  void Linea(const QString& codigo, const QString& cantidad, const QString& lotes = QString(),
             const QString& cantidades = QString()) {
    // The row count before growing is the index of the new row: with the heading alone it is 1,
    // and the line is called LINEA 1.
    const int fila = g.Rows();
    g.SetRows(fila + 1);
    g.SetTextMatrix(fila, 0, codigo);
    g.SetTextMatrix(fila, 1, QStringLiteral("LINEA ") + QString::number(fila));
    // Column 5 is the unit that reaches IDUNIDAD, as the apostrophe case at the end of the
    // sequence test shows.
    g.SetTextMatrix(fila, 5, QStringLiteral("   1"));
    g.SetTextMatrix(fila, 44, QStringLiteral("   1"));
    g.SetTextMatrix(fila, 6, QStringLiteral("   1"));
    g.SetTextMatrix(fila, 8, cantidad);
    g.SetTextMatrix(fila, 17, QStringLiteral("100"));
    // A line with lots needs the mark in column 23 as well as names and quantities, which are
    // matched by position: "|4|2|" against GEL-A and GEL-B gives 4 and 2. Without lots the three
    // cells stay empty.
    if (!lotes.isEmpty()) {
      g.SetTextMatrix(fila, 23, QStringLiteral("1"));
      g.SetTextMatrix(fila, 24, lotes);
      g.SetTextMatrix(fila, 25, cantidades);
    }
  }
  // Gives an empty text when there is no value, so a missing row fails a comparison with "0"
  // instead of passing for it.
  QString Valor(const QString& sql) {
    const auto v = base->Dato(sql);
    return v ? util::TextoCampo(*v) : QString();
  }
  // Compares a quantity or amount as a number, whatever decimals the engine puts in its text.
  double Numero(const QString& sql) { return util::TextoANumero(Valor(sql)); }
  // The arguments of a run from deposit 1 without technician, collecting or immediate.
  static voucher::ArgumentosStock Argumentos(bool coleccion) {
    voucher::ArgumentosStock a;
    // Given bare on purpose: the run rewrites it as the quoted, padded literal '   1', which the
    // invoice test checks.
    a.IdDeposito = QStringLiteral("1");
    // True leaves the statements in SqlTemp and the tables untouched until Corre; false writes the
    // rows during the call.
    a.GeneraSentenciaSQL = coleccion;
    a.IdTecnico = QStringLiteral("Null");
    return a;
  }
  // Runs a collected script as one transaction. The script begins with its own carriage return, so
  // BEGIN TRANSACTION needs no separator after it, while COMMIT brings one.
  void Corre(const QString& script) {
    QString texto = QStringLiteral("BEGIN TRANSACTION") + script + QStringLiteral("\rCOMMIT TRANSACTION");
    long filas = 0;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    db.EjecutaConsultaSQL(texto, filas);
    // A failed ASSERT returns from this helper alone; the calling test goes on to its own checks.
    ASSERT_EQ(db.gCnn.Errors().Count(), 0) << script.toStdString();
  }
  // Balance in deposit 1 for one lot, or over the article's lots when lote is empty. It uses
  // motor, so a test must make that first.
  double Saldo(const QString& articulo, const QString& lote) {
    QString deposito = QStringLiteral("   1"), unidad;
    return motor->ObtieneStock(articulo, deposito, lote, QString(), QString(), unidad);
  }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::shared_ptr<TrazabilidadDePrueba> trazabilidad;
  qxtest::ServiciosCargaDePrueba carga;
  ui::FlexGrid g;
  // Empty until the test makes it. Being declared last it is destroyed first, while the grid, the
  // services and the base still exist.
  std::unique_ptr<voucher::ClsCmnCptes> motor;
};

TEST_P(Stock, AnInvoiceTakesItsLinesAndLotsOutAndItsCreditNotePutsThemBack) {
  motor = std::make_unique<voucher::ClsCmnCptes>();
  const QString gel = Art("31");
  Linea(Art("21"), QStringLiteral("3"));
  Linea(gel, QStringLiteral("6"), QStringLiteral("|GEL-A") + kFF + QStringLiteral("|GEL-B") + kFF + QStringLiteral("|"),
        QStringLiteral("|4|2|"));
  // The opening stock is 10 in GEL-A and 6 in GEL-B; the expected figures below start from this
  // 16.
  EXPECT_DOUBLE_EQ(Saldo(gel, QString()), 16);

  // The steps depend on their order, since balances carry over. The invoice takes 4 and 2 from the
  // lots (10 to 6, 6 to 4) and 3 of article 21 (24 to 21); the credit note returns the same
  // amounts.
  const struct {
    const char* tc;
    double total, loteA, loteB, plano;  // plano: article 21, without lots, 24 in the opening stock
  } pasos[] = {{"FC", 10, 6, 4, 21}, {"NC", 16, 10, 6, 24}};
  for (const auto& p : pasos) {
    const QString tc = QString::fromLatin1(p.tc);
    // Made anew for each step because the run changes its arguments: the deposit comes back as a
    // quoted literal and SqlTemp is filled.
    voucher::ArgumentosStock a = Argumentos(true);
    a.Cuenta = QStringLiteral("C0001");
    a.IdTecnico = QStringLiteral("Null");
    a.ArtMoneda = QStringLiteral("1");
    a.ArtCotizacion = vb::Currency::FromDouble(1);
    motor->ActualizaStock(g, tc, QStringLiteral("000100000042A"), QStringLiteral("0"), QStringLiteral("15/01/2024"), a);
    ASSERT_FALSE(a.HayError) << p.tc;
    // Nothing ran: the rows are in the script only.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '") + tc + QStringLiteral("' AND IDCOMPROBANTE = '000100000042A'")),
              QStringLiteral("0"));
    EXPECT_TRUE(a.SqlTemp.startsWith(QStringLiteral("\rINSERT INTO V_MV_STOCK(TC,IdComprobante,IdComplemento,Secuencia,")))
        << a.SqlTemp.toStdString();
    // Three rows come of two grid lines: one for article 21, which has no lots, and one for each
    // lot of article 31. Their sequences run from 1 to 3 without a break between lines.
    Corre(a.SqlTemp);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '") + tc + QStringLiteral("' AND IDCOMPROBANTE = '000100000042A'")),
              QStringLiteral("3"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT MIN(SECUENCIA) FROM V_MV_STOCK WHERE TC = '") + tc + QStringLiteral("' AND IDCOMPROBANTE = '000100000042A'")),
              QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT MAX(SECUENCIA) FROM V_MV_STOCK WHERE TC = '") + tc + QStringLiteral("' AND IDCOMPROBANTE = '000100000042A'")),
              QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(Saldo(gel, QString()), p.total) << p.tc;
    EXPECT_DOUBLE_EQ(Saldo(gel, QStringLiteral("GEL-A")), p.loteA) << p.tc;
    EXPECT_DOUBLE_EQ(Saldo(gel, QStringLiteral("GEL-B")), p.loteB) << p.tc;
    EXPECT_DOUBLE_EQ(Saldo(Art("21"), QString()), p.plano) << p.tc;
    // The lot reader must agree with ObtieneStock asked for the same lot.
    EXPECT_DOUBLE_EQ(motor->ObtieneStockLOTE(gel, QStringLiteral("   1"), QStringLiteral("GEL-A")), p.loteA);
    // The prepared arguments come back as the literals used.
    EXPECT_EQ(a.IdDeposito, QStringLiteral("'   1'"));
    // The test gives no reason, so this is the value the run fills in for itself.
    EXPECT_EQ(a.IdMotivoStock, QStringLiteral("   1"));
  }
  // The sale's rows: the line's own data, the cost of the article and the lot's dispatch.
  EXPECT_EQ(Valor(QStringLiteral("SELECT CAST(CANTIDAD AS INT) FROM V_MV_STOCK WHERE TC = 'FC' AND NROLOTE = 'GEL-B'")),
            QStringLiteral("-2"));
  // Linea puts 100 in column 17, so the 900 cannot have come from there.
  EXPECT_EQ(Valor(QStringLiteral("SELECT CAST(COSTO AS INT) FROM V_MV_STOCK WHERE TC = 'FC' AND NROLOTE = 'GEL-B'")),
            QStringLiteral("900"));
  // The row without lots must hold real nulls in lot, series and origin; empty texts would not be
  // counted.
  EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'FC' AND NROLOTE IS NULL AND NROSERIE IS NULL "
                                 "AND TC_ORIGEN IS NULL AND IDCAJA = '   1' AND UNEGOCIO = '   1' AND IDMOTIVOSTOCK = '   1'")),
            QStringLiteral("1"));
}

TEST_P(Stock, AnArticleMadeOfInputsConsumesThemUnderAnInternalVoucher) {
  motor = std::make_unique<voucher::ClsCmnCptes>();
  Linea(Art("30"), QStringLiteral("2"));
  voucher::ArgumentosStock a = Argumentos(true);
  a.ArtMoneda = QStringLiteral("1");
  motor->ActualizaStock(g, QStringLiteral("FC"), QStringLiteral("000100000043A"), QStringLiteral("0"),
                        QStringLiteral("15/01/2024"), a);
  ASSERT_FALSE(a.HayError);
  Corre(a.SqlTemp);
  // The inputs are stored under the internal voucher's type and number, and the sale that caused
  // them is kept in the origin columns.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'PE' AND IDCOMPROBANTE = '000100000007X' AND "
                  "TC_ORIGEN = 'FC' AND IDCOMPROBANTE_ORIGEN = '000100000043A'"),
            QStringLiteral("2"));
  // Quantities are per unit made, times the two sold, and outgoing: one of article 4 gives -2, two
  // of article 5 give -4.
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT CANTIDAD FROM V_MV_STOCK WHERE TC = 'PE' AND IDARTICULO = '") + Art("4") +
                          QStringLiteral("'")),
                   -2);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT CANTIDAD FROM V_MV_STOCK WHERE TC = 'PE' AND IDARTICULO = '") + Art("5") +
                          QStringLiteral("'")),
                   -4);
  // The internal voucher counts its own sequence, so the second input is 2 whatever the sale's
  // line had.
  EXPECT_EQ(Valor(QStringLiteral("SELECT SECUENCIA FROM V_MV_STOCK WHERE TC = 'PE' AND IDARTICULO = '") + Art("5") +
                  QStringLiteral("'")),
            QStringLiteral("2"));
  // The name comes from the input's article, not from the grid, where the line sold is called
  // LINEA 1.
  EXPECT_EQ(Valor(QStringLiteral("SELECT DESCRIPCION FROM V_MV_STOCK WHERE TC = 'PE' AND IDARTICULO = '") + Art("4") +
                  QStringLiteral("'")),
            QStringLiteral("LAVANDINA 1 LITRO"));
  // Holds the code of the article that was made, which ties an input's row to what consumed it.
  EXPECT_EQ(Valor(QStringLiteral("SELECT CONTROLADOPOR FROM V_MV_STOCK WHERE TC = 'PE' AND IDARTICULO = '") + Art("4") +
                  QStringLiteral("'")),
            QStringLiteral("30"));
}

TEST_P(Stock, TheReceptionStampOfAPurchaseOrderGoesWithTheScript) {
  motor = std::make_unique<voucher::ClsCmnCptes>();
  // The order must exist beforehand, because the script stamps a stored row found by type and
  // number.
  base->Ejecutar("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('OC', '000100000009X', 'P0001')");
  Linea(Art("21"), QStringLiteral("5"));
  // Builds the script and runs nothing, so it can be called again after the rollback. The check
  // inside is an EXPECT because an ASSERT cannot return from a function with a result.
  const auto recepcion = [&] {
    voucher::ArgumentosStock a = Argumentos(true);
    a.TcOrigen = QStringLiteral("OC");
    a.ComprobanteOrigen = QStringLiteral("000100000009X");
    a.IdTecnico = QStringLiteral("Null");
    motor->ActualizaStock(g, QStringLiteral("FCC"), QStringLiteral("000200000001A"), QStringLiteral("0"),
                          QStringLiteral("20/01/2024"), a);
    EXPECT_FALSE(a.HayError);
    return a.SqlTemp;
  };
  const QString stamped = QStringLiteral("SELECT COUNT(*) FROM C_MV_CPTE WHERE TC = 'OC' AND FECHARECEPCION IS NOT NULL");
  QString script = recepcion();
  // Collecting alone must leave the order without its stamp.
  EXPECT_EQ(Valor(stamped), QStringLiteral("0"));
  // Rolled back: the order stays as it was.
  {
    // Same wrapping as Corre but rolled back. If the stamp were written outside the script, it
    // would survive here while the stock rows vanished.
    QString texto = QStringLiteral("BEGIN TRANSACTION") + script + QStringLiteral("\rROLLBACK TRANSACTION");
    long filas = 0;
    ModGlobal::Estado().DbDllPrincipal().EjecutaConsultaSQL(texto, filas);
  }
  EXPECT_EQ(Valor(stamped), QStringLiteral("0"));
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'FCC'"), QStringLiteral("0"));
  Corre(recepcion());
  EXPECT_EQ(Valor(stamped), QStringLiteral("1"));
  // The stamp is the date passed for the purchase voucher.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM C_MV_CPTE WHERE TC = 'OC' AND FECHARECEPCION = '20/01/2024'"), QStringLiteral("1"));
  // A purchase row carries no complement of its own.
  EXPECT_EQ(Valor("SELECT IDCOMPLEMENTO FROM V_MV_STOCK WHERE TC = 'FCC'"), QStringLiteral("0"));
}

TEST_P(Stock, AnImmediateRunThatFailsLeavesNoneOfItsRows) {
  motor = std::make_unique<voucher::ClsCmnCptes>();
  // The third row takes a sequence that is already stored for the voucher.
  base->Ejecutar("CREATE UNIQUE INDEX UQ_PRUEBA_SECUENCIA ON V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA)");
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, CANTIDAD) "
                                "VALUES ('FC', '000100000044A', 1, 3, '") +
                 Art("23") + QStringLiteral("', -1)"));
  // Four lines take sequences 1 to 4. The first two are stored before the third meets the existing
  // 3, so there is something to undo.
  for (const char* c : {"21", "22", "23", "21"}) Linea(Art(c), QStringLiteral("1"));
  // The answer is queued before the run, which shows its message during the call.
  puesto.operador.ResponderMsgBox(ui::vbOK);
  voucher::ArgumentosStock a = Argumentos(false);
  motor->ActualizaStock(g, QStringLiteral("FC"), QStringLiteral("000100000044A"), QStringLiteral("1"),
                        QStringLiteral("15/01/2024"), a);
  EXPECT_TRUE(a.HayError);
  // The one row left is the one inserted beforehand: rows 1 and 2 were undone and row 4 did not
  // arrive.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000044A'"), QStringLiteral("1"));
  // Asserted, so the title below is not read from an empty list.
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_EQ(puesto.operador.Mostradas()[0].titulo, QStringLiteral("Aviso al operador"));

  // Without the clash the same run stores its four rows at once.
  base->Ejecutar("DELETE FROM V_MV_STOCK WHERE TC = 'FC'");
  // New arguments, since those of the failed run still carry HayError.
  voucher::ArgumentosStock b = Argumentos(false);
  motor->ActualizaStock(g, QStringLiteral("FC"), QStringLiteral("000100000044A"), QStringLiteral("1"),
                        QStringLiteral("15/01/2024"), b);
  EXPECT_FALSE(b.HayError);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPLEMENTO = 1"), QStringLiteral("4"));
}

TEST_P(Stock, ABlankBusinessUnitWritesNothing) {
  motor = std::make_unique<voucher::ClsCmnCptes>();
  // Emptied after SetUp filled it; the next test's SetUp puts the unit back.
  ModGlobal::Estado().UnidadNegocioActual.clear();
  Linea(Art("21"), QStringLiteral("1"));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("ERROR EN ASIGNACION DE UNIDAD DE NEGOCIO"));
  voucher::ArgumentosStock a;
  a.GeneraSentenciaSQL = true;
  motor->ActualizaStock(g, QStringLiteral("FC"), QStringLiteral("000100000045A"), QStringLiteral("0"),
                        QStringLiteral("15/01/2024"), a);
  EXPECT_TRUE(a.HayError);
  // The refused run leaves no partial script that a caller could execute.
  EXPECT_TRUE(a.SqlTemp.isEmpty());
  EXPECT_EQ(puesto.operador.Mostradas()[0].titulo, QStringLiteral("Atencion!"));
}

TEST_P(Stock, PendingQuantityOfAnOrderLineAndTheVoucherSign) {
  motor = std::make_unique<voucher::ClsCmnCptes>();
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD) "
                                "VALUES ('NP', '000100000050A', 0, '") +
                 Art("21") + QStringLiteral("', 8)"));
  // The delivery names the order in its origin columns, and that link is what counts it against
  // the line: 8 ordered less 5 moved leaves 3.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, CANTIDAD, "
                                "TC_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('RM', '000100000051A', 0, 1, '") +
                 Art("21") + QStringLiteral("', -5, 'NP', '000100000050A')"));
  double movido = 0;
  // The code goes in unpadded although the rows hold the 25-wide form. The moved quantity comes
  // back in movido as a positive number.
  EXPECT_DOUBLE_EQ(motor->CantRepartoPend(QStringLiteral("NP"), QStringLiteral("000100000050A"), QStringLiteral("21"), movido), 3);
  EXPECT_DOUBLE_EQ(movido, 5);
  // More moved than ordered: nothing pending, the whole movement told.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, CANTIDAD, "
                                "TC_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('RM', '000100000052A', 0, 1, '") +
                 Art("21") + QStringLiteral("', -7, 'NP', '000100000050A')"));
  // 5 and 7 moved make 12 against 8 ordered: the pending quantity stops at 0 instead of going to
  // -4, while movido keeps the full 12.
  EXPECT_DOUBLE_EQ(motor->CantRepartoPend(QStringLiteral("NP"), QStringLiteral("000100000050A"), QStringLiteral("21"), movido), 0);
  EXPECT_DOUBLE_EQ(movido, 12);

  EXPECT_FALSE(motor->TieneSPNL(QStringLiteral("OP"), QStringLiteral("000100000001X")));
  EXPECT_EQ(motor->ObtieneSignoComprobante(QStringLiteral("NC"), true), -1);
  EXPECT_EQ(motor->ObtieneSignoComprobante(QStringLiteral("AJP"), false), 1);
  EXPECT_EQ(motor->ObtieneSignoComprobante(QStringLiteral("PE"), false), -1);
  // Set after the other signs are read, so it bears on the ND check and on the unknown type below.
  motor->DebitoProveedor = true;
  EXPECT_EQ(motor->ObtieneSignoComprobante(QStringLiteral("ND"), true), -1);
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("no existe en la tabla de comprobantes"));
  // An unknown type shows a message and gives 0, which would cancel any quantity multiplied by it.
  EXPECT_EQ(motor->ObtieneSignoComprobante(QStringLiteral("ZZ"), false), 0);
}

TEST_P(Stock, AnErrorAnsweredWithAbortOrNotShownLeavesTheRunFailed) {
  motor = std::make_unique<voucher::ClsCmnCptes>();
  // Replaces the module from SetUp. Article 30 is the line used because it has inputs to ask for.
  voucher::ServiciosStock::Actual().stock = std::make_shared<TrazabilidadQueFalla>();
  Linea(Art("30"), QStringLiteral("1"));
  // Each call starts from fresh arguments, so a failure of one run cannot pass for that of the
  // next.
  const auto corre = [&] {
    voucher::ArgumentosStock a = Argumentos(true);
    motor->ActualizaStock(g, QStringLiteral("FC"), QStringLiteral("000100000048A"), QStringLiteral("0"),
                          QStringLiteral("15/01/2024"), a);
    return a;
  };
  puesto.operador.ResponderMsgBox(ui::vbAbort, QStringLiteral("Ha ocurrido el Siguiente Error"));
  voucher::ArgumentosStock a = corre();
  EXPECT_TRUE(a.HayError);
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_TRUE(puesto.operador.Mostradas()[0].titulo.contains(QStringLiteral("ActualizaStock")));
  // Ignore goes on: the run completes without the inputs.
  puesto.operador.ResponderMsgBox(ui::vbIgnore, QStringLiteral("Ha ocurrido el Siguiente Error"));
  EXPECT_FALSE(corre().HayError);
  // With the data object silent the error is not shown, and the run is failed too.
  data::SinMensajesDb silencio(ModGlobal::Estado().DbDllPrincipal());
  EXPECT_TRUE(corre().HayError);
  EXPECT_EQ(puesto.operador.Mostradas().size(), 2u);
}

TEST_P(Stock, PassesSequencesAndItemsOfTheRows) {
  motor = std::make_unique<voucher::ClsCmnCptes>();
  // The transfer type is added to the voucher table before the TR case uses it.
  base->Ejecutar("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA) VALUES ('TR', 1, 'TRANSFERENCIA', 'Stock')");
  // Transfers and adjustments have no register for their stock entry: its refusal is answered.
  puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
  const struct Caso {
    const char* nombre;
    const char* tc;
    bool transferencia;
    float secuenciaFija;
    // A function and not data, because the lines are written into the fixture's grid after the
    // loop has cleared it.
    std::function<void()> lineas;
    const char* esperado;  // SECUENCIA:CANTIDAD:NROSERIE of the rows, in sequence order
  } casos[] = {
      {"fixed sequence start, a line of bundles only, a line without code", "FC", false, 10,
       [this] {
         // Starting at 10, the first row is 11. The second line has quantity 0 but 2 in column 66,
         // so it is stored as 12:0. The blank code and the line with neither quantity nor bundles
         // give no row and use no number, so the last line is 13.
         Linea(Art("21"), QStringLiteral("3"));
         Linea(Art("22"), QStringLiteral("0"));
         g.SetTextMatrix(2, 66, QStringLiteral("2"));
         Linea(QStringLiteral(" "), QStringLiteral("5"));
         Linea(Art("23"), QStringLiteral("0"));
         Linea(Art("21"), QStringLiteral("2"));
       },
       "11:-3:|12:0:|13:-2:"},
      {"a transfer: the exit, then the entry", "TR", true, 0, [this] { Linea(Art("21"), QStringLiteral("4")); },
       "1:-4:|2:4:"},
      {"an incoming line of three series", "AJP", false, 0,
       [this] {
         // Column 22 marks the line as one of series, and column 25 then lists series instead of
         // lot quantities: three units become three rows of 1.
         Linea(Art("21"), QStringLiteral("3"));
         g.SetTextMatrix(1, 22, QStringLiteral("-1"));
         g.SetTextMatrix(1, 25, QStringLiteral("|S1|S2|S3|"));
       },
       "1:1:S1|2:1:S2|3:1:S3"},
      {"an outgoing lot of quantity 0 gives its number back", "FC", false, 0,
       [this] {
         // GEL-A has quantity 0 and leaves no gap: GEL-B takes sequence 1 with -2, and article 21
         // follows as 2.
         Linea(Art("31"), QStringLiteral("2"), QStringLiteral("|GEL-A") + kFF + QStringLiteral("|GEL-B") + kFF + QStringLiteral("|"),
                 QStringLiteral("|0|2|"));
         Linea(Art("21"), QStringLiteral("1"));
       },
       "1:-2:|2:-1:"},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    g.SetRows(1);
    c.lineas();
    // A voucher of its own for each case, so the query below finds that case's rows and no earlier
    // ones.
    const QString voucher = QStringLiteral("00019000000") + QString::number(++n) + QStringLiteral("X");
    voucher::ArgumentosStock a;
    a.IdDeposito = QStringLiteral("1");
    a.IdDepositoDestino = QStringLiteral("2");
    a.EsTransferencia = c.transferencia;
    a.SecuenciaFija = c.secuenciaFija;
    a.GeneraSentenciaSQL = true;
    a.IdTecnico = QStringLiteral("Null");
    motor->ActualizaStock(g, QString::fromLatin1(c.tc), voucher, QStringLiteral("0"), QStringLiteral("15/01/2024"), a);
    ASSERT_FALSE(a.HayError);
    Corre(a.SqlTemp);
    QStringList filas;
    ado::Recordset rs;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    db.AbrirRecordset(QStringLiteral("SELECT SECUENCIA, CANTIDAD, NROSERIE FROM V_MV_STOCK WHERE IDCOMPROBANTE = '") + voucher +
                          QStringLiteral("' ORDER BY SECUENCIA"),
                      rs);
    while (rs.State() != 0 && !rs.Eof()) {
      filas << util::TextoCampo(rs.Fields(QStringLiteral("SECUENCIA"))) + QStringLiteral(":") +
                   QString::number(util::TextoANumero(util::TextoCampo(rs.Fields(QStringLiteral("CANTIDAD"))))) +
                   QStringLiteral(":") + util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("NROSERIE"))));
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    EXPECT_EQ(filas.join(QStringLiteral("|")), QString::fromLatin1(c.esperado));
  }
  // Texts reach the statements as literals: a unit and a position with apostrophes change nothing.
  g.SetRows(1);
  Linea(Art("21"), QStringLiteral("1"));
  g.SetTextMatrix(1, 5, QStringLiteral("U'1"));
  g.SetTextMatrix(1, 4, QStringLiteral("P'1);--"));
  voucher::ArgumentosStock a = Argumentos(true);
  motor->ActualizaStock(g, QStringLiteral("FC"), QStringLiteral("000190000099X"), QStringLiteral("0"),
                        QStringLiteral("15/01/2024"), a);
  Corre(a.SqlTemp);
  // The unit is stored with its apostrophe; the position loses its own and keeps the rest as plain
  // text.
  EXPECT_EQ(Valor("SELECT IDUNIDAD FROM V_MV_STOCK WHERE IDCOMPROBANTE = '000190000099X'"), QStringLiteral("U'1"));
  EXPECT_EQ(Valor("SELECT IDPOSICION FROM V_MV_STOCK WHERE IDCOMPROBANTE = '000190000099X'"),
            QStringLiteral("P1);--"));
}

TEST_P(Stock, TheReadsOfARunDoNotGrowWithItsLines) {
  motor = std::make_unique<voucher::ClsCmnCptes>();
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // Runs an invoice of that many lines and returns how many statements named the article table and
  // how many the dispatch table.
  const auto lecturas = [&](int lineas) {
    g.SetRows(1);
    for (int i = 0; i < lineas; ++i) {
      // Alternates two articles, so six lines also bring in a second article, and the count must
      // not grow with that either.
      Linea(Art(i % 2 ? "21" : "22"), QStringLiteral("1"), QStringLiteral("|L-2024-001") + kFF + QStringLiteral("|"),
            QStringLiteral("|1|"));
    }
    QStringList textos;
    db.gCnn.SetStatementTrace([&](const QString& t) { textos << t; });
    voucher::ArgumentosStock a = Argumentos(true);
    a.Cuenta = QStringLiteral("PorDefault");
    a.IdTecnico = QStringLiteral("Null");
    motor->ActualizaStock(g, QStringLiteral("FC"), QStringLiteral("000100000046A"), QStringLiteral("0"),
                          QStringLiteral("15/01/2024"), a);
    // The trace writes into a local list by reference, so it must be removed before this function
    // returns.
    db.gCnn.SetStatementTrace(nullptr);
    EXPECT_FALSE(a.HayError);
    EXPECT_TRUE(a.SqlTemp.contains(QStringLiteral("'ANMAT'"))) << a.SqlTemp.toStdString();
    int articulos = 0, despachos = 0;
    for (const QString& t : textos) {
      if (t.contains(QStringLiteral("V_MA_ARTICULOS"), Qt::CaseInsensitive)) ++articulos;
      if (t.contains(QStringLiteral("stk_despachos"), Qt::CaseInsensitive)) ++despachos;
    }
    return std::make_pair(articulos, despachos);
  };
  const auto una = lecturas(1);
  // Fixes the dispatch reads at one, so that the comparison below cannot hold by reading nothing.
  EXPECT_EQ(una.second, 1);
  EXPECT_EQ(lecturas(6), una);
}

TEST_P(Stock, AnImmediateRunWritesEachRowWithItsShareOfTheStockEntry) {
  motor = std::make_unique<voucher::ClsCmnCptes>();
  Linea(Art("21"), QStringLiteral("2"));
  // The amount of the entry comes from this column times the quantity: 2 x 40 for this line and 1
  // x 40 for the next, 120 in total.
  g.SetTextMatrix(1, 41, QStringLiteral("40"));
  Linea(Art("21"), QStringLiteral("1"));
  g.SetTextMatrix(2, 41, QStringLiteral("40"));
  voucher::ArgumentosStock a;
  a.IdDeposito = QStringLiteral("1");
  a.IdMotivoStock = QStringLiteral("2");
  a.IdTecnico = QStringLiteral("Null");
  motor->ActualizaStock(g, QStringLiteral("RM"), QStringLiteral("000100000047R"), QStringLiteral("1"),
                        QStringLiteral("15/03/2024"), a);
  ASSERT_FALSE(a.HayError);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'RM' AND IDCOMPROBANTE = '000100000047R' AND IDCOMPLEMENTO = 1"),
            QStringLiteral("2"));
  // The second row adds to the lines the first one wrote.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'RM' AND SUCURSAL = '0001'"), QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM MV_ASIENTOS WHERE TC = 'RM' AND CUENTA = '1.1.5.01'"), 120);
  EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM MV_ASIENTOS WHERE TC = 'RM' AND CUENTA = '5.1.2.01'"), 120);
}

// Gives the suite its engines; without it the tests above would have no parameter to run with.
INSTANTIATE_TEST_SUITE_P(Motores, Stock, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

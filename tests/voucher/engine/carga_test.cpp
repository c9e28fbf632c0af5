// Loading a stored voucher into the line grids: the three passes into freshly laid-out grids,
// quantities by what was applied, units of orders in bundles, final prices, measured lines
// merged, the internal-order refresh and the line filters.
#include "Motor.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "support/PuertosMotor.h"
#include "support/ServiciosCargaFalsos.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/Stock.h"
#include "session/Configuracion.h"

namespace {

using motortest::Claves;
using qxtest::Motor;
namespace A = ColArticulos;

// The voucher types that the loading tests put in the base before their own rows. FCC is the
// purchase type; the other three belong to sales.
const QStringList kTipos = {
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('FC', 1, 'Ventas')",
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('NP', 1, 'Ventas')",
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('RM', 1, 'Ventas')",
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('FCC', 1, 'Compras')",
};

// A header row of a sales voucher.
QString Cabecera(const QString& tc, const QString& id, int reparto = 0) {
  // The values go between the quotes as they are, so an apostrophe in the identifier would have to
  // come already doubled. Account, VAT condition and exchange rate are fixed, and tests rely on
  // C0001 and condition 1.
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, IDREPARTO, CONDICIONIVA, COTIZACION) VALUES ('%1', '%2', "
                        "'C0001', %3, 1, 1)")
      .arg(tc, id)
      .arg(reparto);
}

// An article line: the columns given, after TC and IDCOMPROBANTE.
QString Linea(const QString& tc, const QString& id, const QString& columnas, const QString& valores) {
  // The four texts are replaced in a single pass, so a percent sign inside the values is not taken
  // for another placeholder. The values are raw SQL: the caller quotes texts and keeps them in the
  // order of the columns.
  return QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, %3) VALUES ('%1', '%2', %4)").arg(tc, id, columnas, valores);
}

// What one load needs: grids, cell editors, measuring and services, plus the variables that the
// loader fills. Tests build a new one for each load so that no rows or header stay from the last.
struct Pantalla {
  ui::FlexGrid g1, g2, g3, g4;
  qxtest::EditorDePrueba e1{QStringLiteral("TxtEdit")}, e2{QStringLiteral("txtEdit2")}, e3{QStringLiteral("txtEdit3")};
  qxtest::MedidaFija medida;
  qxtest::ServiciosCargaDePrueba servicios;
  // Filled by the load and left open, so a test can read header fields from it afterwards.
  ado::Recordset cabecera;
  std::int16_t reparto = 0;
  QString letra;

  // Loads the stored voucher tc/id into a screen of type destino. When the two types differ, one
  // voucher is being turned into another, and quantities and units may change on the way.
  void Carga(voucher::ClsCmnCptes& motor, const QString& tc, const QString& id, const QString& destino,
             bool modificacion = false, const voucher::FiltroLineas& insumos = {}) {
    // The grids must be laid out first, because the load writes into the columns and rows prepared
    // here. The fourth grid is only laid out; the load gets the first three.
    motor.InicializaGrids(&g1, &g2, &g3, &e1, &e2, &e3, medida, destino, &g4);
    motor.AsignarDatosComprobante(tc, id, QStringLiteral("0"), g1, g2, g3, false, &cabecera, false, QString(), reparto, false,
                                  {}, destino, letra, modificacion, insumos);
  }
};

ui::OperadorGuionado& Operador(qxtest::Puesto& p) { return p.operador; }

class Carga : public ::testing::TestWithParam<Motor> {};

// One invoice with three articles, one task and three observations feeds all three grids. The
// values are chosen so that each conversion, such as minutes to hours or a text to an account,
// gives a result that differs from what was stored.
TEST_P(Carga, AnInvoiceFillsTheThreeGridsWithASpareRowEach) {
  qxtest::Puesto puesto;
  const QString id = QStringLiteral("000100000002A");
  QStringList filas = kTipos;
  filas << Cabecera("FC", id, 5)
        << "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO) VALUES ('1105', 'FLETES', 0)"
        << "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO) VALUES ('EMBALAJE', 'RUBRO', 1)"
        << "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, COSTO) VALUES ('A1', 'UNO', '   1', 5)";
  // Line i has quantity i and total i * 100. The price is 121 with VAT and 100 without, so the
  // grid shows which of the two was taken.
  for (int i = 1; i <= 3; ++i) {
    filas << Linea("FC", id, "IDARTICULO, DESCRIPCION, IDUNIDAD, IDUNIDADBASE, CANTIDAD, IMPORTE, IMPORTE_S_IVA, TOTAL, ALICIVA, EXENTO",
                   QStringLiteral("'A%1', 'ART %1', 'UN', 'UN', %1, 121, 100, %1 * 100, 21, 0").arg(i));
  }
  // HORAS holds minutes: 135 is 2 * 60 + 15, shown as 02:15. Priority '2a' keeps its leading digit
  // and gives 2; user 'x' has none and gives 0.
  filas << "INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDTAREA, DESCRIPCION, HORAS, VALORHORA, VALORHORA_S_IVA, TOTAL, "
           "PRIORIDAD, USUARIO) VALUES ('FC', '000100000002A', 'T1', 'INSTALACION', 135, 10, 8.5, 22.5, '2a', 'x')"
        << "INSERT INTO V_MV_CPTE_Observ (TC, IDCOMPROBANTE, TIPO_OBS, OBSERVACION, IMPORTE, IMPORTE_S_IVA) VALUES ('FC', "
           "'000100000002A', 'OC', '1105 FLETE', 121, 100)"
        << "INSERT INTO V_MV_CPTE_Observ (TC, IDCOMPROBANTE, TIPO_OBS, OBSERVACION, IMPORTE, IMPORTE_S_IVA) VALUES ('FC', "
           "'000100000002A', 'OC', 'EMBALAJE ESPECIAL', 12.5, 10)"
        << "INSERT INTO V_MV_CPTE_Observ (TC, IDCOMPROBANTE, TIPO_OBS, OBSERVACION) VALUES ('FC', '000100000002A', 'XX', 'otra')";
  MOTOR_BASE(base, GetParam(), (Claves{{"CantidadDecimales", "2"}, {"PIVA", "21"}}), filas);
  voucher::ClsCmnCptes motor;
  Pantalla p;
  p.Carga(motor, "FC", id, "FC");

  // Each grid counts a heading row, its lines and a spare row: 1 + 1 + 1 for the task, 1 + 3 + 1
  // for the articles and 1 + 2 + 1 for the concepts. The observation of type XX is not a concept
  // and adds no row.
  EXPECT_EQ(p.g1.Rows(), 3);
  EXPECT_EQ(p.g2.Rows(), 5);
  EXPECT_EQ(p.g3.Rows(), 4);
  EXPECT_EQ(p.g1.TextMatrix(1, ColTareas::Codigo), QStringLiteral("T1"));
  EXPECT_EQ(p.g1.TextMatrix(1, ColTareas::Cantidad), QStringLiteral("02:15"));
  EXPECT_EQ(p.g1.TextMatrix(1, ColTareas::Importe), QStringLiteral("10,00"));
  EXPECT_EQ(p.g1.TextMatrix(1, ColTareas::ImporteSinIVA), QStringLiteral("8,50"));
  EXPECT_EQ(p.g1.TextMatrix(1, ColTareas::Prioridad), QStringLiteral("2"));
  EXPECT_EQ(p.g1.TextMatrix(1, ColTareas::Usuario), QStringLiteral("0"));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(p.g2.TextMatrix(i, A::Codigo), QStringLiteral("A%1").arg(i));
    EXPECT_EQ(p.g2.TextMatrix(i, A::Cantidad), QString::number(i));
    // A customer of condition 1: the unit price without VAT.
    EXPECT_EQ(p.g2.TextMatrix(i, A::Importe), QStringLiteral("100"));
    EXPECT_EQ(p.g2.TextMatrix(i, A::IdCpteCargado), id);
  }
  // The master's cost of 5 for A1 does not stand in for the missing cost of the line.
  EXPECT_EQ(p.g2.TextMatrix(1, A::AuxCosto), QString());  // a stored cost of Null
  EXPECT_EQ(p.g2.TextMatrix(1, A::IVA), QStringLiteral("21"));
  EXPECT_EQ(p.g2.TextMatrix(1, A::AuxPrecioOld), QStringLiteral("100"));
  EXPECT_EQ(p.g2.TextMatrix(2, A::AuxPrecioOld), QString());  // article not in the master
  EXPECT_TRUE(p.g2.TextMatrix(4, A::Codigo).isEmpty());
  EXPECT_EQ(p.g3.TextMatrix(1, ColConceptos::Detalle), QStringLiteral("1105 FLETE"));
  // The account is taken from the start of the text: "1105 FLETE" gives 1105, which is in the
  // accounts table. EMBALAJE is there too, but with TITULO 1, so the second concept keeps its text
  // and amounts and gets no account.
  EXPECT_EQ(p.g3.TextMatrix(1, ColConceptos::Cuenta), QStringLiteral("1105"));
  EXPECT_EQ(p.g3.TextMatrix(1, ColConceptos::Importe), QStringLiteral("121,00"));
  EXPECT_EQ(p.g3.TextMatrix(2, ColConceptos::Cuenta), QString());  // a heading account
  EXPECT_EQ(p.g3.TextMatrix(2, ColConceptos::ImporteSinIVA), QStringLiteral("10,00"));
  ASSERT_NE(p.cabecera.State(), 0);
  EXPECT_EQ(util::TextoCampo(p.cabecera.Fields(QStringLiteral("CUENTA"))), QStringLiteral("C0001"));
  // The delivery route of the header, stored as 5, comes back through the caller's variable, which
  // started at 0.
  EXPECT_EQ(p.reparto, 5);
  EXPECT_TRUE(Operador(puesto).Mostradas().empty());
}

// Of the 8 units delivered, 3 are already invoiced, so 8 - 3 = 5 are left to load. For the
// destination NCFP the same 5 come with the sign turned.
TEST_P(Carga, ADeliveryNoteLineCarriesWhatIsLeftToApply) {
  const struct {
    const char* destino;
    const char* cantidad;
  } casos[] = {{"FC", "5"}, {"NCFP", "-5"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.destino);
    qxtest::Puesto puesto;
    QStringList filas = kTipos;
    filas << Cabecera("RM", "000100000001R") << Cabecera("FC", "000100000009A")
          << Linea("RM", "000100000001R", "IDARTICULO, IDUNIDAD, IDUNIDADBASE, CANTIDAD, IMPORTE, TOTAL", "'T8', 'UN', 'UN', 8, 10, 80")
          << Linea("FC", "000100000009A", "IDARTICULO, CANTIDAD, TC_ORIGEN, IDCOMPROBANTEORIGEN", "'T8', 3, 'RM', '000100000001R'");
    MOTOR_BASE(base, GetParam(), Claves{}, filas);
    voucher::ClsCmnCptes motor;
    Pantalla p;
    p.Carga(motor, "RM", "000100000001R", caso.destino);
    EXPECT_EQ(p.g2.TextMatrix(1, A::Cantidad), QString::fromLatin1(caso.cantidad));
  }
}

// The order holds 2 bundles of 10 kg each, 20 kg in all. Loaded into a new delivery note it turns
// to kilograms; opened for modification it keeps the unit in which it was written.
TEST_P(Carga, AnOrderInBundlesOfAKilogramArticle) {
  for (bool modificacion : {false, true}) {
    SCOPED_TRACE(modificacion);
    qxtest::Puesto puesto;
    QStringList filas = kTipos;
    filas << Cabecera("NP", "000100000001X")
          << Linea("NP", "000100000001X", "IDARTICULO, IDUNIDAD, IDUNIDADBASE, EQUIV_UDBASE, CANTIDAD, CANTIDADUD, CANT_BL, CANT_KG",
                   "'Y1', 'BL', 'KG', 10, 2, 10, 2, 20");
    MOTOR_BASE(base, GetParam(), Claves{}, filas);
    // The unit that counts as kilograms is configuration, so it has to be set before the load; the
    // article's base unit matches it.
    ModGlobal::Estado().UnidadMedidaKG = QStringLiteral("KG");
    voucher::ClsCmnCptes motor;
    Pantalla p;
    p.Carga(motor, "NP", "000100000001X", "RM", modificacion);
    EXPECT_EQ(p.g2.TextMatrix(1, A::UD), modificacion ? QStringLiteral("BL") : QStringLiteral("KG"));
    // The bundle unit is remembered in both cases, so the original unit is still known after the
    // change to kilograms.
    EXPECT_EQ(p.g2.TextMatrix(1, A::AuxIdUnidadOriginal), QStringLiteral("BL"));
    if (!modificacion) {
      EXPECT_EQ(p.g2.TextMatrix(1, A::Cantidad), QStringLiteral("20"));
      EXPECT_EQ(p.g2.TextMatrix(1, A::CantEquiv), QStringLiteral("20"));
      EXPECT_EQ(p.g2.TextMatrix(1, A::AuxCantBL), QStringLiteral("10"));  // the line's equivalence
    } else {
      // When modifying, this column holds the number of bundles stored in the line, 2; in the
      // conversion above it holds the 10 kg of one bundle.
      EXPECT_EQ(p.g2.TextMatrix(1, A::AuxCantBL), QStringLiteral("2"));
    }
  }
}

// With final prices on, the total shown is TOTALFINAL: 60 and 242, not the stored 50 and 200.
// Dividing a total by the quantity has no result for line Z0, so its stored price of 25 must
// remain.
TEST_P(Carga, FinalPricesOnALineOfQuantityZeroKeepItsUnitPrice) {
  qxtest::Puesto puesto;
  QStringList filas = kTipos;
  filas << Cabecera("FC", "000100000004A")
        << Linea("FC", "000100000004A", "IDARTICULO, CANTIDAD, IMPORTE, IMPORTE_S_IVA, TOTAL, TOTALFINAL", "'Z0', 0, 25, 25, 50, 60")
        << Linea("FC", "000100000004A", "IDARTICULO, CANTIDAD, IMPORTE, IMPORTE_S_IVA, TOTAL, TOTALFINAL, PORCDTO",
                 "'Z2', 2, 100, 100, 200, 242, 0");
  MOTOR_BASE(base, GetParam(), (Claves{{"PreciosFinales", "SI"}, {"CantidadDecimales", "2"}}), filas);
  voucher::ClsCmnCptes motor;
  Pantalla p;
  p.Carga(motor, "FC", "000100000004A", "FC");
  EXPECT_TRUE(Operador(puesto).Mostradas().empty());
  EXPECT_EQ(p.g2.TextMatrix(1, A::Importe), QStringLiteral("25"));
  EXPECT_EQ(p.g2.TextMatrix(1, A::Total), QStringLiteral("60"));
  // The two decimals tell this price apart from the 25 above, which is shown just as stored.
  EXPECT_EQ(p.g2.TextMatrix(2, A::Importe), QStringLiteral("100,00"));
  EXPECT_EQ(p.g2.TextMatrix(2, A::Total), QStringLiteral("242"));
}

// Two lines of M1 with the same thickness and width but different lengths become one row, while M2
// keeps its own. The same base also holds a delivery note whose M1 quantities cancel out, to show
// when lines must stay apart.
TEST_P(Carga, MeasuredLinesOfOneArticleMergeIntoOneRow) {
  qxtest::Puesto puesto;
  const QString cols = QStringLiteral("IDARTICULO, IDUNIDAD, IDUNIDADBASE, EQUIV_UDBASE, CANTIDAD, CANTIDADUD, IMPORTE, IMPORTE_S_IVA, TOTAL, ESPESOR, ANCHO, IMPORTE_UD");
  QStringList filas = kTipos;
  filas << "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PIDEMEDIDAS) VALUES ('M1', 'TABLA', 1)"
        << "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PIDEMEDIDAS) VALUES ('M2', 'LISTON', 1)"
        << Cabecera("FC", "000100000005A") << Cabecera("RM", "000100000005R")
        << Linea("FC", "000100000005A", cols, "'M1', 'TI', 'M', 2.5, 2, 5, 50, 50, 100, 1, 4, 20")
        << Linea("FC", "000100000005A", cols, "'M1', 'TI', 'M', 3, 6, 18, 50, 50, 300, 1, 4, 20")
        << Linea("FC", "000100000005A", cols, "'M2', 'TI', 'M', 3, 1, 3, 50, 50, 50, 1, 4, 20")
        << Linea("RM", "000100000005R", cols, "'M1', 'TI', 'M', 2.5, 2, 5, 50, 50, 100, 1, 4, 20")
        << Linea("RM", "000100000005R", cols, "'M1', 'TI', 'M', 3, -2, -6, 50, 50, -100, 1, 4, 20");
  MOTOR_BASE(base, GetParam(), Claves{}, filas);
  // Both settings must be in place before the load: the timber mode, and TI as the unit of these
  // lines.
  ModGlobal::Estado().Maderera = true;
  ModGlobal::Estado().MadTiras = QStringLiteral("TI");
  voucher::ClsCmnCptes motor;
  {
    Pantalla p;
    p.Carga(motor, "FC", "000100000005A", "FC");
    // Three stored lines give two rows, plus the heading and the spare one. The test stops here on
    // a mismatch, since the rows read below would not be the expected ones.
    ASSERT_EQ(p.g2.Rows(), 4);
    EXPECT_EQ(p.g2.TextMatrix(1, A::Cantidad), QStringLiteral("8"));
    // The length is the mean weighted by quantity: (2 * 2.5 + 6 * 3) / 8 = 23 / 8 = 2.875. A plain
    // mean would give 2.75 and no longer agree with the 23 metres in CantEquiv.
    EXPECT_EQ(p.g2.TextMatrix(1, A::AuxCoeficiente), QStringLiteral("2,875"));
    EXPECT_EQ(p.g2.TextMatrix(1, A::LargoAnt), QStringLiteral("2,875"));
    EXPECT_EQ(p.g2.TextMatrix(1, A::Total), QStringLiteral("400"));
    // The merged price still agrees with the sums: 400 / 8 = 50.
    EXPECT_EQ(p.g2.TextMatrix(1, A::Importe), QStringLiteral("50"));
    EXPECT_EQ(p.g2.TextMatrix(1, A::CantEquiv), QStringLiteral("23"));
    EXPECT_EQ(p.g2.TextMatrix(2, A::Codigo), QStringLiteral("M2"));
    // The merged record recomputes the merged row's quantities by unit, and no other row's.
    EXPECT_EQ(p.servicios.stock->filasValidadas, (std::vector<int>{1, 1, 2}));
    // The quantity by unit equals the merged 2 + 6, not that of either line alone.
    EXPECT_EQ(p.g2.TextMatrix(1, A::AuxCantKG), QStringLiteral("8"));
  }
  {
    Pantalla p;
    // Here M1 has quantities 2 and -2. Together they make 0, by which neither a mean length nor a
    // price can be divided, so both lines keep a row of their own.
    p.Carga(motor, "RM", "000100000005R", "RM");
    ASSERT_EQ(p.g2.Rows(), 4);
    EXPECT_EQ(p.g2.TextMatrix(1, A::Cantidad), QStringLiteral("2"));
    EXPECT_EQ(p.g2.TextMatrix(2, A::Cantidad), QStringLiteral("-2"));
    EXPECT_TRUE(Operador(puesto).Mostradas().empty());
  }
}

// The order asks for 9 and only 6 are prepared. With FacturaNPPreparadas on, a normal load lowers
// the quantity to 6; opening the order for modification leaves the 9 alone.
TEST_P(Carga, AnInternalOrderIsCutToWhatWasPrepared) {
  for (bool modificacion : {false, true}) {
    SCOPED_TRACE(modificacion);
    qxtest::Puesto puesto;
    QStringList filas = kTipos;
    filas << Cabecera("NP", "999900000001X")
          << Linea("NP", "999900000001X", "IDARTICULO, CANTIDAD, CANTIDADAFACTURAR, IMPORTE, IMPORTE_S_IVA, IMPUESTOS, EXENTO",
                   "'L4', 9, 9, 10, 10, 0, 0")
          << "INSERT INTO MV_PREPARACION_DETALLES (TC, IDCOMPROBANTE, IDARTICULO, CANTIDADPREPARADA) VALUES ('NP', "
             "'999900000001X', 'L4', 6)";
    MOTOR_BASE(base, GetParam(), (Claves{{"FacturaNPPreparadas", "SI"}}), filas);
    voucher::ClsCmnCptes motor;
    Pantalla p;
    p.Carga(motor, "NP", "999900000001X", "NP", modificacion);
    // Read from the table and not from the grid, because the load itself writes the lowered
    // quantity back to the stored line.
    const auto v = base->Dato(QStringLiteral("SELECT CANTIDADAFACTURAR FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = 'L4'"));
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(util::TextoANumero(*v), modificacion ? 9.0 : 6.0);
    // The grid must show the quantity after the refresh, so the stored line has to be updated
    // before the article lines are read.
    EXPECT_EQ(p.g2.TextMatrix(1, A::Cantidad), modificacion ? QStringLiteral("9") : QStringLiteral("6"));
  }
}

// Identifier, article code and filter value all carry an apostrophe. Each must reach the database
// as one text value, or the statements would break or select other lines.
TEST_P(Carga, ValuesReachTheStatementsOnlyAsLiterals) {
  qxtest::Puesto puesto;
  const QString id = QStringLiteral("0001'0007A");
  QStringList filas = kTipos;
  // Written out in full with the apostrophe doubled for SQL; the stored value has a single one, as
  // in id above.
  filas << "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, IDREPARTO, CONDICIONIVA) VALUES ('FCC', '0001''0007A', 'P1', 0, 1)"
        << "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PERECEDERO) VALUES ('P''1', 'PERECEDERO', 1)"
        << "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) VALUES ('FCC', '0001''0007A', 'P''1', 4)"
        << "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) VALUES ('FCC', '0001''0007A', 'Q1', 1)"
        << "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD, NROLOTE) VALUES ('FCC', '0001''0007A', 'P''1', 4, 'L-77')";
  MOTOR_BASE(base, GetParam(), Claves{}, filas);
  voucher::ClsCmnCptes motor;
  Pantalla p;
  // The whole text is compared with the article code. No article has that code, so the "different
  // from" condition holds for both lines and neither is left out.
  p.Carga(motor, "FCC", id, "FCC", false, voucher::FiltroLineas().Y("IDARTICULO", "<>", vb::Variant(QStringLiteral("Q1' OR 'a'='a"))));
  EXPECT_TRUE(Operador(puesto).Mostradas().empty());
  EXPECT_EQ(p.g2.TextMatrix(1, A::Codigo), QStringLiteral("P'1"));
  // The lot is not in the article line but in the stock table, found by type, identifier and
  // article, two of which hold an apostrophe.
  EXPECT_EQ(p.g2.TextMatrix(1, A::AuxNroLote), QStringLiteral("L-77"));
  EXPECT_EQ(p.g2.TextMatrix(2, A::Codigo), QStringLiteral("Q1"));  // the text compared is not Q1
  EXPECT_EQ(p.g2.Rows(), 4);

  voucher::FiltroLineas solo;
  // Y changes the filter it is called on, so it can be used as a statement as well as in a chain.
  solo.Y("IDARTICULO", "=", vb::Variant(QStringLiteral("Q1")));
  Pantalla q;
  q.Carga(motor, "FCC", id, "FCC", false, solo);
  EXPECT_EQ(q.g2.TextMatrix(1, A::Codigo), QStringLiteral("Q1"));
  // Heading, the one line that passes the filter, and the spare row.
  EXPECT_EQ(q.g2.Rows(), 3);
}

// A stored invoice of a line kept by lot loads through the program's own unit rule of a row (the
// Stock module the program registers for the loader): its lots come back and its quantity shows in
// the configured kilogram unit through the article's equivalence.
TEST_P(Carga, AStoredVoucherWithLotsLoadsThroughTheProgramsStockModule) {
  qxtest::Puesto puesto;
  QStringList filas = kTipos;
  filas << "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, USALOTE) VALUES ('L1', 'QUESO', 'UN', 1)"
        << "INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES ('L1', 'UN', 'KG', 2)"
        << Cabecera("FC", "000100000006A")
        << Linea("FC", "000100000006A", "IDARTICULO, IDUNIDAD, CANTIDAD, IMPORTE, IMPORTE_S_IVA, TOTAL, NRO_LOTE",
                 "'L1', 'UN', 3, 10, 10, 30, 'LT-1'");
  MOTOR_BASE(base, GetParam(), Claves{}, filas);
  session::EstadoConfiguracion::Actual().UnidadMedidaKG = QStringLiteral("KG");
  voucher::ClsCmnCptes motor;
  Pantalla p;
  // The program's own module is put in after Pantalla has built its test services and before the
  // load that calls it; the other tests keep the test one.
  voucher::ServiciosCarga::Actual().stock = std::make_shared<Stock::UnidadesCarga>();
  p.Carga(motor, "FC", "000100000006A", "FC");
  // If a message was shown, its text is printed with the failure, which tells at which point the
  // load stopped.
  EXPECT_TRUE(Operador(puesto).Mostradas().empty()) << Operador(puesto).Mensajes().join(QStringLiteral("|")).toStdString();
  ASSERT_GE(p.g2.Rows(), 2);
  EXPECT_EQ(p.g2.TextMatrix(1, A::Codigo).trimmed(), QStringLiteral("L1"));
  EXPECT_TRUE(p.g2.TextMatrix(1, A::AuxNroLote).contains(QStringLiteral("LT-1")));
  // 3 units * 2 = 6 kilograms, compared as a number so that the format of the cell does not
  // matter.
  EXPECT_EQ(util::TextoANumero(p.g2.TextMatrix(1, A::AuxCantKG)), 6);
}

// Every loading test runs on each engine in kMotores, because the load reads and also updates
// stored rows through SQL that must work on all of them.
INSTANTIATE_TEST_SUITE_P(Motores, Carga, qxtest::kMotores, qxtest::NombreMotorParam);

// Only the text of the filter is checked, so one engine is enough. Values can be quoted, but a
// column name or an operator cannot, so these have to be refused when they are not plain.
TEST(FiltroLineas, AColumnOrOperatorThatIsNotPlainIsRefused) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, Motor::SQLite, Claves{}, {});
  data::DB_Dll& db = motortest::Principal();
  // An empty filter adds nothing, so it can be appended to a WHERE clause without a special case.
  EXPECT_EQ(voucher::FiltroLineas().Texto(db), QString());
  // Each condition brings its own leading AND, so the text must follow an existing condition.
  // Numbers stay bare; texts are quoted with inner apostrophes doubled.
  EXPECT_EQ(voucher::FiltroLineas().Y("Secuencia", ">=", vb::Variant(2)).Y("IdDeposito", "=", vb::Variant(QStringLiteral("D'1"))).Texto(db),
            QStringLiteral(" AND Secuencia >= 2 AND IdDeposito = 'D''1'"));
  // The exception is expected somewhere in the whole chain; the test does not fix whether Y or
  // Texto raises it.
  EXPECT_THROW(voucher::FiltroLineas().Y("1=1 OR ID", "=", vb::Variant(1)).Texto(db), vb::VbError);
  EXPECT_THROW(voucher::FiltroLineas().Y("ID", "= 1 OR ID =", vb::Variant(1)).Texto(db), vb::VbError);
}

}  // namespace

// The save's texts that replace and finish stored vouchers, the trip of a delivery note and the
// replay of an order on the point-of-sale server, on the demo company and both engines, the
// voucher window never shown: a stored invoice saved again in its modification mode is replaced
// (the seven deletes first, other vouchers untouched), and a failing statement leaves it whole
// with its partly invoiced order still open; the proforma an invoice is made from hands its
// applications over; the save-time checks; the replay commits there, and a refused or lost
// replay leaves the script in AUX_ERR and tells the operator.
#include <QLabel>

#include "voucher/form/GrabaCabeceraBase.h"
#include "support/ControlesVentana.h"
#include "voucher/form/widgets/GrabacionVentana.h"

namespace {

using voucher::GrabacionDeVentana;

using qxtest::Motor;
using ::testing::HasSubstr;

// A voucher id is thirteen characters: branch in the first four, number in the next eight, letter
// in the last. 000100000099A reads as 0001, 00000099 and A, and the helpers below cut it with
// left(4), mid(4, 8) and right(1).
constexpr const char* kGuardada = "000100000099A";
// Stored under type NP and handed to the save as the origin voucher, so its FINALIZADA column
// shows whether the save closed the origin.
constexpr const char* kPedido = "000100000050X";

// Rows of a stored invoice (99) and of another one (98) in every table the replacement touches,
// and an order not yet finalised.
QStringList FilasGuardadas() {
  QStringList filas;
  // Both vouchers get identical rows that differ in the number alone. A delete that lost its key
  // condition would take the rows of 98 as well, and the counts on 98 would show it.
  for (const char* id : {"000100000099A", "000100000098A"}) {
    const QString i = QString::fromLatin1(id);
    // The name VIEJO marks the old header. After a replacement the table again holds one header
    // row for 99, so the name, not the count, tells the old row from the new one.
    filas << QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, NOMBRE, IMPORTE) VALUES ('FC', '%1', '2101', 'VIEJO', 500)").arg(i)
          << QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO) VALUES ('FC', '%1', '1')").arg(i)
          << QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDTAREA) VALUES ('FC', '%1', '1')").arg(i)
          << QStringLiteral("INSERT INTO V_MV_CPTE_Observ (TC, IDCOMPROBANTE) VALUES ('FC', '%1')").arg(i)
          << QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO) VALUES ('FC', '%1', '1')").arg(i)
          << QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA) VALUES ('1.1', 'FC', '%1', '%2', '%3')")
                 .arg(i.left(4), i.mid(4, 8), i.right(1));
  }
  // FINALIZADA starts at 0, so a later 1 can come from nothing but the script under test.
  filas << QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FINALIZADA) VALUES ('NP', '%1', '2101', 0)")
               .arg(QString::fromLatin1(kPedido));
  return filas;
}

// Fixture with two stored invoices, one open order and a window pointed at invoice 99. Its tests
// build scripts through the window, compare their text, then run them and read the tables back.
class GrabaReemplazo : public qxtest::GrabaCabeceraBase {
 protected:
  // Supplies the seeding statements. The overload further down that takes an id is unrelated: it
  // counts the rows a voucher has left.
  QStringList Filas() const override { return FilasGuardadas(); }
  void SetUp() override {
    qxtest::GrabaCabeceraBase::SetUp();
    // A skip or fatal failure inside the base SetUp returns from that function alone, so it has to
    // be asked for here before base and w are used.
    if (IsSkipped() || HasFatalFailure()) return;
    // The reservations table comes with the reservation rows of the save; until then the test
    // makes the few columns the deletion reads.
    try {
      // The query is a probe for the table: its result is dropped, and an exception is taken to
      // mean that the table has to be created.
      base->conexion().Execute(QStringLiteral("SELECT COUNT(*) FROM V_MV_RESERVAS"));
    } catch (const std::exception&) {
      base->Ejecutar(QStringLiteral("CREATE TABLE V_MV_RESERVAS (ID INT IDENTITY(1,1) NOT NULL, TC VARCHAR(4) NOT NULL, "
                                    "IDCOMPROBANTE VARCHAR(20) NOT NULL, IDARTICULO VARCHAR(25) NULL, "
                                    "CONSTRAINT PK_V_MV_RESERVAS PRIMARY KEY (ID))"));
    }
    // The reservations are inserted here and not with the other rows, because the table is certain
    // to exist only after the step above.
    for (const char* id : {"000100000099A", "000100000098A"}) {
      base->Ejecutar(QStringLiteral("INSERT INTO V_MV_RESERVAS (TC, IDCOMPROBANTE, IDARTICULO) VALUES ('FC', '%1', '1')")
                         .arg(QString::fromLatin1(id)));
    }
    // The number selects which stored voucher the deletes name, 000100000099A. NUEVO is what the
    // new header row will carry in place of VIEJO.
    w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000099"));
    w->PoneCampo(QStringLiteral("NOMBRE"), QStringLiteral("NUEVO"));
  }

  bool PedidoFinalizado() const {
    const auto v = base->Dato(QStringLiteral("SELECT FINALIZADA FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'")
                                  .arg(QString::fromLatin1(kPedido)));
    // A missing row reads as not finalised, the same as a row holding 0.
    return v && vb::CBool(*v);
  }

  // Rows of `id` in each table the replacement touches, as "table:count ...".
  QString Filas(const char* id) const {
    const QString i = QString::fromLatin1(id);
    QStringList r;
    // The order of the tables is part of the result, since the tests compare the whole string. An
    // untouched voucher gives "V_MV_RESERVAS:1 V_MV_STOCK:1 ..." and ends in "MV_ASIENTOS:1".
    for (const char* t : {"V_MV_RESERVAS", "V_MV_STOCK", "V_MV_CPTE_OBSERV", "V_MV_CPTETAREAS", "V_MV_CPTEINSUMOS",
                          "V_MV_CPTE"}) {
      r << QString::fromLatin1(t) + QLatin1Char(':') +
               Dato(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TC = 'FC' AND IDCOMPROBANTE = '%2'").arg(QString::fromLatin1(t), i));
    }
    // Accounting entries are looked up by branch, number and letter, so the id is split:
    // 000100000099A becomes '0001', '00000099' and 'A'.
    r << QStringLiteral("MV_ASIENTOS:") +
             Dato(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '%1' AND NUMERO = '%2' AND LETRA = '%3'")
                      .arg(i.left(4), i.mid(4, 8), i.right(1)));
    return r.join(QLatin1Char(' '));
  }

  // The collected list of the stored invoice saved again, taking over the order in part with the
  // answer "finalise", and its script with the deletes in front.
  QString ScriptReemplazo(const QStringList& ademas = {}) {
    // These flags have to be set before the statements are collected. The first selects the
    // replacement of an invoice; the other two stand for an order taken in part that the operator
    // chose to finalise.
    w->Inicio.EsModificacionFacturas = true;
    w->Entrega.QuedanPendientesEnOrigen = true;
    w->Entrega.FinalizaPedidoOrigen = true;
    // The list starts with one empty element, which takes the first statement, and a further one
    // is open after each addition: in the test of finalizaCpte below, two statements leave three
    // elements. An entirely empty list would not meet that convention.
    QStringList lista{QString()};
    GrabacionDeVentana(*w)->ActualizaDetalleComprobante(lista, QStringLiteral("FC"), QString::fromLatin1(kGuardada), QStringLiteral("1"),
                                   QStringLiteral("1"), QString::fromLatin1(kPedido), QStringLiteral("NP"),
                                   vb::Currency(1), true, false);
    // Extra statements come after those of the save, so one that fails does so when the deletes,
    // the new header and the closing of the order have already run.
    lista << ademas;
    QString script = lista.join(QStringLiteral("\r\n"));
    // Changes the script in place and puts the deletes in front of it. They must precede the
    // INSERT of the header: both use the same key, so deletes placed later would remove the new
    // row too.
    GrabacionDeVentana(*w)->SqlEliminaCpte(script);
    return script;
  }
};

TEST_P(GrabaReemplazo, FacturaModificadaSeReemplazaConLasSieteBajasPrimero) {
  const QString script = ScriptReemplazo();
  // Nothing ran while the sentences were collected: the order is still open.
  EXPECT_FALSE(PedidoFinalizado());
  // Splitting at the separator used in the join gives one statement per line for the deletes,
  // which lets each one be compared by position.
  const QStringList lineas = script.split(QStringLiteral("\r\n"));
  // The cost-centre split of an entry's lines goes first, found through the lines it splits.
#define REPARTO(lineas)                                                                                              \
  "DELETE MV_ASIENTOSCCOSTO WHERE EXISTS (SELECT 1 FROM MV_ASIENTOS A WHERE " lineas                                 \
  " AND A.PERIODO = MV_ASIENTOSCCOSTO.PERIODO AND A.MES_OPERATIVO = MV_ASIENTOSCCOSTO.MES_OPERATIVO AND "            \
  "A.TIPO_REG = MV_ASIENTOSCCOSTO.TIPO_REG AND A.[NUMERO ASIENTO] = MV_ASIENTOSCCOSTO.[NUMERO ASIENTO] AND "          \
  "A.CUENTA = MV_ASIENTOSCCOSTO.CUENTA)"
  // The positions are part of the expectation. The split rows are found through an EXISTS on
  // MV_ASIENTOS, so deleting the entry lines before them would leave those rows without a match
  // and they would stay. REPARTO relies on the joining of adjacent string literals, so its
  // argument has to be a literal as well.
  const char* const bajas[] = {
      "DELETE V_MV_RESERVAS WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000099A'",
      "DELETE V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000099A'",
      REPARTO("TC = 'FC' AND SUCURSAL = '0001' AND NUMERO = '00000099' AND LETRA = 'A'"),
      "DELETE MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '0001' AND NUMERO = '00000099' AND LETRA = 'A'",
      "DELETE V_MV_CPTE_OBSERV WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000099A'",
      "DELETE V_MV_CPTETAREAS WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000099A'",
      "DELETE V_MV_CPTEINSUMOS_ORIGENES WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000099A'",
      "DELETE V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000099A'",
      "DELETE V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000099A'",
      // What the stored invoice left beside its own rows: its cost entry and its kits' consumption.
      REPARTO("TC = 'CMV' AND TC_ORIGEN = 'FC' AND CPTE_ORIGEN = '000100000099A'"),
      "DELETE MV_ASIENTOS WHERE TC = 'CMV' AND TC_ORIGEN = 'FC' AND CPTE_ORIGEN = '000100000099A'",
      "DELETE V_MV_STOCK WHERE TC = 'PE' AND TC_ORIGEN = 'FC' AND IDCOMPROBANTE_ORIGEN = '000100000099A'",
  };
#undef REPARTO
  const int n = static_cast<int>(std::size(bajas));
  ASSERT_GT(lineas.size(), n + 1);
  for (int i = 0; i < n; ++i) EXPECT_EQ(lineas[i].toStdString(), bajas[i]);
  // Index n is the first line after the deletes: the new header has to follow them directly.
  EXPECT_THAT(lineas[n].toStdString(), HasSubstr("INSERT INTO V_MV_CPTE "));
  // The expected text stops at the opening quote of the date, so its value is not fixed here.
  EXPECT_THAT(script.toStdString(), HasSubstr("UPDATE V_MV_CPTE SET FINALIZADA = 1, FECHAFINALIZACION = '"));

  ASSERT_TRUE(CorreScript(script));
  // The one row left is the new header. The other tables end at 0 because the old rows were
  // deleted and this save brings no lines, stock or entries of its own.
  EXPECT_EQ(Filas(kGuardada), QStringLiteral("V_MV_RESERVAS:0 V_MV_STOCK:0 V_MV_CPTE_OBSERV:0 V_MV_CPTETAREAS:0 "
                                             "V_MV_CPTEINSUMOS:0 V_MV_CPTE:1 MV_ASIENTOS:0"));
  EXPECT_EQ(Dato(QStringLiteral("SELECT NOMBRE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000099A'")),
            QStringLiteral("NUEVO"));
  // Invoice 98 keeps one row in each table, which shows that each delete was limited to the key of
  // 99.
  EXPECT_EQ(Filas("000100000098A"), QStringLiteral("V_MV_RESERVAS:1 V_MV_STOCK:1 V_MV_CPTE_OBSERV:1 V_MV_CPTETAREAS:1 "
                                                   "V_MV_CPTEINSUMOS:1 V_MV_CPTE:1 MV_ASIENTOS:1"));
  EXPECT_TRUE(PedidoFinalizado());
  // The stored value only has to read as a date, whichever it is.
  EXPECT_TRUE(vb::IsDate(vb::Variant(Dato(
      QStringLiteral("SELECT FECHAFINALIZACION FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'").arg(QString::fromLatin1(kPedido))))));
}

TEST_P(GrabaReemplazo, UnaSentenciaQueFallaDejaLaFacturaEnteraYElPedidoAbierto) {
  // The new header row a second time: the voucher key refuses it at the end of the script.
  const QString script = ScriptReemplazo(
      {QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '000100000099A', 0)")});
  EXPECT_FALSE(CorreScript(script));
  // By the time the last statement fails, the old rows have been deleted within the script. Counts
  // of 1 throughout therefore mean that the deletes were undone together with the insert.
  EXPECT_EQ(Filas(kGuardada), QStringLiteral("V_MV_RESERVAS:1 V_MV_STOCK:1 V_MV_CPTE_OBSERV:1 V_MV_CPTETAREAS:1 "
                                             "V_MV_CPTEINSUMOS:1 V_MV_CPTE:1 MV_ASIENTOS:1"));
  // The header count would be 1 with either row, so the name is needed to show that the old one
  // came back.
  EXPECT_EQ(Dato(QStringLiteral("SELECT NOMBRE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000099A'")),
            QStringLiteral("VIEJO"));
  EXPECT_FALSE(PedidoFinalizado());
}

TEST_P(GrabaReemplazo, PedidoModificadoSoloPierdeEncabezadoYLineas) {
  w->Inicio.EsModificacionPedidos = true;
  // A harmless statement marks where the original script begins, so the comparison shows that the
  // deletes land before it. It also contains no voucher key, which means that the one in the
  // deletes comes from the window.
  QString script = QStringLiteral("SELECT 1");
  GrabacionDeVentana(*w)->SqlEliminaCpte(script);
  // In this mode the result opens with a line break, while in the invoice mode the first delete
  // stands at the very start. The type is still FC: it follows the window's voucher and not the
  // modification flag.
  EXPECT_EQ(script.toStdString(),
            "\r\nDELETE V_MV_CPTE_OBSERV WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000099A'"
            "\r\nDELETE V_MV_CPTETAREAS WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000099A'"
            "\r\nDELETE V_MV_CPTEINSUMOS_ORIGENES WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000099A'"
            "\r\nDELETE V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000099A'"
            "\r\nDELETE V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000099A'\r\nSELECT 1");
  ASSERT_TRUE(CorreScript(script));
  // Reservations, stock and entries keep their rows, since the five deletes of this mode do not
  // name those tables.
  EXPECT_EQ(Filas(kGuardada), QStringLiteral("V_MV_RESERVAS:1 V_MV_STOCK:1 V_MV_CPTE_OBSERV:0 V_MV_CPTETAREAS:0 "
                                             "V_MV_CPTEINSUMOS:0 V_MV_CPTE:0 MV_ASIENTOS:1"));
}

TEST_P(GrabaReemplazo, EnModoMaderaElPedidoNuncaSeFinaliza) {
  // The mode lives in the global state, so it must be set before ScriptReemplazo collects the
  // statements.
  ModGlobal::Estado().Maderera = true;
  ASSERT_TRUE(CorreScript(ScriptReemplazo()));
  // ScriptReemplazo sets this flag to true, so finding it false shows that building the script
  // cleared it. That happens even though the operator's answer was to finalise.
  EXPECT_FALSE(w->Entrega.QuedanPendientesEnOrigen);
  EXPECT_FALSE(PedidoFinalizado());
}

TEST_P(GrabaReemplazo, FinDeOrigenYStockDeRemitoDeTransporte) {
  // Two stock rows of one delivery note that differ in IDCOMPLEMENTO alone, so an update that
  // ignored it would mark both.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES ('RM', '000100000011R', 1, '1')"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES ('RM', '000100000011R', 2, '1')"));
  QStringList lista{QString()};
  // The type is passed with spaces around it and has to reach the statement as 'NP', otherwise the
  // comparison in the WHERE would find no order.
  GrabacionDeVentana(*w)->finalizaCpte(QString::fromLatin1(kPedido), QStringLiteral(" NP "), lista);
  GrabacionDeVentana(*w)->actualizaStockTransporte(QStringLiteral("000100000011R"), QStringLiteral("RM"), QStringLiteral("1"), lista);
  // A blank id must add nothing to the list. With the two statements above, the size stays at
  // three, counting the open element at the end.
  GrabacionDeVentana(*w)->actualizaStockTransporte(QStringLiteral("   "), QStringLiteral("RM"), QStringLiteral("2"), lista);
  ASSERT_EQ(lista.size(), 3);
  EXPECT_EQ(lista[0].toStdString(),
            "UPDATE V_MV_CPTE SET V_MV_CPTE.FINALIZADA = 1  WHERE V_MV_CPTE.IDCOMPROBANTE = '000100000050X' AND "
            "V_MV_CPTE.TC = 'NP'");
  EXPECT_EQ(lista[1].toStdString(),
            "UPDATE V_MV_STOCK SET REVISADO = 1 WHERE TC = 'RM' AND IDCOMPROBANTE = '000100000011R' AND IDCOMPLEMENTO=1");
  ASSERT_TRUE(Corre(lista));
  EXPECT_TRUE(PedidoFinalizado());
  // SUM skips nulls, so 1 means that exactly the row with complement 1 was marked, whether the
  // other holds 0 or null.
  EXPECT_EQ(Dato(QStringLiteral("SELECT SUM(REVISADO) FROM V_MV_STOCK WHERE TC = 'RM' AND IDCOMPROBANTE = '000100000011R'")),
            QStringLiteral("1"));
}

TEST_P(GrabaReemplazo, FacturaDeProformaSeQuedaConSusAplicaciones) {
  // Stores one application: the voucher tc/id applied to the voucher tco/ido, with both keys
  // written whole and in pieces. The first arg call fills %1 to %9 and the chained one fills %10,
  // the lowest marker still left.
  const auto aplicacion = [this](const char* tc, const char* id, const char* tco, const char* ido) {
    const QString i = QString::fromLatin1(id), o = QString::fromLatin1(ido);
    base->Ejecutar(QStringLiteral("INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                                  "IDCOMPROBANTE_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE) VALUES "
                                  "('%1', '%2', '%3', '%4', '%5', '%6', '%7', '%8', '%9', '%10', 10)")
                       .arg(QString::fromLatin1(tc), i, i.left(4), i.mid(4, 8), i.right(1), QString::fromLatin1(tco), o,
                            o.left(4), o.mid(4, 8))
                       .arg(o.right(1)));
  };
  // Six applications cover the cases: three of the proforma, two the invoice already has, and one
  // of a receipt to the proforma. Four should remain: three under the invoice and one under the
  // proforma.
  aplicacion("FP", "000100000007X", "RM", "000100000011R");  // the invoice has its own: stays and goes
  aplicacion("FP", "000100000007X", "NP", "000100000050X");  // passes to the invoice
  aplicacion("FP", "000100000007X", "FC", "000100000001B");  // to an invoice: stays
  aplicacion("FC", "000100000045A", "RM", "000100000011R");
  aplicacion("FC", "000100000045A", "FP", "000100000007X");  // the invoice's own application to the proforma
  aplicacion("RC", "000100000003X", "FP", "000100000007X");  // another voucher's: goes
  base->Ejecutar(QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA) VALUES ('1.1', 'FP', '0001', '00000007', 'X')"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO) VALUES ('FP', '000100000007X', '1')"));
  // Collects the whole transfer in the list without running it; the tables change at the call to
  // Corre below.
  QStringList lista{QString()};
  GrabacionDeVentana(*w)->GeneraScriptFP(lista, QStringLiteral("FP"), QStringLiteral("000100000007X"), QStringLiteral("FC"),
                    QString::fromLatin1(qxtest::kFactura));
  ASSERT_EQ(lista.size(), 6);
  EXPECT_EQ(lista[0].toStdString(),
            "DELETE MV_ASIENTOS where TC = 'FP' AND  sucursal = '0001' AND  numero = '00000007' AND  letra = 'X'");
  EXPECT_EQ(lista[1].toStdString(), "DELETE V_MV_STOCK where TC = 'FP' AND  IDCOMPROBANTE  = '000100000007X' ");
  ASSERT_TRUE(Corre(lista));
  const auto cuenta = [this](const char* donde) {
    return Dato(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE ") + QString::fromLatin1(donde));
  };
  // The application to the order has changed owner from the proforma to the invoice.
  EXPECT_EQ(cuenta("TC = 'FC' AND IDCOMPROBANTE = '000100000045A' AND TCO_ORIGEN = 'NP'"), QStringLiteral("1"));
  // Proforma and invoice were both applied to this delivery note. One row means that the
  // proforma's was not moved on top of the invoice's, which would count the same application
  // twice.
  EXPECT_EQ(cuenta("TC = 'FC' AND IDCOMPROBANTE = '000100000045A' AND TCO_ORIGEN = 'RM'"), QStringLiteral("1"));
  EXPECT_EQ(cuenta("TC = 'FC' AND IDCOMPROBANTE = '000100000045A' AND TCO_ORIGEN = 'FP'"), QStringLiteral("1"));
  // Of the three, the one to NP moved and the one to RM was dropped as already present, which
  // leaves the one to the FC voucher.
  EXPECT_EQ(cuenta("TC = 'FP'"), QStringLiteral("1"));
  EXPECT_EQ(cuenta("TC = 'RC'"), QStringLiteral("0"));
  // The key is stored twice in a row, whole and in pieces, so a move has to rewrite both. The
  // number must read 00000045 of the invoice, no longer 00000007 of the proforma.
  EXPECT_EQ(Dato(QStringLiteral("SELECT NUMERO FROM MV_APLICACION WHERE TC = 'FC' AND TCO_ORIGEN = 'NP' AND "
                                 "IDCOMPROBANTE_ORIGEN = '000100000050X'")),
            QStringLiteral("00000045"));
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FP'")), QStringLiteral("0"));
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'FP'")), QStringLiteral("0"));
}

// ---- the trip of a delivery note -------------------------------------------------------------

TEST_P(GrabaReemplazo, RemitoConViajePropio) {
  // Together with the type RM passed below, this flag makes the save open a trip.
  w->Comprobante.EsRemitoTransporte = true;
  w->Entrega.ChoferEntrega = QStringLiteral("1");
  // The spaces around the place are there to be trimmed: it appears in the trip's observations as
  // 'Deposito Norte'.
  w->Cabecera.LugarEntrega = QStringLiteral(" Deposito Norte ");
  w->Totales().mTotalKG = vb::Currency::FromDouble(12.5);
  // Builds the save of a delivery note with the given id on a fresh list, so the element positions
  // are the same for both notes.
  const auto remito = [this](const char* id) {
    QStringList lista{QString()};
    GrabacionDeVentana(*w)->ActualizaDetalleComprobante(lista, QStringLiteral("RM"), QString::fromLatin1(id), QStringLiteral("1"),
                                   QStringLiteral("1"), QString(), QString(), vb::Currency(1), true, false);
    return lista;
  };
  const QStringList primero = remito("000100000061R");
  ASSERT_EQ(primero.size(), 4);  // header, trip element, two empty ones
  // The driver's code is padded on the left to four characters, so "1" becomes '   1'. Name and
  // vehicle come from the driver's stored data, and the kilos from the window's total of 12.5.
  EXPECT_THAT(primero[1].toStdString(),
              HasSubstr("\r insert into mv_VIAJES (TC,IDCOMPROBANTE, fecha,vehiculo, chofer,Nombre_chofer, Precinto,"
                        "Observaciones, Total_kilos, Total_bultos, Total_m3)values('VJ', '000100000001X',  '15/01/2024' ,  "
                        "'AB123CD' , '   1' , 'PEREZ, JUAN CARLOS' , '' , 'Deposito Norte' , 12.5 , 0 , 0) "));
  // The link has type VJ and the pieces of the trip's key first, but its whole ids run the other
  // way: the note's comes before the trip's. Queries for a note's trip therefore look up the note
  // in IDCOMPROBANTE and read the trip from IDCOMPROBANTE_ORIGEN.
  EXPECT_THAT(primero[1].toStdString(),
              HasSubstr("values('2101', 'VJ'  , '0001' , '00000001' , 'X' , 'RM' , '0001' , '00000061' , 'R' , 1210 , "
                        "'000100000061R' , '000100000001X' , '0') "));
  // The first trip is stored before the second note is built, and that one is then expected to get
  // number 00000002.
  ASSERT_TRUE(Corre(primero));
  EXPECT_EQ(Dato(QStringLiteral("SELECT NOMBRE_CHOFER FROM MV_VIAJES WHERE TC = 'VJ' AND IDCOMPROBANTE = '000100000001X'")),
            QStringLiteral("PEREZ, JUAN CARLOS"));
  EXPECT_EQ(Numero(QStringLiteral("SELECT TOTAL_KILOS FROM MV_VIAJES WHERE IDCOMPROBANTE = '000100000001X'")), 12.5);

  // The next delivery note opens the next trip; an unknown driver leaves name and vehicle empty.
  w->Entrega.ChoferEntrega = QStringLiteral("9");
  const QStringList segundo = remito("000100000062R");
  EXPECT_THAT(segundo[1].toStdString(), HasSubstr("'000100000002X',  '15/01/2024' ,  '' , '   9' , '' , ''"));
  ASSERT_TRUE(Corre(segundo));
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(*) FROM MV_VIAJES WHERE TC = 'VJ' AND IDCOMPROBANTE LIKE '0001%'")),
            QStringLiteral("2"));
  EXPECT_EQ(Dato(QStringLiteral("SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = 'VJ' AND IDCOMPROBANTE = '000100000062R'")),
            QStringLiteral("000100000002X"));

  // An invoice opens no trip.
  QStringList factura{QString()};
  // The delivery note flag set at the start is still on, so it is the type FC that keeps the list
  // unchanged.
  GrabacionDeVentana(*w)->ActualizaViaje(factura, QStringLiteral("FC"), QString::fromLatin1(qxtest::kFactura));
  EXPECT_EQ(factura, QStringList{QString()});
}

TEST_P(GrabaReemplazo, RemitoConViajePropioYViajeNombradoConservaAmbosEnlaces) {
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
  // An item carries its caption, a run of spaces and then the type code. RM-T yields the type RM
  // and also turns on the flag for a delivery note with its own trip, as the two assertions
  // confirm.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Remito con viaje") + QString(30, QLatin1Char(' ')) + QStringLiteral("RM-T"));
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
  ASSERT_EQ(w->FNTC(), QStringLiteral("RM"));
  ASSERT_TRUE(w->Comprobante.EsRemitoTransporte);
  Encabezado();
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000061"));
  w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("R"));
  // The check box, the flag and the text name trip 3, while the type opens a trip of its own. The
  // save has to record both.
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(true);
  w->Comprobante.PideNroReparto = true;
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->setText(QStringLiteral("000100000003X"));
  // A link left by an earlier save of the note goes.
  base->Ejecutar(QStringLiteral("INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) "
                                "VALUES ('VJ', '000100000061R', 'RM', '000100000009X')"));
  QStringList lista{QString()};
  GrabacionDeVentana(*w)->ActualizaDetalleComprobante(lista, QStringLiteral("RM"), QStringLiteral("000100000061R"), QStringLiteral("1"),
                                 QStringLiteral("1"), QString(), QString(), vb::Currency(1), false, false);
  ASSERT_TRUE(Corre(lista));
  // The link to the note's own trip holds the note in IDCOMPROBANTE and the trip in
  // IDCOMPROBANTE_ORIGEN.
  EXPECT_EQ(Dato(QStringLiteral("SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = 'VJ' AND IDCOMPROBANTE = '000100000061R'")),
            QStringLiteral("000100000001X"));
  // The link to the named trip is written in the opposite direction, trip first and note as
  // origin, so clearing old links by the note's id must not take this one.
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = 'VJ' AND IDCOMPROBANTE = '000100000003X' "
                                "AND IDCOMPROBANTE_ORIGEN = '000100000061R'")),
            QStringLiteral("1"));
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE IDCOMPROBANTE_ORIGEN = '000100000009X'")),
            QStringLiteral("0"));
  EXPECT_EQ(Dato(QStringLiteral("SELECT IDREPARTO FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = '000100000061R'")),
            QStringLiteral("-2"));
}

// ---- the save-time checks --------------------------------------------------------------------

TEST_P(GrabaReemplazo, ValidacionesPrevias) {
  w->Inicio.MotivoStockDefault = QStringLiteral("1");
  // The text starts non-empty so that the check below proves that a passing validation clears it.
  QString mensaje = QStringLiteral("x");
  EXPECT_TRUE(GrabacionDeVentana(*w)->ValidacionesPrevias(mensaje));
  EXPECT_EQ(mensaje, QString());

  // Number zero and a fiscal destination in another currency: only the last check's message.
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("0"));
  // The fiscal destination is recognised from the text of this label, so its wording matters to
  // the check.
  qxtest::Control<QLabel>(*w, QStringLiteral("LblDestinoDefault"))->setText(QStringLiteral("Destino: Controlador Fiscal: EPSON"));
  w->Comprobante.MonedaCpte = QStringLiteral("2");
  EXPECT_FALSE(GrabacionDeVentana(*w)->ValidacionesPrevias(mensaje));
  EXPECT_EQ(mensaje, QStringLiteral("Los comprobantes fiscales no se pueden realizar en moneda extranjera, debera elegir la moneda Pesos"));
  // Both values are restored so that the next refusal has a single cause.
  w->Comprobante.MonedaCpte = QStringLiteral("1");
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000099"));

  // No default motive: the check of its existence speaks last.
  w->Inicio.MotivoStockDefault.clear();
  EXPECT_FALSE(GrabacionDeVentana(*w)->ValidacionesPrevias(mensaje));
  EXPECT_EQ(mensaje, QStringLiteral("Debe dar de Alta el Motivo de Stock  Desde Tablas"));
  w->Inicio.MotivoStockDefault = QStringLiteral("1");

  // A default deposit that does not exist passes while the user has a deposit of his own.
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '99' WHERE CLAVE = 'DEPOSITODEFAULT'"));
  // The configuration value was changed directly in the table; without emptying the cache the
  // validation could still work with the previous one.
  ModGlobal::Estado().Cache.Vaciar();
  EXPECT_TRUE(GrabacionDeVentana(*w)->ValidacionesPrevias(mensaje)) << mensaje.toStdString();

  // An electronic invoice whose number is stored: the number is emptied.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
  // Type EFC is stored and reported as FC, which is why it collides with the invoice FC
  // 000100000099A that the fixture stored.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Factura Electronica") + QString(30, QLatin1Char(' ')) + QStringLiteral("EFC"));
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000099"));
  w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
  EXPECT_FALSE(GrabacionDeVentana(*w)->ValidacionesPrevias(mensaje));
  EXPECT_EQ(mensaje, QStringLiteral("El comprobante FC 000100000099A ya fue cargado, vuelva intentarlo cambiando el numero de comprobante"));
  // An empty number means that the stored one cannot be sent again unchanged.
  EXPECT_EQ(w->TextoCampo(QStringLiteral("NUMERO")), QString());
}

TEST_P(GrabaReemplazo, ContadoSinMediosDePago) {
  // One row per situation: type and payment condition go to the check as arguments, prepara puts
  // the window in the state to test, and pasa is the expected answer.
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* condicion;
    std::function<void(voucher::FrmMvVentas&)> prepara;
    bool pasa;
  };
  // Condition 2 is credit and passes without payments. Condition 1 is cash and needs them, and the
  // unknown 77 is treated in the same way. The remaining cases are the exemptions: the lower-case
  // "np" shows that the type is compared without regard to case, and a complementary voucher is
  // exempt in wood mode alone.
  const Caso casos[] = {
      {"credito a 30 dias", "FC", "2", [](voucher::FrmMvVentas&) {}, true},
      {"contado", "FC", "1", [](voucher::FrmMvVentas&) {}, false},
      {"condicion inexistente", "FC", "77", [](voucher::FrmMvVentas&) {}, false},
      {"con pagos", "FC", "1", [](voucher::FrmMvVentas& v) { v.Totales().mTienePagos = true; }, true},
      {"remito", "RM", "1", [](voucher::FrmMvVentas&) {}, true},
      {"pedido", "np", "1", [](voucher::FrmMvVentas&) {}, true},
      {"nota de credito de proforma", "NCFP", "1", [](voucher::FrmMvVentas&) {}, true},
      {"recepcion", "REC", "1", [](voucher::FrmMvVentas&) {}, true},
      {"remito interno aplicado", "FC", "1",
       [](voucher::FrmMvVentas& v) {
         // The exemption needs a source voucher of type RM and branch 9999; the spaces around RM
         // must not prevent the match.
         v.PoneCampo(QStringLiteral("AP_SUCURSAL"), QStringLiteral("9999"));
         qxtest::Control<QLabel>(v, QStringLiteral("lblTC"))->setText(QStringLiteral(" RM "));
       },
       true},
      {"complementario sin madera", "FC", "1", [](voucher::FrmMvVentas& v) { v.Entrega.GrabandoComplementario = true; }, false},
      {"complementario en madera", "FC", "1",
       [](voucher::FrmMvVentas& v) {
         v.Entrega.GrabandoComplementario = true;
         ModGlobal::Estado().Maderera = true;
       },
       true},
      {"llamada interna", "FC", "1", [](voucher::FrmMvVentas& v) { v.Inicio.pLlamadaInterna = true; }, true},
      {"facturacion por pedido", "FC", "1", [](voucher::FrmMvVentas& v) { v.Entrega.GrabacionPorPedido = true; }, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // One case turns wood mode on in the global state, which outlives the window, so it is turned
    // off before each case.
    ModGlobal::Estado().Maderera = false;
    // A new window per case keeps the flags set by one prepara from reaching the next.
    w = std::make_unique<voucher::FrmMvVentas>();
    c.prepara(*w);
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    // The operator's record keeps growing across the cases, so each is judged by what it adds:
    // nothing when it passes, one message when it does not.
    const size_t antes = puesto.operador.Mostradas().size();
    bool error = false;
    EXPECT_EQ(GrabacionDeVentana(*w)->ValidaCondCpraFinal(QString::fromLatin1(c.tc), QString::fromLatin1(c.condicion), error), c.pasa);
    // The output flag is the reverse of the returned value, so a caller sees the refusal in both.
    EXPECT_EQ(error, !c.pasa);
    const auto& registro = puesto.operador.Mostradas();
    if (c.pasa) {
      EXPECT_EQ(registro.size(), antes);
    } else {
      // An ASSERT, because back() below needs the message to be there.
      ASSERT_EQ(registro.size(), antes + 1);
      EXPECT_EQ(registro.back().prompt, QStringLiteral("Segun condicion de venta informada, debera Ingresar los Medios de Pago"));
      EXPECT_EQ(registro.back().titulo, QStringLiteral("Atencion"));
    }
  }
  ModGlobal::Estado().Maderera = false;
}

// ---- the replay on the point-of-sale server ----------------------------------------------------

class GrabaServidorRemoto : public GrabaReemplazo {
 protected:
  void SetUp() override {
    GrabaReemplazo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QString motivo;
    qxtest::DefinicionBase d;
    // Only tables and views are asked for, no rows, so the counts on this server start from 0.
    d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
    // A file name of its own for this second database.
    d.archivoSqlite = QStringLiteral("tpv.sqlite");
    remoto = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo);
    ASSERT_TRUE(remoto) << motivo.toStdString();
    remoto->AbrirEn(ModGlobal::Estado().ConexionTPV());
    ASSERT_TRUE(ModGlobal::Estado().ConexionTPV().gOpenFlag);
    // The dot is a marker: a label that still shows it after the call means that the replay did
    // not even begin.
    qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->setText(QStringLiteral("."));
  }
  void TearDown() override {
    // The global state holds the connection to the server, so it is reset while that database
    // still exists. GoogleTest calls TearDown after a skipped SetUp as well; remoto is then null
    // and resetting it does nothing.
    ModGlobal::Estado().Reset();
    remoto.reset();
    GrabaReemplazo::TearDown();
  }

  // The script of an order as the save builds it: the opening of the transaction and the order's
  // header row and trip link; no commit.
  QString ScriptPedido(const char* id) {
    // The trip id makes the save add a row to MV_APLICACION besides the header. With two tables
    // written, the tests can tell a complete replay or rollback from a partial one.
    w->Inicio.IdViaje = QStringLiteral("000100000004X");
    QStringList lista{QString()};
    GrabacionDeVentana(*w)->ActualizaDetalleComprobante(lista, QStringLiteral("NP"), QString::fromLatin1(id), QStringLiteral("1"),
                                   QStringLiteral("1"), QString(), QString(), vb::Currency(1), true, false);
    // The transaction is left open at the end of the text, so it falls to GrabaEnServerRemoto to
    // commit it or roll it back.
    return QStringLiteral("BEGIN TRANSACTION \r\n") + lista.join(QStringLiteral("\r\n"));
  }
  QString Remoto(const QString& sql) const {
    const auto v = remoto->Dato(sql);
    // The marker keeps a missing row apart from a stored empty value.
    return v ? vb::CStr(*v) : QStringLiteral("<sin fila>");
  }
  // The AUX_ERR rows of the main database.
  QString ErroresGuardados() const { return Dato(QStringLiteral("SELECT COUNT(*) FROM AUX_ERR")); }

  std::unique_ptr<qxtest::BaseTemporal> remoto;
};

TEST_P(GrabaServidorRemoto, PedidoReplicadoYConfirmado) {
  QString script = ScriptPedido("000100000071X");
  GrabacionDeVentana(*w)->GrabaEnServerRemoto(script);
  EXPECT_EQ(Remoto(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000071X'")),
            QStringLiteral("1"));
  EXPECT_EQ(Remoto(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE IDCOMPROBANTE_ORIGEN = '000100000071X'")),
            QStringLiteral("1"));
  // On success the progress text stays in the label; the two failure tests below expect it to be
  // replaced.
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("ACTUALIZANDO SERVIDOR... ESPERE.."));
  EXPECT_EQ(ErroresGuardados(), QStringLiteral("0"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
  // The transaction is closed there: another order runs as well.
  QString otro = ScriptPedido("000100000072X");
  GrabacionDeVentana(*w)->GrabaEnServerRemoto(otro);
  EXPECT_EQ(Remoto(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NP'")), QStringLiteral("2"));
}

TEST_P(GrabaServidorRemoto, RechazoDelServidorQuedaEnAuxErrYSeAvisa) {
  // The order's key is already taken on the server, so the header INSERT of the replayed script is
  // refused there.
  remoto->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, NOMBRE) VALUES ('NP', '000100000071X', 'YA ESTABA')"));
  const QString original = ScriptPedido("000100000071X");
  // The replay gets a copy, so what AUX_ERR holds can be compared with the script as it was built,
  // whatever the call does to its argument.
  QString script = original;
  // The answer has to be queued before the call, because the message is shown and answered inside
  // it.
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("no se pudo grabar en el servidor de punto de venta"));
  GrabacionDeVentana(*w)->GrabaEnServerRemoto(script);
  // Rolled back there: the trip link of the same script is not there either.
  EXPECT_EQ(Remoto(QStringLiteral("SELECT NOMBRE FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000071X'")),
            QStringLiteral("YA ESTABA"));
  EXPECT_EQ(Remoto(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION")), QStringLiteral("0"));
  // A refused statement is not a lost connection: the flag stays on and later orders are still
  // sent.
  EXPECT_TRUE(ModGlobal::Estado().ConexionTPV().gOpenFlag);
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("Servidor: PEDIDO NO ACTUALIZADO"));
  EXPECT_EQ(ErroresGuardados(), QStringLiteral("1"));
  EXPECT_EQ(Dato(QStringLiteral("SELECT sql FROM AUX_ERR")), original);
  EXPECT_EQ(Dato(QStringLiteral("SELECT Proceso FROM AUX_ERR")), QStringLiteral("GrabaEnServerRemoto"));
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_EQ(puesto.operador.Mostradas()[0].titulo, QStringLiteral("Aviso al Operador"));
  // The connection stays: the next order is replayed.
  QString otro = ScriptPedido("000100000072X");
  GrabacionDeVentana(*w)->GrabaEnServerRemoto(otro);
  EXPECT_EQ(Remoto(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100000072X'")), QStringLiteral("1"));
}

TEST_P(GrabaServidorRemoto, ServidorCaidoSeMarcaNoConectado) {
  data::DB_Dll& tpv = ModGlobal::Estado().ConexionTPV();
  // Both branches cut the connection underneath the wrapper while gOpenFlag still says open. The
  // replay therefore starts normally and finds out on its own that the server is gone.
  if (GetParam() == Motor::PostgreSQL) {
    // The server ends the session of the point-of-sale connection, as a stopped server does.
    const auto pid = [&tpv] {
      ado::Recordset rs;
      tpv.AbrirRecordset(QStringLiteral("SELECT pg_backend_pid() AS pid"), rs);
      return vb::CStr(rs.Fields(QStringLiteral("pid")).Value());
    }();
    // Sent through remoto's own connection, since the session to be ended is the other one.
    remoto->Ejecutar(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
  } else {
    tpv.gCnn.Close();
  }
  const QString original = ScriptPedido("000100000071X");
  QString script = original;
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("servidor no conectado"));
  GrabacionDeVentana(*w)->GrabaEnServerRemoto(script);
  // Unlike a refusal, a lost connection clears the flag, and that is what stops the later replays.
  EXPECT_FALSE(tpv.gOpenFlag);
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("Servidor: NO CONECTADO"));
  EXPECT_EQ(Dato(QStringLiteral("SELECT sql FROM AUX_ERR")), original);
  EXPECT_EQ(puesto.operador.Mostradas().size(), 1u);
  // From then on nothing is replayed, and nothing is shown.
  QString otro = ScriptPedido("000100000072X");
  qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->setText(QStringLiteral("."));
  GrabacionDeVentana(*w)->GrabaEnServerRemoto(otro);
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("."));
  EXPECT_EQ(puesto.operador.Mostradas().size(), 1u);
  // The second order adds no row to AUX_ERR: with the flag off the call leaves before its error
  // handling.
  EXPECT_EQ(ErroresGuardados(), QStringLiteral("1"));
}

TEST_P(GrabaServidorRemoto, SinServidorNoSeReplica) {
  // The connection itself remains open, so the flag alone decides that nothing is sent.
  ModGlobal::Estado().ConexionTPV().gOpenFlag = false;
  QString script = ScriptPedido("000100000071X");
  GrabacionDeVentana(*w)->GrabaEnServerRemoto(script);
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("."));
  EXPECT_EQ(Remoto(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE")), QStringLiteral("0"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// Each fixture needs its own instantiation: the tests declared on the base one are not repeated
// for the derived one, nor does one line cover both.
INSTANTIATE_TEST_SUITE_P(Motores, GrabaReemplazo, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, GrabaServidorRemoto, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

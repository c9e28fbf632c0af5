// The voucher engine's writes that are no part of a save, on the demo company and both engines,
// with the counter user's session and no window: the complete deletion of a stored annulled
// invoice (what its save wrote and consumed, read from what it stored, in one script; refused for
// an invoice the tax authority authorised), the ticket's confirmed price kept in the header's
// list, the quantity moved into an order of the day only while that order is open, and the
// point-of-sale server marked connected.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Currency.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/engine/AnulacionCompleta.h"
#include "voucher/engine/PedidoDelDia.h"
#include "voucher/engine/PreciosTicket.h"
#include "voucher/engine/ServidorTPV.h"
#include "voucher/save/ComprobanteDePrueba.h"

namespace {

using qxtest::ComprobanteDePrueba;
using qxtest::Motor;

// The session's main connection. The calls under test write through it, so the statement trace is
// set on this one.
data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

// Whether every fragment is in `texto`, each after the one before; the first one out of place
// otherwise.
QString FueraDeOrden(const QString& texto, const QStringList& fragmentos) {
  // Each search starts where the last match ended, so fragments can neither overlap nor come in
  // another order. An empty result means that all were found; letter case is ignored.
  int desde = 0;
  for (const QString& f : fragmentos) {
    const int i = texto.indexOf(f, desde, Qt::CaseInsensitive);
    if (i < 0) return f;
    desde = i + f.size();
  }
  return QString();
}

// Shared by the price, order and deletion tests: it adds to the windowless session a record of the
// statements sent through the main connection.
class EscriturasComprobante : public qxtest::GrabacionSinVentana, public ::testing::WithParamInterface<Motor> {
 protected:
  // The base fixture learns through this override which engine the test's parameter names.
  Motor motor() const override { return GetParam(); }
  void TearDown() override {
    // The trace callback points at this fixture. It is removed before the session is taken down,
    // also when a failed assertion ended the test before it could remove it itself.
    Db().gCnn.SetStatementTrace(nullptr);
    qxtest::GrabacionSinVentana::TearDown();
  }
  long Cuenta(const QString& sql) const { return qxtest::CuentaDe(*base, sql); }
  // Starts an empty record. Tests call it just before the code under test and remove the callback
  // just after, so that their own preparation and checks are not counted.
  void Traza() {
    traza.clear();
    Db().gCnn.SetStatementTrace([this](const QString& s) { traza << s; });
  }
  // The write statements of the trace (what is not a read), in order.
  QStringList Escrituras() const {
    QStringList w;
    for (const QString& s : traza) {
      const QString t = s.trimmed();
      if (!t.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) w << t;
    }
    return w;
  }
  QStringList traza;
};

// ---- the complete deletion of an annulled invoice

class AnulacionCompleta : public EscriturasComprobante {
 protected:
  // The condition for tables that hold the voucher's key in one column; the accounting tables hold
  // it split into branch, number and letter. It takes every complement of the voucher.
  static QString Donde(const char* tc, const QString& id) {
    return QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id);
  }
  // A cash invoice to 3072 (so with its receipt), linked to the demo's order 000100000011A as the
  // load's save links them, the order finished by it; then the invoice annulled.
  void FacturaAnulada() {
    // A failed ASSERT only leaves this function, not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    auto c = std::make_unique<ComprobanteDePrueba>(QStringLiteral("Factura"), QStringLiteral("FC"), QStringLiteral("3072"));
    c->Linea(QStringLiteral("1"), QStringLiteral("2"));
    c->Paga(QStringLiteral("EF"));
    ASSERT_TRUE(c->Graba()) << Mensajes();
    factura = c->Id();
    // The save gives the receipt its own number, so it is looked up through the application row
    // that names the invoice as its origin.
    recibo = Texto("SELECT IDCOMPROBANTE FROM MV_APLICACION WHERE TC = 'CBCT' AND IDCOMPROBANTE_ORIGEN = '" + factura + "'");
    ASSERT_FALSE(recibo.isEmpty()) << "the cash receipt applied to the invoice";
    // The receipt's entry is required to exist, with two lines or more, so that finding none after
    // the deletion means something. The key is cut as 4 characters of branch and 8 of number.
    ASSERT_GE(Cuenta("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'CBCT' AND SUCURSAL = '" + recibo.left(4) +
                     "' AND NUMERO = '" + recibo.mid(4, 8) + "'"),
              2);
    // The order must be in the demo data; otherwise the updates below would change no row and say
    // nothing.
    ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + Donde("NP", pedido)), 1);
    // The link names the invoice as the applied voucher and the order as its origin, each both
    // whole and in its three parts, because the deletion finds rows by the parts while the checks
    // use the whole key.
    base->Ejecutar("INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
                   "LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN) VALUES ('3072', 'FC', '" +
                   factura.left(4) + "', '" + factura.mid(4, 8) + "', '" + factura.mid(12) + "', 'NP', '" + pedido.left(4) +
                   "', '" + pedido.mid(4, 8) + "', '" + pedido.mid(12) + "', 100, '" + factura + "', '" + pedido + "')");
    // Finished by hand, so that its return to pending can be seen.
    base->Ejecutar("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = 'NP' AND IDCOMPROBANTE = '" + pedido + "'");
    // Only the flag is set: the stock stays consumed and the entries stay in place, which leaves
    // them for the deletion to undo.
    base->Ejecutar("UPDATE V_MV_CPTE SET ANULADA = 1 WHERE TC = 'FC' AND IDCOMPROBANTE = '" + factura + "'");
    // Messages from the save are dropped, so that a test sees just those of the deletion.
    puesto.operador.Limpiar();
  }
  bool Anula() {
    Traza();
    // The result is kept in a variable so that the trace can be removed before it is returned; the
    // checks that follow then stay out of the record.
    const bool r = voucher::anulacion::AnulacionCompleta(QStringLiteral("FC"), factura.left(4), factura.mid(4, 8),
                                                         factura.mid(12), QStringLiteral("3072"));
    Db().gCnn.SetStatementTrace(nullptr);
    return r;
  }
  const QString pedido = QStringLiteral("000100000011A");
  QString factura, recibo;
};

TEST_P(AnulacionCompleta, TheInvoiceGoesWithItsReceiptInOneScriptAndItsOrderIsPendingAgain) {
  // Article and warehouse codes are stored right-aligned with leading blanks, so the condition
  // must carry the same blanks to find the row.
  const QString stock = QStringLiteral("SELECT CANTIDADUD FROM STK_SALDOS WHERE IDARTICULO = '                        1' AND "
                                       "IDDEPOSITO = '   1'");
  // The level is read rather than assumed: the test compares with it twice, two units lower after
  // the invoice and equal again after the deletion.
  const double antes = Numero(stock);
  ASSERT_NO_FATAL_FAILURE(FacturaAnulada());
  ASSERT_DOUBLE_EQ(Numero(stock), antes - 2);
  ASSERT_TRUE(Anula()) << Mensajes();
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();

  const QString f = Donde("FC", factura);
  // Tables that identify the voucher by type and whole key; none may keep a row of the invoice.
  for (const char* tabla : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "V_MV_STOCK", "V_MV_RESERVAS"})
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla) + f), 0) << tabla;
  EXPECT_DOUBLE_EQ(Numero(stock), antes) << "the deletion put the stock back";
  // Accounting entries have no whole key in this condition, so it is cut into branch and number.
  const auto asiento = [&](const char* tc, const QString& id) {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = '%1' AND SUCURSAL = '%2' AND NUMERO = '%3'")
                      .arg(QLatin1String(tc), id.left(4), id.mid(4, 8)));
  };
  EXPECT_EQ(asiento("FC", factura), 0);
  EXPECT_EQ(asiento("CBCT", recibo), 0) << "the receipt's entry goes";
  // Three kinds of link must be gone: the invoice applied to the order, the receipt applied to the
  // invoice, and whatever else the receipt was applied to.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_APLICACION WHERE IDCOMPROBANTE = '" + factura + "' OR IDCOMPROBANTE_ORIGEN = '" +
                   factura + "' OR IDCOMPROBANTE = '" + recibo + "'"),
            0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + Donde("NP", pedido) + " AND FINALIZADA = 0"), 1)
      << "the order it was made from is pending again";
  // What remains of the invoice is its trail: one action row of type B and one AUX_ERR row for
  // each of the two process texts.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '" + factura + "' AND Tipo_accion = 'B'"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_ERR WHERE PROCESO = 'Inicia Anulacion Automatica'"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_ERR WHERE PROCESO = 'Eliminacion Automatica'"), 1);

  // The script's statements in their order: the receipt's rows, the order reopened, then the
  // invoice's own rows and links.
  const QString cpte = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '") + factura + QStringLiteral("'");
  // The invoice's parts as an applied voucher, and below as the origin of another; MV_APLICACION
  // is cleared by both, in separate statements.
  const QString partes = QStringLiteral(" AND SUCURSAL = '") + factura.left(4) + QStringLiteral("' AND NUMERO = '") +
                         factura.mid(4, 8) + QStringLiteral("' AND LETRA = '") + factura.mid(12) + QStringLiteral("'");
  const QString partesOrigen = QStringLiteral(" AND SUCURSAL_ORIGEN = '") + factura.left(4) +
                               QStringLiteral("' AND NUMERO_ORIGEN = '") + factura.mid(4, 8) +
                               QStringLiteral("' AND LETRA_ORIGEN = '") + factura.mid(12) + QStringLiteral("'");
  // Each entry is a piece of the script, not a whole statement. The order's update is given in two
  // pieces, which leaves open how its type is written between them.
  const QStringList orden = {
      QStringLiteral("DELETE MV_ASIENTOS WHERE TC = 'CBCT' AND SUCURSAL = '") + recibo.left(4) + QStringLiteral("'"),
      QStringLiteral("DELETE MV_APLICACION WHERE TC = 'CBCT' AND SUCURSAL = '") + recibo.left(4) + QStringLiteral("'"),
      QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0, FECHAFINALIZACION = NULL WHERE TC = "),
      QStringLiteral(" AND IDCOMPROBANTE = '") + pedido + QStringLiteral("'"),
      QStringLiteral("DELETE V_MV_STOCK") + cpte + QStringLiteral(" AND IdComplemento = 0"),
      QStringLiteral("DELETE V_MV_CPTEINSUMOS") + cpte + QStringLiteral(" AND IdComplemento = 0"),
      QStringLiteral("DELETE V_MV_CPTETAREAS") + cpte + QStringLiteral(" AND IdComplemento = 0"),
      QStringLiteral("DELETE V_MV_CPTE_OBSERV") + cpte + QStringLiteral(" AND IdComplemento = 0 AND TIPO_OBS = 'OC'"),
      QStringLiteral("DELETE V_MV_CPTE") + cpte + QStringLiteral(" AND IdComplemento = 0"),
      QStringLiteral("DELETE MV_APLICACION WHERE TCO_ORIGEN = 'FC'") + partesOrigen,
      QStringLiteral("DELETE MV_APLICACION WHERE TC = 'FC'") + partes,
      QStringLiteral("DELETE MV_ASIENTOS WHERE TC = 'FC'") + partes,
      QStringLiteral("DELETE V_MV_CTROL_CPTE WHERE TC = 'FC'") + partes,
      QStringLiteral("DELETE V_MV_RESERVAS") + cpte,
      QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA=NULL WHERE FACTURA= '") + factura + QStringLiteral("'"),
  };
  // All the writes are joined into one text, so the order is checked across them however many
  // statements each traced entry holds.
  const QString escrito = Escrituras().join(QStringLiteral("\n"));
  EXPECT_EQ(FueraDeOrden(escrito, orden), QString()) << escrito.toStdString();
  EXPECT_FALSE(escrito.contains(QLatin1String("V_MV_BONOS_DETALLE"))) << "only a credit note frees its bonus books";
}

TEST_P(AnulacionCompleta, AnInvoiceTheAuthorityAuthorisedIsRefusedAndNothingIsWritten) {
  ASSERT_NO_FATAL_FAILURE(FacturaAnulada());
  // The authorisation is added after the annulment, so this row is the only difference from the
  // invoice that the test above deletes.
  base->Ejecutar("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, CAE, Resultado) VALUES ('FC', '" + factura +
                 "', '76123456789012', 'A')");
  EXPECT_FALSE(Anula());
  EXPECT_TRUE(puesto.operador.Mensajes().join(" ").contains(QStringLiteral("tiene autorizacion electronica (CAE)")))
      << Mensajes();
  // The refusal comes before the first write, so not even the log rows of a deletion are left.
  EXPECT_TRUE(Escrituras().isEmpty()) << Escrituras().join(QStringLiteral("\n")).toStdString();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + Donde("FC", factura)), 1);
  // The receipt is still applied to the invoice, the order is still finished and no removal was
  // noted: a refusal changes none of what the deletion would undo.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_APLICACION WHERE IDCOMPROBANTE_ORIGEN = '" + factura + "'"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + Donde("NP", pedido) + " AND FINALIZADA = 1"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '" + factura + "' AND Tipo_accion = 'B'"), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, AnulacionCompleta, qxtest::kMotores, qxtest::NombreMotorParam);

// ---- the ticket's confirmed price in the header's list

TEST_P(EscriturasComprobante, TheTicketsPriceMakesTheListRowThenChangesItAndASamePriceWritesNothing) {
  // It begins at FROM so that the same text serves the delete, the price query and the count;
  // clave below repeats the condition for the updates, which take no FROM.
  const QString fila = QStringLiteral(" FROM V_MA_PRECIOS WHERE IDARTICULO = '                        1' AND IDLISTA = '   1' AND "
                                      "TIPOLISTA = 'V'");
  // The demo may already hold a price for this article, and the first case needs the row not to
  // exist.
  base->Ejecutar(QStringLiteral("DELETE") + fila);
  const QString clave = QStringLiteral(" WHERE IDARTICULO = '                        1' AND IDLISTA = '   1' AND TIPOLISTA = 'V'");
  // The cases run in order on one row, each starting from what the last one left: no row, 150, 150
  // again, 175.5, then a null price that becomes 175.5. Reordering them changes which write is
  // expected.
  struct Caso {
    const char* nombre;
    double precio;
    const char* antes;     // a statement run first on the row (nullptr: none)
    const char* escritura;  // the write expected, as far as the price (nullptr: none)
  } casos[] = {
      {"first price: the row is made", 150, nullptr,
       "INSERT INTO V_MA_PRECIOS (IDLISTA,TIPOLISTA,IDARTICULO,NOMBRE,CONIVA,PRECIO4) VALUES('   1','V','                        1','',1,150"},
      {"the same price again", 150, nullptr, nullptr},
      {"another price", 175.5, nullptr, "UPDATE V_MA_PRECIOS SET PRECIO4 = 175.5"},
      {"a row without a price", 175.5, "UPDATE V_MA_PRECIOS SET PRECIO4 = NULL", "UPDATE V_MA_PRECIOS SET PRECIO4 = 175.5"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Run before the trace starts, so that this update is not taken for a write of the call.
    if (k.antes) base->Ejecutar(QString::fromLatin1(k.antes) + clave);
    Traza();
    // The code as typed, the list as the header's box holds it.
    voucher::precios::ActualizaPrecioTicket(Db(), QStringLiteral(" 1 "), QStringLiteral("1"), vb::Currency::FromDouble(k.precio));
    Db().gCnn.SetStatementTrace(nullptr);
    const QStringList w = Escrituras();
    if (!k.escritura) {
      EXPECT_TRUE(w.isEmpty()) << w.join(QStringLiteral("\n")).toStdString();
    } else {
      ASSERT_EQ(w.size(), 1) << w.join(QStringLiteral("\n")).toStdString();
      EXPECT_TRUE(w[0].startsWith(QString::fromLatin1(k.escritura))) << w[0].toStdString();
    }
    // Checked in every case, so a call that writes nothing must still leave the right price, and a
    // change must not add a second row.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT PRECIO4") + fila), k.precio);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + fila), 1);
  }
}

// ---- the quantity moved into an order of the day

TEST_P(EscriturasComprobante, AnOrderLineTakesTheQuantityOnlyWhileItsOrderIsOpen) {
  const QString orden = QStringLiteral(" WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000011A'");
  // The order's first line, by its lowest id; an id that is not above zero means the order has no
  // lines to test with.
  const int id = static_cast<int>(Numero(QStringLiteral("SELECT MIN(ID) FROM V_MV_CPTEINSUMOS") + orden));
  ASSERT_GT(id, 0);
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET FECHAPREPARACION = NULL, ANULADA = 0, FINALIZADA = 0") + orden);
  const QString cantidad = QStringLiteral("SELECT CANTIDAD FROM V_MV_CPTEINSUMOS WHERE ID = ") + QString::number(id);
  const double original = Numero(cantidad);
  // The open case comes last on purpose: it leaves the quantity at 7, and the closed cases before
  // it expect the original one.
  struct Caso {
    const char* nombre;
    const char* estado;  // the order's state set first (nullptr: open)
    long filas;
  } casos[] = {
      {"prepared", "FECHAPREPARACION = '15/06/2026'", 0},
      {"annulled", "ANULADA = 1", 0},
      {"finished", "FINALIZADA = 1", 0},
      {"open", nullptr, 1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // The order is opened again first, so that each closed case has exactly one reason to be
    // refused.
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET FECHAPREPARACION = NULL, ANULADA = 0, FINALIZADA = 0") + orden);
    if (k.estado) base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET ") + QLatin1String(k.estado) + orden);
    Traza();
    // The result is the number of lines changed: 0 is how the caller learns that the order was
    // closed, as no error is raised.
    EXPECT_EQ(voucher::pedidos::ActualizaCantidadPedidoDelDia(Db(), 7, id), k.filas);
    Db().gCnn.SetStatementTrace(nullptr);
    const QStringList w = Escrituras();
    // The update is sent even for a closed order. Its EXISTS condition decides, so the state is
    // tested in the same statement that writes and cannot change between a read and the write.
    ASSERT_EQ(w.size(), 1);
    EXPECT_TRUE(w[0].startsWith(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDAD = 7 WHERE ID = ") + QString::number(id) +
                                QStringLiteral(" AND EXISTS (")))
        << w[0].toStdString();
    EXPECT_DOUBLE_EQ(Numero(cantidad), k.filas ? 7 : original);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, EscriturasComprobante, qxtest::kMotores, qxtest::NombreMotorParam);

// ---- the point-of-sale server marked connected

class ServidorTPV : public ::testing::TestWithParam<Motor> {
 protected:
  qxtest::Puesto puesto;
};

// The second name holds an apostrophe, which would end the SQL text early if it were not doubled.
TEST_P(ServidorTPV, OnlyTheConnectionsServerIsMarkedWhateverItsNameHolds) {
  for (const char* servidor : {"SRV-TPV", "CAJA D'ANGELO"}) {
    SCOPED_TRACE(servidor);
    // A small database of its own, made anew for each name, with a row of another server that must
    // stay unconnected.
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables/company.sql")};
    d.filas = {QStringLiteral("INSERT INTO V_TA_TPV (CODIGO, SERVER, CONECTADO) VALUES ('0007', 'OTRO', 0)")};
    QX_BASE_TEMPORAL(tpv, GetParam(), d);
    data::DB_Dll db;
    tpv->AbrirEn(db);
    db.gServidor = QString::fromLatin1(servidor);
    // The replacement doubles the apostrophes in db.gServidor itself, not in a copy, which is why
    // the plain name is assigned again afterwards; the call would otherwise look for a server with
    // two.
    tpv->Ejecutar(QStringLiteral("INSERT INTO V_TA_TPV (CODIGO, SERVER, CONECTADO) VALUES ('0008', '") +
                  db.gServidor.replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("', 0)"));
    db.gServidor = QString::fromLatin1(servidor);
    QStringList traza;
    db.gCnn.SetStatementTrace([&](const QString& s) { traza << s; });
    voucher::MarcaServidorTPVConectado(db);
    db.gCnn.SetStatementTrace(nullptr);
    ASSERT_EQ(traza.size(), 1);
    // One statement is sent and no read comes before it; the server's name is quoted by the
    // connection's own SQLValue.
    EXPECT_EQ(traza[0], QStringLiteral("UPDATE V_TA_TPV SET CONECTADO = 1 WHERE SERVER = ") + db.SQLValue(db.gServidor));
    // Both rows are checked: a missing condition would mark 0007 as well, and a badly quoted name
    // would leave 0008 unmarked.
    EXPECT_EQ(qxtest::CuentaDe(*tpv, QStringLiteral("SELECT COUNT(*) FROM V_TA_TPV WHERE CONECTADO = 1 AND CODIGO = '0008'")), 1);
    EXPECT_EQ(qxtest::CuentaDe(*tpv, QStringLiteral("SELECT COUNT(*) FROM V_TA_TPV WHERE CONECTADO = 0 AND CODIGO = '0007'")), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ServidorTPV, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// Two things the program does to stored vouchers, as the operator meets them on the demo company,
// on both engines, with real keys. The counter delivery of a sale kept for the delivery run: only
// the lines the customer took away move stock, marked 'TTE', inside the save's one transaction,
// and a failure there leaves nothing of the voucher. The complete deletion of an annulled
// invoice whose number is given again: its source order reopened and its cash receipt's entries
// removed as the stored invoice recorded them, whatever the window shows; an invoice the tax
// authority authorised is refused.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "platform/ado/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "session/ModGlobal.h"
#include "support/TrazaSentencias.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/servicios/ServiciosInicio.h"
#include "voucher/form/servicios/ServiciosValidacion.h"

namespace A = ::ColArticulos;

namespace {

QString Donde(const char* tc, const QString& id) {
  return QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id);
}

class EntregaEnMostrador : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca({{"entregado_mostrador", "SI"},
                                     {"DescargaStockxReparto", "SI"},
                                     {"IncluirEnRepartoNoPideChofer", "SI"}}));
    Db().gCnn.SetStatementTrace([this](const QString& s) { traza << s; });
  }
  void TearDown() override {
    if (w) Db().gCnn.SetStatementTrace(nullptr);
    DemoAMano::TearDown();
  }
  static data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
  QString Id() const { return Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA"); }

  // An invoice to 3071 (whose sales go by the delivery run: the box is ticked with its account)
  // for 3 of article 1 and 2 of article 6, 2 of article 1 delivered at the counter (typed into the
  // grid's "Entregado" cell).
  void VentaConEntrega() {
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "3071", {{"1", "3"}, {"6", "2"}}));
    ASSERT_TRUE(qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->isChecked());
    ASSERT_GT(w->MSFlexGrid2->ColWidth(A::Entregado), 0) << "the delivered column shows";
    ui::FlexGrid& g = *w->MSFlexGrid2;
    ASSERT_EQ(vb::Trim(g.TextMatrix(1, A::Codigo)), QStringLiteral("1"));
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    g.MoverA(1, A::Entregado);
    QApplication::processEvents();
    Escribe(QStringLiteral("2"));
    ASSERT_EQ(vb::Val(g.TextMatrix(1, A::Entregado)), 2.0) << Mensajes();
    ASSERT_EQ(vb::Val(g.TextMatrix(1, A::Cantidad)), 3.0);
    puesto.operador.Limpiar();
  }
  QStringList traza;
};

TEST_P(EntregaEnMostrador, OnlyTheLinesTakenAwayMoveStockMarkedInsideTheSave) {
  ASSERT_NO_FATAL_FAILURE(VentaConEntrega());
  const QString id = Id();
  traza.clear();
  // The save asks whether the goods stay committed for the delivery run.
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("stock Comprometido para repartos"));
  PulsaGrabar("EF");
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  const QString donde = Donde("FC", id);
  ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + donde), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK" + donde), 1) << "the line not taken away moves nothing";
  EXPECT_DOUBLE_EQ(Numero("SELECT CANTIDAD FROM V_MV_STOCK" + donde + " AND IDARTICULO = '                        1'"), -2);
  EXPECT_EQ(Texto("SELECT IDVIAJE FROM V_MV_STOCK" + donde), QStringLiteral("TTE"));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK" + donde + " AND IDCOMPLEMENTO = 0"), 1);
  // Both written in the voucher's own transaction.
  const int commit = qxtest::CommitEnTraza(traza);
  ASSERT_GE(commit, 0);
  const int marca = qxtest::EnTraza(traza, QStringLiteral("IDVIAJE='TTE'"));
  ASSERT_GE(marca, 0);
  EXPECT_LT(marca, commit);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS" + donde), 2) << "the voucher keeps both lines";
}

TEST_P(EntregaEnMostrador, AFailingStockMovementLeavesNeitherVoucherNorRows) {
  // The database refuses the counter-delivery mark, as a failing statement of the save would.
  if (GetParam() == qxtest::Motor::PostgreSQL) {
    // (NOT VALID: the demo's earlier counter deliveries stay; only rows written from here are checked.)
    base->Ejecutar(QStringLiteral("ALTER TABLE V_MV_STOCK ADD CONSTRAINT CK_SIN_TTE "
                                  "CHECK (COALESCE(IDVIAJE, '') <> 'TTE') NOT VALID"));
  } else {
    base->Ejecutar(QStringLiteral("CREATE TRIGGER TR_SIN_TTE BEFORE UPDATE ON V_MV_STOCK WHEN NEW.IDVIAJE = 'TTE' "
                                  "BEGIN SELECT RAISE(ABORT, 'sin entregas'); END"));
  }
  ASSERT_NO_FATAL_FAILURE(VentaConEntrega());
  const QString id = Id();
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("stock Comprometido para repartos"));
  PulsaGrabar("EF");
  EXPECT_GE(puesto.operador.Mensajes().size(), 2) << "the operator is told: " << Mensajes();
  const QString donde = Donde("FC", id);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + donde), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK" + donde), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS" + donde), 0);
  EXPECT_EQ(Db().gCnn.TransactionDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, EntregaEnMostrador, qxtest::kMotores, qxtest::NombreMotorParam);

// The workstation's fiscal controller (the printing's part): it gives back the number of the
// stored invoice.
class InicioFiscal : public voucher::ServiciosInicio {
 public:
  bool HayImpresoraFiscal() override { return true; }
};
class ControladorFiscal : public voucher::ServiciosValidacion {
 public:
  QString ObtieneImpresoraComprobante(const QString&, const QString&) override {
    return QStringLiteral("Controlador Fiscal: EPSON TM");
  }
  QString ConsultaNumeroFiscal(const QString&, const QString&, QString& s, QString& n) override {
    s = sucursal;
    n = numero;
    return QString();
  }
  QString sucursal, numero;
};

class AnulacionCompleta : public qxtest::DemoAMano {
 protected:
  QString Id() const { return Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA"); }
  void TearDown() override {
    if (antesInicio) voucher::ServiciosInicio::Instalar(antesInicio);
    if (antesValidacion) voucher::ServiciosValidacion::Instalar(antesValidacion);
    DemoAMano::TearDown();
  }
  // An order and an invoice made from it, paid in cash (so with its receipt), both saved by
  // hand; the invoice linked to the order as the load's save links them, then annulled.
  void FacturaAnulada() {
    ASSERT_NO_FATAL_FAILURE(Comprobante("NP", "3072", {{"1", "2"}}));
    pedido = Id();
    ASSERT_NO_FATAL_FAILURE(Graba());
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "3072", {{"1", "2"}}));
    factura = Id();
    ASSERT_NO_FATAL_FAILURE(Graba("EF"));
    ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = 'CBCT' AND TCO_ORIGEN = 'FC' AND IDCOMPROBANTE_ORIGEN = '" +
                     factura + "'"),
              1)
        << "the cash receipt applied to the invoice";
    recibo = Texto("SELECT IDCOMPROBANTE FROM MV_APLICACION WHERE TC = 'CBCT' AND IDCOMPROBANTE_ORIGEN = '" + factura + "'");
    ASSERT_GE(Cuenta("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'CBCT' AND SUCURSAL = '" + recibo.left(4) +
                     "' AND NUMERO = '" + recibo.mid(4, 8) + "'"),
              2);
    base->Ejecutar("INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
                   "LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN) VALUES ('3072', 'FC', '" +
                   factura.left(4) + "', '" + factura.mid(4, 8) + "', '" + factura.mid(12) + "', 'NP', '" + pedido.left(4) +
                   "', '" + pedido.mid(4, 8) + "', '" + pedido.mid(12) + "', 100, '" + factura + "', '" + pedido + "')");
    base->Ejecutar("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = 'NP' AND IDCOMPROBANTE = '" + pedido + "'");
    Anulada();
  }
  // The invoice annulled; from here the workstation prints through its fiscal controller, which
  // gives that number again.
  void Anulada() {
    base->Ejecutar("UPDATE V_MV_CPTE SET ANULADA = 1 WHERE TC = 'FC' AND IDCOMPROBANTE = '" + factura + "'");
    fiscal.sucursal = factura.left(4);
    fiscal.numero = factura.mid(4, 8);
    antesInicio = voucher::ServiciosInicio::Instalar(&inicio);
    antesValidacion = voucher::ServiciosValidacion::Instalar(&fiscal);
  }
  // A new invoice to 3072: the type and the account (the controller gives the stored invoice's
  // key), then F2; the save's check of the key meets the annulled invoice and asks, answered
  // `respuesta`.
  void NuevaFactura(int respuesta, const char* cuenta = "3072") {
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", cuenta));
    ASSERT_EQ(Campo("SUCURSAL") + Campo("NUMERO"), factura.left(12)) << Mensajes();
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(respuesta, QStringLiteral("se encuentra anulado"));
    PulsaGrabar("EF");
  }
  QString pedido, factura, recibo;
  InicioFiscal inicio;
  ControladorFiscal fiscal;
  voucher::ServiciosInicio* antesInicio = nullptr;
  voucher::ServiciosValidacion* antesValidacion = nullptr;
};

TEST_P(AnulacionCompleta, TheAnnulledInvoiceGoesWithItsReceiptAndReopensItsOwnOrder) {
  const QString stock = QStringLiteral("SELECT CANTIDADUD FROM STK_SALDOS WHERE IDARTICULO = '                        1' AND "
                                       "IDDEPOSITO = '   1'");
  const double antes = Numero(stock);
  ASSERT_NO_FATAL_FAILURE(FacturaAnulada());
  EXPECT_DOUBLE_EQ(Numero(stock), antes - 2) << "the invoice took its two out";
  // The window shows another source than the stored invoice's.
  qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral("PR"));
  ASSERT_NO_FATAL_FAILURE(NuevaFactura(ui::vbYes));
  EXPECT_TRUE(puesto.operador.Mensajes().join(" ").contains(QStringLiteral("se encuentra anulado"))) << Mensajes();
  const QString f = Donde("FC", factura);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + f), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS" + f), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK" + f), 0);
  EXPECT_DOUBLE_EQ(Numero(stock), antes) << "and the annulment put them back";
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '" + factura.left(4) + "' AND NUMERO = '" +
                   factura.mid(4, 8) + "'"),
            0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'CBCT' AND SUCURSAL = '" + recibo.left(4) + "' AND NUMERO = '" +
                   recibo.mid(4, 8) + "'"),
            0)
      << "the receipt's entry goes";
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_APLICACION WHERE IDCOMPROBANTE = '" + factura + "' OR IDCOMPROBANTE_ORIGEN = '" +
                   factura + "' OR IDCOMPROBANTE = '" + recibo + "'"),
            0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + Donde("NP", pedido) + " AND FINALIZADA = 0"), 1)
      << "the order it was made from is pending again";
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '" + factura + "' AND Tipo_accion = 'B'"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_ERR WHERE PROCESO = 'Inicia Anulacion Automatica'"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_ERR WHERE PROCESO = 'Eliminacion Automatica'"), 1);
}

// A cash sale of 3402, whose sales line is split 60 / 40 over the centres 3402 and 3403, annulled
// and deleted: its entry goes with its cost-centre split, none of it left without its line.
TEST_P(AnulacionCompleta, TheAnnulledInvoicesEntryGoesWithItsCostCentreSplit) {
  const QString reparto = QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOSCCOSTO");
  const QString huerfano = reparto + QStringLiteral(
                                         " C WHERE NOT EXISTS (SELECT 1 FROM MV_ASIENTOS A WHERE A.PERIODO = C.PERIODO AND "
                                         "A.MES_OPERATIVO = C.MES_OPERATIVO AND A.TIPO_REG = C.TIPO_REG AND A.[NUMERO ASIENTO] = "
                                         "C.[NUMERO ASIENTO] AND A.CUENTA = C.CUENTA)");
  const long antes = Cuenta(reparto);
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "3402", {{"1", "1"}}));
  factura = Id();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  ASSERT_EQ(Cuenta(reparto), antes + 2) << "the sale split over two centres";
  ASSERT_NO_FATAL_FAILURE(Anulada());
  ASSERT_NO_FATAL_FAILURE(NuevaFactura(ui::vbYes, "3402"));
  EXPECT_TRUE(puesto.operador.Mensajes().join(" ").contains(QStringLiteral("se encuentra anulado"))) << Mensajes();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + Donde("FC", factura)), 0);
  EXPECT_EQ(Cuenta(reparto), antes);
  EXPECT_EQ(Cuenta(huerfano), 0);
}

TEST_P(AnulacionCompleta, AnInvoiceTheAuthorityAuthorisedIsRefusedAndNothingIsDeleted) {
  ASSERT_NO_FATAL_FAILURE(FacturaAnulada());
  base->Ejecutar("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, CAE, Resultado) VALUES ('FC', '" + factura +
                 "', '76123456789012', 'A')");
  ASSERT_NO_FATAL_FAILURE(NuevaFactura(ui::vbYes));
  EXPECT_TRUE(puesto.operador.Mensajes().join(" ").contains(QStringLiteral("tiene autorizacion electronica (CAE)")))
      << Mensajes();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + Donde("FC", factura)), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_APLICACION WHERE IDCOMPROBANTE_ORIGEN = '" + factura + "'"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + Donde("NP", pedido) + " AND FINALIZADA = 1"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '" + factura + "' AND Tipo_accion = 'B'"), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, AnulacionCompleta, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

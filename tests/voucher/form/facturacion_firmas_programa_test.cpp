// The order invoicing of the two client firms in the program as a user starts it, on the demo
// company (schema/demo/firmas_tareas.sql) and both engines, with electronic invoicing turned on
// against the tax authority's stand-in on 127.0.0.1 and proformas in use: the operator chooses an
// invoice, types the customer, presses F9 and takes the customer's order in the voucher query;
// the firm's run loads the order again for each voucher it builds and presses the save, and the
// operator accepts or refuses each totals dialog. And the automatic invoice's pending work of
// customer 3145, with the two switches that a caller of the window sets: the customer typed into
// an electronic invoice brings its additional task still to invoice and its open work order with
// an amount as other-concept lines, each once however often the customer is validated; the save
// stamps the invoice on the task and applies and closes the work order in the voucher's own
// transaction.
#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include "einvoice/ProgramaArca.h"
#include "support/ControlesVentana.h"
#include "einvoice/widgets/FrmDisplayFacturacionElectronica.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "common/sql/Formatos.h"
#include "platform/util/Valores.h"
#include "voucher/form/EligeEnConsulta.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace {

namespace O = ColConceptos;

class FirmasEnPrograma : public arcatest::ProgramaArca {
 protected:
  void TearDown() override {
    einvoice::FrmDisplayFacturacionElectronica::Libera();
    ProgramaArca::TearDown();
  }
  // The program started with the tax authority's services, proformas (the counter user sees
  // them) and the firm's `clave` on (a firm's or any other key "SI"). The authority has the demo's invoice 0010-00000001 A.
  void ArrancaFirma(const char* clave, const char* porcentajeKelto = "", const char* finalizarSiempre = "NO") {
    base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET verproforma = 1 WHERE NOMBRE = 'MOSTRADOR'"));
    // The proforma book (letter X) and its equivalence in the sales register.
    base->Ejecutar(QStringLiteral(
        "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, DEBEHABER, ES, Signo, Modificanumeracion, "
        "EXTERNO, A_SUC_DEFAULT, A_NRO_DESDE, A_NRO_HASTA, A_ULTIMO_NRO, X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, X_ULTIMO_NRO) "
        "VALUES ('FP', 1, 'FACTURA PROFORMA', 'Ventas', 'X', 'D', 'S', 1, 'SI', 'NO', '0001', 1, 99999999, 1, '0001', 1, "
        "99999999, 1)"));
    base->Ejecutar(QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FP', 'VTAS')"));
    arca.UltimoAutorizado(1, 10, 1);
    QFile::copy(ca.ArchivoCA(), puesto.CarpetaPrograma() + QStringLiteral("afip_ca_info.crt"));
    const QByteArray wsaa = arca.UrlWSAA().toUtf8(), wsfe = arca.UrlWSFE().toUtf8(), crt = cert.certificado.toUtf8(),
                     llave = cert.clave.toUtf8();
    Arranca({{"USAFCELECTRONICA", "SI"},
             {"WSAA_URL", wsaa.constData()},
             {"WSFE_URL", wsfe.constData()},
             {"WSFE_CUIT", "20-12345678-6"},
             {"RUTA_CRT", crt.constData()},
             {"RUTA_ARCHIVOPRIVADA", llave.constData()},
             {"UsaFacturaProforma", "SI"},
             {"EQU_FP", "FP"},
             {clave, "SI"},
             {"CondicionVtaKelto_1", porcentajeKelto},
             {"FINALIZARSIEMPREPEDIDOS", finalizarSiempre}});
  }
  // The totals dialog of each save answered in turn: true accepts it (F2), false refuses it (Esc).
  void Totales(QList<bool> respuestas) {
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this, respuestas](QObject* v) {
      auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
      const bool acepta = dialogos < respuestas.size() && respuestas[dialogos];
      ++dialogos;
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      qxtest::Pulsa(acepta ? Qt::Key_F2 : Qt::Key_Escape);
      return 0;
    });
  }
  // An invoice to `cliente` into which the operator loads the order `pedido` with F9.
  void CargaPedido(const char* cliente, const char* pedido) {
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
    ASSERT_NO_FATAL_FAILURE(Cliente(QString::fromLatin1(cliente)));
    ASSERT_EQ(Campo("CUENTA").trimmed(), QString::fromLatin1(cliente)) << Mensajes();
    qxtest::EligeEnConsulta(puesto, *w, [this] { TeclaVentana(Qt::Key_F9); }, QString::fromLatin1(pedido));
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
  }
  // The lines of article `articulo` that the vouchers of type `tc` saved for `cliente` carry, as
  // "quantity rate exempt" ("none" without a line).
  QString Linea(const char* tc, const char* cliente, const char* articulo) const {
    const QString donde = QStringLiteral(
                              " FROM V_MV_CPTEINSUMOS I INNER JOIN V_MV_CPTE C ON C.TC = I.TC AND C.IDCOMPROBANTE = "
                              "I.IDCOMPROBANTE AND C.IDCOMPLEMENTO = I.IDCOMPLEMENTO WHERE C.TC = '%1' AND C.CUENTA = '%2' "
                              "AND LTRIM(I.IDARTICULO) = '%3' AND I.CANTIDAD <> 0")
                              .arg(QLatin1String(tc), QLatin1String(cliente), QLatin1String(articulo));
    if (Cuenta(QStringLiteral("SELECT COUNT(*)") + donde) <= 0) return QStringLiteral("none");
    return QString::number(Numero(QStringLiteral("SELECT SUM(I.CANTIDAD)") + donde)) + QLatin1Char(' ') +
           QString::number(Numero(QStringLiteral("SELECT MAX(I.ALICIVA)") + donde)) + QLatin1Char(' ') +
           (ModGlobal::ValorBooleano(Texto(QStringLiteral("SELECT MAX(I.EXENTO)") + donde).toUpper(), false) ? QStringLiteral("1")
                                                                                                   : QStringLiteral("0"));
  }
  QStringList Lineas(const char* tc, const char* cliente, std::initializer_list<const char*> articulos) const {
    QStringList l;
    for (const char* a : articulos) l << QString::fromLatin1(a) + QLatin1Char(' ') + Linea(tc, cliente, a);
    return l;
  }
  long Vouchers(const char* tc, const char* cliente) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = '%1' AND CUENTA = '%2'")
                      .arg(QLatin1String(tc), QLatin1String(cliente)));
  }
  // The other-concept rows with a source: "description|amount before VAT|amount|source".
  QStringList Conceptos() const {
    QStringList filas;
    const ui::FlexGrid& g = *w->MSFlexGrid3;
    for (int f = 1; f < g.Rows(); ++f) {
      if (g.TextMatrix(f, O::IdBonificacion).trimmed().isEmpty()) continue;
      filas << g.TextMatrix(f, O::Detalle) + QLatin1Char('|') +
                   QString::number(util::TextoANumero(g.TextMatrix(f, O::ImporteSinIVA))) + QLatin1Char('|') +
                   QString::number(util::TextoANumero(g.TextMatrix(f, O::Importe))) + QLatin1Char('|') +
                   g.TextMatrix(f, O::IdBonificacion);
    }
    return filas;
  }
  int dialogos = 0;
};

// Kelto at 60 % of the sale condition: the invoice carries 60 % of each line (6 of 10, 1,8 of 3),
// the proforma the rest still pending on the order (4 and 1,2); together they are the order. (A
// proforma is stored without VAT.)
TEST_P(FirmasEnPrograma, KeltoSplitsAPendingOrderIntoASavedInvoiceAndASavedProforma) {
  ASSERT_NO_FATAL_FAILURE(ArrancaFirma("FacturacionPedidosKelto", "60"));
  Totales({true, true});
  ASSERT_NO_FATAL_FAILURE(CargaPedido("3141", "000900000141X"));
  EXPECT_EQ(dialogos, 2) << Mensajes();
  EXPECT_EQ(Lineas("FC", "3141", {"6", "9"}).join(QStringLiteral(" | ")).toStdString(), QStringList({"6 6 21 0", "9 1.8 21 0"}).join(QStringLiteral(" | ")).toStdString()) << Mensajes();
  EXPECT_EQ(Lineas("FP", "3141", {"6", "9"}).join(QStringLiteral(" | ")).toStdString(), QStringList({"6 4 0 0", "9 1.2 0 0"}).join(QStringLiteral(" | ")).toStdString()) << Mensajes();
  EXPECT_FALSE(w->Entrega.GrabacionPorPedido);
}

// The invoice's totals refused: nothing is saved, the run stops before the proforma and the run's
// mark is cleared, so that the operator's own save runs as any other.
TEST_P(FirmasEnPrograma, KeltoStopsWhenTheInvoicesTotalsAreRefusedWithTheMarkCleared) {
  ASSERT_NO_FATAL_FAILURE(ArrancaFirma("FacturacionPedidosKelto", "60"));
  Totales({false});
  ASSERT_NO_FATAL_FAILURE(CargaPedido("3141", "000900000141X"));
  EXPECT_EQ(dialogos, 1) << Mensajes();
  EXPECT_EQ(Vouchers("FC", "3141"), 0);
  EXPECT_EQ(Vouchers("FP", "3141"), 0);
  EXPECT_FALSE(w->Entrega.GrabacionPorPedido);
  EXPECT_TRUE(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->isEnabled());
}

// The run's invoice takes the order in part (6 of 10, 1,8 of 3) and its proforma's totals are
// refused: the save asked nothing about the order, which stays open with the rest owed; with
// FINALIZARSIEMPREPEDIDOS the invoice finishes it.
TEST_P(FirmasEnPrograma, KeltoNeverAsksToFinaliseTheOrderItTakesInPart) {
  const QString donde = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '000900000141X'");
  for (const char* siempre : {"NO", "SI"}) {
    SCOPED_TRACE(siempre);
    if (QLatin1String(siempre) == QLatin1String("SI")) {
      TearDown();
      SetUp();
      dialogos = 0;
    }
    ASSERT_NO_FATAL_FAILURE(ArrancaFirma("FacturacionPedidosKelto", "60", siempre));
    Totales({true, false});
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(CargaPedido("3141", "000900000141X"));
    EXPECT_EQ(dialogos, 2) << Mensajes();
    EXPECT_EQ(Lineas("FC", "3141", {"6", "9"}).join(QStringLiteral(" | ")).toStdString(), "6 6 21 0 | 9 1.8 21 0") << Mensajes();
    EXPECT_EQ(Vouchers("FP", "3141"), 0);
    for (const QString& m : puesto.operador.Mensajes()) EXPECT_FALSE(m.contains(QLatin1String("Desea Finalizar"))) << Mensajes();
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE TCO_ORIGEN = 'NP' "
                                           "AND IDCOMPROBANTEORIGEN = '000900000141X' AND IDARTICULO = '%1'")
                                .arg(QStringLiteral("6").rightJustified(25))),
                     6);
    const bool siempreFinaliza = QLatin1String(siempre) == QLatin1String("SI");
    EXPECT_EQ(Numero(QStringLiteral("SELECT FINALIZADA") + donde) != 0, siempreFinaliza);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + donde + QStringLiteral(" AND FECHAFINALIZACION IS NOT NULL")),
              siempreFinaliza ? 1 : 0);
    EXPECT_FALSE(w->Entrega.GrabacionPorPedido);
  }
}

// Morvel by the customer's classification: 2 splits the order of mixed presentations (A whole on
// the invoice, B half of 5 = 2 and the 3 left on the proforma without VAT, C only on the proforma
// without VAT, marked exempt); 4 saves one proforma (B not exempt); 3 selects the electronic invoice and saves
// nothing, the order left in the grids for the operator.
TEST_P(FirmasEnPrograma, MorvelChoosesTheVouchersByTheCustomersClassification) {
  ASSERT_NO_FATAL_FAILURE(ArrancaFirma("FacturacionPedidosMorvel"));
  Totales({true, true, true});
  ASSERT_NO_FATAL_FAILURE(CargaPedido("3142", "000900000142X"));
  EXPECT_EQ(Lineas("FC", "3142", {"6", "9", "4"}).join(QStringLiteral(" | ")).toStdString(), QStringList({"6 2 21 0", "9 2 21 0", "4 none"}).join(QStringLiteral(" | ")).toStdString()) << Mensajes();
  EXPECT_EQ(Lineas("FP", "3142", {"6", "9", "4"}).join(QStringLiteral(" | ")).toStdString(), QStringList({"6 none", "9 3 0 1", "4 3 0 1"}).join(QStringLiteral(" | ")).toStdString()) << Mensajes();
  EXPECT_FALSE(w->Entrega.GrabacionPorPedido);

  ASSERT_NO_FATAL_FAILURE(CargaPedido("3143", "000900000143X"));
  EXPECT_EQ(Vouchers("FC", "3143"), 0);
  EXPECT_EQ(Lineas("FP", "3143", {"6"}).join(QStringLiteral(" | ")).toStdString(), QStringList({"6 4 0 0"}).join(QStringLiteral(" | ")).toStdString()) << Mensajes();

  const int antes = dialogos;
  ASSERT_NO_FATAL_FAILURE(CargaPedido("3144", "000900000144X"));
  EXPECT_EQ(dialogos, antes) << "nothing is saved";
  EXPECT_EQ(Vouchers("FC", "3144"), 0);
  EXPECT_EQ(Vouchers("FP", "3144"), 0);
  EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentText().split(QLatin1Char(' '), Qt::SkipEmptyParts).last().toStdString(), "EFC");
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 0).trimmed(), QStringLiteral("9")) << "the order stays in the grids";
}

// The task: 90 minutes at 10000 the hour; the work order: its amount. Each with VAT at 21 %.
const QStringList kLineas = {"INSTALACION (HORA)|15000|18150|   3000900000145X",
                             "MANTENIMIENTO MENSUAL|20000|24200|OT  000900000147X"};

// Without the switches, the program's own state, the customer brings nothing.
TEST_P(FirmasEnPrograma, AutoInvoiceWithoutTheSwitchesTheCustomerBringsNothing) {
  ASSERT_NO_FATAL_FAILURE(ArrancaFirma("UsaFacturaProforma"));
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "EFC"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("3145")));
  EXPECT_TRUE(Conceptos().isEmpty());
}

TEST_P(FirmasEnPrograma, AutoInvoiceTheCustomersPendingWorkBecomesLinesOnceEachAndTheSaveStampsIt) {
  ASSERT_NO_FATAL_FAILURE(ArrancaFirma("UsaFacturaProforma"));
  w->Cabecera.AutoFacturaAdicionales = true;
  w->Inicio.AutoFacturaAgregaOT = true;
  w->Inicio.OtFhIDesde = QStringLiteral("01/06/2026");
  w->Inicio.OtFhIHasta = QStringLiteral("30/06/2026");
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "EFC"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("3145")));
  EXPECT_EQ(Conceptos(), kLineas) << Mensajes();
  EXPECT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->currentIndex(), 2);
  // The loader run again adds no source twice.
  w->VerAutoFacturaAdicionales();
  EXPECT_EQ(Conceptos(), kLineas) << Mensajes();

  const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  puesto.operador.Limpiar();
  Totales({true});
  QApplication::setActiveWindow(w.get());
  qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
  QApplication::processEvents();
  qxtest::Pulsa(Qt::Key_F2);
  QApplication::processEvents();
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)), 1)
      << Mensajes();
  EXPECT_EQ(Texto(QStringLiteral("SELECT NROFACTURA FROM V_MV_CPTETAREAS WHERE TC = 'OT' AND IDCOMPROBANTE = "
                                 "'000900000145X' AND IDTAREA = '   3'")),
            id);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND "
                                  "TCO_ORIGEN = 'OT' AND IDCOMPROBANTE_ORIGEN = '000900000147X'")
                       .arg(id)),
            1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'OT' AND IDCOMPROBANTE = '000900000147X' AND "
                                  "FINALIZADA <> 0")),
            1);
  EXPECT_EQ(Texto(QStringLiteral("SELECT NROFACTURA FROM V_MV_CPTETAREAS WHERE TC = 'OT' AND IDCOMPROBANTE = "
                                 "'000900000147X'")),
            id);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM VT_TAREASAFACTURAR WHERE CUENTA = '3145'")), 0)
      << "nothing of the customer is left to invoice";
}

INSTANTIATE_TEST_SUITE_P(Motores, FirmasEnPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

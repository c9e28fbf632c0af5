// The electronic step of the save as the operator meets it: the program started by its user on
// the demo company with electronic invoicing turned on and its own registrations, the tax
// authority's services on 127.0.0.1 (the stand-in speaking the real protocol), a voucher typed
// with real keys and saved with F2, on both engines. An authorised voucher is stored with its
// electronic row, the CAE on its journal lines and its authority code in the save's one
// transaction; a voucher the authority did not authorise leaves nothing, and the progress window
// stays open with the reason.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <utility>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "einvoice/widgets/FrmDisplayFacturacionElectronica.h"
#include "einvoice/widgets/frmDatosExportacion.h"
#include "platform/ado/Connection.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/ToolbarView.h"
#include "printing/imprime_base.h"
#include "session/ModGlobal.h"
#include "FilaElectronicaAjena.h"
#include "support/ParteInstalada.h"
#include "support/ServidorArca.h"
#include "support/TrazaSentencias.h"
#include "ProgramaArca.h"
#include "voucher/form/servicios/ServiciosGrabacion.h"
#include "voucher/form/servicios/ServiciosValidacion.h"
#include "voucher/form/widgets/FrmSistemaDeTransmisionFacturaDeCredito.h"

namespace {

using einvoice::FrmDisplayFacturacionElectronica;
using qxtest::ServidorArca;

const QString kSolicitar = QStringLiteral("FECAESolicitar");

class GrabaFE : public arcatest::DemoArca {
 protected:
  void SetUp() override {
    // The demo company, started below with the authority's settings.
    DemoArca::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A third currency in the company's list, beside pesos and dollars.
    base->Ejecutar(QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('3', 'EUROS')"));
    const QByteArray wsfex = arca.UrlWSFEX().toUtf8();
    ASSERT_NO_FATAL_FAILURE(ArrancaConArca({{"WSFEX_URL", wsfex.constData()},
                                            {"ARCA_SegundosLlamada", "2"},
                                            {"CBU", "0110599520000012345678"},
                                            {"UsaMultilesMonedas", "SI"}}));
    puesto.operador.Limpiar();
    Db().gCnn.SetStatementTrace([this](const QString& s) { traza << s; });
  }
  void TearDown() override {
    if (w) Db().gCnn.SetStatementTrace(nullptr);
    DemoArca::TearDown();
  }
  static data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

  // The voucher on screen, as its key is stored ("001000000001B").
  QString Id() const { return Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA"); }
  long NumeroEnPantalla() const { return Campo("NUMERO").toLong(); }

  // An electronic invoice B to the final consumer for two of article 1, paid in cash.
  void FacturaB() { ASSERT_NO_FATAL_FAILURE(Comprobante("EFC", "1.3.0000", {{"1", "2"}})); }

  // The index in the statement trace of the first statement holding `texto` (-1: none).
  int EnTraza(const QString& texto, int desde = 0) const { return qxtest::EnTraza(traza, texto, desde); }
  int Commit() const { return qxtest::CommitEnTraza(traza); }
  long Guardados(const QString& id, const char* tabla = "V_MV_CPTE") const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TC = 'FC' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tabla), id));
  }
  // The progress window, open with its close button: its text from its error line on.
  QString ErrorAvance() const {
    FrmDisplayFacturacionElectronica* v = FrmDisplayFacturacionElectronica::Existente();
    if (!v || !v->isVisible() || !v->cmdCerrar->isVisible()) return QStringLiteral("<no progress window open>");
    const QString texto = v->txtDisplay->toPlainText();
    const int i = texto.lastIndexOf(QStringLiteral("* ERROR: "));
    return i < 0 ? QStringLiteral("<no error line>: ") + texto : texto.mid(i);
  }
  // The operator closes the progress window and clicks the voucher window's article grid.
  void VuelveALaVentana() {
    if (FrmDisplayFacturacionElectronica* v = FrmDisplayFacturacionElectronica::Existente()) v->cmdCerrar->click();
    QApplication::setActiveWindow(w.get());
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
  }
  // An authorised voucher as the save stored it: header, electronic row, CAE on every journal
  // line, the authority's code, all written before the COMMIT and nothing of them after it.
  void Autorizado(const char* tc, const QString& id, int codigoAFIP) {
    const QString donde = QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id);
    ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + donde), 1) << id.toStdString();
    const QString cae = Texto("SELECT CAE FROM V_MV_CPTE_ELECTRONICOS" + donde);
    ASSERT_EQ(cae.size(), 14) << cae.toStdString();
    EXPECT_EQ(Texto("SELECT IdRequerimiento FROM V_MV_CPTE_ELECTRONICOS" + donde), cae);
    EXPECT_EQ(Texto("SELECT Resultado FROM V_MV_CPTE_ELECTRONICOS" + donde), QStringLiteral("A"));
    const QString barras = Texto("SELECT CodigoBarraCAE FROM V_MV_CPTE_ELECTRONICOS" + donde);
    // The company's CUIT, the authority's code, the point of sale, the CAE, its due date and the
    // check digit.
    const QString cuit = Texto(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'CUIT'")).remove(QLatin1Char('-'));
    const QString vto = Texto("SELECT VtoCAE FROM V_MV_CPTE_ELECTRONICOS" + donde);
    EXPECT_EQ(barras.left(barras.size() - 1),
              cuit + QString::number(codigoAFIP).rightJustified(2, QLatin1Char('0')) + id.left(4) + cae + vto);
    EXPECT_EQ(Texto("SELECT CodCpteAfip FROM V_MV_CPTE" + donde), QString::number(codigoAFIP));
    const QString asiento = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = '%1' AND SUCURSAL = '%2' AND NUMERO = '%3' AND LETRA = '%4'")
                                .arg(QLatin1String(tc), id.mid(0, 4), id.mid(4, 8), id.mid(12, 1));
    EXPECT_GE(Cuenta("SELECT COUNT(*)" + asiento), 2);
    EXPECT_EQ(Cuenta("SELECT COUNT(*)" + asiento + " AND NROCAI = '" + cae + "'"), Cuenta("SELECT COUNT(*)" + asiento));
    const int commit = Commit();
    ASSERT_GE(commit, 0);
    for (const QString& s : {QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS"), QStringLiteral("SET NROCAI"),
                             QStringLiteral("CodCpteAfip")}) {
      const int i = EnTraza(s);
      EXPECT_GE(i, 0) << s.toStdString();
      EXPECT_LT(i, commit) << s.toStdString();
      EXPECT_EQ(EnTraza(s, commit), -1) << s.toStdString() << " after the COMMIT";
    }
  }
  // Nothing of a voucher the authority did not authorise: no row, no COMMIT, no transaction open,
  // the progress window open with the reason.
  void NadaGuardado(const QString& id, const QString& motivo) {
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(Guardados(id), 0);
    EXPECT_EQ(Guardados(id, "V_MV_CPTE_ELECTRONICOS"), 0);
    EXPECT_EQ(Guardados(id, "V_MV_STOCK"), 0);
    EXPECT_EQ(Guardados(id, "V_MV_CPTEINSUMOS"), 0);
    EXPECT_EQ(Commit(), -1);
    EXPECT_EQ(Db().gCnn.TransactionDepth(), 0);
    const QString error = ErrorAvance();
    EXPECT_TRUE(error.startsWith(QStringLiteral("* ERROR: ")) && error.contains(motivo, Qt::CaseInsensitive))
        << error.toStdString() << " / " << motivo.toStdString();
  }

  QStringList traza;
};

TEST_P(GrabaFE, AnElectronicInvoiceIsAuthorisedAndStoredInItsTransaction) {
  ASSERT_NO_FATAL_FAILURE(FacturaB());
  const QString id = Id();
  ASSERT_EQ(id.left(4), QStringLiteral("0010"));
  ASSERT_EQ(id.right(1), QStringLiteral("B"));
  arca.UltimoAutorizado(6, 10, NumeroEnPantalla() - 1);
  traza.clear();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  ASSERT_NO_FATAL_FAILURE(Autorizado("FC", id, 6));
  ASSERT_EQ(arca.Comprobantes().size(), 1);
  const ServidorArca::ComprobanteRecibido r = arca.Comprobantes().first();
  EXPECT_EQ(r.resultado, QStringLiteral("A"));
  EXPECT_EQ(r.detalle.value(QStringLiteral("CbteDesde")).toLong(), id.mid(4, 8).toLong());
  EXPECT_EQ(Texto(QStringLiteral("SELECT CAE FROM V_MV_CPTE_ELECTRONICOS WHERE IDCOMPROBANTE = '") + id + "'"), r.cae);
  EXPECT_EQ(FrmDisplayFacturacionElectronica::Existente(), nullptr) << "the progress window goes after a CAE";

  // The next invoice goes as the service's next number.
  ASSERT_NO_FATAL_FAILURE(FacturaB());
  const QString siguiente = Id();
  EXPECT_EQ(siguiente.mid(4, 8).toLong(), id.mid(4, 8).toLong() + 1);
  traza.clear();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  ASSERT_NO_FATAL_FAILURE(Autorizado("FC", siguiente, 6));
  EXPECT_EQ(arca.Logins(), 1) << "one ticket serves both";
}

// The demo's final consumer 1.3.0000 has a DNI and no number: the authority is sent a receiver
// not identified (99, number 0), and the voucher says the same where it names the receiver: its
// electronic row, and the QR code printed on it (the print toggle pressed, the invoice's form on
// a PDF printer), read back from the PDF by an independent reader.
TEST_P(GrabaFE, AReceiverWithoutANumberIsStoredAndPrintedAsTheAuthorityReceivedIt) {
  QTemporaryDir salida;
  ASSERT_TRUE(salida.isValid());
  ASSERT_NO_FATAL_FAILURE(qxtest::CopiaFormularios(puesto.CarpetaPrograma()));
  auto renderer = std::make_shared<qxtest::RendererConCola>(salida.path());
  util::ImpresorReportes::Actual().FijaMotor(renderer);
  util::ImpresorReportes::Actual().FijaImpresoras({});
  qxtest::InstalaImpresoraPdf(salida.path(), QStringLiteral("PDF Facturas"));
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET DestinoDefault = 'Impresora', impresora = 'PDF Facturas|LPT1:' "
                                "WHERE TC = 'FC' AND LETRA = 'B'"));
  ASSERT_EQ(Texto(QStringLiteral("SELECT LTRIM(DOCUMENTO_TIPO) FROM MA_CUENTAS WHERE CODIGO = '1.3.0000'")), QStringLiteral("3"));
  ASSERT_NO_FATAL_FAILURE(FacturaB());
  const QString id = Id();
  arca.UltimoAutorizado(6, 10, NumeroEnPantalla() - 1);
  // The print toggle, clicked.
  QToolButton* imprimir = qxtest::Control<ui::ToolbarView>(*w, QStringLiteral("TbarImp"))->Boton(1);
  ASSERT_NE(imprimir, nullptr);
  for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const QPoint p = imprimir->rect().center();
    QMouseEvent e(tipo, p, imprimir->mapToGlobal(p), Qt::LeftButton,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(imprimir, &e);
  }
  QApplication::processEvents();
  ASSERT_EQ(qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(1).Value(), ui::tbrPressed);
  traza.clear();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  ASSERT_NO_FATAL_FAILURE(Autorizado("FC", id, 6));

  ASSERT_EQ(arca.Comprobantes().size(), 1);
  const ServidorArca::ComprobanteRecibido r = arca.Comprobantes().first();
  EXPECT_EQ(r.detalle.value(QStringLiteral("DocTipo")), QStringLiteral("99"));
  EXPECT_EQ(r.detalle.value(QStringLiteral("DocNro")), QStringLiteral("0"));
  const QString donde = QStringLiteral(" FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'FC' AND IDCOMPROBANTE = '") + id + "'";
  EXPECT_EQ(Texto("SELECT Tipo_Doc" + donde), QStringLiteral("99"));
  EXPECT_EQ(Texto("SELECT Nro_Doc" + donde), QStringLiteral("0"));

  ASSERT_EQ(renderer->trabajos.size(), 1) << Mensajes();
  ASSERT_FALSE(renderer->trabajos[0].pdf.isEmpty());
  QX_QR_PDF(qr, renderer->trabajos[0].pdf, salida.path());
  const QString prefijo = QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=");
  ASSERT_TRUE(qr.startsWith(prefijo)) << qr.toStdString();
  const QJsonObject d = QJsonDocument::fromJson(QByteArray::fromBase64(qr.mid(prefijo.size()).toLatin1())).object();
  EXPECT_EQ(d.value(QStringLiteral("tipoDocRec")).toInt(), 99);
  EXPECT_EQ(d.value(QStringLiteral("nroDocRec")).toInteger(), 0);
  EXPECT_EQ(d.value(QStringLiteral("tipoCmp")).toInt(), 6);
  EXPECT_EQ(d.value(QStringLiteral("nroCmp")).toInt(), id.mid(4, 8).toInt());
  EXPECT_EQ(QString::number(d.value(QStringLiteral("codAut")).toInteger()), r.cae);
}

// The service authorised further than the book: the save is rolled back with the numbering
// message, the books are brought in step with the service and the save goes again, as the
// service's last number + 1.
TEST_P(GrabaFE, ABookBehindTheServiceIsBroughtInStepAndSavedAsTheNextNumber) {
  ASSERT_NO_FATAL_FAILURE(FacturaB());
  const QString primero = Id();
  const long ultimo = NumeroEnPantalla() + 4;
  arca.UltimoAutorizado(6, 10, ultimo);
  traza.clear();
  PulsaGrabar("EF");
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  const QString id = primero.left(4) + QString::number(ultimo + 1).rightJustified(8, QLatin1Char('0')) + QStringLiteral("B");
  // The operator is told the number the voucher took.
  EXPECT_EQ(puesto.operador.Mensajes(),
            QStringList{QStringLiteral("El numero asignado es: 0010 ") + id.mid(4, 8) + QStringLiteral("B")});
  ASSERT_NO_FATAL_FAILURE(Autorizado("FC", id, 6));
  EXPECT_EQ(Guardados(primero), 0) << "the number the service refused is not stored";
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM AUX_ERR WHERE sql = 'ROLLBACK TRANSACTION' AND Descripcion LIKE "
                                  "'ERROR EN LA NUMERACION%'")),
            1);
  // The first request never reached the service: its number was asked first and refused here.
  ASSERT_EQ(arca.Comprobantes().size(), 1);
  EXPECT_EQ(arca.Comprobantes().first().detalle.value(QStringLiteral("CbteDesde")).toLong(), ultimo + 1);
  EXPECT_EQ(Texto(QStringLiteral("SELECT B_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND B_SUC_DEFAULT = '0010'")).toLong(),
            ultimo + 2)
      << "the book hands out the number after the authorised one";
}

// The service's next number is held by a stored invoice the service never authorised (one typed
// at this point of sale before it was electronic): after the refusal the operator is offered to
// move that invoice out of the way; once moved (the renumbering window), the voucher is saved
// under the service's next number.
TEST_P(GrabaFE, AStoredUnauthorisedInvoiceHoldingTheNextNumberIsOfferedForRenumbering) {
  ASSERT_NO_FATAL_FAILURE(FacturaB());
  const QString primero = Id();
  const long ultimo = NumeroEnPantalla() + 4;
  arca.UltimoAutorizado(6, 10, ultimo);
  const QString siguiente =
      primero.left(4) + QString::number(ultimo + 1).rightJustified(8, QLatin1Char('0')) + QStringLiteral("B");
  base->Ejecutar("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, FECHA) VALUES ('FC', '" + siguiente +
                 "', 0, '1.3.0000', '15/06/2026')");
  // The renumbering window (FrmRenumera) moves the stored invoice to the point of sale it is given.
  class Renumera : public qxtest::ParteInstalada<voucher::ServiciosValidacion> {
   public:
    bool GeneraFacturaEnBaseAOtra(const QString& tc, const QString& s, const QString& n, const QString& l,
                                  const QString& nueva) override {
      pedidos << tc + QStringLiteral(" ") + s + n + l + QStringLiteral(" -> ") + nueva;
      ModGlobal::Estado().DbDllPrincipal().EjecutaConsultaSQL(
          QStringLiteral("UPDATE V_MV_CPTE SET IDCOMPROBANTE = '%1' WHERE TC = 'FC' AND IDCOMPROBANTE = '%2'")
              .arg(nueva.rightJustified(4, QLatin1Char('0')) + n + l, s + n + l));
      return true;
    }
    QStringList pedidos;
  } renumera;
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("ya se encuentra registrado"));
  traza.clear();
  PulsaGrabar("EF");
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  ASSERT_EQ(renumera.pedidos.size(), 1) << Mensajes();
  EXPECT_TRUE(renumera.pedidos.first().startsWith(QStringLiteral("FC ") + siguiente)) << renumera.pedidos.first().toStdString();
  ASSERT_NO_FATAL_FAILURE(Autorizado("FC", siguiente, 6));
  EXPECT_EQ(Guardados(primero), 0) << "the number the service refused is not stored";
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE LIKE '%" + siguiente.mid(4) + "'"), 2)
      << "the stored invoice moved to another point of sale, with the same number";
}

// A service that forgot the ticket answers the token error: the save asks for a new ticket once
// and is authorised.
TEST_P(GrabaFE, AFirstTokenErrorIsRetriedOnceWithANewTicket) {
  ASSERT_NO_FATAL_FAILURE(FacturaB());
  const QString id = Id();
  arca.UltimoAutorizado(6, 10, NumeroEnPantalla() - 1);
  const int logins = arca.Logins();
  arca.OlvidaTickets();
  traza.clear();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  ASSERT_NO_FATAL_FAILURE(Autorizado("FC", id, 6));
  EXPECT_EQ(arca.Logins(), logins + 1);
  EXPECT_EQ(arca.Comprobantes().size(), 1);
}

// A voucher the authority does not authorise leaves nothing: a rejection, an HTTP 500, a
// malformed answer, no answer in time. The progress window stays with the reason, the failure is
// logged and recorded as an error action of the voucher; the next save on a working service is
// authorised under the same number.
TEST_P(GrabaFE, AVoucherNotAuthorisedLeavesNothingAndTheProgressWindowTellsWhy) {
  const struct {
    const char* nombre;
    std::function<void(ServidorArca&)> prepara;
    QString motivo;
  } casos[] = {
      {"rejection", [](ServidorArca& a) { a.Observa(10192, QStringLiteral("El receptor no esta en el padron.")); },
       QStringLiteral("[10192] El receptor no esta en el padron.")},
      {"HTTP 500", [](ServidorArca& a) { a.Falla(kSolicitar, ServidorArca::Modo::Http500); },
       QStringLiteral("El servicio respondio con el error HTTP 500.")},
      {"malformed answer", [](ServidorArca& a) { a.Falla(kSolicitar, ServidorArca::Modo::MalFormada); },
       QStringLiteral("La respuesta del servicio no es valida (incompleta o mal formada).")},
      {"no answer", [](ServidorArca& a) { a.Falla(kSolicitar, ServidorArca::Modo::Silencio); },
       QStringLiteral("El servicio no respondio a tiempo")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(FacturaB());
    const QString id = Id();
    arca.UltimoAutorizado(6, 10, NumeroEnPantalla() - 1);
    c.prepara(arca);
    traza.clear();
    PulsaGrabar("EF");
    ASSERT_NO_FATAL_FAILURE(NadaGuardado(id, c.motivo));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '") + id +
                     QStringLiteral("' AND SYSTEMUSER LIKE 'ERROR: %'")),
              1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM AUX_ERR WHERE sql = 'ROLLBACK TRANSACTION' AND Descripcion LIKE '%") +
                     c.motivo.right(15) + QStringLiteral("%'")),
              1);
    EXPECT_EQ(Id(), id) << "the voucher stays on screen";
    // The service works again: the same voucher is saved.
    arca.Falla(kSolicitar, ServidorArca::Modo::Normal);
    VuelveALaVentana();
    puesto.operador.Limpiar();
    traza.clear();
    ASSERT_NO_FATAL_FAILURE(Graba("EF"));
    ASSERT_NO_FATAL_FAILURE(Autorizado("FC", id, 6));
  }
}

// A voucher in a currency the authority is not sent (it would go as pesos at rate 1) is refused
// before anything is asked of the service, with the reason in the progress window.
TEST_P(GrabaFE, AVoucherInAnotherCurrencyIsRefusedBeforeAnythingIsSent) {
  ASSERT_NO_FATAL_FAILURE(FacturaB());
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setFocus();
  qxtest::Pulsa(Qt::Key_Down);
  qxtest::Pulsa(Qt::Key_Down);
  ASSERT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->currentText(), QStringLiteral("EUROS"));
  const QString id = Id();
  traza.clear();
  PulsaGrabar("EF");
  ASSERT_NO_FATAL_FAILURE(NadaGuardado(id, QStringLiteral("Los comprobantes electronicos se emiten solo en pesos o en dolares")));
  EXPECT_EQ(arca.Pedidos(kSolicitar), 0);
  EXPECT_EQ(arca.Pedidos(QStringLiteral("FECompUltimoAutorizado")), 0);
}

// An export invoice in dollars to the customer abroad: its export data are asked before the
// save's transaction opens, the voucher goes to the export service with its items (the unit code
// before the price) and the request id after the service's last, and its export row is stored
// with it. Closed from the title bar, the export data window stops the save with nothing sent.
TEST_P(GrabaFE, AnExportInvoiceAsksItsDataBeforeTheTransactionAndStoresItsExportRow) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("EEFC", "2108", {{"1", "2"}}));
  // The dollar, chosen in the currency box.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setFocus();
  qxtest::Pulsa(Qt::Key_Down);
  ASSERT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->currentIndex(), 1);
  const QString id = Id();
  ASSERT_EQ(id.left(4), QStringLiteral("0010"));
  ASSERT_EQ(id.right(1), QStringLiteral("E"));
  arca.UltimoExportacion(19, 10, NumeroEnPantalla() - 1);
  arca.UltimoIdExportacion(41);

  // Closed from the title bar: nothing sent.
  int mostrada = 0;
  bool cerrar = true;
  int profundidad = -1, comienzos = -1;
  puesto.operador.GuionModal(QStringLiteral("frmDatosExportacion"), [&](QObject* v) {
    auto* d = static_cast<einvoice::frmDatosExportacion*>(v);
    ++mostrada;
    profundidad = Db().gCnn.TransactionDepth();
    comienzos = EnTraza(QStringLiteral("BEGIN TRANSACTION"));
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    if (cerrar) {
      d->close();  // the title bar's close button
      return 0;
    }
    d->cmbTipoExportacion->setCurrentIndex(0);  // goods
    d->cmbPaises->setCurrentIndex(d->cmbPaises->findText(
        einvoice::frmDatosExportacion::Item(QStringLiteral("ESTADOS UNIDOS"), QStringLiteral("212"))));
    d->cmbIncoterms->setCurrentIndex(d->cmbIncoterms->findText(QStringLiteral("FOB")));
    d->txtCuitPaisDestino->setFocus();
    qxtest::Teclea(QStringLiteral("55000002206"));
    d->txtIdImpositivo->setFocus();
    qxtest::Teclea(QStringLiteral("98-7654321"));
    d->cmdGuardar->setFocus();
    qxtest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
    return d->result();
  });
  traza.clear();
  PulsaGrabar();
  EXPECT_EQ(mostrada, 1);
  EXPECT_EQ(profundidad, 0) << "asked before the transaction opens";
  EXPECT_EQ(comienzos, -1);
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(EnTraza(QStringLiteral("BEGIN TRANSACTION")), -1);
  EXPECT_EQ(arca.Pedidos(QStringLiteral("FEXAuthorize")), 0);
  EXPECT_EQ(arca.Pedidos(QStringLiteral("FEXGetLast_CMP")), 0);
  const auto aviso = puesto.operador.Ultima();
  EXPECT_EQ(aviso.prompt, QStringLiteral("Debe completar los datos de exportacion para continuar."));
  EXPECT_EQ(aviso.titulo, QStringLiteral("Aviso"));
  EXPECT_EQ(aviso.icono, ui::vbInformation);
  EXPECT_EQ(Guardados(id), 0);

  // Given: authorised and stored.
  cerrar = false;
  VuelveALaVentana();
  puesto.operador.Limpiar();
  traza.clear();
  PulsaGrabar();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  // Only the save command's reminder of a voucher in another currency.
  ASSERT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
  EXPECT_TRUE(puesto.operador.Mensajes().first().startsWith(QStringLiteral("Los Totales estan expresados en la moneda DOLARES")));
  EXPECT_EQ(mostrada, 2) << "asked at every save";
  EXPECT_EQ(profundidad, 0);
  EXPECT_EQ(comienzos, -1);
  ASSERT_NO_FATAL_FAILURE(Autorizado("FC", id, 19));
  const QString cuerpo = QString::fromUtf8(arca.UltimoAuthorize());
  EXPECT_TRUE(cuerpo.contains(QStringLiteral("<Id>42</Id>"))) << cuerpo.toStdString();
  EXPECT_TRUE(cuerpo.contains(QStringLiteral("<Moneda_Id>DOL</Moneda_Id>"))) << cuerpo.toStdString();
  const int umed = cuerpo.indexOf(QStringLiteral("<Pro_umed>7</Pro_umed>")), precio = cuerpo.indexOf(QStringLiteral("<Pro_precio_uni>"));
  EXPECT_GE(umed, 0) << cuerpo.toStdString();
  EXPECT_LT(umed, precio);
  const QString exportacion = QStringLiteral(" FROM V_MV_CPTE_ELECTRONICOS_EXPORTACION WHERE TC = 'FC' AND IDCOMPROBANTE = '") + id + "'";
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + exportacion), 1);
  EXPECT_EQ(Texto("SELECT Pais_Destino" + exportacion), QStringLiteral("212"));
  EXPECT_EQ(Texto("SELECT Intercom" + exportacion), QStringLiteral("FOB"));
  EXPECT_EQ(Texto("SELECT Cuit_Pais_Destino" + exportacion), QStringLiteral("55000002206"));
  EXPECT_EQ(Texto("SELECT IdImpositivo" + exportacion), QStringLiteral("98-7654321"));
  EXPECT_EQ(Texto("SELECT NombrePaisDestino" + exportacion), QStringLiteral("ESTADOS UNIDOS"));
  EXPECT_LT(EnTraza(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS_EXPORTACION")), Commit());
  EXPECT_EQ(arca.CaesExportacion().size(), 1);
}

// An SME credit invoice at its own point of sale (0011) sends the issuer's bank account key and
// the transmission system the operator chose at the save.
TEST_P(GrabaFE, AnSmeCreditInvoiceSendsTheBankAccountAndTheChosenSystem) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("EFCE", "2102", {{"1", "2"}}));
  const QString id = Id();
  ASSERT_EQ(id.left(4), QStringLiteral("0011"));
  const int tipo = id.right(1) == QLatin1String("A") ? 201 : 206;
  arca.UltimoAutorizado(tipo, 11, NumeroEnPantalla() - 1);
  puesto.operador.GuionModal(QStringLiteral("FrmSistemaDeTransmisionFacturaDeCredito"), [](QObject* v) {
    auto* d = static_cast<voucher::FrmSistemaDeTransmisionFacturaDeCredito*>(v);
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    d->CmbTipoDeTransmision->setFocus();
    while (!d->CmbTipoDeTransmision->currentText().trimmed().endsWith(QLatin1String("ADC")) &&
           d->CmbTipoDeTransmision->currentIndex() + 1 < d->CmbTipoDeTransmision->count())
      qxtest::Pulsa(Qt::Key_Down);
    d->CmdAceptar->click();
    return 1;
  });
  traza.clear();
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Autorizado("FC", id, tipo));
  ASSERT_EQ(arca.Comprobantes().size(), 1);
  QMap<QString, QString> opcionales;
  const ServidorArca::ComprobanteRecibido recibido = arca.Comprobantes().first();
  for (const ServidorArca::Linea& l : recibido.opcionales)
    opcionales.insert(l.campos.value(QStringLiteral("Id")), l.campos.value(QStringLiteral("Valor")));
  EXPECT_EQ(opcionales.value(QStringLiteral("2101")), QStringLiteral("0110599520000012345678"));
  EXPECT_EQ(opcionales.value(QStringLiteral("27")), QStringLiteral("ADC"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT CBU_ALIAS FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '") + id + "'"),
            QStringLiteral("0110599520000012345678"));
}

// An electronic credit note names the invoice it applies to, as its header holds it: the
// authority receives that invoice as the associated voucher.
TEST_P(GrabaFE, AnElectronicCreditNoteIsAuthorisedWithTheInvoiceItApplies) {
  ASSERT_NO_FATAL_FAILURE(FacturaB());
  const QString factura = Id();
  arca.UltimoAutorizado(6, 10, NumeroEnPantalla() - 1);
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  ASSERT_NO_FATAL_FAILURE(Comprobante("ENC", "1.3.0000", {{"1", "1"}}));
  const QString nota = Id();
  ASSERT_EQ(nota.left(4), QStringLiteral("0010"));
  arca.UltimoAutorizado(8, 10, NumeroEnPantalla() - 1);
  w->PoneCampo(QStringLiteral("AP_SUCURSAL"), factura.mid(0, 4));
  w->PoneCampo(QStringLiteral("AP_NUMERO"), factura.mid(4, 8));
  w->PoneCampo(QStringLiteral("AP_LETRA"), factura.mid(12, 1));
  qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral("FC"));
  traza.clear();
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Autorizado("NC", nota, 8));
  EXPECT_EQ(w->Grabacion.CpteAsociadoMiPyme, factura);
  const QList<ServidorArca::ComprobanteRecibido> recibidos = arca.Comprobantes();
  ASSERT_EQ(recibidos.size(), 2);
  ASSERT_EQ(recibidos.last().asociados.size(), 1);
  const QMap<QString, QString> asociado = recibidos.last().asociados.first().campos;
  EXPECT_EQ(asociado.value(QStringLiteral("Tipo")), QStringLiteral("6"));
  EXPECT_EQ(asociado.value(QStringLiteral("PtoVta")).toInt(), 10);
  EXPECT_EQ(asociado.value(QStringLiteral("Nro")).toLong(), factura.mid(4, 8).toLong());
}

// The rows that store an authorisation fail (another workstation registered the voucher's
// electronic row meanwhile): the voucher is rolled back whole, and the CAE the authority gave
// is in the operator's message, in the failure log and in the audit log.
TEST_P(GrabaFE, FailingAuthorisationRowsRollTheVoucherBackAndKeepTheCae) {
  ASSERT_NO_FATAL_FAILURE(FacturaB());
  const QString id = Id();
  arca.UltimoAutorizado(6, 10, NumeroEnPantalla() - 1);
  // Registered by another connection just before the script goes.
  qxtest::FilaElectronicaAjena otra(*base, id);
  traza.clear();
  PulsaGrabar("EF");
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Guardados(id), 0);
  EXPECT_EQ(Guardados(id, "V_MV_CPTEINSUMOS"), 0);
  EXPECT_EQ(Commit(), -1);
  EXPECT_EQ(Db().gCnn.TransactionDepth(), 0);
  const QList<ServidorArca::ComprobanteRecibido> recibidos = arca.Comprobantes();
  ASSERT_EQ(recibidos.size(), 1);
  const QString cae = recibidos.first().cae;
  ASSERT_FALSE(cae.isEmpty());
  bool avisado = false;
  for (const QString& m : puesto.operador.Mensajes())
    avisado = avisado || (m.contains(cae) && m.contains(QStringLiteral("Autorizacion obtenida para FC ") + id));
  EXPECT_TRUE(avisado) << Mensajes();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM AUX_ERR WHERE sql LIKE '%") + cae + QStringLiteral("%'")), 1);
  QFile auditoria(puesto.CarpetaDatos() + QStringLiteral("FE_RG5616_AUDITORIA.log"));
  ASSERT_TRUE(auditoria.open(QIODevice::ReadOnly));
  EXPECT_TRUE(auditoria.readAll().contains(cae.toUtf8()));
}

INSTANTIATE_TEST_SUITE_P(Motores, GrabaFE, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// The save procedure on the demo company, on both engines: a voucher typed into the offscreen
// window (customer, article lines through real keys) and saved by ActualizarDatos as one
// transaction. What the script writes is found in the database afterwards, whole or not at all;
// the statements the connection received are read from its trace.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "voucher/form/widgets/GrabacionVentana.h"
#include "data/DB_Dll.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/ado/Connection.h"
#include "platform/ado/NativeErrors.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/ContabilidadReal.h"
#include "support/ConfiguracionBase.h"
#include "support/DialogoTotalesFalso.h"
#include "support/ServiciosGrabacionFalso.h"
#include "support/TotalesFactura.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/VentanaDemo.h"

namespace Col = ::ColArticulos;

namespace {

using voucher::GrabacionDeVentana;


const QString kId = QStringLiteral("000100000123A");

class Grabacion : public qxtest::VentanaDemo {
 protected:
  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                  qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    w->Inicio.HabilitaGrillaTPV = true;
    // The stock motive the load step reads from the configuration.
    w->Inicio.MotivoStockDefault = ModGlobal::Cfg(QStringLiteral("MotivoStockDefault"));
    w->Inicio.PuedeModificarPrecio = true;
    w->Comprobante.VentasModificaPrecio = true;
    w->resize(1200, 800);
    w->DetalleOn(true);
    qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos = true;
    Db().gCnn.SetStatementTrace([this](const QString& s) { traza << s; });
  }
  void TearDown() override {
    if (w) Db().gCnn.SetStatementTrace(nullptr);
    VentanaDemo::TearDown();
  }

  static data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

  // The demo customer 2101 on 30 days' account, an invoice 0001-00000123 A and article lines
  // typed as the operator types them (code, quantity, price).
  void Factura(std::initializer_list<std::array<const char*, 3>> lineas) {
    EscribeCuenta(QStringLiteral("2101"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    w->PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("2"));
    w->PoneCampo(QStringLiteral("SUCURSAL"), kId.mid(0, 4));
    w->PoneCampo(QStringLiteral("NUMERO"), kId.mid(4, 8));
    w->PoneCampo(QStringLiteral("LETRA"), kId.mid(12, 1));
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    w->MSFlexGrid2->MoverA(w->MSFlexGrid2->Rows() - 1, Col::Codigo);
    for (const auto& l : lineas) {
      Escribe(QString::fromLatin1(l[0]));
      Escribe(QString::fromLatin1(l[1]));
      Escribe(QString::fromLatin1(l[2]));
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    }
    // The totals as the totals dialog leaves them; no payment on a sale on account.
    vb::Currency neto;
    for (const auto& l : lineas) neto = neto + vb::Currency(std::atoi(l[1]) * std::atoi(l[2]));
    qxtest::TotalesAl21(w->Totales(), neto);
    puesto.operador.Limpiar();
    traza.clear();
  }

  long Cuenta(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v ? vb::CLng(*v) : -1;
  }
  long Stock() const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE IDCOMPROBANTE = '") + kId + QStringLiteral("'"));
  }
  long Acciones() const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '") + kId +
                  QStringLiteral("'"));
  }
  long ErroresConScript() const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM AUX_ERR WHERE sql LIKE 'BEGIN TRANSACTION%'"));
  }
  // The book counter of the invoices of point of sale 0001, letter A.
  QString Contador() const {
    const auto v = base->Dato(QStringLiteral("SELECT COUNT(*) FROM V_MV_CTROL_CPTE"));
    const auto t = base->Dato(QStringLiteral("SELECT * FROM V_TA_CPTE WHERE CODIGO = 'FC'"));
    return (v ? vb::CStr(*v) : QString()) + QStringLiteral("/") + (t ? vb::CStr(*t) : QString());
  }
  // The statements sent that begin with the word (case ignored).
  int Enviadas(const char* palabra) const {
    int n = 0;
    for (const QString& s : traza) {
      if (s.trimmed().startsWith(QLatin1String(palabra), Qt::CaseInsensitive)) ++n;
    }
    return n;
  }

  // The typed invoice (242) as a cash sale paid at once in cash, saved on a fiscal printer that
  // fails.
  void GrabaContadoConFallaFiscal() {
    w->PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("1"));  // cash
    qxtest::PagaEnEfectivo(w->Totales());
    w->Cabecera.DestinoFiscal = true;  // issued on the fiscal controller
    servicios.errorFiscal = true;
    w->ActualizarDatos();
  }
  // The server process of the program's main connection (PostgreSQL).
  static QString PidPrincipal() {
    ado::Recordset rs;
    Db().AbrirRecordset(QStringLiteral("SELECT pg_backend_pid() AS pid"), rs);
    const QString pid = rs.State() == ado::adStateOpen && !rs.Eof() ? vb::CStr(rs.Fields(QStringLiteral("pid")).Value()) : QString();
    Db().CierraRecordset(rs);
    return pid;
  }

  // The save's real cost centres and reconciliation guard under the fakes.
  qxtest::ContabilidadReal contabilidad;
  qxtest::ServiciosGrabacionFalsos servicios;
  QStringList traza;
};

TEST_P(Grabacion, AnInvoiceIsWrittenByOneScriptBetweenOneBeginAndOneCommit) {
  Factura({{"1", "2", "100"}, {"3", "1", "3000"}});
  w->ActualizarDatos();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(w->Grabacion.IdComprobanteGrabado, kId);
  EXPECT_FALSE(w->Grabacion.ColisionNumeracion);
  EXPECT_GT(Stock(), 0) << "the stock movements of the lines";
  EXPECT_GT(Acciones(), 0) << "the voucher's action row";
  EXPECT_EQ(Enviadas("BEGIN TRANSACTION"), 1) << traza.join(QStringLiteral("\n---\n")).toStdString();
  EXPECT_EQ(Enviadas("COMMIT TRANSACTION"), 1);
  EXPECT_EQ(Enviadas("ROLLBACK"), 0);
  // Every write went inside the script; after it only reads and the COMMIT.
  int escriturasFuera = 0;
  for (const QString& s : traza) {
    const QString t = s.trimmed();
    if (t.startsWith(QLatin1String("BEGIN TRANSACTION"))) continue;
    if (QRegularExpression(QStringLiteral("^(INSERT|UPDATE|DELETE)\\b"), QRegularExpression::CaseInsensitiveOption)
            .match(t)
            .hasMatch()) {
      ++escriturasFuera;
    }
  }
  EXPECT_EQ(escriturasFuera, 0) << traza.join(QStringLiteral("\n---\n")).toStdString();
  EXPECT_EQ(Db().gCnn.TransactionDepth(), 0);
}

// A statement of the script that fails (here the last one) leaves nothing of the voucher: no
// stock rows, no action row, the counter as it was; the operator sees the database's number and
// text, and the failed-script log holds the script.
TEST_P(Grabacion, AFailureAtTheLastStatementRollsTheWholeVoucherBack) {
  Factura({{"1", "2", "100"}});
  const long acciones = Acciones();
  const QString contador = Contador();
  servicios.alPunto = [](const QString& punto, QStringList& lista) {
    if (punto == QLatin1String("sentencias")) {
      voucher::AgregaSentencia(lista, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES (NULL, 'X')"));
    }
  };
  w->ActualizarDatos();
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_FALSE(w->Grabacion.ColisionNumeracion);
  EXPECT_EQ(Stock(), 0);
  EXPECT_EQ(Acciones(), acciones);
  EXPECT_EQ(Contador(), contador);
  EXPECT_EQ(Enviadas("COMMIT"), 0);
  EXPECT_EQ(Enviadas("ROLLBACK TRANSACTION"), 1);
  EXPECT_EQ(Db().gCnn.TransactionDepth(), 0);
  const auto caja = puesto.operador.Ultima();
  EXPECT_TRUE(caja.prompt.startsWith(QStringLiteral("Falta un dato que la base de datos exige"))) << caja.prompt.toStdString();
  EXPECT_EQ(caja.titulo, QStringLiteral("Aviso al operador"));
  EXPECT_EQ(caja.icono, ui::vbCritical);
  EXPECT_EQ(ErroresConScript(), 2) << "both rows of the failed script hold the script itself";
  EXPECT_FALSE(w->Grabacion.IdComprobanteGrabado == kId);
}

// A number stored first by another workstation: the voucher identity's key refuses the header
// row, the script is rolled back without a message and the caller is told to renumber.
TEST_P(Grabacion, AKeyStoredFirstByAnotherConnectionRollsBackSilentlyAsACollision) {
  Factura({{"1", "2", "100"}});
  servicios.alPunto = [this](const QString& punto, QStringList& lista) {
    if (punto == QLatin1String("sentencias")) {
      voucher::AgregaSentencia(lista, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC  ', '") +
                                          kId + QStringLiteral("', 0)"));
    } else if (punto == QLatin1String("antes del script")) {
      base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) VALUES ('FC', '") + kId +
                     QStringLiteral("', 0, 'OTRO')"));
    }
  };
  w->ActualizarDatos();
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_TRUE(w->Grabacion.ColisionNumeracion);
  EXPECT_EQ(w->Grabacion.ErrorNativo, ado::native::kDuplicateKey);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_EQ(Stock(), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '") + kId + QStringLiteral("'")), 1);
  EXPECT_EQ(Db().gCnn.TransactionDepth(), 0);
}

// The voucher identity and the electronic record are unique keys on every engine, reported as
// the duplicate-key number.
TEST_P(Grabacion, TheVoucherIdentityAndTheElectronicRecordAreUniqueKeys) {
  for (const QString& insert :
       {QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '099900000011A', 0)"),
        QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, CAE) VALUES ('FC', '000500000001A', '1')")}) {
    QString sql = insert;
    long filas = 0;
    const data::SinMensajesDb silencio(Db());
    if (insert.contains(QLatin1String("ELECTRONICOS"))) Db().EjecutaConsultaSQL(sql, filas);
    sql = insert;
    Db().EjecutaConsultaSQL(sql, filas);
    ASSERT_GT(Db().gCnn.Errors().Count(), 0) << insert.toStdString();
    EXPECT_EQ(Db().gCnn.Errors().Item(0).NativeError(), ado::native::kDuplicateKey) << insert.toStdString();
    Db().gCnn.Errors().Clear();
  }
  EXPECT_TRUE(GrabacionDeVentana(*w)->FEExisteCpte(QStringLiteral("FC"), QStringLiteral("000500000001A")));
  EXPECT_FALSE(GrabacionDeVentana(*w)->FEExisteCpte(QStringLiteral("FC"), QStringLiteral("000500000002A")));
}

// An electronic voucher whose number is already registered is never sent.
TEST_P(Grabacion, AnElectronicNumberAlreadyRegisteredIsNeverSent) {
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Factura Electronica") + QString(30, QLatin1Char(' ')) + QStringLiteral("EFC"));
  Factura({{"1", "2", "100"}});
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, CAE) VALUES ('FC', '") + kId +
                 QStringLiteral("', '1')"));
  w->ActualizarDatos();
  ASSERT_TRUE(w->Comprobante.EsComprobanteElectronico);
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_TRUE(w->Grabacion.ColisionNumeracion);
  EXPECT_EQ(Enviadas("BEGIN"), 0);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

// The save command's save step: one call of the save procedure, saved when it clears the
// window's error flag.
TEST_P(Grabacion, TheSaveStepCallsTheSaveProcedureOnce) {
  Factura({{"1", "2", "100"}});
  // A dollar rate of the tax authority accepted for this voucher.
  w->Comando.CotizacionARCA = vb::Currency(1000);
  w->Comando.FechaCotizacionARCA = QStringLiteral("15/01/2024");
  voucher::CorridaGrabar corrida;
  w->PasoGrabacion(corrida);
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Enviadas("BEGIN TRANSACTION"), 1);
  EXPECT_GT(Stock(), 0);
  // It is not the next voucher's.
  EXPECT_EQ(w->Comando.CotizacionARCA, vb::Currency());
  EXPECT_TRUE(w->Comando.FechaCotizacionARCA.isEmpty());
}

// The save's backend is terminated on the server while the script runs: nothing of the voucher is
// stored, the script is not sent again on the new connection, the operator is told, the
// failed-script row is written once connected again, and the next save stores the voucher whole.
// The customer's overdue vouchers, from the stored procedure on the main connection: rows whose
// balance is above 1, at most 20 of them.
TEST_P(Grabacion, OverdueVouchersAreListedFromTheStoredProcedure) {
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                "VALUES ('DATOS', 'NoFacturaVencidos', 'SI', '', 0)"));
  // An invoice of 1500 with `saldo` still open: the rest collected at once, its receipt applied to
  // it as the save of a sale paid in part writes it.
  const auto vencido = [&](int n, double saldo, const char* fecha) {
    const QString numero = QString::number(n).rightJustified(8, QLatin1Char('0')) + QStringLiteral("A");
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, IMPORTE) VALUES ('FC', '0002%1', '%2', "
                                  "'2101', 1500)")
                       .arg(numero, QString::fromLatin1(fecha)));
    base->Ejecutar(QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE) "
                                  "VALUES ('2101', 'CBCT', '0002%1', 'FC', '0002%1', %2)")
                       .arg(numero, QString::number(1500 - saldo)));
  };
  vencido(1, 800, "10/01/2020");
  vencido(2, 0.5, "11/01/2020");  // owes less than 1: not listed
  vencido(3, 900, "01/01/2099");  // not due yet
  w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2101"));
  puesto.operador.Limpiar();
  ASSERT_TRUE(w->FiltroCptesVencidos()) << Mensajes();
  const auto caja = puesto.operador.Ultima();
  EXPECT_EQ(caja.titulo, QStringLiteral("Atencion"));
  EXPECT_TRUE(caja.prompt.startsWith(QStringLiteral("El cliente tiene los siguientes comprobantes Vencidos:\r\n")));
  EXPECT_TRUE(caja.prompt.contains(QStringLiteral("FC 0002-00000001A $ "))) << caja.prompt.toStdString();
  EXPECT_TRUE(caja.prompt.contains(QStringLiteral(" Saldo Cpte: "))) << caja.prompt.toStdString();
  EXPECT_FALSE(caja.prompt.contains(QStringLiteral("00000002A"))) << caja.prompt.toStdString();
  EXPECT_FALSE(caja.prompt.contains(QStringLiteral("00000003A"))) << caja.prompt.toStdString();

  for (int n = 10; n < 35; ++n) vencido(n, 100, "10/01/2021");
  puesto.operador.Limpiar();
  ASSERT_TRUE(w->FiltroCptesVencidos());
  const QString texto = puesto.operador.Ultima().prompt;
  EXPECT_EQ(texto.count(QStringLiteral(" Saldo Cpte: ")), 20);
  EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\nSe muestran los 20 primeros..."))) << texto.toStdString();

  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'NO' WHERE CLAVE = 'NoFacturaVencidos'"));
  ModGlobal::Estado().Reset();
}

// The block of a saved order is read with the identifier as a literal: an apostrophe in it
// changes nothing of the statement.
TEST_P(Grabacion, TheOrdersBlockIsReadWithTheIdentifierAsALiteral) {
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001'"));
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral(" OR '1'='1"));
  w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2101"));
  QString observaciones;
  EXPECT_FALSE(w->BloqueaNotaPedido(true, observaciones));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

// Credit exceeded on a sale on account where the limit only warns: the operator may go on, and the
// self-approved request row goes with the voucher's transaction: stored with it, rolled back with it.
TEST_P(Grabacion, TheCreditRequestRowIsCommittedOrRolledBackWithTheVoucher) {
  Factura({{"1", "2", "100"}});
  w->Inicio.LimiteCreditoSoloAviso = true;
  // The customer's card limits its credit to 100: the invoice of 242 exceeds it.
  base->Ejecutar(QStringLiteral("UPDATE MA_CUENTAS SET LIMITE_CREDITO = 100 WHERE CODIGO = '2101'"));
  const QString solicitudes = QStringLiteral("SELECT COUNT(*) FROM MA_CLAVEPIN WHERE MOTIVO = '02' AND AUTORIZADO = 1 AND "
                                             "IDCOMPROBANTE = '") + kId + QStringLiteral("'");
  servicios.alPunto = [](const QString& punto, QStringList& lista) {
    if (punto == QLatin1String("sentencias")) {
      voucher::AgregaSentencia(lista, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES (NULL, 'X')"));
    }
  };
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Limite establecido: 100"));
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Credito Excedido!!!!"));
  w->ActualizarDatos();
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Cuenta(solicitudes), 0) << "rolled back with the voucher";

  servicios.alPunto = nullptr;
  puesto.operador.Limpiar();
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Limite establecido: 100"));
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Credito Excedido!!!!"));
  w->ActualizarDatos();
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Cuenta(solicitudes), 1);
  EXPECT_EQ(Enviadas("INSERT INTO MA_CLAVEPIN"), 0) << "inside the script, not on its own";

  // Answered No: nothing is sent.
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000124"));
  puesto.operador.Limpiar();
  traza.clear();
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Limite establecido: 100"));
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Credito Excedido!!!!"));
  w->ActualizarDatos();
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Enviadas("BEGIN"), 0);
}

// A failure of the fiscal printing after the commit annuls the voucher in one transaction: its
// header, stock rows and applications, then the error action; the operator is told.
TEST_P(Grabacion, AFiscalPrintingFailureAnnulsTheVoucherInOneTransaction) {
  Factura({{"1", "2", "100"}});
  w->Cabecera.DestinoFiscal = true;  // issued on the fiscal controller
  servicios.errorFiscal = true;
  w->ActualizarDatos();
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(servicios.impresiones, 1);
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("AVISO AL OPERADOR")) << Mensajes();
  // The annulment is one script of its own after the save's.
  EXPECT_EQ(Enviadas("BEGIN TRANSACTION"), 2);
  QString anulacion;
  for (const QString& s : traza) {
    if (s.trimmed().startsWith(QLatin1String("BEGIN TRANSACTION")) && s.contains(QLatin1String("ANULADA = 1"))) anulacion = s;
  }
  EXPECT_TRUE(anulacion.contains(QLatin1String("UPDATE V_MV_STOCK SET ANULADO = 1"))) << anulacion.toStdString();
  EXPECT_TRUE(anulacion.contains(QLatin1String("DELETE MV_APLICACION"))) << anulacion.toStdString();
  const long anulada = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE ANULADA = 1 AND IDCOMPROBANTE = '") + kId +
                              QStringLiteral("'"));
  const long acciones = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'B' AND "
                                              "SYSTEMUSER = 'Error Fiscal' AND IDCOMPROBANTE = '") + kId + QStringLiteral("'"));
  // Whole or not at all: annulled with its action row, or (a statement refused) left as saved.
  EXPECT_EQ(anulada, acciones);
  EXPECT_EQ(Db().gCnn.TransactionDepth(), 0);
  EXPECT_TRUE(servicios.complementos.isEmpty()) << "an annulled sale earns no discount coupons";
}

// The sale add-ons after the commit, by the voucher's base type: the discount coupons of a sale
// (invoices, tickets, proformas), unless a check failed; the material and labour amounts of a
// budget when the firm works with progress certificates.
TEST_P(Grabacion, TheSaleAddOnsAfterTheCommitFollowTheVouchersType) {
  const struct {
    const char* tipo;
    const char* certificados;
    bool fallo;
    const char* complementos;
  } casos[] = {
      {"FC", "SI", false, "cupones FC 000100000123A"},
      {"TKFC", "NO", false, "cupones TKFC 000100000123A"},
      {"FP", "NO", false, "cupones FP 000100000123A"},
      {"TK", "NO", true, ""},
      {"PR", "SI", false, "obra PR 000100000123A"},
      {"PR", "NO", false, ""},
      {"RM", "SI", false, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Comprobante") + QString(30, QLatin1Char(' ')) + QString::fromLatin1(c.tipo));
    qxtest::PoneConfiguracion(*base, "usaCertificadoAvance", c.certificados);
    ModGlobal::CfgCacheInvalidar(QStringLiteral("usaCertificadoAvance"), QStringLiteral("DATOS"));
    w->Grabacion.SucNroLetra = kId;
    w->Comprobante.ErrorValidacion = c.fallo;
    servicios.complementos.clear();
    GrabacionDeVentana(*w)->PasosTrasGrabacion();
    EXPECT_EQ(servicios.complementos.join(QLatin1Char('|')), QString::fromLatin1(c.complementos));
  }
}

// The fiscal printer printed other amounts than the voucher's ("AJUSTARIMPORTES"): after the
// commit, in a transaction of its own, the sales entry is written again from the amounts as
// printed, the receipt's customer line and application take the difference, and a rounding line
// after the receipt's last one keeps its entry balanced, on the side the difference asks for.
TEST_P(Grabacion, AnAmountAdjustmentRewritesTheSalesEntryAndBalancesTheReceiptsEntry) {
  qxtest::RegistraDialogoFalso dialogos;
  const struct {
    const char* neto;
    const char* lado;
  } casos[] = {{"200.05", "D"}, {"199.95", "H"}, {"200", nullptr}};
  int numero = 200;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.neto);
    const QString id = QStringLiteral("0001") + QString::number(++numero).rightJustified(8, QLatin1Char('0')) + QStringLiteral("A");
    Factura({{"1", "2", "100"}});
    w->PoneCampo(QStringLiteral("NUMERO"), id.mid(4, 8));
    w->PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("1"));  // cash
    qxtest::PagaEnEfectivo(w->Totales());
    w->Cabecera.DestinoFiscal = true;  // issued on the fiscal controller
    servicios.resultadoFiscal = QStringLiteral("AJUSTARIMPORTES");
    const vb::Currency impreso = vb::Currency::FromDouble(QString::fromLatin1(c.neto).toDouble());
    servicios.alImprimir = [this, impreso] { qxtest::TotalesAl21(w->Totales(), impreso); };
    w->ActualizarDatos();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    const QString total = vb::CStr(vb::Variant(w->Totales().mTotal));
    const QString r = w->Grabacion.Asiento.IdComprobanteRecibo;
    ASSERT_EQ(r.size(), 13);
    const auto suma = [&](const QString& tc, const QString& suc, const QString& nro, const char* lado) {
      const auto v = base->Dato(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE TC = '%1' AND SUCURSAL = '%2' "
                                               "AND NUMERO = '%3' AND [DEBE-HABER] = '%4'")
                                    .arg(tc, suc, nro, QString::fromLatin1(lado)));
      return v ? vb::CStr(vb::Variant(vb::Currency::FromDouble(vb::CDbl(*v)))) : QString();
    };
    // The sales entry as printed, balanced.
    EXPECT_EQ(suma(QStringLiteral("FC"), id.mid(0, 4), id.mid(4, 8), "D"), total);
    EXPECT_EQ(suma(QStringLiteral("FC"), id.mid(0, 4), id.mid(4, 8), "H"), total);
    // The receipt's entry balanced, its customer line at the printed total.
    EXPECT_EQ(suma(QStringLiteral("CBCT"), r.mid(0, 4), r.mid(4, 8), "D"), suma(QStringLiteral("CBCT"), r.mid(0, 4), r.mid(4, 8), "H"));
    const auto cliente = base->Dato(QStringLiteral("SELECT IMPORTE FROM MV_ASIENTOS WHERE TC = 'CBCT' AND SUCURSAL = '") +
                                    r.mid(0, 4) + QStringLiteral("' AND NUMERO = '") + r.mid(4, 8) +
                                    QStringLiteral("' AND CUENTA = '2101'"));
    ASSERT_TRUE(cliente.has_value());
    EXPECT_EQ(vb::CStr(vb::Variant(vb::Currency::FromDouble(vb::CDbl(*cliente)))), total);
    const QString redondeo = QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'CBCT' AND SUCURSAL = '") + r.mid(0, 4) +
                             QStringLiteral("' AND NUMERO = '") + r.mid(4, 8) + QStringLiteral("' AND CUENTA = '4201'");
    EXPECT_EQ(Cuenta(redondeo), c.lado ? 1 : 0);
    if (c.lado) {
      EXPECT_EQ(Cuenta(redondeo + QStringLiteral(" AND [DEBE-HABER] = '") + QString::fromLatin1(c.lado) +
                       QStringLiteral("' AND SECUENCIA = (SELECT MAX(SECUENCIA) FROM MV_ASIENTOS WHERE TC = 'CBCT' AND "
                                      "SUCURSAL = '") + r.mid(0, 4) + QStringLiteral("' AND NUMERO = '") + r.mid(4, 8) +
                       QStringLiteral("')")),
                1);
    }
    const auto aplicado = base->Dato(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_APLICACION WHERE TC = 'CBCT' AND SUCURSAL = '") +
                                     r.mid(0, 4) + QStringLiteral("' AND NUMERO = '") + r.mid(4, 8) + QStringLiteral("'"));
    ASSERT_TRUE(aplicado.has_value());
    EXPECT_EQ(vb::CStr(vb::Variant(vb::Currency::FromDouble(vb::CDbl(*aplicado)))), total);
    EXPECT_EQ(Db().gCnn.TransactionDepth(), 0);
  }
}

// A sale paid in cash at once whose fiscal printing fails: its receipt, numbered by the collection
// entry, is annulled with it (its journal lines zeroed) and gets an error action of its own.
TEST_P(Grabacion, AFiscalPrintingFailureAlsoAnnulsTheReceiptOfACashSale) {
  qxtest::RegistraDialogoFalso dialogos;
  Factura({{"1", "2", "100"}});
  GrabaContadoConFallaFiscal();
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  // The printer was given the voucher, its totals and what the sale collected at once.
  const voucher::PedidoImpresionFiscal& impreso = servicios.impreso;
  EXPECT_EQ(impreso.TC + impreso.Sucursal + impreso.Numero + impreso.Letra, QStringLiteral("FC") + kId);
  EXPECT_EQ(impreso.Totales, &w->Totales());
  EXPECT_EQ(impreso.CobradoEfectivo, vb::Currency(242));
  EXPECT_EQ(impreso.CobradoCheques + impreso.CobradoTarjetas, vb::Currency());
  const QString recibo = w->Grabacion.Asiento.IdComprobanteRecibo;
  ASSERT_EQ(recibo.size(), 13) << Mensajes();
  EXPECT_EQ(recibo, w->Grabacion.Asiento.IdComprobanteRecibo);
  const QString lineas = QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'CBCT' AND SUCURSAL = '") +
                         recibo.mid(0, 4) + QStringLiteral("' AND NUMERO = '") + recibo.mid(4, 8) + QStringLiteral("'");
  ASSERT_GT(Cuenta(lineas), 0) << "the receipt was stored with the voucher";
  const long anulada = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE ANULADA = 1 AND IDCOMPROBANTE = '") + kId +
                              QStringLiteral("'"));
  EXPECT_EQ(anulada, 1) << Mensajes();
  EXPECT_EQ(Cuenta(lineas + QStringLiteral(" AND IMPORTE <> 0")), 0) << "every line of the receipt zeroed";
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'B' AND SYSTEMUSER = "
                                  "'Error Fiscal' AND IDCOMPROBANTE = '") + recibo + QStringLiteral("'")),
            1);
  EXPECT_EQ(Db().gCnn.TransactionDepth(), 0);
}

// A receipt whose journal lines carry another accounting type than its own ("EQU_CBCT"): the
// annulment after a fiscal failure finds its lines by that type, and its action row by its own.
TEST_P(Grabacion, TheAnnulmentFindsTheReceiptsLinesByItsAccountingType) {
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'RCC' WHERE CLAVE = 'EQU_CBCT'"));
  base->Ejecutar(QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('RCC', 'CAJA')"));
  qxtest::RegistraDialogoFalso dialogos;
  Factura({{"1", "2", "100"}});
  GrabaContadoConFallaFiscal();
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  const QString recibo = w->Grabacion.Asiento.IdComprobanteRecibo;
  ASSERT_EQ(recibo.size(), 13) << Mensajes();
  const QString lineas = QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'RCC' AND SUCURSAL = '") +
                         recibo.mid(0, 4) + QStringLiteral("' AND NUMERO = '") + recibo.mid(4, 8) + QStringLiteral("'");
  ASSERT_GT(Cuenta(lineas), 0) << "the receipt's lines carry its accounting type";
  EXPECT_EQ(Cuenta(lineas + QStringLiteral(" AND IMPORTE <> 0")), 0) << "every line of the receipt zeroed";
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'B' AND TC = 'CBCT' AND "
                                  "SYSTEMUSER = 'Error Fiscal' AND IDCOMPROBANTE = '") + recibo + QStringLiteral("'")),
            1);
}

// The supervisor approval lists the pending motives: the credit row, then one row per article
// line with a motive; a pending discount motive lists only itself.
TEST_P(Grabacion, TheApprovalDialogListsThePendingMotives) {
  Factura({{"1", "2", "100"}, {"3", "1", "3000"}});
  ui::FlexGrid& g = *w->MSFlexGrid2;
  if (g.Cols() <= 93) g.SetCols(94);
  g.SetTextMatrix(1, 93, QStringLiteral("00"));
  g.SetTextMatrix(2, 93, QStringLiteral("07"));
  w->Comprobante.MotivosAutorizacion = QStringLiteral("02");
  servicios.aprueba = true;
  EXPECT_TRUE(w->ClaveAutorizacion(QStringLiteral("FC"), kId));
  ASSERT_EQ(servicios.filas.size(), 3u);
  EXPECT_EQ(servicios.filas[0].Motivo, QStringLiteral("02"));
  EXPECT_EQ(servicios.filas[0].Mensaje, QStringLiteral("CREDITO EXCEDIDO"));
  EXPECT_TRUE(servicios.filas[0].Articulo.isEmpty());
  EXPECT_EQ(servicios.filas[1].Mensaje, QStringLiteral("STOCK BAJO EL MINIMO"));
  EXPECT_EQ(servicios.filas[1].Articulo, g.TextMatrix(1, 0).trimmed());
  EXPECT_EQ(servicios.filas[2].Mensaje, QStringLiteral("OTROS"));
  EXPECT_EQ(servicios.filas[2].Clave, QStringLiteral("A3"));

  w->Comprobante.MotivosAutorizacion = QStringLiteral("03");
  servicios.aprueba = false;
  EXPECT_FALSE(w->ClaveAutorizacion(QStringLiteral("FC"), kId));
  ASSERT_EQ(servicios.filas.size(), 1u);
  EXPECT_EQ(servicios.filas[0].Mensaje, QStringLiteral("Facturacion por encima del descuento maximo permitido"));

  EXPECT_TRUE(w->ClaveAutorizacion(QStringLiteral("PR"), kId)) << "a budget never asks";
}

// The server's own backend process: a PostgreSQL matter.
class GrabacionServidor : public Grabacion {};

TEST_P(GrabacionServidor, ABackendTerminatedMidScriptLeavesNothingAndTheNextSaveStoresItWhole) {
  Factura({{"1", "2", "100"}, {"3", "1", "3000"}});
  const QString pid = PidPrincipal();
  ASSERT_FALSE(pid.isEmpty());
  std::thread verdugo;
  servicios.alPunto = [&](const QString& punto, QStringList& lista) {
    if (punto == QLatin1String("sentencias")) voucher::AgregaSentencia(lista, QStringLiteral("SELECT pg_sleep(3)"));
    if (punto == QLatin1String("antes del script")) {
      verdugo = std::thread([&] {
        // Once the script sleeps on the server, inside its transaction.
        const QString durmiendo =
            QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event = 'PgSleep' AND pid = ") + pid;
        for (int i = 0; i < 6000; ++i) {
          const auto n = base->Dato(durmiendo);
          if (n && vb::CLng(*n) > 0) break;
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        base->Dato(QStringLiteral("SELECT pg_terminate_backend(") + pid + QStringLiteral(", 5000)"));
      });
    }
  };
  w->ActualizarDatos();
  if (verdugo.joinable()) verdugo.join();
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Stock(), 0);
  EXPECT_EQ(Enviadas("BEGIN TRANSACTION"), 1) << "the script is never sent again";
  EXPECT_EQ(Enviadas("COMMIT"), 0);
  EXPECT_TRUE(puesto.operador.Mensajes().join(QLatin1Char('|')).contains(QLatin1String("no se guardo nada"))) << Mensajes();
  EXPECT_EQ(ErroresConScript(), 2) << "written on the new connection";
  EXPECT_EQ(Db().gCnn.State(), ado::adStateOpen);

  servicios.alPunto = nullptr;
  puesto.operador.Limpiar();
  traza.clear();
  w->ActualizarDatos();
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_GT(Stock(), 0);
  EXPECT_EQ(Enviadas("COMMIT TRANSACTION"), 1);
}

// The backend goes while the transaction waits for its COMMIT: the COMMIT gets no answer, nothing is
// kept, no transaction stays open, and the operator is told, once the save has looked on the new
// connection, that nothing of the voucher was stored.
TEST_P(GrabacionServidor, ACommitToAGoneBackendKeepsNothingAndLeavesNoTransactionOpen) {
  Factura({{"1", "2", "100"}});
  const QString pid = PidPrincipal();
  ASSERT_FALSE(pid.isEmpty());
  servicios.alPunto = [&](const QString& punto, QStringList&) {
    if (punto == QLatin1String("antes del commit")) {
      base->Dato(QStringLiteral("SELECT pg_terminate_backend(") + pid + QStringLiteral(", 5000)"));
    }
  };
  w->ActualizarDatos();
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Stock(), 0);
  EXPECT_EQ(Db().gCnn.TransactionDepth(), 0);
  EXPECT_TRUE(puesto.operador.Mensajes().join(QLatin1Char('|')).contains(QLatin1String("NO SE GRABO"))) << Mensajes();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM AUX_ERR WHERE sql = 'COMMIT TRANSACTION'")), 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, Grabacion, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Servidor, GrabacionServidor, ::testing::Values(qxtest::Motor::PostgreSQL),
                         qxtest::NombreMotorParam);

}  // namespace

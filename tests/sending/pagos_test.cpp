// A payment mailed on the demo company: its settlement and the certificates of the
// withholdings its supplier's line carries are exported and attached in their order; an
// attachment the mail component cannot take ends the sending as a recorded failure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/util/Sistema.h"
#include "sending/EnvioCorreo.h"
#include "sending/widgets/FrmEnviar.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/CorreoLocal.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

using ::testing::HasSubstr;

// Mails one payment order through EnvioCorreo and checks both what the SMTP server receives and
// what v_ma_emailmov records. SetUp writes the payment into the test database and starts the local
// mail server; Envia then drives VerificaeMail, either sending at once or opening FrmEnviar under
// a scripted operator. The key joins branch 0009, number 00004010 and letter X, so it must agree
// with the separate columns that SetUp fills in MV_ASIENTOS.
const QString kOrden = QStringLiteral("000900004010X");
const QString kProveedor = QStringLiteral("3369");

class PagoCorreo : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    // A skip or a fatal failure inside the base SetUp returns only from that function, so it has
    // to be asked for here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca());
    correo = std::make_unique<qxtest::CorreoLocal>();
    smtp = correo->smtp.get();
    // The payment 0009-00004010 X to the demo supplier, as the payments program writes it:
    // 15.000 paid in cash after an income-tax (450) and a gross-income (300) withholding, both
    // on the supplier's line.
    base->Ejecutar(QStringLiteral(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, NOMBRE, CONDICIONIVA, COTIZACION, IDLISTA, IMPORTE) "
        "VALUES ('PG', '000900004010X', '20/06/2026', '3369', 'PROVEEDOR DE RECIBOS S.R.L.', 1, 1, '   1', 15000)"));
    // The debit of 15750 is the 15000 credited to cash plus 450 and 300. The withholdings get no
    // entry line of their own: they stand only in this line's LIVA_RET columns.
    base->Ejecutar(QStringLiteral(
        "INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], IMPORTE, DETALLE, "
        "MONEDA, COTIZACION, LIVA_RET_GANANCIAS, LIVA_RET_IBTOS, LIVA_RET_PERC, [NUMERO ASIENTO], MES_OPERATIVO, PERIODO, "
        "TIPO_REG) VALUES ('3369', 'PG', '0009', '00004010', 'X', 1, '20/06/2026', 'D', 15750, 'PAGO FACTURAS JUNIO', "
        "'   1', 1, 450, 300, 0, 4010, 6, 2026, 'CAJA')"));
    base->Ejecutar(QStringLiteral(
        "INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], IMPORTE, DETALLE, "
        "MONEDA, COTIZACION, [NUMERO ASIENTO], MES_OPERATIVO, PERIODO, TIPO_REG) VALUES ('1.1.01', 'PG', '0009', "
        "'00004010', 'X', 2, '20/06/2026', 'H', 15000, 'PAGO FACTURAS JUNIO', '   1', 1, 4010, 6, 2026, 'CAJA')"));
  }

  // The order mailed by the forced road, with the window of review made when it is shown.
  void Envia(sending::EnvioCorreo& e, bool directo) {
    // The test fixes the mode here (1 sends at once, 0 opens the window), and FijaModo drops
    // whatever mode would be stored.
    e.LeeModo = [directo] { return directo ? 1 : 0; };
    e.FijaModo = [](int) {};
    e.CreaVista = &sending::CreaFrmEnviar;
    QString cuenta = kProveedor, tipo = QStringLiteral("PG"), clave = kOrden;
    e.VerificaeMail(cuenta, tipo, clave, false, true, QStringLiteral("pagos@proveedor-recibos.com.ar"));
  }

  QTemporaryDir dir;
  // Owns the server that smtp points to, so smtp is valid only while correo lives.
  std::unique_ptr<qxtest::CorreoLocal> correo;
  qxtest::ServidorSmtp* smtp = nullptr;
};

TEST_P(PagoCorreo, TheSettlementGoesFirstThenTheGrossIncomeAndTheIncomeTaxCertificates) {
  sending::EnvioCorreo e;
  Envia(e, true);
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{"Mensaje Enviado correctamente"}) << Mensajes();
  const auto mensajes = smtp->Mensajes();
  ASSERT_EQ(mensajes.size(), 1u) << Mensajes();
  EXPECT_EQ(mensajes[0].para, QStringList{"pagos@proveedor-recibos.com.ar"});
  const auto partes = qxtest::PartesMime(mensajes[0].datos);
  QStringList adjuntos;
  for (const auto& p : partes) {
    // Parts without a file name are the message bodies; the named ones are collected in the order
    // they travel, which is the order under test.
    if (p.archivo.isEmpty()) continue;
    adjuntos << QString::fromLatin1(p.archivo);
    EXPECT_EQ(p.tipo, "application/pdf") << p.archivo.toStdString();
    EXPECT_TRUE(p.cuerpo.startsWith("%PDF")) << p.archivo.toStdString();
  }
  EXPECT_EQ(adjuntos, QStringList({"3369_PG1.PDF", "3369_IBR1.PDF", "3369_GAN1.PDF"}));
  // The subject carries the type and key recased: PG becomes Pg and the final X becomes x.
  EXPECT_THAT(qxtest::EncabezadoMime(mensajes[0].datos, "Subject").toStdString(), HasSubstr("Pg 000900004010x"));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_ma_emailmov")), 1);
  EXPECT_EQ(Texto(QStringLiteral("SELECT status FROM v_ma_emailmov")), QStringLiteral("OK"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT TC FROM v_ma_emailmov")), QStringLiteral("PG"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT idcomprobante FROM v_ma_emailmov")), kOrden);
  // The three paths share one field, joined by semicolons; the size is asserted first because
  // index 2 is read next.
  const QStringList grabados = Texto(QStringLiteral("SELECT Adjunto FROM v_ma_emailmov")).split(QLatin1Char(';'));
  ASSERT_EQ(grabados.size(), 3) << grabados.join(QLatin1Char(';')).toStdString();
  EXPECT_TRUE(grabados[2].endsWith(QLatin1String("3369_GAN1.PDF"))) << grabados[2].toStdString();
}

TEST_P(PagoCorreo, AnAttachmentTheMailCannotTakeIsARecordedFailureAndTheSendStaysAvailable) {
  // The folder itself does not exist, so the path cannot be opened.
  const QString falta = dir.filePath(QStringLiteral("no esta/retencion.pdf"));
  bool habilitado = false;
  QString antes;
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("No se ha podido Adjuntar"));
  // The script must be registered before Envia, since it runs inside that call while the window is
  // modal; the locals it captures by reference outlive it.
  puesto.operador.GuionModal(QStringLiteral("FrmEnviar"), [&](QObject* v) {
    auto* f = static_cast<sending::FrmEnviar*>(v);
    f->show();
    QApplication::setActiveWindow(f);
    antes = f->txtAttach->text();
    f->txtAttach->setFocus();
    // Puts the cursor at the end with nothing selected, so the typed text adds a fourth path after
    // the three prepared ones instead of replacing them.
    f->txtAttach->end(false);
    QApplication::processEvents();
    qxtest::Teclea(QStringLiteral(";") + falta);
    qxtest::Pulsa(Qt::Key_F2);
    // Read right after F2 has run the sending, while the window still exists.
    habilitado = f->cmdSend->isEnabled();
    return 0;
  });
  sending::EnvioCorreo e;
  Envia(e, false);
  EXPECT_EQ(antes.split(QLatin1Char(';')).size(), 3) << antes.toStdString();
  EXPECT_THAT(Mensajes(), HasSubstr("No se ha podido Adjuntar al correo"));
  EXPECT_TRUE(smtp->Mensajes().empty());
  EXPECT_TRUE(habilitado) << "the send command is back after the failure";
  // A failed sending leaves one row too, with the reason in status and the refused path kept in
  // Adjunto.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_ma_emailmov")), 1);
  EXPECT_THAT(Texto(QStringLiteral("SELECT status FROM v_ma_emailmov")).toStdString(),
              HasSubstr("ERROR AL ENVIAR: No se ha podido Adjuntar"));
  EXPECT_THAT(Texto(QStringLiteral("SELECT Adjunto FROM v_ma_emailmov")).toStdString(), HasSubstr("retencion.pdf"));
}

INSTANTIATE_TEST_SUITE_P(Motores, PagoCorreo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

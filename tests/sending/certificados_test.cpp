// A payment with withholdings mailed on the demo company through the real road to the tests'
// SMTP server: after its settlement travel the certificates of the withholdings its supplier's
// journal lines carry, each a PDF whose text (pdftotext) shows the agent, the supplier, the
// payment and the tax withheld with its amount totalled over the lines. The attachments are
// taken out of the message by Python's email package.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "printing/LecturaPdf.h"
#include "sending/EnvioCorreo.h"
#include "sending/widgets/FrmEnviar.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/CorreoLocal.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const QString kProveedor = QStringLiteral("3369");

// Every attachment of a message written into `carpeta` under its file name; their names in order.
QStringList SacaAdjuntos(const QByteArray& mensaje, const QString& carpeta) {
  static const char* const kGuion = R"(
import sys, os, email, email.policy
m = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.default)
for p in m.iter_attachments():
    n = p.get_filename()
    with open(os.path.join(sys.argv[1], n), "wb") as f:
        f.write(p.get_content())
    print(n)
)";
  QProcess p;
  p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kGuion), carpeta});
  if (!p.waitForStarted(10000)) return {};
  p.write(mensaje);
  p.closeWriteChannel();
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

struct Caso {
  const char* tc;  // the payment's type
  const char* numero;
};

class Certificados : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty()) GTEST_SKIP() << "python3 is not installed";
    ASSERT_NO_FATAL_FAILURE(Arranca());
    correo = std::make_unique<qxtest::CorreoLocal>();
  }

  // The payment to the demo supplier as the payments program writes it: 15.000 paid in cash for
  // two invoices, the supplier's line of each carrying its withholdings (income tax 450 on the
  // first; gross income 200 and 100; VAT 125 on the second).
  void Pago(const QString& tc, const QString& numero) {
    const QString id = QStringLiteral("0009") + numero + QStringLiteral("X");
    base->Ejecutar(QStringLiteral(
                       "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, NOMBRE, CONDICIONIVA, COTIZACION, IDLISTA, "
                       "IMPORTE) VALUES ('%1', '%2', '20/06/2026', '3369', 'PROVEEDOR DE RECIBOS S.R.L.', 1, 1, '   1', 15000)")
                       .arg(tc, id));
    const QString linea = QStringLiteral(
        "INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], IMPORTE, DETALLE, "
        "MONEDA, COTIZACION, LIVA_RET_GANANCIAS, LIVA_RET_IBTOS, LIVA_RET_PERC, [NUMERO ASIENTO], MES_OPERATIVO, PERIODO, "
        "TIPO_REG) VALUES ('%1', '%2', '0009', '%3', 'X', %4, '20/06/2026', '%5', %6, 'PAGO FACTURAS JUNIO', '   1', 1, "
        "%7, %8, %9, 4010, 6, 2026, 'CAJA')");
    base->Ejecutar(linea.arg(kProveedor, tc, numero, QStringLiteral("1"), QStringLiteral("D"), QStringLiteral("10650"),
                             QStringLiteral("450"), QStringLiteral("200"))
                       .arg(QStringLiteral("0")));
    base->Ejecutar(linea.arg(kProveedor, tc, numero, QStringLiteral("2"), QStringLiteral("D"), QStringLiteral("5100"),
                             QStringLiteral("0"), QStringLiteral("100"))
                       .arg(QStringLiteral("125")));
    base->Ejecutar(linea.arg(QStringLiteral("1.1.01"), tc, numero, QStringLiteral("3"), QStringLiteral("H"),
                             QStringLiteral("15000"), QStringLiteral("0"), QStringLiteral("0"))
                       .arg(QStringLiteral("0")));
  }

  std::unique_ptr<qxtest::CorreoLocal> correo;
  QTemporaryDir dir;
};

TEST_P(Certificados, ThePaymentsCertificatesShowTheirWithholdingsInTheMailedPdfs) {
  const Caso casos[] = {{"PG", "00004020"}, {"OPG", "00004021"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tc);
    const QString tc = QString::fromLatin1(c.tc), numero = QString::fromLatin1(c.numero);
    const QString id = QStringLiteral("0009") + numero + QStringLiteral("X");
    Pago(tc, numero);
    const size_t antes = correo->smtp->Mensajes().size();
    {
      sending::EnvioCorreo e;
      e.LeeModo = [] { return 1; };
      e.FijaModo = [](int) {};
      e.CreaVista = &sending::CreaFrmEnviar;
      QString cuenta = kProveedor, tipo = tc, clave = id;
      e.VerificaeMail(cuenta, tipo, clave, false, true, QStringLiteral("pagos@proveedor-recibos.com.ar"));
    }
    EXPECT_THAT(Mensajes(), Not(HasSubstr("No se encuentra")));
    const auto mensajes = correo->smtp->Mensajes();
    ASSERT_EQ(mensajes.size(), antes + 1) << Mensajes();
    const QString carpeta = QDir(dir.path()).filePath(tc);
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QStringList adjuntos = SacaAdjuntos(mensajes.back().datos, carpeta);
    ASSERT_EQ(adjuntos, QStringList({"3369_" + tc + "1.PDF", "3369_IBR1.PDF", "3369_GAN1.PDF", "3369_IVA1.PDF"}));

    struct Certificado {
      const char* archivo;
      const char* titulo;
      const char* impuesto;
      const char* importe;
      const char* ajeno;  // the other tax's amount, which this certificate does not show
    } certificados[] = {
        {"3369_IBR1.PDF", "Certificado de retencion de ingresos brutos", "Ingresos Brutos", "300,00", "450,00"},
        {"3369_GAN1.PDF", "Certificado de retencion de ganancias", "Ganancias", "450,00", "300,00"},
        {"3369_IVA1.PDF", "Certificado de retencion de IVA", "IVA", "125,00", "450,00"},
    };
    for (const Certificado& k : certificados) {
      SCOPED_TRACE(k.archivo);
      QStringList paginas;
      const qxtest::LecturaPdf l = qxtest::TextoPaginasPdf(QDir(carpeta).filePath(QString::fromLatin1(k.archivo)), paginas);
      if (!l.instalado) GTEST_SKIP() << l.falta.toStdString() << " is not installed";
      ASSERT_EQ(paginas.size(), 1);
      const std::string texto = paginas[0].toStdString();
      for (const char* t : {k.titulo, "Agente de retencion", "Sujeto retenido", "PROVEEDOR DE RECIBOS S.R.L.",
                            "CUIT: 30712345671", "BELGRANO 3369 ROSARIO", "Cuenta: 3369", "20/06/2026", "15.000,00",
                            k.impuesto, k.importe, "Firma y sello del agente de retencion"})
        EXPECT_THAT(texto, HasSubstr(t));
      EXPECT_THAT(texto, HasSubstr(("Pago " + tc + " 0009-" + numero + " X").toStdString()));
      EXPECT_THAT(texto, Not(HasSubstr(k.ajeno)));
      EXPECT_THAT(texto, HasSubstr(ModGlobal::Cfg(QStringLiteral("Nombre")).trimmed().toStdString()));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, Certificados, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// qx_arca_local, the tax authority's local services of the demo company, as scripts/run and the
// user run it: --prepara makes the certificate authority and the demo's certificate and key once
// in the data folder (keys owner-only) and names them in the demo company's settings; the program
// started by its user on the demo company then reads "ARCA OK" on its status label and gets the
// dollar rate the tool answers while the tool runs, tells that the service does not answer once
// it is stopped, and reads "ARCA OK" again when it is started anew (the ticket of the run before,
// void, removed). What the tool authorised outlives it: started again it answers the numbers and
// vouchers of the run before, and with --de-nuevo it starts afresh from the company file's
// authorised vouchers. The demo company's own addresses are used, on a free port of the test.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "ClienteSoapArca.h"
#include "support/ControlesVentana.h"
#include "einvoice/widgets/FrmDisplayFacturacionElectronica.h"
#include "support/EscuchaLocal.h"
#include "support/Support.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/servicios/ServiciosCotizacionOficial.h"

#include <unistd.h>

namespace {

using qxtest::Motor;

struct Salida {
  int codigo = -1;
  QString texto;
};

// The tool run with `args`, `entrada` on its standard input.
Salida Corre(const QStringList& args, const QByteArray& entrada = QByteArray()) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(qxtest::BuiltProgram(QStringLiteral("qx_arca_local")), args);
  if (!entrada.isEmpty()) p.write(entrada);
  p.closeWriteChannel();
  Salida s;
  if (!p.waitForFinished(60000)) return s;
  s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  s.texto = QString::fromUtf8(p.readAll());
  return s;
}

// A port no one listens on now, kept for this case's stand-in across its restarts.
int PuertoLibre() { return qxtest::PuertoReservado(); }

// The demo company's program, started by each case once the tool serves (the operator's keys of
// DemoAMano).
class ArcaLocal : public qxtest::DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }
  void TearDown() override {
    if (servicio.state() != QProcess::NotRunning) {
      servicio.terminate();
      servicio.waitForFinished(10000);
    }
    einvoice::FrmDisplayFacturacionElectronica::Libera();
    DemoAMano::TearDown();
  }
  QString Carpeta() const { return puesto.CarpetaDatos() + QStringLiteral("arca_local/"); }
  // The company named to the tool as the user names it: an SQLite file by its path, a company on
  // a server by its connection string on standard input.
  QStringList Empresa() const {
    if (base->motor() == Motor::SQLite) return {QStringLiteral("--base"), base->archivoSqlite()};
    return {QStringLiteral("--conexion"), QStringLiteral("-")};
  }
  QByteArray Entrada() const { return base->motor() == Motor::SQLite ? QByteArray() : base->cadena().toUtf8() + '\n'; }
  // How the tool names that company in what it says.
  QString NombreEmpresa() const {
    return base->motor() == Motor::SQLite ? QStringLiteral("la base ") + base->archivoSqlite()
                                          : QStringLiteral("la empresa de la conexion");
  }
  QStringList Prepara() const { return QStringList{QStringLiteral("--prepara"), QStringLiteral("--carpeta"), puesto.CarpetaDatos()} + Empresa(); }
  QString Clave(const char* clave) const {
    return Texto(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = '%1'").arg(QLatin1String(clave)));
  }
  // The tool serving on `puerto` until it says it is ready.
  void Sirve(int puerto, const QString& dolar, const QStringList& mas = {}) {
    servicio.setProcessChannelMode(QProcess::MergedChannels);
    servicio.start(qxtest::BuiltProgram(QStringLiteral("qx_arca_local")),
                   QStringList{QStringLiteral("--carpeta"), puesto.CarpetaDatos(), QStringLiteral("--puerto"),
                               QString::number(puerto), QStringLiteral("--dolar"), dolar} +
                       mas);
    if (mas.contains(QLatin1String("--conexion"))) servicio.write(Entrada());
    servicio.closeWriteChannel();
    QString dicho;
    while (!dicho.contains(QLatin1String("Ctrl+C")) && servicio.waitForReadyRead(20000)) dicho += QString::fromUtf8(servicio.readAll());
    ASSERT_TRUE(dicho.contains(QLatin1String("Ctrl+C"))) << dicho.toStdString();
    salida = dicho;
  }
  QProcess servicio;
  QString salida;
};

TEST_P(ArcaLocal, PreparesOnceAndTheDemoReadsArcaOkWhileItRuns) {
  // The first preparation makes the files and writes the settings.
  const Salida primera = Corre(Prepara(), Entrada());
  ASSERT_EQ(primera.codigo, 0) << primera.texto.toStdString();
  EXPECT_TRUE(primera.texto.contains(QLatin1String("(nueva)")));
  const QString ca = Carpeta() + QStringLiteral("ca.crt"), crt = Carpeta() + QStringLiteral("demo.crt"),
                key = Carpeta() + QStringLiteral("demo.key");
  EXPECT_EQ(Clave("RUTA_CRT"), crt);
  EXPECT_EQ(Clave("RUTA_ARCHIVOPRIVADA"), key);
  EXPECT_EQ(Clave("rutaCertificadoAutCertificanteFE"), ca);
  for (const QString& privado : {key, Carpeta() + QStringLiteral("ca.key")}) {
    SCOPED_TRACE(privado.toStdString());
    EXPECT_EQ(QFileInfo(privado).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  EXPECT_EQ(QFileInfo(Carpeta()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
  QFile f(crt);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray certificado = f.readAll();
  f.close();

  // The next one finds them, keeps them and leaves a setting of the user's own.
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '/otra/ca.crt' WHERE CLAVE = 'rutaCertificadoAutCertificanteFE'"));
  const Salida segunda = Corre(Prepara(), Entrada());
  ASSERT_EQ(segunda.codigo, 0) << segunda.texto.toStdString();
  EXPECT_FALSE(segunda.texto.contains(QLatin1String("(nueva)")));
  EXPECT_TRUE(segunda.texto.contains(QLatin1String("RUTACERTIFICADOAUTCERTIFICANTEFE tiene un valor propio, se deja: /otra/ca.crt")))
      << segunda.texto.toStdString();
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), certificado);
  f.close();

  // Served on a free port of the test at the demo's addresses; the authority where the program
  // looks for it in the test environment, as scripts/run leaves it.
  const int puerto = PuertoLibre();
  ASSERT_NO_FATAL_FAILURE(Sirve(puerto, QStringLiteral("1187.25")));
  const QString wsaa = Clave("WSAA_URL"), wsfe = Clave("WSFE_URL");
  ASSERT_TRUE(wsaa.contains(QLatin1String("homo"))) << wsaa.toStdString();
  const QString propio = QStringLiteral(":%1/").arg(puerto);
  const QByteArray wsaaAqui = QString(wsaa).replace(QStringLiteral(":44380/"), propio).toUtf8(),
                   wsfeAqui = QString(wsfe).replace(QStringLiteral(":44380/"), propio).toUtf8();
  EXPECT_TRUE(salida.contains(QString::fromUtf8(wsaaAqui))) << salida.toStdString();
  EXPECT_TRUE(salida.contains(QString::fromUtf8(wsfeAqui))) << salida.toStdString();
  ASSERT_TRUE(QFile::copy(ca, puesto.CarpetaPrograma() + QStringLiteral("afip_ca_info_homo.crt")));
  // The tool keeps the machine's time; the program's stands a little behind it, so that the
  // checks five minutes apart below never ask for a ticket from the tool's future.
  puesto.reloj.Set(QDateTime::currentDateTime().addSecs(-700));
  ASSERT_NO_FATAL_FAILURE(Arranca({{"WSAA_URL", wsaaAqui.constData()}, {"WSFE_URL", wsfeAqui.constData()}}));
  EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("LblEstadoARCA"))->text().startsWith(QLatin1String("ARCA OK "))) << qxtest::Control<QLabel>(*w, QStringLiteral("LblEstadoARCA"))->toolTip().toStdString();
  QString error = QStringLiteral("sin consultar");
  EXPECT_DOUBLE_EQ(voucher::ServiciosCotizacionOficial::Actual().CotizacionOficial(QStringLiteral("DOL"), QString(), QString(), error),
                   1187.25);
  EXPECT_EQ(error, QString());

  // Stopped, the next check (past the five minutes of the last one) says the service does not answer.
  servicio.terminate();
  ASSERT_TRUE(servicio.waitForFinished(10000));
  EXPECT_EQ(servicio.exitCode(), 0);
  puesto.reloj.Advance(301 * 1000);
  w->Inicializa();
  EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("LblEstadoARCA"))->text().startsWith(QLatin1String("ARCA sin respuesta "))) << qxtest::Control<QLabel>(*w, QStringLiteral("LblEstadoARCA"))->text().toStdString();

  // Started again, it removes the ticket the program kept from the run before (void now), and the
  // next check logs in anew.
  const QString ticket = puesto.CarpetaDatos() + QStringLiteral("30712345671_HOMO.xml");
  ASSERT_TRUE(QFileInfo::exists(ticket));
  ASSERT_NO_FATAL_FAILURE(Sirve(puerto, QStringLiteral("1187.25")));
  EXPECT_TRUE(salida.contains(QStringLiteral("borrado: ") + ticket)) << salida.toStdString();
  EXPECT_FALSE(QFileInfo::exists(ticket));
  puesto.reloj.Advance(301 * 1000);
  w->Inicializa();
  EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("LblEstadoARCA"))->text().startsWith(QLatin1String("ARCA OK "))) << qxtest::Control<QLabel>(*w, QStringLiteral("LblEstadoARCA"))->toolTip().toStdString();
  EXPECT_TRUE(QFileInfo::exists(ticket));
}

TEST_P(ArcaLocal, KeepsWhatItAuthorisedAcrossRunsAndStartsAfreshFromTheCompanysVouchers) {
  ASSERT_EQ(Corre(Prepara(), Entrada()).codigo, 0);
  const int puerto = PuertoLibre();
  const QString ca = Carpeta() + QStringLiteral("ca.crt"),
                cuit = QStringLiteral("30712345671");
  const QString wsaa = QStringLiteral("https://127.0.0.1:%1/wsaahomo/ws/services/LoginCms").arg(puerto),
                wsfe = QStringLiteral("https://127.0.0.1:%1/wswhomo/wsfev1/service.asmx").arg(puerto);
  arcasoap::Ticket t;
  const auto login = [&] {
    t = arcasoap::Login(wsaa, ca, Carpeta() + QStringLiteral("demo.crt"), Carpeta() + QStringLiteral("demo.key"),
                        QStringLiteral("wsfe"));
    ASSERT_FALSE(t.token.isEmpty());
  };
  const auto fe = [&](const QByteArray& sobre) { return arcasoap::Envia(wsfe, ca, sobre).cuerpo; };
  const auto ultimo = [&] { return arcasoap::Texto(fe(arcasoap::UltimoAutorizado(t, cuit, 1, 10)), QStringLiteral("CbteNro")); };

  // The first run starts from the company file: the demo's FC 0010-00000001 A, authorised, is
  // the last number of its type and point of sale and is answered as the file holds it.
  ASSERT_NO_FATAL_FAILURE(Sirve(puerto, QStringLiteral("1030.00"), Empresa()));
  EXPECT_TRUE(salida.contains(QStringLiteral("Ultimos autorizados tomados de %1: tipo 1 pto 10: 1; 1 comprobantes "
                                             "autorizados registrados.")
                                  .arg(NombreEmpresa())))
      << salida.toStdString();
  ASSERT_NO_FATAL_FAILURE(login());
  EXPECT_EQ(ultimo(), QStringLiteral("1"));
  const QByteArray demo = fe(arcasoap::CompConsultar(t, cuit, 1, 10, 1));
  const struct {
    const char* elemento;
    const char* texto;
  } esperados[] = {{"Concepto", "3"},           {"DocTipo", "80"},         {"DocNro", "30715556664"},
                   {"CbteDesde", "1"},          {"CbteFch", "20260610"},   {"ImpTotal", "34485.00"},
                   {"ImpNeto", "28500.00"},     {"ImpIVA", "5985.00"},     {"FchServDesde", "20260610"},
                   {"FchVtoPago", "20260710"},  {"MonId", "PES"},          {"Resultado", "A"},
                   {"CodAutorizacion", "76241234567890"}, {"FchVto", "20260620"}, {"FchProceso", "20260610114207"}};
  for (const auto& e : esperados) EXPECT_EQ(arcasoap::Texto(demo, e.elemento), QLatin1String(e.texto)) << e.elemento;

  // It authorises the next number; stopped and started again it goes on from it.
  const QByteArray segundo = fe(arcasoap::CAESolicitar(t, cuit, 1, 10, 2));
  ASSERT_EQ(arcasoap::Texto(segundo, QStringLiteral("Resultado")), QStringLiteral("A")) << segundo.toStdString();
  const QString cae = arcasoap::Texto(segundo, QStringLiteral("CAE"));
  servicio.terminate();
  ASSERT_TRUE(servicio.waitForFinished(10000));
  ASSERT_NO_FATAL_FAILURE(Sirve(puerto, QStringLiteral("1030.00"), Empresa()));
  EXPECT_TRUE(salida.contains(QLatin1String("Estado conservado de corridas anteriores"))) << salida.toStdString();
  EXPECT_TRUE(salida.contains(QLatin1String("ultimos autorizados tipo 1 pto 10: 2; 2 comprobantes autorizados."))) << salida.toStdString();
  ASSERT_NO_FATAL_FAILURE(login());
  EXPECT_EQ(ultimo(), QStringLiteral("2"));
  EXPECT_EQ(arcasoap::Texto(fe(arcasoap::CompConsultar(t, cuit, 1, 10, 2)), QStringLiteral("CodAutorizacion")), cae);
  EXPECT_EQ(arcasoap::Texto(fe(arcasoap::CompConsultar(t, cuit, 1, 10, 1)), QStringLiteral("CodAutorizacion")),
            QStringLiteral("76241234567890"));

  // --de-nuevo drops it: the company file's vouchers again.
  servicio.terminate();
  ASSERT_TRUE(servicio.waitForFinished(10000));
  ASSERT_NO_FATAL_FAILURE(Sirve(puerto, QStringLiteral("1030.00"), Empresa() << QStringLiteral("--de-nuevo")));
  EXPECT_TRUE(salida.contains(QStringLiteral("Ultimos autorizados tomados de ") + NombreEmpresa())) << salida.toStdString();
  ASSERT_NO_FATAL_FAILURE(login());
  EXPECT_EQ(ultimo(), QStringLiteral("1"));
  EXPECT_EQ(arcasoap::Texto(fe(arcasoap::CompConsultar(t, cuit, 1, 10, 2)), QStringLiteral("Code")), QStringLiteral("602"));
}

// The README's road on a fresh demo: electronic invoicing turned on, the tool started as it says
// (its state taken from the company file), an E-Factura B to the final consumer and an E-Factura A
// to 2102 saved with F2, each with its CAE; the tool stopped and started again, two more. The demo
// already holds FC A 0010-00000001 authorised, so A goes on from 2.
TEST_P(ArcaLocal, TheReadmesElectronicInvoicesAreSavedOnAFreshDemoAndAfterTheToolRestarts) {
  ASSERT_EQ(Corre(Prepara(), Entrada()).codigo, 0);
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'SI' WHERE CLAVE = 'USAFCELECTRONICA'"));
  const int puerto = PuertoLibre();
  ASSERT_NO_FATAL_FAILURE(Sirve(puerto, QStringLiteral("1030.00"), Empresa()));
  const QString propio = QStringLiteral(":%1/").arg(puerto);
  const QByteArray wsaa = Clave("WSAA_URL").replace(QStringLiteral(":44380/"), propio).toUtf8(),
                   wsfe = Clave("WSFE_URL").replace(QStringLiteral(":44380/"), propio).toUtf8();
  ASSERT_TRUE(QFile::copy(Carpeta() + QStringLiteral("ca.crt"), puesto.CarpetaPrograma() + QStringLiteral("afip_ca_info_homo.crt")));
  puesto.reloj.Set(QDateTime::currentDateTime().addSecs(-700));
  ASSERT_NO_FATAL_FAILURE(Arranca({{"WSAA_URL", wsaa.constData()}, {"WSFE_URL", wsfe.constData()}}));
  puesto.operador.Limpiar();
  const QString logInicio = puesto.LogErrores();

  const auto cae = [this](const QString& id) {
    return Texto(QStringLiteral("SELECT CAE FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'FC' AND IDCOMPROBANTE = '") + id + "'");
  };
  const auto vende = [&](const char* cuenta, const char* medio, const char* esperado) {
    SCOPED_TRACE(esperado);
    ASSERT_NO_FATAL_FAILURE(Comprobante("EFC", cuenta, {{"1", "2"}}));
    const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
    ASSERT_EQ(id, QLatin1String(esperado)) << "numbered as the authority's next";
    ASSERT_NO_FATAL_FAILURE(Graba(medio));
    EXPECT_EQ(cae(id).size(), 14) << Mensajes();
    if (auto* v = einvoice::FrmDisplayFacturacionElectronica::Existente()) v->cmdCerrar->click();
  };
  ASSERT_NO_FATAL_FAILURE(vende("1.3.0000", "EF", "001000000001B"));
  ASSERT_NO_FATAL_FAILURE(vende("2102", nullptr, "001000000002A"));

  servicio.terminate();
  ASSERT_TRUE(servicio.waitForFinished(10000));
  ASSERT_NO_FATAL_FAILURE(Sirve(puerto, QStringLiteral("1030.00"), Empresa()));
  EXPECT_TRUE(salida.contains(QLatin1String("Estado conservado de corridas anteriores"))) << salida.toStdString();
  ASSERT_NO_FATAL_FAILURE(vende("1.3.0000", "EF", "001000000002B"));
  ASSERT_NO_FATAL_FAILURE(vende("2102", nullptr, "001000000003A"));
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

TEST(ArcaLocalUso, AnUnknownOptionOrAMissingCompanyFileIsAnError) {
  const Salida desconocida = Corre({QStringLiteral("--nada")});
  EXPECT_EQ(desconocida.codigo, 2);
  EXPECT_TRUE(desconocida.texto.contains(QLatin1String("opcion desconocida: --nada")));
  // A connection string (and its password) is never taken from the command line.
  const Salida enLinea = Corre({QStringLiteral("--prepara"), QStringLiteral("--conexion"), QStringLiteral("PROVIDER=POSTGRESQL;Pwd=x;")});
  EXPECT_EQ(enLinea.codigo, 2);
  EXPECT_TRUE(enLinea.texto.contains(QLatin1String("se lee de la entrada estandar"))) << enLinea.texto.toStdString();
  QTemporaryDir dir;
  const Salida sinBase = Corre({QStringLiteral("--prepara"), QStringLiteral("--carpeta"), dir.path(), QStringLiteral("--base"),
                                dir.filePath(QStringLiteral("no.sqlite"))});
  EXPECT_EQ(sinBase.codigo, 1);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("no.sqlite"))));
}

// The demo company on SQLite, as scripts/run makes it, and on a PostgreSQL server.
INSTANTIATE_TEST_SUITE_P(Motores, ArcaLocal, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

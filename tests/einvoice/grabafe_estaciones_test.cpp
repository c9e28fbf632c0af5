// Two workstations saving electronic invoices of one book at once, on one PostgreSQL database and
// against one tax-authority stand-in on 127.0.0.1: each workstation is a process of this test
// program that starts the program as its user does and types and saves its invoices with real
// keys. The authority never receives one number twice, and at the end its last number, the
// book's next number and the stored vouchers agree.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "einvoice/widgets/FrmDisplayFacturacionElectronica.h"
#include "support/ChequeoGuardado.h"
#include "support/ControlesVentana.h"
#include "support/ServidorArca.h"
#include "support/Support.h"
#include "voucher/form/DemoAMano.h"

namespace {

using einvoice::FrmDisplayFacturacionElectronica;

const QDateTime kAhora(QDate(2026, 6, 15), QTime(10, 30, 0));
constexpr int kFacturas = 4;

QString Var(const char* nombre) { return qEnvironmentVariable(nombre); }

void Anota(const QString& archivo, const QString& linea) {
  QFile f(archivo);
  if (f.open(QIODevice::Append | QIODevice::Text)) f.write((linea + QLatin1Char('\n')).toUtf8());
}

QStringList Lineas(const QString& archivo) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// One workstation, in a process of its own (the variables below tell it the database, the
// folder it reports to and its number): the program started by the counter user on the shared
// database, its authority's file in its program folder; it says it is ready, waits for the
// start and saves its invoices, one line per invoice ("grabado <voucher>" or "falla <reason>").
class GrabaFEEstacion : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    // No database of its own: the shared one.
    QFile::copy(Var("QX_FE_CA"), puesto.CarpetaPrograma() + QStringLiteral("afip_ca_info.crt"));
    app::RegistraServicios();
    w = qxtest::IniciaProgramaCon(qxtest::ParametrosUsuario(Var("QX_FE_SERVIDOR"), Var("QX_FE_BASE"),
                                                            QStringLiteral("MOSTRADOR"), qxtest::kClaveMostrador,
                                                            QStringLiteral("1")));
    ASSERT_TRUE(w) << Mensajes();
    puesto.operador.Limpiar();
  }
  void TearDown() override {
    FrmDisplayFacturacionElectronica::Libera();
    qxtest::CierraProgramaDemo(w);
  }
};

TEST_F(GrabaFEEstacion, DISABLED_Trabajador) {
  const QString carpeta = Var("QX_FE_CARPETA");
  const QString salida = carpeta + QStringLiteral("/puesto-") + Var("QX_FE_PUESTO") + QStringLiteral(".txt");
  Anota(salida, QStringLiteral("listo"));
  for (int i = 0; i < 1200 && !QFile::exists(carpeta + QStringLiteral("/ya")); ++i) QThread::msleep(50);
  for (int n = 0; n < kFacturas; ++n) {
    ASSERT_NO_FATAL_FAILURE(Comprobante("EFC", "1.3.0000", {{"1", "2"}}));
    // A save the authority did not authorise is pressed again, as the operator would.
    bool grabado = false;
    QString motivo;
    for (int intento = 0; intento < 5 && !grabado; ++intento) {
      PulsaGrabar("EF");
      grabado = !w->Comprobante.ErrorValidacion;
      if (grabado) break;
      FrmDisplayFacturacionElectronica* v = FrmDisplayFacturacionElectronica::Existente();
      motivo = (v ? v->txtDisplay->toPlainText() : QString()) + puesto.operador.Mensajes().join(QLatin1Char(' '));
      if (v) v->cmdCerrar->click();
      QApplication::setActiveWindow(w.get());
      qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
      QApplication::processEvents();
    }
    puesto.operador.Limpiar();
    Anota(salida, grabado ? QStringLiteral("grabado ") + w->Grabacion.IdComprobanteGrabado
                          : QStringLiteral("falla ") + motivo.simplified());
    if (!grabado) break;
  }
}

class GrabaFEEstaciones : public ::testing::Test {
 protected:
  void SetUp() override {
    qxtest::DefinicionBase d;
    d.demo = true;
    d.filas = {QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'SI' WHERE CLAVE = 'USAFCELECTRONICA'")};
    QString motivo;
    bool sinServidor = false;
    base = qxtest::BaseTemporal::Crear(qxtest::Motor::PostgreSQL, d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    guardado.emplace(*base);
    ASSERT_TRUE(carpeta.isValid());
    // The authority's settings as the configuration program writes them; the stations share the
    // folder of the access tickets, as the workstations of one company do.
    const QString tickets = carpeta.path() + QStringLiteral("/tickets/");
    QDir().mkpath(tickets);
    for (const auto& [clave, valor] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("WSAA_URL"), arca.UrlWSAA()},
             {QStringLiteral("WSFE_URL"), arca.UrlWSFE()},
             {QStringLiteral("WSFE_CUIT"), QStringLiteral("20-12345678-6")},
             {QStringLiteral("RUTA_CRT"), cert.certificado},
             {QStringLiteral("RUTA_ARCHIVOPRIVADA"), cert.clave},
             {QStringLiteral("CarpetaTicketsARCA"), tickets}}) {
      base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = '%1'").arg(clave));
      base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                    "('DATOS', '%1', '%2', '', 0)")
                         .arg(clave, valor));
    }
  }

  std::unique_ptr<QProcess> Puesto(int n) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = qxtest::EntornoTrabajador();
    env.insert(QStringLiteral("QX_FE_CARPETA"), carpeta.path());
    env.insert(QStringLiteral("QX_FE_PUESTO"), QString::number(n));
    env.insert(QStringLiteral("QX_FE_SERVIDOR"), base->servidor());
    env.insert(QStringLiteral("QX_FE_BASE"), base->base());
    env.insert(QStringLiteral("QX_FE_CA"), ca.ArchivoCA());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->setStandardOutputFile(QProcess::nullDevice());
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_filter=GrabaFEEstacion.DISABLED_Trabajador"), QStringLiteral("--gtest_also_run_disabled_tests")});
    EXPECT_TRUE(p->waitForStarted(10000));
    return p;
  }
  QStringList Salida(int n) const {
    return Lineas(carpeta.path() + QStringLiteral("/puesto-") + QString::number(n) + QStringLiteral(".txt"));
  }
  bool Listo(int n) const { return Salida(n).contains(QStringLiteral("listo")); }
  QString Texto(const QString& sql) const { return qxtest::TextoDe(*base, sql); }
  // What the stations stored together, once both have ended.
  void TearDown() override {
    if (guardado) guardado->Verifica();
  }

  std::unique_ptr<qxtest::BaseTemporal> base;
  std::optional<qxtest::ChequeoGuardado> guardado;
  QTemporaryDir carpeta;
  QTemporaryDir pki;
  qxtest::AutoridadPrueba ca{pki.path()};
  qxtest::AutoridadPrueba::Par cert = ca.EmiteCliente(QStringLiteral("emisor"), QStringLiteral("emisor"));
  qxtest::ServidorArca arca{ca, [] { return kAhora; }};
};

TEST_F(GrabaFEEstaciones, TwoStationsOfOneElectronicBookNeverSendOneNumberTwice) {
  // The second station starts once the first one's start-up has its access ticket.
  std::vector<std::unique_ptr<QProcess>> puestos;
  for (int n = 0; n < 2; ++n) {
    puestos.push_back(Puesto(n));
    for (int i = 0; i < 1200 && !Listo(n); ++i) QThread::msleep(50);
    ASSERT_TRUE(Listo(n)) << "station " << n;
  }
  QFile ya(carpeta.path() + QStringLiteral("/ya"));
  ASSERT_TRUE(ya.open(QIODevice::WriteOnly));
  for (auto& p : puestos) {
    ASSERT_TRUE(p->waitForFinished(600000));
    EXPECT_EQ(p->exitCode(), 0);
  }

  // Every invoice stored, each under a number of its own.
  QStringList ids;
  for (int n = 0; n < 2; ++n) {
    for (const QString& l : Salida(n)) {
      if (l == QLatin1String("listo")) continue;
      EXPECT_TRUE(l.startsWith(QLatin1String("grabado "))) << "station " << n << ": " << l.toStdString();
      if (l.startsWith(QLatin1String("grabado "))) ids << l.mid(8).trimmed();
    }
  }
  ASSERT_EQ(ids.size(), 2 * kFacturas);
  std::cout << "[ info ] " << Texto(QStringLiteral("SELECT COUNT(*) FROM AUX_ERR")).toStdString()
            << " saves rolled back, " << arca.Comprobantes().size() << " vouchers sent" << std::endl;
  ASSERT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());

  // The authority approved each number once, one after the other from 1.
  QList<long> aprobados;
  for (const qxtest::ServidorArca::ComprobanteRecibido& c : arca.Comprobantes())
    if (c.resultado == QLatin1String("A")) aprobados << c.detalle.value(QStringLiteral("CbteDesde")).toLong();
  ASSERT_EQ(aprobados.size(), ids.size());
  std::sort(aprobados.begin(), aprobados.end());
  for (int i = 0; i < aprobados.size(); ++i) EXPECT_EQ(aprobados[i], i + 1);

  // The vouchers stored are those numbers, each with the CAE the authority gave it; the book
  // hands out the next one.
  QStringList esperados;
  for (long n : aprobados) esperados << QStringLiteral("0010") + QString::number(n).rightJustified(8, QLatin1Char('0')) + QStringLiteral("B");
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, esperados);
  QSet<QString> caes;
  for (const qxtest::ServidorArca::ComprobanteRecibido& c : arca.Comprobantes())
    if (c.resultado == QLatin1String("A")) caes << c.cae;
  for (const QString& id : ids) {
    EXPECT_EQ(Texto(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)), "1") << id.toStdString();
    const QString cae = Texto(QStringLiteral("SELECT CAE FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id));
    EXPECT_TRUE(caes.contains(cae)) << id.toStdString() << " " << cae.toStdString();
  }
  // (the demo company holds an authorised invoice A of its own at that point of sale)
  EXPECT_EQ(Texto(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'FC' AND IDCOMPROBANTE LIKE '0010%B'")),
            QString::number(ids.size()));
  EXPECT_EQ(Texto(QStringLiteral("SELECT B_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND B_SUC_DEFAULT = '0010'")).toLong(),
            aprobados.last() + 1);
}

}  // namespace

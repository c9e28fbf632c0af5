// The FTP client's explicit TLS against the FTP server of the test: the login and the data inside
// TLS whenever the server offers it, plain FTP only with a server that does not, none at all when
// TLS is required, and a server whose certificate is not trusted gets nothing of the login.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/net/Ftp.h"
#include "support/ServidorFtp.h"
#include "support/ServidorHttp.h"

namespace {

const QString kClave = QStringLiteral("s3creta-tls");

struct FtpTls : ::testing::Test {
  QTemporaryDir dir;
  qxtest::AutoridadPrueba ca{dir.path() + QStringLiteral("/ca/")};
  QString Local(const QString& n) const { return dir.filePath(n); }
  // Logs in, uploads, lists and downloads back one file; the first failure text otherwise.
  QString Sesion(net::cFTP& cli, const qxtest::ServidorFtp& srv, bool pasivo) {
    if (pasivo) cli.SetModePassive();
    cli.SetTransferBinary();
    if (!cli.OpenConnection(QStringLiteral("127.0.0.1"), QStringLiteral("web"), kClave, QString::number(srv.puerto())))
      return cli.GetLastErrorMessage();
    QFile f(Local(QStringLiteral("sube.bin")));
    if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("local");
    f.write(QByteArray(700, 'q'));
    f.close();
    if (!cli.FTPUploadFile(Local(QStringLiteral("sube.bin")), QStringLiteral("sube.bin"))) return cli.GetLastErrorMessage();
    if (!cli.GetDirectoryListing(QStringLiteral("*.*"))) return cli.GetLastErrorMessage();
    if (!cli.FTPDownloadFile(Local(QStringLiteral("baja.bin")), QStringLiteral("sube.bin"))) return cli.GetLastErrorMessage();
    QFile b(Local(QStringLiteral("baja.bin")));
    if (!b.open(QIODevice::ReadOnly) || b.readAll() != QByteArray(700, 'q')) return QStringLiteral("bajada distinta");
    return QString();
  }
};

TEST_F(FtpTls, TheLoginAndTheDataGoInsideTlsWheneverTheServerOffersIt) {
  struct Caso {
    const char* nombre;
    bool ofrece, exigeServidor, pasivo;
  } casos[] = {
      {"offered, passive", true, false, true},
      {"offered, active", true, false, false},
      {"required by the server", true, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    qxtest::ServidorFtp srv({.usuario = QStringLiteral("web"), .clave = kClave, .tls = &ca, .exigeTls = c.exigeServidor});
    net::cFTP cli;
    cli.archivoCA = ca.ArchivoCA();
    EXPECT_EQ(Sesion(cli, srv, c.pasivo).toStdString(), "");
    EXPECT_EQ(srv.Archivo(QStringLiteral("/sube.bin")), QByteArray(700, 'q'));
    // AUTH TLS came before the login, and nothing of the login in clear.
    const QStringList todos = srv.Comandos();
    ASSERT_TRUE(todos.contains(QStringLiteral("AUTH TLS"))) << todos.join(QLatin1Char(' ')).toStdString();
    EXPECT_LT(todos.indexOf(QStringLiteral("AUTH TLS")), todos.indexOf(QStringLiteral("PASS ***")));
    EXPECT_EQ(srv.ComandosEnClaro(), QStringList{QStringLiteral("AUTH TLS")});
    // The data connections protected too; in active mode only with a libcurl that can (8.0.0 on),
    // older ones get them plain (PROT C before each transfer) while the login stays inside TLS.
    const bool protegidos = c.pasivo || curl_version_info(CURLVERSION_NOW)->version_num >= 0x080000;
    const qsizetype stor = todos.indexOf(QRegularExpression(QStringLiteral("^STOR .*sube\\.bin$")));
    ASSERT_GE(stor, 0) << todos.join(QLatin1Char(' ')).toStdString();
    const QStringList antes = todos.mid(0, stor).filter(QStringLiteral("PROT "));
    ASSERT_FALSE(antes.isEmpty());
    EXPECT_EQ(antes.last(), protegidos ? QStringLiteral("PROT P") : QStringLiteral("PROT C"));
    // One login, one handshake of the control connection for the whole session.
    EXPECT_EQ(srv.Claves(), QStringList{kClave});
    EXPECT_EQ(todos.count(QStringLiteral("AUTH TLS")), 1);
    EXPECT_FALSE(srv.Cable().contains(kClave.toUtf8()));
    EXPECT_FALSE(srv.Cable().contains("USER web"));
  }
}

TEST_F(FtpTls, AServerWithoutTlsIsUsedInClearUnlessTlsIsRequired) {
  qxtest::ServidorFtp srv({.usuario = QStringLiteral("web"), .clave = kClave});
  net::cFTP cli;
  EXPECT_EQ(Sesion(cli, srv, true), QString());
  EXPECT_TRUE(srv.ComandosEnClaro().contains(QStringLiteral("PASS ") + kClave));

  qxtest::ServidorFtp otro({.usuario = QStringLiteral("web"), .clave = kClave});
  net::cFTP exige;
  exige.exigeTLS = true;
  const QString texto = Sesion(exige, otro, true);
  EXPECT_TRUE(texto.startsWith(QStringLiteral("El servidor no ofrece conexion segura y la configuracion la exige.")))
      << texto.toStdString();
  EXPECT_TRUE(texto.contains(QLatin1String("InternetConnect error code: 64"))) << texto.toStdString();
  EXPECT_TRUE(otro.Claves().isEmpty());
  EXPECT_TRUE(otro.Comandos().filter(QStringLiteral("USER")).isEmpty()) << otro.Comandos().join(QLatin1Char(' ')).toStdString();
}

TEST_F(FtpTls, AnUntrustedCertificateOrAnUnreadableAuthoritiesFileStopsBeforeTheLogin) {
  qxtest::AutoridadPrueba ajena(dir.path() + QStringLiteral("/ajena/"));
  struct Caso {
    const char* nombre;
    const qxtest::AutoridadPrueba* servidor;
    QString archivoCA;
    const char* frase;
  } casos[] = {
      {"another authority's certificate", &ajena, ca.ArchivoCA(), "El certificado del servidor no es de confianza"},
      {"no extra authorities", &ca, QString(), "El certificado del servidor no es de confianza"},
      {"unreadable authorities file", &ca, dir.filePath(QStringLiteral("no-hay.pem")),
       "No se pudo establecer una conexion segura con el servidor."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    qxtest::ServidorFtp srv({.usuario = QStringLiteral("web"), .clave = kClave, .tls = c.servidor});
    net::cFTP cli;
    cli.archivoCA = c.archivoCA;
    const QString texto = Sesion(cli, srv, true);
    EXPECT_TRUE(texto.startsWith(QString::fromUtf8(c.frase))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QLatin1String("(Detalle: InternetConnect error code: "))) << texto.toStdString();
    EXPECT_TRUE(srv.Claves().isEmpty());
    EXPECT_FALSE(srv.Cable().contains(kClave.toUtf8()));
  }
}

}  // namespace

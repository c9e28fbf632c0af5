// Publishing over the FTP server of the test as it stands towards TLS: offered (the login goes
// inside it), required by the server, not offered (plain FTP, unless the installation requires
// TLS: then nothing of the login is sent and the operator is told in Spanish).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/ui/MsgBox.h"
#include "sending/EnvioCorreo.h"
#include "sending/Publicacion.h"
#include "sending/ServidorPublicacion.h"
#include "session/ModGlobal.h"
#include "support/DemoAbierta.h"
#include "support/PuestoDemo.h"

namespace qxtest {
namespace {

// Publishes one small file under four combinations of what the FTP server offers or demands and
// what the installation requires, then reads the server's record of the login. Each pass swaps in
// another FTP server and sets the installation's requirement before uploading, so no case inherits
// the previous one. The database is opened before the server that is built on it, and the whole
// run repeats for each engine.
class PublicacionTls : public ::testing::TestWithParam<Motor> {
 protected:
  Puesto puesto{OpcionesPuestoDemo()};
  std::unique_ptr<BaseTemporal> base;
  std::unique_ptr<ServidorPublicacion> servidor;
  QTemporaryDir dir;

  void SetUp() override {
    QX_DEMO_ABIERTA(base, GetParam());
    servidor = std::make_unique<ServidorPublicacion>(*base);
    puesto.operador.Limpiar();
  }
  void TearDown() override {
    // The setting is global and the last case leaves it at SI; tests that run later in the same
    // process would then refuse plain FTP.
    ModGlobal::Estado().Instalacion.ExigeTLSFTP.clear();
    servidor.reset();
    sending::EstadoSesionEnvio::Actual().Reinicia();
  }
};

TEST_P(PublicacionTls, ThePasswordCrossesOnlyInsideTlsAndAServerWithoutItIsRefusedWhenTlsIsRequired) {
  struct Caso {
    const char* nombre;
    // The first three describe the setup; publica is the outcome expected, false just where TLS is
    // required by the installation and missing on the server.
    bool ofrece, exigeServidor, exigeInstalacion, publica;
  } casos[] = {
      {"offered", true, false, false, true},
      {"required by the server", true, true, false, true},
      {"not offered", false, false, false, true},
      {"not offered, required by the installation", false, false, true, false},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Starts from the options of the running server, so user, password and folders stay valid and
    // just the TLS part varies.
    OpcionesFtp o = servidor->Opciones();
    if (!c.ofrece) o.tls = nullptr;
    o.exigeTls = c.exigeServidor;
    servidor->OtroFtp(o);
    // Assigned in each pass, also with an empty value, so the requirement never carries over to
    // the next case.
    ModGlobal::Estado().Instalacion.ExigeTLSFTP = c.exigeInstalacion ? QStringLiteral("SI") : QString();
    const QString archivo = dir.filePath(QStringLiteral("f%1.pdf").arg(++n));
    {
      // The inner block closes the file, which flushes its bytes before the upload reads them.
      QFile f(archivo);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("%PDF-1.4 tls");
    }
    const QString nombre = QStringLiteral("DOC%1").arg(n);
    puesto.operador.Limpiar();
    // An answer is queued just for the refused case; in the others the list of shown messages must
    // stay empty.
    if (!c.publica)
      puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("No se pudo publicar el archivo ") + nombre +
                                                    QStringLiteral(".pdf en el servidor web.\r\nEl servidor no ofrece "
                                                                   "conexion segura y la configuracion la exige."));
    sending::PublicacionWeb pub;
    // A new message in each pass starts without a link, so an empty link after the refusal is not
    // hidden by the one of an earlier case.
    sending::EnvioCorreo envio;
    pub.uploadAdjuntoWeb(envio, archivo, nombre, QStringLiteral("pdf"), true, false, true);
    const QString ruta = QStringLiteral("/Clientes/0001/PRESUPUESTOS/") + nombre + QStringLiteral(".pdf");
    EXPECT_EQ(puesto.operador.Pendientes(), 0);
    const QStringList comandos = servidor->ftp->Comandos();
    if (c.publica) {
      EXPECT_EQ(envio.LinkDocumento, servidor->Direccion(ruta));
      EXPECT_EQ(servidor->ftp->Archivo(ruta), QByteArray("%PDF-1.4 tls"));
      EXPECT_TRUE(puesto.operador.Mostradas().empty());
      // The exact list shows that the password arrived once and whole, ampersand included; the
      // command list shows it masked as PASS ***.
      EXPECT_EQ(servidor->ftp->Claves(), QStringList{QStringLiteral("x&y")});
    } else {
      EXPECT_TRUE(envio.LinkDocumento.isEmpty());
      EXPECT_FALSE(servidor->ftp->HayArchivo(ruta));
      // Not even the user name may be sent: the refusal has to come before the login starts.
      EXPECT_TRUE(comandos.filter(QStringLiteral("USER")).isEmpty()) << comandos.join(QLatin1Char(' ')).toStdString();
    }
    if (c.ofrece) {
      // Asserted before comparing positions, because indexOf gives -1 for a missing command and -1
      // would pass as earlier than the password.
      ASSERT_TRUE(comandos.contains(QStringLiteral("AUTH TLS"))) << comandos.join(QLatin1Char(' ')).toStdString();
      EXPECT_LT(comandos.indexOf(QStringLiteral("AUTH TLS")), comandos.indexOf(QStringLiteral("PASS ***")));
      // AUTH TLS is the one command allowed outside the encryption, and the raw bytes on the wire
      // must not contain the password.
      EXPECT_EQ(servidor->ftp->ComandosEnClaro(), QStringList{QStringLiteral("AUTH TLS")});
      EXPECT_FALSE(servidor->ftp->Cable().contains("x&y"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, PublicacionTls, kMotores, NombreMotorParam);

}  // namespace
}  // namespace qxtest

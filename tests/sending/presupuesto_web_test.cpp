// The demo company's budget 0009-00000061X published on the web server of the test: its PDF in
// the account's budgets folder under the voucher key, one row per account and budget, and the
// sending window prepared for review with the budget page's anchor and the document attached.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrlQuery>

#include "sending/EnvioCorreo.h"
#include "support/Support.h"
#include "sending/Publicacion.h"
#include "sending/ServidorPublicacion.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Error.h"
#include "session/ModGlobal.h"
#include "voucher/form/DemoAMano.h"

namespace {

// Drives PublicacionWeb::ObtenerLink against a local FTP and web server and checks the uploaded
// file, the rows of MA_CUENTAS_ARCHIVOS_RELACIONADOS and the state left in EnvioCorreo. One test
// lets the program produce the page and the PDF itself; the other hands it ready files and makes
// the upload fail. The report definitions must be in the program folder before the program starts,
// which is why they are copied in AntesDeIniciar. Each test creates servidor over the fixture's
// database, and TearDown destroys it before the base class takes the rest down.
class PresupuestoWeb : public qxtest::DemoAMano {
 protected:
  // The installation's report definitions in the program folder, then the program.
  void AntesDeIniciar() override {
    const QDir fuente(qxtest::BuildDir() + QStringLiteral("/src/app/"));
    // QFile::copy does not overwrite: it returns false when the target exists, so the program
    // folder must not already hold a definition of the same name.
    for (const QString& n : fuente.entryList({QStringLiteral("*.qxr"), QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files))
      ASSERT_TRUE(QFile::copy(fuente.filePath(n), QDir(puesto.CarpetaPrograma()).filePath(n))) << n.toStdString();
  }
  void TearDown() override {
    // The server was built over *base, so it goes first; the sending session state is shared
    // through Actual() and is reset so the next test does not inherit it.
    servidor.reset();
    sending::EstadoSesionEnvio::Actual().Reinicia();
    DemoAMano::TearDown();
  }
  // Counts the STOR commands the FTP server has received so far; servidor must already be set.
  // Callers compare two readings, since the count keeps growing across cases.
  qsizetype Subidas() const { return servidor->ftp->Comandos().filter(QRegularExpression(QStringLiteral("^STOR "))).size(); }
  std::unique_ptr<qxtest::ServidorPublicacion> servidor;
};

TEST_P(PresupuestoWeb, ThePdfLandsInTheBudgetsFolderAndItsRowIsWrittenOncePerAccount) {
  const QString suc = QStringLiteral("0009"), nro = QStringLiteral("00000061"), letra = QStringLiteral("X");
  servidor = std::make_unique<qxtest::ServidorPublicacion>(*base);
  ModGlobal::Estado().Instalacion.SitioPresupuestos = QStringLiteral("presupuestos.example");
  const QString id = suc + nro + letra;
  sending::PublicacionWeb pub;

  // filas is the row count expected for that account and budget after the case has run, not the
  // number of rows the case adds. With link SI the row is marked EsPresupuesto 1 and the anchor
  // has a title; with NO the mark is 0 and the title is empty.
  struct Caso {
    const char *cuenta, *link;
    int filas, esPresupuesto;
    const char* titulo;
  } casos[] = {
      {"3061", "SI", 1, 1, "LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI"},
      {"3061", "SI", 1, 1, "LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI"},  // published again: no new row
      {"2101", "NO", 1, 0, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cuenta);
    const qsizetype subidas = Subidas();
    // A new EnvioCorreo per case, so the message, link and attachment checked below come from this
    // call; pub is shared by the three cases.
    sending::EnvioCorreo envio;
    envio.pSilencioso = true;
    envio.TC = QStringLiteral("PR");
    envio.idcomprobante = id;
    envio.Cuenta = QString::fromLatin1(c.cuenta);
    envio.GeneralinkPrespuesto = QString::fromLatin1(c.link);
    envio.TXTFIELDS[1] = QStringLiteral("administracion@laespiga.com.ar");
    // The old message and the visible browser are set to the opposite of what is expected
    // afterwards, so the checks prove that ObtenerLink changed them.
    envio.TXTFIELDS[3] = QStringLiteral("Mensaje anterior");
    envio.WebBrowserVisible = true;
    ASSERT_NO_THROW(pub.ObtenerLink(envio, suc, nro, letra, false, QString(), QString())) << Mensajes() << " / " << puesto.LogErrores().toStdString();

    // The remote name depends on the budget key alone, here 000900000061X.PDF, so accounts 3061
    // and 2101 publish to the same path. That is why the STOR count, and not the file's presence,
    // proves a new upload.
    const QString ruta = QStringLiteral("/Clientes/0001/PRESUPUESTOS/") + id + QStringLiteral(".PDF");
    ASSERT_TRUE(servidor->ftp->HayArchivo(ruta)) << servidor->ftp->Archivos().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(servidor->ftp->Archivo(ruta).startsWith("%PDF"));
    EXPECT_EQ(Subidas(), subidas + 1) << "uploaded again each time";
    EXPECT_EQ(envio.LinkDocumento, servidor->Direccion(ruta));
    // Shared tail of the queries below; the leading space separates it from the column each one
    // puts in front.
    const QString donde = QStringLiteral(" FROM MA_CUENTAS_ARCHIVOS_RELACIONADOS WHERE CUENTA = '%1' AND NroPresupuesto = '%2'")
                              .arg(QLatin1String(c.cuenta), id);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + donde), c.filas);
    EXPECT_EQ(Texto(QStringLiteral("SELECT RUTA_ARCHIVO") + donde), id + QStringLiteral(".PDF"));
    EXPECT_EQ(Texto(QStringLiteral("SELECT OBSERVACIONES") + donde), id + QStringLiteral(".PDF"));
    EXPECT_EQ(Numero(QStringLiteral("SELECT EsPresupuesto") + donde), c.esPresupuesto);

    // The message is the budget page's anchor alone, for the contact addressed.
    const QString m = envio.TXTFIELDS[3];
    ASSERT_TRUE(m.startsWith(QStringLiteral("<a href='https://presupuestos.example/ac/budget_file?id="))) << m.toStdString();
    // For the NO case the empty title leaves just the two quotes, so the message ends in '> ''
    // </a>.
    EXPECT_TRUE(m.endsWith(QStringLiteral("&ib=106&idc=3753'> '") + QString::fromLatin1(c.titulo) + QStringLiteral("' </a>.")))
        << m.toStdString();
    // The local PDF is named after the account followed by 1, such as 30611.PDF, unlike the
    // published copy, which bears the budget key.
    EXPECT_TRUE(envio.txtAttach.endsWith(QString::fromLatin1(c.cuenta) + QStringLiteral("1.PDF"))) << envio.txtAttach.toStdString();
    EXPECT_TRUE(QFile::exists(envio.txtAttach));
    EXPECT_FALSE(QFile::exists(QFileInfo(envio.txtAttach).path() + QLatin1Char('/') + QString::fromLatin1(c.cuenta) +
                               QStringLiteral(".htm")))
        << "the page is deleted";
    EXPECT_TRUE(envio.MostrarAntes);
    EXPECT_FALSE(envio.WebBrowserVisible);
  }
  // Three publications leave two rows: one for 3061, reused the second time, and one for 2101.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS_ARCHIVOS_RELACIONADOS")), 2);
}

// A publishing that failed records nothing as published: no row, the message left as it was, the
// operator told why (the server's own reply, or the program's sentence when the connection could
// not be made as required) and the failure kept in the send record; a page that cannot be read
// stops before the upload.
TEST_P(PresupuestoWeb, AFailedUploadWritesNoRowTellsTheOperatorWhyAndRecordsTheFailure) {
  servidor = std::make_unique<qxtest::ServidorPublicacion>(*base);
  // motivo is the reason expected word for word in both the operator's message and the send
  // record.
  struct Caso {
    const char* nombre;
    bool rechazaStor, sinTls, exigeTls;
    const char* motivo;
  } casos[] = {
      {"the server refuses the upload", true, false, false, "550 Rechazado por el servidor: STOR"},
      {"TLS required, the server has none", false, true, true,
       "El servidor no ofrece conexion segura y la configuracion la exige."},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    qxtest::OpcionesFtp o = servidor->Opciones();
    if (c.rechazaStor) o.rechaza = {QStringLiteral("STOR")};
    // Without a TLS setup the server cannot offer a protected connection; together with exigeTls
    // this makes the program give up with its own sentence rather than a server reply.
    if (c.sinTls) o.tls = nullptr;
    servidor->OtroFtp(o);
    ModGlobal::Estado().Instalacion.ExigeTLSFTP = c.exigeTls ? QStringLiteral("si") : QString();
    // The counter gives each case its own key (000100000091X, then 000100000092X), so the queries
    // by key cannot pick up the other case's rows.
    const QString id = QStringLiteral("00010000009") + QString::number(++n) + QLatin1Char('X');
    const QString pagina = servidor->dir.filePath(QStringLiteral("2102.htm"));
    const QString pdf = servidor->dir.filePath(QStringLiteral("21021.PDF"));
    // Both files are written anew for each case because ObtenerLink deletes the page even when the
    // upload fails. Each QFile closes at the end of its turn, so the content is on disk before the
    // call.
    for (const QString& r : {pagina, pdf}) {
      QFile f(r);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("%PDF-1.4");
    }
    sending::PublicacionWeb pub;
    sending::EnvioCorreo envio;
    envio.TC = QStringLiteral("PR");
    envio.idcomprobante = id;
    envio.Cuenta = QStringLiteral("2102");
    envio.GeneralinkPrespuesto = QStringLiteral("SI");
    envio.TXTFIELDS[3] = QStringLiteral("Mensaje anterior");
    // Drops the previous case's messages; otherwise the count of exactly one below would fail in
    // the second case.
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("No se pudo publicar el archivo ") + id +
                                                  QStringLiteral(".PDF en el servidor web.\r\n") +
                                                  QString::fromUtf8(c.motivo));
    // Branch, number and letter are empty here: the key and the account come from envio, and the
    // two paths name the ready page and PDF.
    pub.ObtenerLink(envio, QString(), QString(), QString(), false, pagina, pdf);
    // Zero pending answers means the scripted box did appear with the expected text.
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << Mensajes();
    EXPECT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
    EXPECT_TRUE(envio.LinkDocumento.isEmpty());
    EXPECT_FALSE(servidor->ftp->HayArchivo(QStringLiteral("/Clientes/0001/PRESUPUESTOS/") + id + QStringLiteral(".PDF")));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS_ARCHIVOS_RELACIONADOS WHERE NroPresupuesto = '") + id +
                     QLatin1Char('\'')),
              0);
    const QString status =
        Texto(QStringLiteral("SELECT status FROM v_ma_emailmov WHERE idcomprobante = '") + id + QLatin1Char('\''));
    EXPECT_TRUE(status.startsWith(QStringLiteral("ERROR AL ENVIAR: No se pudo publicar el presupuesto ") + id +
                                  QStringLiteral(": ") + QString::fromUtf8(c.motivo)))
        << status.toStdString();
    EXPECT_EQ(envio.TXTFIELDS[3], QStringLiteral("Mensaje anterior")) << "no link to a document that is not there";
    // The local PDF stays attached, so the document can still go by mail although it has no link.
    EXPECT_EQ(envio.txtAttach, pdf);
    EXPECT_TRUE(envio.MostrarAntes);
    EXPECT_FALSE(QFile::exists(pagina));
    // Nothing of the login crossed the wire in clear.
    EXPECT_FALSE(servidor->ftp->Cable().contains("x&y"));
  }
  // The setting lives in the global state, so it is cleared before the last part, whose failure
  // must come from the page and not from TLS.
  ModGlobal::Estado().Instalacion.ExigeTLSFTP.clear();

  sending::PublicacionWeb pub;
  sending::EnvioCorreo envio;
  envio.pSilencioso = true;
  envio.TC = QStringLiteral("PR");
  envio.Cuenta = QStringLiteral("2102");
  envio.idcomprobante = QStringLiteral("000100000098X");
  // With a page path that does not exist the call throws instead of telling the operator, and the
  // query after it confirms that no row was written before the throw.
  EXPECT_THROW(pub.ObtenerLink(envio, QString(), QString(), QString(), false, servidor->dir.filePath(QStringLiteral("no.htm")),
                               QString()),
               vb::VbError);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS_ARCHIVOS_RELACIONADOS WHERE NroPresupuesto = '000100000098X'")), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, PresupuestoWeb, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

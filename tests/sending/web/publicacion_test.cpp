// Publishing a sent document on the suite's web server of the test (FTP upload into the
// customer's folder, https HEAD check), the messaging layout's text with its links, the send
// address of the messaging web client, the budget link and the https form upload.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "data/DB_Dll.h"
#include "platform/shell/Shell.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Error.h"
#include "platform/ui/MsgBox.h"
#include "sending/EnvioCorreo.h"
#include "sending/Publicacion.h"
#include "session/Configuracion.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "support/DemoAbierta.h"
#include "support/PuestoDemo.h"
#include "sending/ServidorPublicacion.h"

namespace qxtest {
namespace {

using sending::PublicacionWeb;

// Publishing is run from end to end against local FTP and https servers: a message object goes in,
// then the tests compare what the servers received with the link, text and flags left in the
// message. Operator answers are queued before the action that asks for them, and zero pending
// afterwards means the queued questions came up. The database must be open before the servers are
// built on it, and the sending session's state is reset after each test. Decoding file names from
// addresses needs none of this and runs as a plain test.
class Publicacion : public ::testing::TestWithParam<Motor> {
 protected:
  // Members are destroyed in reverse order, so the workplace declared first outlives the database,
  // and the database outlives the servers built on it.
  Puesto puesto{OpcionesPuestoDemo()};
  std::unique_ptr<BaseTemporal> base;
  std::unique_ptr<ServidorPublicacion> servidor;
  QTemporaryDir dir;
  // Shared with the shell services from SetUp on, so a test reads here the addresses that the code
  // under test asked to open.
  std::shared_ptr<shell::RecordingOpener> abridor = std::make_shared<shell::RecordingOpener>();
  sending::EnvioCorreo envio;
  PublicacionWeb pub;

  void SetUp() override {
    QX_DEMO_ABIERTA(base, GetParam());
    // The customer code has blanks on both sides while the folders expected below read
    // /Clientes/0001/, so it has to be trimmed on the way to the server path.
    servidor = std::make_unique<ServidorPublicacion>(*base, QStringLiteral(" 0001 "));
    shell::Services::Actual().SetOpener(abridor);
    // Comes last so that nothing the operator was shown while setting up counts in tests that
    // expect no message at all.
    puesto.operador.Limpiar();
  }
  void TearDown() override {
    servidor.reset();
    // This state is reached through a static accessor and outlives the fixture; without the reset
    // the next test would start with what this one left.
    sending::EstadoSesionEnvio::Actual().Reinicia();
  }
  ServidorFtp& Ftp() const { return *servidor->ftp; }
  ServidorHttp& Web() const { return *servidor->web; }
  // Returns the full path of the new file. The QFile closes when the function returns, so the
  // bytes are on disk before the caller uploads them. EXPECT is used because ASSERT cannot appear
  // in a function that returns a value.
  QString Archivo(const QString& nombre, const QByteArray& datos) {
    const QString r = dir.filePath(nombre);
    QFile f(r);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
    return r;
  }
  QString Mes() const { return QDate::currentDate().toString(QStringLiteral("yyyyMM")); }
  long Cuenta(const QString& sql) const { return CuentaDe(*base, sql); }
};

TEST_P(Publicacion, TheMessagingLayoutPublishesTheAttachmentAndItsTextCarriesTheAddress) {
  // The stamp computed next has to equal the one the click puts in the file name, so both must
  // read the same server time; the object stays alive until the test ends.
  ModGlobal::RetieneFechaServidor hora;
  const QString sello = PublicacionWeb::SelloTiempo(ModGlobal::FechaServidor());
  envio.archAdjunto = Archivo(QStringLiteral("factura.pdf"), "%PDF-1.4 prueba");
  envio.TXTFIELDS[2] = QStringLiteral("Factura 0001");
  envio.TXTFIELDS[3] = QStringLiteral("Le enviamos su factura.");
  pub.optMetodoEnvio_Click(envio, 1);
  EXPECT_EQ(envio.optMetodoEnvio, 1);
  // Name expected on the server: date, underscore, stamp, and the extension in capitals although
  // the local file ends in .pdf.
  const QString nombre = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') + sello + QStringLiteral(".PDF");
  const QString ruta = QStringLiteral("/Clientes/0001/") + Mes() + QLatin1Char('/') + nombre;
  EXPECT_EQ(Ftp().Archivo(ruta), QByteArray("%PDF-1.4 prueba"));
  const QString direccion = servidor->Direccion(ruta);
  EXPECT_EQ(envio.LinkDocumento, direccion);
  // Order of the text: the body from field 3, then the subject from field 2, then the link. The
  // exact comparison also pins the line that holds a single blank.
  EXPECT_EQ(envio.txtMensajeWhatsapp, QStringLiteral("Le enviamos su factura.\r\n \r\n\r\nFactura 0001\r\n\r\nLink del documento : ") +
                                          direccion + QStringLiteral("\r\n"));
  // HEAD confirmed it; the copy in the program folder and no password stay anywhere visible.
  bool head = false;
  // Any HEAD among the requests is enough, so the check doesn't depend on how many others the web
  // server got.
  for (const auto& p : Web().Peticiones()) head = head || p.metodo == "HEAD";
  EXPECT_TRUE(head);
  EXPECT_FALSE(QFile::exists(util::CarpetaPrograma() + nombre));
  EXPECT_TRUE(QFile::exists(util::CarpetaPrograma() + QStringLiteral("ComandosI.txt")));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
  EXPECT_FALSE(Ftp().Comandos().join(QLatin1Char(' ')).contains(QLatin1String("x&y")));
}

TEST_P(Publicacion, ARefusedUploadLeavesNoErrorTextInTheMessageAndTellsTheOperator) {
  servidor->Rechaza({QStringLiteral("STOR")});
  // Two attachments travel in one string separated by a semicolon. Each fails on its own, which is
  // why two answers are queued and two messages are counted.
  envio.archAdjunto = Archivo(QStringLiteral("a.pdf"), "A") + QLatin1Char(';') + Archivo(QStringLiteral("b.pdf"), "B");
  envio.TXTFIELDS[2] = QStringLiteral("Asunto");
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("No se pudo publicar"));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("No se pudo publicar"));
  pub.optMetodoEnvio_Click(envio, 1);
  EXPECT_TRUE(envio.LinkDocumento.isEmpty());
  // With an empty body and no link, just the subject remains between line breaks; the label that
  // introduces the link is absent too.
  EXPECT_EQ(envio.txtMensajeWhatsapp, QStringLiteral("\r\nAsunto\r\n"));
  EXPECT_FALSE(envio.txtMensajeWhatsapp.contains(QLatin1String("Error")));
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  EXPECT_EQ(puesto.operador.Mostradas().size(), 2u);
  // Silent: nothing shown.
  envio.pSilencioso = true;
  // The two messages shown above would otherwise still be in the list, and the check for none
  // would fail. STOR is still refused, so this upload fails as well.
  puesto.operador.Limpiar();
  pub.uploadAdjuntoWeb(envio, Archivo(QStringLiteral("c.pdf"), "C"), QString(), QStringLiteral(".p.d.f"), false, false, false);
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(Publicacion, FoldersAndNamesOfContractsAndBudgetsAndABlankCustomerCode) {
  // The last two flags choose the folder: both true gives CONTRATOS, while the last one alone
  // gives PRESUPUESTOS.
  pub.uploadAdjuntoWeb(envio, Archivo(QStringLiteral("c.pdf"), "C"), QStringLiteral("CONTRATO"), QStringLiteral("pdf"),
                       false, true, true);
  EXPECT_TRUE(Ftp().HayArchivo(QStringLiteral("/Clientes/0001/CONTRATOS/CONTRATO.pdf")));
  pub.uploadAdjuntoWeb(envio, Archivo(QStringLiteral("informe.HTML"), "<p>"), QStringLiteral("X"), QStringLiteral("HTML"),
                       false, false, true);
  // An HTML file keeps its own name; the X passed as the document name is not used.
  EXPECT_TRUE(Ftp().HayArchivo(QStringLiteral("/Clientes/0001/PRESUPUESTOS/informe.HTML")));
  ModGlobal::GrabaCfgTq(QStringLiteral("FTP_CODIGOCTA"), vb::Variant(QStringLiteral("  ")), QString(), false,
                        QStringLiteral("VPS"), false);
  // A marker value: if the upload touched the link before finding the customer code blank, the
  // comparison below would show it.
  envio.LinkDocumento = QStringLiteral("antes");
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Debe configurar el codigo de cliente!"));
  pub.uploadAdjuntoWeb(envio, Archivo(QStringLiteral("d.pdf"), "D"), QString(), QStringLiteral("pdf"), false, false, false);
  EXPECT_EQ(envio.LinkDocumento, QStringLiteral("antes"));
  EXPECT_EQ(puesto.operador.Pendientes(), 0);

  // Month, day, hour, minute and second each have to lose their leading zero: 2024, 11, 5, 14, 7,
  // 9 join into 20241151479 in the first name below.
  const QDateTime t(QDate(2024, 11, 5), QTime(14, 7, 9));
  EXPECT_EQ(PublicacionWeb::NombreWeb(QStringLiteral("/x/a.pdf"), QString(), QStringLiteral(".pdf"), false, t),
            QStringLiteral("DOCUMENTO_TMP_20241151479.pdf"));
  EXPECT_EQ(PublicacionWeb::NombreWeb(QStringLiteral("/x/a.pdf"), QStringLiteral("N"), QStringLiteral("P.D.F"), true, t),
            QStringLiteral("N.PDF"));
  // The folder part is cut at backslashes too, and the HTML extension wins over both the name N
  // and the extension pdf given.
  EXPECT_EQ(PublicacionWeb::NombreWeb(QStringLiteral("C:\\x\\informe.HTML"), QStringLiteral("N"), QStringLiteral("pdf"), false, t),
            QStringLiteral("informe.HTML"));
}

TEST_P(Publicacion, AMessageWithAmpersandHashAndEnyeOpensAnAddressThatDecodesBackAndIsRecorded) {
  envio.txtParaWhatsapp = QStringLiteral("+549 11-5555/1234");
  envio.txtMensajeWhatsapp = QStringLiteral("Hola & adiós #1\r\nTotal: 100+21 ñandú");
  envio.Cuenta = QStringLiteral("2102");
  // Counted beforehand because the table may already hold rows; the test relies on the difference
  // of one.
  const long antes = Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_ma_emailmov"));
  pub.cmdEnviarWhatsapp_Click(envio);
  ASSERT_EQ(abridor->opened.size(), 1u);
  const QUrl u = abridor->opened[0];
  EXPECT_EQ(u.scheme(), QStringLiteral("https"));
  EXPECT_EQ(u.host(), QStringLiteral("web.whatsapp.com"));
  EXPECT_EQ(u.path(), QStringLiteral("/send"));
  const QUrlQuery q(u);
  // A raw ampersand would start another parameter and a raw hash would end the query. QUrlQuery
  // leaves a plus sign as it is, so blanks must travel as %20 to come back as blanks.
  EXPECT_EQ(q.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), envio.txtMensajeWhatsapp);
  // Blank, hyphen and slash drop out of the number, and the 549 already there is not added again.
  EXPECT_EQ(q.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded), QStringLiteral("+5491155551234"));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_ma_emailmov")), antes + 1);
  EXPECT_TRUE(envio.pSalir);

  // Blank number or message: told, nothing opened.
  struct Caso {
    // In the first case both fields are blank and the notice is about the number, so the number is
    // checked before the message.
    const char *tel, *msg, *aviso;
  } casos[] = {{"  ", "", "Debe informar el numero de contacto"}, {"549 11", " ", "Debe informar el mensaje a enviar"}};
  for (const Caso& c : casos) {
    envio.txtParaWhatsapp = QString::fromUtf8(c.tel);
    envio.txtMensajeWhatsapp = QString::fromUtf8(c.msg);
    puesto.operador.ResponderMsgBox(ui::vbOK, QString::fromUtf8(c.aviso));
    pub.cmdEnviarWhatsapp_Click(envio);
  }
  EXPECT_EQ(abridor->opened.size(), 1u);
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  // "549" is not doubled; "54" and another digit still gets it.
  QUrlQuery a(QUrl(PublicacionWeb::DireccionMensajeria(QStringLiteral("5491122"), QStringLiteral("x"))));
  EXPECT_EQ(a.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded), QStringLiteral("+5491122"));
  QUrlQuery b(QUrl(PublicacionWeb::DireccionMensajeria(QStringLiteral("5411"), QStringLiteral("x"))));
  // The whole +549 goes in front and the existing 54 stays: 5411 becomes +5495411.
  EXPECT_EQ(b.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded), QStringLiteral("+5495411"));
}

TEST_P(Publicacion, TheHttpsFormUploadSendsTheFileAndItsEncodedDestination) {
  std::vector<PeticionHttp> recibidas;
  // The handler captures this by reference, so changing it later changes the next reply without
  // building another server.
  int estado = 200;
  ServidorHttp subida(
      [&](const PeticionHttp&) {
        RespuestaHttpPrueba r;
        r.estado = estado;
        r.cuerpo = "hecho";
        return r;
      },
      servidor->ca.get());
  const QString f = Archivo(QStringLiteral("doc.pdf"), "contenido");
  EXPECT_TRUE(PublicacionWeb::SubirArchivoHTTPS(subida.Url(QStringLiteral("/subir")), f, QStringLiteral("Clientes/José Pérez\\a b")));
  ASSERT_EQ(subida.Peticiones().size(), 1u);
  const PeticionHttp p = subida.Peticiones()[0];
  // A successful upload is one single POST; the size is asserted first because indexing an empty
  // list would be undefined.
  EXPECT_EQ(p.metodo, "POST");
  // Accented letters pass as letters; blanks, slashes and backslashes are encoded.
  EXPECT_EQ(p.ruta, QStringLiteral("/subir?ruta_destino=Clientes%2FJosé+Pérez%5Ca+b").toUtf8());
  EXPECT_TRUE(p.Cabecera("Content-Type").startsWith("multipart/form-data; boundary=---------------------------"));
  EXPECT_TRUE(p.cuerpo.contains("Content-Disposition: form-data; name=\"archivo\"; filename=\"doc.pdf\"\r\n"
                                "Content-Type: application/octet-stream\r\n\r\ncontenido\r\n--"));
  // Status 201 counts as a failure just like 404, although HTTP places it among the successes. The
  // message shows the status and the reply's body.
  for (int s : {201, 404}) {
    estado = s;
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Error en la subida: ") + QString::number(s) + QStringLiteral(" - hecho"));
    EXPECT_FALSE(PublicacionWeb::SubirArchivoHTTPS(subida.Url(QStringLiteral("/subir")), f, QStringLiteral("x")));
  }
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Error: El archivo especificado no existe: "));
  // The extra x makes a path that doesn't exist, so the failure comes from the local file and not
  // from the server.
  EXPECT_FALSE(PublicacionWeb::SubirArchivoHTTPS(subida.Url(QStringLiteral("/subir")), f + QStringLiteral("x"), QStringLiteral("x")));
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  EXPECT_EQ(PublicacionWeb::URLEncode(QString()), QString());
}

TEST_P(Publicacion, TheBudgetLinkDecodesBackToItsAccountAndReplacesOnlyTheFirstAnchor) {
  ModGlobal::Estado().Instalacion.SitioPresupuestos = QStringLiteral("presupuestos.example");
  int n = 0;
  // The digit source is replaced by a counter that yields 2 to 9, then 1, and so on, which makes
  // the mix repeatable and never gives zero.
  const QString mezcla = sending::modHelpDeskWeb::IntercalaDigitos(QStringLiteral("C0001"), [&] { return ++n % 9 + 1; });
  ASSERT_EQ(mezcla.size(), 15);
  // Reading back by the cycle 0, 1, 2.
  QString leido;
  // Each character sits in its own group of three, at an offset that cycles. The five of C0001 are
  // at positions 0, 4, 8, 9 and 13.
  for (int i = 0; i < 5; ++i) leido += mezcla[i * 3 + i % 3];
  EXPECT_EQ(leido, QStringLiteral("C0001"));
  for (int i = 0; i < mezcla.size(); ++i) {
    // Skips the positions that hold real characters, such as 4, where 4 % 3 and 4 / 3 are both 1.
    // The other ten must be filler digits from 1 to 9.
    if (i % 3 == (i / 3) % 3) continue;
    EXPECT_TRUE(mezcla[i] >= QLatin1Char('1') && mezcla[i] <= QLatin1Char('9')) << i;
  }
  EXPECT_EQ(sending::modHelpDeskWeb::IntercalaDigitos(QString()), QString());

  envio.TC = QStringLiteral("PR");
  envio.GeneralinkPrespuesto = QStringLiteral("si");
  envio.Cuenta = QStringLiteral("2102");
  envio.TXTFIELDS[1] = QStringLiteral("nadie@ejemplo.com");
  envio.TXTFIELDS[3] = QStringLiteral("Hola<a href='viejo'> 'X' </a>. y <a href='otro'> 'Y' </a>.");
  pub.ObtenerLink(envio, QString(), QString(), QString(), true, QString(), QString());
  const QString m = envio.TXTFIELDS[3];
  // The first anchor, with its closing full stop, turns into a line break; the second stays, and
  // the new link goes at the end of the message.
  EXPECT_TRUE(m.startsWith(QStringLiteral("Hola\r\n y <a href='otro'> 'Y' </a>.\r\n<a href='https://presupuestos.example/ac/budget_file?id=")));
  EXPECT_TRUE(m.endsWith(QStringLiteral("&ib=106&idc=0'> 'LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI' </a>.")));
  const QString id = m.section(QStringLiteral("?id="), 1).section(QLatin1Char('&'), 0, 0);
  QString cuenta;
  // The account 2102 gives an id of twelve characters, read at 0, 4, 8 and 9. The filler digits
  // are left out of the comparison, so they may be random.
  for (int i = 0; i * 3 < id.size(); ++i) cuenta += id[i * 3 + i % 3];
  EXPECT_EQ(cuenta, QStringLiteral("2102"));
  // Not a budget: the message stays exactly as it was.
  envio.TC = QStringLiteral("FC");
  // The request for a link is still set from above, so the document type alone is what keeps the
  // message unchanged.
  envio.TXTFIELDS[3] = QStringLiteral("x <a href='a'> 'b' </a>.");
  pub.ObtenerLink(envio, QString(), QString(), QString(), true, QString(), QString());
  EXPECT_EQ(envio.TXTFIELDS[3], QStringLiteral("x <a href='a'> 'b' </a>."));
}

TEST_P(Publicacion, TheProgramsSendingWindowPublishesThroughTheWeb) {
  app::RegistraServicios();
  // The pointer form of the cast gives null for another class instead of throwing, so a wrong
  // registration shows as a failed check.
  EXPECT_NE(dynamic_cast<PublicacionWeb*>(&sending::PublicacionEnvio::Actual()), nullptr);
}

// The file name of an address: "+" and "%hh" decoded (ANSI), "%25" a percent sign that is not
// decoded again, "/" a backslash, blanks "_" in the result; a "%" without a code raises.
TEST(NombreDeUrl, DecodesTheLastSegmentAndKeepsTheDecodedTextInItsArgument) {
  // The expected valor is the argument after the call, the resultado what is returned. With forzar
  // true a plus becomes a blank, then an underscore in the result alone; with false the plus
  // stays, as in a+b%2fc, which gives a+b\c.
  struct Caso {
    const char *entrada;
    bool forzar;
    const char *valor, *resultado;
  } casos[] = {
      {"Informe%20de%20Ventas+2024%2Fenero.pdf", true, "Informe de Ventas 2024\\enero.pdf", "Informe_de_Ventas_2024\\enero.pdf"},
      {"a+b%2fc", false, "a+b\\c", "a+b\\c"},
      {"100%25", true, "100%", "100%"},
      {"%2541", true, "%41", "%41"},
      {"Se%F1a%20n%BA1.pdf", true, "Seña nº1.pdf", "Seña_nº1.pdf"},
  };
  for (const Caso& c : casos) {
    // The function writes the decoded text back into its argument, so each case needs a variable
    // of its own.
    QString valor = QString::fromUtf8(c.entrada);
    EXPECT_EQ(PublicacionWeb::GetStringFile(valor, c.forzar), QString::fromUtf8(c.resultado)) << c.entrada;
    EXPECT_EQ(valor, QString::fromUtf8(c.valor)) << c.entrada;
  }
  // Three ways to lack a code: nothing after the percent sign, letters that aren't hexadecimal,
  // and a sign, which a lenient number parser would accept as 1.
  for (const char* malo : {"50%", "50%zz", "%+1"}) {
    QString valor = QString::fromLatin1(malo);
    EXPECT_THROW(PublicacionWeb::GetStringFile(valor, false), vb::VbError) << malo;
  }
  // One hexadecimal character at the end is a code of its own.
  QString corto = QStringLiteral("%4");
  EXPECT_EQ(PublicacionWeb::GetStringFile(corto, true), QString(QChar(4)));
  EXPECT_EQ(PublicacionWeb::NombreArchivoDeURL(QStringLiteral("https://h/Clientes/0001/Lista%20de+precios.pdf")),
            QStringLiteral("Lista_de_precios.pdf"));
  // An address that ends in a slash has no last segment, and text without any slash is not taken
  // as a name either; both give an empty string.
  EXPECT_EQ(PublicacionWeb::NombreArchivoDeURL(QStringLiteral("https://h/")), QString());
  EXPECT_EQ(PublicacionWeb::NombreArchivoDeURL(QStringLiteral("sin-barra.pdf")), QString());
}

INSTANTIATE_TEST_SUITE_P(Motores, Publicacion, kMotores, NombreMotorParam);

}  // namespace
}  // namespace qxtest

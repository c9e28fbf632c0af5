// The sending window offscreen on the demo company, driven by its keys: the recipient lookup (F5)
// takes several addresses and the send (F2) goes to every one of them; an empty subject is
// refused before anything is sent. The desktop-mail helper road with fake helper programs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/widgets/ListView.h"
#include "sending/EnvioCorreo.h"
#include "sending/widgets/FrmEnviar.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/CorreoLocal.h"
#include "support/LectorCorreo.h"
#include "support/ServidorHttp.h"
#include "support/ServidorSmtp.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/servicios/ServiciosEnvio.h"

namespace {

using ::testing::HasSubstr;

// Each test begins with the base set-up, then Arranca, and runs once for every engine named in the
// instantiations at the end. AyudanteCorreo builds on this class, so the start and the temporary
// folder are common to both.
class VentanaEnvio : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // looked for here; without this line Arranca would run on a base that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca());
  }
  // The sending of an invoice of customer 2102, loaded as the window loads it.
  static void Abre(sending::EnvioCorreo& e) {
    // MostrarAntes is set before Form_Load. The type, the voucher id and the account come after
    // it, so whatever the load leaves in those three is replaced.
    e.MostrarAntes = true;
    e.Form_Load();
    e.TC = QStringLiteral("FC");
    e.idcomprobante = QStringLiteral("000100000002A");
    e.Cuenta = QStringLiteral("2102");
  }
  // New for each test and deleted with the fixture; the certificates, the attachments and the fake
  // helper are written here.
  QTemporaryDir dir;
};

TEST_P(VentanaEnvio, F5TakesThreeAddressesAndF2SendsToTheThreeAfterAnEmptySubjectIsRefused) {
  qxtest::AutoridadPrueba ca(dir.path());
  qxtest::OpcionesSmtp o;
  o.autoridad = &ca;
  qxtest::ServidorSmtp smtp(o);
  // The sender has to accept the test server's certificate, so the installation points to the file
  // of the same authority that the server was given. The port is known only once the server
  // exists, so it goes into the setting after that.
  ModGlobal::Estado().Instalacion.ArchivoCACorreo = ca.ArchivoCA();
  ModGlobal::GrabaCfg(QStringLiteral("email_puerto"), vb::Variant(QString::number(smtp.puerto())));
  QStringList listados;
  // Registered now, run later, when F5 opens the lookup. It fills listados by reference, so that
  // list must live as long as the script can run; the rest of the test takes its expected
  // recipients from it.
  puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [&listados](QObject* v) {
    auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
    if (!d) return 0;
    // List rows count from 1, so the last row is CantidadFilas() itself: with three addresses f
    // runs 1, 2, 3.
    for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f) {
      listados << d->ValorColumna(f, QStringLiteral("email")).trimmed();
      d->ListView1->Marcar(f, true);
    }
    d->CmdAceptar_Click();
    return 1;
  });

  sending::EnvioCorreo e;
  Abre(e);
  // The window is given the address of e, so e is declared first and outlives it.
  sending::FrmEnviar f(&e);
  f.show();
  // Focus belongs to the active window. The window is activated and the events processed before a
  // key is pressed, or the key might not reach its box.
  QApplication::setActiveWindow(&f);
  f.TXTFIELDS[3]->setFocus();
  QApplication::processEvents();

  // F2 with no subject: refused, nothing sent.
  qxtest::Pulsa(Qt::Key_F2);
  // The whole list is compared, so a second notice would fail too. The focus must land on box 2,
  // the empty subject, and the refusal leaves no row in the mail table.
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{"Debe informar el asunto del mensaje"});
  EXPECT_EQ(QApplication::focusWidget(), f.TXTFIELDS[2]);
  EXPECT_TRUE(smtp.Mensajes().empty());
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_ma_emailmov")), 0);
  // The refusal's notice has to go, because the later check expects an empty list after the good
  // sending.
  puesto.operador.Limpiar();

  // F5: the directory's three addresses ticked.
  qxtest::Pulsa(Qt::Key_F5);
  EXPECT_EQ(listados.size(), 3) << listados.join(QLatin1Char(',')).toStdString();
  // Box 1 shows a fixed text instead of the addresses, so it cannot prove who was chosen; that is
  // checked below on the server and in the recorded row.
  EXPECT_EQ(static_cast<QLineEdit*>(f.TXTFIELDS[1])->text(), QStringLiteral("Seleccion Multiple"));
  // The subject is typed as keys, which go to the focused box, so the focus is moved and settled
  // first.
  f.TXTFIELDS[2]->setFocus();
  QApplication::processEvents();
  qxtest::Teclea(QStringLiteral("Listas de precios de julio"));
  qxtest::Pulsa(Qt::Key_F2);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes() << " (no notice after a multiple lookup)";

  const auto mensajes = smtp.Mensajes();
  // One message with three recipients, not three messages. It is an ASSERT because element 0 is
  // read next.
  ASSERT_EQ(mensajes.size(), 1u);
  QStringList para = mensajes[0].para;
  // Both sides are sorted: the test asks for the same addresses, not for the same order.
  para.sort();
  QStringList esperados = listados;
  esperados.sort();
  EXPECT_EQ(para, esperados);
  EXPECT_EQ(qxtest::EncabezadoMime(mensajes[0].datos, "Subject"), "Listas de precios de julio");
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_ma_emailmov")), 1);
  EXPECT_EQ(Texto(QStringLiteral("SELECT status FROM v_ma_emailmov")), QStringLiteral("OK"));
  // The single row holds all recipients joined by ";", so it is split before comparing.
  QStringList grabados = Texto(QStringLiteral("SELECT Para FROM v_ma_emailmov")).split(QLatin1Char(';'));
  grabados.sort();
  EXPECT_EQ(grabados, esperados) << "every chosen address recorded";
  EXPECT_FALSE(f.isVisible()) << "the window closes after the sending";
  EXPECT_EQ(voucher::ServiciosEnvio::Actual().EstadoEnvioAutomatico(), 0);
}

// "Agregar": several files of one folder come from the dialog as the folder and their names; each
// is appended after a ";"; one file is appended as it is; a cancelled dialog is told and adds
// nothing.
TEST_P(VentanaEnvio, TheAttachmentDialogAddsSeveralFilesOfOneFolderAfterThoseThere) {
  sending::EnvioCorreo e;
  e.Form_Load();
  e.txtAttach = QStringLiteral("/tmp/2102_FC1.PDF");
  sending::FrmEnviar f(&e);
  // Refresca brings the path just set in e into the window's box; the expected text below starts
  // with it.
  f.Refresca();
  const QString carpeta = dir.path();
  // The answer is the folder, then each name, parted by null characters. With folder D the box
  // must end as "/tmp/2102_FC1.PDF;D/lista de precios.pdf;D/condiciones.txt": the folder is
  // repeated before each name.
  puesto.operador.ResponderArchivo(carpeta + QChar(0) + QStringLiteral("lista de precios.pdf") + QChar(0) +
                                   QStringLiteral("condiciones.txt"));
  f.cmdBrowse->click();
  EXPECT_EQ(f.txtAttach->text(), QStringLiteral("/tmp/2102_FC1.PDF;") + carpeta + QStringLiteral("/lista de precios.pdf;") +
                                     carpeta + QStringLiteral("/condiciones.txt"));
  const auto dialogo = puesto.operador.Ultima();
  EXPECT_EQ(dialogo.titulo, QStringLiteral("Select File Attachment(s)"));
  EXPECT_EQ(dialogo.indiceFiltro, 1);

  // With the box emptied first, a single file must come out without a leading ";".
  e.txtAttach.clear();
  f.Refresca();
  puesto.operador.ResponderArchivo(QStringLiteral("/tmp/remito.pdf"));
  f.cmdBrowse->click();
  EXPECT_EQ(f.txtAttach->text(), QStringLiteral("/tmp/remito.pdf"));

  // The empty answer plays the cancelled dialog. The message box answer is queued too, and
  // Pendientes() at 0 proves that the notice did appear and used it up.
  puesto.operador.ResponderArchivo(QString());
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Cancel was selected."));
  f.cmdBrowse->click();
  EXPECT_EQ(f.txtAttach->text(), QStringLiteral("/tmp/remito.pdf"));
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
}

// The reply address from the "De" box or the "email_de" setting, the recipient from "Para":
// one with a line break is refused with the reason and nothing reaches the server; a clean
// sending carries the account's display name ("email_nombre") in From.
TEST_P(VentanaEnvio, ALineBreakInTheReplyAddressOrRecipientIsRefusedAndTheDisplayNameGoesIntoFrom) {
  // A line break inside an address would end its header line and let the rest be read as a header
  // of its own, here a Bcc. Both "\r\n" and a lone "\n" are tried. In the "setting" row the box is
  // empty, so that the address of the setting is the one used.
  const struct {
    const char* caso;
    const char* de;           // the "De" box
    const char* emailDe;      // the setting
    const char* para;         // the "Para" box
    const char* aviso;        // part of the operator's notice when refused; nullptr: sent
  } casos[] = {
      {"De box", "respuestas@empresa-demo.com.ar\r\nBcc: espia@ejemplo.com", "ventas@empresa-demo.com.ar",
       "compras@laespiga.com.ar", "contiene un salto de linea"},
      {"setting", "", "respuestas@empresa-demo.com.ar\nBcc: espia@ejemplo.com", "compras@laespiga.com.ar",
       "contiene un salto de linea"},
      {"Para box", "respuestas@empresa-demo.com.ar", "ventas@empresa-demo.com.ar",
       "compras@laespiga.com.ar\r\nBcc: espia@ejemplo.com", "No se ha podido agregar los destinatarios"},
      {"clean", "respuestas@empresa-demo.com.ar", "ventas@empresa-demo.com.ar", "compras@laespiga.com.ar", nullptr},
  };
  if (!qxtest::HayLectorCorreo()) GTEST_SKIP() << "python3 is not installed";
  qxtest::CorreoLocal correo;
  qxtest::ServidorSmtp& smtp = *correo.smtp;
  // The name has letters outside ASCII, so a mail header must carry it encoded; the test compares
  // it after the reader has decoded it.
  const QString nombre = QString::fromUtf8("Ventas Córdoba — Empresa Demo");
  ModGlobal::GrabaCfg(QStringLiteral("email_nombre"), vb::Variant(nombre));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    puesto.operador.Limpiar();
    ModGlobal::GrabaCfg(QStringLiteral("email_de"), vb::Variant(QString::fromUtf8(c.emailDe)));
    // One server serves all the cases, so messages are counted from this mark and not from zero.
    const size_t antes = smtp.Mensajes().size();
    sending::EnvioCorreo e;
    Abre(e);
    // No window here: the fields are 0 reply address, 1 recipient, 2 subject, 3 body, and the send
    // is called directly.
    e.TXTFIELDS[0] = QString::fromUtf8(c.de);
    e.TXTFIELDS[1] = QString::fromUtf8(c.para);
    e.TXTFIELDS[2] = QStringLiteral("Factura");
    e.TXTFIELDS[3] = QStringLiteral("Adjuntamos la factura.");
    e.cmdSend_Click();
    // Looked at in every case, sent or refused: the added address must not appear in any SMTP
    // command, so not as a recipient either.
    for (const QString& cmd : smtp.Comandos()) EXPECT_THAT(cmd.toStdString(), ::testing::Not(HasSubstr("espia")));
    if (c.aviso) {
      EXPECT_EQ(smtp.Mensajes().size(), antes) << Mensajes();
      EXPECT_THAT(puesto.operador.Mensajes().join(QLatin1Char('|')).toStdString(), HasSubstr(c.aviso));
      continue;
    }
    const auto mensajes = smtp.Mensajes();
    ASSERT_EQ(mensajes.size(), antes + 1) << Mensajes();
    const QJsonObject l = qxtest::LeidoCorreo(mensajes.back().datos);
    EXPECT_EQ(l["nombre"].toString().toStdString(), nombre.toStdString()) << mensajes.back().datos.toStdString();
    // In the clean row From carries the address that is in "email_de", while the one typed in the
    // box goes to Reply-To.
    EXPECT_EQ(l["direccion"].toString(), QStringLiteral("ventas@empresa-demo.com.ar"));
    EXPECT_EQ(l["valores"].toObject()["Reply-To"].toString(), QStringLiteral("respuestas@empresa-demo.com.ar"));
    EXPECT_FALSE(l["valores"].toObject().contains(QStringLiteral("Bcc")));
  }
}

// Sends through an external program instead of SMTP. Ayudante must come first, since it writes the
// script and sets the installation path and the setting that choose this road; Prepara then fills
// the sending, and Argumentos reads back what the script was given.
class AyudanteCorreo : public VentanaEnvio {
 protected:
  // A fake helper: it writes its arguments, one a line, beside itself; "cuelga" in the subject
  // makes it wait (with a child of its own) far beyond the time-out; "falla" ends it with 3.
  QString Ayudante() {
    const QString ruta = dir.filePath(QStringLiteral("ayudante_correo"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    // The patterns leave out the first letter because the subject changes case on its way:
    // "cuelga" may arrive as "Cuelga", and "uelga" matches both. They are tried against all the
    // arguments joined, so no other argument may hold those letters. The arguments are written
    // before the choice and are there even when the script hangs or fails.
    f.write("#!/bin/sh\n"
            "for a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/argumentos.txt\"\n"
            "case \"$*\" in *uelga*) sleep 30; exit 0;; *alla*) echo 'sin perfil' >&2; exit 3;; esac\n"
            "echo enviado\nexit 0\n");
    // Closing writes out the buffered text, and Linux refuses to run a file that is still open for
    // writing.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ModGlobal::Estado().Instalacion.AyudanteCorreoEscritorio = ruta;
    ModGlobal::GrabaCfg(QStringLiteral("eMail_Outlook"), vb::Variant(QStringLiteral("SI")));
    return ruta;
  }
  // Gives an empty list when the script never ran. Empty lines are dropped, which removes the last
  // line's end but would also drop an empty argument and shift the positions after it.
  QStringList Argumentos() const {
    QFile f(dir.filePath(QStringLiteral("argumentos.txt")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  void Prepara(sending::EnvioCorreo& e, const QString& asunto) {
    e.pSilencioso = true;
    e.Form_Load();
    e.TXTFIELDS[1] = QStringLiteral("compras@laespiga.com.ar");
    e.TXTFIELDS[2] = asunto;
    e.TXTFIELDS[3] = QStringLiteral("Adjuntamos la factura.");
    // Only the PDF is really written; the .htm is just named in the list. The file object closes
    // on leaving this method, so the content is on disk before the send.
    const QString pdf = dir.filePath(QStringLiteral("2102_FC1.PDF"));
    QFile p(pdf);
    p.open(QIODevice::WriteOnly);
    p.write("%PDF");
    e.txtAttach = pdf + QStringLiteral(";") + dir.filePath(QStringLiteral("2102_FC.htm"));
  }
};

TEST_P(AyudanteCorreo, ExitZeroRecordsOkAndRemovesTheBodyFile) {
  Ayudante();
  sending::EnvioCorreo e;
  Prepara(e, QStringLiteral("FACTURA B"));
  e.cmdSend_Click();
  const QStringList a = Argumentos();
  // Positions 0 to 8 are read below, so the size is checked first. The order is fixed: recipient,
  // subject, log file, "--html", body file, then the attachments.
  ASSERT_GE(a.size(), 9) << a.join(QLatin1Char('|')).toStdString();
  // "FACTURA B" leaves as "Factura b": only the first letter stays a capital.
  EXPECT_EQ(a.mid(0, 4), QStringList({"--to", "compras@laespiga.com.ar", "--subject", "Factura b"}));
  EXPECT_EQ(a[4], QStringLiteral("--log-file"));
  EXPECT_EQ(a[6], QStringLiteral("--html"));
  EXPECT_EQ(a[7], QStringLiteral("--body-file"));
  // Only the web page is dropped from the attachments; the document goes.
  ASSERT_EQ(a.size(), 11);
  EXPECT_EQ(a[9], QStringLiteral("--attach"));
  EXPECT_EQ(a[10], dir.filePath(QStringLiteral("2102_FC1.PDF")));
  EXPECT_FALSE(QFile::exists(a[8])) << "the body file is removed";
  // Unlike the body file, the log outlives the sending; its path is taken from the arguments.
  QFile log(a[5]);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const std::string texto = log.readAll().toStdString();
  EXPECT_THAT(texto, HasSubstr("INICIO - bodyFile="));
  EXPECT_THAT(texto, HasSubstr("ExitCode=0"));
  EXPECT_THAT(texto, HasSubstr("STDOUT:\r\nenviado"));
  EXPECT_THAT(texto, HasSubstr("OK - enviado."));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_ma_emailmov")), 1);
  EXPECT_EQ(Texto(QStringLiteral("SELECT status FROM v_ma_emailmov")), QStringLiteral("OK"));
}

TEST_P(AyudanteCorreo, AHungHelperIsStoppedAfterTheTimeOutWhileAnotherOfItsNameRunsOn) {
  const QString ruta = Ayudante();
  // Another process of the helper's name, not started by the sending.
  QProcess otro;
  otro.start(ruta, {QStringLiteral("cuelga")});
  // It must be running before the send, or finding it running afterwards would prove nothing.
  ASSERT_TRUE(otro.waitForStarted());
  sending::EnvioCorreo e;
  // Far below the script's 30 seconds, so the time-out is sure to be reached and the test stays
  // short.
  e.EsperaAyudanteMs = 700;
  Prepara(e, QStringLiteral("cuelga"));
  e.cmdSend_Click();
  EXPECT_EQ(otro.state(), QProcess::Running) << "only the started helper is stopped";
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_ma_emailmov")), 1);
  // A sending that times out is still recorded, once, with the reason as its status.
  EXPECT_THAT(Texto(QStringLiteral("SELECT status FROM v_ma_emailmov")).toStdString(),
              HasSubstr("ERROR AL ENVIAR: Timeout esperando envio por Outlook"));
  // Ended and waited for here, so that no running process is left when its object is destroyed.
  otro.kill();
  otro.waitForFinished();
}

TEST_P(AyudanteCorreo, ANonZeroExitIsAFailureWithTheHelpersCode) {
  Ayudante();
  // Ignore lets the run go on past the error box. One sending then leaves two rows, one with the
  // helper's code and one with the general failure, and each is counted by itself.
  puesto.operador.ResponderMsgBox(ui::vbIgnore, QStringLiteral("EXE devolvio codigo 3"));
  sending::EnvioCorreo e;
  Prepara(e, QStringLiteral("falla"));
  e.cmdSend_Click();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_ma_emailmov WHERE status = 'EXE devolvio codigo 3'")), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_ma_emailmov WHERE status LIKE 'ERROR AL ENVIAR: No se pudo%'")), 1);
}

// Parameterised tests run only through an instantiation, and a derived fixture does not take over
// its base's, so each class needs its own line.
INSTANTIATE_TEST_SUITE_P(Motores, VentanaEnvio, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, AyudanteCorreo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// The special mail of an HTML report file to an account on the demo company (the file's lines
// as one message, the account's address, the user's sender address, the style sheet beside the
// temporary files, the window shown without waiting), the text file writer of the publishing
// step, and the "Abrir" button handing the attachment to the desktop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "data/SesionDatos.h"
#include "platform/shell/Shell.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Error.h"
#include "sending/EnvioCorreo.h"
#include "sending/widgets/FrmEnviar.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

class CorreoEspecial : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString usuario = data::SesionDatos::Actual().UsuarioActual.trimmed();
    // The window takes its sender from this column, so the current user gets a known address.
    base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET email_usuario = 'ana@empresa-demo.com.ar' WHERE nombre = '%1'")
                       .arg(usuario));
    // Any row the demo data has for the account goes first, so the address inserted next is the
    // only one that can be found.
    base->Ejecutar(QStringLiteral("DELETE FROM MA_CUENTASADIC WHERE CODIGO = '2101'"));
    base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, MAIL) VALUES ('2101', 'compras@losandes.com.ar')"));
    QString carpeta = util::CarpetaTemporal();
    hoja = QDir(carpeta).filePath(QStringLiteral("Style_CtrlDIFF.css"));
    // The temporary folder outlives the test, and a sheet left by an earlier run would make the
    // check for its existence pass without the window writing it.
    QFile::remove(hoja);
    abridor = std::make_shared<shell::RecordingOpener>();
    // The opener is shared by the whole process: TearDown takes the recorder out again so that
    // later tests do not reach it.
    shell::Services::Actual().SetOpener(abridor);
  }
  void TearDown() override {
    shell::Services::Actual().SetOpener(nullptr);
    ProgramaDemo::TearDown();
  }
  // The folder is made first because a name may carry one, as "informes de junio/ventas.htm" does.
  // The bytes are written as given, mixed line ends included, and the file is closed when `f` goes
  // out of scope, before the caller uses the path.
  QString Informe(const QString& nombre, const QByteArray& datos) {
    QDir().mkpath(QFileInfo(dir.filePath(nombre)).absolutePath());
    const QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(datos);
    return ruta;
  }
  // Text of a one-line field by its index: 0 is the sender and 1 the recipient. Index 3, the
  // message, is a multi-line editor and must not be read through this cast.
  static QString Linea(const sending::FrmEnviar& f, int i) { return static_cast<QLineEdit*>(f.TXTFIELDS[i])->text(); }

  QTemporaryDir dir;
  QString hoja;
  std::shared_ptr<shell::RecordingOpener> abridor;
};

TEST_P(CorreoEspecial, AReportFileBecomesTheOneLineMessageToTheAccountFromTheUser) {
  // The lines end in both ways, CR LF and a lone LF; the message expected below has neither, and
  // nothing is put in their place.
  const QString informe =
      Informe(QStringLiteral("diferencias.htm"), "<HTML><BODY>\r\n<TABLE><TR><TD>1</TD></TR>\r\n</TABLE>\n</BODY></HTML>\r\n");
  sending::FrmEnviar f;
  f.EnviarMail_Especial(QStringLiteral("2101"), informe);
  EXPECT_TRUE(f.isVisible()) << "shown without waiting";
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal).empty());
  EXPECT_TRUE(f.Estado().MostrarAntes);
  EXPECT_EQ(f.Estado().ArchivoWeb, informe);
  EXPECT_EQ(Linea(f, 0), QStringLiteral("ana@empresa-demo.com.ar"));
  EXPECT_EQ(Linea(f, 1), QStringLiteral("compras@losandes.com.ar"));
  EXPECT_EQ(static_cast<QPlainTextEdit*>(f.TXTFIELDS[3])->toPlainText(),
            QStringLiteral("<HTML><BODY><TABLE><TR><TD>1</TD></TR></TABLE></BODY></HTML>"));
  // The list closes each file with ";", even when there is only one.
  EXPECT_EQ(f.txtAttach->text(), informe + QStringLiteral(";"));
  EXPECT_TRUE(QFile::exists(hoja)) << hoja.toStdString();

  // "Abrir" opens the report: the list's first file, without its closing ";".
  f.CmdAbrir->click();
  ASSERT_EQ(abridor->opened.size(), 1u);
  EXPECT_EQ(abridor->opened[0].toLocalFile(), informe);
  f.hide();
}

TEST_P(CorreoEspecial, AnAccountWithoutItsRowLeavesTheRecipientEmptyAndAnEmptyPathShowsNothing) {
  const QString informe = Informe(QStringLiteral("saldo.htm"), "<P>saldo</P>");
  sending::FrmEnviar f;
  f.EnviarMail_Especial(QStringLiteral("9999"), informe);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(Linea(f, 1), QString());
  EXPECT_EQ(Linea(f, 0), QStringLiteral("ana@empresa-demo.com.ar"));
  f.hide();

  // The first window wrote the sheet, so it is removed before checking that an empty path does not
  // write it again.
  QFile::remove(hoja);
  sending::FrmEnviar g;
  // A different sender is put in beforehand, so the user's address found afterwards shows that the
  // call replaced it.
  static_cast<QLineEdit*>(g.TXTFIELDS[0])->setText(QStringLiteral("otro@empresa-demo.com.ar"));
  g.EnviarMail_Especial(QStringLiteral("2101"), QString());
  EXPECT_FALSE(g.isVisible());
  EXPECT_TRUE(g.Estado().MostrarAntes);
  EXPECT_EQ(g.Estado().ArchivoWeb, QString());
  EXPECT_EQ(Linea(g, 0), QStringLiteral("ana@empresa-demo.com.ar")) << "the sender is set all the same";
  // Account 2101 does have an address, so an empty field here comes from the empty path and not
  // from a lookup that found nothing.
  EXPECT_EQ(Linea(g, 1), QString()) << "the recipient is not";
  EXPECT_EQ(g.txtAttach->text(), QString());
  EXPECT_FALSE(QFile::exists(hoja)) << "no style sheet";

  // A file that cannot be read reaches the caller.
  sending::FrmEnviar h;
  // The exception has to come out before the window is shown, which the next check confirms.
  EXPECT_THROW(h.EnviarMail_Especial(QStringLiteral("2101"), dir.filePath(QStringLiteral("falta.htm"))), vb::VbError);
  EXPECT_FALSE(h.isVisible());
}

TEST_P(CorreoEspecial, AFileIsOpenedQuotedWhenItHoldsABlankAndAPathOfNoFileOpensNothing) {
  const QString conBlanco = Informe(QStringLiteral("informes de junio/ventas.htm"), "<P>x</P>");
  sending::FrmEnviar::AbrirAdjunto(conBlanco, true);
  ASSERT_EQ(abridor->opened.size(), 1u);
  EXPECT_EQ(abridor->opened[0].toLocalFile(), conBlanco);
  // Neither text is the name of a file: one keeps the list's closing ";", the other has quotes and
  // a trailing word. The count stays at the 1 of the good path above.
  for (const QString& nada : {conBlanco + QStringLiteral(";"), QStringLiteral("\"") + conBlanco + QStringLiteral("\" x")}) {
    sending::FrmEnviar::AbrirAdjunto(nada, false);
    EXPECT_EQ(abridor->opened.size(), 1u) << nada.toStdString();
  }
}

// Needs no company or database, since the functions it calls are static; it therefore runs once
// and not per engine.
TEST(CorreoEspecialArchivo, TheWriterReplacesOrAppendsLinesAndSkipsAFileItCannotOpen) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("ftp.txt"));
  // The last argument chooses the mode: true starts the file anew, false adds to its end. Every
  // line written is closed with CR LF.
  sending::FrmEnviar::crearArchivo(ruta, QStringLiteral("open ftp.empresa.com"), true);
  sending::FrmEnviar::crearArchivo(ruta, QStringLiteral("put lista.pdf"), false);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("open ftp.empresa.com\r\nput lista.pdf\r\n"));
  f.close();
  sending::FrmEnviar::crearArchivo(ruta, QStringLiteral("bye"), true);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("bye\r\n"));
  // The parent folders do not exist; the writer neither creates them nor throws.
  sending::FrmEnviar::crearArchivo(dir.filePath(QStringLiteral("no/hay/carpeta.txt")), QStringLiteral("x"), true);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("no/hay/carpeta.txt"))));
  // The number holds red in its lowest byte: 4227327 is hexadecimal 4080FF, so red FF, green 80
  // and blue 40 give #FF8040.
  EXPECT_EQ(sending::FrmEnviar::ColorARGB(QStringLiteral("4227327")), QStringLiteral("#FF8040"));
}

INSTANTIATE_TEST_SUITE_P(Motores, CorreoEspecial, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

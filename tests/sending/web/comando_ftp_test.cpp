// The FTP command string and its processor against the FTP server of the test: list mode into
// the customer's month folder, the retry after reconnecting, the alternate server, the other jobs
// of the dispatch, and the reading that a value holding a key name cannot redirect.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OperadorGuionado.h"
#include "sending/ComandoFtp.h"
#include "sending/EnvioCorreo.h"
#include "support/ServidorFtp.h"

namespace {

using sending::VAVAZo::EntornoFtp;

// Stands in for the notice window and keeps what the processor tells it: every title and text in
// order, the last caption, and how often it was shown, closed or moved its bar. Assigning a new
// one starts the record again.
struct AvisoGrabado : sending::NotificacionFtp {
  QStringList titulos, infos;
  int mostrado = 0, cerrado = 0, barras = 0;
  void Textos(const QString& c, const QString& t, const QString& i) override {
    caption = c;
    titulos << t;
    infos << i;
  }
  void Muestra() override { ++mostrado; }
  void Cierra() override { ++cerrado; }
  void Barra(int, int, int) override { ++barras; }
  void Progreso(const QString&) override {}
  QString caption;
};

// Gives each test its own FTP server, folder, scripted operator and recorded notice. A test writes
// files with Escribe, builds the command with Comando and passes Entorno() to the processor, then
// looks at the server, the notice and the boxes shown.
class Procesador : public ::testing::Test {
 protected:
  qxtest::ServidorFtp srv{{.usuario = QStringLiteral("web"), .clave = QStringLiteral("cl4ve")}};
  QTemporaryDir dir;
  ui::OperadorGuionado op;
  // Refers to op, so it is declared after it and destroyed before it.
  ui::UsarOperador usa{op};
  AvisoGrabado aviso;
  QString alternativo;
  // Holds pointers to the fixture's members, so a change to alternativo between two runs is seen
  // by the next one.
  EntornoFtp Entorno() {
    EntornoFtp e;
    e.aviso = &aviso;
    e.alternativo = &alternativo;
    return e;
  }
  QString Carpeta() const { return dir.path() + QLatin1Char('/'); }
  void Escribe(const QString& nombre, const QByteArray& d) {
    QFile f(Carpeta() + nombre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(d);
  }
  // A negative port means the port of the fixture's server. All values go into one arg() call,
  // which fills the places in a single pass, so a "%1" inside a value would not be replaced.
  QString Comando(const QString& archivo, const QString& bajar = QStringLiteral("NO"),
                  const QString& web = QStringLiteral("Clientes/0001/202405/"), int puerto = -1,
                  const QString& servidor = QStringLiteral("127.0.0.1")) {
    return QStringLiteral("DOWNLOAD=%1;PUERTO=%2;SERVER=%3;USUARIO=web;PASSWORD=cl4ve;ARCHIVO=%4;DIRWEB=%5;DIRDESTINO=%6;")
        .arg(bajar, QString::number(puerto < 0 ? srv.puerto() : puerto), servidor, archivo, web, Carpeta());
  }
  // The sending state is shared by the whole process; without the reset a test could leave its
  // state to the next.
  void TearDown() override { sending::EstadoSesionEnvio::Actual().Reinicia(); }
};

TEST_F(Procesador, ListModeCreatesTheMonthFolderAndUploadsEveryListedFile) {
  Escribe(QStringLiteral("a.pdf"), "AAA");
  Escribe(QStringLiteral("b.pdf"), QByteArray(700, 'b'));
  // The blank line in the middle counts in the total but uploads nothing, which is why the titles
  // go from "Subiendo 1 de 3" to "Subiendo 3 de 3".
  Escribe(QStringLiteral("ComandosI.txt"), "a.pdf\r\n\r\nb.pdf\r\n");
  bool fallo = false;
  QString carpeta = Carpeta();
  // Any message box fails the test; the Ignore answer only lets the run finish.
  op.SetResponderMsgBox([](const ui::OperadorGuionado::Caja& c) {
    ADD_FAILURE() << c.prompt.toStdString();
    return ui::vbIgnore;
  });
  // The list name and the "no" are given in another case than usual, and both must still be
  // recognised as a list upload.
  sending::VAVAZo::ProcesaComandoFTP(Comando(QStringLiteral("comandosi.TXT"), QStringLiteral("no")), fallo, carpeta,
                                     Entorno());
  EXPECT_FALSE(fallo);
  EXPECT_EQ(srv.Archivo(QStringLiteral("/Clientes/0001/202405/a.pdf")), QByteArray("AAA"));
  EXPECT_EQ(srv.Archivo(QStringLiteral("/Clientes/0001/202405/b.pdf")), QByteArray(700, 'b'));
  EXPECT_EQ(aviso.caption, QStringLiteral("||FTP Subiendo||"));
  EXPECT_EQ(aviso.titulos, (QStringList{QStringLiteral("Subiendo 1 de 3"), QStringLiteral("Subiendo 3 de 3")}));
  EXPECT_EQ(aviso.infos, (QStringList{QStringLiteral("Subiendo a.pdf"), QStringLiteral("Subiendo b.pdf")}));
  EXPECT_EQ(aviso.cerrado, 1);
  EXPECT_GT(aviso.barras, 0);
  // The path was made level by level.
  const QStringList mkd = srv.Comandos().filter(QStringLiteral("MKD"));
  EXPECT_EQ(mkd, (QStringList{QStringLiteral("MKD /Clientes"), QStringLiteral("MKD /Clientes/0001"),
                              QStringLiteral("MKD /Clientes/0001/202405")}));
  EXPECT_TRUE(op.Mostradas().empty());
}

TEST_F(Procesador, AFailedUploadIsRetriedOnceAfterReconnecting) {
  struct Caso {
    int rechazos;
    bool fallo;
    const char* ultimo;
  } casos[] = {{1, false, "** OK  a.pdf"}, {2, true, "** REINTENTANDO  a.pdf"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rechazos);
    // A new server for each row, so the refusals left and the commands seen start from zero.
    qxtest::ServidorFtp s({.usuario = QStringLiteral("web"), .clave = QStringLiteral("cl4ve"),
                           .rechaza = {QStringLiteral("STOR a.pdf")}, .rechazaVeces = c.rechazos});
    aviso = AvisoGrabado();
    Escribe(QStringLiteral("a.pdf"), "AAA");
    Escribe(QStringLiteral("ComandosI.txt"), "a.pdf\r\n");
    bool fallo = false;
    QString carpeta = Carpeta();
    sending::VAVAZo::ProcesaComandoFTP(Comando(QStringLiteral("ComandosI.txt"), QStringLiteral("NO"),
                                               QStringLiteral("x"), s.puerto()),
                                       fallo, carpeta, Entorno());
    EXPECT_EQ(fallo, c.fallo);
    EXPECT_EQ(aviso.infos.last(), QString::fromLatin1(c.ultimo));
    EXPECT_TRUE(aviso.infos.contains(QStringLiteral("** FALLO  a.pdf")));
    EXPECT_EQ(s.Comandos().filter(QStringLiteral("USER")).size(), 2) << "one reconnection";
    EXPECT_EQ(s.HayArchivo(QStringLiteral("/x/a.pdf")), !c.fallo);
  }
}

TEST_F(Procesador, TheAlternateServerTakesTheJobWhenTheFirstIsClosed) {
  Escribe(QStringLiteral("a.pdf"), "AAA");
  Escribe(QStringLiteral("ComandosI.txt"), "a.pdf\r\n");
  // Only an address is given. The test server listens on the port of the command, so reaching it
  // shows that the alternate is tried with that same port.
  alternativo = QStringLiteral("127.0.0.1");
  bool fallo = false;
  QString carpeta = Carpeta();
  // The first server: a loopback address nobody listens on at that port.
  sending::VAVAZo::ProcesaComandoFTP(
      Comando(QStringLiteral("ComandosI.txt"), QStringLiteral("NO"), QString(), -1, QStringLiteral("127.0.0.2")), fallo,
      carpeta, Entorno());
  EXPECT_FALSE(fallo);
  // DIRWEB was empty, so the file lands in the root.
  EXPECT_EQ(srv.Archivo(QStringLiteral("/a.pdf")), QByteArray("AAA"));
  // Without an alternate server nothing runs, nothing is shown and the failure stays.
  alternativo.clear();
  aviso = AvisoGrabado();
  sending::VAVAZo::ProcesaComandoFTP(
      Comando(QStringLiteral("ComandosI.txt"), QStringLiteral("NO"), QString(), -1, QStringLiteral("127.0.0.2")), fallo,
      carpeta, Entorno());
  // The flag was false after the first run, so this run set it.
  EXPECT_TRUE(fallo);
  EXPECT_TRUE(aviso.infos.isEmpty());
  EXPECT_EQ(aviso.cerrado, 1);
  EXPECT_TRUE(op.Mostradas().empty());
}

// The jobs build on each other: the download leaves uno.txt and dos.txt in the local folder, and
// the later uploads send those copies.
TEST_F(Procesador, TheOtherJobsOfTheDispatch) {
  srv.PoneArchivo(QStringLiteral("/r/uno.txt"), "uno");
  srv.PoneArchivo(QStringLiteral("/r/dos.txt"), "dos");
  bool fallo = false;
  QString carpeta = Carpeta();
  // Download of all files.
  sending::VAVAZo::ProcesaComandoFTP(Comando(QStringLiteral("todos"), QStringLiteral("si"), QStringLiteral("/r")), fallo,
                                     carpeta, Entorno());
  // The flag is true although the download worked, so success is judged by the files and not by
  // it.
  EXPECT_TRUE(fallo) << "only list mode clears the flag";
  QFile f(Carpeta() + QStringLiteral("dos.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("dos"));
  // Delete of one file; "BORRAR" with "TODOS" uploads all.
  sending::VAVAZo::ProcesaComandoFTP(Comando(QStringLiteral("uno.txt"), QStringLiteral("Borrar"), QStringLiteral("r")),
                                     fallo, carpeta, Entorno());
  EXPECT_FALSE(srv.HayArchivo(QStringLiteral("/r/uno.txt")));
  sending::VAVAZo::ProcesaComandoFTP(Comando(QStringLiteral("TODOS"), QStringLiteral("BORRAR"), QStringLiteral("s")),
                                     fallo, carpeta, Entorno());
  // uno.txt was deleted only on the server; the local copy is what arrives in /s.
  EXPECT_EQ(srv.Archivo(QStringLiteral("/s/uno.txt")), QByteArray("uno"));
  // Single upload and download, with a missing port (21 is not ours: nothing connects).
  sending::VAVAZo::ProcesaComandoFTP(Comando(QStringLiteral("dos.txt"), QStringLiteral("NO"), QStringLiteral("t")), fallo,
                                     carpeta, Entorno());
  EXPECT_EQ(srv.Archivo(QStringLiteral("/t/dos.txt")), QByteArray("dos"));
  EXPECT_EQ(aviso.caption, QStringLiteral("||FTP Subiendo||"));
  // A blank command opens the browser and connects nowhere.
  int abierto = 0;
  EntornoFtp e = Entorno();
  e.abreNavegador = [&] { ++abierto; };
  // Earlier jobs have already connected, so the count is compared with this mark.
  const int conexiones = srv.Conexiones();
  fallo = false;
  sending::VAVAZo::ProcesaComandoFTP(QStringLiteral("  "), fallo, carpeta, e);
  EXPECT_TRUE(fallo);
  EXPECT_EQ(abierto, 1);
  EXPECT_EQ(srv.Conexiones(), conexiones);
  // An empty command folder becomes the program's folder.
  QString vacia;
  sending::VAVAZo::ProcesaComandoFTP(QString(), fallo, vacia, e);
  EXPECT_FALSE(vacia.isEmpty());
}

TEST_F(Procesador, AValueHoldingAKeyNameCannotRedirectTheJob) {
  // The password holds "SERVER=": the job still goes to the server of the SERVER item.
  const auto k = sending::ComandoFTP::Lee(QStringLiteral("download=NO;PASSWORD=xSERVER=otro;server=127.0.0.1;dirweb=a=b;"));
  // Items end at ";" and are cut at their first "=", and keys are read in capitals.
  // "PASSWORD=xSERVER=otro" is thus one item with the value "xSERVER=otro", and "dirweb=a=b" gives
  // "a=b".
  EXPECT_EQ(k.value(QStringLiteral("SERVER")), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(k.value(QStringLiteral("PASSWORD")), QStringLiteral("xSERVER=otro"));
  EXPECT_EQ(k.value(QStringLiteral("DIRWEB")), QStringLiteral("a=b"));
  EXPECT_EQ(k.value(QStringLiteral("DOWNLOAD")), QStringLiteral("NO"));
  EXPECT_FALSE(k.contains(QStringLiteral("PROXY")));
  QString error;
  // A ";" inside a value would be read back as the end of the item, so nothing is written and the
  // error names the key.
  EXPECT_EQ(sending::ComandoFTP::Escribe({{QStringLiteral("SERVER"), QStringLiteral("h")},
                                          {QStringLiteral("PASSWORD"), QStringLiteral("a;b")}},
                                         &error),
            QString());
  EXPECT_EQ(error, QStringLiteral("PASSWORD"));
  // Items keep the order given, and an empty value keeps its key.
  EXPECT_EQ(sending::ComandoFTP::Escribe({{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("B"), QString()}}),
            QStringLiteral("A=1;B=;"));
}

TEST_F(Procesador, ARunTimeErrorAsksAbortRetryIgnoreWithoutThePassword) {
  bool fallo = false;
  QString carpeta = Carpeta();
  // The list file is missing: Ignore goes on (nothing uploaded), the notice is closed.
  op.ResponderMsgBox(ui::vbIgnore, QStringLiteral("File not found"));
  // The list file was never written to this folder, so opening it is what raises the error.
  sending::VAVAZo::ProcesaComandoFTP(Comando(QStringLiteral("ComandosI.txt")), fallo, carpeta, Entorno());
  ASSERT_EQ(op.Mostradas().size(), 1u);
  const auto caja = op.Mostradas()[0];
  EXPECT_EQ(caja.titulo, QStringLiteral("Atencion"));
  EXPECT_TRUE(caja.prompt.contains(QStringLiteral("Archivo:") + Carpeta() + QStringLiteral("ComandosI.txt\r\nDest: ")));
  EXPECT_TRUE(caja.prompt.contains(QStringLiteral("\r\nDirWeb /Clientes/0001/202405/")));
  // The box quotes paths from the command, but the password must not be among them.
  EXPECT_FALSE(caja.prompt.contains(QStringLiteral("cl4ve")));
  EXPECT_EQ(aviso.cerrado, 1);
  // A port that is no number, then Abort: the run ends at once, its notice stays.
  op.Limpiar();
  aviso = AvisoGrabado();
  // Ignore above let the run reach its end and close the notice once; Abort leaves before that, so
  // the count stays at 0.
  op.ResponderMsgBox(ui::vbAbort);
  sending::VAVAZo::ProcesaComandoFTP(QStringLiteral("DOWNLOAD=NO;PUERTO=x;SERVER=127.0.0.1;ARCHIVO=a;"), fallo, carpeta,
                                     Entorno());
  EXPECT_EQ(op.Mostradas().size(), 1u);
  EXPECT_EQ(aviso.cerrado, 0);
  EXPECT_TRUE(fallo);
}

TEST_F(Procesador, ASecondJobWhileOneRunsIsRefusedWithANotice) {
  Escribe(QStringLiteral("g.bin"), QByteArray(3000, 'g'));
  Escribe(QStringLiteral("ComandosI.txt"), "g.bin\r\n");
  op.ResponderMsgBox(ui::vbOK, QStringLiteral("transferencia en curso"));
  // The two flags start opposite to what is expected: the refused job must turn this one true, and
  // the running job must turn its own false.
  bool segundo = false;
  bool intentado = false;
  // The step runs while the first job pumps events, so the second call really falls inside it. The
  // mark is set before the call, so that later or nested steps do not try again.
  ui::DoEventsDePrueba pasos([&] {
    if (intentado) return;
    intentado = true;
    QString c = Carpeta();
    sending::VAVAZo::ProcesaComandoFTP(Comando(QStringLiteral("ComandosI.txt")), segundo, c, Entorno());
  });
  bool fallo = true;
  QString carpeta = Carpeta();
  sending::VAVAZo::ProcesaComandoFTP(Comando(QStringLiteral("ComandosI.txt")), fallo, carpeta, Entorno());
  EXPECT_TRUE(intentado);
  EXPECT_TRUE(segundo);
  EXPECT_FALSE(fallo);
  EXPECT_EQ(op.Pendientes(), 0);
  // A single login shows that the refused job never reached the server.
  EXPECT_EQ(srv.Comandos().filter(QStringLiteral("USER")).size(), 1);
}

}  // namespace

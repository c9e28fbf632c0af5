// The program's FTP client against the FTP server of the test on 127.0.0.1.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include "platform/net/Ftp.h"
#include "platform/ui/Hooks.h"
#include "platform/vb/Error.h"
#include "support/ServidorFtp.h"

namespace {

// Drives net::cFTP through real FTP sessions and checks both ends: what the client returns, and
// which files and commands the server object holds afterwards. The fixture gives each session test
// its own server, temporary folder and client; Bytes and Escribe make the local files to send, and
// Lee reads back what arrived. Steps inside a session test depend on the directory and login left
// by the ones before them, so their order matters. The two listing tests need no server: they hand
// a text, sizes and a file time straight to the parsing and formatting functions.
QByteArray Bytes(int n) {
  QByteArray b(n, '\0');
  for (int i = 0; i < n; ++i) b[i] = static_cast<char>(i * 7 + 3);
  return b;
}

// The ASSERT ends just this helper, not the test that calls it. The file is flushed and closed
// when f goes out of scope, so the client reads it complete.
void Escribe(const QString& ruta, const QByteArray& d) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(d);
}

// The marker text keeps a missing file apart from an empty one, which would both read as no bytes
// otherwise.
QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no hay>");
}

// Members are destroyed in reverse order, so the client goes while its server and folder still
// exist.
struct Sesion : ::testing::Test {
  qxtest::ServidorFtp srv{{.usuario = QStringLiteral("web"), .clave = QStringLiteral("s3creta")}};
  QTemporaryDir dir;
  net::cFTP ftp;
  QString Local(const QString& n) const { return dir.filePath(n); }
  // A failed ASSERT here returns from Conecta alone; the calling test goes on with an unconnected
  // client and fails at its next steps.
  void Conecta(bool pasivo = true) {
    if (pasivo) ftp.SetModePassive();
    ftp.SetTransferBinary();
    ASSERT_TRUE(ftp.OpenConnection(QStringLiteral("127.0.0.1"), QStringLiteral("web"), QStringLiteral("s3creta"),
                                   QString::number(srv.puerto())))
        << ftp.GetLastErrorMessage().toStdString();
  }
};

TEST_F(Sesion, TransfersWholeAndPartBlocksBothWaysInBothModesWithTheLastEventAtTheSize) {
  // Progress is told per 255-byte block plus one last event, so an upload gives tamano / 255 + 1
  // events: 254 gives 1, 255 gives 2 and 1000 gives 3 + 1 = 4. The sizes sit on both sides of the
  // block edge, and 510 is an exact multiple.
  struct Caso {
    int tamano;
    bool pasivo;
    int eventosSubida;
  } casos[] = {{0, true, 1}, {1, false, 1}, {254, true, 1}, {255, true, 2}, {510, false, 3}, {1000, true, 4}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tamano);
    net::cFTP cli;
    // Nothing here selects active mode: the EPRT or PORT check after the loop relies on a new
    // client starting in it.
    if (c.pasivo) cli.SetModePassive();
    cli.SetTransferBinary();
    ASSERT_TRUE(cli.OpenConnection(QStringLiteral("127.0.0.1"), QStringLiteral("web"), QStringLiteral("s3creta"),
                                   QString::number(srv.puerto())));
    QList<QPair<qint32, qint32>> ev;
    cli.FileTransferProgress = [&](qint32 a, qint32 b) { ev.append({a, b}); };
    int eventosBucle = 0;
    // Counts how often the client lets the program's event loop run. The count is compared before
    // the download starts, so it belongs to the upload alone.
    ui::DoEventsDePrueba pasos([&] { ++eventosBucle; });
    const QByteArray datos = Bytes(c.tamano);
    Escribe(Local(QStringLiteral("sube.bin")), datos);
    ASSERT_TRUE(cli.FTPUploadFile(Local(QStringLiteral("sube.bin")), QStringLiteral("sube.bin")))
        << cli.GetLastErrorMessage().toStdString();
    EXPECT_EQ(srv.Archivo(QStringLiteral("/sube.bin")), datos);
    ASSERT_EQ(ev.size(), c.eventosSubida);
    EXPECT_EQ(ev.last(), qMakePair(qint32(c.tamano), qint32(c.tamano)));
    // One turn of the event loop per whole block: 510 bytes give 2, and anything under 255 gives
    // none.
    EXPECT_EQ(eventosBucle, c.tamano / 255);
    ev.clear();
    if (c.tamano == 0) {
      // An empty remote file is not downloaded.
      EXPECT_FALSE(cli.FTPDownloadFile(Local(QStringLiteral("baja.bin")), QStringLiteral("sube.bin")));
      continue;
    }
    // The old local file is longer than any size in the table, so a download that wrote over it
    // without cutting it would leave a tail of x and fail the comparison.
    Escribe(Local(QStringLiteral("baja.bin")), QByteArray(5000, 'x'));
    ASSERT_TRUE(cli.FTPDownloadFile(Local(QStringLiteral("baja.bin")), QStringLiteral("sube.bin")))
        << cli.GetLastErrorMessage().toStdString();
    EXPECT_EQ(Lee(Local(QStringLiteral("baja.bin"))), datos);
    ASSERT_FALSE(ev.isEmpty());
    EXPECT_EQ(ev.last(), qMakePair(qint32(c.tamano), qint32(c.tamano)));
    EXPECT_EQ(ev.size(), c.tamano / 255 + 1);
  }
  // The passive and the active roads both went through the server.
  const QString todos = srv.Comandos().join(QLatin1Char('\n'));
  // libcurl tries the extended command first and may fall back to the older one, so either name
  // counts. The log covers the whole table, so this shows each mode was used at least once, not in
  // which case.
  EXPECT_TRUE(todos.contains(QLatin1String("EPSV")) || todos.contains(QLatin1String("PASV")));
  EXPECT_TRUE(todos.contains(QLatin1String("EPRT")) || todos.contains(QLatin1String("PORT")));
  EXPECT_TRUE(todos.contains(QLatin1String("TYPE I")));
}

TEST_F(Sesion, KeepsItsDirectoryAndRunsTheDirectoryCommandsInOneSession) {
  Conecta();
  // The empty piece between the slashes is skipped and the blanks around c are trimmed, giving
  // /a/b/c; the session is left in the deepest folder.
  ftp.FtpCreaArbolDirectorios(QStringLiteral("a//b/ c "));
  EXPECT_TRUE(srv.HayCarpeta(QStringLiteral("/a/b/c")));
  EXPECT_EQ(ftp.GetFTPDirectory(), QStringLiteral("/a/b/c"));
  // Entering a path that is already there creates nothing.
  const int mkd = static_cast<int>(srv.Comandos().filter(QStringLiteral("MKD")).size());
  ftp.FtpCreaArbolDirectorios(QStringLiteral("/a/b/c"));
  EXPECT_EQ(srv.Comandos().filter(QStringLiteral("MKD")).size(), mkd);

  Escribe(Local(QStringLiteral("x.txt")), "hola");
  ASSERT_TRUE(ftp.FTPUploadFile(Local(QStringLiteral("x.txt")), QStringLiteral("x.txt")));
  // Plain names are resolved against the current directory of the session, here the one the tree
  // creation entered.
  EXPECT_EQ(srv.Archivo(QStringLiteral("/a/b/c/x.txt")), QByteArray("hola"));
  ASSERT_TRUE(ftp.RenameFTPFile(QStringLiteral("x.txt"), QStringLiteral("y.txt")));
  EXPECT_TRUE(srv.HayArchivo(QStringLiteral("/a/b/c/y.txt")));
  EXPECT_EQ(ftp.GetFTPFileSize(QStringLiteral("y.txt")), 4);
  // A missing file gives -1, which cannot be mistaken for the size of an empty one.
  EXPECT_EQ(ftp.GetFTPFileSize(QStringLiteral("falta.txt")), -1);
  ASSERT_TRUE(ftp.CreateFTPDirectory(QStringLiteral("d")));
  ASSERT_NE(ftp.GetDirectoryListing(QStringLiteral("*.*")), nullptr);
  ASSERT_EQ(ftp.Directory().Count(), 2);
  // The folder was created as "d"; finding it as "D" shows that lookup by name ignores case.
  EXPECT_TRUE(ftp.Directory().Item(QStringLiteral("D"))->Directory);
  const net::cDirItem* y = ftp.Directory().Item(QStringLiteral("y.txt"));
  ASSERT_NE(y, nullptr);
  EXPECT_FALSE(y->Directory);
  EXPECT_EQ(y->FileSize, 4);
  EXPECT_TRUE(ftp.RemoveFTPDirectory(QStringLiteral("d")));
  EXPECT_TRUE(ftp.DeleteFTPFile(QStringLiteral("y.txt")));
  EXPECT_FALSE(srv.HayArchivo(QStringLiteral("/a/b/c/y.txt")));
  // An empty folder: nothing, an empty list and no failure text.
  const QString antes = ftp.GetLastErrorMessage();
  // A null pointer also means an empty folder, so a caller tells it from a failure by the error
  // text, which must stay as it was.
  EXPECT_EQ(ftp.GetDirectoryListing(QStringLiteral("*.*")), nullptr);
  EXPECT_EQ(ftp.Directory().Count(), 0);
  EXPECT_EQ(ftp.GetLastErrorMessage(), antes);
  ASSERT_TRUE(ftp.SetFTPDirectory(QStringLiteral("..")));
  EXPECT_EQ(ftp.GetFTPDirectory(), QStringLiteral("/a/b"));
  // All of it over one login.
  EXPECT_EQ(srv.Comandos().filter(QStringLiteral("USER")).size(), 1);
}

TEST_F(Sesion, ARefusedCommandLeavesTheServersReplyAndAFailedLinkTheCodeForm) {
  Conecta();
  QStringList enVentana;
  ftp.MensajeServidor = [&](const QString& t) { enVentana << t; };
  EXPECT_FALSE(ftp.DeleteFTPFile(QStringLiteral("no_esta.txt")));
  EXPECT_EQ(ftp.GetLastErrorMessage(), QStringLiteral("550 No existe el archivo"));
  EXPECT_EQ(enVentana, QStringList{QStringLiteral("550 No existe el archivo")});
  // With the flag on, a refusal still returns false but no longer reaches the MensajeServidor
  // callback, so the list keeps its single entry.
  ftp.OcultarMsg = true;
  EXPECT_FALSE(ftp.SetFTPDirectory(QStringLiteral("/nada")));
  EXPECT_EQ(enVentana.size(), 1);
  EXPECT_FALSE(ftp.FTPDownloadFile(Local(QStringLiteral("z")), QStringLiteral("no_esta.txt")));
  // A refused download must not leave an empty local file behind.
  EXPECT_FALSE(QFile::exists(Local(QStringLiteral("z"))));

  net::cFTP otro;
  EXPECT_FALSE(otro.OpenConnection(QStringLiteral("127.0.0.1"), QStringLiteral("web"), QStringLiteral("s3creta"),
                                   QString::number(qxtest::PuertoCerrado())));
  // Not a reply of the server: the program's sentence first, the operation and libcurl's code after it.
  EXPECT_TRUE(otro.GetLastErrorMessage().startsWith(
      QLatin1String("No se pudo conectar con el servidor: no responde o no acepta conexiones. (Detalle: "
                    "InternetConnect error code: 7 Message: ")))
      << otro.GetLastErrorMessage().toStdString();
  // A wrong password: the server's refusal, without the password anywhere.
  EXPECT_FALSE(otro.OpenConnection(QStringLiteral("127.0.0.1"), QStringLiteral("web"), QStringLiteral("mala-clave"),
                                   QString::number(srv.puerto())));
  EXPECT_FALSE(otro.GetLastErrorMessage().contains(QLatin1String("mala-clave")));
  EXPECT_FALSE(srv.Comandos().join(QLatin1Char(' ')).contains(QLatin1String("mala-clave")));
  // A port that is not a number is an error of the caller and throws, unlike a refused connection,
  // which returns false.
  EXPECT_THROW(otro.OpenConnection(QStringLiteral("127.0.0.1"), QString(), QString(), QStringLiteral("x21")), vb::VbError);
}

TEST_F(Sesion, ASecondTransferStartedWhileOneRunsIsRefused) {
  Conecta();
  Escribe(Local(QStringLiteral("g.bin")), Bytes(2000));
  // Starts as true so that the test fails if the nested attempt never runs. Once refused it turns
  // false, and the later turns of the loop return at once.
  bool segunda = true;
  QString texto;
  ui::DoEventsDePrueba pasos([&] {
    if (!segunda) return;
    segunda = ftp.FTPUploadFile(Local(QStringLiteral("g.bin")), QStringLiteral("otro.bin"));
    // Taken inside the callback, because the outer transfer is still running and could change the
    // last error before it ends.
    texto = ftp.GetLastErrorMessage();
  });
  ASSERT_TRUE(ftp.FTPUploadFile(Local(QStringLiteral("g.bin")), QStringLiteral("g.bin")));
  EXPECT_FALSE(segunda);
  EXPECT_FALSE(texto.isEmpty());
  EXPECT_FALSE(srv.HayArchivo(QStringLiteral("/otro.bin")));
  EXPECT_EQ(srv.Archivo(QStringLiteral("/g.bin")), Bytes(2000));
}

TEST(ListadoFtp, ReadsUnixAndDosAnswers) {
  // Five lines give four items, since the "total" line is no entry. The first line has a time in
  // place of the year, so its date is not checked.
  const QByteArray resp =
      "drwxr-xr-x 1 ftp ftp 0 May 05 14:30 carpeta\r\n"
      "-r--r--r-- 1 ftp ftp 1234 May 05  2024 leer.txt\r\n"
      "total 3\r\n"
      "05-06-24  02:30PM       <DIR>          Dos Carpeta\r\n"
      "05-06-24  09:05AM                 77 con blanco.pdf\r\n";
  const QList<net::cDirItem> l = net::modFTP::LeeListado(resp);
  ASSERT_EQ(l.size(), 4);
  EXPECT_TRUE(l[0].Directory);
  EXPECT_EQ(l[1].Filename, QStringLiteral("leer.txt"));
  EXPECT_EQ(l[1].FileSize, 1234);
  EXPECT_TRUE(l[1].ReadOnly);
  // Dates are day counts from 30 December 1899: 5 May 2024 is 45417.
  EXPECT_DOUBLE_EQ(l[1].LastWriteTime, QDate(1899, 12, 30).daysTo(QDate(2024, 5, 5)));
  EXPECT_TRUE(l[2].Directory);
  EXPECT_EQ(l[2].Filename, QStringLiteral("Dos Carpeta"));
  EXPECT_EQ(l[3].FileSize, 77);
  // The DOS form is month-day-year, so 05-06-24 is 6 May, and the time is a fraction of the day:
  // 09:05 is 545 / 1440, about 0.378.
  EXPECT_DOUBLE_EQ(l[3].LastWriteTime, QDate(1899, 12, 30).daysTo(QDate(2024, 5, 6)) + (9 * 60 + 5) / 1440.0);
}

TEST(ListadoFtp, ProgressTextAndFileTime) {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
  // A megabyte is 1048576 bytes, so 524288 is 0.5, shown without its leading zero; the comma and
  // the thousands dot come from the default locale.
  EXPECT_EQ(net::cFTP::MuestraMB(524288, 1572864), QStringLiteral(",50 de 1,50 MB"));
  EXPECT_EQ(net::cFTP::MuestraMB(0, 2147483647LL), QStringLiteral(",00 de 2.048,00 MB"));
  // The default locale belongs to the whole process, so it is put back to C before other tests
  // run.
  QLocale::setDefault(QLocale::c());
  // 1 January 1601 to 30 December 1899, at UTC midnight: day 0 plus the local offset.
  const quint64 ticks = 109205ULL * 86400ULL * 10000000ULL;
  const QDateTime utc(QDate(1899, 12, 30), QTime(0, 0), QTimeZone::utc());
  // The result is in local time: a zone three hours behind UTC on that date gives -0.125.
  EXPECT_NEAR(net::modFTP::FechaDeFileTime(ticks), utc.toLocalTime().offsetFromUtc() / 86400.0, 1e-9);
}

}  // namespace

// qx_smtp_local: a mail server on 127.0.0.1 for the demo company, so that a sending can be tried
// by hand without a real mail account.
//
//   qx_smtp_local [--carpeta DIR] [--puerto N]
//
// It is the server the tests speak to (tests/support/ServidorSmtp): STARTTLS with a certificate
// authority of its own kept in DIR (by default "smtp_local/" of the workstation's data folder),
// any login taken. Each message received is written to DIR as a numbered .eml file and announced
// on the console. The demo company's mail account points at it (schema/demo/correo.sql: port
// 44325); the program trusts its authority when started with QX_ARCHIVO_CA_CORREO=DIR/ca.crt.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <csignal>

#include "platform/shell/Folders.h"
#include "support/ServidorHttp.h"
#include "support/ServidorSmtp.h"

namespace {

volatile std::sig_atomic_t parar = 0;
void Para(int) { parar = 1; }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QString carpeta = QDir(shell::Folders().Path(shell::Folder::Data)).filePath(QStringLiteral("smtp_local"));
  int puerto = 44325;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--carpeta") && i + 1 < args.size()) {
      carpeta = args[++i];
    } else if (args[i] == QLatin1String("--puerto") && i + 1 < args.size()) {
      puerto = args[++i].toInt();
    } else {
      QTextStream(stderr) << "uso: qx_smtp_local [--carpeta DIR] [--puerto N]\n";
      return 2;
    }
  }
  QDir().mkpath(carpeta);
  qxtest::AutoridadPrueba ca(carpeta, qxtest::AutoridadPrueba::Conservada{});
  qxtest::OpcionesSmtp o;
  o.autoridad = &ca;
  qxtest::ServidorSmtp smtp(o, puerto);
  if (smtp.puerto() == 0) {
    QTextStream(stderr) << "no se pudo escuchar en 127.0.0.1:" << puerto << "\n";
    return 1;
  }
  std::signal(SIGINT, Para);
  std::signal(SIGTERM, Para);
  out << "Servidor de correo en 127.0.0.1:" << smtp.puerto() << " (STARTTLS)\n"
      << "Autoridad: " << ca.ArchivoCA() << "  (QX_ARCHIVO_CA_CORREO)\n"
      << "Mensajes en: " << carpeta << "\n";
  out.flush();
  std::size_t vistos = 0;
  while (!parar) {
    QThread::msleep(200);
    const auto mensajes = smtp.Mensajes();
    for (; vistos < mensajes.size(); ++vistos) {
      const QString archivo = QDir(carpeta).filePath(QStringLiteral("mensaje_%1.eml").arg(vistos + 1, 4, 10, QLatin1Char('0')));
      QFile f(archivo);
      if (f.open(QIODevice::WriteOnly)) f.write(mensajes[vistos].datos);
      out << "De " << mensajes[vistos].de << " a " << mensajes[vistos].para.join(QStringLiteral(", ")) << ": " << archivo
          << "\n";
      out.flush();
    }
  }
  return 0;
}

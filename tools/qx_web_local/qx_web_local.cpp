// qx_web_local: the suite's web server on 127.0.0.1 for the demo company, so that publishing a
// document (the messaging layout of the sending window) can be tried by hand.
//
//   qx_web_local [--carpeta DIR] [--puerto-ftp N] [--puerto-https N] [--usuario U] [--clave C]
//
// Two servers of the tests, both with the certificates of an authority of its own kept in DIR (by
// default "web_local/" of the workstation's data folder): the FTP server (tests/support/ServidorFtp;
// files in memory, only the user and password given, "demo"/"demo" by default, explicit TLS
// offered) that the program uploads to, and an https server (tests/support/ServidorHttp) that
// answers HEAD and GET of a path with the FTP server's file of that path (200) or 404, so that the
// program's check after the upload sees what was uploaded. Each file received is also written under DIR/archivos/ and announced on
// the console. A demo-only server: its login is printed, nothing else reaches it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>
#include <QThread>
#include <QUrl>
#include <csignal>

#include "platform/shell/Folders.h"
#include "support/ServidorFtp.h"
#include "support/ServidorHttp.h"

namespace {

volatile std::sig_atomic_t parar = 0;
void Para(int) { parar = 1; }

QByteArray Tipo(const QString& ruta) {
  const QString ext = QFileInfo(ruta).suffix().toLower();
  if (ext == QLatin1String("pdf")) return "application/pdf";
  if (ext == QLatin1String("htm") || ext == QLatin1String("html")) return "text/html";
  if (ext == QLatin1String("css")) return "text/css";
  if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return "image/jpeg";
  if (ext == QLatin1String("png")) return "image/png";
  if (ext == QLatin1String("txt")) return "text/plain";
  return "application/octet-stream";
}

// The FTP path of a request's target: its query left out, its escapes decoded.
QString RutaDePeticion(const QByteArray& destino) {
  const QByteArray ruta = destino.left(destino.indexOf('?') < 0 ? destino.size() : destino.indexOf('?'));
  return QUrl::fromPercentEncoding(ruta);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QString carpeta = QDir(shell::Folders().Path(shell::Folder::Data)).filePath(QStringLiteral("web_local"));
  int puertoFtp = 44321, puertoHttps = 44343;
  QString usuario = QStringLiteral("demo"), clave = QStringLiteral("demo");
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    const bool hayValor = i + 1 < args.size();
    if (args[i] == QLatin1String("--carpeta") && hayValor) {
      carpeta = args[++i];
    } else if (args[i] == QLatin1String("--puerto-ftp") && hayValor) {
      puertoFtp = args[++i].toInt();
    } else if (args[i] == QLatin1String("--puerto-https") && hayValor) {
      puertoHttps = args[++i].toInt();
    } else if (args[i] == QLatin1String("--usuario") && hayValor && !args[i + 1].isEmpty()) {
      usuario = args[++i];
    } else if (args[i] == QLatin1String("--clave") && hayValor) {
      clave = args[++i];
    } else {
      QTextStream(stderr) << "uso: qx_web_local [--carpeta DIR] [--puerto-ftp N] [--puerto-https N] [--usuario U] "
                             "[--clave C]\n";
      return 2;
    }
  }
  QDir().mkpath(carpeta);
  const QString recibidos = QDir(carpeta).filePath(QStringLiteral("archivos"));
  qxtest::AutoridadPrueba ca(carpeta, qxtest::AutoridadPrueba::Conservada{});
  qxtest::OpcionesFtp o;
  o.usuario = usuario;
  o.clave = clave;
  o.tls = &ca;
  qxtest::ServidorFtp ftp(o, puertoFtp);
  if (ftp.puerto() == 0) {
    QTextStream(stderr) << "no se pudo escuchar en 127.0.0.1:" << puertoFtp << "\n";
    return 1;
  }
  qxtest::ServidorHttp web(
      [&ftp](const qxtest::PeticionHttp& p) {
        qxtest::RespuestaHttpPrueba r;
        r.tipo = "text/plain; charset=utf-8";
        const bool cabeza = p.metodo == "HEAD";
        if (!cabeza && p.metodo != "GET") {
          r.estado = 405;
          r.cuerpo = "metodo no admitido\n";
          return r;
        }
        const QString ruta = RutaDePeticion(p.ruta);
        if (!ruta.startsWith(QLatin1Char('/')) || !ftp.HayArchivo(ruta)) {
          r.estado = 404;
          if (!cabeza) r.cuerpo = "no existe\n";
          return r;
        }
        r.tipo = Tipo(ruta);
        // A HEAD answer carries no body (its length is then announced as 0).
        if (!cabeza) r.cuerpo = ftp.Archivo(ruta);
        return r;
      },
      &ca, puertoHttps);
  if (web.puerto() == 0) {
    QTextStream(stderr) << "no se pudo escuchar en 127.0.0.1:" << puertoHttps << "\n";
    return 1;
  }
  std::signal(SIGINT, Para);
  std::signal(SIGTERM, Para);
  out << "Servidor FTP en 127.0.0.1:" << ftp.puerto() << "  usuario " << usuario << "  clave " << clave << "\n"
      << "Servidor https en 127.0.0.1:" << web.puerto() << "\n"
      << "Autoridad: " << ca.ArchivoCA() << "  (QX_ARCHIVO_CA_PUBLICACION)\n"
      << "Archivos en: " << recibidos << "\n";
  out.flush();
  // What was written of each file, so that a file uploaded again is written again.
  QMap<QString, QByteArray> escritos;
  while (!parar) {
    QThread::msleep(200);
    for (const QString& ruta : ftp.Archivos()) {
      const QByteArray datos = ftp.Archivo(ruta);
      const auto previo = escritos.constFind(ruta);
      if (previo != escritos.cend() && *previo == datos) continue;
      escritos.insert(ruta, datos);
      // The server's paths are absolute and normalised (no "." or ".." segment).
      const QString archivo = recibidos + ruta;
      QDir().mkpath(QFileInfo(archivo).absolutePath());
      QFile f(archivo);
      if (f.open(QIODevice::WriteOnly)) f.write(datos);
      out << "Recibido " << ruta << ": " << web.Url(QString::fromLatin1(QUrl::toPercentEncoding(ruta, "/"))) << "\n";
      out.flush();
    }
  }
  return 0;
}

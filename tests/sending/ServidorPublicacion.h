#pragma once
// The suite's web server of a test: an FTP server that takes the uploads (offering TLS, with the
// same authority's certificate as the https side) and an https server whose HEAD answers 200 for
// the files the FTP server holds, with the installation's publishing settings pointed at them and
// the customer code "0001" read from the statistics database (here the test's own database).
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "data/DB_Dll.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/ServidorFtp.h"
#include "support/ServidorHttp.h"

namespace qxtest {

struct ServidorPublicacion {
  explicit ServidorPublicacion(const BaseTemporal& base, const QString& codigo = QStringLiteral("0001")) {
    ModGlobal::Estado().DbDllEstadistica = std::make_unique<data::DB_Dll>();
    base.AbrirEn(*ModGlobal::Estado().DbDllEstadistica);
    ModGlobal::GrabaCfgTq(QStringLiteral("FTP_CODIGOCTA"), vb::Variant(codigo), QString(), false, QStringLiteral("VPS"), false);
    ca = std::make_unique<AutoridadPrueba>(dir.path() + QLatin1Char('/'));
    ftp = std::make_unique<ServidorFtp>(Opciones());
    web = std::make_unique<ServidorHttp>(
        [this](const PeticionHttp& p) {
          RespuestaHttpPrueba r;
          r.estado = ftp->HayArchivo(QUrl::fromPercentEncoding(p.ruta)) ? 200 : 404;
          return r;
        },
        ca.get());
    auto& a = ModGlobal::Estado().Instalacion;
    a.ServidorPublicacion = QStringLiteral("127.0.0.1:") + QString::number(web->puerto());
    a.PuertoPublicacion = QString::number(ftp->puerto());
    a.UsuarioPublicacion = QStringLiteral("pub");
    a.ClavePublicacion = QStringLiteral("x&y");
    a.ArchivoCAPublicacion = ca->ArchivoCA();
  }
  ~ServidorPublicacion() { ModGlobal::Estado().DbDllEstadistica.reset(); }
  ServidorPublicacion(const ServidorPublicacion&) = delete;
  ServidorPublicacion& operator=(const ServidorPublicacion&) = delete;

  // The FTP server's options: the account "pub", TLS offered.
  OpcionesFtp Opciones() const {
    return OpcionesFtp{.usuario = QStringLiteral("pub"), .clave = QStringLiteral("x&y"), .tls = ca.get()};
  }
  // An FTP server in place of the first one, with these options.
  void OtroFtp(const OpcionesFtp& opciones) {
    ftp = std::make_unique<ServidorFtp>(opciones);
    ModGlobal::Estado().Instalacion.PuertoPublicacion = QString::number(ftp->puerto());
  }
  // An FTP server in place of the first one that refuses these commands.
  void Rechaza(const QStringList& verbos) {
    OpcionesFtp o = Opciones();
    o.rechaza = verbos;
    OtroFtp(o);
  }
  // The https address of a path on the server.
  QString Direccion(const QString& ruta) const {
    return QStringLiteral("https://127.0.0.1:") + QString::number(web->puerto()) + ruta;
  }

  QTemporaryDir dir;
  std::unique_ptr<AutoridadPrueba> ca;
  std::unique_ptr<ServidorFtp> ftp;
  std::unique_ptr<ServidorHttp> web;
};

}  // namespace qxtest

#pragma once
// The tests' own mail server in place of the demo company's outgoing one: its TLS certificate
// from a test authority that the installation's CA file setting trusts, the company's mail port
// pointed at it, and the report definitions copied into the program's folder, where the export
// of a voucher's attachment finds them.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "platform/util/Sistema.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/ServidorHttp.h"
#include "support/ServidorSmtp.h"
#include "support/Support.h"

namespace qxtest {

struct CorreoLocal {
  explicit CorreoLocal(bool startTls = true) {
    const QDir fuente(BuildDir() + QStringLiteral("/src/app/"));
    for (const QString& n : fuente.entryList(QDir::Files))
      QFile::copy(fuente.filePath(n), QDir(util::CarpetaPrograma()).filePath(n));
    ca = std::make_unique<AutoridadPrueba>(dir.path());
    OpcionesSmtp o;
    o.autoridad = ca.get();
    o.ofreceStartTls = startTls;
    smtp = std::make_unique<ServidorSmtp>(o);
    ModGlobal::Estado().Instalacion.ArchivoCACorreo = ca->ArchivoCA();
    ModGlobal::GrabaCfg(QStringLiteral("email_puerto"), vb::Variant(QString::number(smtp->puerto())));
  }

  QTemporaryDir dir;
  std::unique_ptr<AutoridadPrueba> ca;
  std::unique_ptr<ServidorSmtp> smtp;
};

}  // namespace qxtest

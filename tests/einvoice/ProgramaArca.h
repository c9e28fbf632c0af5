#pragma once
// The program started by its user on the demo company (ProgramaDemo) with the tax authority's
// services on 127.0.0.1 configured as the configuration program writes them: the addresses, the
// issuer's CUIT, certificate and key, and the authority's file in the program folder.
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include "support/ServidorArca.h"
#include "voucher/form/ProgramaDemo.h"

namespace arcatest {

class ProgramaArca : public qxtest::ProgramaDemo {
 protected:
  void ArrancaConArca() {
    QFile::copy(ca.ArchivoCA(), puesto.CarpetaPrograma() + QStringLiteral("afip_ca_info.crt"));
    const QByteArray wsaa = arca.UrlWSAA().toUtf8(), wsfe = arca.UrlWSFE().toUtf8(), crt = cert.certificado.toUtf8(),
                     key = cert.clave.toUtf8();
    Arranca({{"WSAA_URL", wsaa.constData()},
             {"WSFE_URL", wsfe.constData()},
             {"WSFE_CUIT", "20-12345678-6"},
             {"RUTA_CRT", crt.constData()},
             {"RUTA_ARCHIVOPRIVADA", key.constData()}});
  }

  QTemporaryDir pki;
  qxtest::AutoridadPrueba ca{pki.path()};
  qxtest::AutoridadPrueba::Par cert = ca.EmiteCliente(QStringLiteral("emisor"), QStringLiteral("emisor"));
  qxtest::ServidorArca arca{ca, [this] { return puesto.reloj.Now(); }};
};

}  // namespace arcatest

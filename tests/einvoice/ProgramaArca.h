#pragma once
// The program started by its user on the demo company with the tax authority's services on
// 127.0.0.1 configured as the configuration program writes them: the addresses, the issuer's
// CUIT, certificate and key, and the authority's file in the program folder.
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

#include "einvoice/widgets/FrmDisplayFacturacionElectronica.h"
#include "support/ServidorArca.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/ProgramaDemo.h"

namespace arcatest {

// `Base` is the program's fixture the cases need: ProgramaDemo, or DemoAMano for the operator's
// keys.
template <class Base>
class ConArca : public Base {
 protected:
  // The program started with the authority's services at `wsaa` and `wsfe` (the stand-in's own
  // when empty) and the case's `claves`.
  void ArrancaConArca(std::initializer_list<std::pair<const char*, const char*>> claves = {}, QString wsaa = QString(),
                      QString wsfe = QString()) {
    QFile::copy(ca.ArchivoCA(), this->puesto.CarpetaPrograma() + QStringLiteral("afip_ca_info.crt"));
    if (wsaa.isEmpty()) wsaa = arca.UrlWSAA();
    if (wsfe.isEmpty()) wsfe = arca.UrlWSFE();
    const std::pair<const char*, QString> delServicio[] = {{"WSAA_URL", wsaa},
                                                           {"WSFE_URL", wsfe},
                                                           {"WSFE_CUIT", QStringLiteral("20-12345678-6")},
                                                           {"RUTA_CRT", cert.certificado},
                                                           {"RUTA_ARCHIVOPRIVADA", cert.clave}};
    for (const auto& [clave, valor] : delServicio) this->PoneClave(clave, valor);
    this->Arranca(claves);
  }

  QTemporaryDir pki;
  qxtest::AutoridadPrueba ca{pki.path()};
  qxtest::AutoridadPrueba::Par cert = ca.EmiteCliente(QStringLiteral("emisor"), QStringLiteral("emisor"));
  qxtest::ServidorArca arca{ca, [this] { return this->puesto.reloj.Now(); }};
};

class ProgramaArca : public ConArca<qxtest::ProgramaDemo> {};

// The counter user's keys on a company that issues electronic vouchers; the authorisation window
// the program leaves open is closed after each case.
class DemoArca : public ConArca<qxtest::DemoAMano> {
 protected:
  void SetUp() override {
    qxtest::ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'SI' WHERE CLAVE = 'USAFCELECTRONICA'"));
  }
  void TearDown() override {
    einvoice::FrmDisplayFacturacionElectronica::Libera();
    qxtest::DemoAMano::TearDown();
  }
};

}  // namespace arcatest

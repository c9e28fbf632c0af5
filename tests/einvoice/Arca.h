#pragma once
// The workstation of an electronic-invoicing test: the company database on the engine of the
// case (its settings written as the program writes them), the test's certificate authority with
// the issuer's certificate and key, the tax authority's services on 127.0.0.1 (ServidorArca, on
// the workstation's clock) and the authority's file in the program folder, where the program
// looks for it.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "einvoice/Componentes.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/ServidorArca.h"

namespace arcatest {

using qxtest::Motor;

inline const QString kCuit = QStringLiteral("20-12345678-6");
inline const QString kCuitPlano = QStringLiteral("20123456786");

struct Entorno {
  explicit Entorno(Motor motor) {
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase definicion;
    definicion.esquema = QStringList{QStringLiteral("tables"), QStringLiteral("views")};
    base = qxtest::BaseTemporal::Crear(motor, definicion, &motivo, &sinServidor);
    if (!base) {
      omitir = sinServidor && !qxtest::PgRequired();
      error = motivo;
      return;
    }
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    QFile::copy(ca.ArchivoCA(), puesto.CarpetaPrograma() + QStringLiteral("afip_ca_info.crt"));
    Cfg(QStringLiteral("WSAA_URL"), arca.UrlWSAA());
    Cfg(QStringLiteral("WSFE_URL"), arca.UrlWSFE());
    Cfg(QStringLiteral("WSFE_CUIT"), kCuit);
    Cfg(QStringLiteral("RUTA_CRT"), certificado.certificado);
    Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), certificado.clave);
  }

  // Writes a setting of group "DATOS" as the program does.
  void Cfg(const QString& clave, const QString& valor) { ModGlobal::GrabaCfg(clave, vb::Variant(valor)); }

  QString ArchivoTicket(const QString& sufijo = QString()) const {
    return puesto.CarpetaDatos() + kCuitPlano + sufijo + QStringLiteral(".xml");
  }

  // Every file under the workstation's folders whose bytes hold one of the texts, but `salvo`.
  QStringList ArchivosCon(const QStringList& textos, const QStringList& salvo) const {
    QStringList hallados;
    QDirIterator it(puesto.carpeta.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString ruta = it.next();
      if (salvo.contains(ruta)) continue;
      QFile f(ruta);
      if (!f.open(QIODevice::ReadOnly)) continue;
      const QByteArray datos = f.readAll();
      for (const QString& t : textos)
        if (!t.isEmpty() && datos.contains(t.toUtf8())) hallados << ruta;
    }
    return hallados;
  }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  bool omitir = false;
  QString error;
  // The authority's and the issuer's files, apart from the workstation's folders.
  QTemporaryDir pki;
  qxtest::AutoridadPrueba ca{pki.path()};
  qxtest::AutoridadPrueba::Par certificado = ca.EmiteCliente(QStringLiteral("emisor"), QStringLiteral("emisor ") + kCuitPlano);
  qxtest::ServidorArca arca{ca, [this] { return puesto.reloj.Now(); }};
};

// A factory whose components cannot be made.
class FabricaSinComponentes : public einvoice::FabricaComponentes {
 public:
  bool sinWSAA = true;
  std::shared_ptr<einvoice::WSAA> CreaWSAA(QString& error) override {
    if (!sinWSAA) return FabricaComponentes::CreaWSAA(error);
    error = QStringLiteral("Clase no registrada");
    return nullptr;
  }
  std::shared_ptr<einvoice::WSFEv1> CreaWSFEv1(QString& error) override {
    error = QStringLiteral("Clase no registrada");
    return nullptr;
  }
};

}  // namespace arcatest

// Declares `var` (arcatest::Entorno) or skips the case (no PostgreSQL server) or fails it.
#define ARCA_ENTORNO(var, motor)                                         \
  ::arcatest::Entorno var(motor);                                        \
  if (!var.base) {                                                       \
    if (var.omitir) GTEST_SKIP() << "no PostgreSQL server";             \
    FAIL() << "test database not made: " << var.error.toStdString();     \
  }

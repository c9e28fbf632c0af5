#pragma once
// For the tests of what the program tells of a failed transfer: a server certificate signed by
// itself, and the library's text that follows the program's sentence.
#include <QFile>
#include <QString>
#include <memory>
#include <string>

#include "support/ServidorHttp.h"

namespace qxtest {

// An authority in `carpeta` whose server shows the authority's own certificate: signed by itself,
// vouched for by no authority the program trusts.
inline std::unique_ptr<AutoridadPrueba> AutoridadAutofirmada(const QString& carpeta) {
  auto a = std::make_unique<AutoridadPrueba>(carpeta, AutoridadPrueba::Conservada{});
  QFile::remove(a->CertificadoServidor());
  QFile::remove(a->ClaveServidor());
  QFile::copy(a->ArchivoCA(), a->CertificadoServidor());
  QFile::copy(a->ClaveCA(), a->ClaveServidor());
  return a;
}

// The library's text after the program's sentence ("… (Detalle: <text>)"); empty when none.
inline std::string DetalleFallo(const QString& error) {
  const qsizetype i = error.indexOf(QStringLiteral(" (Detalle: "));
  return i < 0 ? std::string() : error.mid(i + 11).toStdString();
}

}  // namespace qxtest

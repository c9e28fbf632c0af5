#pragma once
// The provincial revenue agency's perception-rate service as a test meets it, on 127.0.0.1 over
// ServidorHttp (HTTPS with a test authority, or HTTP without one).
//
// The upload must be exactly what the agency expects: a POST to Url() with the multipart header
// naming the form's boundary, and a body that is, byte for byte, the three parts user, password
// and file (DFEServicioConsulta_<MD5 of the document>.xml holding the rate-query document of one
// taxpayer and one period). A body that is not is answered with a format error and its reason is
// kept (Rechazos). Then the user and password are checked, and the taxpayer's rate is answered
// (numeroComprobante and alicuotaPercepcion), or an error document (tipoError, mensajeError) for
// a taxpayer it does not know. `modo` makes it misbehave.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "support/ServidorHttp.h"

namespace qxtest {

class ServidorRentas {
 public:
  enum class Modo {
    Normal,
    Error,       // an error document (tipoError / mensajeError below) for every request
    Vacia,       // 200 with an empty body
    MalFormada,  // a proxy's HTML error page, status 502
    Truncada,    // announces the whole answer, sends half and closes
    Silencio,    // never answers (until the server goes)
    Larga        // the taxpayer's answer followed by more than 4096 characters of remarks
  };

  ServidorRentas(const QString& usuario, const QString& password, const AutoridadPrueba* autoridad = nullptr);
  ~ServidorRentas();

  QString Url() const { return http_->Url(QStringLiteral("/DFEServicioConsulta/ConsultaAlicuota")); }

  // The taxpayer's perception rate as the agency writes it ("3.00"); empty: not listed.
  void Alicuota(const QString& cuit, const QString& percepcion);
  void Falla(Modo modo);
  QString tipoError = QStringLiteral("VALIDACION");
  QString mensajeError = QStringLiteral("El servicio no esta disponible");

  struct Consulta {
    QString cuit, desde, hasta, archivo;
  };
  // The queries it accepted as well formed, in order.
  std::vector<Consulta> Consultas() const;
  // Why each request that was not well formed was refused.
  QStringList Rechazos() const;
  ServidorHttp& http() { return *http_; }

 private:
  RespuestaHttpPrueba Atiende(const PeticionHttp& p);

  QString usuario_, password_;
  mutable std::mutex m_;
  Modo modo_ = Modo::Normal;
  QMap<QString, QString> alicuotas_;
  std::vector<Consulta> consultas_;
  QStringList rechazos_;
  int numero_ = 5000;
  std::unique_ptr<ServidorHttp> http_;
};

}  // namespace qxtest

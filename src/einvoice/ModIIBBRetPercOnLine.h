#pragma once
// The provincial revenue agency's on-line perception-rate query: the rate-query document of one
// taxpayer and one period, uploaded as a file of a multipart form with the agency's user name and
// password and started as a POST on a transfer control; the caller polls the control and reads
// the answer.
//
// Settings of group "DATOS", read at every query: "UserRentas", "PasswordRentas" (sent only as the
// form's field, never logged or shown), "URLRentas" (the upload address), and for the connection
// "Rentas_SegundosConexion" and "Rentas_SegundosLlamada" (time limits; blank or not a positive
// number: 10 and 60 seconds) and "Rentas_ArchivoCA" (one more certificate-authority file to
// trust beside the system's, PEM; blank: none). The address must be https, since the password
// goes in the form, and the peer's certificate is always verified.
#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/net/Http.h"

namespace ModIIBBRetPercOnLine {

// The form's boundary as the request header names it, and the body's delimiter line.
inline const QString kLimite = QStringLiteral("---------------------------7d74e718a0548");

// The MD5 digest of the text's single-byte form (Windows-1252) as 32 upper-case hex digits.
QString DigestoMD5Texto(const QString& texto);

// The rate-query document of the CUIT (hyphens removed, trimmed) for the period (yyyyMMdd).
QString DocumentoConsulta(const QString& desde, const QString& hasta, const QString& cuit);
// The multipart body of the upload.
QByteArray CuerpoConsulta(const QString& usuario, const QString& password, const QString& documento);

// The transfer control's time limits and trusted authorities, from the settings.
net::OpcionesHttp OpcionesRentas();

// Starts the query on `Inet1` and returns at once. `FechaDesde` and `FechaHasta` are
// day/month/year texts. A date that is not one (13, type mismatch), an address that is not https
// or a request the control refuses to start raises vb::VbError.
void ConsultaAlicuotasRentas(net::Inet& Inet1, const QString& FechaDesde, const QString& FechaHasta, const QString& Cuit);

// The program's queries, one at a time, each on a control of its own: the voucher window starts
// one, polls it, reads its answer or gives it up.
class ConsultaEnLinea {
 public:
  ConsultaEnLinea();
  ~ConsultaEnLinea();
  void ConsultaAlicuotasRentas(const QString& FechaDesde, const QString& FechaHasta, const QString& Cuit);
  bool StillExecuting() const;
  // The answer's first `maximo` bytes as text (UTF-8); empty while it runs or when none came.
  QString GetChunk(int maximo);
  // Gives the running query up; its transfer ends in the background.
  void Cancela();

 private:
  std::unique_ptr<net::Inet> inet_;
  std::unique_ptr<net::Inet> abandonado_;
};

}  // namespace ModIIBBRetPercOnLine

#pragma once
// A front before the tax authority's stand-in, for the tests of answers lost on the way: an HTTPS
// server on 127.0.0.1 with the test's authority (the program trusts it as it trusts the
// stand-in) that forwards every request (method, path, body, SOAPAction and Content-Type) to the
// target and answers what the target answered. Told so, per SOAP operation (the first element of
// the request's soap:Body: "loginCms", "FECAESolicitar", "FEXAuthorize"...), it loses the answer
// of the next requests after the target processed them:
//   Corta    the whole body announced, half of it sent, the connection closed;
//   Demora   the answer held for `demoraMs` (set beyond the client's call limit);
//   Silencio no answer at all (the connection held until the front goes);
//   Http502  status 502 with a proxy's "502 Bad Gateway" page (HTML), as a proxy that lost the
//            target answers.
// A target that does not answer within ten seconds is answered 504, one that fails otherwise (its
// answer cut, the connection refused) 502, both with that page.
//
//   qxtest::ServidorArca arca(ca);
//   qxtest::FrenteArca frente(ca, arca.http().Url(QString()));
//   frente.Pierde("FECAESolicitar", qxtest::FrenteArca::Perdida::Corta);
//   ... the program's WSFE_URL is frente.Url("/wsfev1/service.asmx") ...
//   EXPECT_EQ(frente.Perdidos("FECAESolicitar"), 1);   // the stand-in authorised it all the same
#include <QString>
#include <map>
#include <memory>
#include <mutex>

#include "support/ServidorHttp.h"

namespace qxtest {

class FrenteArca {
 public:
  enum class Perdida {
    Ninguna,
    Corta,     // announces the whole body, sends half, closes
    Demora,    // answers only after `demoraMs`
    Silencio,  // never answers
    Http502    // answers 502 Bad Gateway with an HTML body
  };

  // `destino`: the target's base address ("https://127.0.0.1:<port>", e.g. arca.http().Url("")),
  // reached trusting the authority's certificate.
  FrenteArca(const AutoridadPrueba& ca, QString destino);
  ~FrenteArca();
  FrenteArca(const FrenteArca&) = delete;
  FrenteArca& operator=(const FrenteArca&) = delete;

  // The next `veces` requests of `operacion` (every one from now on when below 1) are forwarded
  // and their answers lost as `p` says; Perdida::Ninguna forwards them untouched again.
  void Pierde(const QString& operacion, Perdida p, int veces = 1, int demoraMs = 0);
  // "https://127.0.0.1:<the front's port>" + ruta, like ServidorHttp::Url.
  QString Url(const QString& ruta) const;
  // Requests of `operacion` forwarded to the target, and answers of them lost.
  int Reenviados(const QString& operacion) const;
  int Perdidos(const QString& operacion) const;

  ServidorHttp& http() { return *http_; }

 private:
  RespuestaHttpPrueba Atiende(const PeticionHttp& p);

  struct Regla {
    Perdida perdida = Perdida::Ninguna;
    int veces = 0;  // below 1: every request
    int demoraMs = 0;
  };
  QString destino_, archivoCA_;
  mutable std::mutex m_;
  std::map<QString, Regla> reglas_;
  std::map<QString, int> reenviados_, perdidos_;
  std::unique_ptr<ServidorHttp> http_;
};

}  // namespace qxtest

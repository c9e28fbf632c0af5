#pragma once
// The provincial revenue agency's on-line rate service, as the voucher window uses it: a request
// started in the background and polled until it ends (the e-invoicing part of the program brings
// the real client). The default answers at once with nothing, as an unreachable service does.
#include <QString>

namespace voucher {

class ServiciosRentas {
 public:
  virtual ~ServiciosRentas();
  // Starts the request of the taxpayer's rate for the period (d/m/yyyy texts); returns at once.
  virtual void ConsultaAlicuotasRentas(const QString& desde, const QString& hasta, const QString& cuit);
  // Whether the request is still running.
  virtual bool StillExecuting();
  // The answer read so far, at most `maximo` bytes as text.
  virtual QString GetChunk(int maximo);
  // Gives the request up (the operator cancelled, or it took too long).
  virtual void Cancela();

  static ServiciosRentas& Actual();
  // Puts `servicios` in use (nullptr: the default) and returns the one in use before.
  static ServiciosRentas* Instalar(ServiciosRentas* servicios);
};

}  // namespace voucher

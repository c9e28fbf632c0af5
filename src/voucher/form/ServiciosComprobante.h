#pragma once
// What the voucher window asks of the electronic invoicing, behind one small interface in this
// registry: the tax authority's service status and the electronic numbering check. The program
// registers the real one at start-up as it lands; tests register fakes
// (tests/support/ServiciosComprobanteFalso.h). With nothing registered the built-in one answers:
// no status ("ARCA sin configurar").
#include <QDateTime>
#include <QString>
#include <memory>

namespace voucher {

// The tax authority's service status (EstadoARCAInfo).
struct EstadoARCAInfo {
  bool OK = false;
  QString Estado;      // "ok", "con problemas", "sin respuesta", "sin configurar", "sin verificar"
  QString Mensaje;
  QString AppServer, DbServer, AuthServer;
  QString Servicio;
  QDateTime Verificado;  // invalid: never checked
};

class EstadoARCA {
 public:
  virtual ~EstadoARCA() = default;
  // The status, reusing one not older than `maxSegundos` unless forced; returns its OK flag.
  virtual bool IniciaVerificacionARCA(EstadoARCAInfo& estado, int forzar, const QString& servicio, int maxSegundos,
                                      int otro) = 0;
  virtual QString TextoEstadoARCA(const EstadoARCAInfo& estado) = 0;
  virtual QString DetalleEstadoARCA(const EstadoARCAInfo& estado) = 0;
  // The numbering check of the electronic points of sale of a base type.
  virtual void VerificaNumeracionFE(const QString& tipo) = 0;
};

class ServiciosComprobante {
 public:
  static ServiciosComprobante& Actual();

  std::shared_ptr<EstadoARCA> arca;

  // The registered one, else the built-in one.
  EstadoARCA& ARCA();

  // Nothing registered.
  void Reset();
};

}  // namespace voucher

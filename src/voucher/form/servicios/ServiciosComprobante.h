#pragma once
// What the voucher window asks of the electronic invoicing, behind one small interface in this
// registry: the tax authority's service status and the electronic numbering check. The program
// registers the real one at start-up as it lands; tests register fakes
// (tests/support/ServiciosComprobanteFalso.h). With nothing registered the built-in one answers:
// no status ("ARCA sin configurar").
#include <QDateTime>
#include <QString>
#include <memory>

#include "einvoice/ModEstadoARCA.h"

namespace voucher {

// The tax authority's service status (einvoice/ModEstadoARCA.h).
using EstadoARCAInfo = ModEstadoARCA::EstadoARCAInfo;

class EstadoARCA {
 public:
  virtual ~EstadoARCA() = default;
  // The status, reusing a general one not older than `segundosCache` unless forced; returns its
  // Operativo flag.
  virtual bool IniciaVerificacionARCA(EstadoARCAInfo& estado, int tipoComprobante, const QString& puntoVenta,
                                      int segundosCache, bool forzar) = 0;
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

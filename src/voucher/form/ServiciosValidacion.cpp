/*
 * Holds the default answers to the checks made around a voucher, chosen so that work goes on
 * without the real parts: the box is open, the printer setup succeeds, and names or numbers come
 * back empty. An installed implementation replaces them all through the vb::Ranura slot.
 */
#include "voucher/form/ServiciosValidacion.h"

#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosValidacion::~ServiciosValidacion() = default;

bool ServiciosValidacion::GeneraFacturaEnBaseAOtra(const QString&, const QString&, const QString&, const QString&,
                                                   const QString&) {
  return false;
}

// The cash register keeps no close rows in this schema yet: every box is open.
QString ServiciosValidacion::EstadoCaja(const QString&, const QString&) { return QStringLiteral("Abierto"); }

QString ServiciosValidacion::ObtieneImpresoraComprobante(const QString&, const QString&) { return QString(); }

bool ServiciosValidacion::ConfiguraImpresoraCpte(const QString&, const QString&) { return true; }

// Both reference arguments keep the caller's values; only the empty result says there is no
// number.
QString ServiciosValidacion::ConsultaNumeroFiscal(const QString&, const QString&, QString&, QString&) { return QString(); }

ServiciosValidacion& ServiciosValidacion::Actual() { return vb::Ranura<ServiciosValidacion>::La().Actual(); }

ServiciosValidacion* ServiciosValidacion::Instalar(ServiciosValidacion* servicios) {
  return vb::Ranura<ServiciosValidacion>::La().Instalar(servicios);
}

}  // namespace voucher

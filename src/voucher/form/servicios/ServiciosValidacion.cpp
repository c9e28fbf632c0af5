#include "voucher/form/servicios/ServiciosValidacion.h"

#include "platform/vb/Ranura.h"
#include "voucher/form/Renumeracion.h"

namespace voucher {

ServiciosValidacion::~ServiciosValidacion() = default;

// The main window's worker use of the renumbering: an instance whose fields stay empty (no date
// range, the source's type, every refusal shown), the same number and letter at the new point of
// sale.
bool ServiciosValidacion::GeneraFacturaEnBaseAOtra(const QString& tc, const QString& sucursal, const QString& numero,
                                                   const QString& letra, const QString& sucursalNueva) {
  MotorRenumera trabajo;
  QString sql;
  return trabajo.GeneraFacturaEnBaseAOtra(tc, sucursal, numero, letra, sucursalNueva, numero, letra, false, sql);
}

// The cash register keeps no close rows in this schema yet: every box is open.
QString ServiciosValidacion::EstadoCaja(const QString&, const QString&) { return QStringLiteral("Abierto"); }

QString ServiciosValidacion::ObtieneImpresoraComprobante(const QString&, const QString&) { return QString(); }

bool ServiciosValidacion::ConfiguraImpresoraCpte(const QString&, const QString&) { return true; }

QString ServiciosValidacion::ConsultaNumeroFiscal(const QString&, const QString&, QString&, QString&) { return QString(); }

ServiciosValidacion& ServiciosValidacion::Actual() { return vb::Ranura<ServiciosValidacion>::La().Actual(); }

ServiciosValidacion* ServiciosValidacion::Instalar(ServiciosValidacion* servicios) {
  return vb::Ranura<ServiciosValidacion>::La().Instalar(servicios);
}

}  // namespace voucher

/*
 * Answers the voucher window's questions about electronic invoicing when no service was
 * registered. The built-in service is made on the first request and kept in the same `arca`
 * pointer that a registered one occupies.
 */
#include "voucher/form/servicios/ServiciosComprobante.h"

#include "platform/vb/Ranura.h"

namespace voucher {

namespace {

class ARCASinServicio : public EstadoARCA {
 public:
  bool IniciaVerificacionARCA(EstadoARCAInfo& estado, int, const QString&, int, bool) override {
    // Clears the whole structure first, so nothing from an earlier query survives beside this code
    // and message; DetalleEstadoARCA later reads the message back from it.
    estado = EstadoARCAInfo();
    estado.Codigo = 4;
    estado.Mensaje = QStringLiteral("El servicio de ARCA no esta configurado en este puesto.");
    return false;
  }
  QString TextoEstadoARCA(const EstadoARCAInfo&) override { return QStringLiteral("ARCA sin configurar"); }
  QString DetalleEstadoARCA(const EstadoARCAInfo& estado) override { return estado.Mensaje; }
  void VerificaNumeracionFE(const QString&) override {}
};

}  // namespace

ServiciosComprobante& ServiciosComprobante::Actual() { return vb::Ranura<ServiciosComprobante>::La().Actual(); }

EstadoARCA& ServiciosComprobante::ARCA() {
  // From here on `arca` is no longer null, so a non-null pointer does not prove that a real
  // service was registered.
  if (!arca) arca = std::make_shared<ARCASinServicio>();
  return *arca;
}

void ServiciosComprobante::Reset() {
  arca.reset();
}

}  // namespace voucher

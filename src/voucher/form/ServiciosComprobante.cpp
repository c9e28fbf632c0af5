#include "voucher/form/ServiciosComprobante.h"

namespace voucher {

namespace {

class ARCASinServicio : public EstadoARCA {
 public:
  bool IniciaVerificacionARCA(EstadoARCAInfo& estado, int, const QString&, int, int) override {
    estado = EstadoARCAInfo();
    estado.Estado = QStringLiteral("sin configurar");
    estado.Mensaje = QStringLiteral("El servicio de ARCA no esta configurado en este puesto.");
    return false;
  }
  QString TextoEstadoARCA(const EstadoARCAInfo&) override { return QStringLiteral("ARCA sin configurar"); }
  QString DetalleEstadoARCA(const EstadoARCAInfo& estado) override { return estado.Mensaje; }
  void VerificaNumeracionFE(const QString&) override {}
};

class SinAutosave : public Autosave {
 public:
  bool HayAutosave() override { return false; }
  void ArchivaAutosave(const QString&) override {}
};

}  // namespace

ServiciosComprobante& ServiciosComprobante::Actual() {
  static ServiciosComprobante servicios;
  return servicios;
}

EstadoARCA& ServiciosComprobante::ARCA() {
  if (!arca) arca = std::make_shared<ARCASinServicio>();
  return *arca;
}

Autosave& ServiciosComprobante::AutoGuardado() {
  if (!autosave) autosave = std::make_shared<SinAutosave>();
  return *autosave;
}

void ServiciosComprobante::Reset() {
  arca.reset();
  autosave.reset();
}

}  // namespace voucher

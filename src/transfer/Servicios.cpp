#include "transfer/Servicios.h"

#include "transfer/QuivCloud.h"
#include "voucher/form/servicios/ServiciosNube.h"

namespace transfer {

namespace {

class NubeQuivCloud : public voucher::ServiciosNube {
 public:
  bool TransmiteComprobante(const QString& TC, const QString& IdComprobante, bool& ErrorBase) override {
    return QuivCloud::TransmiteComprobante(TC, IdComprobante, ErrorBase);
  }
  bool CreaTipoNotaPedido() override { return QuivCloud::CreaTipoNotaPedido(); }
};

}  // namespace

void RegistraServicios() {
  static NubeQuivCloud nube;
  voucher::ServiciosNube::Instalar(&nube);
}

}  // namespace transfer

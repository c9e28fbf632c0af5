#pragma once
// What the save asks of the pending-voucher selection that needs a window: the voucher an
// electronic note applies to, asked in FrmFiltroOCPend. Registered by the program at start-up
// (app::RegistraServicios); the other members are the built-in ones.
#include "voucher/form/servicios/ServiciosPendientes.h"

namespace voucher {

class PendientesVentana : public ServiciosPendientes {
 public:
  void PideComprobanteAplicado(bool EsExportacion, QString& Sucursal, QString& Numero, QString& Letra,
                               QString& TC) override;
};

}  // namespace voucher

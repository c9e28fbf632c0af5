#pragma once
// The export data of an electronic export invoice in the window frmDatosExportacion: the port
// VentanaDatosExportacion filled by the window (installed by app::RegistraServicios).
#include "einvoice/DatosExportacionARCA.h"

namespace einvoice {

class DatosExportacionVentana : public ModFacturacionElectronica::VentanaDatosExportacion {
 public:
  bool Pide(QObject* dueno, ModFacturacionElectronica::DatosExportacionFE& datos) override;
};

}  // namespace einvoice

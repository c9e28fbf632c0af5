#pragma once
// The export data of an electronic export invoice as the operator gives them in the export data
// window (frmDatosExportacion): asked at every save of such an invoice, before its transaction
// opens. The window belongs to the widgets part, which installs it at start-up
// (app::RegistraServicios); the built-in one has no window and gives no data.
#include <QString>

#include "einvoice/PasoElectronico.h"

class QObject;

namespace ModFacturacionElectronica {

class VentanaDatosExportacion {
 public:
  virtual ~VentanaDatosExportacion();

  // Shows the export data window modally over `dueno` (which keeps it, so that its lists keep
  // their choices for the next invoice), its three text boxes emptied first. True with `datos`
  // filled when the operator accepted them; false when the window was closed without accepting.
  virtual bool Pide(QObject* dueno, DatosExportacionFE& datos);

  static VentanaDatosExportacion& Actual();
  // Installs `v` (nullptr: the built-in one); answers the one installed before.
  static VentanaDatosExportacion* Instalar(VentanaDatosExportacion* v);
};

}  // namespace ModFacturacionElectronica

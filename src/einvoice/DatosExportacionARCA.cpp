/*
 * Keeps the current export data window in one program-wide slot, where a caller finds it and a
 * start-up step can replace it.
 */
#include "einvoice/DatosExportacionARCA.h"

#include "platform/vb/Ranura.h"

namespace ModFacturacionElectronica {

VentanaDatosExportacion::~VentanaDatosExportacion() = default;

// `datos` stays untouched, so it holds nothing usable after false.
bool VentanaDatosExportacion::Pide(QObject*, DatosExportacionFE&) { return false; }

VentanaDatosExportacion& VentanaDatosExportacion::Actual() { return vb::Ranura<VentanaDatosExportacion>::La().Actual(); }

VentanaDatosExportacion* VentanaDatosExportacion::Instalar(VentanaDatosExportacion* v) {
  return vb::Ranura<VentanaDatosExportacion>::La().Instalar(v);
}

}  // namespace ModFacturacionElectronica

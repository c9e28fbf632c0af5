/*
 * Resets state structs by assigning fresh ones, and recognises automatic invoicing from the
 * executable's name.
 */
#include "voucher/form/EstadoFrmMvVentas.h"

#include <QFileInfo>

#include "data/SesionDatos.h"

namespace voucher {

void EstadoComprobante::Reset() { *this = EstadoComprobante(); }

void EstadoInicio::Reset() { *this = EstadoInicio(); }

// Folder and last extension are dropped first, so only the file name counts:
// "C:/x/FacturacionAutomatica2.exe" matches.
bool EsFacturacionAutomatica(const QString& NombreEjecutable) {
  return QFileInfo(NombreEjecutable).completeBaseName().toLower().contains(QLatin1StringView("facturacionautomatica"));
}

bool EsFacturacionAutomatica() { return EsFacturacionAutomatica(data::SesionDatos::Actual().NombreEjecutable); }

}  // namespace voucher

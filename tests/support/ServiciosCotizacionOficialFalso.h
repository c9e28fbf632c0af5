#pragma once
// A fake of the tax authority's official exchange rate (voucher/form/servicios/ServiciosCotizacionOficial.h):
// it answers `cotizacion` (with `error` when not above 0) and records what it was asked.
// Install it with ServiciosCotizacionOficial::Instalar; the workstation's reset takes it away.
#include <QStringList>

#include "voucher/form/servicios/ServiciosCotizacionOficial.h"

namespace qxtest {

class CotizacionOficialFalsa : public voucher::ServiciosCotizacionOficial {
 public:
  double CotizacionOficial(const QString& Moneda, const QString& UnidadNegocio, const QString& Fecha,
                           QString& Error) override {
    consultas << Moneda + QLatin1Char('|') + UnidadNegocio + QLatin1Char('|') + Fecha;
    if (!(cotizacion > 0)) Error = error;
    return cotizacion;
  }
  double cotizacion = 0;
  QString error = QStringLiteral("Sin respuesta del servicio");
  QStringList consultas;
};

}  // namespace qxtest

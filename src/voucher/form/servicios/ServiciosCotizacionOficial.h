#pragma once
// The tax authority's official exchange rate (ModFacturacionElectronica.CotizacionOficial) as the
// save command's dollar-rate check asks for it. The electronic-invoicing part installs its own
// at start-up (the authority's web service with the business unit's certificate and access
// ticket); tests install fakes. With none installed there is no rate and the error text says
// that the service is not configured on this workstation.
#include <QString>

namespace voucher {

class ServiciosCotizacionOficial {
 public:
  virtual ~ServiciosCotizacionOficial() = default;
  // The official rate of `Moneda` (the authority's code, "DOL") for the date `Fecha` (yyyymmdd;
  // may be empty) with the certificate of `UnidadNegocio`; a value not above 0 and `Error` when
  // the authority gave none.
  virtual double CotizacionOficial(const QString& Moneda, const QString& UnidadNegocio, const QString& Fecha,
                                   QString& Error);

  // The one in use (the built-in one when none was installed).
  static ServiciosCotizacionOficial& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before; the
  // caller keeps ownership.
  static ServiciosCotizacionOficial* Instalar(ServiciosCotizacionOficial* servicios);
};

// The error text of the built-in service.
inline const QString kCotizacionOficialSinServicio =
    QStringLiteral("El servicio de cotizaciones de ARCA no esta configurado en este puesto.");

}  // namespace voucher

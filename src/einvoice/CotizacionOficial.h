#pragma once
// The tax authority's official exchange rate of one currency on one day, from the domestic
// electronic-voucher service. It logs in and connects as an authorisation does (ConexionARCA.h),
// on the same module components and access-ticket file, but quietly: no progress, no window, no
// window events, no health report. It raises nothing: every failure is a rate not above 0 and a
// message.
#include <QString>

namespace ModFacturacionElectronica {

// The rate of `Moneda` (the authority's code, "DOL") on `Fecha` (yyyymmdd; empty or today: the
// service's latest) with the certificate of `UnidadNegocio` (may be empty: the company's own).
// Above 0: the rate, `Mensaje` empty. Otherwise `Mensaje` says why.
double CotizacionOficial(const QString& Moneda, const QString& UnidadNegocio, const QString& Fecha, QString& Mensaje);

}  // namespace ModFacturacionElectronica

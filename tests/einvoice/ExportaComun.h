#pragma once
// The export invoice of the export authorisation's tests: the test's issuer, point of sale 5, two
// items of 100 and 200; and the workstation pointed at the stand-in's export service, its last
// invoice 41 and last request id 1000.
#include <QString>

#include "Arca.h"
#include "einvoice/RegistrosCpteElect.h"

namespace arcatest {

inline ModFacturacionElectronica::clsCpteElect FacturaExportacion(const QString& numero, const QString& moneda,
                                                                  const QString& cotizacion) {
  ModFacturacionElectronica::clsCpteElect c;
  c.TC = QStringLiteral("FC");
  c.Letra = QStringLiteral("E");
  c.Sucursal = QStringLiteral("0005");
  c.Numero = numero;
  c.tipoDocCliente = QStringLiteral("7");
  c.nroDocCliente = QStringLiteral("X-998877");
  c.fechaComprobante = QStringLiteral("20240115");
  c.importeTotal = vb::Currency(300);
  c.idMonedaAFIP = moneda;
  c.cotizacionMonedaAFIP = cotizacion;
  c.tipoExportacion = vb::Currency(1);
  c.paisDestino = vb::Currency(212);
  c.NombreCliente = QStringLiteral("Importadora del Norte LLC");
  c.cuitPaisCliente = QStringLiteral("55000002206");
  c.domicilioCliente = QStringLiteral("5th Avenue 100 New York");
  c.idImpositivo = QStringLiteral("98-7654321");
  c.incoterm = QStringLiteral("FOB");
  c.itemsFactura = QStringLiteral("A1|Caja de vinos|2|50|7|100|0@S1|Flete maritimo|1|200|98|200|0@");
  return c;
}

inline void PreparaExportacion(Entorno& e) {
  e.Cfg(QStringLiteral("WSFEX_URL"), e.arca.UrlWSFEX());
  e.arca.UltimoExportacion(19, 5, 41);
  e.arca.UltimoIdExportacion(1000);
}

}  // namespace arcatest

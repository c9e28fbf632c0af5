#pragma once
// The two plain records that carry one electronic voucher between the voucher save and the tax
// authority's services: `clsCpteElect`, the request (the voucher's identity, customer document,
// dates, currency, amounts by VAT rate, the SME credit-invoice data, the export data and the items
// text), and `ResCpteEleC`, the result (authorised or not, the CAE and its due date, or the
// operator's message).
//
// Public fields only, no behaviour: a new record holds false, 0 and empty texts. Dates are
// "yyyymmdd" texts or empty; amounts and rates are money rounded to 2 decimals by whoever fills
// them. One record per voucher, dropped after it.
#include <QString>
#include <cstdint>

#include "platform/vb/Currency.h"

namespace ModFacturacionElectronica {

class clsCpteElect {
 public:
  // SME credit invoice.
  bool pEsMiPyMEsFCE = false;  // an SME credit invoice or one of its notes
  QString CbuEmisor;           // the issuer's bank account key (an SME invoice "FC" only)
  QString CbuAliasEmisor;      // the issuer's bank account alias (kept empty)

  // The voucher.
  QString TC;        // base voucher type: "FC", "NC", "ND"
  QString Sucursal;  // point of sale, 4 digits
  QString Numero;    // number, 8 digits
  QString Letra;

  // The voucher a note applies to.
  QString TCAplicacion;
  QString SucursalAplicacion;  // 4 digits
  QString NumeroAplicacion;    // 8 digits
  QString FechaAplicacion;     // "yyyymmdd", empty when not found
  bool AplicacionMiPymeRechazado = false;
  QString SistemaDeTransmisionMiPymeFCE;  // "SCA", "ADC" or empty

  std::int16_t concepto = 0;     // 1 products, 2 services, 3 both
  QString idMonedaAFIP;          // "PES" or "DOL"
  QString cotizacionMonedaAFIP;  // three decimals

  // The customer and the dates.
  QString tipoDocCliente;  // the local document-type code
  QString nroDocCliente;
  QString fechaComprobante;
  QString fechaVencimientoPago;
  QString fechaServicioDesde;
  QString fechaServicioHasta;

  // Amounts.
  vb::Currency importeNetoGravado;
  vb::Currency importeNetoNoGravado;
  vb::Currency importeNetoGravadoBI1;
  vb::Currency importeIva1;
  vb::Currency AlicIva1;
  vb::Currency importeNetoGravadoBI2;
  vb::Currency importeIva2;
  vb::Currency AlicIva2;
  vb::Currency importeNetoGravadoBI3;
  vb::Currency importeIva3;
  vb::Currency AlicIva3;
  vb::Currency importeNetoGravadoBI4;  // the surcharge of customers not registered for VAT
  vb::Currency importeIva4;
  vb::Currency AlicIva4;
  vb::Currency importePercepciones;          // gross-income tax perceptions
  vb::Currency importePercepcionesElegible;  // always 0
  vb::Currency importePercepcionesIVA;
  vb::Currency importeImpuestosInternos;
  vb::Currency importeTributos;            // always 0
  vb::Currency importeOperacionesExentas;  // always 0
  vb::Currency importeTotal;

  QString CondIVACliente;  // the local VAT-condition code

  // Export vouchers.
  vb::Currency tipoExportacion;  // the tax authority's code, a whole number
  QString permisoExistente;      // the export permit indication; nothing fills it
  vb::Currency paisDestino;      // the tax authority's code, a whole number
  QString NombreCliente;
  QString cuitPaisCliente;
  QString domicilioCliente;
  QString idImpositivo;
  QString incoterm;
  QString nombrePaisDestino;
  QString nombreTipoExportacion;
  QString fechaPagoExportacion;
  QString itemsFactura;
};

class ResCpteEleC {
 public:
  bool success = false;  // the voucher was authorised
  QString mensaje;       // the operator's message when it was not ("ERROR EN LA NUMERACION..." renumbers)
  QString DetalleError;  // the progress log at the end of the authorisation
  QString Cae;
  QString vtoCae;
  QString UltimoNumero;  // the last number the tax authority authorised
};

}  // namespace ModFacturacionElectronica

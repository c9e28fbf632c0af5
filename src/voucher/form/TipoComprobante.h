#pragma once
// The voucher type of an entry of the type list CmbTC and the rules that follow from it alone.
//
// An entry is the type's description, thirty blanks and the type code in its last four
// characters ("Factura Contado" + 30 blanks + "FC-C"). PliegaTipo turns the code into its base
// type ("FC", "NC", "RM"...) and the flags of the variant chosen; codes outside the table come
// back as they stand. Everything compares without regard to letter case.
#include <QString>

namespace voucher {

struct EstadoComprobante;
struct EstadoInicio;

// What the folding of one entry gives.
struct VarianteTipo {
  QString base;                          // the base type code
  bool EsComprobanteElectronico = false;
  bool EsFacturaCreditoMiPyme = false;
  bool EsExportacionElectronica = false;
  bool EsFacturaContado = false;
  bool EsFacturaYRemito = false;
  bool EsFacturaAnticipo = false;
  bool EsRemitoTransporte = false;
  bool EsRemitoProformaContado = false;  // point of sale forced to "9999"
  bool EsRemitoTR = false;               // also sets the delivery-notes-only mode
};

// The type code of an entry: its last four characters, blanks trimmed at both ends.
QString CodigoDeEntrada(const QString& entrada);
// The entry without its last four characters, upper case, trimmed ("" for an entry of fewer
// than four characters).
QString DescripcionDeEntrada(const QString& entrada);
// An entry of the list: the caption, thirty blanks and the code.
QString EntradaTipo(const QString& caption, const QString& codigo);

// The folding of the entry. In the invoice-modification start mode the electronic flag is
// cleared again (the SME and export flags stay).
VarianteTipo PliegaTipo(const QString& entrada, bool modificacionFacturas = false);

// The variant's flags into the voucher's state, as reading the type box sets them (the transport
// delivery-note variant also sets the delivery-notes-only mode).
void AplicaVarianteTipo(const VarianteTipo& v, EstadoComprobante& comprobante, EstadoInicio& inicio);

// The window's caption for the entry: "Carga de Comprobantes" (in the invoice-modification mode
// "MODIFICACION de Comprobantes"), 25 blanks and the description of the entry.
QString CaptionCarga(const QString& entrada, bool modificacionFacturas);

// The letter of the default print destination: "B", "X" for proformas and tickets, "R" in the
// transport delivery-note mode (which wins).
QString LetraDestino(const QString& base, bool remitoTR);
// Whether the header's account box may take the final-consumer account: it holds nothing but
// blanks, or exactly the customers' title account (blanks trimmed on both sides, case ignored).
bool CuentaSinCliente(const QString& cuenta, const QString& tituloClientes);
// The proforma types whose VAT-exemption boxes follow the proforma VAT option.
bool EsTipoProforma(const QString& base);
// The start parameter names a mode that keeps the account tables the start-up chose.
bool ModoConTablasPropias(const QString& parametroAdicional);
// The entry of the type list is the invoice on a supplier's behalf, which is made out to a
// supplier's account: its first 30 characters, blanks trimmed, are "Factura por Cuenta y Orden"
// and its base type is "FC".
bool EsFacturaCuentaYOrden(const QString& entrada, const QString& base);

}  // namespace voucher

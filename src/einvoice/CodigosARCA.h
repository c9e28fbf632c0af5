#pragma once
// The tax authority's code tables as the system translates its own codes into them: voucher type
// and letter, the document types of TA_TIPODOCUMENTO, the customer's VAT condition and the VAT
// rates; and the barcode text printed on an authorised voucher, with its check digit.
//
// Plain functions without state. Text comparisons ignore letter case. Only CodigoTipoDocAFIP
// reads the database (the document type's description) and only CodigoBarrasCpte a setting
// ("CUIT" of group "DATOS").
#include <QString>
#include <cstdint>

namespace ModFacturacionElectronica {

// The authority's voucher-type code of a local type ("FC", "NC", "ND"; blanks around it ignored)
// and a letter (taken as it is): FCA 1, NDA 2, NCA 3, FCB 6 ... NCC 13, FCM 51 ... NCE 21; the
// SME credit-invoice codes 201 to 213 for the A, B and C rows when `miPyme` is set; 0 for any
// other type and letter.
std::int16_t CodigoTipoCpteAFIP(const QString& tipo, const QString& letra, bool miPyme);

// The authority's document-type code of a local one: "1" 80, "2" 86, "3" 96, "4" 89, "80" 80;
// any other by the description of its TA_TIPODOCUMENTO row without dots, blanks and underscores
// (CUIT 80, CUIL 86, CDI 87, LE 89, LC 90, CIEXTRANJERA 91, DNI 96, PASAPORTE 94); 99 otherwise.
std::int16_t CodigoTipoDocAFIP(const QString& tipoDocumento);

// The receiver's document as the authority is sent it, and so as the electronic record and the
// printed QR code name it: the type's code (CodigoTipoDocAFIP) and the number without "-", " ",
// "/" and "."; a DNI whose number is "0", "1", empty or begins with "99999" is a receiver not
// identified, 99 with number "0", and any type 99 goes with number "0".
struct DocumentoReceptor {
  std::int16_t tipo = 99;
  QString numero;
};
DocumentoReceptor DocumentoReceptorAFIP(const QString& tipoDocumento, const QString& numeroDocumento);

// The authority's receiver VAT-condition id (decimal text) of the customer's local VAT-condition
// code (its leading number, whole numbers only); empty text when it has none.
QString CodigoCondIVAReceptorAFIP(const QString& condicionIVA);

// The authority's VAT-rate id of a percentage (exact): 0 3, 10.5 4, 21 5, 27 6, 5 8, 2.5 9;
// 0 for any other.
std::int16_t CodigoAlicuotaIVAAFIP(double alicuota);

// The barcode text of an authorised voucher: the issuer's CUIT (setting "CUIT" without "-", " ",
// "." and "/"), the voucher-type code (at least two digits), the point of sale (at least four),
// the CAE and its due date as received, and the check digit of all that.
QString CodigoBarrasCpte(const QString& tipo, const QString& puntoVenta, const QString& letra, const QString& cae,
                         const QString& vencimientoCae, bool miPyme);

// The modulo-10 check digit (weights 3 and 1 from the left) of a text of digits; "0" for an empty
// text. Another character raises a type-mismatch error (13).
QString DigitoVerificador(const QString& digitos);

}  // namespace ModFacturacionElectronica

#pragma once
// The fiscal printer of the workstation. Which workstation has one is recorded in the file
// "Printers.Fis" of the program folder, written by another program of the suite: records of 585
// bytes of Windows-1252 text, the first field (254 bytes) the workstation key "PC|user", the
// second (150 bytes) the printer's model, the others not read here. No fiscal printer is driven
// by this program: the entry points of Stuff_PrnFiscal do nothing and answer empty texts.
#include <QString>

#include "platform/vb/Variant.h"
#include "voucher/form/servicios/ServiciosImpresion.h"

namespace ModGlobal {

// The fiscal-printer file's name and its record layout.
inline const QString kArchivoImpresorasFiscales = QStringLiteral("Printers.Fis");
inline constexpr int kLargoRegistroFiscal = 585;
inline constexpr int kLargoClaveFiscal = 254;
inline constexpr int kLargoModeloFiscal = 150;

// Sets `Hay` when a record of this workstation and Windows user (letter case ignored) names a
// printer model; otherwise leaves it as it came. A missing or unreadable file is no printer, and
// nothing is reported.
void HayImpresoraFiscal(bool& Hay);

// The value as text without its NUL characters, its characters of code 255 and its line feeds,
// and without leading or trailing blanks.
QString LimpiaTexto(const vb::Variant& Valor);

}  // namespace ModGlobal

namespace Stuff_PrnFiscal {

// Each one does nothing: there is no fiscal-printer protocol in this program.
QString ObtieneConfigImpresoraFiscal();
// The save's print of a voucher on the fiscal printer (the voucher, its totals, what was
// collected, the discount, the invoice a credit note applies to): `HayError` is left as the
// caller set it.
void ImprimeCpteFiscal(bool& HayError, const voucher::PedidoImpresionFiscal& Pedido);
QString ObtieneFechaFiscal();
// The fiscal printer's point of sale and next number: both left as they came.
QString ConsultaNumeroFiscal(const QString& Tipo, const QString& Letra, QString& Sucursal, QString& Numero);
void AbreImpresoraFiscal();

}  // namespace Stuff_PrnFiscal

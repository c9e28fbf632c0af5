#pragma once
// The kitchen-order ticket: a voucher printed to a "Comandera" destination goes, as ESC/POS
// commands, to the serial ticket printer of the workstation's station in Comanderas.cfg. A full
// ticket has every article line with quantity, unit price and amount and the total; a kitchen
// ticket ("** COCINA **") only the lines still to prepare whose article's routing letters
// (TalleDefault) hold "C", a bar ticket ("** BARRA **") only the lines still to invoice whose
// article holds "B"; neither has prices. Nothing is written to the database.
//
// No station: the operator is told that no printer is configured; a port that cannot be opened:
// the port's message, and nothing is printed; any other failure goes to the common error dialog
// under "ImprimeEnComandera" (Retry, Ignore, or close the port and leave).
#include <QString>

#include "platform/vb/Currency.h"
#include "printing/reports/ImpresoraComandas.h"

namespace ModImprimeEnComandera {

// TC "PE" for every order type, the voucher key, the destination ("Comandera", "Comandera :"
// and the station's name), the kitchen and bar flags.
void ImprimeEnComandera(const QString& TC, const QString& IdComprobante, const QString& Destino, bool Cocina,
                        bool Barra);

// The first (Ancho - 9) characters of the text left-aligned in (Ancho - 9), "$ ", and the amount
// with "###0.00" right-aligned in 7.
QString LineaConImporte(const QString& Texto, const vb::Currency& Importe, double Ancho);

}  // namespace ModImprimeEnComandera

namespace printing {

// The kitchen printer the program registers.
class ImpresoraComandasSerie : public ImpresoraComandas {
 public:
  void ImprimeEnComandera(const QString& TC, const QString& IdComprobante, const QString& Destino, bool Cocina,
                          bool Barra) override;
};

}  // namespace printing

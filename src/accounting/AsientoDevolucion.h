#pragma once
// The journal entry of a pending supplier credit note (or of a supplier debit note) as SQL text,
// built from the values of the supplier-return entry window: one MV_ASIENTOS insert per filled
// line (the supplier's line first), and for a credit note the mark of the returned voucher's
// supplier rows and the application of the note to it. Nothing runs here: the voucher save puts
// the entry number in place of the quoted "@AAAAAA@" and the note's number in place of
// "@NNNNNN@" and runs the text inside its own transaction. The accounts of lines 2 to 12 are
// stored as the configuration keys "NCPE_2" to "NCPE_12" on the way.
#include <QString>
#include <QStringList>
#include <array>

#include "platform/vb/Currency.h"

namespace data {
class DB_Dll;
}

namespace accounting {

// One line of the entry: the account and the two amount texts as the window shows them.
struct LineaNCPE {
  QString Cuenta, Debe, Haber;
};

// The window's values the entry is built from.
struct AsientoNCPE {
  QString Fecha, Sucursal, Numero, Letra, Concepto, Motivo;
  std::array<LineaNCPE, 12> Lineas;
  QString TotalDebe;  // the caption of the debit total
  QString TC = QStringLiteral("NCPE");
  QString Tc_O, Cpte_O;  // the returned voucher: its type; point of sale (4), number (8), letter
  QString TasaIVA;
  QString UnegFac;  // the business unit as the save passes it: between apostrophes, or "Null"
  QString CuentaProveedor;
  QString LadoProveedor = QStringLiteral("D");  // "D" pending credit note, "H" debit note
};

// The entry's text and the values of its header.
struct ResultadoNCPE {
  bool SinTipoRegistro = false;  // "NCPE" has no register type: nothing was built
  QString Periodo, Suc, Nro, Letra, Mes, Asiento;
  QStringList Sentencias;  // in order, empty entries included
  // The statements, each after one carriage return (the form the save reads).
  QString SqlTemp() const;
};

// The number written in the rows for a new entry.
inline const QString kMarcaNumero = QStringLiteral("@NNNNNN@");
inline const QString kMarcaAsiento = QStringLiteral("@AAAAAA@");

ResultadoNCPE ArmaAsientoNCPE(data::DB_Dll& db, const AsientoNCPE& a);

}  // namespace accounting

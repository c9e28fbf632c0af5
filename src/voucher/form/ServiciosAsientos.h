#pragma once
// What the entries of the voucher save ask of parts of the program built apart: the
// supplier-return entry window (FrmAsientoNDPRoNCPE), which builds the pending supplier credit
// note and its entry, and the cost-centre distribution (ClsCCosto) of the journal lines. The
// built-in ones build nothing: the window is left without saving (blank SqlTemp) and no journal
// line carries an account with cost centres.
#include <QString>
#include <QStringList>

#include "platform/vb/Currency.h"

namespace voucher {

// The entry window's values: filled before it is shown, read back when it closes.
struct AsientoNDPRoNCPE {
  // In.
  double TasaIVA = 0;
  QString FechaFac;
  QString UnegFac;        // the business unit as an SQL literal ("Null" as it is)
  bool NDPR = false;      // a debit note (true) or a pending credit note (false)
  vb::Currency ImporteFCC, ImporteOC;
  QString Proveedor, Concepto;
  QString Tc_O, Cpte_O;   // the origin voucher
  // Out: the SQL of the note and its entry with the placeholders "@NNNNNN@" (number) and
  // "@AAAAAA@" (entry number), blank when the window was left without saving; the note's key.
  QString SqlTemp;
  QString Suc, Nro, Letra;
};

class ServiciosAsientos {
 public:
  virtual ~ServiciosAsientos() = default;
  // FrmAsientoNDPRoNCPE: GenerarNDPRoNCPE with the values, shown modally, then discarded.
  virtual void FrmAsientoNDPRoNCPE(AsientoNDPRoNCPE& datos);
  // ClsCCosto.HayCuentasCC: whether journal-line inserts of the list carry accounts with cost
  // centres (the distribution keeps those lines).
  virtual bool HayCuentasCC(const QStringList& ListaDeSentencias);
  // ClsCCosto.SCriptCCosto: the MV_ASIENTOSCCOSTO inserts of the kept lines, each after "\r\n";
  // "CANCELADO" when the operator cancels.
  virtual QString SCriptCCosto(bool NumerarSecuencia, const QString& CCostoActual);

  // The one in use (the built-in one when none was installed).
  static ServiciosAsientos& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosAsientos* Instalar(ServiciosAsientos* servicios);
};

}  // namespace voucher

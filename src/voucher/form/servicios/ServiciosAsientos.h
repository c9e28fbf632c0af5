#pragma once
// What the entries of the voucher save ask of the accounting side of the save (cost centres and
// supplier-return entries): the supplier-return entry window (FrmAsientoNDPRoNCPE), which builds
// the pending supplier credit note and its entry, the cost-centre distribution (ClsCCosto) of the
// journal lines and the closed-reconciliation guard (ModConciliaciones.ValidaCuentasConc). The
// built-in ones build nothing: the window is left without saving (blank SqlTemp), no journal line
// carries an account with cost centres and no reconciliation blocks the save.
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
  // ModConciliaciones.ValidaCuentasConc: false when a journal line of the list falls on a
  // finished bank reconciliation (the guard has told the operator when MuestraMensaje).
  virtual bool ValidaCuentasConc(const QStringList& ListaDeSentencias, bool MuestraMensaje, bool Opcion, int Valor);

  // The one in use (the built-in one when none was installed).
  static ServiciosAsientos& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosAsientos* Instalar(ServiciosAsientos* servicios);
};

}  // namespace voucher

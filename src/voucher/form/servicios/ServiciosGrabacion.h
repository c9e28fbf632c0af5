#pragma once
// The points of the voucher save (Punto), told to the one in use as the save reaches them, so that
// a test can hold or end the program at a known place of the transaction; the built-in one does
// nothing there. What the save asks of the parts of the program built apart has a slot for each
// part: the cost centres, the reconciliation guard and the supplier-return entry
// (ServiciosAsientos.h), the voucher an electronic note applies to
// (ServiciosPendientes.h), the supervisor's approval
// (ServiciosAutorizacion.h), the fiscal printer (ServiciosImpresion.h) and the sale add-ons after
// the commit (ServiciosAdicionalesVenta.h).
#include <QString>
#include <QStringList>

namespace voucher {

class ServiciosGrabacion {
 public:
  virtual ~ServiciosGrabacion() = default;

  // The save reached a point of its transaction (their names are in voucher/save/GrabacionInterno.h);
  // the sentence list as it stands there.
  virtual void Punto(const QString& Nombre, QStringList& ListaDeSentencias);

  // The one in use (the built-in one when none was installed).
  static ServiciosGrabacion& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosGrabacion* Instalar(ServiciosGrabacion* servicios);
};

// The SQLite routines of the save's checks (TQ_ComprobantesVencidos); the program registers them
// once. TQ_ComprobantesVencidos (@TC, @Cuenta, @IdVendedor, @IdCond_Cpra_Vta): the account's
// open debts (VE_CPTES_IMPAGOS) that still owe more than nothing and whose date plus the days of
// the sale condition is before today, oldest first: TC, Sucursal, Numero, Letra, Importe, Saldo.
void RegistraRutinasGrabacion();

}  // namespace voucher

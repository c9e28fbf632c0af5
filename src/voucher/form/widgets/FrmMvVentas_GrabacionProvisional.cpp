// FrmMvVentas: neutral stand-ins of the save's steps that are not written yet. Each group moves
// to its own file when its step is written; the save reports every voucher as not saved until
// the save procedure is.
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

// =============================================================================================
// save procedure, script and commit
// =============================================================================================

void FrmMvVentas::ActualizarDatos() { Comprobante.ErrorValidacion = true; }
bool FrmMvVentas::FEExisteCpte(const QString&, const QString&) { return false; }
bool FrmMvVentas::FiltroCreditoExcedido(QString& SqlCreditoExcedido) {
  SqlCreditoExcedido.clear();
  return true;
}
bool FrmMvVentas::ClaveAutorizacion(const QString&, const QString&) { return true; }
bool FrmMvVentas::FiltroCptesVencidos() { return false; }
bool FrmMvVentas::BloqueaNotaPedido(bool, QString& Observaciones) {
  Observaciones.clear();
  return false;
}
void FrmMvVentas::AnulaPorErrorFiscal(const QString&, const QString&) {}

// =============================================================================================
// save-time checks, header row, trip, replacement scripts, server replay
// =============================================================================================

// =============================================================================================
// article, task, observation, reservation and source rows, save flags
// =============================================================================================


// =============================================================================================
// the entries: journal lines, sales entry, collection entry, customer balance
// =============================================================================================

}  // namespace voucher

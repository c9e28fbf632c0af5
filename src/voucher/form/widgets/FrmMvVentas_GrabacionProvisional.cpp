// FrmMvVentas: neutral stand-ins of the save's steps that are not written yet. Each group moves
// to its own file when its step is written; the save reports every voucher as not saved until
// the save procedure is.
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

// =============================================================================================
// save procedure, script and commit
// =============================================================================================


// =============================================================================================
// save-time checks, header row, trip, replacement scripts, server replay
// =============================================================================================

// =============================================================================================
// article, task, observation, reservation and source rows, save flags
// =============================================================================================


// =============================================================================================
// the entries: journal lines, sales entry, collection entry, customer balance
// =============================================================================================

void FrmMvVentas::ReiniciaAsiento() { Grabacion.Asiento = EstadoAsiento(); }
void FrmMvVentas::AgregaRenglonAsiento() {}
bool FrmMvVentas::AjusteRedondeoAsiento(const vb::Currency&, const vb::Currency&, QString&, vb::Currency&,
                                        QString&) {
  return false;
}
bool FrmMvVentas::ExisteCuentaEnConceptos(const QString&) { return false; }
vb::Currency FrmMvVentas::fnImpDtoConIVA() { return vb::Currency(); }
bool FrmMvVentas::AsientoVentasCpte() { return true; }
bool FrmMvVentas::AsientoCobranzaCpte() { return true; }
void FrmMvVentas::ActualizaAcumulador(QStringList&, const QString&) {}
void FrmMvVentas::DatosDevolucionProveedores() {}
void FrmMvVentas::ConciliaNCPE(QStringList&) {}
void FrmMvVentas::DescargarFormTotales() {}

}  // namespace voucher

#include "accounting/ServiciosContables.h"

#include "accounting/ModConciliaciones.h"
#include "session/ModGlobal.h"

namespace accounting {

ClsCCosto& ServiciosContables::CCosto() {
  // Made on first use and kept for the run.
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  if (!ccosto_) ccosto_ = std::make_unique<ClsCCosto>(db, ventana_);
  // The session's main object may have been made again since (a new session of the run).
  ccosto_->FijaBase(db);
  return *ccosto_;
}

void ServiciosContables::FrmAsientoNDPRoNCPE(voucher::AsientoNDPRoNCPE& datos) {
  datos.SqlTemp.clear();
  if (asiento_) asiento_(datos);
}

bool ServiciosContables::HayCuentasCC(const QStringList& ListaDeSentencias) {
  return CCosto().HayCuentasCC(ListaDeSentencias);
}

QString ServiciosContables::SCriptCCosto(bool NumerarSecuencia, const QString& CCostoActual) {
  return CCosto().SCriptCCosto(NumerarSecuencia, CCostoActual);
}

bool ServiciosContables::ValidaCuentasConc(const QStringList& ListaDeSentencias, bool MuestraMensaje, bool Opcion,
                                           int Valor) {
  return ModConciliaciones::ValidaCuentasConc(ModGlobal::Estado().DbDllPrincipal(), ListaDeSentencias, MuestraMensaje,
                                              Opcion, Valor);
}

}  // namespace accounting

#pragma once
// The task (service) cells of the sales voucher window's field validation: the branches of
// CampoValida for the task code ("IDTAREA": the task record into the row, its additional-data
// dialog where the task asks for one), the hours ("HORASESTIMADAS") and the hourly price
// ("VALORHORA"), each totalling the row and the voucher. Made for one branch on the window.
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

class CeldasTareas {
 public:
  explicit CeldasTareas(FrmMvVentas& ventana) : w(ventana) {}

  FrmMvVentas::FinRama RamaTarea(FrmMvVentas::LlamadaValidacion& v);
  FrmMvVentas::FinRama RamaHoras(FrmMvVentas::LlamadaValidacion& v);
  FrmMvVentas::FinRama RamaValorHora(FrmMvVentas::LlamadaValidacion& v);

 private:
  // The current task row totalled by the line letter of the header's condition.
  void TotalizaFilaTarea(const QString& IdTarea);

  FrmMvVentas& w;
};

}  // namespace voucher

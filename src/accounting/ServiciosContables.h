#pragma once
// The accounting side of the save as the program registers it in the save's slot
// (voucher::ServiciosAsientos): the cost-centre split of the journal lines through one ClsCCosto
// kept for the run, with the split window the factory makes, and the guard of finished
// reconciliations. The supplier-return entry stays the slot's built-in one.
#include <memory>

#include "accounting/ClsCCosto.h"
#include "accounting/VentanaCCosto.h"
#include "voucher/form/ServiciosAsientos.h"

namespace accounting {

class ServiciosContables : public voucher::ServiciosAsientos {
 public:
  explicit ServiciosContables(FabricaVentanaCCosto ventana) : ventana_(std::move(ventana)) {}

  bool HayCuentasCC(const QStringList& ListaDeSentencias) override;
  QString SCriptCCosto(bool NumerarSecuencia, const QString& CCostoActual) override;
  bool ValidaCuentasConc(const QStringList& ListaDeSentencias, bool MuestraMensaje, bool Opcion, int Valor) override;

 private:
  ClsCCosto& CCosto();

  FabricaVentanaCCosto ventana_;
  std::unique_ptr<ClsCCosto> ccosto_;
};

}  // namespace accounting

#pragma once
// The accounting side of the save as the program registers it in the save's slot
// (voucher::ServiciosAsientos): the cost-centre split of the journal lines through one ClsCCosto
// kept for the run, with the split window the factory makes, and the guard of finished
// reconciliations, and the supplier-return entry window the program shows before a return to a
// supplier is saved.
#include <functional>
#include <memory>

#include "accounting/ClsCCosto.h"
#include "accounting/VentanaCCosto.h"
#include "voucher/form/servicios/ServiciosAsientos.h"

namespace accounting {

// The supplier-return entry window run on the values: filled, shown modally, read back.
using VentanaAsientoNCPE = std::function<void(voucher::AsientoNDPRoNCPE& datos)>;

class ServiciosContables : public voucher::ServiciosAsientos {
 public:
  ServiciosContables(FabricaVentanaCCosto ventana, VentanaAsientoNCPE asiento)
      : ventana_(std::move(ventana)), asiento_(std::move(asiento)) {}

  void FrmAsientoNDPRoNCPE(voucher::AsientoNDPRoNCPE& datos) override;

  bool HayCuentasCC(const QStringList& ListaDeSentencias) override;
  QString SCriptCCosto(bool NumerarSecuencia, const QString& CCostoActual) override;
  bool ValidaCuentasConc(const QStringList& ListaDeSentencias, bool MuestraMensaje, bool Opcion, int Valor) override;

 private:
  ClsCCosto& CCosto();

  FabricaVentanaCCosto ventana_;
  VentanaAsientoNCPE asiento_;
  std::unique_ptr<ClsCCosto> ccosto_;
};

}  // namespace accounting

#pragma once
// What ClsCCosto asks of the cost-centre split window (FrmConfirmaCCosto, accounting/widgets),
// one window per journal line: load the account's split of the amount, say whether the operator
// must confirm it, show it modally, and write the split's MV_ASIENTOSCCOSTO inserts. The program
// makes the real window (RegistraVentanaCCosto); tests may hand a scripted split instead.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/vb/Currency.h"

namespace accounting {

class VentanaCCosto {
 public:
  virtual ~VentanaCCosto() = default;
  // CargarCcostos: the account's split of the amount (Dist: a distribution code instead of the
  // account's own; CCostoActual: an earlier split script to load instead of the default).
  virtual bool CargarCcostos(const QString& Cuenta, const vb::Currency& Importe, const QString& Dist,
                             const QString& CCostoActual) = 0;
  // gHayCCostos: a split was loaded.
  virtual bool HayCCostos() const = 0;
  // LblTitulo's caption.
  virtual void PoneTitulo(const QString& titulo) = 0;
  virtual bool Pideconfirmacion() = 0;
  // Shows the window modally; gCancelar afterwards.
  virtual bool MuestraYCancela() = 0;
  // The split's inserts, each followed by CR LF; SecuenciaCCosto is the shared counter (1 added
  // per insert unless it holds -1).
  virtual QString SCriptCCosto(const QString& Periodo, const QString& NumeroAsiento, const QString& DebeHaber,
                               const QString& TipoReg, const QString& Moneda, const QString& Fecha,
                               const QString& Secuencia, std::int16_t& SecuenciaCCosto) = 0;
};

using FabricaVentanaCCosto = std::function<std::unique_ptr<VentanaCCosto>()>;

}  // namespace accounting

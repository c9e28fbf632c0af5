#pragma once
// The progress notice of long operations (Dll_Display), as the layers below the windows see it:
// one instance for the run (ModGlobal.CartelProceso, kept by the session), made by the factory
// that the windows' library registers in ServiciosDatos. The protocol: CartelInicio once,
// CartelMostrar whenever there is something new to show (it reports whether the operator asked
// to cancel and lets pending events run), CartelCerrar at the end and on every way out.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace data {

class Cartel {
 public:
  virtual ~Cartel();
  virtual void CartelInicio(const QString& Titulo, bool PermiteCancelar) = 0;
  // A line not passed (nullopt) keeps its text; a null text (QString()) empties it.
  virtual void CartelMostrar(bool& Cancelado, const std::optional<QString>& L1 = std::nullopt,
                             const std::optional<QString>& l2 = std::nullopt,
                             const std::optional<QString>& l3 = std::nullopt) = 0;
  virtual void CartelCerrar() = 0;
  virtual void SetSiempre_Visible(bool valor) = 0;
};

using FabricaCartel = std::function<std::unique_ptr<Cartel>()>;

}  // namespace data

#pragma once
// The progress notice of long operations (Dll_Display), as the layers below the windows see it:
// one instance for the run (ModGlobal.CartelProceso, kept by the session), made by the factory
// that the windows' library registers in ServiciosDatos. The protocol: CartelInicio once,
// CartelMostrar whenever there is something new to show (it reports whether the operator asked
// to cancel and lets pending events run, at most every PasoCartel::kMs), CartelCerrar at the end
// and on every way out. A piece of work holds its notice in one AvisoProgreso, which closes it on
// every way out.
#include <QElapsedTimer>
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

// How often a notice asked many times a second is painted and lets pending events run: the
// first time after its start, then at most every kMs milliseconds. A notice asked for every
// record of a long read (twice a record by the export) spent more on painting and polling the
// window system than the work did on the record; between the times it paints, its lines take
// their text and its cancel is still reported at every ask.
class PasoCartel {
 public:
  static constexpr qint64 kMs = 50;
  // True when the notice is to paint and serve events now (the count restarts).
  bool Toca() {
    if (reloj_.isValid() && reloj_.elapsed() < kMs) return false;
    reloj_.start();
    return true;
  }
  // A new notice paints at its first ask.
  void Reinicia() { reloj_.invalidate(); }

 private:
  QElapsedTimer reloj_;
};

// The progress notice of one piece of work: opened (CartelInicio) when made and closed
// (CartelCerrar) when it goes, so that the notice closes when the work ends by any way: its
// end, an error, a cancel or an exception that leaves the work. Cerrar closes it before (a
// message that follows the work); closing is harmless when the notice is closed already, and a
// notice released meanwhile (the program's end) is not touched again. As CartelInicio and
// CartelCerrar report nothing, a failure of either is passed over.
class AvisoProgreso {
 public:
  AvisoProgreso(const std::shared_ptr<Cartel>& cartel, const QString& titulo, bool permiteCancelar);
  ~AvisoProgreso();
  AvisoProgreso(const AvisoProgreso&) = delete;
  AvisoProgreso& operator=(const AvisoProgreso&) = delete;

  // CartelMostrar of the notice (nothing once it is closed: Cancelado false).
  void Mostrar(bool& Cancelado, const std::optional<QString>& L1 = std::nullopt,
               const std::optional<QString>& l2 = std::nullopt, const std::optional<QString>& l3 = std::nullopt);
  void Cerrar();

 private:
  std::weak_ptr<Cartel> cartel_;
};

}  // namespace data

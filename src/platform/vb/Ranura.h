#pragma once
// A slot of the process: the place where the program reaches a service that another part of it
// provides (a later subsystem, a window, a test's fake). It holds the one installed (its owner
// keeps it alive) and the slot's built-in one, which serves while none is installed. The slot is
// made on first use and then enrols itself in the one list of the process (vb::ranuras), through
// which app::ReiniciaServicios puts every slot back as it was at the start of the process: nothing
// installed and the built-in one made again, its fields as new.
//
// A slot class keeps its own names and holds the slot in its .cpp:
//
//   ServiciosX& ServiciosX::Actual() { return vb::Ranura<ServiciosX>::La().Actual(); }
//   ServiciosX* ServiciosX::Instalar(ServiciosX* s) { return vb::Ranura<ServiciosX>::La().Instalar(s); }
//
// A registry that is filled member by member (no Instalar of its own) holds its one object the
// same way, as the slot's built-in one. The built-in one may be of a class of its own
// (Ranura<X, Propio>, Propio derived from X) or there may be none (Ranura<X, void>: nothing
// answers until one is installed).
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace vb {

// One slot of the process list.
struct RanuraInscripta {
  const std::type_info* clase = nullptr;  // the slot's class
  // Nothing installed, the built-in one made again.
  void (*reinicia)() = nullptr;
  // Nothing is installed.
  bool (*libre)() = nullptr;
  // Installs `servicio`, which points to an object of the slot's class (nullptr: none), and
  // returns the one installed before.
  void* (*instalar)(void* servicio) = nullptr;
};

namespace ranuras {

// Adds a slot to the list of the process (each slot does it once, when it is made).
void Inscribe(const RanuraInscripta& ranura);
// The slots of the process, in the order they were first made.
std::vector<RanuraInscripta> Inscriptas();
// Every slot of the list back to its built-in one. Each slot puts back only itself, so the order
// does not matter; a slot first made while this runs is new already.
void ReiniciaTodas();

}  // namespace ranuras

template <class X, class Propio = X>
class Ranura {
  static_assert(std::is_void_v<Propio> || std::is_base_of_v<X, Propio>, "the built-in one is an X");

 public:
  // The slot of X in the process, made (and enrolled) on first use.
  static Ranura& La() {
    static Ranura ranura;
    return ranura;
  }

  // The one in use: the one installed, else the built-in one.
  X& Actual()
    requires(!std::is_void_v<Propio>)
  {
    return instalado_ ? *instalado_ : *propio_;
  }
  // The one installed; nullptr while none is.
  X* Instalado() const { return instalado_; }
  // Puts `servicio` in use (nullptr: the built-in one) and returns the one installed before.
  X* Instalar(X* servicio) {
    X* antes = instalado_;
    instalado_ = servicio;
    return antes;
  }
  // Nothing installed, and the built-in one made again in its place (a reference to it that a
  // caller kept now reaches the new one).
  void Reinicia() {
    instalado_ = nullptr;
    if constexpr (!std::is_void_v<Propio>) propio_.emplace();
  }

  Ranura(const Ranura&) = delete;
  Ranura& operator=(const Ranura&) = delete;

 private:
  Ranura() {
    if constexpr (!std::is_void_v<Propio>) propio_.emplace();
    ranuras::Inscribe({&typeid(X), &ReiniciaLa, &LibreLa, &InstalaLa});
  }

  static void ReiniciaLa() { La().Reinicia(); }
  static bool LibreLa() { return La().Instalado() == nullptr; }
  static void* InstalaLa(void* servicio) { return La().Instalar(static_cast<X*>(servicio)); }

  struct SinPropio {};
  X* instalado_ = nullptr;
  std::optional<std::conditional_t<std::is_void_v<Propio>, SinPropio, Propio>> propio_;
};

}  // namespace vb

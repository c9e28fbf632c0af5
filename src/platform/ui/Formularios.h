#pragma once
// The program's windows by class name: a window that a routine opens only when the program has
// it (the card terminal, the instalment plans, the card data...) is registered here by the library
// that builds it, and the routine asks for a new one by its class name. A routine that finds no
// window of that class behaves as the program without it: it says so or treats the prompt as
// cancelled, as each routine decides. Saying so is one message, MensajeVentanaNoDisponible, told
// by AvisaVentanaNoDisponible; PideFormulario makes a window or tells it.
//
// One registry: ui::RegistroFormularios::Actual(), reset by app::ReiniciaServicios. Tests
// register their fakes in it.
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

namespace ui {

// A window made from the registry. Its own interface (the members a caller uses) is a class
// derived from this one that the caller casts to.
class Formulario {
 public:
  virtual ~Formulario() = default;
  // Shown modally (1) or not (0); a modal showing returns when the window hides or closes.
  virtual void Show(int modal) = 0;
  // Unloads the window; the caller releases it afterwards.
  virtual void Unload() {}
};

class RegistroFormularios {
 public:
  using Fabrica = std::function<std::shared_ptr<Formulario>()>;

  static RegistroFormularios& Actual();

  // The class names are compared without regard to case; a second registration replaces the first.
  void Registrar(const QString& clase, Fabrica fabrica);
  void Quitar(const QString& clase);
  bool Tiene(const QString& clase) const;
  // A new window of the class; nullptr when none is registered. The factory's errors pass through.
  std::shared_ptr<Formulario> Crear(const QString& clase) const;

  void Reset();

 private:
  QHash<QString, Fabrica> fabricas_;
};

// A new window of the class, or nullptr when the program has none or it cannot be made; it never
// reports an error.
std::shared_ptr<Formulario> CreaFormularioPorNombre(const QString& clase);

// A new window of the class as its interface T; nullptr when there is none or it is of another kind.
template <class T>
std::shared_ptr<T> CreaFormularioPorNombre(const QString& clase) {
  return std::dynamic_pointer_cast<T>(CreaFormularioPorNombre(clase));
}

// What the operator is told of a window this build of the program does not have yet:
// "La ventana <clase> no esta disponible en esta version".
QString MensajeVentanaNoDisponible(const QString& clase);
// Tells it through the current operator (information icon, title "Atencion").
void AvisaVentanaNoDisponible(const QString& clase);

// A new window of the class as its interface T; when the program has none (or it cannot be
// made), the operator is told so once and nullptr comes back.
template <class T>
std::shared_ptr<T> PideFormulario(const QString& clase) {
  std::shared_ptr<T> ventana = CreaFormularioPorNombre<T>(clase);
  if (!ventana) AvisaVentanaNoDisponible(clase);
  return ventana;
}

}  // namespace ui

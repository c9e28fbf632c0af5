/*
 * Keeps window factories in a hash by class name and turns a failed creation into a null pointer,
 * which callers can report to the operator as one message. Registering, removing, testing and
 * creating build their key with the same function, so they agree on names.
 */
#include "platform/ui/Formularios.h"

#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Ranura.h"

namespace ui {

namespace {
// Outer blanks are dropped too, so " FrmUno " and "frmuno" are one entry.
QString Clave(const QString& clase) { return clase.trimmed().toLower(); }
}  // namespace

RegistroFormularios& RegistroFormularios::Actual() { return vb::Ranura<RegistroFormularios>::La().Actual(); }

void RegistroFormularios::Registrar(const QString& clase, Fabrica fabrica) {
  // Calling an empty std::function throws, so registering one removes the entry instead, and Tiene
  // then answers false.
  if (!fabrica) {
    Quitar(clase);
    return;
  }
  fabricas_.insert(Clave(clase), std::move(fabrica));
}

void RegistroFormularios::Quitar(const QString& clase) { fabricas_.remove(Clave(clase)); }

bool RegistroFormularios::Tiene(const QString& clase) const { return fabricas_.contains(Clave(clase)); }

std::shared_ptr<Formulario> RegistroFormularios::Crear(const QString& clase) const {
  const auto it = fabricas_.constFind(Clave(clase));
  if (it == fabricas_.constEnd()) return nullptr;
  // The factory runs at every call, and may itself return nullptr.
  return (*it)();
}

void RegistroFormularios::Reset() { fabricas_.clear(); }

std::shared_ptr<Formulario> CreaFormularioPorNombre(const QString& clase) {
  try {
    return RegistroFormularios::Actual().Crear(clase);
  } catch (...) {
    // A window that cannot be made is a window the program does not have: the caller says so.
    return nullptr;
  }
}

QString MensajeVentanaNoDisponible(const QString& clase) {
  return QStringLiteral("La ventana ") + clase.trimmed() + QStringLiteral(" no esta disponible en esta version");
}

void AvisaVentanaNoDisponible(const QString& clase) {
  Operador::Actual().MsgBox(MensajeVentanaNoDisponible(clase), vbInformation, QStringLiteral("Atencion"));
}

}  // namespace ui

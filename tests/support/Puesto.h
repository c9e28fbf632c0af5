#pragma once
// The workstation of a test, for its life: every service of the process reset
// (app::ReiniciaServicios, the one reset), the program's folders in a temporary folder, the
// workstation "caja01" and its user "maria", the executable named QX_CARGAVTA, a clock that
// stands still, the scripted operator (failing on any box it was not told about), termination
// counted and ending the caller, pending events counted, and TEMP (where the common error log
// goes) in the temporary folder. Everything is put back when it goes.
//
//   TEST(Algo, Caso) {
//     qxtest::Puesto puesto;                      // or Puesto(opciones) for another day, names...
//     puesto.operador.Responder(...);
//   }
#include <QByteArray>
#include <QString>

#include "app/lib/Servicios.h"
#include "platform/ui/Hooks.h"

namespace qxtest {

inline const QString kNombrePC = QStringLiteral("caja01");
inline const QString kUsuarioSistema = QStringLiteral("maria");

class Puesto : public app::PuestoAislado {
 public:
  Puesto();
  explicit Puesto(const Opciones& opciones);
  ~Puesto();

  ui::TerminacionDePrueba terminacion;
  ui::DoEventsDePrueba eventos;

  // TEMP, with its closing "/".
  QString CarpetaTEMP() const;
  // The common error log's text (TQERR.LOG in TEMP; "" when the file does not exist).
  QString LogErrores() const;

 private:
  QByteArray tempAnterior_;
  bool habiaTemp_ = false;
};

}  // namespace qxtest

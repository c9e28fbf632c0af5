/*
 * Settles two questions that arise while voucher lines are entered, the equivalence and the
 * approval, without showing a dialog. Each accessor returns the registered object or makes the
 * built-in one on first use and keeps it in the same pointer.
 */
#include "voucher/form/servicios/ServiciosLineas.h"

#include "platform/vb/Ranura.h"
#include "platform/vb/Strings.h"

namespace voucher {

namespace {

class PropuestaAceptada : public PideEquivalencia {
 public:
  // Gives the proposal back unchanged, as if the operator had accepted it.
  QString Equiv(const QString&, const QString&, const QString& propuesta) override { return propuesta; }
};

// Without the approval dialog nobody can approve: the types that never ask pass, the others
// are refused.
class SinAutorizante : public AutorizacionComprobante {
 public:
  bool ClaveAutorizacion(VentanaComprobante&, const QString& tipo, const QString&) override {
    // Blanks and case are removed before comparing, so " fc " is refused like "FC".
    const QString t = vb::Trim(tipo).toUpper();
    // The list names what is refused and other types pass, so a new type that needs approval must
    // be added here.
    return !(t == QLatin1String("FC") || t == QLatin1String("ND") || t == QLatin1String("RM") ||
             t == QLatin1String("FP"));
  }
};

}  // namespace

ServiciosLineas& ServiciosLineas::Actual() { return vb::Ranura<ServiciosLineas>::La().Actual(); }

PideEquivalencia& ServiciosLineas::Equivalencia() {
  if (!equivalencia) equivalencia = std::make_shared<PropuestaAceptada>();
  return *equivalencia;
}

AutorizacionComprobante& ServiciosLineas::Autorizacion() {
  if (!autorizacion) autorizacion = std::make_shared<SinAutorizante>();
  return *autorizacion;
}

void ServiciosLineas::Reset() {
  // Drops registered and built-in objects alike. A reference taken earlier may then dangle, so ask
  // the accessor again; it makes a new built-in one.
  equivalencia.reset();
  autorizacion.reset();
}

}  // namespace voucher

// The module ast's values of the run.
#include "platform/vb/Error.h"
#include "platform/vb/Ranura.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"

namespace ast {

EstadoAst& EstadoAst::Actual() { return vb::Ranura<EstadoAst>::La().Actual(); }

ImpresorAsientos& EstadoAst::Impresor() const {
  // The printer must be set before this is called, since the method returns a reference and has no
  // empty result to give.
  if (!impresor) vb::Raise(91, QStringLiteral("ImpresorReportes"), QStringLiteral("Object variable or With block variable not set"));
  return *impresor;
}

// After this, Impresor raises its error until a printer is set again.
void EstadoAst::Reset() {
  niveles = NivelesPlanCuentas{};
  impresor.reset();
}

// Lives in ModGlobal's state, so Reset does not touch it.
std::int16_t& TalonarioActual() { return ModGlobal::Estado().TalonarioActual; }

NivelesPlanCuentas& Niveles() { return EstadoAst::Actual().niveles; }

}  // namespace ast

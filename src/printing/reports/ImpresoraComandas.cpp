/*
 * Holds the replaceable kitchen-order printer: Actual() answers the object in the slot and
 * Instalar swaps it, so an installed subclass that overrides ImprimeEnComandera takes the place of
 * the message shown here.
 */
#include "printing/reports/ImpresoraComandas.h"

#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Ranura.h"

namespace printing {

ImpresoraComandas::~ImpresoraComandas() = default;

void ImpresoraComandas::ImprimeEnComandera(const QString&, const QString&, const QString&, bool, bool) {
  ui::Operador::Actual().MsgBox(
      QStringLiteral("No se ha configurado una comandera en este equipo, verifiquelo y vuelva a intentarlo!!!"),
      ui::vbInformation);
}

ImpresoraComandas& ImpresoraComandas::Actual() { return vb::Ranura<ImpresoraComandas>::La().Actual(); }

ImpresoraComandas* ImpresoraComandas::Instalar(ImpresoraComandas* impresora) {
  return vb::Ranura<ImpresoraComandas>::La().Instalar(impresora);
}

}  // namespace printing

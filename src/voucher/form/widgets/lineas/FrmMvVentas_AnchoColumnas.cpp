// FrmMvVentas: the column widths of the three line grids, saved per user and applied again by
// the voucher's engine of widths (voucher/form/AnchosColumnas.h); the menu command that saves them.
#include "platform/ui/Operador.h"
#include "voucher/form/AnchosColumnas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::CargaAnchoColumnas() { AnchosColumnas::CargaAnchoColumnas(Cpte()); }

void FrmMvVentas::mnuGrabarAnchocol_Click() {
  AnchosColumnas::GrabaAnchoColumnas(Cpte());
  ui::Operador::Actual().MensajeTemporal(QStringLiteral("configuracion grabada"), QStringLiteral("ATENCION"), 0, 2);
}

}  // namespace voucher

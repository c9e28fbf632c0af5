// The header validation's move to the next field in the window's tab order, and the header
// fields' focus handler (the field that last had the focus, its not-yet-validated mark).
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "platform/vb/Strings.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::AvanzaCampo(QWidget* desde) {
  // The window's tab order (the installation's "Sec_" numbers placed by ObtieneTabIndex), from the
  // field after `desde`, skipping what cannot take the focus (disabled or hidden boxes).
  const std::vector<QWidget*> orden = OrdenTabulacionActual();
  const auto donde = std::find(orden.begin(), orden.end(), desde);
  if (donde == orden.end()) return;
  const size_t desdeIndice = static_cast<size_t>(donde - orden.begin());
  for (size_t i = 1; i < orden.size(); ++i) {
    QWidget* w = orden[(desdeIndice + i) % orden.size()];
    if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void FrmMvVentas::TXTFIELDS_GotFocus(int Index) {
  QLineEdit* campo = TXTFIELDS[static_cast<size_t>(Index)];
  CampoActual = campo;
  Inicio.IndiceCampoActual = Index;
  campo->setProperty("PendienteValidar", true);
}

}  // namespace voucher

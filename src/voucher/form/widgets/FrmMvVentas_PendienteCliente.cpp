// The header validation's move to the next field in the focus chain, and the header fields' focus
// handler (the field that last had the focus, its not-yet-validated mark).
#include <QComboBox>
#include <QLineEdit>

#include "platform/vb/Strings.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::AvanzaCampo(QWidget* desde) {
  if (QWidget* w = desde ? desde->nextInFocusChain() : nullptr) {
    // Skip what cannot take the focus (disabled or hidden boxes, labels).
    while (w != desde && (!w->isEnabled() || !w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))) w = w->nextInFocusChain();
    w->setFocus(Qt::TabFocusReason);
  }
}

void FrmMvVentas::TXTFIELDS_GotFocus(int Index) {
  QLineEdit* campo = TXTFIELDS[static_cast<size_t>(Index)];
  CampoActual = campo;
  Inicio.IndiceCampoActual = Index;
  campo->setProperty("PendienteValidar", true);
}

}  // namespace voucher

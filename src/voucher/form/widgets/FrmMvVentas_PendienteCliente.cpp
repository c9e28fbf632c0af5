// Routines of other parts of FrmMvVentas that the header validation calls, in their least form
// until their own part lands: the base voucher type of the chosen entry (FNTC), the entry state
// switch (DetalleOn), the move to the next field in the tab order, and the header fields' focus
// handler (the field that last had the focus, its not-yet-validated mark).
#include <QComboBox>
#include <QLineEdit>

#include "platform/vb/Strings.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

QString FrmMvVentas::FNTC() { return vb::Trim(vb::Right(CmbTC->currentText(), 4)).toUpper(); }

void FrmMvVentas::DetalleOn(bool Activo) {
  for (QLineEdit* t : TXTFIELDS) t->setEnabled(Activo || t == TXTFIELDS[0]);
}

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

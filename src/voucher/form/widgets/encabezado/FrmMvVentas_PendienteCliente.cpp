// The header validation's move to the next field in the window's keys' order, which Tab and
// Shift+Tab walk too, and the header fields' focus handler (the field that last had the focus,
// its not-yet-validated mark).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "platform/vb/Strings.h"
#include "voucher/form/OrdenTabulacion.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {

// The order Enter walks the header in: the tab order `orden`, with the boxes that the start mode
// or the voucher type opens right after the account: in a correction mode the voucher's own point
// of sale, number and letter, by which the stored voucher comes back; in a credit or debit note
// the applied voucher's. A box the installation placed by its "Sec_" number stays there.
std::vector<QWidget*> OrdenDeTeclas(FrmMvVentas& w, std::vector<QWidget*> orden) {
  const auto& i = w.Inicio;
  const bool correccion = i.EsModificacionFacturas || i.EsModificacionRecepcion || i.EsModificacionPedidos ||
                          i.EsModificacionRemitos || i.EsModificacionPresupuestos;
  std::vector<int> claves;
  if (correccion) {
    claves = {3, 4, 5};  // SUCURSAL, NUMERO, LETRA
  } else if (vb::IgualAAlguno(vb::Trim(w.FNTC()), {"NC", "ND"})) {
    claves = {6, 7, 8};  // AP_SUCURSAL, AP_NUMERO, AP_LETRA
  }
  const auto cuenta = std::find(orden.begin(), orden.end(), w.CampoEncabezado(QStringLiteral("CUENTA")));
  if (cuenta == orden.end()) return orden;
  int posicion = static_cast<int>(cuenta - orden.begin()) + 1;
  for (const int clave : claves) {
    QWidget* caja = w.CampoEncabezado(QString::fromLatin1(kCamposTabulacion[static_cast<size_t>(clave)]));
    if (!caja || i.NumerosTabulacion[static_cast<size_t>(clave)] > 0) continue;
    ColocaEnOrden(orden, caja, posicion++);
  }
  return orden;
}

}  // namespace

void FrmMvVentas::AvanzaCampo(QWidget* desde) { MueveFoco(desde, false); }

bool FrmMvVentas::MueveFoco(QWidget* desde, bool atras) {
  // The keys' order (the window's tab order, the installation's "Sec_" numbers placed by
  // ObtieneTabIndex, the boxes of the voucher type after the account), from the control after
  // `desde` (before it, backwards), skipping what cannot take the focus (disabled or hidden boxes).
  const std::vector<QWidget*> orden = OrdenDeTeclas(*this, OrdenTabulacionActual());
  const auto donde = std::find(orden.begin(), orden.end(), desde);
  if (donde == orden.end()) return false;
  const size_t n = orden.size();
  const size_t desdeIndice = static_cast<size_t>(donde - orden.begin());
  for (size_t i = 1; i < n; ++i) {
    QWidget* w = orden[(desdeIndice + (atras ? n - i : i)) % n];
    if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(atras ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      return true;
    }
  }
  return true;
}

bool FrmMvVentas::focusNextPrevChild(bool next) {
  // A control outside the keys' order (a side window's, a list's) moves as Qt moves it.
  QWidget* foco = QApplication::focusWidget();
  if (foco && isAncestorOf(foco) && MueveFoco(foco, !next)) return true;
  return QWidget::focusNextPrevChild(next);
}

void FrmMvVentas::TXTFIELDS_GotFocus(int Index) {
  QLineEdit* campo = TXTFIELDS[static_cast<size_t>(Index)];
  CampoActual = campo;
  Inicio.IndiceCampoActual = Index;
  campo->setProperty("PendienteValidar", true);
}

}  // namespace voucher

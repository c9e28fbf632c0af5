// The header fields' key and focus events of FrmMvVentas: Enter validates the field and moves to
// the next one, keys typed while a validation runs are dropped (at most 10 seconds, on the
// monotonic clock), leaving a field not yet validated validates it, the header code-search list
// writes its code back as if typed.
#include <QApplication>
#include <QLineEdit>

#include "controls/Rt_BusquedaCodigo.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "data/Pasos.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {

constexpr int kVbKeyReturn = 13;
constexpr qint64 kGuardaValidandoMs = 10000;
// The mark "not validated since it got the focus" of a header field (set by its GotFocus).


}  // namespace

void FrmMvVentas::TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift) {
  (void)Shift;
  QLineEdit* campo = TXTFIELDS[static_cast<size_t>(Index)];
  if (BusquedaCodigo1) BusquedaCodigo1->CodigoAnt = campo->text();
  if (KeyCode != kVbKeyReturn) return;
  Comprobante.ValidandoCampo = true;
  Cabecera.TickValidandoCampo = vb::Clock::Actual().TickMs();
  const QTime ahora = vb::Clock::Actual().Now().time();
  Comprobante.HoraValidandoCampo = static_cast<float>(ahora.msecsSinceStartOfDay()) / 1000.0f;
  CampoValida(campo);
  campo->setProperty("PendienteValidar", false);
  const QString dataField = vb::Trim(util::DataFieldDe(campo));
  const bool cuentaVacia = dataField.compare(QLatin1String("CUENTA"), Qt::CaseInsensitive) == 0 && campo->text().isEmpty();
  if (!Comprobante.ErrorValidacion && dataField.compare(QLatin1String("DOCUMENTONUMERO"), Qt::CaseInsensitive) != 0 &&
      !cuentaVacia) {
    AvanzaCampo(campo);
  }
  Comprobante.ValidandoCampo = false;
}

void FrmMvVentas::TXTFIELDS_KeyPress(int Index, int& KeyAscii) {
  (void)Index;
  if (Comprobante.ValidandoCampo) {
    if (vb::Clock::Actual().TickMs() - Cabecera.TickValidandoCampo > kGuardaValidandoMs) {
      Comprobante.ValidandoCampo = false;
    } else {
      KeyAscii = 0;
      return;
    }
  }
  if (KeyAscii == kVbKeyReturn) KeyAscii = 0;
}

void FrmMvVentas::TXTFIELDS_KeyUp(int Index, int& KeyCode, int Shift) {
  (void)Index;
  (void)KeyCode;
  (void)Shift;
}

void FrmMvVentas::TXTFIELDS_LostFocus(int Index) {
  data::IgnoraErrores([&] {  // the colours of a field that goes away do not matter
    TXTFIELDS[static_cast<size_t>(Index)]->setStyleSheet(QString());
  });
}

void FrmMvVentas::TXTFIELDS_Validate(int Index, bool& Cancel) {
  (void)Cancel;  // the focus always leaves
  QLineEdit* campo = TXTFIELDS[static_cast<size_t>(Index)];
  if (campo->property("PendienteValidar").toBool() && !vb::Trim(TextoCampo(QStringLiteral("NUMERO"))).isEmpty() &&
      !vb::Trim(campo->text()).isEmpty()) {
    CampoValida(campo);
  }
}

void FrmMvVentas::TxtCliente_KeyPress(int& KeyAscii) { KeyAscii = 0; }

}  // namespace voucher

// The header fields' key and focus events of FrmMvVentas: Enter validates the field and moves to
// the next one, keys that still reach a field while a validation runs are dropped (at most 10
// seconds, on the monotonic clock), leaving a field not yet validated validates it, every key
// released in a field opens or refreshes the code-search list under it, and a code chosen in the
// header's or the grids' code-search list is written back as if typed. The keys the operator types
// while an Enter or a chosen code is validated wait, and go on to the field the focus lands on.
#include <QApplication>
#include <QLineEdit>

#include "controls/Rt_BusquedaCodigo.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "data/Pasos.h"
#include "controls/widgets/Rt_BusquedaCodigoHost.h"
#include "controls/widgets/TeclasRetenidas.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {

constexpr int kVbKeyReturn = 13, kVbKeyEscape = 27;
constexpr int kVbKeyF1 = 112, kVbKeyF5 = 116, kVbKeyF12 = 123;
constexpr qint64 kGuardaValidandoMs = 10000;

}  // namespace

void FrmMvVentas::TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift) {
  (void)Shift;
  QLineEdit* campo = TXTFIELDS[static_cast<size_t>(Index)];
  if (BusquedaCodigo1) BusquedaCodigo1->CodigoAnt = campo->text();
  if (KeyCode != kVbKeyReturn) return;
  controls::TeclasRetenidas retenidas(this);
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
  (void)Shift;
  if (!BusquedaCodigo1) return;
  // The function keys are the window's commands (help, save, menus), taken by the key preview;
  // only F5 opens the list again.
  if (KeyCode >= kVbKeyF1 && KeyCode <= kVbKeyF12 && KeyCode != kVbKeyF5) return;
  QLineEdit* campo = TXTFIELDS[static_cast<size_t>(Index)];
  BusquedaCodigo1->gConnString = maestros::Principal().gConnString;
  BusquedaCodigo1->Usuario = ModGlobal::Estado().UsuarioActual;
  BusquedaCodigo1->Buscar = campo->text();
  Rt_BusquedaCodigo::MuestraBusqueda(*BusquedaCodigo1, *campo, KeyCode, QStringLiteral("0"));
}

void FrmMvVentas::BusquedaCodigo1_LostFocus() {
  data::IgnoraErrores([&] { BusquedaCodigo1->SetVisible(false); });  // a list that goes away does not matter
}

void FrmMvVentas::BusquedaCodigo2_LostFocus() {
  data::IgnoraErrores([&] { BusquedaCodigo2->SetVisible(false); });  // likewise
}

void FrmMvVentas::BusquedaCodigo1_CodigoSeleccionado() {
  controls::TeclasRetenidas retenidas(this);  // until the list has gone
  // Statement by statement: a field out of range or that cannot take the focus takes nothing.
  QLineEdit* campo = nullptr;
  data::IgnoraErrores([&] {
    campo = TXTFIELDS.at(static_cast<size_t>(Inicio.IndiceCampoActual));
    campo->setText(vb::Trim(BusquedaCodigo1->Codigo));
  });
  data::IgnoraErrores([&] {
    if (campo) campo->setFocus();
  });
  data::IgnoraErrores([&] {
    int enter = kVbKeyReturn;
    if (campo) TXTFIELDS_KeyDown(Inicio.IndiceCampoActual, enter, 0);
  });
  data::IgnoraErrores([&] { BusquedaCodigo1->SetVisible(false); });
}

void FrmMvVentas::BusquedaCodigo2_CodigoSeleccionado() {
  controls::TeclasRetenidas retenidas(this);  // likewise
  data::IgnoraErrores([&] {  // as above
    const QString codigo = vb::Trim(BusquedaCodigo2->Codigo);
    // An empty code is the search given up (Esc): the cell editor gives up its text as its own
    // Esc does, and the line keeps its code.
    int tecla = codigo.isEmpty() ? kVbKeyEscape : kVbKeyReturn;
    if (SSTab1->Tab() == 0) {
      TxtEdit->setText(codigo);
      TxtEdit->setFocus();
      TxtEdit_KeyDown(tecla, 0);
    } else if (SSTab1->Tab() == 1) {
      txtEdit2->setText(codigo);
      txtEdit2->setFocus();
      TxtEdit2_KeyDown(tecla, 0);
    }
  });
  data::IgnoraErrores([&] { BusquedaCodigo2->SetVisible(false); });
}

void FrmMvVentas::TXTFIELDS_LostFocus(int Index) {
  data::IgnoraErrores([&] {  // the colours of a field that goes away do not matter
    TXTFIELDS[static_cast<size_t>(Index)]->setStyleSheet(QString());
  });
}

void FrmMvVentas::TXTFIELDS_Validate(int Index, bool& Cancel) {
  (void)Cancel;  // the focus always leaves
  // Leaving a field while its Enter validates it (the validation fills, disables or leaves it)
  // validates nothing a second time: its boxes are shown once.
  if (Comprobante.ValidandoCampo) return;
  QLineEdit* campo = TXTFIELDS[static_cast<size_t>(Index)];
  if (campo->property("PendienteValidar").toBool() && !vb::Trim(TextoCampo(QStringLiteral("NUMERO"))).isEmpty() &&
      !vb::Trim(campo->text()).isEmpty()) {
    CampoValida(campo);
  }
}

void FrmMvVentas::TxtCliente_KeyPress(int& KeyAscii) { KeyAscii = 0; }

}  // namespace voucher

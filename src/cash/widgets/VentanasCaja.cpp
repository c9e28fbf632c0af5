#include "cash/widgets/VentanasCaja.h"

#include <QLineEdit>
#include <memory>

#include "cash/widgets/FrmFhOperativa.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/Pantallas.h"
#include "session/ModGlobal.h"
#include "voucher/form/ServiciosInicio.h"
#include "voucher/form/ServiciosMenus.h"

namespace cash {

namespace {

// The operating-date window of the run: made at its first opening and kept (hidden) for the
// later ones, so that a later opening shows the last text; whether a date was accepted lives as
// long as the run.
class InicioCaja : public voucher::ServiciosInicio {
 public:
  voucher::ServiciosInicio* previa = nullptr;

  QString PideFechaOperativa() override {
    if (!ventana_) {
      ventana_ = std::make_unique<FrmFhOperativa>();
      ventana_->Aceptar = aceptada_;
      ventana_->Form_Load();
    }
    ui::Operador::Actual().ShowModal(ventana_.get(), QStringLiteral("FrmFhOperativa"));
    aceptada_ = aceptada_ || ventana_->Aceptar;
    return ModGlobal::Estado().FechaOperativaActual;
  }
  bool HayImpresoraFiscal() override { return Previa().HayImpresoraFiscal(); }
  QString ObtieneFechaFiscal() override { return Previa().ObtieneFechaFiscal(); }
  bool CreaTipoNotaPedido() override { return Previa().CreaTipoNotaPedido(); }
  // A new run of the services (the program's start or a test's reset).
  void Reinicia() {
    ventana_.reset();
    aceptada_ = false;
  }

 private:
  voucher::ServiciosInicio& Previa() { return previa ? *previa : base_; }
  voucher::ServiciosInicio base_;
  std::unique_ptr<FrmFhOperativa> ventana_;
  bool aceptada_ = false;
};

}  // namespace

void RegistraVentanasCaja() {
  static InicioCaja inicio;
  inicio.Reinicia();
  voucher::ServiciosInicio* antes = voucher::ServiciosInicio::Instalar(&inicio);
  if (antes != &inicio) inicio.previa = antes;
}

void RegistraPantallas(ui::Pantallas& pantallas) {
  // The operating date proposed on the demo company at start-up.
  pantallas.Registrar({QStringLiteral("FrmFhOperativa"), QStringLiteral("La fecha operativa que propone el punto de venta"),
                       [] {
                         auto w = std::make_unique<FrmFhOperativa>();
                         w->Form_Load();
                         w->Aceptar = true;  // closing the screen's window does not end the program
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace cash

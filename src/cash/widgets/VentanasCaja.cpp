#include "cash/widgets/VentanasCaja.h"

#include <QLineEdit>
#include <memory>

#include "cash/widgets/FrmFhOperativa.h"
#include "cash/widgets/FrmSalidaCaja.h"
#include "cash/widgets/frmCierreZVentas.h"
#include "cash/widgets/frmModoTrabajo.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/Pantallas.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosInicio.h"
#include "voucher/form/servicios/ServiciosMenus.h"

namespace cash {

namespace {

// The operating-date window of the run: made at its first opening and kept (hidden) for the
// later ones, so that a later opening shows the last text; whether a date was accepted lives as
// long as the run.
class InicioCaja : public voucher::ServiciosInicio {
 public:
  voucher::ServiciosInicio* previa = nullptr;

  QString PideFechaOperativa(bool alIniciar) override {
    if (!ventana_) {
      ventana_ = std::make_unique<FrmFhOperativa>();
      ventana_->Aceptar = aceptada_;
      ventana_->Form_Load();
    }
    ventana_->AlIniciar = alIniciar;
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

// The windows of the "Operaciones" menu. The work-mode window lives for the run (only hidden).
class MenusCaja : public voucher::ServiciosMenus {
 public:
  voucher::ServiciosMenus* previa = nullptr;

  void ModoTrabajo() override {
    if (!modo_) {
      modo_ = std::make_unique<frmModoTrabajo>();
      modo_->Form_Load();
    }
    ui::Operador::Actual().ShowModal(modo_.get(), QStringLiteral("frmModoTrabajo"));
  }
  // Loaded at each opening, unloaded by "Salir".
  void CierreZVentas(const QString& FhOperativa, const QString& IdCaja) override {
    frmCierreZVentas w;
    w.FhOperativa = FhOperativa;
    w.IdCaja = IdCaja;
    w.Form_Load();
    ui::Operador::Actual().ShowModal(&w, QStringLiteral("frmCierreZVentas"));
  }
  void SalidaCaja(const QString& TC_DEFAULT, const QString& CUENTA_DEFAULT, const QString& Importe) override {
    FrmSalidaCaja w;
    w.TC_DEFAULT = TC_DEFAULT;
    w.CUENTA_DEFAULT = CUENTA_DEFAULT;
    w.Importe = Importe;
    w.Form_Load();
    ui::Operador::Actual().ShowModal(&w, QStringLiteral("FrmSalidaCaja"));
    w.Form_Unload();
  }
  void ArticulosRelacionados(const QString& jArt) override { Previa().ArticulosRelacionados(jArt); }
  void DatosReparto() override { Previa().DatosReparto(); }
  void Reinicia() { modo_.reset(); }

 private:
  voucher::ServiciosMenus& Previa() { return previa ? *previa : base_; }
  voucher::ServiciosMenus base_;
  std::unique_ptr<frmModoTrabajo> modo_;
};

}  // namespace

void RegistraVentanasCaja() {
  static MenusCaja menus;
  menus.Reinicia();
  voucher::ServiciosMenus* antesMenus = voucher::ServiciosMenus::Instalar(&menus);
  if (antesMenus != &menus) menus.previa = antesMenus;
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
  // The Z close of the demo's box 1 on the screens' day.
  pantallas.Registrar({QStringLiteral("frmCierreZVentas"), QStringLiteral("El cierre Z del dia de la caja del puesto"), [] {
                         if (ModGlobal::Estado().CajaActual.trimmed().isEmpty()) ModGlobal::Estado().CajaActual = QStringLiteral("1");
                         auto w = std::make_unique<frmCierreZVentas>();
                         w->IdCaja = QStringLiteral("1");
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // A withdrawal of the demo's movement book, as the menu opens it.
  pantallas.Registrar({QStringLiteral("FrmSalidaCaja"), QStringLiteral("Un egreso de caja con su asiento"), [] {
                         auto w = std::make_unique<FrmSalidaCaja>();
                         w->TC_DEFAULT = QStringLiteral("EGR");
                         w->CUENTA_DEFAULT = QStringLiteral("1.1.01");
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The work mode of a workstation without keys of its own.
  pantallas.Registrar({QStringLiteral("frmModoTrabajo"), QStringLiteral("El modo de trabajo de este equipo"), [] {
                         auto w = std::make_unique<frmModoTrabajo>();
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace cash

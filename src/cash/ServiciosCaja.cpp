#include "cash/ServiciosCaja.h"

#include "cash/CierreAperturaCaja.h"
#include "voucher/form/servicios/ServiciosValidacion.h"

namespace cash {

namespace {

// The header checks with the box state of the cash register; the rest as the one before.
class ValidacionCaja : public voucher::ServiciosValidacion {
 public:
  voucher::ServiciosValidacion* previa = nullptr;

  QString EstadoCaja(const QString& caja, const QString& fecha) override {
    return CierreAperturaCaja::EstadoCaja(caja, fecha);
  }
  bool GeneraFacturaEnBaseAOtra(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                                const QString& sucursalNueva) override {
    return Previa().GeneraFacturaEnBaseAOtra(tc, sucursal, numero, letra, sucursalNueva);
  }
  QString ObtieneImpresoraComprobante(const QString& tc, const QString& letra) override {
    return Previa().ObtieneImpresoraComprobante(tc, letra);
  }
  bool ConfiguraImpresoraCpte(const QString& tc, const QString& letra) override {
    return Previa().ConfiguraImpresoraCpte(tc, letra);
  }
  QString ConsultaNumeroFiscal(const QString& tc, const QString& letra, QString& sucursal, QString& numero) override {
    return Previa().ConsultaNumeroFiscal(tc, letra, sucursal, numero);
  }
  bool ControladorFiscalDisponible() override { return Previa().ControladorFiscalDisponible(); }

 private:
  // The one installed before, or the slot's built-in one (a base-class call).
  voucher::ServiciosValidacion& Previa() { return previa ? *previa : base_; }
  voucher::ServiciosValidacion base_;
};

}  // namespace

void RegistraServiciosCaja() {
  static ValidacionCaja validacion;
  voucher::ServiciosValidacion* antes = voucher::ServiciosValidacion::Instalar(&validacion);
  // Registering twice (a second start-up in one process) keeps the first chain.
  if (antes != &validacion) validacion.previa = antes;
}

}  // namespace cash

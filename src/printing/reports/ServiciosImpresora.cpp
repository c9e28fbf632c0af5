#include "printing/reports/ServiciosImpresora.h"

#include <cstdint>
#include <memory>

#include "printing/reports/ConfigImpresora.h"
#include "printing/reports/ImpresoraFiscal.h"
#include "printing/reports/ImpresorAsientos.h"
#include "voucher/form/servicios/ServiciosInicio.h"
#include "voucher/form/servicios/ServiciosValidacion.h"

namespace printing {

namespace {

class ValidacionImpresora : public voucher::ServiciosValidacion {
 public:
  // The default destination of the type and letter for this workstation and Windows user: the
  // copies asked for as 1, no lines, no destination of the caller's.
  QString ObtieneImpresoraComprobante(const QString& tc, const QString& letra) override {
    QString impresora;
    std::int16_t copias = 1;
    std::int16_t lineas = 0;
    QString destino;
    QString usuario;
    ModGlobal::ObtieneImpresoraComprobante(tc, letra, impresora, copias, lineas, destino, usuario);
    return destino;
  }
  bool ConfiguraImpresoraCpte(const QString& tc, const QString& letra) override {
    return ModGlobal::ConfiguraImpresoraCpte(tc, letra);
  }
  QString ConsultaNumeroFiscal(const QString& tc, const QString& letra, QString& sucursal, QString& numero) override {
    return Stuff_PrnFiscal::ConsultaNumeroFiscal(tc, letra, sucursal, numero);
  }
  // This platform has no driver for a fiscal controller.
  bool ControladorFiscalDisponible() override { return false; }
};

class InicioImpresora : public voucher::ServiciosInicio {
 public:
  bool HayImpresoraFiscal() override {
    bool hay = false;
    ModGlobal::HayImpresoraFiscal(hay);
    return hay;
  }
  QString ObtieneFechaFiscal() override { return Stuff_PrnFiscal::ObtieneFechaFiscal(); }
};

}  // namespace

void RegistraServiciosImpresora() {
  static ValidacionImpresora validacion;
  voucher::ServiciosValidacion::Instalar(&validacion);
  static InicioImpresora inicio;
  voucher::ServiciosInicio::Instalar(&inicio);
  // The entry print and the cash drawer print through the report printer (EstadoAst::Reset
  // empties the slot again).
  ast::EstadoAst::Actual().impresor = std::make_shared<ImpresorAsientosReportes>();
}

}  // namespace printing

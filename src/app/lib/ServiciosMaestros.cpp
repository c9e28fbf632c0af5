#include "app/lib/ServiciosMaestros.h"

#include <memory>

#include "lookup/maestros/Articulos.h"
#include "lookup/maestros/Cotizaciones.h"
#include "lookup/maestros/CuentasClientes.h"
#include "platform/ado/Recordset.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/TotalesDialogo.h"

namespace app {
namespace {

// ExisteArticulo with no scale label, list or supplier: the article's row (with its base unit)
// stands in `rs`.
bool Articulo(QString& codigo, ado::Recordset& rs, bool soloLectura, bool codigoBarraPrimero, const QString& tc,
              std::int16_t& modo) {
  bool porCodigoBarra = codigoBarraPrimero;
  QString descripcion, udBase, lote;
  double cantidad = 0;
  vb::Currency importe;
  return ModGlobal::ExisteArticulo(codigo, &rs, soloLectura, porCodigoBarra, descripcion, QString(), udBase, QString(),
                                   cantidad, importe, lote, tc, modo);
}

class MaestrosCargaSesion : public voucher::MaestrosCarga {
 public:
  bool ExisteArticulo(const QString& codigo, ado::Recordset& rs, bool soloLectura, bool codigoBarraPrimero,
                      const QString& tcSinUnidadNegocio, std::int16_t& modoUnidadNegocio) override {
    QString c = codigo;
    return Articulo(c, rs, soloLectura, codigoBarraPrimero, tcSinUnidadNegocio, modoUnidadNegocio);
  }
  bool ExisteCuenta(const QString& codigo, ado::Recordset& rs, bool soloLectura, bool porOpcional) override {
    QString c = codigo;
    return ModGlobal::ExisteCuenta(c, &rs, soloLectura, porOpcional);
  }
};

class PreciosSesion : public voucher::ServiciosPrecios {
 public:
  bool ExisteArticulo(QString& codigo, ado::Recordset& rs) override {
    std::int16_t modo = 2;  // pricing never refuses an article of another business unit
    return Articulo(codigo, rs, true, false, QString(), modo);
  }
  vb::Currency ObtieneCotizacion(QString& moneda, QString& fecha) override {
    return ModGlobal::ObtieneCotizacion(moneda, fecha);
  }
};

}  // namespace

void RegistraServiciosMaestros() {
  voucher::ServiciosCarga::Actual().maestros = std::make_shared<MaestrosCargaSesion>();
  voucher::ServiciosTotales::Actual().precios = std::make_shared<PreciosSesion>();
}

}  // namespace app

#pragma once
// What the stored-voucher loader (ClsCmnCptes::AsignarDatosComprobante) needs of the subsystems
// built above or beside the engine: the master-data look-ups (ModGlobal.ExisteArticulo,
// ModGlobal.ExisteCuenta), the letter rule of the voucher books (ast.LetraComprobante) and the
// stock traceability routine Stock.ValidaUnidadesFila. Each is a small
// interface; the subsystem that owns the routine implements it and registers it in
// ServiciosCarga::Actual() at start-up, tests register fakes (tests/support/ServiciosCargaFalsos.h).
// A routine asked for while nothing is registered raises vb::VbError 91 ("Object variable not
// set") into the caller's error handling.
#include <QString>
#include <cstdint>
#include <memory>

namespace ado {
class Recordset;
}
namespace ui {
class FlexGrid;
}

namespace voucher {

// Master-data look-ups: the lookups and master-data queries (src/lookup/maestros).
class MaestrosCarga {
 public:
  virtual ~MaestrosCarga() = default;
  // ModGlobal.ExisteArticulo with the arguments the loader passes (no scale label): the code,
  // the recordset that receives the article's V_MA_ARTICULOS row (plus IDUNIDAD as UDBASE) as its
  // current record, read-only, bar codes tried first or not, the voucher type that skips the
  // business-unit test (empty), and the business-unit mode in and out (0: an article of another
  // unit is told and not found; 1: nothing is shown, the mode becomes 2 and it is found).
  virtual bool ExisteArticulo(const QString& codigo, ado::Recordset& rs, bool soloLectura, bool codigoBarraPrimero,
                              const QString& tcSinUnidadNegocio, std::int16_t& modoUnidadNegocio) = 0;
  // ModGlobal.ExisteCuenta: the MA_CUENTAS row whose Codigo (CodigoOpcional with porOpcional) is
  // the code, left in rs.
  virtual bool ExisteCuenta(const QString& codigo, ado::Recordset& rs, bool soloLectura, bool porOpcional) = 0;
};

// The letter rule of the voucher books (ast.LetraComprobante).
class LetrasCarga {
 public:
  virtual ~LetrasCarga() = default;
  // The letter of a voucher for the company's and the customer's VAT condition codes.
  virtual QString LetraComprobante(const QString& condicionEmpresa, const QString& condicionCliente) = 0;
};

// The stock traceability routine of the loader (the program registers the unit rule of
// voucher/engine/UnidadesMedida.h).
class StockCarga {
 public:
  virtual ~StockCarga() = default;
  // Stock.ValidaUnidadesFila: columns 65, 66 and 67 of the grid's current row from its unit,
  // equivalent unit and quantity.
  virtual void ValidaUnidadesFila(ui::FlexGrid& MSFlexGrid2) = 0;
};

// The registry of the loader's services (one per run; Reset() empties it).
class ServiciosCarga {
 public:
  static ServiciosCarga& Actual();

  std::shared_ptr<MaestrosCarga> maestros;
  std::shared_ptr<LetrasCarga> letras;
  std::shared_ptr<StockCarga> stock;

  // The registered service, or vb::VbError 91 when there is none.
  MaestrosCarga& Maestros() const;
  LetrasCarga& Letras() const;
  StockCarga& Stock() const;

  void Reset();
};

}  // namespace voucher

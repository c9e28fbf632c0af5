#pragma once
// The program's Stock module registered for the life of a case, as app::RegistraServicios
// registers it: the inputs of V_MA_INSUMOS, and the number of an internal stock voucher from its
// book, moved past the highest stored one of its type, point of sale and letter when the book's
// number is already in V_MV_STOCK.
#include <memory>

#include "voucher/engine/ServiciosStock.h"

namespace qxtest {

class RegistraStockInsumos {
 public:
  RegistraStockInsumos() { voucher::ServiciosStock::Actual().stock = std::make_shared<voucher::TrazabilidadStock>(); }
  ~RegistraStockInsumos() { voucher::ServiciosStock::Actual().stock.reset(); }
  RegistraStockInsumos(const RegistraStockInsumos&) = delete;
  RegistraStockInsumos& operator=(const RegistraStockInsumos&) = delete;
};

}  // namespace qxtest

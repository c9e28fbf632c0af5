#pragma once
// Fakes of the stored-voucher loader's services (voucher/engine/ServiciosCarga.h), installed for
// the life of a ServiciosCargaDePrueba and removed at its end. The article and account look-ups
// read the test database's V_MA_ARTICULOS and MA_CUENTAS by code; codes in `otraUnidad` belong
// to another business unit. The letter follows the suite's rule (company 1: customer 1 "A",
// otherwise "B"; a company of another condition "C"). ValidaUnidadesFila records the rows it was called on and writes the row's
// quantity into column 67.
#include <QMap>
#include <QSet>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ServiciosCarga.h"

namespace qxtest {

class MaestrosDePrueba : public voucher::MaestrosCarga {
 public:
  QSet<QString> otraUnidad;  // trimmed codes
  bool ExisteArticulo(const QString& codigo, ado::Recordset& rs, bool, bool, const QString&, std::int16_t& modo) override {
    data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
    db.CierraRecordset(rs);
    db.AbrirRecordset(QStringLiteral("SELECT A.*, A.IDUNIDAD AS UDBASE FROM V_MA_ARTICULOS A WHERE LTRIM(RTRIM(IDARTICULO)) = ") +
                          db.SQLValue(vb::Variant(vb::Trim(codigo))),
                      rs);
    if (rs.State() == 0 || rs.Eof()) return false;
    if (otraUnidad.contains(vb::Trim(codigo))) {
      if (modo == 0) return false;
      modo = 2;
    }
    return true;
  }
  bool ExisteCuenta(const QString& codigo, ado::Recordset& rs, bool, bool) override {
    data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
    db.AbrirRecordset(QStringLiteral("SELECT * FROM MA_CUENTAS WHERE CODIGO = ") + db.SQLValue(vb::Variant(codigo)), rs);
    return rs.State() != 0 && !rs.Eof();
  }
};

class LetrasDePrueba : public voucher::LetrasCarga {
 public:
  QString LetraComprobante(const QString& empresa, const QString& cliente) override {
    if (vb::Trim(empresa) != QLatin1String("1")) return QStringLiteral("C");
    return vb::Trim(cliente) == QLatin1String("1") ? QStringLiteral("A") : QStringLiteral("B");
  }
};

class StockDePrueba : public voucher::StockCarga {
 public:
  std::vector<int> filasValidadas;
  void ValidaUnidadesFila(ui::FlexGrid& g) override {
    filasValidadas.push_back(g.Row());
    g.SetTextMatrix(g.Row(), 67, g.TextMatrix(g.Row(), 8));
  }
};

struct ServiciosCargaDePrueba {
  std::shared_ptr<MaestrosDePrueba> maestros = std::make_shared<MaestrosDePrueba>();
  std::shared_ptr<LetrasDePrueba> letras = std::make_shared<LetrasDePrueba>();
  std::shared_ptr<StockDePrueba> stock = std::make_shared<StockDePrueba>();
  ServiciosCargaDePrueba() {
    auto& s = voucher::ServiciosCarga::Actual();
    s.maestros = maestros;
    s.letras = letras;
    s.stock = stock;
  }
  ~ServiciosCargaDePrueba() { voucher::ServiciosCarga::Actual().Reset(); }
  ServiciosCargaDePrueba(const ServiciosCargaDePrueba&) = delete;
  ServiciosCargaDePrueba& operator=(const ServiciosCargaDePrueba&) = delete;
};

}  // namespace qxtest

#pragma once
// The Stock module as the stock traceability subsystem answers for articles made of inputs, until
// that subsystem lands: the inputs of V_MA_INSUMOS, and the number of an internal stock voucher
// from its book, moved past the highest stored one of its type, point of sale and letter when the
// book's number is already in V_MV_STOCK. Register it for the life of a case with
// RegistraStockInsumos.
#include <memory>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/engine/ast.h"

namespace qxtest {

class StockInsumosFalso : public voucher::TrazabilidadStock {
 public:
  bool IdArticuloTieneInsumos(const QString& IdArticulo, std::vector<voucher::InsumoArticulo>& lista,
                              bool soloVerifica) override {
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MA_INSUMOS WHERE IDARTICULO = ") +
                          db.SQLValue(vb::Variant(util::CodigoSQL(IdArticulo.trimmed(), 25))) +
                          QStringLiteral(" ORDER BY ID"),
                      rs);
    std::vector<voucher::InsumoArticulo> leidos;
    while (rs.State() != ado::adStateClosed && !rs.Eof()) {
      leidos.push_back({util::TextoCampo(rs.Fields(QStringLiteral("IDARTICULOINSUMO"))),
                        util::TextoCampo(rs.Fields(QStringLiteral("IDUNIDADINSUMO"))),
                        util::TextoANumero(util::TextoCampo(rs.Fields(QStringLiteral("CANTIDAD"))))});
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    const bool hay = !leidos.empty();
    if (!soloVerifica) {
      lista = leidos;
      lista.push_back({});
    }
    return hay;
  }

  QString AsignarNumeroComprobante(const QString& TC, const QString& Sucursal, const QString& Letra) override {
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    QString tc = TC, sucursal = Sucursal, numero, letra = QStringLiteral("*") + Letra;
    bool modifica = false;
    ast::Obtener_Nro_Comprobante(tc, sucursal, numero, letra, modifica, false, QString(),
                                 ModGlobal::Estado().UnidadNegocioActual, true);
    sucursal = QString::number(vb::Val(sucursal)).rightJustified(4, QLatin1Char('0'));
    numero = QString::number(vb::Val(numero)).rightJustified(8, QLatin1Char('0'));
    const QString tcLit = db.SQLValue(vb::Variant(util::CodigoSQL(TC, 4)));
    const auto dato = [&](const QString& sql) {
      ado::Recordset rs;
      db.AbrirRecordset(sql, rs);
      QString v;
      if (rs.State() != ado::adStateClosed && !rs.Eof()) v = util::TextoCampo(rs.Fields(0));
      db.CierraRecordset(rs);
      return v;
    };
    if (!dato(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_STOCK WHERE TC = ") + tcLit +
              QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(vb::Variant(sucursal + numero + Letra)))
             .isEmpty()) {
      const QString ultimo = dato(QStringLiteral("SELECT MAX(IDCOMPROBANTE) FROM V_MV_STOCK WHERE TC = ") + tcLit +
                                  QStringLiteral(" AND IDCOMPROBANTE LIKE ") +
                                  db.SQLValue(vb::Variant(sucursal + QStringLiteral("%") + Letra)));
      numero = QString::number(static_cast<qint64>(vb::Val(ultimo.mid(4, 8))) + 1).rightJustified(8, QLatin1Char('0'));
    }
    return sucursal + numero + Letra;
  }
};

// Registers a StockInsumosFalso for the life of the object.
class RegistraStockInsumos {
 public:
  RegistraStockInsumos() { voucher::ServiciosStock::Actual().stock = std::make_shared<StockInsumosFalso>(); }
  ~RegistraStockInsumos() { voucher::ServiciosStock::Actual().stock.reset(); }
  RegistraStockInsumos(const RegistraStockInsumos&) = delete;
  RegistraStockInsumos& operator=(const RegistraStockInsumos&) = delete;
};

}  // namespace qxtest

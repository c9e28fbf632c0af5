#pragma once
// ClsCCosto: the cost-centre split of the voucher save's journal lines. HayCuentasCC collects the
// journal-line inserts of the save's sentence list whose account carries cost centres;
// SCriptCCosto takes them one by one through a fresh split window (VentanaCCosto) and returns
// their MV_ASIENTOSCCOSTO inserts, or "CANCELADO" when the operator cancels a split.
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "accounting/VentanaCCosto.h"
#include "platform/vb/Currency.h"

namespace data {
class DB_Dll;
}

namespace accounting {

struct RenglonCCosto {
  QString Cuenta;
  QString CCosto;
  float Porcentaje = 0;
  vb::Currency Importe;
  QString Periodo, NumeroAsiento, DebeHaber, TipoReg, Moneda, Fecha, TC, Sucursal, Numero, Letra, Secuencia;
};

class ClsCCosto {
 public:
  ClsCCosto(data::DB_Dll& db, FabricaVentanaCCosto ventana) : db_(&db), ventana_(std::move(ventana)) {}
  // The database object the lookups use from now on.
  void FijaBase(data::DB_Dll& db) { db_ = &db; }

  bool HayCuentasCC(const QStringList& ListaDeSentencias);
  QString SCriptCCosto(bool NumerarSecuencia, const QString& CCostoActual);

  // Whether the account carries cost centres: rows in MA_CUENTASCCOSTO, or a CC_DIST in
  // MA_CUENTAS.
  bool CuentaConCCostos(const QString& cuenta);
  // The same for several accounts (trimmed codes) in one read: those that carry cost centres.
  // Nothing when the one read cannot tell (it failed, or the engine matched a code other than one
  // asked, comparing more loosely): each account is then looked up apart.
  std::optional<QSet<QString>> CuentasConCCostos(const QStringList& cuentas);

  // The lines of the last collection (element 0 unused, as the class keeps them).
  const std::vector<RenglonCCosto>& RenglonesCC() const { return renglones_; }
  std::int16_t SecuenciaCCosto() const { return secuencia_; }

 private:
  data::DB_Dll* db_;
  FabricaVentanaCCosto ventana_;
  std::vector<RenglonCCosto> renglones_{RenglonCCosto{}};
  std::int16_t secuencia_ = 0;
};

}  // namespace accounting

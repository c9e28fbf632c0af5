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

  // The second way of splitting, over journal lines given apart from the save's sentences (the
  // placeholders "@@@@9999" for the entry number and "@@@@8888" for the sequence stand bare where
  // the number goes):
  // HayCuentasCC2 collects the one line of LineaVariables, nine fields each ended by "|"
  // (account, amount, side, currency, date, voucher type, point of sale, number, letter), when
  // its account carries cost centres; the fields taken leave LineaVariables (an account without
  // cost centres leaves only its own). The entry number comes from the first insert of
  // CCostoActual, else the placeholder. Frm is not read.
  bool HayCuentasCC2(QString& LineaVariables, const void* Frm, const QString& CCostoActual);
  // Both placeholders of sTmp filled: the entry number and the sequence counter as it stands
  // ("0" outside a SCriptCCosto run); sTmp holds the result as well.
  QString ActualizaHayCuentasCC2(QString& sTmp, const QString& Asiento) const;
  // The inserts of the collected lines' own split (a centre and a percentage above 0), numbered
  // by line, the last line's first, each followed by CR LF.
  QString SCriptCCosto2() const;
  // The stored split of one journal line read back from MV_ASIENTOSCCOSTO and collected (the
  // voucher's TC, Suc, Nro and Letra copied into each line), rebuilt as inserts, each between
  // two CR, under NewNroAsiento and NewPeriodo when given and with the placeholder sequence.
  // With no row of the sequence, BuscaSinSecuencia reads every row of the line.
  QString LeeCCosto(const QString& Periodo, const QString& Mes, const QString& Asiento, const QString& Cuenta,
                    const QString& Secuencia, const QString& TipoReg, const QString& TC, const QString& Suc,
                    const QString& Nro, const QString& Letra, const QString& NewNroAsiento, const QString& NewPeriodo,
                    bool BuscaSinSecuencia);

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

  static const QString kMarcaAsiento;    // "@@@@9999"
  static const QString kMarcaSecuencia;  // "@@@@8888"

 private:
  // One MV_ASIENTOSCCOSTO insert of a line with its split, under the given sequence.
  QString SentenciaCCosto(const RenglonCCosto& r, const QString& secuencia) const;

  data::DB_Dll* db_;
  FabricaVentanaCCosto ventana_;
  std::vector<RenglonCCosto> renglones_{RenglonCCosto{}};
  std::int16_t secuencia_ = 0;
};

}  // namespace accounting

#pragma once
// What the program stored on a test database while a case ran, judged once the case is over
// against the masters and the stock rules, independently of the program's own conversions:
//
// - every stock movement row (V_MV_STOCK) written or changed holds in CANTIDADUD its CANTIDAD
//   expressed in the article's base unit, with CANTIDAD's sign, and names that base unit;
// - no source voucher (delivery note, order, budget) that stands has given the standing vouchers
//   more of an article than it held, both sides counted in the article's base unit;
// - the stock on hand (STK_SALDOS) of each article and deposit changed by what its movements
//   changed (rows deleted during the case included).
//
// The base unit is the article's (V_MA_ARTICULOS.IDUNIDAD; the unit a stored row names as its
// base only for an article the masters do not hold). The quantities are converted by the
// article's equivalences (S_TA_EQUIV: one IDUNIDAD of the article is COEFICIENTE units of
// IDUNIDAD_EQUIV; a coefficient that is not above 0 counts as no equivalence): the same unit,
// else the stored direction (multiply), else the reverse one (divide); a quantity whose unit has
// no equivalence to the base is not judged.
//
//   ChequeoGuardado guardado(*base);   // right after the database is made
//   ... the case drives the program ...
//   guardado.Verifica();               // one failure that lists every finding
//
// It reads through the database object's own connection: what the program committed.
#include <QMap>
#include <QString>
#include <QStringList>

namespace qxtest {

class BaseTemporal;

class ChequeoGuardado {
 public:
  // What `base` holds now: the start of the case.
  explicit ChequeoGuardado(const BaseTemporal& base);

  // What was stored since that does not hold, one readable line each (empty when all holds).
  QStringList Hallazgos() const;
  // The findings as one failure of the case.
  void Verifica() const;

  // Stock movement rows, by ID: the text of the columns judged.
  using FirmasStock = QMap<qint64, QString>;
  // Per source voucher and article ("TC|IDCOMPROBANTE|IDARTICULO"): the text of its lines and
  // of what the standing vouchers took of it.
  using FirmasOrigenes = QMap<QString, QString>;
  // Per article and deposit ("IDARTICULO|IDDEPOSITO"): a quantity.
  using Cantidades = QMap<QString, double>;

 private:
  const BaseTemporal* base_;
  FirmasStock stock_;
  FirmasOrigenes origenes_;
  Cantidades saldos_;       // STK_SALDOS.CANTIDADUD
  Cantidades movimientos_;  // the sum of ISNULL(CANTIDADUD, CANTIDAD) of the rows with a deposit
};

}  // namespace qxtest

#pragma once
// The numbers a save takes from what is stored without reserving them: the journal entry numbers
// of its MV_ASIENTOS rows and the numbers of the internal stock vouchers ("PE") of its V_MV_STOCK
// rows. Each writer of such a row records the number here as it writes the row; the numbering
// guard of the save (voucher/form/GuardasNumeracion.h) then writes one MV_NUMEROS_TOMADOS row per
// number, so that two workstations that drew one number collide on a duplicate key.
#include <QString>
#include <QStringList>
#include <vector>

namespace voucher::guardas {

// The guard's classes of numbers.
inline const QString kClaseAsiento = QStringLiteral("AS");       // journal entry
inline const QString kClaseComprobante = QStringLiteral("CPTE");  // internal stock voucher
// The internal stock vouchers whose numbers are guarded.
inline const QStringList kTiposGuardados = {QStringLiteral("PE")};

// One number a save takes.
struct NumeroTomado {
  QString clase;  // kClaseAsiento or kClaseComprobante
  QString clave;  // the guard's key within its class
  // "AS": the entry's month, period, register (trimmed; its "ÿRS" form as empty) and number.
  int mes = 0;
  qint64 periodo = 0;
  QString tipoReg;
  qint64 asiento = 0;
  // "CPTE": the voucher type (four characters) and identifier.
  QString tc, idComprobante;

  bool operator<(const NumeroTomado& o) const { return clase != o.clase ? clase < o.clase : clave < o.clave; }
  bool operator==(const NumeroTomado& o) const { return clase == o.clase && clave == o.clave; }
};

// The numbers of one save, each once (all the lines of one entry are one number), in key order.
class RegistroNumeros {
 public:
  // A journal line written with these values of MES_OPERATIVO, PERIODO, TIPO_REG and
  // [NUMERO ASIENTO] (the texts its literals hold): its entry. A line whose month, period or
  // number is not a whole number takes none.
  void Asiento(const QString& mes, const QString& periodo, const QString& tipoReg, const QString& numero);
  // A stock row of the voucher `tc` / `idComprobante`: that voucher, when it is of a guarded type.
  void Comprobante(const QString& tc, const QString& idComprobante);

  const std::vector<NumeroTomado>& Numeros() const { return numeros_; }

 private:
  void Agrega(NumeroTomado t);
  std::vector<NumeroTomado> numeros_;
};

}  // namespace voucher::guardas

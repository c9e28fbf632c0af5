/*
 * Collects the numbers one save takes, as a sorted list without duplicates. The two public entry
 * points normalise their texts, drop what is not to be guarded and build a text key, then both
 * hand the result to one insertion routine that keeps the order. Since equality looks only at
 * class and key, the normalising decides which rows count as the same number.
 */
#include "voucher/engine/RegistroNumeros.h"

#include <algorithm>

namespace voucher::guardas {

namespace {

// A whole number written as a text; false for an empty text, a fraction or no number.
bool Entero(const QString& texto, qint64& v) {
  // Reading through a double accepts "12.0" as 12 and refuses "1.5"; on refusal v keeps its value.
  bool ok = false;
  const double d = texto.trimmed().toDouble(&ok);
  if (!ok || d != static_cast<double>(static_cast<qint64>(d))) return false;
  v = static_cast<qint64>(d);
  return true;
}

// The register as the entry numbering compares it: trimmed, its "ÿRS" form as empty.
QString Registro(const QString& tipoReg) {
  const QString t = tipoReg.trimmed();
  if (t.compare(QString(QChar(0xFF)) + QStringLiteral("RS"), Qt::CaseInsensitive) == 0) return QString();
  return t.toUpper();
}

}  // namespace

void RegistroNumeros::Asiento(const QString& mes, const QString& periodo, const QString& tipoReg, const QString& numero) {
  NumeroTomado t;
  qint64 m = 0;
  if (!Entero(mes, m) || !Entero(periodo, t.periodo) || !Entero(numero, t.asiento)) return;
  t.clase = kClaseAsiento;
  t.mes = static_cast<int>(m);
  t.tipoReg = Registro(tipoReg);
  // Month "03", period "2024", a blank register and number "15" give "3|2024||15". The bars keep
  // month 1 with period 12 apart from month 11 with period 2.
  t.clave = QString::number(t.mes) + QLatin1Char('|') + QString::number(t.periodo) + QLatin1Char('|') + t.tipoReg +
            QLatin1Char('|') + QString::number(t.asiento);
  Agrega(std::move(t));
}

void RegistroNumeros::Comprobante(const QString& tc, const QString& idComprobante) {
  const QString tipo = tc.trimmed().toUpper();
  const QString id = idComprobante.trimmed().toUpper();
  if (!kTiposGuardados.contains(tipo) || id.isEmpty()) return;
  NumeroTomado t;
  t.clase = kClaseComprobante;
  // The fixed width of four separates type from identifier without a bar: "pe" and "x1" give "PE
  // X1".
  t.tc = tipo.leftJustified(4, QLatin1Char(' '));
  t.idComprobante = id;
  t.clave = t.tc + id;
  Agrega(std::move(t));
}

void RegistroNumeros::Agrega(NumeroTomado t) {
  // The binary search relies on the list being sorted, which inserting at the position found
  // preserves.
  const auto donde = std::lower_bound(numeros_.begin(), numeros_.end(), t);
  if (donde != numeros_.end() && *donde == t) return;
  numeros_.insert(donde, std::move(t));
}

}  // namespace voucher::guardas

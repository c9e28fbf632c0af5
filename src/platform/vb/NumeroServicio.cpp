/*
 * Reads and writes service numbers by way of a whole count of decimal units, so no double or
 * regional setting touches the text. Parsing turns it into decimal digits, which are scaled to an
 * integer and printed again by one shared writer. Amounts pass through Currency and its four
 * decimals; the form that keeps a text's own decimals skips Currency and can hold up to nine.
 */
#include "platform/vb/NumeroServicio.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/vb/Decimal.h"

namespace vb {

namespace {

// The digits of a service text: "," reads as the decimal point; false when the trimmed text is
// not one number.
bool LeeDecimal(const QString& texto, DecimalText& d) {
  QString t = texto.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return !t.isEmpty() && ParseDecimal(t.toStdString(), '.', d);
}

// The text of `q` units of 10^-decimales: plain digits, "." and exactly that many decimals.
QString Escribe(std::int64_t q, int decimales) {
  std::uint64_t escala = 1;
  for (int i = 0; i < decimales; ++i) escala *= 10;
  const bool negativo = q < 0;
  // Adding 1 before negating keeps the most negative value in range. The sign is put back at the
  // end because the whole part may be 0: q -5 with two decimals gives "-0.05".
  const std::uint64_t a = negativo ? static_cast<std::uint64_t>(-(q + 1)) + 1 : static_cast<std::uint64_t>(q);
  QString s = QString::number(a / escala);
  if (decimales > 0) s += QLatin1Char('.') + QStringLiteral("%1").arg(a % escala, decimales, 10, QLatin1Char('0'));
  return negativo ? QLatin1Char('-') + s : s;
}

}  // namespace

std::optional<Currency> LeeNumeroServicio(const QString& texto) {
  DecimalText d;
  if (!LeeDecimal(texto, d)) return std::nullopt;
  std::int64_t raw = 0;
  if (!d.ToScaled(4, raw)) return std::nullopt;
  return Currency::FromRaw(raw);
}

QString TextoNumeroServicio(Currency valor, int decimales) {
  if (decimales < 0) decimales = 0;
  if (decimales > 4) decimales = 4;
  std::int64_t divisor = 1;
  for (int i = decimales; i < 4; ++i) divisor *= 10;
  // Half to even at the wanted decimal.
  const std::int64_t raw = valor.Raw();
  std::int64_t q = raw / divisor, r = raw % divisor;
  if (r != 0) {
    const std::int64_t doble = std::llabs(r) * 2;
    // Taken from raw, as q may already be 0: raw -75 at two decimals leaves q 0, which must become
    // -1 ("-0.01").
    const int signo = raw < 0 ? -1 : 1;
    if (doble > divisor || (doble == divisor && (q % 2 != 0))) q += signo;
  }
  return Escribe(q, decimales);
}

bool IgualNumeroServicio(const QString& a, const QString& b) {
  const std::optional<Currency> x = LeeNumeroServicio(a.trimmed()), y = LeeNumeroServicio(b.trimmed());
  // Both sides are already rounded to four decimals, so "1.00001" equals "1".
  if (x && y) return *x == *y;
  return a.trimmed() == b.trimmed();
}

QString TextoNumeroServicio(double valor, int decimales) {
  return TextoNumeroServicio(Currency::FromDouble(valor), decimales);
}

QString NormalizaNumeroServicio(const QString& texto, int decimales) {
  return TextoNumeroServicio(LeeNumeroServicio(texto).value_or(Currency()), decimales);
}

QString NumeroServicioConSusDecimales(const QString& texto, int maximo) {
  if (maximo < 0) maximo = 0;
  if (maximo > 9) maximo = 9;
  DecimalText d;
  if (!LeeDecimal(texto, d)) return texto.trimmed();
  // The exponent tells the decimals written: "10,5" has -1, so one. A positive exponent, as in
  // "1E3", would give a negative count, which the clamp raises to 0.
  int decimales = -d.exponent;
  decimales = std::clamp(decimales, 0, maximo);
  std::int64_t q = 0;
  if (!d.ToScaled(decimales, q)) return texto.trimmed();
  return Escribe(q, decimales);
}

}  // namespace vb

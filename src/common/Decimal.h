#pragma once
// Decimal: the runtime's exact decimal number (VB's Decimal subtype, CDec). A 96-bit unsigned
// coefficient, a sign and a decimal scale of 0 to 28, so 28 to 29 significant digits.
//
// "+", "-" and "*" are exact while the result fits; when it needs more digits than the type
// holds, the last digits are rounded half to even (as the runtime does). Division gives as many
// digits as fit, rounded half to even. A result whose whole part does not fit in 96 bits (about
// 7.9E+28) raises vb::VbError 6 (Overflow); division by zero raises 11.
//
// The formula evaluator does its arithmetic in this type, and the JSON reader gives its numbers
// in it.
#include <QChar>
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

#include "platform/vb/Currency.h"

namespace common {

class Decimal {
 public:
  __extension__ typedef unsigned __int128 Magnitud;

  static constexpr int kEscalaMaxima = 28;

  constexpr Decimal() = default;  // 0
  Decimal(std::int64_t entero);
  Decimal(int entero) : Decimal(static_cast<std::int64_t>(entero)) {}

  // The largest value: 79228162514264337593543950335.
  static Decimal Maximo();

  // Reads a number text. separadorDecimal is the decimal separator; separadorMiles, when not
  // null, may appear anywhere in the whole part and is ignored. Accepted: blanks around, a
  // leading "+" or "-", digits with at most one decimal separator (at least one digit), and an
  // exponent "E" or "e" with an optional sign and digits when conExponente is set. nullopt when
  // the text is not such a number; Overflow (6) when it is one beyond the range. Digits past
  // what the type holds are rounded half to even; a value below the smallest step is 0.
  static std::optional<Decimal> Leer(QStringView texto, QChar separadorDecimal,
                                     QChar separadorMiles = QChar(), bool conExponente = true);
  // Leer with "." as decimal separator and no thousands separator (JSON, SQL).
  static std::optional<Decimal> LeerInvariante(QStringView texto) { return Leer(texto, QLatin1Char('.')); }
  // The exact value of a Currency.
  static Decimal DesdeCurrency(vb::Currency valor);
  // The nearest Decimal to a double, through its 15 significant digits (as CDec(double) does).
  // Overflow for infinities, NaN and values beyond the range.
  static Decimal DesdeDouble(double valor);

  // The text: "-" for negatives, the decimal separator given, no thousands separators, no
  // trailing zeros in the decimals ("2,5", "-0,001", "100").
  QString Texto(QChar separadorDecimal) const;
  QString TextoInvariante() const { return Texto(QLatin1Char('.')); }
  // The nearest double.
  double ADouble() const;
  // Rounded half to even to four decimals; Overflow beyond the Currency range.
  vb::Currency ACurrency() const;
  // Rounded half to even to a whole number; Overflow beyond the 64-bit range.
  std::int64_t AEntero() const;

  bool EsCero() const { return magnitud_ == 0; }
  bool EsNegativo() const { return negativo_ && magnitud_ != 0; }
  int Escala() const { return escala_; }
  Magnitud Coeficiente() const { return magnitud_; }

  Decimal operator-() const;
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);

  // Numeric comparison (2,50 equals 2,5).
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

 private:
  Decimal(Magnitud magnitud, int escala, bool negativo) : magnitud_(magnitud), escala_(escala), negativo_(negativo) {}

  Magnitud magnitud_ = 0;  // below 2^96
  int escala_ = 0;         // 0..28
  bool negativo_ = false;

  friend struct DecimalAritmetica;
};

}  // namespace common

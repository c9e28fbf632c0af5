#pragma once
// Constants and small text helpers shared by the two source files of cFormulas.
#include <QString>
#include <cstdint>

#include "common/formula/cFormulas.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace common::formula_interno {

// The numeric routines, each with its "(" and one blank after it.
inline const QString kListaNumerica = QStringLiteral(
    "Int( Fix( Abs( Sgn( Sqr( Cos( Sin( Tan( Atn( Exp( Log( Ln( Log10( Round( Hex( Dec2Hex( Oct( Dec2Oct( "
    "Bin2Dec( Hex2Dec( Oct2Dec( ");

// Limits of one evaluation: nesting of the evaluation routines, their calls, and the length of
// the texts they work on. Past them the evaluation fails with error 28.
inline constexpr int kProfundidadMaxima = 100;
inline constexpr long kPasosMaximos = 10000;
inline constexpr qsizetype kLargoMaximo = 65536;
inline constexpr int kErrFueraDeLimite = 28;
inline const QString kTextoFueraDeLimite = QStringLiteral("Out of stack space");

inline constexpr std::uint32_t kSemillaInicial = 327680;

// Blanks (only) removed at both ends / at the start: the runtime's own Trim and LTrim.
using vb::LTrim;
using vb::Trim;
// Any of the characters occurs in the text (case ignored).
bool ContieneAlguno(const QString& t, const QString& caracteres);
// A double as the runtime writes it (regional separator, 15 digits, scientific form).
QString TextoDouble(double v);

}  // namespace common::formula_interno

namespace common {

// The guard of every evaluation routine: nesting and work limits. The outermost guard starts
// the count of work afresh.
class cFormulas::Guardia {
 public:
  explicit Guardia(cFormulas& f) : f_(f) {
    if (f_.profundidad_ == 0) f_.pasos_ = 0;
    ++f_.profundidad_;
    if (f_.profundidad_ > formula_interno::kProfundidadMaxima || ++f_.pasos_ > formula_interno::kPasosMaximos) {
      --f_.profundidad_;
      vb::Raise(formula_interno::kErrFueraDeLimite, QString(), formula_interno::kTextoFueraDeLimite);
    }
  }
  ~Guardia() { --f_.profundidad_; }
  Guardia(const Guardia&) = delete;
  Guardia& operator=(const Guardia&) = delete;

  // Texts longer than this are a runaway evaluation too.
  static void Verificar(const QString& t) {
    if (t.size() > formula_interno::kLargoMaximo) vb::Raise(formula_interno::kErrFueraDeLimite, QString(), formula_interno::kTextoFueraDeLimite);
  }

 private:
  cFormulas& f_;
};

}  // namespace common

#pragma once
// Texts of values: amounts (FmtMoneda, NormalizaDecimal), the date and time patterns, yes/no
// texts, parameter strings and delimited lists, fixed-width digit runs, hours and minutes, and
// the days of a month. Numbers follow the workstation's regional settings (vb::Regional()).
#include <QString>
#include <cstdint>

#include "platform/vb/Variant.h"

namespace ModGlobal {

// Decimals codes of FmtMoneda and NormalizaDecimal.
inline constexpr int kDecimalesSinCambio = -3;    // the text comes back unchanged
inline constexpr int kDecimalesSinDecimales = -2;  // zero decimals
inline constexpr int kDecimalesConfigurados = -1;  // CantidadDecimales of the configuration
inline constexpr int kDecimalesRegionales = 0;     // the currency digits of the regional settings

// "" is "0"; with Predeterminado true FALSE/FALSO/0/NO/N are false, with false TRUE/VERDADERO/
// -1/1/SI/S are true (capitals, untrimmed); anything else gives the default.
bool ValorBooleano(const QString& Texto, bool Predeterminado);

QString FmtFechaHora();  // "dd/mm/yy hh:mm"
QString FmtFecha();      // "dd/mm/yy"
QString FmtHora();       // "hh:mm"

// The value after Clave up to Terminador ("=" removed, trimmed); "" when the key is missing or
// no terminator follows. Positions are 16-bit: a key or terminator beyond 32767 raises 6.
vb::Variant ObtieneParametro(const QString& Parametros, const QString& Clave, const QString& Terminador);

// Element n (from 1) of the list, trimmed; "" outside the list.
QString ObtieneElemento(const QString& Lista, std::int32_t Elemento, const QString& Separador);

// The amount with the decimals of the code (see above), halves to even, the regional
// separators, thousands grouped when Miles is not 0, right-aligned in Ancho (at most 25) when
// Ancho is above 0. A failure goes to the error box under "FmtMoneda" (Abort gives "").
vb::Variant FmtMoneda(const QString& Importe, const vb::Variant& Decimales = vb::Variant(kDecimalesConfigurados),
                      std::int16_t Miles = 0, std::int16_t Ancho = 0);
// FmtMoneda with width 0 and every "," turned into ".".
vb::Variant NormalizaDecimal(const QString& Importe, const vb::Variant& Decimales, std::int16_t Miles = 0);

// "," or "." as the regional settings write 10/3.
QString SeparadorDecimal();

// Minutes of a time text ("1:30" 90, "2" 120, "0.5" 30).
vb::Variant HorasAMinutos(const QString& Tiempo, const QString& Horas, const QString& Minutos, std::int16_t Analizar);

// The hours text of a number of minutes: "01:30" with the configured separator (SeparadorHora,
// ":" by default or with ForzarDosPuntos), or decimal hours ("1.50") when the separator is ".".
vb::Variant FmtHoras(const vb::Variant& Minutos, std::int32_t& HorasEnteras, std::int32_t& MinutosResto,
                     std::int16_t ForzarDosPuntos);

// Days of a month of a year, both given as text (a text that is not a number raises 13).
std::int16_t DiasDelMes(const QString& Mes, const QString& Anio);

}  // namespace ModGlobal

namespace FmtNroAS400 {
// The number as a run of digits: the whole part zero-filled to AnchoEntero (never cut), the
// decimals cut or zero-filled to AnchoDecimal (implied decimal point).
QString FormatoNumeroFijo(const QString& Numero, std::int16_t AnchoEntero, std::int16_t AnchoDecimal);
}  // namespace FmtNroAS400

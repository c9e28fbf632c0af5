#pragma once
// The restatement of a foreign-currency voucher's accounting entry: one UPDATE of its journal
// lines (MV_ASIENTOS) that multiplies every amount column by the exchange rate and marks the
// lines with the currency and the rate. A text builder only: the save appends the statement to
// the voucher's transaction script, after the lines it changes.
#include <QString>
#include <cstdint>

#include "platform/vb/Currency.h"

namespace ModMediosDePago {

// When the currency code (blanks allowed) reads as less than 2, nothing is built and SentenciaSQL
// keeps what it held. Otherwise SentenciaSQL becomes the statement: a carriage return before each
// of its 15 lines and one at the end; the rate as a numeric literal (decimal point, four decimals
// at most), the code right-aligned in 4 characters, the texts as quoted literals.
void ActualizaMonedaAsiento(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                            std::int16_t Mes, std::int32_t NumeroAsiento, const QString& TipoReg, const QString& Periodo,
                            const QString& Moneda, vb::Currency Cotizacion, QString& SentenciaSQL);

}  // namespace ModMediosDePago

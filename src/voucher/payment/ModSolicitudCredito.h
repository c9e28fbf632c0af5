#pragma once
// The instalment entries of a saved credit application: one accounting voucher "SC" per
// instalment, dated at its due date, debiting the customer's account and crediting the
// configured credit-application account (CtaSolicitudCredito), each written in a transaction of
// its own after the sale's own save.
#include <QString>
#include <cstdint>

#include "platform/vb/Currency.h"

namespace ModSolicitudCredito {

// The amount of every instalment: Importe / Cuotas rounded to four decimals, halves to the even
// digit, the last one taking the remainder so that the instalments add up to Importe. Empty for
// a count below 1.
QList<vb::Currency> ImportesCuotas(vb::Currency Importe, int Cuotas);

// Records the count in the header (ADICIONALDMD) and writes the entries of every instalment from
// the stored header (Importe, FECHAESTFIN, Cuenta). Raises a vb::VbError when the voucher is not
// stored or has no due date (no instalment can be dated). True when every instalment was written.
bool GeneraCuotasSolicitud(std::int16_t Cuotas, const QString& IdComprobante, const QString& TC);

// UPDATE V_MV_CPTE SET ADICIONALDMD = '<count>' of the voucher; the outcome is not looked at.
void RegistraCuotasCpte(const QString& TC, const QString& IdComprobante, std::int16_t Cuotas);

// One instalment: its two journal lines, the "SC" number and its control row in one
// transaction. A duplicate key (the number taken meanwhile by another workstation) takes the
// next number, up to kIntentosNumero times; any other refusal, or a number still colliding, is
// shown to the operator naming the instalment. True when it was committed.
constexpr int kIntentosNumero = 5;
bool GeneraCpteSC(vb::Currency Importe, const QString& Vencimiento, const QString& Fecha, const QString& Cuenta,
                  const QString& Cuota, const QString& IdComprobante, const QString& TC);

}  // namespace ModSolicitudCredito

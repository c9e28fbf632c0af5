#pragma once
// The accounting entries of a voucher on a date, each shown on the screen through the entry
// report (ast::ImprimeAsiento), with or without its cost centres.
#include <QString>

namespace ModGlobal {

// TC and IdComprobante (point of sale, number, letter) of the voucher; Fecha the entries' date.
// Failures reach the caller.
void ImprimeAsientoCpte(const QString& TC, const QString& IdComprobante, const QString& Fecha, bool CentroCosto);

}  // namespace ModGlobal

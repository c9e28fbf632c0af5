#pragma once
// What the payment files of FrmMvVentasTotales share: amount texts, the account tests of a row
// and the message boxes.
#include <QString>

#include "data/DB_Dll.h"
#include "platform/ado/Ado.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Currency.h"
#include "voucher/engine/Acceso.h"
#include "voucher/payment/ModMediosDePago.h"

namespace voucher::pagos {

using MP = ModMediosDePago::ColMP;

// The amount of a text (blank or not a number: 0).
vb::Currency Importe(const QString& texto);
// Formatted: the configured decimals, no thousands separator.
QString Formateado(const vb::Currency& importe);
// Shown: two decimals and thousands separators.
QString Mostrado(const vb::Currency& importe);
// The plain text of an amount (the regional decimal separator, no formatting).
QString TextoPlano(const vb::Currency& importe);
// The amount with a decimal point and no thousands separators (the "@" mark).
QString TextoPunto(const vb::Currency& importe);

// The surcharge that a remarks cell carries after "@" (0 when it does not begin with "@").
vb::Currency RecargoDeMarca(const QString& observaciones);

// The account tests of a payment row by its short code.
bool EsEfectivoRetencion(const QString& codigo);
bool EsTarjeta(const QString& codigo);
bool EsCheque(const QString& codigo);
bool EsBanco(const QString& codigo);

// The trimmed text of a field of the recordset's current row (Null: empty).
QString TextoDe(ado::Recordset& rs, const QString& campo);

// A message box through the operator.
int Mensaje(const QString& texto, int estilo, const QString& titulo);

}  // namespace voucher::pagos

#pragma once
// Small master-data questions: the accounting period of a date, the payment media a user may
// use, whether a task's price may be changed, the VAT rates of a voucher's lines, and a column
// value quoted by its type for the pending field list.
#include <QString>

#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Variant.h"

namespace ModGlobal {

// The message of a voucher with more than three VAT rates.
inline const QString kMasDeTresAlicuotas =
    QStringLiteral("El comprobante no puede tener mas de 3 alicuotas. Corrijalo para continuar.");
// The article grid's column of the line's VAT rate.
inline constexpr int kColumnaAlicuota = 36;

// The period of MV_EJERCICIOS whose dates hold `Fecha`; 1 when none does. A failing query raises.
std::int16_t ObtienePeriodo(const QString& Fecha);
// The statement ObtienePeriodo reads.
QString ConsultaPeriodo(const QString& Fecha);

// The lookup of the payment-medium accounts the logged user may use (all of them when the user
// has no row in MA_CUENTAS_USUARIOS); the chosen account's CodigoOpcional, or "".
QString CargaMediosPagoGrupo();

// Whether the logged user may use the payment medium of optional code `Codigo`; `Codigo`
// becomes the account's code ("" when no account has that optional code).
bool MedioPagoHabilitado(QString& Codigo);

// Whether the amounts of task `Tarea` may be changed on the voucher (V_TA_TAREAS.modificavalor);
// false for a task that does not exist. Failing steps go to the common error dialog under
// "PuedeModificarImporte".
bool PuedeModificarImporte(const QString& Tarea);

// Whether the article lines of the grid use at most three VAT rates (blank and zero rates do not
// count). `Mensaje` receives the refusal's text with one line per article and rate.
bool ValidaMaximoAlicuotas(const ui::FlexGrid& Grilla, QString& Mensaje);

// Appends `Campo` with `Valor` to the pending field list, quoted by the column's type in `Rs`
// (open on the target table): texts trimmed (fitted to a defined size under 30; blank is NULL),
// numbers and amounts as numbers, yes/no as 1/0, dates as dates, anything else NULL.
void AgregaCampoSegunTipo(ado::Recordset& Rs, QString& Campo, QString& Valor, bool Reiniciar);

}  // namespace ModGlobal

namespace MV_VENTAS {

// Entry points of the lookup by category, type and supplier of articles; they do nothing.
void ConsultaDeRubroTipoProveedorArticulos(const vb::Variant& Arg1, const vb::Variant& Arg2);
void ConsultaDeRubroTipoProveedorArticulos2(const vb::Variant& Arg1, const vb::Variant& Arg2, const vb::Variant& Arg3);

}  // namespace MV_VENTAS

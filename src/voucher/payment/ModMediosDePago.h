#pragma once
// The payment means module: the layout of the payment grid (GrillaMediosPago) and the card-data
// and currency prompts of a payment row.
#include <QString>

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Currency.h"
#include "voucher/engine/PuertosVentana.h"

namespace ModMediosDePago {

// The columns of the payment grid.
enum ColMP : int {
  Cpte = 0,           // the medium's short code (CodigoOpcional) or a voucher type NC, CB, PG, NCC
  Descripcion = 1,
  CodBco = 2,
  Banco = 3,
  Serie = 4,
  Numero = 5,
  Vencimiento = 6,
  Importe = 7,        // negative: change given back
  Clearing = 8,
  SocioNro = 9,
  CuponNro = 10,
  Cuotas = 11,
  Autorizacion = 12,  // "Autorizacion/Bco.Destino"
  Observaciones = 13, // "@" and an amount: a surcharge included in the row's amount
  AuxCuentaOrigen = 14,
  AuxMedioDePago = 15,
  Moneda = 16,        // above 1: a foreign currency
  Cotizacion = 17,
  kColumnasMP = 18
};

// The title of a column ("Cpte", "Descripcion", "Cod.Bco."...).
QString TituloColumnaMP(int columna);

// Clears the grid and lays out its 18 columns: row 0 the titles, one empty data row, widths
// measured with the owning window's text width (samples of capital X, wider ones for some
// columns when the grid is wider than 8000 twips); the hidden columns have width 0. Failures go
// to the common error routine under "InicializaGridsMP NroErr% = " and how far it got.
void InicializaGridsMP(ui::FlexGrid& grilla, const voucher::MedidaTexto& obj);

// The card-data window: the seven texts go in and come back as the operator left them. Without
// the window they stay as they were. Errors go to the common error routine.
void PideDatosTarjetaCredito(QString& pCodigoCta, QString& pDescripcionCta, QString& SocioNro, QString& CuponNro,
                             QString& Cuotas, QString& Autorizacion, QString& Observaciones);

// The currency window with the currency (locked), the quantity, the amount and the date; reads
// back the currency, the rate, the quantity and the amount. Without the window nothing changes
// and the rate is left as it was; the result tells whether the window was shown. Errors go to the
// common error routine.
bool PideCotizacion(QString& Moneda, vb::Currency& Cotizacion, QString& Cantidad, QString& Importe, const QString& Fecha);

}  // namespace ModMediosDePago

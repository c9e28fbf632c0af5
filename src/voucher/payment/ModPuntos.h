#pragma once
// The discount coupons of a saved sale: the promotion it earns (V_MA_PUNTOS with its amount
// ranges V_MA_PUNTOS_DET: active, in its period, the amount in a range, and either nothing more
// or a voucher line of the listed categories or articles), and the coupons printed at the
// counter through the report printer, one printed-coupon row each (V_MV_PUNTOS_IMPRESOS, test
// prints in V_MV_PUNTOS_IMPRESOS_PRUEBAS) with its code and, for numbered promotions, its raffle
// number, closed by one 'CUPO' action row of the voucher.
#include <QString>
#include <cstdint>

namespace ModPuntos {

// What a qualifying promotion gives a voucher.
struct Promocion {
  std::int32_t cantidad = 0;  // coupons (cut to the raffle numbers left for numbered ones)
  QString formulario;         // ruta_formulario as stored
  qint64 id = 0;
  std::int32_t opcion = 0;    // 2: numbered coupons
  QString impresora;          // impresora as stored ("name" or "name|port")
};

// Whether a promotion applies to the saved voucher; the first applying one (in the database's
// row order) fills `promocion`. A failed read answers no.
bool ObtienePromocion(const QString& TC, const QString& IdComprobante, Promocion& promocion);

// The values of a voucher's lines a promotion's condition looks at, one row each: the categories
// of their articles (condicion 0; a line whose article is gone gives Null) or their article codes.
QString ConsultaValoresLineas(const QString& TC, const QString& Id, int condicion);

// The whole run after the save: nothing unless USA_CUPONES_DESCUENTO is "SI" and a promotion
// applies; the report and printer check with its dialogs (Cancel leaves no trace); then every
// coupon and the action row. EsPruebas: a test print (its own table, on screen, no counter).
void ImprimeCuponesDescuento(const QString& TC, const QString& IdComprobante, bool EsPruebas = false);

// Inserts one printed-coupon row and its code; returns its ID (0 when no row was made). For a
// numbered promotion outside test prints the raffle number is taken and the counter advanced in
// the same transaction as the row, so that two workstations never hand out one number twice.
qint64 RegistraCuponImpreso(qint64 IdPromocion, const QString& Sucursal, std::int32_t Opcion, bool EsPruebas);

// The coupon code: the digits of the row's ID, the point of sale and the control number joined,
// padded with "0" on the left to 13 digits (a longer string is kept whole).
QString CodigoCupon(qint64 Id, qint64 Sucursal, qint64 NumeroControl);

// Replaces the user's work row AUX_MA_PUNTOS with the coupon's.
void CargaAuxiliarCupon(qint64 IdCupon, qint64 IdPromocion, bool EsPruebas);

// Stores the bytes of the company logo file (TA_LOGOS 'LOGOEMPRESA') in the promotion's LOGO,
// through a parameter; a missing row or file leaves it as it was.
void GrabaLogoPromocion(qint64 IdPromocion);

// The report file: blank gives ""; a text holding "\" or "/" is a path; any other is a report
// name in the program's folder with ".rpt".
QString RutaFormularioCupon(const QString& Formulario);

// Whether a printer of that name (trimmed, letter case ignored) is installed; a blank name: no.
bool ExisteImpresora(const QString& Nombre);

// The 'CUPO' action row of the voucher.
void RegistraAccionCupon(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                         const QString& TipoAccion, const QString& NumeroAsiento, const QString& Periodo);

}  // namespace ModPuntos

#pragma once
// The rules of the voucher header's customer that need no window: the account's alerts, the
// user's rights on the price list, the sale condition and the price classes, the due date of a
// sale condition, the accounts of a sale motive, the voucher types that take stock out, the
// pending cheques of an account; and the services of later parts of the program that the header
// calls (ServiciosCabecera), each with a neutral default until its part installs its own.
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/vb/Currency.h"

namespace ui {
class FlexGrid;
}

namespace Tooltip {

// The text of the account's active alerts (MV_ALERTA, ACTIVO 1), each after a line break; ""
// when the account has none. Database errors reach the caller.
QString AlertasCliente(const QString& cuenta);
// Shows them in one box ("El cliente tiene alertas : " and the alerts) when there are any.
void MuestraAlertasCliente(const QString& cuenta);

}  // namespace Tooltip

namespace voucher::cabecera {

// The user may change the sale condition: the CondicionVenta column of the user's TA_USUARIOS
// row; a null column allows. No row, or a failed read, denies.
bool PermisoCondicionVenta(const QString& usuario);
// The user may change the price list: ModificaListaPrecios true; no row or a null column deny.
bool PermisoModificaLista(const QString& usuario);
// The logged user may use the price class: the user's CLASEPUSA list (cached in the session's
// ClasesPrecioUsuario); an empty class, or a user without a TA_USUARIOS row, may not; a user
// without a list may use any class.
bool ValidaClasePRe(const QString& clase);

// The document number suits its type (TA_TIPODOCUMENTO): a CUIT or CUIL type takes only a valid
// tax id; any other type, or an unknown one, any number.
bool ValidaCUIT(const QString& numero, const QString& tipo);
// The code of the CUIT document type of TA_TIPODOCUMENTO, trimmed; empty when none.
QString CargaTiposDocumento();

// The due date of a voucher dated `fecha` (dd/mm/yyyy) under a condition of `dias` days; 999
// follows the condition's day ranges (V_TA_CPRA_VTADIAS). A failing step leaves `fecha`.
QString ObtieneVencimiento(const QString& fecha, int dias, const QString& condicion);

// The sale (or, with `compras`, purchase) motive has accounts for the VAT condition, or, without
// a motive, an imputation account is given; otherwise false with the reason in `mensaje`.
bool CuentasMotivo(const QString& motivo, const QString& condicionIva, const QString& codigoImputacion, bool compras,
                   QString& mensaje);

// Whether a voucher of type `tc` takes goods out of stock, given the base type of the chosen
// type, whether it applies a voucher and the type of its source (lblTC).
bool EsEgresoStock(const QString& tc, const QString& tipoBase, bool aplicado, const QString& tipoOrigen);

// The amount of the account's cheques and values pending at the date (tq_rp_chequespendiente);
// nullopt when the procedure gives no row or a null amount.
std::optional<vb::Currency> ChequesPendientes(const QString& cuenta, const QString& fecha);

// The SQLite routines of the header (tq_rp_chequespendiente); the program registers them once.
void RegistraRutinasCliente();

// What the header asks of parts of the program built apart (the line re-totalling, overdue
// vouchers, the loaders from other vouchers, numbering, the previous-balance
// detail). The default does nothing and accepts. (The option menu is the lookup library's, the
// voucher's totals the window's totals engine, the occasional customer ServiciosConsumidorFinal's
// and the autosave ServiciosAutoguardado's: the window reaches them itself.)
class ServiciosCabecera {
 public:
  virtual ~ServiciosCabecera() = default;
  // Re-validates and totals the article rows, re-pricing them from the class and list.
  virtual void TotalizarDetalleArticulos(bool recalcula, int clase, const QString& lista);
  virtual void TotalizarDetalleTareas();
  virtual void TotalizarDetalleOtrosConceptos(const QString& condIvaEmpresa, const QString& condIvaCliente);
  // Lists the account's overdue vouchers; true when there were any.
  virtual bool FiltroCptesVencidos(const QString& cuenta);
  virtual void TomaPedidos(const QString& condicion);
  virtual void HabilitaReposicion(const QString& cuenta);
  // Gives the voucher its point of sale, letter and next number.
  virtual void AsignarNumeroComprobante(bool reasigna);
  virtual void FrmDetalleSaldoAnterior(const QString& cuenta);

  static ServiciosCabecera& Actual();
  // Puts `servicios` in use (nullptr: the default) and returns the one in use before.
  static ServiciosCabecera* Instalar(ServiciosCabecera* servicios);
};

}  // namespace voucher::cabecera

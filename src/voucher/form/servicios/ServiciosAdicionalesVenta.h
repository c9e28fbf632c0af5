#pragma once
// The sale add-ons the voucher save runs after the commit: the discount coupons a sale earns
// (ModPuntos.ImprimeCuponesDescuento) and the refresh of a budget's material and labour amounts
// (ModConstructora.ActualizaImportesObra). The payment means and sale add-ons install their own at
// start-up; tests install fakes. The built-in one prints no coupon and changes no budget.
#include <QString>

namespace voucher {

class ServiciosAdicionalesVenta {
 public:
  virtual ~ServiciosAdicionalesVenta() = default;

  // ModPuntos.ImprimeCuponesDescuento: the discount coupons the saved sale earns (EsPruebas: a
  // test print).
  virtual void ImprimeCuponesDescuento(const QString& TC, const QString& IdComprobante, bool EsPruebas);
  // ModConstructora.ActualizaImportesObra: the material and labour amounts of the saved budget's
  // lines from the articles' current prices (Preguntar: ask the operator first).
  virtual void ActualizaImportesObra(const QString& TC, const QString& IdComprobante, bool Preguntar);

  // The one in use (the built-in one when none was installed).
  static ServiciosAdicionalesVenta& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosAdicionalesVenta* Instalar(ServiciosAdicionalesVenta* servicios);
};

}  // namespace voucher

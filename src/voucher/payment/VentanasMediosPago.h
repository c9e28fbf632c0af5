#pragma once
// The payment windows the totals and payment dialog opens, as it sees them. Each is made by its
// class name from the program's window registry (ui::CreaFormularioPorNombre), so the dialog
// works without them: a program that has no terminal window says so, a missing instalment window
// counts as cancelled, a missing card-data or currency window leaves the row as it was.
#include <QString>
#include <array>

#include "platform/ui/Formularios.h"
#include "platform/vb/Currency.h"

namespace payment {

// The class names under which the windows are registered.
inline const QString kClaseFrmCuotas = QStringLiteral("FrmCuotas");
inline const QString kClaseFrmPagoPoint = QStringLiteral("frmPagoPoint");
inline const QString kClaseFrmDatosTarjeta = QStringLiteral("FrmDatosTarjeta");
inline const QString kClaseFrmCotiz = QStringLiteral("FrmCotiz");
inline const QString kClaseFrmCargaPercepciones = QStringLiteral("FrmCargaPercepciones");

// The instalments window "Cobranzas con Tarjetas de Crédito. ": it lists the card account's
// plans (TA_MONEDAS_BILLETE). Aceptar sets pAceptar and pRecargoTjt (its field RECARGO); Cancelar
// clears both. The caller reads the fields and unloads it.
class VentanaCuotas : public ui::Formulario {
 public:
  enum Campo { CUOTAS = 0, IMPORTE, RECARGO, TOTAL, SOCIO, CUPONNRO, AUTORIZACION, PERCEPCIONES, kCampos };

  QString pCuenta;
  vb::Currency pTotalTjt;
  vb::Currency pTotalPer;
  bool pAceptar = false;
  vb::Currency pRecargoTjt;
  // The fields by position, as texts.
  std::array<QString, kCampos> TxtFields{};
};

// The card-terminal charge window: one per charge.
class VentanaPagoPoint : public ui::Formulario {
 public:
  // Stores the charge and resets the results (Aprobado False, ObservacionPreparada empty,
  // CuotasResultado "1").
  virtual void PrepararCobro(vb::Currency importe, const QString& caja, const QString& referencia,
                             const QString& medioPago, const QString& tipoCpte, const QString& idComprobante) = 0;
  virtual bool Aprobado() const = 0;
  virtual QString ObservacionPreparada() const = 0;
  virtual QString CuotasResultado() const = 0;
  virtual vb::Currency ImporteCobrado() const = 0;
};

// The card-data window FrmDatosTarjeta: its public variables, read back after it closes.
class VentanaDatosTarjeta : public ui::Formulario {
 public:
  QString pCodigoCta;
  QString pDescripcionCta;
  QString SocioNro;
  QString CuponNro;
  QString Cuotas;
  QString Autorizacion;
  QString Observaciones;
};

// The currency window FrmCotiz: quantity, amount, the currency (locked when asked) and the date;
// it finds the rate of that currency on that date and, when the operator accepts, sets the amount
// to quantity times rate.
class VentanaCotizacion : public ui::Formulario {
 public:
  QString Moneda;
  bool MonedaBloqueada = false;
  QString Fecha;
  QString Cantidad;
  QString Importe;
  vb::Currency Cotizacion;
};

// The perceptions-by-province window "Carga de Percepciones": one instance kept by the program
// (its factory hands back the same window), hidden when it closes so that its list stays.
class VentanaCargaPercepciones : public ui::Formulario {
 public:
  bool pAcepto = false;
  vb::Currency pTotalPercepciones;
};

}  // namespace payment

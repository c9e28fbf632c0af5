#pragma once
// Fakes of the payment windows the totals dialog opens by class name (FrmCuotas, frmPagoPoint,
// FrmDatosTarjeta), each answering as a case scripts it and recording what it was given, and of
// the voucher window as the dialog sees it.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/ui/Formularios.h"
#include "voucher/payment/ServiciosPago.h"
#include "voucher/payment/VentanasMediosPago.h"

namespace qxtest {

// Registers `ventana` under `clase`: every creation hands back the same object, so that the case
// scripts and reads it.
template <class T>
std::shared_ptr<T> RegistraVentana(const QString& clase, std::shared_ptr<T> ventana = std::make_shared<T>()) {
  ui::RegistroFormularios::Actual().Registrar(clase, [ventana] { return ventana; });
  return ventana;
}

// The instalments window: accepts or cancels with the plan it was given.
class CuotasFalsa : public payment::VentanaCuotas {
 public:
  bool acepta = true;
  QString cuotas = QStringLiteral("3");
  vb::Currency recargo;
  // The amount charged to the card: pTotalTjt plus the surcharge when empty.
  QString importe;
  int veces = 0;
  int descargas = 0;
  vb::Currency totalRecibido;

  void Show(int) override {
    ++veces;
    totalRecibido = pTotalTjt;
    pAceptar = acepta;
    pRecargoTjt = acepta ? recargo : vb::Currency();
    if (acepta) {
      TxtFields[CUOTAS] = cuotas;
      TxtFields[RECARGO] = recargo.ToInvariantText();
      TxtFields[IMPORTE] = importe.isEmpty() ? (pTotalTjt + recargo).ToInvariantText() : importe;
    }
  }
  void Unload() override { ++descargas; }
};

// The card terminal: approves (or not) the charge for the amount it is told.
class PagoPointFalso : public payment::VentanaPagoPoint {
 public:
  bool aprueba = true;
  // The amount the terminal charges; empty: the amount asked.
  std::optional<vb::Currency> cobra;
  QString observacion = QStringLiteral("Point|tarjeta VISA credito|terminal T1|pago 123456");
  QString cuotas = QStringLiteral("1");
  int veces = 0;
  vb::Currency importePedido;
  QString caja, referencia, medio, tipoCpte, idComprobante;

  void PrepararCobro(vb::Currency imp, const QString& c, const QString& ref, const QString& m, const QString& tc,
                     const QString& id) override {
    importePedido = imp;
    caja = c;
    referencia = ref;
    medio = m;
    tipoCpte = tc;
    idComprobante = id;
  }
  void Show(int) override { ++veces; }
  bool Aprobado() const override { return aprueba; }
  QString ObservacionPreparada() const override { return aprueba ? observacion : QString(); }
  QString CuotasResultado() const override { return cuotas; }
  vb::Currency ImporteCobrado() const override { return cobra.value_or(importePedido); }
};

// The card-data window: puts its member, coupon and authorisation in.
class DatosTarjetaFalsa : public payment::VentanaDatosTarjeta {
 public:
  int veces = 0;
  void Show(int) override {
    ++veces;
    SocioNro = QStringLiteral("4509");
    CuponNro = QStringLiteral("77");
    Autorizacion = QStringLiteral("A1");
  }
};

// The voucher window: its header and the surcharge lines it was asked to add.
class ComprobantePagoFalso : public voucher::VentanaComprobantePago {
 public:
  QString sucursal, numero, letra;
  QStringList recargos;
  void AgregoRegargo(const vb::Currency& importe) override { recargos << importe.ToInvariantText(); }
  void PresionaBotonImpresion(int) override {}
  QString CampoEncabezado(const QString& dataField) const override {
    if (dataField == QLatin1String("SUCURSAL")) return sucursal;
    if (dataField == QLatin1String("NUMERO")) return numero;
    if (dataField == QLatin1String("LETRA")) return letra;
    return QString();
  }
  bool DebitosProveedoresEnLote() const override { return false; }
};

}  // namespace qxtest

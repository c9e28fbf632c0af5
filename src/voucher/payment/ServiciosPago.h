#pragma once
// What the totals and payment dialog needs of the voucher window that opened it, and the one
// slot through which the program gives it: voucher::ServiciosPago::Actual(), reset by
// app::ReiniciaServicios. With nothing registered the dialog works alone: no surcharge line is
// added, no print switch pressed, the voucher's header reads empty, no batch runs.
#include <QString>
#include <memory>

#include "platform/vb/Currency.h"

namespace voucher {

// The voucher window FrmMvVentas as the dialog sees it.
class VentanaComprobantePago {
 public:
  virtual ~VentanaComprobantePago() = default;
  // FrmMvVentas.AgregoRegargo: the card surcharge as a "Recargo" line of the other-concepts grid,
  // and the voucher totalled again through the dialog (the engine's card mode).
  virtual void AgregoRegargo(const vb::Currency& importe) = 0;
  // Presses button `boton` of the print toolbar TbarImp (1 "Imprimir Comprobante", 5 "Enviar
  // Mensaje") without raising its click.
  virtual void PresionaBotonImpresion(int boton) = 0;
  // The text of the header box TXTFIELDS whose DataField is `dataField` ("SUCURSAL", "NUMERO",
  // "LETRA"); empty when the window has none.
  virtual QString CampoEncabezado(const QString& dataField) const = 0;
  // gDebitosProveedoresEnLote: the window runs the batch of supplier debit notes of its start
  // parameter.
  virtual bool DebitosProveedoresEnLote() const = 0;
};

class ServiciosPago {
 public:
  static ServiciosPago& Actual();

  std::shared_ptr<VentanaComprobantePago> ventana;
  // The window runs its batch of supplier debit notes: the dialog then accepts itself when it is
  // shown. False without a window.
  bool DebitosProveedoresEnLote() const;

  void Reset();
};

}  // namespace voucher

#pragma once
// The header of the sales voucher window put together: the header fields TXTFIELDS with their
// DataField and lookup Tag, the voucher-type and currency lists, the titles and description
// labels, the header's check boxes, the observations box and the company panel; and the header's
// controls wired to the window's handlers (the delivery box's focus colours are the part's own).
//
// The window makes one for each call (it holds nothing); what it builds are the window's
// controls. Its definitions are encabezado/FrmMvVentas_Encabezado.cpp.

namespace voucher {

class FrmMvVentas;

class EncabezadoVentana {
 public:
  explicit EncabezadoVentana(FrmMvVentas& ventana) : w(ventana) {}

  // The header frame, its fields, lists, labels and check boxes, and the observations box.
  void CreaEncabezado();
  // The company panel at the top right: the three company labels, the logo over them.
  void CreaEmpresa();
  // The header's controls to the window's event handlers.
  void ConectaEncabezado();

 private:
  // The delivery box's focus: its colour, and the box as the current field.
  void txtReparto_GotFocus();
  void txtReparto_LostFocus();

  FrmMvVentas& w;
};

}  // namespace voucher

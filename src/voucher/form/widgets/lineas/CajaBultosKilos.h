#pragma once
// The bundle and kilo box of the sales voucher window (PctBLKG over the quantity cell): for an
// article counted in packages and sold in another unit, the operator types the bundles and then
// the kilos; the kilos are validated as the quantity cell and the entry goes on as after Enter in
// that cell. A part of the window made for each call (it holds nothing of its own); the box's
// controls are the window's.

namespace voucher {

class FrmMvVentas;

class CajaBultosKilos {
 public:
  explicit CajaBultosKilos(FrmMvVentas& ventana) : w(ventana) {}

  // The box's two fields wired to their events below (each event made on the window for its call).
  void Conecta();

  // The box over the quantity cell of the current article row (column 103 counted in packages,
  // sold in another unit); nothing while EnCargaBLKG, a re-validation or prepared quantities.
  // Errors through the common error routine ("PideBLKG").
  void PideBLKG();
  // The box's fields' events (0 bundles, 1 kilos): the field entered is highlighted; Enter and
  // leaving a field take it into the line (leaving the kilos also hides the box).
  void txtBlKG_GotFocus(int Index);
  void txtBlKG_KeyPress(int Index, int& KeyAscii);
  void txtBlKG_LostFocus(int Index);
  // The box's field `Index` (0 bundles, 1 quantity) into the line; the quantity is validated
  // as the quantity cell and the entry goes on as after Enter in that cell.
  void campovalida3(int& Index);

 private:
  FrmMvVentas& w;
};

}  // namespace voucher

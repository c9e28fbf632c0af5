#pragma once
// What the voucher save asks of the electronic invoicing after the authority refused a voucher's
// number: the renumbering of the stored holder of that electronic number (CorrigeDuplicado).
// The authorisation itself is the window's electronic step (VentanaGrabacion::PreparaFCElectronica).
// Tests install fakes. The built-in one renumbers nothing.
#include <QString>

namespace voucher {

class ServiciosFacturaElectronica {
 public:
  virtual ~ServiciosFacturaElectronica() = default;

  // Renumbers the stored voucher that holds the electronic number the authority gave.
  virtual void CorrigeDuplicado(const QString& TC, const QString& SucNroLetra);

  // The one in use (the built-in one when none was installed).
  static ServiciosFacturaElectronica& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosFacturaElectronica* Instalar(ServiciosFacturaElectronica* servicios);
};

}  // namespace voucher

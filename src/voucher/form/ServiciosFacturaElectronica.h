#pragma once
// What the voucher save asks of the electronic invoicing while the voucher's transaction is open:
// the authorisation of the voucher (PreparaFCElectronica) and the renumbering of the stored holder
// of an electronic number (CorrigeDuplicado). The electronic invoicing installs its own at start-up;
// tests install fakes. The built-in one has no electronic service: no authorisation (the save is
// rolled back and the reason logged) and nothing renumbered.
#include <QString>

namespace voucher {

class ServiciosFacturaElectronica {
 public:
  virtual ~ServiciosFacturaElectronica() = default;

  // The electronic authorisation of the voucher while its transaction is open: the statements
  // that record it in SqleFC, or none with the reason in Mensaje ("ERROR EN LA NUMERACION..."
  // when the number is taken at the authority). A note's applied voucher comes in
  // TcAsociado / CpteAsociado (both empty for any other voucher; an empty type reads as "FC").
  virtual void PreparaFCElectronica(const QString& TC, const QString& SucNroLetra, const QString& TcAsociado,
                                    const QString& CpteAsociado, QString& SqleFC, QString& Mensaje);
  // Renumbers the stored voucher that holds the electronic number the authority gave.
  virtual void CorrigeDuplicado(const QString& TC, const QString& SucNroLetra);

  // The one in use (the built-in one when none was installed).
  static ServiciosFacturaElectronica& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosFacturaElectronica* Instalar(ServiciosFacturaElectronica* servicios);
};

}  // namespace voucher

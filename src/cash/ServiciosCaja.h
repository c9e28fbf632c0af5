#pragma once
// What the cash register puts in the voucher window's slots: the header's date check asks the
// state of the session's box (CierreAperturaCaja::EstadoCaja). The other services of the slot stay
// those installed before (the printing's), to which the cash register's hands them on.
namespace cash {

// Installs the box-state check over the header services in use; call it after the printing's.
void RegistraServiciosCaja();

}  // namespace cash

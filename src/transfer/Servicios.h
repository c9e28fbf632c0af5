#pragma once
// The cloud module in the voucher window's slot (voucher::ServiciosNube): the order type of a
// shop's start-up and the copy of a saved order into the head-office base.
namespace transfer {

void RegistraServicios();

}  // namespace transfer

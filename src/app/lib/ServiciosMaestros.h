#pragma once
// The master-data queries (lookup/maestros) as the voucher engines reach them: the stored-voucher
// loader's article and account lookups and the pricing's article and exchange-rate reads. The
// engines declare what they need (voucher/engine/ServiciosCarga.h, TotalesDialogo.h); the program
// registers these at start-up, tests register fakes.

namespace app {

// Puts the master-data queries in the voucher engines' slots.
void RegistraServiciosMaestros();

}  // namespace app

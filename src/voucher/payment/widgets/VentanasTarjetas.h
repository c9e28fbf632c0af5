#pragma once
// The card windows of the payment means, registered in the program's window registry under the
// class names the totals dialog asks for (payment::kClaseFrmCuotas, kClaseFrmDatosTarjeta).
namespace payment {

void RegistraVentanasTarjetas();

}  // namespace payment

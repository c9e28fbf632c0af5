#pragma once
// The windows of the payment library for the screens tool: the totals and payment dialog on its
// totals tab and on its payment tab.
namespace ui {
class Pantallas;
}

namespace voucher {

void RegistraPantallasPagos(ui::Pantallas& pantallas);

}  // namespace voucher

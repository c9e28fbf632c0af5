#pragma once
// The accounting windows that the screens tool renders, and the accounting side of the save put
// in the save's slot with its split window.
namespace ui {
class Pantallas;
}

namespace accounting {

void RegistraPantallas(ui::Pantallas& pantallas);

// The cost centres and the reconciliation guard of the save (voucher::ServiciosAsientos), with
// FrmConfirmaCCosto as the split window; made once for the run.
void RegistraServiciosContables();

}  // namespace accounting

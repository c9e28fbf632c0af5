#pragma once
// The accounting windows that the screens tool renders, and the accounting side of the save put
// in the save's slot with its split window.
namespace ui {
class Pantallas;
}
namespace voucher {
struct AsientoNDPRoNCPE;
}

namespace accounting {

void RegistraPantallas(ui::Pantallas& pantallas);

// The cost centres, the reconciliation guard and the supplier-return entry of the save
// (voucher::ServiciosAsientos), with FrmConfirmaCCosto as the split window; made once for the run.
void RegistraServiciosContables();

// FrmAsientoNDPRoNCPE on the save's values: filled by GenerarNDPRoNCPE, shown modally (the
// operator's window "FrmAsientoNDPRoNCPE"), its entry and the note's key read back.
void MuestraAsientoNCPE(voucher::AsientoNDPRoNCPE& datos);

}  // namespace accounting

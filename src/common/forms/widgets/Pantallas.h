#pragma once
// The shared small windows for the screens tool: the self-closing message box (FrmMsgBox), the
// password prompt (FrmInputContrasenia) and the progress notice (Lbf_CtrlDisplay).
namespace ui {
class Pantallas;
}

namespace forms {

void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace forms

#pragma once
// The windows of the session for the screens tool: the user change (Frm_LoginV), the business
// unit chooser (FrmUnegocio) and the common error dialog of MensajeError.
namespace ui {
class Pantallas;
}

namespace session {

void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace session

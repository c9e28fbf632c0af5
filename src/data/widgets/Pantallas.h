#pragma once
// The windows of the database layer for the screens tool: the connection dialog (frmAcceso) and
// the reconnect window (frmReconectar).
namespace ui {
class Pantallas;
}

namespace data {

void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace data

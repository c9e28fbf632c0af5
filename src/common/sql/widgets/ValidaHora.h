#pragma once
// The hours editor of the task grid: the space key completes what was typed into hh:mm.
#include <QLineEdit>

namespace ModGlobal {

// Key-press filter of a text box holding hours. Only the space key (32) acts, and is consumed
// (Tecla becomes 0): "8" becomes "08:00" with the minutes selected and the maximum length set to
// the text's length plus 2; "8:75" (minutes above 60) becomes "8:00" with the minutes selected.
void ValidaHoraTexto(QLineEdit* Caja, int& Tecla);

}  // namespace ModGlobal

#pragma once
// Parameter files of windows: the values of a window's simple input controls and its place and
// size, kept between sessions in a small file of fixed records on the workstation.
// GuardaParametrosForm writes the file when the window closes, RecuperaParametrosForm reads it
// back when the window opens. (Per-user values kept in the database are UltimosValores.h.)
//
// The file: the workstation's temporary folder (shell Folders, Temp), the window's name, the
// caller's suffix and ".PRM". Records of 281 bytes numbered from 1, no header, text one byte a
// character in Windows-1252:
//   offset 0, 25 bytes    Nombre  the key, left-aligned, blank-filled, cut at 25
//   offset 25, 254 bytes  Valor   the value as text, left-aligned, blank-filled, cut at 254
//   offset 279, 2 bytes   CR LF
// Records follow the window's control order; with an empty suffix the records "Top", "Left",
// "Width" and "Height" (twips) come last.
//
// Kept controls and their property: text boxes (Text; restored trimmed), check boxes (Value 0,
// 1 or 2), option buttons (Value, "True"/"False"; restored as true unless the text is FALSE,
// FALSO, 0, NO, N or empty) and combo boxes (ListIndex, -1 for none). A control's key is its
// name, or for an element of a control array its name without trailing blanks followed by its
// index (txtCampo3). Text boxes that hide what is typed are neither written nor restored.
//
// Neither routine reports anything. A restore ends at the first value a control refuses (a list
// position beyond the list...): the controls after it and the window's place and size keep
// their values.
#include <QByteArray>
#include <QString>
#include <vector>

#include "common/forms/ControlesFormulario.h"

namespace ModGlobal {

inline constexpr int kLargoNombrePRM = 25;
inline constexpr int kLargoValorPRM = 254;
inline constexpr int kLargoRegistroPRM = 281;

// One record of a parameter file.
struct RegistroPRM {
  QString Nombre;
  QString Valor;
};

// The 281 bytes of a record.
QByteArray BytesRegistroPRM(const RegistroPRM& registro);
// The whole records of a file's contents, in order (fields as stored, blanks included).
std::vector<RegistroPRM> LeeRegistrosPRM(const QByteArray& contenido);

// The file of a window: temporary folder + window name + suffix + ".PRM".
QString RutaParametrosForm(const QString& NombreVentana, const QString& Sufijo);

void GuardaParametrosForm(forms::VentanaFormulario& Ventana, const QString& Sufijo);
// Control: one control key to restore (letter case ignored), empty for all. The window's place
// and size are restored (and brought inside the screen) whenever the suffix is empty.
void RecuperaParametrosForm(forms::VentanaFormulario& Ventana, const QString& Sufijo,
                            const QString& Control = QString());

}  // namespace ModGlobal

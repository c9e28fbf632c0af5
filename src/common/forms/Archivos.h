#pragma once
// The file helpers of ModGlobal: file checks, a file copy, the full path of a configured file or
// folder and the shell's "open this".
//
// Names are found without regard to letter case (consultas.TQX is consultas.tqx), and "\" in
// the suite's texts is a folder separator.
#include <QString>

namespace ModGlobal {

// Whether the path names a file that can be opened for reading; double quotes anywhere in the
// text are removed first. A folder, a missing file and a file that cannot be read give false.
bool ExisteArchivo(const QString& Ruta);
// The same test on the path exactly as given (double quotes are not removed).
bool PuedeAbrirArchivo(const QString& Ruta);

// Copies every byte of the source, in order, to the destination (created, or truncated when it
// exists). False, with nothing created, when the source is not a readable file; false when the
// copy fails on the way (the destination may then be partly written). Files of any size.
bool CopiaArchivo(const QString& Origen, const QString& Destino);

// The full path of a configured name:
//  - fewer than 3 characters: the empty text;
//  - absolute names start with two backslashes (a network path), "/", or have ":" as their
//    second character (a drive path);
//  - a name whose first "." is at its second character or later is a file: absolute names come
//    back unchanged, others are placed in the program's folder;
//  - any other name is a folder: placed in the program's folder when relative, and always ending
//    in a separator ("\" when the text is written with backslashes only, "/" otherwise).
QString RutaCompleta(const QString& Nombre);

// Has the shell open a document, program or web address with its default action (minimised
// when asked). Nothing is returned and nothing is reported.
void AbreConShell(const QString& Ruta, bool Minimizado);
// The text the shell is given: between double quotes when it holds a blank and no double quote,
// otherwise as it is.
QString TextoParaShell(const QString& Ruta);

}  // namespace ModGlobal

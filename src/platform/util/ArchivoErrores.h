#pragma once
// The error file TQERR.LOG: the one way every writer of it (the common error dialog, the data
// object's error dialog, the library's error box, the save's failure road) appends to it.
//
// The file holds what failed, failed scripts with customer data among it, so it is written only
// where no other account can read it or put something in its place: in a folder that only this
// account can write, as a plain file of this account that only it can read (0600), never
// through a link.
#include <QByteArray>
#include <QString>

namespace util {

inline const QString kArchivoErrores = QStringLiteral("TQERR.LOG");

// The folder exists and another account may write in it: it is not this account's own, or its
// group or everyone may write in it (a shared temporary folder, 1777 as /tmp). Another account
// could plant a link or a file of its own under the error file's name there.
bool CarpetaCompartida(const QString& carpeta);

// Appends `bytes` to the error file `ruta` and answers whether all of them were written; an
// empty `bytes` only makes sure the file exists. A missing folder is made, owner-only. The file
// is made owner-only (0600) when missing; an existing one of this account loses any right of
// others. Refused, with nothing written: a folder that CarpetaCompartida names, a link planted
// under the file's name (never followed), a file of another account, one with a second name
// (a hard link), anything but a plain file. Never raises.
bool AgregaArchivoErrores(const QString& ruta, const QByteArray& bytes);

}  // namespace util

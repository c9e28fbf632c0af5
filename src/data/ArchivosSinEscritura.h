#pragma once
// Where a file the program must write cannot be written: the workstation's data folder, an
// SQLite company file, its folder and its working files. Each check makes the write it asks
// about (a new file in the folder, removed at once; the file opened for writing, unchanged), so
// that it answers for this account whatever the permissions seem to say (an administrator, a
// file marked immutable, a read-only disk). The sentence says, in the operator's words, which
// folder or file takes no writes and what to do; the system's own text follows it on a line of
// its own ("Detalle: ...").
#include <QString>

namespace data {

// Why a new file cannot be made in `carpeta` (the system's text, or a Spanish one when the folder
// does not exist or a file stands in its path); empty when it can.
QString MotivoCarpetaSinEscritura(const QString& carpeta);

// The sentence for the workstation's data folder `carpeta` (the folder named by QX_DATA_DIR or
// the default one) that takes no new file; empty when it takes one.
QString AvisoCarpetaDatosSinEscritura(const QString& carpeta);

// The sentence for the SQLite company file `archivo` that failed to open or to be written:
// its folder takes no new file (or cannot exist: a file stands in its path), the file or one of
// the engine's working files beside it (-wal, -shm, -journal) does not open for writing, or
// the engine found the database read-only (native 3906). Empty when none of these holds (a
// missing file in a good folder, a file that is no database, a file in use).
QString AvisoArchivoEmpresaSinEscritura(const QString& archivo, int nativo);

}  // namespace data

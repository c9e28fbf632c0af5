#pragma once
// The report images of a voucher's form, copied from their files into a field of the row being
// written (an image column of an open, updatable recordset): the bytes of the file unchanged, no
// header or size. Neither routine saves the row: the caller's Update does. A missing or
// unreadable file, or an empty one, gives the field no content, without a message.
#include <QString>

#include "platform/ado/Recordset.h"

namespace ModGlobal {

// The whole file at once (the QR code).
void CargaArchivoEnCampo(ado::Field campo, const QString& ruta);
// Bytes already at hand (the QR image the build made), as a file of them would be loaded.
void CargaBytesEnCampo(ado::Field campo, const QByteArray& bytes);

// The file appended in pieces of 1024 bytes, the short piece (length modulo 1024) first: the
// field ends with the file's bytes in order (the tax authority's image and the company logo).
void CargaArchivoEnCampoPorPartes(ado::Field campo, const QString& ruta);

}  // namespace ModGlobal

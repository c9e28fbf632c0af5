#pragma once
// The writer of the kitchen-printer stations file Comanderas.cfg for the tests and the demo
// workstation: records of 910 bytes in the file's own layout (printing/comandera/Comanderas.h).
#include <QList>
#include <QString>

#include "printing/comandera/Comanderas.h"

namespace qxtest {

// A station of `equipoUsuario` ("workstation|user") named `nombre` on `puerto` ("COM3"), with
// every heading option on and one-line items.
ModGlobal::RegistroComandera Estacion(const QString& equipoUsuario, const QString& nombre, const QString& puerto);

// Writes the records into `carpeta` + "Comanderas.cfg" (replacing the file); false when it
// cannot be written.
bool EscribeComanderas(const QString& carpeta, const QList<ModGlobal::RegistroComandera>& registros);

}  // namespace qxtest

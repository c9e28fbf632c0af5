#pragma once
// The sending window's ways of running a step: under the common error dialog (Retry repeats it,
// Ignore goes on, Abort leaves), and the shared small readers of its routines.
#include <QString>
#include <functional>

#include "data/DB_Dll.h"
#include "platform/vb/Variant.h"

namespace sending {

// One step under the common error dialog with the routine's name; false when the operator
// aborted (the routine leaves).
bool Paso(const QString& rutina, const std::function<void()>& paso);

// The main connection, a text as a literal of it, a value as text (null and empty: "").
data::DB_Dll& Db();
QString Q(const QString& v);
QString Texto(const vb::Variant& v);

// The sending folder of this moment, made with the levels it needs: the temporary base (TEMP,
// else the system's), "E-MAILS", "ENVIOS", the date (dd-mm-yyyy) and the time (hh.mm.ss).
QString ArmaCarpetaEnvio();

}  // namespace sending

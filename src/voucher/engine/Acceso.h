#pragma once
// The session's main database object and the program's configuration, as every part of the
// voucher (its engine, the save, the window and the payment dialog) reaches them.
#include <QString>

#include "data/Pasos.h"

namespace data {
class DB_Dll;
}

namespace voucher {

// The session's main database-access object (ModGlobal.DbDllPrincipal). The session installs
// itself as the data layer's session, so this is also data::SesionDatos::Actual()'s object.
data::DB_Dll& Db();

// The text of a key of group "DATOS" as ModGlobal.Cfg gives it (one blank when missing), not
// trimmed.
QString Cfg(const QString& clave);
// The key's text trimmed of blanks; `siVacia` when that leaves nothing (a missing key too).
QString CfgRecortada(const QString& clave, const QString& siVacia = QString());
// A yes/no key: on when its text equals "SI", letter case ignored, not trimmed (a missing key is
// off).
bool CfgSi(const QString& clave);
// The same with the text trimmed of blanks first (" si " is on).
bool CfgSiSinBlancos(const QString& clave);

// The handler of a routine that reports its failures through the main object's error dialog
// (DB_Dll.TratamientoErrores) under its name: Retry runs the step again, Ignore goes on with the
// next one, any other answer leaves. With `pasaError5`, error 5 (invalid call or argument) goes on
// with the next step without a dialog.
data::Manejador ManejadorDb(const QString& rutina, bool pasaError5 = false);

}  // namespace voucher

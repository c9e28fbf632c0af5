#pragma once
// Registration of connections in BASES.TXT (the Registrar button of the connection dialog and
// the automatic registration of the first connection), the connection probe, and the two ways
// the dialog starts other programs. Window-free: the dialog hands in its boxes and shows the
// outcome; messages go through the operator.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "data/acceso/BasesRegistradas.h"
#include "platform/ui/Operador.h"

namespace data {
class DB_Dll;
}

namespace data::acceso {

// The dialog's boxes as the registration reads and trims them.
struct CajasRegistro {
  QString servidor;  // TxtServidor
  QString base;      // TxtDbName
  QString usuario;   // TxtUserId
  QString clave;     // TxtUserPassword
  QString puerto;    // TxtPuerto
  int plataforma = 0;  // CboPlataformaDB
};

// The suite's data-source setup program, looked for in the program's folder; when present the
// registration starts it with "Server=<server>;DB=<database>;" as its only argument.
inline const QString kProgramaOrigenDatos = QStringLiteral("QX_ORIGENDATOS");

// frmAcceso.DatosBase: the registered entry named `nombre`, or nothing. A failure to read the
// registry is shown with the library's error box (routine "DatosBase") and finds nothing.
std::optional<BaseRegistrada> DatosBase(const BasesRegistradas& bases, const QString& nombre, ui::Operador& operador);

// frmAcceso.ExisteBaseDeDatos: whether a connection with these values opens on db.gCnn (which
// is closed first when db.gOpenFlag is set and it is open, and closed again after a successful
// probe). Never shows a message.
bool ExisteBaseDeDatos(DB_Dll& db, const QString& Servidor, const QString& Dbname, const QString& Usuario,
                       const QString& Password, const QString& Proveedor);

// How a registration ended.
enum class FinRegistro {
  YaExiste,    // the entry was registered before; nothing written
  SinConexion, // neither login could open the connection; nothing written
  Registrado,  // the record was appended
  ConError,    // a failure was shown; the closing steps ran
};

// The Registrar button: checks the connection in the boxes and registers it.
//  1. entry name: database and server (up to ":") in capitals, " / " between them;
//  2. a registered entry of that name: "La conexion que intenta registrar ya existe " (title
//     "Atencion") and nothing more;
//  3. the port box's number (1433 when 0) becomes `puerto`;
//  4. the boxes are trimmed in place; the server with the port box's port (ServidorConPuerto)
//     is what steps 5 and 7 open and, in the registry's form (ServidorRegistrable), what step 9
//     records;
//  5. probe with the suite's login convention: user = the database, password =
//     db.ClaveBaseDatos(database) (database in capitals for SQL Server, whose names ignore case;
//     as typed for the others);
//  6./7. when that fails, db is opened with the typed user and password (OpenServerADODB, which
//     reports its own error);
//  8. still no connection: "NO SE PUDO CONECTAR AL SERVIDOR <server> VERIFIQUE EL NOMBRE DE
//     USUARIO Y PASSWORD INGRESADO" (title "AVISO AL OPERADOR") and nothing more;
//  9. the record is appended (no password is stored);
// 10. the data-source setup program is started when present; 11. db.gCnn is closed.
// A failure numbered 3704, 440, 1056, -2147023840 or 20480 is passed over; any other shows
// "SQL Server start failed.  " CR "SQL-DMO error:  " <number> " " <description> and goes on at
// step 10. The caller refills its list after every end but YaExiste and SinConexion.
FinRegistro Registrar(CajasRegistro& cajas, DB_Dll& db, BasesRegistradas& bases, QVariant& puerto,
                      ui::Operador& operador);

// frmAcceso.EjecutarCmdRegDB: starts a program with its arguments (never through a shell) and
// waits for its end. False, with "Error al ejecutar el comando", when it could not be started.
bool EjecutarCmdRegDB(const QString& programa, const QStringList& argumentos, QString& ErrDevuelto);

}  // namespace data::acceso

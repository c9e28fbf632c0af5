#pragma once
// The connection dialog as the database layer sees it (the window itself, frmAcceso, is in
// data/widgets/acceso). OpenServerADODB's dialog step makes one through the factory registered in
// ServiciosDatos, puts the current values in its boxes, shows it modally and reads it back.
//
// The window copies the user and password boxes into SesionDatos::UsuarioActual and
// ClaveUsuario itself when the person presses Conectar.
#include <QString>
#include <functional>
#include <memory>

namespace data {

// The entries of the platform list (CboPlataformaDB), by list index.
enum PlataformaDB : int {
  kPlataformaSqlServer = 0,
  kPlataformaOracle = 1,
  kPlataformaSqlite = 2,    // an SQLite file: the database box holds its path
  kPlataformaPostgres = 3,  // a PostgreSQL server: the server box holds host[:port]
};

// The boxes of the dialog that the dialog step writes and reads.
struct ValoresConexion {
  QString TxtDbName;
  // The server as a connection string's Server takes it: written, its port (if any) shows in the
  // dialog's port box; read back, it carries the port box's port ("host:5433", "srv,1500"), or
  // comes back exactly as written while neither box was changed.
  QString TxtServidor;
  QString TxtUserId;
  QString TxtUserPassword;
  int CboPlataformaDB = kPlataformaSqlServer;  // list index
};

class DialogoConexion {
 public:
  virtual ~DialogoConexion();
  // After the window's load step: the caller's values into the boxes.
  virtual void PonerValores(const ValoresConexion& valores) = 0;
  // Shows the window modally (through the operator) until it hides itself; the result is its
  // public flag Aceptar (Conectar pressed).
  virtual bool Mostrar() = 0;
  // The boxes as they are now.
  virtual ValoresConexion Valores() const = 0;
};

// Makes a loaded dialog; released (unloaded) by the caller when done.
using FabricaDialogoConexion = std::function<std::unique_ptr<DialogoConexion>()>;

}  // namespace data

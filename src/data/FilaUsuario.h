#pragma once
// The session user's row of TA_USUARIOS, read once for the start-up: the opening of the main
// connection asks it for the administrator flag, the preload for the business unit, proforma
// right and price classes, the login check for the password. While the start-up lasts the row
// read first serves them all; once it is over (OlvidaFilaUsuario) every caller reads the table.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/vb/Variant.h"

namespace data {

class DB_Dll;

class FilaUsuario {
 public:
  // Whether the table holds a row of the user.
  bool Existe() const { return existe_; }
  // A column of the row (its name without regard to case); Empty when there is no row. Raises
  // 3265 (item not found) for a column the table does not have, as a recordset's field does.
  vb::Variant Campo(const QString& nombre) const;

 private:
  friend const FilaUsuario& LeeFilaUsuario(DB_Dll& db, const QString& usuario);
  friend void OlvidaFilaUsuario();
  friend const FilaUsuario* FilaUsuarioGuardada(const DB_Dll& db, const QString& usuario);
  QString clave_;         // engine, server, database and user it belongs to
  const void* conexion_ = nullptr;  // the engine connection it was read on
  bool leida_ = false;
  bool existe_ = false;
  QStringList nombres_;
  std::vector<vb::Variant> valores_;
};

// The row of `usuario` (blanks around it ignored) on db's open connection: the one kept when it
// was read for the same user, database and connection during this start-up, else read now
// (SELECT TOP 1 * … WHERE LTRIM(RTRIM(NOMBRE)) = the user) and kept. A failed read keeps
// nothing and raises as the reading does (its error already put before the operator).
const FilaUsuario& LeeFilaUsuario(DB_Dll& db, const QString& usuario);
// The statement LeeFilaUsuario reads the row with (for a read ahead of it).
QString ConsultaFilaUsuario(DB_Dll& db, const QString& usuario);
// The start-up is over (or runs again on another connection): nothing is kept any more.
void OlvidaFilaUsuario();
// The row kept for `usuario` on db's open connection, read during this start-up; nullptr when
// none is kept (nothing is read).
const FilaUsuario* FilaUsuarioGuardada(const DB_Dll& db, const QString& usuario);

// A window's load as part of the start-up: the row read first in it serves the load's later
// readers. Nothing read before the outermost scope is served in it, nor anything read in it
// after it.
class AmbitoFilaUsuario {
 public:
  AmbitoFilaUsuario();
  ~AmbitoFilaUsuario();
  // Some scope is alive.
  static bool Activo();
  // Which outermost scope is alive: a new number each time one begins; 0 when none is.
  static unsigned Numero();
  AmbitoFilaUsuario(const AmbitoFilaUsuario&) = delete;
  AmbitoFilaUsuario& operator=(const AmbitoFilaUsuario&) = delete;
};

}  // namespace data

#pragma once
// The session values that the database layer reads, and the database-access objects of the run.
//
// The session of the program (ModGlobal, src/session) is built above this layer; it embeds this
// struct so that the session has one struct and one reset. The database layer reads only these
// members:
//   - UsuarioActual, ClaveUsuario: the session user and the password as given (the connection
//     dialog writes them; OpenServerADODB fills the dialog with them and looks the user up in
//     TA_USUARIOS to decide gEsAdmin);
//   - ConfidencialidadActiva: switches the synonym rewrite of statements that name MV_ASIENTOS
//     (set by the configuration preload from SS_CONFIDENCIALIDAD = "SI");
//   - TiempoEsperaComandos: command time-out in seconds (default 45), applied by the session;
//   - NombreEjecutable: the running executable's name (shown in the connection error box);
//   - DbDllPrincipal (created on first use), DbDllEstadistica and DbDllRemota.
//
// One instance serves the process: SesionDatos::Actual(). The session installs its own struct
// (which derives from this one) with Instalar(); tests call Actual().Reset() when they end.
#include <QString>
#include <memory>

#include "data/FilaUsuario.h"

namespace data {

class DB_Dll;

struct SesionDatos {
  SesionDatos();
  virtual ~SesionDatos();
  SesionDatos(const SesionDatos&) = delete;
  SesionDatos& operator=(const SesionDatos&) = delete;

  QString UsuarioActual;
  QString ClaveUsuario;
  bool ConfidencialidadActiva = false;
  int TiempoEsperaComandos = 45;
  // The running executable's base name ("QX_CARGAVTA" for the program itself).
  QString NombreEjecutable;
  // The user's row kept while the start-up lasts (FilaUsuario.h).
  FilaUsuario FilaUsuarioInicio;

  // The main database-access object, created on first use (any reference creates it).
  DB_Dll& DbDllPrincipal();
  // Whether the main object exists already (asking does not create it).
  bool HayDbDllPrincipal() const { return principal_ != nullptr; }
  // The statistics database and the remote servers; made by the session when it opens them.
  std::unique_ptr<DB_Dll> DbDllEstadistica;
  std::unique_ptr<DB_Dll> DbDllRemota;

  // Every value back to its start; the three objects are released (their connections closed).
  void Reset();

  // The instance in use.
  static SesionDatos& Actual();
  // Puts the session's own struct in place of the built-in one (nullptr: the built-in one
  // again) and returns the one in use before. The caller keeps ownership.
  static SesionDatos* Instalar(SesionDatos* sesion);

 private:
  void PonerValoresIniciales();
  std::unique_ptr<DB_Dll> principal_;
};

// The running executable's base name, as the process reports it ("" before the application
// object exists).
QString NombreEjecutableEnCurso();

}  // namespace data

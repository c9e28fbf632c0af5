#pragma once
// The database server's current date and time, with the configured operating date or the
// workstation's clock as its fallback.
#include <QDateTime>

namespace ModGlobal {

// The server's date and time to the whole second ("select  getDate() as fecha" on the main
// connection). When the server gives none: with UtilizarFechaDia, the date of "FECHAOPERHASTA"
// at midnight when it reads as a date; otherwise the workstation's current date and time. A
// session that never opened its main connection gets the fallback without a query. Never raises.
// (The embedded SQLite engine has no clock of its own: its server time is the workstation's.)
QDateTime FechaServidor();

// While one lives, the server is asked its time once: the first FechaServidor reads it and the
// later ones get that reading. For a short run that needs the time at several of its steps (the
// whole-voucher check before the save, which writes it in the action log).
class RetieneFechaServidor {
 public:
  RetieneFechaServidor();
  ~RetieneFechaServidor();
  RetieneFechaServidor(const RetieneFechaServidor&) = delete;
  RetieneFechaServidor& operator=(const RetieneFechaServidor&) = delete;
};

// The fallback when the server gives no date: with UtilizarFechaDia, the date of
// "FECHAOPERHASTA" (group "DATOS") at midnight when it reads as a date; otherwise, and when it
// does not, the workstation's current date and time, to the whole second.
QDateTime FechaDeRespaldo();

}  // namespace ModGlobal

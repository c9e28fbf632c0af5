#pragma once
// The numbering guard of the save. Journal entry numbers and the numbers of the internal stock
// vouchers ("PE") are drawn from what is stored, without reserving them, so two workstations that
// save at the same moment can draw the same one. The save's script therefore starts by writing
// one row of MV_NUMEROS_TOMADOS per number it takes (schema/tables/numbering.sql): the later of
// two transactions that took one number fails there with a duplicate key (2627), which the save
// command treats as a numbering collision (the voucher renumbered, every number drawn again, the
// save sent again).
//
// The numbers are those the save's writers recorded as they wrote their rows
// (voucher/engine/RegistroNumeros.h: sales, collection and stock cost entries, reversals,
// consumption of inputs), each once. A row whose number is no longer in use (its entry's lines or
// its voucher's stock rows were deleted since) is given up first, so that such a number can be
// drawn again.
//
// The voucher's own number is guarded by the voucher's key. A window whose save has met a number
// another workstation took saves from then on in the book's turn (TurnoNumeracion): on
// PostgreSQL one save of a type and point of sale at a time, from the check of its number to its
// commit or rollback, so that a number checked free under the turn is still free when its script
// runs and the workstations no longer meet over the same number again and again.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ado/Connection.h"

#include "voucher/engine/RegistroNumeros.h"

namespace data {
class DB_Dll;
}

namespace voucher::guardas {

// The guard's sentences for the numbers of a save (in key order), taken by the voucher TC / IdComprobante: the rows of
// numbers no longer in use given up, then one row per number. Empty when there is none.
QStringList SentenciasGuarda(const std::vector<NumeroTomado>& numeros, const QString& tcOrigen,
                             const QString& idOrigen, const data::DB_Dll& db);

// Whether the text of a duplicate-key failure names the guard's table: the number taken by another
// workstation was one the save drew (an entry's, a stock voucher's), not the voucher's own key.
bool EsColisionDeGuarda(const QString& descripcionError);

// Whether a voucher of type `tc` is stored under the identifier `id`, and the read that tells.
bool CpteGuardado(data::DB_Dll& db, const QString& tc, const QString& id);
QString ConsultaCpteGuardado(data::DB_Dll& db, const QString& tc, const QString& id);

// The turn of the book of a voucher type and point of sale: while a window holds it, no other
// workstation that asks for the same turn checks or draws that book's number. On PostgreSQL a
// lock of the connection's session (pg_advisory_lock), waited for within the connection's
// command time-out; on the other engines there is none (SQLite has one writer at a time, and
// the voucher's key stays the guard everywhere). It holds nothing of the data: a save that gets
// no turn (no such lock, a wait that ran out) goes on as without it. A connection holds one turn
// at a time (the one the save in course on it took), given back at the save's commit or rollback
// (Suelta), or when the object ends.
class TurnoNumeracion {
 public:
  // The turn of type `tc` at point of sale `sucursal` on db's connection, waited for; nullptr
  // when the engine has no such lock or it could not be taken. `tambien`: reads the holder
  // makes first under the turn, read ahead with those the book's last turn learnt (FinLecturas).
  static std::unique_ptr<TurnoNumeracion> Toma(data::DB_Dll& db, const QString& tc, const QString& sucursal,
                                               const QStringList& tambien = {});
  ~TurnoNumeracion();
  TurnoNumeracion(const TurnoNumeracion&) = delete;
  TurnoNumeracion& operator=(const TurnoNumeracion&) = delete;

  // Gives back the turn db's connection holds, if any (the save's transaction ended).
  static void Suelta(const data::DB_Dll& db);
  // The turn db's connection holds goes back with the commit about to be sent, in its message,
  // where the connection can (ado::Connection::ReadAfterCommit): Suelta then asks nothing more
  // of the server. A commit that fails leaves it held, for Suelta to give back.
  static void ConElCommit(data::DB_Dll& db);

  // `accion` runs once, right after the turn is given back (or when the object ends): what the
  // holder keeps only while it holds the turn (the window's repaint held) ends there.
  void AlDevolver(std::function<void()> accion) { alDevolver_ = std::move(accion); }
  // The reads made under the turn db's connection holds, from its taking up to here (the
  // script about to go), are learnt: the next turn of the book reads them ahead as soon as it
  // is taken, in one message, each for the first read of its text (ado::LearntReads::Once).
  // Ends also when the turn is given back.
  static void FinLecturas(const data::DB_Dll& db);

  // When the last turn of this program was asked for, got, its voucher's number checked under it
  // and given back (std::chrono::steady_clock's nanoseconds; 0 where it has not happened), for the
  // measures of the time the turn is held.
  struct Momentos {
    qint64 pedido = 0, tomado = 0, comprobado = 0, devuelto = 0;
  };
  static Momentos UltimoTurno();
  // The voucher's number of the turn just taken was checked (and renumbered when it was stored).
  static void Comprobado();

 private:
  TurnoNumeracion(data::DB_Dll& db, qint32 clave) : db_(db), clave_(clave) {}
  void Devuelve();

  data::DB_Dll& db_;
  qint32 clave_;
  bool tomado_ = true;
  std::function<void()> alDevolver_;
  std::optional<ado::LearntReads> lecturas_;
};

// The steps of a save whose moments are kept for the measures of the time the book's turn is
// held: the reference rows read ahead, the first phase (working values and checks) done, the
// detail's sentences collected (before the turn is asked for, when the save builds them before
// it), the voucher's sentences collected.
enum class PasoGrabacion { Lecturas, Preparada, Detalle, Recolectada };
inline constexpr int kPasosGrabacion = 4;
// Records now as the moment the save in course reached `paso`.
void MarcaPaso(PasoGrabacion paso);
// When the last save of this program reached `paso` (std::chrono::steady_clock's nanoseconds; 0
// where none has).
qint64 MomentoPaso(PasoGrabacion paso);

}  // namespace voucher::guardas

#pragma once
// The database routines of the article panels that the SQLite driver runs
// itself (on PostgreSQL they are functions of schema/engine/postgresql.sql):
//   TQ_OC_PENDIENTE (@IdArticulo, @IdDeposito): what the purchase orders that
//   stand (not annulled, not finished) still wait for of the article in the
//   deposit, one row per line unit and base unit: IdUnidad, IdUnidadBase,
//   SUMACANTIDAD (in the line's unit) and SUMACANTIDADud (in base units).
namespace articles {

// Registers them once for every SQLite connection of the process.
void RegistraRutinasArticulos();

}  // namespace articles

#pragma once
// What a voucher takes of the delivery notes, orders and budgets its lines were loaded from,
// checked again inside the save's transaction. A source owes each article what the standing
// vouchers made from it did not take (VT_V_MV_INSUMOS_APLICACION); the load offered that, but
// another workstation may have stored a voucher of the same source since (before this F2, or
// while the totals dialog was open). The save therefore holds each source's header row from the
// start of its script, and once its own lines are written reads again what each source counts
// taken: a source article that would count more taken than it holds fails the save, rolled back,
// naming the source and the article.
#include <QString>
#include <QStringList>
#include <vector>

namespace voucher {

class MotorGrabacion;

namespace origenes {

// `tipo`: the voucher's base type (FNTC).
// Puts at the head of the sentence list (only the numbering guard's rows, added next, go before
// it) one update of the header row of each source the voucher's lines take from (in the order of
// their keys), so that two saves taking from one source wait for each other: the later one reads
// what the earlier one stored. On PostgreSQL and SQL Server the update holds the row until the
// transaction ends; on SQLite the transaction already holds the database's write lock. (On SQL
// Server without row versioning the reads that follow may also wait for other transactions' new
// lines of other sources, as any locking read does.)
void BloqueaOrigenes(MotorGrabacion& m, const QString& tipo, QStringList& ListaDeSentencias);

// Inside the open transaction, after the script: the message of the first source article that the
// voucher's lines take more of than the source still had; empty when every one had it.
QString TomaDeMasEnOrigenes(MotorGrabacion& m, const QString& tipo);

// A stored voucher this voucher is made from, and the version of it that its load read.
struct OrigenCargado {
  QString tc;       // trimmed, in capitals
  QString clave;    // 13 characters
  QString version;  // voucher/save/VersionAlmacenada.h
};
// The sources the voucher's lines name and the voucher its header applies to, of those its loads
// read (Cabecera.VersionesCargadas), in the order of their types and keys; the voucher itself (a
// correction reloads it) is none of them.
std::vector<OrigenCargado> OrigenesCargados(MotorGrabacion& m, const QString& tipo);

}  // namespace origenes
}  // namespace voucher

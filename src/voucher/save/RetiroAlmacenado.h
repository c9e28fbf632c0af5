#pragma once
// What a stored delivery note or invoice left in the database besides its own rows, taken back
// when it is saved again in a correction mode, at the head of the same transaction: the cost of
// the goods it sold (its "CMV" entry), the consumption of the inputs of its kits (the "PE" stock
// rows that point back to it) and the receipt it was collected with (the receipt's header,
// entry and applications; a receipt another voucher or program wrote stays). The correction's
// save writes them anew from what is on screen, so the database ends as if the voucher had been
// saved that way at once; none of it stays twice.
#include <QString>
#include <QStringList>
#include <optional>

#include <vector>

#include "lookup/maestros/Aplicaciones.h"
#include "platform/vb/Currency.h"
#include "voucher/engine/PagoPropuesto.h"

namespace voucher::retiro {

// The sentences that take those rows of stored voucher `tc` `id` (13-character key) back.
// Reads the stored receipts applied to it. `devuelveAFacturar`: the save counts down what the
// delivery note a voucher is made from has left to invoice (its lines' CANTIDADAFACTURAR), so
// what the stored version counted down of the note its header names is given back first.
// `devuelvePreparada`: the save counts up what the order or budget it is made from has prepared
// (CANTIDADPREPARADA), so what the stored version counted up is taken off first.
QStringList RetiroDelAlmacenado(const QString& tc, const QString& id, bool devuelveAFacturar, bool devuelvePreparada);

// Of the delivery notes, orders and budgets stored voucher `tc` `id` took from (its stored
// lines and their shares), the keys "type|key" read before the save (the stored version is
// gone once the script runs).
QStringList OrigenesAlmacenados(const QString& tc, const QString& id);

// The sources the release of stored credit note `tc` `id` freed (the negative shares of its
// lines name them, what it gave back to each), named by their key (Id 0).
std::vector<ModGlobal::OrigenAplicado> OrigenesLiberadosPor(const QString& tc, const QString& id);

// Whether stored credit note `tc` `id`, which freed the sources of the invoice it cancels, still
// cancels all of it at its corrected total `total`: its release then stands as it is (no
// question again, its shares written again as they were); otherwise its correction takes the
// release back (DeshaceLiberacion). False when the note freed nothing.
bool SigueLiberando(const QString& tc, const QString& id, const vb::Currency& total);

// The sentences that take back what the release of stored credit note `tc` `id` did, so that its
// correction starts from the sources as the invoice it cancelled left them: each freed source's
// lines owe again what the invoice took (what the note gave back off their quantity to invoice,
// never below 0), the invoice's application to the source is written again (its net, or the
// source's own total when the invoice applied several sources, as its save gave them) and the
// source is finished again when served whole. They follow the deletion of the note's own rows.
QStringList DeshaceLiberacion(const QString& tc, const QString& id);

// Inside the open transaction, once the script of a correction of voucher `tc` `id` has run: the
// message that refuses it when the standing credit notes applied to the voucher (another
// voucher's rows, which the correction does not take back) would apply more than the voucher
// now holds: more than its new total, or more of an article than its new lines hold. Empty
// otherwise.
QString AcreditadoDeMas(const QString& tc, const QString& id);

// Inside the open transaction, once the script of a correction of a credit note has run: the
// message that refuses it when a source its stored release freed (`liberados`, read before the
// script) now counts more taken of an article than it holds: another voucher took it again since
// the release, and the corrected note no longer frees it. Empty otherwise.
QString LiberadoTomadoDeNuevo(const std::vector<ModGlobal::OrigenAplicado>& liberados);

// Whether stored voucher `tc` `id` was made of several sources loaded together (its
// applications name more than one delivery note, order, budget or work order): each source then
// holds its own application and its lines count nothing down of the source the header names, so
// a correction keeps those applications and gives nothing back to that source.
bool DeVariosOrigenes(const QString& tc, const QString& id);

// The amount of the application rows of stored voucher `tc` `id` to source `tcOrigen` `idOrigen`;
// nothing when it has none.
std::optional<vb::Currency> AplicacionAlmacenada(const QString& tc, const QString& id, const QString& tcOrigen,
                                                 const QString& idOrigen);

// The condition (for MV_APLICACION) of the application rows of the receipts stored voucher `tc`
// `id` was collected with: its own receipt, a later one of the suite's collections program
// ("CB"), another's (a refund of a credit note is the note applied to the receipt).
QString RecibosAplicados(const QString& tc, const QString& id);

// The receipts applied to stored voucher `tc` `id` (or, for a refund, the receipts it is applied
// to), as "type|key", in the order of their application rows.
QStringList RecibosAplicadosA(const QString& tc, const QString& id);

// Of those, the receipt the voucher's own save wrote (the one its totals dialog paid): the save
// marks both header rows it writes with the mark of its attempt (MARCA_GRABACION), so the own
// receipt is the one whose header carries the voucher header's mark. Stored without the mark
// (by an earlier release, another program of the suite, the system the company used before),
// it is the one its rows show written with the voucher: a receipt at once ("CBCT", "CBFP") for
// the voucher's account and date, named after it as the save names it ("Cob." + type + key)
// and applying that voucher alone. A receipt of another voucher or program is never one.
QStringList RecibosPropios(const QString& tc, const QString& id);

// The payment stored voucher `tc` `id`'s own receipt recorded, as its totals dialog was accepted:
// one row per payment line of the receipt's entry, in its order (each medium with its amount, the
// card's and the cheque's data; the change given back, on the other side, a negative row). Empty
// when the voucher has no receipt of its own.
PagosPropuestos PagosDelAlmacenado(const QString& tc, const QString& id);

// The receipts applied to stored voucher `tc` `id` that another voucher or program wrote, each as
// "type point-number" ("CBCT 0001-00000900A"), and what they collected of it.
struct CobrosDeOtros {
  QStringList recibos;
  vb::Currency importe;
};
CobrosDeOtros CobradoPorOtros(const QString& tc, const QString& id);

// Stored voucher `tc` `id` as the customer's balance counts it: its account and seller, its total,
// what all its receipts collected and what its own receipt did.
struct Almacenado {
  bool hay = false;  // the voucher is stored
  QString cuenta, vendedor;
  vb::Currency total, cobrado, cobradoPropio;
  std::optional<vb::Currency> hs;  // the account's balance when it was saved (HS), when stored
};
Almacenado LeeAlmacenado(const QString& tc, const QString& id);

// The balance of account `cuenta` that stored voucher `tc` `id` recorded when it was first saved
// (its HS): what was saved since (a credit note applied to it, a later receipt of another voucher
// or program) is no part of it. None when it is stored for another account or recorded none.
std::optional<vb::Currency> SaldoRegistrado(const QString& tc, const QString& id, const QString& cuenta);

// The balance of account `cuenta` before stored voucher `tc` `id`, for one that recorded none:
// `saldo` (the balance now) without what the voucher adds to it.
vb::Currency SaldoAntesDe(const QString& tc, const QString& id, const QString& cuenta, int signo, const vb::Currency& saldo);

// The sentence that opens source `tipo` `idOrigen` again when, once the corrected voucher's lines
// are written, some article of it is no longer taken whole (the mirror of the closing of a source
// served whole); a source still served whole, or one never finished, is left as it is.
QString ReabreOrigenNoServido(const QString& tipo, const QString& idOrigen);

}  // namespace voucher::retiro

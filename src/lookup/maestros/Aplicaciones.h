#pragma once
// The release of the source vouchers (delivery notes, work orders, budgets, orders) of an
// invoice that a credit note cancels completely: their application rows are deleted, they are
// reopened, and their article lines get back the quantities that the credit note returns.
//
// The release is a question and a set of statements. The save asks the question before it sends
// its script (PreparaLiberaAplicacionesNC) and puts the statements inside its own transaction,
// after the credit note's lines, so that everything is saved or nothing. Called alone,
// LiberaAplicacionesNC asks and runs the statements in one transaction of its own.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/vb/Currency.h"

namespace ModGlobal {

// The source types that are released.
inline const QStringList kTiposOrigenLiberables = {QStringLiteral("RM"), QStringLiteral("OT"), QStringLiteral("PR"),
                                                   QStringLiteral("NP")};

// An application of the cancelled voucher to one of its sources (Id 0: one a stored credit
// note's release deleted, named by its key).
struct OrigenAplicado {
  long Id = 0;
  QString TC;
  QString IdComprobante;
};

// The total of the standing (not annulled) credit notes ("NC", "NCFP", "EENC") applied to a
// voucher, as the save records a note's application in its header (TCORIGEN and
// COMPROBANTEORIGEN name the voucher it was made from; IMPORTE is the note's total), 0 when none:
// an SQL expression over the outer statement's columns `columnaTC` and `columnaId`, the applied
// voucher's type and key. `excluido`, when given, is a condition on the notes' alias "N" that
// leaves some note out.
QString AcreditadoSQL(const QString& columnaTC, const QString& columnaId, const QString& excluido = QString());

// The sources of the cancelled voucher that a credit note of total `TotalCredito` frees: every
// application row to an "RM", "OT", "PR" or "NP" voucher, when the cancelled voucher exists, has
// something uncredited (its total less the standing credit notes applied to it, the credit note
// `TipoCredito` `IdCredito` itself left out) and the credit note covers it (in absolute value).
// Empty otherwise. `Restituidos`: applications a stored credit note's release deleted, counted as
// stored ones (whether the note, corrected, still frees them). A failing query raises.
std::vector<OrigenAplicado> OrigenesLiberables(const QString& TipoAnulado, const QString& IdAnulado,
                                               const vb::Currency& TotalCredito, const QString& TipoCredito = QString(),
                                               const QString& IdCredito = QString(),
                                               const std::vector<OrigenAplicado>& Restituidos = {});

// The statements of the release of `Origenes`, the sources of the cancelled voucher
// (`TipoAnulado`, `IdAnulado`), by the credit note (`TipoCredito`, `IdCredito`): each application
// row deleted, each source reopened (FINALIZADA 0), a work order's tasks the cancelled voucher
// invoiced (their NROFACTURA its key) left to invoice again, and each source line of an article of the
// credit note given back the credited quantity (at most its prepared quantity when it has one,
// never above its own quantity) with Recepcion 0. What the source owes counts as given back what
// the cancelled voucher took of it, article by article, up to what the credit note returns of the
// article and what the voucher still holds of it (what it took of its sources less what the
// standing credit notes applied to it before credited of the article): negative shares of the
// credit note's first line of the article (V_MV_CPTEINSUMOS_ORIGENES), given out over the sources
// in order; a source line owes again what was given back to its source. The
// quantities are read when the statements run, so they may follow the credit note's own lines in
// one script.
QStringList SentenciasLiberacionNC(const QString& TipoAnulado, const QString& IdAnulado,
                                   const std::vector<OrigenAplicado>& Origenes, const QString& TipoCredito,
                                   const QString& IdCredito);

// The question and the statements: when the credit note cancels the whole voucher and the
// voucher has sources, the operator is asked (listing every source); on Yes the release's
// statements, otherwise none.
QStringList PreparaLiberaAplicacionesNC(const QString& TipoAnulado, const QString& IdAnulado,
                                        const vb::Currency& TotalCredito, const QString& IdCredito,
                                        const QString& TipoCredito);

// The release alone, after the credit note was saved: the question, then the statements in one
// transaction; a failing statement rolls them all back and the database's message is shown.
// True when statements ran and were committed.
bool LiberaAplicacionesNC(const QString& TipoAnulado, const QString& IdAnulado, const vb::Currency& TotalCredito,
                          const QString& IdCredito, const QString& TipoCredito);

}  // namespace ModGlobal

#pragma once
// What the save writes back to the vouchers and rows a voucher was made from, from the
// other-concepts grid as the loads left it: the application rows and closing of several sources
// loaded together, and the stamps of received bonus books, additional tasks, work orders and
// mutual-aid items. Each write-back names the rows it expects still pending (an open source, a
// detail without credit note, a task or item not invoiced) and is required to change them
// (SentenciasExigidas.h): a row another workstation took meanwhile fails the save, named. The
// window's routines of the same names read their boxes and call these.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Currency.h"
#include "voucher/form/EstadoGrabacion.h"

namespace voucher::origenes {

// A voucher as the operator reads it: "PR 0001-00000005A".
QString Legible(const QString& tc, const QString& id);

// FrmMvVentas.AplicaComprobantesOrigen: for every source listed in the grid's source rows (column
// 4 "PRS", "OTS" or "RMS", column 0 the ids joined by ","), of the kind shown in `etiqueta`
// (lblTC), one application row of voucher `TC` `SucNroLetra` of account `cuenta` for the source's
// total (delivery notes an invoice took together: for what the invoice holds of each, `importes`),
// and, for a delivery note made from budgets or work orders, the closing of the source.
void AplicaComprobantesOrigen(QStringList& ListaDeSentencias, std::vector<SentenciaExigida>& exigidas,
                              const ui::FlexGrid& conceptos, const QString& etiqueta, const QString& cuenta,
                              const QString& TC, const QString& SucNroLetra, const QHash<QString, vb::Currency>& importes);
// FrmMvVentas.ScriptMutualesFacturadas: the mutual-aid items of the grid (column 4 "Mutual", column
// 5 the item's ID) stamped with the invoice, one statement per item; empty when there is none.
QString ScriptMutualesFacturadas(std::vector<SentenciaExigida>& exigidas, const ui::FlexGrid& conceptos,
                                 const QString& SucNroLetra);
// FrmMvVentas.ScriptBonosNC: the bonus-book details of each reception date of the grid (column 5
// "IdBono|FECHARECEPCION") still without credit note, stamped with the credit note.
QString ScriptBonosNC(std::vector<SentenciaExigida>& exigidas, const ui::FlexGrid& conceptos,
                      const QString& SucNroLetra);
// FrmMvVentas.ScriptTareasFacturadas: each additional task of the grid (column 5: the task in 4
// characters and its work order's id) stamped with the invoice.
QString ScriptTareasFacturadas(std::vector<SentenciaExigida>& exigidas, const ui::FlexGrid& conceptos,
                               const QString& SucNroLetra);
// FrmMvVentas.ScriptAplicacionOT: each work order of the grid (column 5: its type in 4 characters
// and its id; column 2 the amount) applied by invoice `TC` `SucNroLetra` of account `cuenta`,
// closed, and its tasks stamped with the invoice.
QString ScriptAplicacionOT(std::vector<SentenciaExigida>& exigidas, const ui::FlexGrid& conceptos,
                           const QString& cuenta, const QString& TC, const QString& SucNroLetra);

// What the mutual-aid journal entry takes of the voucher being saved: its header fields as typed,
// its total, and the currency and rate the save prepared.
struct VoucherAsientoMutuales {
  QString tipo;                          // the voucher's type code (FNTC)
  QString fecha, sucursal, numero, letra, motivo, vendedor;  // header fields
  vb::Currency total;                    // clsTotales.mTotal
  QString moneda = QStringLiteral("   1");
  vb::Currency cotizacion{1};
};
// FrmMvVentas.GeneraAsientoMutuales: the entry of the invoiced mutual-aid items (configuration
// TCMUTUALES, CuentaMutualesAImputar debited, CuentaMutualesAFacturar credited, by the voucher's
// total) under its own type, numbered from that type's book, and the book's advance, appended to
// the list as one element; the entry's type and number left in the entry state (TcMutual,
// SucNroLetraMutual) for the origin of the voucher's own journal lines. Nothing when a key is
// blank.
void GeneraAsientoMutuales(QStringList& ListaDeSentencias, EstadoGrabacion& g, const VoucherAsientoMutuales& v);

}  // namespace voucher::origenes

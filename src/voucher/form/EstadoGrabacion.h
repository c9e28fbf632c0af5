#pragma once
// The working state of one voucher save: the sentence list every row writer appends to, the
// values the save prepares for its writers, what the save answers its caller, and the state of
// the journal lines the entries write. Reset at the start of each save.
#include <QString>
#include <QStringList>

#include "platform/vb/Currency.h"

namespace voucher {

// The sentence list's append rule: the list grows by one, the sentence goes into the new last
// element and the list grows by one more, so that it always ends with an empty element. Empty
// elements only add blank lines to the script.
inline void AgregaSentencia(QStringList& ListaDeSentencias, const QString& Sentencia) {
  if (ListaDeSentencias.isEmpty()) ListaDeSentencias.append(QString());
  ListaDeSentencias.last() = Sentencia;
  ListaDeSentencias.append(QString());
}

// The journal lines of the save's entries (sales entry, collection entry): inputs of the line
// writer, running totals and the listing shown when an entry does not balance.
struct EstadoAsiento {
  vb::Currency AstTotalDebe, AstTotalHaber;
  QString ListadoAsiento;
  // Kept at the end of the collection entry for the amount adjustment after the commit.
  int SecuenciaCobranza = 0;
  QString NumeroAsientoCobranza;
};

struct EstadoGrabacion {
  // ---- the script
  QStringList ListaDeSentencias;
  QString ScriptTransaccion;

  // ---- working values prepared before the sentences are collected
  QString TC;              // voucher type (four-character form while the sentences are collected)
  QString SucNroLetra;     // the voucher's 13-character identifier
  QString AP_TC;           // applied or source voucher
  QString AP_SucNroLetra;
  QString CondIVA, CondVta;
  vb::Currency Cotiza{1};  // exchange rate of the voucher's currency
  // Per-type flags of the save.
  bool GeneraAsientoVentas = false, DescargaStock = true, AfectaLibroDeIVA = true, EsDebito = false;
  // Where the voucher's lines came from.
  bool FacturacionRemitos = false, FacturacionPedidos = false, FacturacionOTS = false;
  // The voucher's action row: a new voucher, or a stored one being changed.
  bool Agregando = false, Modificando = false;
  // A reconciliation or distribution the operator refused during the collection.
  bool GrabacionCancelada = false;
  bool MutualesFacturadas = false;

  // ---- what the save answers its caller
  bool ColisionNumeracion = false;   // the number proved taken: renumber and save again
  QString IdComprobanteGrabado;      // the identifier committed

  // ---- journal lines
  EstadoAsiento Asiento;
};

}  // namespace voucher

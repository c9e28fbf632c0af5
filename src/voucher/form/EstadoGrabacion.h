#pragma once
// The working state of one voucher save: the sentence list every row writer appends to, the
// values the save prepares for its writers, what the save answers its caller, and the state of
// the journal lines the entries write. Reset at the start of each save.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/vb/Currency.h"
#include "session/FechaServidor.h"

namespace ui {
class FlexGrid;
}
#include "voucher/engine/RegistroNumeros.h"

namespace voucher {

// The sentence list's append rule: the list grows by one, the sentence goes into the new last
// element and the list grows by one more, so that it always ends with an empty element. Empty
// elements only add blank lines to the script.
inline void AgregaSentencia(QStringList& ListaDeSentencias, const QString& Sentencia) {
  if (ListaDeSentencias.isEmpty()) ListaDeSentencias.append(QString());
  ListaDeSentencias.last() = Sentencia;
  ListaDeSentencias.append(QString());
}

// A sentence of the list that must change at least `filas` rows when the script runs: one that
// changes fewer found its rows taken by another workstation meanwhile (a source closed, an item
// invoiced), and the save fails, rolled back, with `mensaje` (voucher/save/SentenciasExigidas.h).
struct SentenciaExigida {
  QString sentencia;
  std::int64_t filas = 1;
  QString mensaje;
};

// One sales account of the sales entry: the amount before VAT booked to it and the kind of lines
// it comes from ("Repuestos", "Servicios" or "Otros").
struct CuentaVenta {
  QString Cuenta;
  QString Grupo;
  vb::Currency Importe;
};

// The journal lines of the save's entries (sales entry, collection entry): inputs of the line
// writer, running totals and the listing shown when an entry does not balance.
struct EstadoAsiento {
  vb::Currency AstTotalDebe, AstTotalHaber;
  QString ListadoAsiento;
  // Kept at the end of the collection entry for the amount adjustment after the commit.
  int SecuenciaCobranza = 0;
  QString NumeroAsientoCobranza;

  // ---- per save: set by ReiniciaAsiento from the voucher being saved
  QString CuentaCpte;              // header CUENTA, trimmed: CuentaOrigen of the bank block
  QString TcCpte;                  // the voucher's base type: sign of the VAT-book amounts
  bool ArtExentoaNoGrav = false;   // "ArtExentoaNoGrav" is "SI"
  QString AP_TC, AP_SucNroLetra;   // the origin block
  QString TcMutual, SucNroLetraMutual;

  // ---- per entry
  QString AstTC, AstSucursal, AstNumero, AstLetra, AstTipoReg, AstPeriodo;
  double AstNumeroAsiento = 0;
  std::int16_t AstSecuencia = 0;
  bool AstCabeceraGrabada = true;

  // ---- per line
  QString AstCuenta, AstSucursalCuenta, AstDebeHaber;
  vb::Currency AstImporte;
  QString AstIdMotivo;
  QString AstMoneda = QStringLiteral("   1");
  vb::Currency AstCotizacion{1};
  // Payment data of a cheque, bank or card line (cleared at each payment row and before the
  // lines of every other entry).
  // The cash box of a payment line booked at a box other than the voucher's (empty: the voucher's).
  QString AstCaja;
  QString AstIdBanco, AstNroComprobanteBancario;
  std::int32_t AstClearing = 0;
  bool AstChPropio = false;
  QDate AstVencimiento;
  bool AstEsTarjeta = false;
  QString AstTJNroSocio, AstTJNroCupon, AstTJCuotas, AstTJAutorizo, AstTJObservaciones;

  // ---- the sales entry
  std::vector<CuentaVenta> CuentasVenta;
  // The save wrote a sales entry: the collection entry then finds its point of sale and register
  // type in AstSucursal / AstTipoReg.
  bool AsientoVentasEscrito = false;
  // The sales entry is rebuilt after the commit for the fiscal printer's amounts.
  bool AjusteFiscal = false;

  // ---- the collection entry (read after the commit by the fiscal printing)
  QString TCRecibo;                // "CBCT" or "CBFP"
  QString IdComprobanteRecibo;
  bool EsNotaCredito = false;
  vb::Currency CobradoEfectivo, CobradoCheques, CobradoTarjetas;
  QString DescripcionTarjetas;
  QString CuentaDescuento;

  // ---- the pending supplier credit note of a return to a supplier: taken by the save command
  // from the entry window before the save (its SQL with the placeholders "'@AAAAAA@'", entry
  // number, and "@NNNNNN@", number) and kept through the save's reset; each save numbers a copy
  // of it (NcpeAsiento, NcpeNro) and puts it first in the transaction.
  QString NcpeSqlTemp, NcpeSuc, NcpeNro, NcpeLetra, NcpeAsiento;
  struct NotaPendiente {
    QString SqlTemp, Suc, Nro, Letra, Asiento;
  };
  NotaPendiente Nota() const { return {NcpeSqlTemp, NcpeSuc, NcpeNro, NcpeLetra, NcpeAsiento}; }
  void PoneNota(const NotaPendiente& n) {
    NcpeSqlTemp = n.SqlTemp;
    NcpeSuc = n.Suc;
    NcpeNro = n.Nro;
    NcpeLetra = n.Letra;
    NcpeAsiento = n.Asiento;
  }

  // Clears the payment data of a line.
  void LimpiaPago() {
    AstCaja.clear();
    AstIdBanco.clear();
    AstNroComprobanteBancario.clear();
    AstClearing = 0;
    AstChPropio = false;
    AstVencimiento = QDate();
    AstEsTarjeta = false;
    AstTJNroSocio.clear();
    AstTJNroCupon.clear();
    AstTJCuotas.clear();
    AstTJAutorizo.clear();
    AstTJObservaciones.clear();
  }
};

// What a stored voucher's own receipt took on one payment medium at one cash box: the line's
// box (4-character code), account, currency and rate, and its amount signed as the journal reads
// it (a debit positive, the change given back negative).
struct TomadoEnCaja {
  QString caja, cuenta, moneda;
  vb::Currency cotizacion, importe;
};

struct EstadoGrabacion {
  // ---- the script
  QStringList ListaDeSentencias;
  // The sentences of the list that must change rows, in the list's order.
  std::vector<SentenciaExigida> Exigidas;
  QString ScriptTransaccion;
  // The numbers its writers took from what is stored (journal entries, internal stock vouchers),
  // recorded as they wrote their rows: the keys of the numbering guard.
  guardas::RegistroNumeros NumerosTomados;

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
  // An invoice of a delivery note that moved the stock itself takes out only what credit notes
  // brought back of the note: the article lines with the quantities that go out (none when the
  // lines go out as they stand, or not at all).
  std::shared_ptr<ui::FlexGrid> ArticulosStock;
  // The voucher's action row: a new voucher, or a stored one being changed.
  bool Agregando = false, Modificando = false;
  bool MutualesFacturadas = false;

  // ---- values of the save procedure itself
  QString MonedaCodigo = QStringLiteral("   1");  // the voucher currency in four-character form
  QString IdMotivoVta, DescripcionMotivo;           // sale motive (four-character form) and its text
  QString Cuenta, Fecha;                            // customer account and voucher date, trimmed
  bool ArtExentoaNoGrav = false;
  QString AccionTC, AccionIdComprobante;            // the key of the voucher's action-log row
  QString SqlCreditoExcedido;                       // the approval-request row of an exceeded credit
  QString TextoCCosto;                              // cost-centre text put in front of the sentences
  QString SentenciaFinal;                           // trailing sentence of an internal voucher
  // The voucher an electronic credit or debit note applies to, and its type, for the electronic
  // authorisation ("FC" when the type is empty).
  QString CpteAsociadoMiPyme, TcAsociadoMiPyme;
  QString SqleFC;                                   // the rows that record the electronic authorisation
  QString MensajeFE;                                // the electronic step's answer
  bool TransaccionAbierta = false;                  // from just before the script until its end
  QString CopiaEnviada;                             // the script as sent
  int ErrorNativo = 0;
  QString DescripcionError;
  vb::Currency DescuentoFiscal;                     // the discount as the fiscal printer receives it
  // (The receipt of a voucher paid at once is Asiento.IdComprobanteRecibo, set by the collection
  // entry.)

  // The mark of this attempt, which only its header row carries (V_MV_CPTE.MARCA_GRABACION).
  QString Marca;
  // A correction of a stored delivery note or invoice: the cash box its money was taken at
  // (4-character code; empty for a new voucher or one stored without a box), which its sale and
  // lines keep, and what its own receipt took at each box other than this workstation's, which
  // those boxes keep (voucher/save/CajaAlmacenada.h).
  QString CajaAlmacenada;
  std::vector<TomadoEnCaja> TomadoEnOtrasCajas;
  // An earlier attempt whose COMMIT got no answer and whose outcome could not be found out: its
  // whole state, kept through the resets of the later saves until that outcome is known.
  std::shared_ptr<const EstadoGrabacion> EnDuda;
  // The attempt in doubt is one of voucher `tc` (base type) `id`: a row stored under that key may
  // be its own.
  bool EnDudaDe(const QString& tc, const QString& id) const {
    return EnDuda && EnDuda->TC.trimmed().compare(tc.trimmed(), Qt::CaseInsensitive) == 0 && EnDuda->SucNroLetra == id;
  }

  // ---- what the save answers its caller
  bool ColisionNumeracion = false;   // the number proved taken: renumber and save again
  bool ColisionGuarda = false;       // ... a number the save drew (entry, stock voucher), not the voucher's
  QString IdComprobanteGrabado;      // the identifier committed

  // ---- journal lines
  EstadoAsiento Asiento;

  // The server's time of the save, read once: every header row the save writes (the voucher's,
  // its receipt's) records the same moment.
  std::optional<QDateTime> Momento;
  QDateTime MomentoGrabacion() {
    if (!Momento) Momento = ModGlobal::FechaServidor();
    return *Momento;
  }
};

}  // namespace voucher

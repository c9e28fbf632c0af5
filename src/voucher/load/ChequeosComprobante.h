#pragma once
// ChequeosComprobante: the checks of the voucher being entered that read the database or the
// voucher value, beside its loads (MotorCarga) and its save: the sources a voucher refers to
// (deliveries, delivery notes, applied invoices, orders), the voucher's date and key against
// what is stored, and the line pass of the whole-voucher check. Each works on the voucher being
// entered (ComprobanteEnCurso: its grids and its state) and asks what it must through
// PreguntasCarga: the operator's questions and messages, the header fields. A check's refusal
// reaches the caller as today: ErrorValidacion and the message the caller shows, or the message
// box the check shows itself. None handles a database error: it reaches the caller's handler.
// Every value goes into the SQL text through the literal builder.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/ado/Recordset.h"
#include "platform/vb/Currency.h"
#include "voucher/form/ComprobanteEnCurso.h"
#include "voucher/load/PreguntasCarga.h"

namespace data {
class DB_Dll;
}

namespace voucher {

class ClsCmnCptes;

class ChequeosComprobante {
 public:
  ChequeosComprobante(ComprobanteEnCurso& cpte, PreguntasCarga& preguntas);
  // The same over a port of its own (the window's answers, made for one check).
  ChequeosComprobante(ComprobanteEnCurso& cpte, std::unique_ptr<PreguntasCarga> preguntas);

  // ---- deliveries and delivery notes (ChequeosOrigen.cpp)
  // The delivery note named by the applied-voucher header fields (AP_SUCURSAL, AP_NUMERO,
  // AP_LETRA) belongs to the delivery module (its stored IdReparto is -1 or -2).
  bool RepartoPorRemito();
  // The delivery note AP_SucNroLetra holds the article `Campo`; otherwise false with `mensaje`
  // and ErrorValidacion set. LrcsRemitos is left open on the note's lines of the article.
  bool ValidaArticulosRemito(const QString& Campo, const QString& AP_SucNroLetra, QString& mensaje,
                             ado::Recordset& LrcsRemitos);
  // The delivery typed (`Campo`) is a stored, not annulled delivery "VJ"; IdReparto takes its
  // id (0 for one named by its 13-character key). An empty reference passes and changes nothing.
  bool ValidaReparto(const QString& Campo, QString& mensaje, bool& lHayError, std::int16_t& IdReparto);
  // What of the article the voucher still has to deliver: its first line's quantity less the
  // first stock row's, never below 0.
  static double CantRepartoPend(const QString& TC, const QString& SucNroLetra, const QString& IdArticulo);
  // The query of today's open, unprepared orders of the business unit that ask for the article
  // of the current article row (columns id, IDCOMPROBANTE, Cantidad).
  QString SentenciaSQL1();

  // ---- applied invoices and orders (ChequeosOrigenFactura.cpp)
  // The invoice a note applies to: missing, annulled or another customer's (than the CUENTA
  // field's) sets ErrorValidacion with `mensaje`. Unless `SoloChequeo` it also takes the
  // invoice's discount, with a warning during the whole-voucher check when what the note may
  // take of the invoice (ImporteAcreditable) is less than `TotalComprobante`. When its lines are
  // to be copied into the grids (accepted outside the whole-voucher check) `rs` is left open on
  // it, else closed.
  struct FacturaLeida {
    bool existe = false;  // stored
    QString tc;           // its type
    bool copia = false;   // its lines to be copied
  };
  FacturaLeida ValidacionesFactura(QString& mensaje, const QString& Sucursal, const QString& Numero, const QString& Letra,
                                   ado::Recordset& rs, bool SoloChequeo, const vb::Currency& TotalComprobante);
  // What the note being entered may take of the invoice `tc` `clave` on `rs`'s row: for a
  // credit note what the invoice still has uncredited (its total less the standing credit notes
  // applied to it, the stored version of this note aside), for another note its total.
  vb::Currency ImporteAcreditable(ado::Recordset& rs, const QString& tc, const QString& clave);
  // The warning of a credit note whose total is above what its invoice has uncredited
  // (`acreditable` below `total`); nothing otherwise. Within the whole-voucher check it is told at
  // the check's end, with the note's total as the note stores it (EstadoValidacionComprobante).
  void AvisoFacturaInferior(const vb::Currency& acreditable, const vb::Currency& total);
  // After a credit note's copy of its invoice: one lot per article line (series, customs and
  // origin lots emptied), and no surcharge among the other concepts.
  void NotaCreditoDeFactura();
  // The order being invoiced holds the article, or the operator accepts it all the same. `rs` is
  // left open on the order's lines of the article.
  bool ValidaArticuloPedido(const QString& Articulo, const QString& Sucursal, const QString& Numero,
                            const QString& Letra, ado::Recordset& rs);
  // The stored order of the header's key (SUCURSAL, NUMERO, LETRA) typed again: the vouchers
  // applied to it listed in `mensaje` (then view-only, the operator told when it is stored); its
  // business unit becomes the session's, unless in the order-modification start mode, where the
  // mode's own loader loads it.
  struct PedidoGuardado {
    bool guardado = false;  // the order is stored
    bool aplicado = false;  // other vouchers are applied to it: view-only
    bool carga = false;     // to be loaded again into the voucher
    QString clave;          // its key, zero-filled
    QString cuenta;         // its account, for the header
  };
  PedidoGuardado ValidacionesNotasPedidos(QString& mensaje);

  // ---- the voucher's date and key against what is stored (ChequeosFechaNumero.cpp)
  // The refusal of the header's date (the "fecha" field) when it precedes the latest journal
  // date of the header's point of sale for the type `base` (invoices, notes and tickets, unless
  // the installation says not to check it, the voucher goes to the fiscal printer or is being
  // modified); "" otherwise.
  QString FechaAnteriorAlLibro(const QString& base);
  // Its read: the point of sale's latest dated journal line of the type with an amount.
  static QString ConsultaFechaAnteriorAlLibro(data::DB_Dll& db, const QString& base, const QString& sucursal);
  // The point of sale (as the header shows it) is one the configuration keeps for electronic
  // vouchers ("PV_EFACTURA" to "PV_EFACTURA4").
  static bool PuntoVentaElectronico(const QString& sucursal);
  // The operator told who annulled the stored voucher IdComprobante (its last "OT" action).
  void AvisaAnulado(const QString& IdComprobante);
  // The key (point of sale, number, letter) of an invoice, delivery note or ticket the stored
  // voucher was applied to; "" when none.
  QString FacturadoDe(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra);

  // ---- the whole voucher and its line pass (ChequeosComprobante.cpp)
  // Before the header's fields are validated again: the LETRA field against the customer's VAT
  // condition `CondicionIva` (for invoices and notes not of export), the CBU of SME credit
  // vouchers, and the points of sale kept for electronic vouchers. A refusal is told to the
  // operator and sets ErrorValidacion.
  enum class FinCabecera { Valido, Rechazado, Cuenta /* refused: the account is to be validated again */ };
  FinCabecera ChequeaLetraYPuntoDeVenta(const QString& base, const QString& CondicionIva);
  // The lot origins of article row `fila` (its dispatches with an origin) as other-concept rows,
  // no text twice (`cmn` finds a repeated one).
  void AgregaOrigenLote(int fila, ClsCmnCptes& cmn);
  // The real markup of article row `fila`: its price before VAT less its discount over its cost
  // (100 without a cost or a price).
  vb::Currency MarkUpReal(int fila) const;
  // The markup check of article row `fila` of a voucher of type `base`: a row below its family's
  // base markup refuses a sale or delivery (the row named), blocks an order until approved (the
  // operator told), or is marked for the supervisor's key.
  struct MarkUpLinea {
    bool terminaPasada = false;  // the line pass ends: the voucher is refused, by the check or by the row already
    bool calculado = false;      // the real markup was worked out
    vb::Currency real;
    int filaRechazada = 0;  // the row refused (0: none)
  };
  MarkUpLinea ControlMarkUpLinea(int fila, const QString& base, bool FilaRechazada);

  // ---- header fields against their tables (ChequeosCampos.cpp)
  // The code typed into field `CampoNombre` is in its lookup table `Tabla` (a four-character code
  // compared right-aligned; a reason of sale read among the purchase reasons in a supplier-debit
  // run): true, with `Registro` open on its row. Otherwise false, and a non-empty code (any for a
  // purchase-sale condition) sets `Error` with `Mensaje`.
  bool ValidaCodigoTabla(const QString& CampoNombre, const QString& Codigo, const QString& Tabla, bool& Error,
                         QString& Mensaje, ado::Recordset& Registro);
  // The account typed as the voucher's imputation (by its code, else by its optional code, then
  // written into the CodigoImputacion field): it must exist, be open to the user's group, and be
  // no heading, customer, supplier, bank or payment-means account.
  struct CuentaImputada {
    QString mensaje;      // the refusal; "" accepted
    QString codigo;       // its code
    QString descripcion;  // accepted: its name
  };
  CuentaImputada CuentaImputacion(const QString& valor);

 private:
  std::unique_ptr<PreguntasCarga> propias_;
  ComprobanteEnCurso& cpte_;
  PreguntasCarga& preguntas_;
};

}  // namespace voucher

#pragma once
// LecturasCabecera: what the voucher header reads of the database and the configuration into the
// header's values, beside the loads and the checks of the voucher: the customer's deposit, sale
// condition, default values and second address, the seller's sale condition and discount limit,
// the price list's validity, the applied voucher's account, the price class's re-pricing, the
// gross-income perception rate of the province's and the city's padron files, the voucher type's
// books, the business unit's group list, the proforma's point of sale and the next customer code
// under a title. Each works on the voucher being entered
// (ComprobanteEnCurso: its state) and asks what it must through PreguntasCarga: the operator's
// questions and option menus, the header fields, the voucher type and the source type shown. None
// handles a database error: it reaches the caller's handler. Every value goes into the SQL text
// through the literal builder.
#include <QString>
#include <memory>
#include <optional>

#include "platform/ado/Recordset.h"
#include "voucher/form/ComprobanteEnCurso.h"
#include "voucher/load/PreguntasCarga.h"

namespace voucher {

class LecturasCabecera {
 public:
  LecturasCabecera(ComprobanteEnCurso& cpte, PreguntasCarga& preguntas);
  // The same over a port of its own (the window's answers, made for one reading).
  LecturasCabecera(ComprobanteEnCurso& cpte, std::unique_ptr<PreguntasCarga> preguntas);

  // ---- the customer (LecturasCabecera.cpp)
  // The deposit of a header without one (the seller's, the user's, the voucher type's or the
  // configured default, the user's group's) and the seller's own sale condition of the account;
  // for a transfer to another business unit, the account's price list of that unit's branch.
  void CargarDeposito();
  // The configured price class and sale condition where the header has none; a supplier's
  // account takes the user's deposit.
  void OtrosDatos();
  // The account's second (fiscal) address offered to the operator, where the voucher type asks
  // it; accepted, it replaces the address fields.
  void UsarDomicilioFiscal(ado::Recordset& Record);
  // A counter sale's condition chosen by the operator (cash, or the shortest current-account
  // condition into its field); only in the counter mode for invoices of another account than
  // the final consumer's.
  void ConfirmaCondicionVenta();
  // The applied voucher's fields (AP_SUCURSAL, AP_NUMERO, AP_LETRA) emptied.
  void BlanqueaAP();
  // The applied order, delivery note, budget or work order belongs to the header's account, or
  // the final consumer's: otherwise the operator is told, the account goes back to the applied
  // voucher's and ErrorValidacion is set.
  bool AplicacionValida();

  // ---- the credit limit (LecturasCabecera.cpp)
  // The account's credit is exceeded by the voucher as last totalled less what was collected
  // (its balance with the pending cheques, or its seller's own limit and balance): the operator
  // told, and the voucher blocked (true) unless the configuration asks for a supervisor's key, in
  // which case the approval reason "02" is set. The balance read is shown (MuestraSaldo). Never
  // for a stored invoice or delivery note being changed; always once blocked.
  bool CreditoExcedido(const QString& Cuenta);

  // ---- the seller, the price class and the list (LecturasCabecera.cpp)
  // The user's right to change the price list (ModificaListaPrecios of the user's row; no row, a
  // null value or a failed read, which shows nothing: no). While the window loads, the row read
  // here stays for the window's reading of the user (data::AmbitoFilaUsuario); outside a load
  // nothing is kept.
  static bool PermisoModificaLista(const QString& Usuario);
  // With "DiasSegunCV", the days of the sale condition typed do not exceed those of the
  // condition the account's record gives the seller (the operator told otherwise).
  bool CondicionVendedorValido();
  // A price class outside 0..8 refused in `Mensaje`; an invoice of a delivery note re-prices
  // its article lines with it.
  void ValidaClase(const QString& Clase, QString& Mensaje);
  // Today lies within the list's validity (VIGENCIADESDE..VIGENCIAHASTA, an empty end: today);
  // otherwise false with `Mensaje` and ErrorValidacion set.
  bool ValidaLista(QString& Mensaje, ado::Recordset& Lista);
  // The seller's discount limit (dto_maximo) against the sale condition's and the configured
  // ones, into the header's discount limits.
  void validaDescVendedor(ado::Recordset& Vendedor);

  // ---- the perception rate, the voucher type, the point of sale, the customer code
  //      (LecturasCabeceraPadron.cpp)
  // One padron's lookup (the province's, else the city's, under the configured folder): the
  // file's first line tells its validity against the header's date (an out-of-date file told to
  // the operator: false, the whole rate procedure ends there), the customer's line
  // (DOCUMENTONUMERO) its rate, into ModGlobal::AlicuotaPercepcionIIBB.
  bool BuscaAlicuotaPadron(bool provincia);
  // A voucher type of that code with a book that issues some letter is stored (V_TA_CPTE).
  static bool existeCpteTabla(QString& TC);
  // The price list of the session's business unit's group (the first V_MA_PRECIOS row of the
  // group) into Inicio.ListaPorGrupo; none without a group or a list of it.
  void VerificarListaPorGrupo();
  // A proforma takes the user's point of sale (SucOT of the user's row) when it has one.
  void SucursalFP();
  // The next free customer code under the title (the highest stored plus one, as wide as the
  // chart's levels give an account); a failing step goes to the error routine.
  static QString UltimoClienteProveedor(const QString& Titulo);

  // ---- what the header shows of the account and of the point of sale (LecturasCabecera.cpp)
  // The colour of the account's classification (the Color of its classification's row), where
  // the configuration paints by classification ("PintaPorClasificacion"); empty otherwise, for
  // an account without one, and for no account.
  static QString ColorClasificacion(const QString& Cuenta);
  // The description of the business unit of the book that issues the voucher type `tc` with the
  // letter `letra` at point of sale `PuntoVenta` (the book's <letter>_SUC_DEFAULT); empty when the
  // unit has no row. None when no book does, or the letter names no column of the books.
  static std::optional<QString> UnidadDelPuntoDeVenta(const QString& tc, const QString& letra, const QString& PuntoVenta);

 private:
  std::unique_ptr<PreguntasCarga> propias_;
  ComprobanteEnCurso& cpte_;
  PreguntasCarga& preguntas_;
};

}  // namespace voucher

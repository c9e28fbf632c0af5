#pragma once
// The module ast: voucher books and numbering, accounting entries and the accounting questions
// of a voucher. Plain functions over the session's main database-access object; its one value
// of the run, the current book, lives in the session (ModGlobal::Estado().TalonarioActual), the
// chart-of-accounts levels and the report printer in ast::EstadoAst.
//
// Every value reaches SQL through the literal builder (DB_Dll::SQLValue); a letter forms a column
// name (<L>_ULTIMO_NRO ...) only when it is one of A, B, C, E, M, R and X.
//
// Split by concern:
//   ast_Letras.cpp        voucher letter and operating-date window
//   ast_Numeracion.cpp    next number of a voucher of any kind
//   ast_Talonarios.cpp    book choice, point-of-sale check
//   ast_TalonarioSucursal.cpp  the book of a point of sale in either books table
//   ast_Rangos.cpp        numbering alias, number-range check, last-number store
//   ast_Asientos.cpp      accounting equivalents, register types, entry numbers
//   ast_Cuentas.cpp       tax, withholding and discount accounts
//   ast_ContraAsiento.cpp reversing entry
//   ast_Pagos.cpp         payment-method accounts, cheques, chequebooks, banks
//   ast_Plan.cpp          chart-of-accounts levels, voucher balance, VAT-book amounts
//   ast_Impresion.cpp     printing an entry
//   ast_Shell.cpp         starting programs, opening documents, voucher existence
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"

namespace ado {
class Recordset;
}
namespace voucher {
class LetrasCarga;
namespace guardas {
class RegistroNumeros;
}
}

namespace ast {

// ---------------------------------------------------------------------------------------------
// State of the module
// ---------------------------------------------------------------------------------------------

// The characters of each level of the chart of accounts and where each level ends (zero until
// loaded; DigitosPlanCuentas and PosicionesPlanCuentas reload them on every call).
struct NivelesPlanCuentas {
  std::int16_t DigitosCapitulo = 0;
  std::int16_t DigitosSubCapitulo = 0;
  std::int16_t DigitosRubro = 0;
  std::int16_t DigitosSubRubro = 0;
  std::int16_t DigitosCuenta = 0;
  std::int16_t DigitosSubCuenta = 0;
  std::int16_t PosicionCapitulo = 0;
  std::int16_t PosicionSubCapitulo = 0;
  std::int16_t PosicionRubro = 0;
  std::int16_t PosicionSubRubro = 0;
  std::int16_t PosicionCuenta = 0;
  std::int16_t PosicionSubCuenta = 0;
};

// The report printer an entry is printed through (the suite's ImpresorReportes). The printing
// subsystem registers the real one; while none is registered, printing raises vb::VbError 91
// into the caller's error handling.
class ImpresorAsientos {
 public:
  enum class Destino { Pantalla, Impresora };
  virtual ~ImpresorAsientos() = default;
  virtual void SetDestino(Destino destino) = 0;
  virtual void SetOpcionImpresion(bool opcion) = 0;
  // The report with its formula assignments, selection formula, ODBC connection text, up to five
  // assignments ("NOMBRE = 'valor'"; the ones left out are not passed) and the three texts.
  virtual void ImprimirReporte(const QString& reporte, const QStringList& formulas, const QString& seleccion,
                               const QString& conexion, const QStringList& asignaciones, const QString& texto1,
                               const QString& texto2, const QString& texto3) = 0;
  virtual void Finaliza(int numero) = 0;
};

// The module's values of the run (one instance; Reset() at the end of each test and in
// app::ReiniciaServicios).
class EstadoAst {
 public:
  static EstadoAst& Actual();
  NivelesPlanCuentas niveles;
  std::shared_ptr<ImpresorAsientos> impresor;
  // The registered printer, or vb::VbError 91.
  ImpresorAsientos& Impresor() const;
  void Reset();
};

// ast.TalonarioActual: the book chosen last (ModGlobal::Estado().TalonarioActual).
std::int16_t& TalonarioActual();
// ast.NivelesPlanCuentas.
NivelesPlanCuentas& Niveles();

// ---------------------------------------------------------------------------------------------
// Voucher letter and operating-date window
// ---------------------------------------------------------------------------------------------

// "A", "B" or "C" from the company's and the customer's VAT conditions (the number at the start
// of each text); for a company 1 and a customer 5 the server date decides (A from 01/07/2021).
QString LetraComprobante(const QString& condicionEmpresa, const QString& condicionCliente);
// Whether the date lies between FECHAOPERDESDE and FECHAOPERHASTA (both ends inside); warns for
// each bound that is no date.
bool EnFechaOperativa(const QDateTime& fecha);
// The letter rule as the stored-voucher loader reaches it (voucher::ServiciosCarga::letras); the
// program registers it at start-up.
std::shared_ptr<voucher::LetrasCarga> LetrasDelModulo();

// ---------------------------------------------------------------------------------------------
// Numbering
// ---------------------------------------------------------------------------------------------

// Proposes point of sale, number and letter of a new voucher of any kind from its book; with
// `verifica` moves the number past the ones already stored for its kind. For the types checked
// against the number-control rows, the DELETE of the control row runs at once, or, when
// `scriptControl` is given (a caller collecting its save script), is appended to it instead.
// `lecturasDelNumero`: the reads the caller makes next of the number proposed (point of sale,
// number, letter), read ahead with the check of its journal lines, in one message where the
// connection sends several at once.
using LecturasDelNumero = std::function<QStringList(const QString& sucursal, const QString& numero, const QString& letra)>;
void Obtener_Nro_Comprobante(QString& tc, QString& sucursal, QString& numero, QString& letra, bool& modificaNumeracion,
                             bool verifica, const QString& fechaCpte, const QString& unegocio, bool numeracionPropia,
                             QString* scriptControl = nullptr, const LecturasDelNumero& lecturasDelNumero = {});

// The book of a voucher type: point of sale, next number, letter, may-change flag and upper limit
// of the book chosen (by business unit, letter and point of sale); records it in TalonarioActual.
void Obtener_Nro_Comprobante_Contable(const QString& tipo, QString& sucursal, QString& numero, QString& letra,
                                      bool& modificaNumeracion, const QString& vence, const QString& unegocio,
                                      QString& nroHasta);

// Whether the point of sale belongs to a book of the type (and of the unit, when one is given);
// proposes the book's next number for the letter.
bool ProximoNroComprobante(const QString& tipo, const QString& sucursal, const QString& letra, QString& numero,
                           bool verificaAsientos, const QString& unegocio);

// The voucher type whose books number `tc` (configuration key "NUM_" + type), else `tc` itself.
QString TcNumeracion(const QString& tc);

// The lowest book of a voucher type (V_TA_CPTE): its columns' texts (Null: empty) by upper-case
// name; empty when the type has no book. Read as every other read of a type's books, so that a
// save's read memo answers it again.
QHash<QString, QString> PrimerLibroDelComprobante(const QString& tipo);

// The book of voucher type `codigo` in the books table `tabla` (V_TA_CPTE or TA_COMPROBANTES)
// whose letter A's point of sale is `sucursal` (both read as numbers): its number, `existe` true;
// else the highest book + 1 (0 when the type has none), `existe` false.
int TalonarioDeSucursal(const QString& tabla, const QString& codigo, const QString& sucursal, bool& existe);

// Whether the number may be used with the type, point of sale, letter and date (date text; empty:
// no expiry check). An empty letter becomes "X" in the caller's variable. Sets TalonarioActual to
// the book holding the number.
bool ValidaNumeroComprobante(const QString& tc, const QString& sucursal, const QString& numero, QString& letra,
                             QString& mensaje, const QString& fecha);

// Stores the book's counter after a save (at once, or as SQL text in `sql` when `devuelveSQL`);
// the counter only rises. Adds a number-control row for accounting vouchers, "OC" and forced ones.
void GrabaUltimoNroComprobante(const QString& tc, const QString& sistema, const QString& sucursal,
                               const QString& numeroAGrabar, QString& letra, bool devuelveSQL, QString& sql,
                               bool fuerzaControl);

// ---------------------------------------------------------------------------------------------
// Accounting entries
// ---------------------------------------------------------------------------------------------

// The accounting voucher type of a voucher type ("EQU_" keys for the listed types).
QString EquivalenciaTC(const QString& tc);
// The register type of an accounting voucher type; four blanks when it has none.
QString ObtieneTipoRegCont(const QString& tc);

// The three values that pick the entry numbers of a register; distinct types, so that a call with
// its arguments swapped does not compile.
struct MesOperativo {
  explicit MesOperativo(const vb::Variant& v) : valor(v) {}
  vb::Variant valor;  // 1 to 12
};
struct PeriodoContable {
  explicit PeriodoContable(const vb::Variant& v) : valor(v) {}
  vb::Variant valor;  // a number or a numeric text
};
struct TipoRegistro {
  explicit TipoRegistro(const QString& c) : codigo(c) {}
  QString codigo;  // a code of MA_SUBDIARIOS; blank: the lines without register
};
// The next entry number of the month, period and register type (0 after an aborted error).
std::int32_t ValidaTCRegistraciones(const MesOperativo& mes, const PeriodoContable& periodo, const TipoRegistro& tipoReg);

// The condition (on MV_ASIENTOSCCOSTO) of the cost-centre split rows of the journal lines
// `condicion` picks (a condition on MV_ASIENTOS's own columns). The split rows do not name the
// voucher: they carry the entry's register, period, month and number and the line's account, so
// they are found through the lines they split, while those lines still stand.
QString DondeRepartoDelAsiento(const QString& condicion);
// The sentence that deletes that split; it goes before the deletion of the lines.
QString RepartoDelAsiento(const QString& condicion);

// Whether the voucher already has journal lines (on the account, when given); on yes,
// `nroAsientoTexto` receives "MM - NNNNNN".
bool NumeroAsientoComprobante(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                              QString& nroAsientoTexto, const QString& cuenta = QString(), bool conNolock = true);
// The read NumeroAsientoComprobante makes.
QString ConsultaAsientoComprobante(const QString& tc, const QString& sucursal, const QString& numero,
                                   const QString& letra, const QString& cuenta = QString(), bool conNolock = true);

// Accounts of a sales voucher for its motive and the customer's VAT condition.
void CuentaIVADF(std::int16_t condIva, QString& cuentaIva, QString& cuentaIvaRec, QString& cuentaPercIva,
                 QString& cuentaPercIB, QString& cuentaImpInt, QString& cuentaDescuento, const QString& motivo,
                 QString& cuentaITC);
// Accounts of a purchase voucher for its motive and the supplier's VAT condition.
void CuentaIVACF(std::int16_t condIva, QString& cuentaIva, QString& cuentaIva2, QString& cuentaImpInt,
                 QString& cuentaDescuento, QString& cuentaPercIva, QString& cuentaPercIB, QString& cuentaPercGan,
                 const QString& motivo, QString& cuentaITC);
// Withholding and discount accounts of a receipt (recibo) or a payment.
void CuentasRetenciones(QString& cuentaRetIva, QString& cuentaRetIB, QString& cuentaRetGan, QString& cuentaDescuento,
                        bool recibo);

// The reversal of a stored voucher's entry, as SQL text for the save script (empty after an
// aborted error). The reversal's entry number is recorded in numerosTomados, when given, with the
// lines it writes.
QString GeneraContraAsiento(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                            const QString& tcContraAsiento, const QString& tcOrigen, const QString& cpteOrigen,
                            voucher::guardas::RegistroNumeros* numerosTomados = nullptr);

// ---------------------------------------------------------------------------------------------
// Payment methods, cheques, chequebooks, banks
// ---------------------------------------------------------------------------------------------

// The statements the routines here read during a save (the connection's read memo on), for the
// save to read them ahead: the books of every type, the register of every type, the default VAT
// accounts, the sale motive's row for a VAT condition, and an account by one of its columns as the
// payment-method tests read it.
QString ConsultaLibrosDeLaGrabacion();
QString ConsultaRegistrosDeLosTipos();
QString ConsultaCuentasIvaOmision();
QString ConsultaMotivoVentas(const QString& motivo, const QString& condIva);
QString ConsultaCuenta(const QString& columna, const QString& valor);
// The session user's row as Obtener_Nro_Comprobante_Contable reads it (the user's own point of
// sale and letters), for a caller to read ahead.
QString ConsultaTalonarioDelUsuario();

// A column (trimmed) of the account whose optional code is `codigoOpcional`; empty when none. It
// reads the account as the payment-method tests below read it, so a save's read memo answers it.
QString CampoCuentaOpcional(const QString& codigoOpcional, const QString& columna);

bool EsCuentaEfectivoRetencion(const QString& codigoOpcional, QString& descripcion, const QString& codigo);
bool EsCuentaCheque(const QString& codigoOpcional, QString& descripcion, const QString& codigo);
bool EsCuentaTarjeta(const QString& codigoOpcional, QString& descripcion, const QString& codigo);
bool EsCuentaBanco(const QString& codigoOpcional, QString& codigo, const QString& ignorado, QString& descripcion);
bool EsCuentaMedioDC(const QString& codigoOpcional, QString& codigo, const QString& ignorado, QString& descripcion);
bool EsCuentaMedioDB(const QString& codigoOpcional, QString& codigo, const QString& ignorado, QString& descripcion);
// " , code , code ..." of the payment-method accounts; `texto` gets "code: description" lines and
// `codigos` " , Codigo" of each.
QString ListaCuentasMediosPago(QString& texto, QString& codigos);
// Whether the received cheque is in the portfolio; `rs` is left open on its row.
bool ChequeEnCartera(const QString& banco, const QString& nroCheque, ado::Recordset& rs, const vb::Currency& importe);
// Whether the own cheque of the bank account was issued already.
bool ChequeFirmado(const QString& cuentaBanco, const QString& nroCheque);
// Whether the cheque number lies inside an enabled chequebook of the bank and series.
bool ValidaNumeroChequera(const QString& banco, const QString& serie, double nroCheque, bool muestraRangos);
// The bank code of a bank account.
QString BancoDeCuenta(const vb::Variant& cuenta);
// The bank account of a bank code (or the account itself, checked, with `directo`).
QString CuentaDeBanco(const QString& valor, bool diferido, bool directo);

// ---------------------------------------------------------------------------------------------
// Chart of accounts, balance, VAT book
// ---------------------------------------------------------------------------------------------

void DigitosPlanCuentas();
void PosicionesPlanCuentas();
// The open balance of a voucher in an account (read on the point-of-sale server while it is open).
vb::Currency SaldoComprobante(const QString& cuenta, const QString& tc, const QString& sucursal, const QString& numero,
                              const QString& letra);
// Whether the voucher's entry has a line on a customer account, with its VAT-book amounts.
bool ImportesLibroIVAAsiento(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                             vb::Currency& netoGravado, vb::Currency& total, vb::Currency& iva);

// ---------------------------------------------------------------------------------------------
// Printing, programs, voucher existence
// ---------------------------------------------------------------------------------------------

// Prints the entry of a voucher (period 0: every entry of the voucher).
void ImprimeAsiento(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                    const QString& mes, const QString& nroAsiento, const vb::Variant& periodo, bool centrosCosto,
                    bool pantalla, bool angosto);

// Starts the program of the command line (program and arguments, split as a command line is;
// never through a command shell), waiting for its end unless `noEspera`. False with `error` set
// when it did not start.
bool EjecutaYEspera(const QString& lineaComando, QString& error, bool noEspera);
// Opens a file, program or address with its associated program.
void AbreConShell(QString texto, bool minimizado);
// Whether the sales voucher is stored; with `rs`, left open on it.
bool ExisteComprobante(const QString& tc, const QString& sucNroLetra, ado::Recordset* rs = nullptr);

}  // namespace ast

#pragma once
// What the save asks of the window it saves for: the status texts, the wait cursor, the approval
// check of the business rules (it may open the approval dialog), the customer's credit check, the
// article port's delivery rule, the book's numbering turn (taken once the save's reference rows
// are read), the export data of an electronic export invoice (asked before the transaction opens)
// and the electronic authorisation (inside it), and the window's own steps right after the commit
// (the remote sending check, the printing). The window implements it; a save without a window
// uses SinVentanaGrabacion.
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/vb/Currency.h"
#include "voucher/form/GuardasNumeracion.h"

namespace voucher {

class VentanaGrabacion {
 public:
  virtual ~VentanaGrabacion() = default;
  // The status label (empty: cleared).
  virtual void Mensaje(const QString& texto) = 0;
  // The detail line, blinking (empty: only the blink).
  virtual void MuestraMensaje(const QString& cual) = 0;
  virtual void CursorEspera(bool espera) = 0;
  virtual bool CreditoExcedido(const QString& Cuenta) = 0;
  // The window's answer whether the delivery note's lines go out by delivery.
  virtual bool RepartoPorRemito() = 0;
  // The window's check of the invoice an electronic note applies to (its point of sale, number
  // and letter) for the note's account: false, with the reason in `mensaje`, when it is missing,
  // annulled or another customer's.
  virtual bool ValidacionesFactura(QString& mensaje, const QString& Sucursal, const QString& Numero,
                                   const QString& Letra, const QString& Cuenta) = 0;
  virtual void verificarEnvioRemoto(const QString& TC, const QString& IdComprobante) = 0;
  virtual void ImpresionTrasGrabacion() = 0;
  // The export data of an electronic export invoice asked of the operator (kept by the window
  // for the authorisation): false when the operator did not give them.
  virtual bool PideDatosExportacion() = 0;
  // The electronic authorisation of the voucher while its transaction is open: the statements
  // that record it in SqleFC, or none with the reason in mensaje ("ERROR EN LA NUMERACION..."
  // when the number is not the authority's next).
  virtual void PreparaFCElectronica(QString& SqleFC, QString& mensaje) = 0;
  // The voucher authorised by PreparaFCElectronica is committed with its CAE.
  virtual void AutorizacionGrabada() {}
  // Whether this workstation asked the tax authority to authorise the voucher's number (point of
  // sale, number and letter joined) without knowing the outcome, or knows it was authorised and
  // the books lack it: then `aviso` says so for the operator.
  virtual bool PedidoFEPendiente(const QString& SucNroLetra, QString& aviso) {
    (void)SucNroLetra;
    (void)aviso;
    return false;
  }
  // The book's turn of the voucher's numbering (guardas::TurnoNumeracion) for the save in course:
  // whether the save takes one, and the turn, asked for once its reference rows are read ahead
  // and before its first phase, with the voucher's number checked under it (a new one when
  // another workstation stored it meanwhile); held to the save's end. None when the window's
  // saves take no turn.
  // The write-backs to the sources and rows the voucher was made from, built by the window from
  // its other-concepts grid: the application rows and closing of several sources loaded
  // together (appended to the list), the stamps of the mutual-aid items, received bonus books,
  // additional tasks and work orders (returned as text), and the journal entry of the invoiced
  // mutual-aid items (appended, with its type and number in the entry state). The sentences that
  // must find their rows still pending are recorded in the save's state (Exigidas). `importes`:
  // what the voucher's lines hold of each delivery note they were taken from, keyed by the note.
  virtual void AplicaComprobantesOrigen(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                                        const QHash<QString, vb::Currency>& importes) = 0;
  virtual QString ScriptMutualesFacturadas(const QString& SucNroLetra) = 0;
  virtual void GeneraAsientoMutuales(QStringList& ListaDeSentencias) = 0;
  virtual QString ScriptBonosNC(const QString& SucNroLetra) = 0;
  virtual QString ScriptTareasFacturadas(const QString& SucNroLetra) = 0;
  virtual QString ScriptAplicacionOT(const QString& SucNroLetra) = 0;
  virtual bool ConTurnoNumeracion() { return false; }
  virtual std::unique_ptr<guardas::TurnoNumeracion> TomaTurnoNumeracion() { return nullptr; }

  // ---- counter delivery and the repair of a refused electronic number
  // The stock rows of what the customer took away at the counter of a sale kept for the delivery
  // run (asked only when the voucher moves no stock itself), appended to the list so that they
  // go with the voucher's own transaction; false when they could not be built (the save stops).
  // None without a window: there is no delivered column.
  virtual bool ActualizaEntregaMostrador(QStringList& ListaDeSentencias) {
    (void)ListaDeSentencias;
    return true;
  }
  // After the authority refused the voucher's number ("ERROR EN LA NUMERACION..."), the
  // transaction rolled back: the numbering brought in step with the authority and the voucher
  // given its next number. Nothing without a window.
  virtual void CorrigeDuplicado() {}
};

// A save with no window: no texts, no credit limit, the printing left to the caller, no export
// data and no electronic authorisation; the applied invoice checked as the window checks it.
class SinVentanaGrabacion : public VentanaGrabacion {
 public:
  void Mensaje(const QString&) override {}
  void MuestraMensaje(const QString&) override {}
  void CursorEspera(bool) override {}
  bool CreditoExcedido(const QString&) override { return false; }
  bool RepartoPorRemito() override { return false; }
  bool ValidacionesFactura(QString& mensaje, const QString& Sucursal, const QString& Numero, const QString& Letra,
                           const QString& Cuenta) override;
  void verificarEnvioRemoto(const QString&, const QString&) override {}
  void ImpresionTrasGrabacion() override {}
  bool PideDatosExportacion() override { return false; }
  // No grid of other concepts: nothing written back.
  void AplicaComprobantesOrigen(QStringList&, const QString&, const QString&, const QHash<QString, vb::Currency>&) override {}
  QString ScriptMutualesFacturadas(const QString&) override { return QString(); }
  void GeneraAsientoMutuales(QStringList&) override {}
  QString ScriptBonosNC(const QString&) override { return QString(); }
  QString ScriptTareasFacturadas(const QString&) override { return QString(); }
  QString ScriptAplicacionOT(const QString&) override { return QString(); }
  void PreparaFCElectronica(QString& SqleFC, QString& mensaje) override {
    SqleFC.clear();
    mensaje = QStringLiteral("La facturacion electronica no esta configurada en este puesto.");
  }
};

}  // namespace voucher

#pragma once
// MotorGrabacion: the voucher save, below the window. It reads the voucher as the save sees it
// (DatosComprobante, filled once by the window when a save starts) and keeps the run in
// EstadoGrabacion; its row writers never execute: they append to the sentence list, which the
// transaction sends as one script. What it needs of the window itself (status texts, the approval
// dialog, the printing after the commit) it asks through VentanaGrabacion.
//
// Files: Grabacion.cpp (ActualizarDatos and its phases: PreparaGrabacion, RecolectaDetalle and
// RecolectaResto), GrabacionAdelanto.cpp (the first phase and the detail built before the
// book's turn), GrabacionLecturas.cpp (the read-ahead), GrabacionFiltros.cpp (credit, overdue
// and order-lock checks), GrabacionGuardas.cpp (numbering guard), GrabacionTransaccion.cpp (script, commit, the
// failure road), GrabacionFiscal.cpp (the steps after the commit, fiscal printing and its
// annulment), GrabaCabecera*.cpp (pre-save checks, header row and its follow-ups, replacement
// scripts, the server replay), GrabaLineas*.cpp (article, task, observation, reservation and
// source rows), Asiento*.cpp (journal lines, sales and collection entries, balances).
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Currency.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/OrigenesLinea.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/DatosComprobante.h"
#include "voucher/form/EstadoGrabacion.h"
#include "voucher/save/VentanaGrabacion.h"

namespace voucher {

class MotorGrabacion {
 public:
  MotorGrabacion(DatosComprobante& datos, EstadoGrabacion& grabacion, VentanaGrabacion& ventana);

  // ---- what the save reads and shares
  DatosComprobante& Datos;
  EstadoGrabacion& Grabacion;
  VentanaGrabacion& Ventana;
  EstadoComprobante& Comprobante;
  EstadoInicio& Inicio;
  EstadoCabecera& Cabecera;
  EstadoEntregaGrabacion& Entrega;
  EstadoComando& Comando;
  ui::FlexGrid* MSFlexGrid1;
  ui::FlexGrid* MSFlexGrid2;
  ui::FlexGrid* MSFlexGrid3;
  const ControlesGrabacion& Controles;
  QString& AP_IdComplemento;
  const QString& ReferenciaAnticipo;
  const bool& AutoFacturaAgregaOT;
  const bool& BonosCargados;
  const QString& LoteDespacho;
  const QString& LoteOrigen;
  const QString& LoteAduana;

  clsTotales& Totales();
  ClsCmnCptes& gCmnCpte();
  // The voucher's base type from the chosen entry of the type box (its variant flags into the
  // voucher's state, as the window's own reading sets them).
  QString FNTC();
  QString TextoCampo(const QString& dataField) const { return Datos.Campo(dataField); }
  void PoneCampo(const QString& dataField, const QString& texto) { Datos.PoneCampo(dataField, texto); }
  // The voucher's key from its three header fields, and the applied voucher's from its own.
  ClaveComprobante ClaveCampos() const;
  ClaveComprobante ClaveAplicadaCampos() const;
  // The rate of the voucher's currency on a date (the accepted tax-authority dollar rate of this
  // save included).
  vb::Currency CotizacionComprobante(const QString& moneda, const QString& fecha);

  // --- save procedure, script and commit (Grabacion*.cpp)
  void ActualizarDatos();
  bool FEExisteCpte(const QString& TC, const QString& IdComprobante);
  bool FiltroCreditoExcedido(QString& SqlCreditoExcedido);
  // The supervisor approval of a voucher that breaks a business rule (the approval dialog through
  // ServiciosAutorizacion); true when none is needed or all were approved.
  bool ClaveAutorizacion(const QString& TC, const QString& SucNroLetra);
  bool FiltroCptesVencidos();
  bool BloqueaNotaPedido(bool MuestraMensaje, QString& Observaciones);
  void AnulaPorErrorFiscal(const QString& TC, const QString& SucNroLetra);
  // The phases of the save procedure: working values and pre-save checks, the builders in their
  // order, the transaction (cost centres to commit and the steps right after it), the steps after
  // a committed save and the common end. The first two answer false when they ended the save.
  bool PreparaGrabacion();
  // The collection of the sentences in its two parts: the detail (header, lines, reservations,
  // inputs, tasks, observations, the action row, the stock rows) and the rest (source vouchers,
  // entries, the scripts that close the list).
  bool RecolectaDetalle();
  bool RecolectaResto();
  // A save in the book's turn builds its first phase and its detail before it
  // (GrabacionAdelanto.cpp): whether this voucher's may be (its number is a book's and is nowhere
  // else in the voucher, no supervisor approval is asked for it, no supplier note is numbered).
  bool DetalleAdelantable();
  // The detail built before the turn (false when it ended the save), with what the number's
  // move after the turn needs; then, the turn taken: Sigue, the list holds the detail under the
  // number the turn left (moved when it gave another); Repite, the move is not sure (or the
  // detail drew numbers of its own) and the save starts again under the turn.
  struct DetalleAdelantado {
    ClaveComprobante clave;          // the key the detail was built under
    QHash<QString, QString> campos;  // the header fields then
    bool movible = false, sinNumeros = false;
  };
  enum class Adelanto { Sigue, Repite };
  // (`adelantadas`: the reads the save read ahead, none of which depends on the number.)
  bool DetalleAntesDelTurno(DetalleAdelantado& d, const QStringList& adelantadas);
  Adelanto DetalleTrasElTurno(const DetalleAdelantado& d);
  // Whether the save of type TC asks a supervisor's approval (lines with an error code, or
  // motives of the voucher).
  bool PideAutorizacion(const QString& TC);
  // The reads of the first two phases whose keys the window already holds (the customer and its
  // balance, the checked codes, the books, registers and VAT accounts, the articles of the lines,
  // the period, the payment methods' accounts), each written as the
  // routine that makes it writes it: the save reads them ahead in one message
  // (GrabacionLecturas.cpp).
  QStringList LecturasDeLaGrabacion();
  // The articles of the lines whose quantity the save also puts in the configured bundle unit
  // (through their equivalences); none without that unit.
  QStringList ArticulosEnBultos() const;
  void TransaccionGrabacion();
  // An earlier attempt whose COMMIT got no answer and whose outcome is not known
  // (Grabacion.EnDuda), looked for by its mark: true when the save ends here, because that
  // attempt is stored (the operator told; when it is the voucher on screen, the steps after its
  // commit run now) or because whether it is still cannot be told (the operator told, nothing
  // sent); false when it stored nothing, and the save goes on.
  bool GrabacionEnDuda();
  void PasosTrasGrabacion();
  // Its first step: the printing on the fiscal controller, with the amount adjustment it may ask
  // for or the annulment of the voucher when it fails.
  void ImpresionFiscal();
  void FinGrabacion();
  // The save's error exit: the message (critical icon, "Atencion!!!") and ErrorValidacion set.
  void SalidaErrorGrabacion(const QString& Mensaje);
  // The statements of the annulment after a fiscal-printing failure, in their order.
  QStringList SentenciasAnulacionFiscal(const QString& TC, const QString& SucNroLetra);
  // The script of the sentence list: "BEGIN TRANSACTION ", the delete text of a stored voucher
  // being changed, the cost-centre text, the sentences and the trailing sentence.
  QString ArmaScriptTransaccion();
  // --- numbering guard (GrabacionGuardas.cpp)
  // Puts first in the list the guard rows of the journal entry and internal stock voucher
  // numbers the save's writers recorded in Grabacion.NumerosTomados as they wrote their rows
  // (voucher/form/GuardasNumeracion.h).
  void AgregaGuardasNumeracion(QStringList& ListaDeSentencias);

  // --- save-time checks, header row, trip, replacement scripts, server replay
  //     (GrabaCabecera*.cpp)
  bool ValidacionesPrevias(QString& mensaje);
  bool ValidaCondCpraFinal(const QString& TC, const QString& CondVta, bool& lHayError);
  void ActualizaDetalleComprobante(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                                   const QString& CondIVA, const QString& CondVta, const QString& AP_SucNroLetra,
                                   const QString& AP_TC, const vb::Currency& Cotiza, bool DescargaStock,
                                   bool EnComodato);
  void ActualizaViaje(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra);
  void GrabaEnServerRemoto(QString& SqlOrig);
  void SqlEliminaCpte(QString& SqlTemp);
  void GeneraScriptFP(QStringList& ListaDeSentencias, const QString& AP_TC, const QString& AP_SucNroLetra,
                      const QString& TC, const QString& SucNroLetra);
  void finalizaCpte(const QString& SucNroLetra, const QString& TC, QStringList& ListaDeSentencias);
  void actualizaStockTransporte(const QString& SucNroLetra, const QString& TC, const QString& IdComplemento,
                                QStringList& ListaDeSentencias);
  // The header row's own sentence, without the follow-ups (the first sentence that
  // ActualizaDetalleComprobante appends).
  QString SentenciaCabecera(const QString& TC, const QString& SucNroLetra, const QString& CondIVA,
                            const QString& CondVta, const QString& AP_SucNroLetra, const QString& AP_TC,
                            const vb::Currency& Cotiza, bool DescargaStock, bool EnComodato, bool& EnlazaViaje);
  // The follow-up sentences of the header row (advance consumed, trip, trip links, automatic
  // counters, finalisation of a partly invoiced order, additional charges).
  void SentenciasSeguimientoCabecera(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                                     const QString& AP_SucNroLetra, const QString& TCOrigen, bool EnlazaViaje);

  // --- article, task, observation, reservation and source rows, save flags
  //     (GrabaLineas*.cpp)
  void LimpiarGrid();
  void ActualizaInsumosComprobante(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                                   const QString& CondIVA, const QString& CondVta, const QString& AP_SucNroLetra,
                                   const QString& AP_TC, const vb::Currency& Cotiza, bool& DescargaStock,
                                   vb::Currency& ProporcionalPercep, double& PorIVA, bool EnComodato);
  void GeneraReservas(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                      const QString& AP_TC, const QString& AP_SucNroLetra);
  // The order finished when none of its lines is left to invoice, as one conditional sentence
  // at the end of the script.
  void VerificaFinNPPreparada(QStringList& ListaDeSentencias, const QString& AP_TC, const QString& TC,
                              const QString& AP_SucNroLetra);
  void Actualiza_Tareas(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                        const QString& AP_TC, const QString& AP_SucNroLetra);
  // The other-concepts grid's observation rows and bonus stamps.
  void ActualizaObservaciones(QStringList& ListaDeSentencias);
  // Applications to and finalisation of the source vouchers, and the mutual-aid update.
  void ActualizaComprobantesOrigen(QStringList& ListaDeSentencias);
  // The bonus-book and automatic-invoicing scripts at the end of the collection.
  void ScriptsFinalesOrigen(QStringList& ListaDeSentencias);
  void VerTipoFc(bool& FacturacionRemitos, bool& FacturacionPedidos, bool& FacturacionOTS,
                 const QString& AP_SucNroLetra);
  // The article lines as the stock movements of an invoice of delivery notes (which took the
  // stock out themselves) see them: what credit notes gave back of each note, and no invoice of it
  // took out since, goes out, and so does what a line takes beyond what its notes delivered;
  // none when nothing does.
  std::shared_ptr<ui::FlexGrid> StockPropioDeFacturaDeRemitos();
  // The delivery note article row `fila` was taken from; empty when none.
  QString RemitoDeLinea(int fila) const;
  // The delivery notes article row `fila` was taken from, each with what the row takes of it (in
  // the row's unit): its shares given the row's quantity, or the one note of the whole row.
  QList<origenlinea::Parte> RemitosDeLinea(int fila) const;
  // What the voucher's article rows hold of each delivery note they were taken from, keyed by the
  // note: each row's amount as the save stores it (ImporteLineaArticulo) given out over its notes
  // as its quantity is (RemitosDeLinea), to the cent.
  QHash<QString, vb::Currency> ImportesDeRemitos();
  // A stored invoice of several delivery notes, corrected: each note it stands applied to is
  // applied what the invoice holds of it now (ImportesDeRemitos), in place of its stored row.
  void AplicaRemitosDeNuevo(QStringList& ListaDeSentencias, const QString& cuenta);
  // A stored invoice corrected: the mutual-aid items stamped to it whose line the correction
  // removed are free again; those whose line it kept stay stamped.
  void LiberaMutualesQuitadas(QStringList& ListaDeSentencias);
  void VerSiDescargaStock(bool& DescargaStock, bool FacturacionRemitos, bool FacturacionPedidos,
                          bool FacturacionOTS);
  bool DatosCpte(const QString& TC, bool& GeneraAsientoVentas, bool& DescargaStock, bool& AfectaLibroDeIVA,
                 bool& EsDebito);
  // The unit amount (Importe) and the final total (TotalFinal) an article row stores, given the
  // row's share of the voucher's perceptions; the gross-income perception taken out of a final
  // price.
  vb::Currency PrecioLineaPercepcion(int Fila, const vb::Currency& ProporcionalPercep);
  vb::Currency ImporteLineaArticulo(int Fila, const vb::Currency& ProporcionalPercep);
  vb::Currency TasaPercepcionIIBB(const vb::Currency& Importe);
  // The updates of the applied source's lines that article row `Fila` makes (none, the
  // to-invoice block or the prepared-quantity update).
  QStringList ActualizacionesLineaOrigen(int Fila, const QString& AP_TC, const QString& AP_SucNroLetra,
                                         bool PendienteEnRemito);

  // --- the entries: journal lines, sales entry, collection entry, customer balance
  //     (Asiento*.cpp)
  // Zeroes the journal-line state at the start of a save.
  void ReiniciaAsiento();
  // A correction: the cash box the stored version stands at and what its own receipt took at
  // other boxes than this workstation's, read before the script takes them back.
  void CajaDelAlmacenado();
  // The entry's currency and rate: the voucher's, once the save has worked out its rate (the
  // sales entry is restated in the local currency at that rate).
  void MonedaDelAsiento();
  void AgregaRenglonAsiento();
  // The cash box (4-character code) the voucher's lines and journal stand at: a corrected
  // voucher's stored box, else this workstation's; empty when the session has none.
  QString CajaDelComprobante() const;
  bool AjusteRedondeoAsiento(const vb::Currency& TotalDebe, const vb::Currency& TotalHaber, QString& Cuenta,
                             vb::Currency& Importe, QString& DebeHaber);
  bool ExisteCuentaEnConceptos(const QString& Cuenta);
  vb::Currency fnImpDtoConIVA();
  // The sales journal entry with its balance check; false when it ended the save (message shown,
  // ErrorValidacion set).
  bool AsientoVentasCpte();
  // The collection entry of a voucher paid at once, its receipt rows and balance check; false
  // when it ended the save.
  bool AsientoCobranzaCpte();
  void ActualizaAcumulador(QStringList& ListaDeSentencias, const QString& TC);
  void ConciliaNCPE(QStringList& ListaDeSentencias);
  void DatosDevolucionProveedores();
  // The save's error exit of the entries: the message (critical, "Atencion!!!"), ErrorValidacion
  // set; answers false.
  bool FinGrabacionAsiento(const QString& Mensaje);
  // The sales accounts of the voucher (Grabacion.Asiento.CuentasVenta), normal or advance mode;
  // false when no account is configured for the motive and VAT condition (save ended).
  bool CuentasDeVenta(bool ModoAnticipo);
  // The payment rows' lines of the collection entry; false when a row ended the save.
  bool LineasMediosDePago();
  // One payment line of `firmado` (a debit positive) at cash box `caja` (empty: the voucher's).
  void RenglonPago(const vb::Currency& firmado, const QString& caja);
  // A payment row's line: a correction keeps at each other box what it took of the medium, and
  // books the rest at this workstation's box; RestoTomadoEnOtrasCajas then books what the
  // corrected payment no longer holds of what other boxes took.
  void RenglonPagoPorCajas(vb::Currency firmado);
  void RestoTomadoEnOtrasCajas();
  // The box of what a correction takes in or gives back (this workstation's); empty when the
  // save is no correction of a voucher stored at a box.
  QString CajaDelCobro() const;
  // The receipt's application row.
  void AplicacionRecibo();
  // One customer-balance sentence: N added to the row of account and seller, the row inserted
  // when missing, atomically on every engine.
  QString SentenciaSaldo(const QString& Cuenta, const QString& Vendedor, const vb::Currency& Importe);

};

// The rate of a currency on a date: the official table's (the source's, for the currency of a
// source the voucher keeps: voucher/save/CotizacionOrigen.h), or the tax-authority dollar rate the
// operator accepted for this save when the voucher is an electronic one of that date.
vb::Currency CotizacionComprobante(const EstadoComando& comando, const EstadoComprobante& comprobante,
                                   const QString& moneda, const QString& fecha);

}  // namespace voucher

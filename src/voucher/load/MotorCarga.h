#pragma once
// MotorCarga: the voucher's loads below the window. Each reads its sources (a text file, the QR
// reader's text...) and fills the voucher being entered (ComprobanteEnCurso: its grids and its
// state); what it must ask the operator, and what only the window does (the article editor that
// checks a line as if typed, a header field), it asks through PreguntasCarga. The window's
// command makes the engine, answers its port and shows the voucher as the engine left it.
//
// Files: ImportaTexto.cpp (article lines from a text file), ImportaQR.cpp (article lines from a
// QR text), CargaPendiente.cpp (a pending source's query condition and its choice made plain),
// CopiaPedido.cpp (an order's article lines after its copy), TomaPedidos.cpp (the lines of
// order-taking forms), CargaFiltros.cpp (the load filter and the daily reposition), TareasOT.cpp
// (the tasks of a work order to invoice), FacturacionPedidos.cpp, FacturacionKelto.cpp and
// FacturacionMorvel.cpp (the order invoicing of two client firms),
// CargaMutuales.cpp, CargaBonos.cpp, CargaBonosRecibidos.cpp, Anticipos.cpp,
// AutoFacturaAdicionales.cpp, Reposicion.cpp (the special loaders of other-concept lines and
// advances), CargaAceptacion.cpp (a pending source's acceptance), CargaCompletar.cpp (the
// completion of a loaded source and the price review of loaded lines), CargaConsolidada.cpp and
// CargaConsolidadaArticulos.cpp (several pending sources in one voucher), CargaCopia.cpp and
// CargaCopiaEntrega.cpp (the copy of the accepted source), CargaCierre.cpp (the closing steps),
// CargaGuardada.cpp (a saved load).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/vb/Currency.h"
#include "voucher/form/CargaPendiente.h"
#include "voucher/form/ComprobanteEnCurso.h"
#include "voucher/load/CargaFiltros.h"
#include "voucher/load/PreguntasCarga.h"

namespace voucher {

class ClsCmnCptes;

class MotorCarga {
 public:
  MotorCarga(ComprobanteEnCurso& cpte, PreguntasCarga& preguntas);

  // Article lines from a text file in the installation's layout ("ImportaMov"), or a
  // purchase-order file with its own layout (code, unit, quantity, separated by ","): each line
  // looked up, written into a new last row of the article grid and entered through the article
  // editor. The lines already on the voucher stay; a line whose quantity cannot be read is not
  // entered and is named in the closing message.
  void ImportaTexto();
  // Article lines from a QR text: each code onto the bottom-most free row through the article
  // editor. A long first line (more than 18 characters) is the voucher's concept, not a code.
  void ImportaQR();

  // ---- a pending source's load (CargaPendiente.cpp)
  // The customer's condition on the voucher query (the supplier account of a transport delivery
  // note), joined with " AND " to the kind's own; none without an account.
  void CargaCondicionCliente(CargaPendiente& carga);
  // The choice made plain: the type queried as its plain type code, the complement as the
  // number-to-text writes it, and the progress certificate of a delivery note when the voucher
  // uses them (the applied voucher's complement is the window's, which empties it).
  void CargaNormaliza(CargaPendiente& carga);
  // The progress certificate of a chosen delivery note, into Comprobante.CertificadoAvance
  // (chosen in the certificates' lookup; the operator told when there is none).
  void CertificadoAvanceCarga(CargaPendiente& carga);

  // ---- an order's article lines after its copy into the grid (CopiaPedido.cpp): each grid row
  //      matched to its order line by the source line's sequence (column 98), by the article only
  //      when the row has none.
  // Substituted lines entered again through the article editor; every line takes its article's
  // UMCB4 and, when invoicing without stock is refused, the stock available.
  void RevalidaSustitutosNP(CargaPendiente& carga);
  // With prepared-order invoicing: each line's quantity becomes what its order line still has to
  // invoice (a weighable line re-expressed in its base unit, its prices divided by the ratio),
  // its amounts worked out again by the window.
  void AplicaCantidadesAFacturar(CargaPendiente& carga);
  // The lots and series of the order's finished preparations, added to the first line of each
  // prepared article.
  void AgregaLotesSeriesPreparados(CargaPendiente& carga);
  // The order's lines read once for the steps above, and each grid row matched.
  void LeeLineasPedido(CargaPendiente& carga);

  // ---- order-taking forms (TomaPedidos.cpp)
  // The lines of order-taking forms, `where` a condition on V_MV_FORMPEDIDOS beginning with
  // " where " (nothing when blank): the first row's local deposit and list into the header, every
  // line with a quantity above 0 whose article's supplier is not local through the article
  // editor, code first, then its quantity in the line's unit (converted from the base unit).
  void TomaPedidos(const QString& where);

  // ---- the load filter and the daily reposition (CargaFiltros.cpp)
  // The articles of the load filter or of the daily reposition as article lines: the option
  // chosen in the menu (the filters first when Comprobante.NPReposicionFiltro), the reposition
  // confirmed, the filter dialog and the family proposal asked, each article of the run's
  // statement on a new row (its quantity to replenish in reposition mode, an article with none
  // left out) through the article-code check, a refused one's row emptied for the next; the
  // operator told how many were found. True when some article was found.
  bool InsertaArticulosFiltro();
  // The run's statement for the load filter's conditions: the articles under their minimum
  // (reposition mode, with the family condition), the articles not suspended, or the list's
  // prices for a deposit with minimums and a list; each condition joined with " and ".
  static QString SentenciaFiltros(const QStringList& clausulas, const CorridaReposicion& corrida);
  // The articles of a deposit with minimums whose stock is under it (restricted to the list when
  // there is one), ordered by family and article when asked.
  static QString SentenciaMinimos(const CorridaReposicion& corrida, bool ordenada);
  // The articles whose stock in the deposit (or without a deposit) is under their order point,
  // restricted to the list when there is one; with their family (and no ordering) for the family
  // dialog.
  static QString SentenciaPuntoPedido(const CorridaReposicion& corrida, bool paraFamilias);

  // ---- a work order invoiced task by task (TareasOT.cpp)
  // The task lines of the stored work order (tc, idComprobante) that no invoice took yet, offered
  // to the operator (then the tasks tab shown): the filter of those kept, " and (" ... ") " on
  // their ids, for the loader's task lines; "" when the order has no such line (nothing asked) or
  // none was kept.
  QString TareasOTSinFacturar(const QString& tc, const QString& idComprobante);

  // ---- the order invoicing of two client firms (FacturacionPedidos.cpp, FacturacionKelto.cpp,
  //      FacturacionMorvel.cpp). The closing steps of a load call the firms' analyses; each run
  //      loads the order again for an electronic invoice and a proforma and saves them with the
  //      window's save command, Entrega.GrabacionPorPedido set while it runs and cleared on every
  //      way out of it.
  // Kelto: a configured percentage of every line ("CondicionVtaKelto_" + the header's sale
  // condition) on an electronic invoice, the rest on a proforma ("FP" or "FC" forced: 100 %; any
  // other forced type: nothing).
  void Kelto_AnalizaComprobante(const QString& cpteForzado);
  void Kelto_AnalizarArticulos(vb::Currency& porcentaje);
  // Morvel: by the customer's classification (MA_CUENTASADIC, trimmed; "" without one) and a
  // forced type, split between an electronic invoice and a proforma by each line's presentation
  // code (2), a proforma (4), an electronic invoice the operator completes (3).
  QString ClasificacionCliente();
  void Morvel_AnalizaComprobante(const QString& cpteForzado);
  void Morvel_AnalizarArticulosSegunPresentacion(const QString& clasificacion);
  void Morvel_AnalizarArticulosSegunPresentacionFP(const QString& clasificacion);
  void Morvel_AnalizarArticulosSegunPresentacionFC(const QString& clasificacion);
  // One pass of a run: the order loaded for `destino` ("eFC" or "FP") and its article rows
  // adjusted by `ajuste` (row by row, column 12 following column 8).
  struct PasadaFirma {
    QString destino;
    std::function<void(ui::FlexGrid& grilla, int fila)> ajuste;
  };
  // A run under the error routine `rutina`: `previo` (when given) may end it before any load;
  // each pass loads, adjusts and saves when some row has a quantity (the price review after the
  // first load when `revisaPrecios`); a pass before the last ends the run when its save failed or
  // its totals were not accepted; the last without a quantity selects "eFC"; the window is
  // initialised for the next voucher unless a save failed.
  void CorridaPedidoFirma(const QString& rutina, const std::vector<PasadaFirma>& pasadas, bool revisaPrecios,
                          const std::function<bool()>& previo = {});
  // Some article row has a quantity (column 8 copied into column 12 on the way).
  bool HayCantidadesPedido();

  // ---- the special loaders of other-concept lines and advances (CargaMutuales.cpp,
  //      CargaBonos.cpp, CargaBonosRecibidos.cpp, Anticipos.cpp, AutoFacturaAdicionales.cpp,
  //      Reposicion.cpp). The tab of the other concepts, as MuestraSolapa names it:
  static constexpr int kSolapaOtrosConceptos = 2;
  // The customer's mutual-aid items not yet invoiced (the configured account "CuentaMutuales",
  // which must exist), ticked in the lookup's list, as other-concepts lines marked "Mutual" with
  // the item's id, the amount before VAT and the amount; an item already on the voucher is not
  // added again.
  void CargaMutuales();
  // The voucher books chosen (`elegidos`: their numbers separated by ",", of the invoiceable type
  // kTipoBonoFacturable) as lines of the other-concepts grid, each with its amount before VAT
  // (the book's total without the general VAT rate, and without the surcharge too for VAT
  // conditions 2 and 6), its credit account, its book type (column 4) and number (column 5),
  // entered as typed into the amount cell; the voucher's total shown again after them.
  void CargaBonos(const QString& elegidos);
  static const QString kTipoBonoFacturable;
  // When the account has books of any type pending invoicing, the operator is asked whether to
  // see them: true on Yes.
  bool AvisoBonosPendientes(const QString& cuenta);
  // The received bonus coupons not yet credited: the reception dates ticked in the lookup's list,
  // one other-concepts line per date and credit account (its amount before VAT entered as typed),
  // the grid on its first row and the voucher's total shown again. Cancelada: the operator
  // cancelled the list; Interrumpida: the operator left the load at a failing statement.
  enum class FinCarga { Cargada, Cancelada, Interrumpida };
  FinCarga CargaBonosRecibidos();
  // The customer's unapplied advance invoices, for an invoice "FC" that is not itself an advance
  // invoice: a notice, the choice of one in the voucher lookup of `cmn`, its number into
  // Entrega.IdFCAnticipoAplicada and its amount before VAT into Comprobante.ImporteFCAnticipo.
  void ConsultaFCAnticipos(const QString& cuenta, ClsCmnCptes& cmn);
  // The automatic invoice's pending work of the header's customer as other-concept lines, each
  // source once: the additional tasks (with Cabecera.AutoFacturaAdicionales) and, with
  // `ordenes`, the open work orders whose estimated start falls in desde..hasta (a bound left
  // blank limits nothing), described by `conceptoFijo` when it is not blank.
  struct TrabajoPendiente {
    bool ordenes = false;
    QString desde, hasta, conceptoFijo;
  };
  void CargaAutoFacturaAdicionales(const TrabajoPendiente& trabajo);
  // The reposition information grid laid out empty; the quantity to replenish of one article in
  // `deposito` on the voucher date `fecha` (sold on the date + minimum - stock on hand, a
  // negative stock counting as 0, - pending orders), with its row in `informacion` when above 0.
  static void ArmaGrillaReposicion(ui::FlexGrid& informacion);
  static vb::Currency CantidadAReponer(const QString& fecha, const QString& deposito, const QString& articulo,
                                       ui::FlexGrid& informacion);

  // ---- a pending source's acceptance (CargaAceptacion.cpp)
  // The chosen source read again into carga.Origen (its V_MV_CPTE header row, or the V_MV_STOCK
  // rows of a transport delivery note): refused when annulled or by the rules of its kind (told;
  // nothing written), otherwise its kind's locks and number fields, the business unit and the
  // carrier data written. `pedidoPendiente`: the order (or the delivery note, `tipoPendiente`
  // "RM") whose rest did not fit the destination's sheet (ClsCmnCptes.NPP_IDCpte, when it names a
  // customer), which is then the source.
  AceptacionOrigen CargaAceptacion(CargaPendiente& carga, const std::optional<QString>& pedidoPendiente,
                                   const QString& tipoPendiente = QStringLiteral("NP"));
  // The delivery place a voucher takes from its source's header row `cabecera` when it is accepted:
  // the carrier the source names, its name at full width, then its address; empty when it names
  // none (the voucher keeps its account's).
  static QString LugarEntregaDeOrigen(ado::Recordset& cabecera);

  // ---- the completion of a loaded source (CargaCompletar.cpp)
  // After the copy: the progress certificate's quantities, the source's delivery, its header (the
  // letter checked against the customer's VAT condition, due date, concept), the number fields of
  // the start mode, the source's type, the exemptions, the detail opened, the price review.
  void CargaCompletar(CargaPendiente& carga);
  // The price review after a loaded source of type `TC` (also after a consolidated selection of
  // delivery notes, with "RM"), with its guards: the revaluation setting, transfer and
  // distribution-centre modes, the local currency, the customer-specific order invoicing.
  void RevisaPreciosOrigen(const QString& TC);
  // Every article row priced again from the voucher's list and class (list type `TipoLista`), the
  // rows whose price moved by more than 0.01 listed to the operator, and on Yes the whole grid
  // priced and totalled again by the window.
  void RevisaPreciosLineas(const QString& TipoLista);

  // ---- several pending sources in one voucher (CargaConsolidada.cpp, CargaConsolidadaArticulos.cpp)
  // The operator ticks pending sources of type `TcOrigen` ("PR", "OT", "RM") of the header's
  // customer that match `Filtro`, and the ones ticked are loaded (CargaPendientesElegidos). False,
  // with the operator told, when the header names no customer.
  bool SeleccionaPendientes(const QString& Filtro, const QString& TcOrigen);
  // The sources chosen (`valores`, keys in the lookup's order; none: nothing loaded) in the
  // voucher: the grids laid out afresh by the window, every source appended, the sources listed
  // in the other-concepts grid for the save (column 4 `TcOrigen` + "S", also the source type the
  // window shows) and the first one as the applied voucher, whose header the window takes; then
  // every loaded row's amounts and the voucher's total worked out again by the window.
  void CargaPendientesElegidos(const QStringList& valores, const QString& TcOrigen);
  // One stored source appended to the three grids: tasks, article lines (less what other
  // vouchers applied, repeated articles merged when `RestaAplicados`) and other concepts.
  // `IdRepartoOrigen` -98 copies the quantities negated. Each step under the error routine
  // "AsignarDatosPresupuesto".
  void AsignarDatosPresupuesto(const QString& TcOrigen, const QString& IdComprobanteOrigen, const QString& IdComplementoOrigen,
                               bool& RestaAplicados, std::int16_t IdRepartoOrigen);

  // ---- the copy of the accepted source, the closing steps and a saved load (CargaCopia.cpp,
  //      CargaCopiaEntrega.cpp, CargaCierre.cpp, CargaGuardada.cpp)
  // The accepted source copied into the grids laid out afresh by the stored-voucher loader: a
  // work order with the tasks the operator picks, a budget or order of a foreign currency
  // converted at the current rate when the operator wants it (the source's rate then written by
  // the save's script), an order with its own steps above; the source's type shown.
  void CargaCopia(CargaPendiente& carga);
  // The stock rows of a delivery note (TC, SucNroLetra, IdComplemento) not yet reviewed, as
  // article lines, at most one printed page of the voucher being entered (TA_CONFIG_IMP_CPTE of
  // CpteDestino and LetraDestino); the rows beyond it are told to the operator and stay to be
  // carried by a later voucher. LrcsCpte, when given, receives the note's header open on its
  // first row; IdRepartoRM its IdReparto. Each step under the common error dialog.
  void AsignarDatosComprobantePendientesENtrega(const QString& TC, const QString& SucNroLetra,
                                                const QString& IdComplemento, ado::Recordset* LrcsCpte,
                                                std::int16_t& IdRepartoRM, const QString& CpteDestino,
                                                const QString& LetraDestino);
  // The closing steps: the pending supplier credit note made the lines, the window unlocked, the
  // bulk insertion locked when the lines must stay as the source has them (an order invoiced as
  // prepared, a source loaded as it is), the client firms' order invoicing, the totals.
  void CargaCierre(CargaPendiente& carga);
  // A pending supplier credit note ("NCPE") made the supplier debit note's lines: the applied
  // voucher's boxes, the supplier as typed, its entry's lines as other-concept lines (but the goods'
  // VAT difference account), its detail in pieces of 45 characters and the VAT rate of the voucher
  // the entry came from into Comprobante.AlicIvaOrigen. Nothing for another type.
  void CargaNotaCreditoPendiente(const CargaPendiente& carga);
  // The two client firms' order invoicing, as their settings and the start word say.
  void CargaCierreFirmas();
  // A load the autosave archived laid over the voucher, once the operator confirms and picks it.
  void CargaGuardada();

 private:
  // The row of a refused code emptied (its editor taken off), for the next line.
  void VaciaFilaRechazada(int fila);

  ComprobanteEnCurso& cpte_;
  PreguntasCarga& preguntas_;
};

// The bottom-most row of the article grid with a blank code, else a new last row.
int FilaLibreArticulos(ui::FlexGrid& articulos);
// Some row of the other-concepts grid carries `clave` in its source column (trimmed, case
// ignored; AutoFacturaAdicionales.cpp).
bool IdBonoCargado(const ui::FlexGrid& conceptos, const QString& clave);

}  // namespace voucher

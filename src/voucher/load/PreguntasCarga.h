#pragma once
// What a load asks while it fills the voucher being entered: of the operator (its confirmations,
// the file to read, the closing message) and of the window that shows the voucher (the voucher
// type chosen, the header fields, the text the QR reader typed, the article editor that enters and
// checks a line as if typed, a loaded line's amounts, the wait cursor). The window implements it; a load without a window
// answers the operator's part through ui::Operador (the built-in members below) and gives the
// window's part itself.
#include <QString>
#include <QStringList>

#include "platform/vb/Currency.h"
#include "voucher/load/CargaFiltros.h"

namespace ado {
class Recordset;
}

namespace voucher {

struct CargaPendiente;
class ClsCmnCptes;
class clsTotales;
class CalculoLinea;

class PreguntasCarga {
 public:
  virtual ~PreguntasCarga() = default;

  // ---- the operator (built in: ui::Operador::Actual())
  // A message box: the operator's answer (ui::vbYes...).
  virtual int Pregunta(const QString& texto, int estilo, const QString& titulo);
  // The file to open, chosen in the open-file dialog with this filter and title ("" when the
  // operator cancelled it).
  virtual QString ArchivoAAbrir(const QString& filtro, const QString& titulo);

  // ---- the window
  // The voucher's base type from the chosen entry of the type box (its variant flags into the
  // voucher's state).
  virtual QString TipoComprobante() = 0;
  // A header field by its DataField, read and written.
  virtual QString TextoCampo(const QString& dataField) = 0;
  virtual void PoneCampo(const QString& dataField, const QString& texto) = 0;
  // The text the QR reader typed, its lines separated by CR: false when the operator did not
  // accept it.
  virtual bool TextoQR(QString& texto) = 0;
  // One article line entered through the article editor on row `fila` of the article grid: the
  // code, then, when the code was accepted and `cantidad` is not null, the quantity. False when
  // the code was refused.
  virtual bool IngresaArticulo(int fila, const QString& codigo, const QString& cantidad) = 0;
  // The quantity of row `fila` of the article grid entered through the article editor, when the
  // editor opens on it (the row's code already accepted).
  virtual void IngresaCantidadArticulo(int fila, const QString& cantidad) = 0;
  // The editor of a refused code taken off the grid.
  virtual void DescartaEditorArticulo() {}
  // A loaded article row's amounts worked out again for the quantity and price it now has, as
  // typing them does (the row becomes the current one, on its code column).
  virtual void TotalizaLinea(int fila) = 0;
  virtual void CursorEspera(bool espera) { (void)espera; }

  // ---- the load filter and the daily reposition (CargaFiltros.cpp)
  // The option chosen in a menu of options (built in: the lookup library's menu); "" when it was
  // closed without a choice.
  virtual QString EligeOpcion(const QString& titulo, const QStringList& opciones);
  // The load filter dialog (without a window: cancelled).
  virtual void PideFiltrosCarga(FiltrosCarga& filtros) { filtros.cancelar = true; }
  // The family proposal after "&Proponer Familias": false when the operator cancelled it
  // (without a window: cancelled); the quantity to replenish of one article, with its row in
  // the reposition information grid.
  virtual bool FamiliasReposicion(CorridaReposicion& corrida) {
    (void)corrida;
    return false;
  }
  virtual vb::Currency CantidadAReponer(const CorridaReposicion& corrida, const QString& articulo) {
    (void)corrida, (void)articulo;
    return {};
  }
  // The code already written into row `fila` checked as typed into its code cell (the row made
  // the current one, the loading flag set around the check): false when it was refused.
  virtual bool ValidaCodigoArticulo(int fila, const QString& codigo) = 0;

  // ---- a work order invoiced task by task (TareasOT.cpp)
  // The work order's task lines not invoiced yet offered ticked: the filter of the ids of those
  // the operator kept (" and (" ... ") "), "" when none (without a window: none).
  virtual QString EligeTareasOT(ado::Recordset& tareas) {
    (void)tareas;
    return QString();
  }

  // ---- the order invoicing of two client firms (FacturacionPedidos.cpp); without a window: nothing
  // The source type as the window shows it.
  virtual QString TipoOrigenMostrado() { return QString(); }
  // The order (tipo, clave) loaded again into the grids for voucher type `destino` (chosen in
  // the type box, which is locked), the new voucher applied to it.
  virtual void CargaPedidoFirma(const QString& tipo, const QString& clave, const QString& destino) {
    (void)tipo, (void)clave, (void)destino;
  }
  // The review of the loaded lines' prices; the window's save command pressed; voucher type `tc`
  // chosen in the type box (its change handling runs), the box locked when `bloquea`; the total
  // label emptied; the window initialised for the next voucher.
  virtual void RevisaCambiosDePrecios() {}
  virtual void GrabaComprobante() {}
  virtual void SeleccionaTipo(const QString& tc, bool bloquea) { (void)tc, (void)bloquea; }
  virtual void LimpiaTotal() {}
  virtual void InicializaComprobante() {}

  // ---- the window's part of a pending source's acceptance and completion (CargaAceptacion.cpp,
  //      CargaCompletar.cpp); by default none of it is shown
  // A transport delivery note accepted: its complement kept as the applied one, the grids laid
  // out again and its stock rows copied as a voucher pending delivery is.
  virtual void CopiaRemitoTransporte(CargaPendiente& carga) { (void)carga; }
  // The source's type shown (the save reads it back).
  virtual void PoneTipoOrigen(const QString& tc) { (void)tc; }
  // The delivery box ticked and not to be changed; `muestra`: shown too.
  virtual void FijaReparto(bool muestra) { (void)muestra; }
  // The applied voucher's detail shown again for the header as it stands.
  virtual void DetalleAplicacion() {}
  // The delivery box offered again for the voucher's source, now that its type is shown.
  virtual void OfreceReparto() {}
  // The delivery number taken over from the source, in its box.
  virtual void PoneReparto(int reparto) { (void)reparto; }
  // The source's header row copied into the header fields.
  virtual void CopiaEncabezado(ado::Recordset& origen) { (void)origen; }
  // The currency box on the local currency and closed.
  virtual void MonedaLocal() {}
  // The letter and number the voucher's type gives, assigned again.
  virtual void AsignaNumero() {}
  // The VAT exemption boxes: articles, services, other concepts.
  virtual void PoneExenciones(bool articulos, bool servicios, bool otros) {
    (void)articulos, (void)servicios, (void)otros;
  }
  // The header and the detail open to editing.
  virtual void HabilitaDetalle() {}
  // The window's totals engine, which prices the lines; none: the load prices with one of its own.
  virtual clsTotales* Totales() { return nullptr; }
  // The window's line calculation (its maximum-discount check of the current article row); none:
  // the save's final line checks leave the discounts to the line's own check.
  virtual CalculoLinea* Calculo() { return nullptr; }
  // The account's balance read by the credit check (LecturasCabecera::CreditoExcedido), as the
  // header's balance button shows it. Without a window: nothing.
  virtual void MuestraSaldo(const QString& /*saldo*/) {}
  // Every article line priced and totalled again from list `lista` and class `clase`.
  virtual void TotalizaDetalle(int clase, const QString& lista) { (void)clase, (void)lista; }
  // The special loaders of other-concept lines: the tab of the line grids shown (0 tasks, 1
  // articles, 2 other concepts); the amount before VAT of the other-concepts grid's current row
  // entered as if typed into its cell (the row's amount with VAT and the voucher's totals
  // follow); the voucher's total shown again. Without a window: nothing.
  virtual void MuestraSolapa(int solapa) { (void)solapa; }
  virtual void IngresaImporteConcepto(const QString& importe) { (void)importe; }
  virtual void RefrescaTotal() {}
  // Several sources in one voucher (CargaConsolidada.cpp): the grids laid out afresh for the
  // voucher's type, their editors and column widths as configured (what was entered goes); the
  // voucher's total (and the status bar's) worked out for its lines with no totals window shown.
  // Without a window: nothing.
  virtual void IniciaGrillas() {}
  virtual void TotalizaComprobante() {}
  // ---- the window's part of the copy of the accepted source, the closing steps and a saved load
  //      (CargaCopia.cpp, CargaCopiaEntrega.cpp, CargaCierre.cpp, CargaGuardada.cpp); by default
  //      none of it is shown
  // The window's loader of stored vouchers; none: the copy loads with one of its own.
  virtual ClsCmnCptes* Comunes() { return nullptr; }
  // IniciaGrillas with the control-totals grid laid out too.
  virtual void IniciaGrillasConTotales() { IniciaGrillas(); }
  // A header field typed and checked as the operator's typing checks it; ValidaCampo checks the
  // field as it stands.
  virtual void IngresaCampo(const QString& dataField, const QString& texto) {
    PoneCampo(dataField, texto);
    ValidaCampo(dataField);
  }
  virtual void ValidaCampo(const QString& dataField) { (void)dataField; }
  // The window unlocked for the save; its bulk insertion of lines (import, insert, draft, scale,
  // last prices) locked.
  virtual void HabilitaGrabar() {}
  virtual void BloqueaInsercionMasiva() {}
  // A client firm's order invoicing run for voucher type `cpteForzado` ("": none forced).
  enum class FirmaPedidos { Morvel, Kelto };
  virtual void AnalizaPedidosFirma(FirmaPedidos firma, const QString& cpteForzado) { (void)firma, (void)cpteForzado; }
  // Voucher type `tc` chosen in the type box, which is left enabled.
  virtual void EligeTipo(const QString& tc) { (void)tc; }
  // The condition on the ids of the work order's tasks the operator keeps to invoice now ("":
  // none left or kept).
  virtual QString TareasAFacturar(const QString& tc, const QString& idComprobante) {
    (void)tc, (void)idComprobante;
    return QString();
  }
  // The tasks grid enabled or disabled (while its lines arrive).
  virtual void HabilitaTareas(bool habilitar) { (void)habilitar; }
  // The currency box on the local currency (when it is shown); the box locked.
  virtual void EligeMonedaLocal() {}
  virtual void BloqueaMoneda() {}
  // The file to open in folder `carpeta`, no file proposed ("" when the operator cancelled it).
  virtual QString ArchivoAAbrirEn(const QString& carpeta, const QString& filtro, const QString& titulo);
  // The saved load at `ruta` laid over the header fields and the article grid by the autosave's
  // reader.
  virtual void RestauraCargaGuardada(const QString& ruta) { (void)ruta; }
};

}  // namespace voucher

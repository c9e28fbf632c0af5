// The window's answers to what a load of voucher/load asks (PreguntasCarga): the operator's
// questions through the operator port, the open-file dialog kept by the window (it opens where
// the operator left it), the type box, the header fields, the QR window FrmImportar, the article
// editor, a loaded line's totals and the wait cursor.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/Operador.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/widgets/FrmImportar.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/PreguntasCarga.h"

namespace voucher {

// Hands a load the object it talks to the window through: a local class that holds only a
// reference to the window and turns the load's questions into reads, writes and calls on the
// window. Because the adapter keeps no state, whatever one answer changes (the type box, a grid,
// the totals) is found on the window by the next. Dialog answers block until the operator closes
// them, and the QR one reports a cancel as false. The caller owns the returned object, and the
// window must outlive it.
std::unique_ptr<PreguntasCarga> FrmMvVentas::PreguntasDeCarga() {
  // Being local to a member function, the class has that function's access to the window's private
  // members, and callers can know it only as a PreguntasCarga.
  class Ventana : public PreguntasCarga {
   public:
    explicit Ventana(FrmMvVentas& w) : w_(w) {}
    QString ArchivoAAbrir(const QString& filtro, const QString& titulo) override {
      w_.DialogoArchivo.Filter = filtro;
      w_.DialogoArchivo.DialogTitle = titulo;
      // DialogoArchivo stays on the window between loads, so the index left by an earlier choice
      // is reset together with the filter; it might not fit the new filter list.
      w_.DialogoArchivo.FilterIndex = 1;
      return ui::Operador::Actual().ShowOpen(w_.DialogoArchivo);
    }
    QString TipoComprobante() override { return w_.FNTC(); }
    QString TextoCampo(const QString& dataField) override { return w_.TextoCampo(dataField); }
    void PoneCampo(const QString& dataField, const QString& texto) override { w_.PoneCampo(dataField, texto); }
    bool TextoQR(QString& texto) override {
      FrmImportar ventana(&w_);
      w_.CenterOver(&ventana, &w_);
      // Set before the dialog opens, so that closing it without accepting counts as a cancel. In
      // that case `texto` keeps what the caller had in it.
      ventana.Aceptar = false;
      ui::Operador::Actual().ShowModal(&ventana, QStringLiteral("FrmImportar"));
      if (!ventana.Aceptar) return false;
      texto = ventana.Texto();
      return true;
    }
    bool IngresaArticulo(int fila, const QString& codigo, const QString& cantidad) override {
      return w_.InyectaArticulo(fila, codigo, cantidad);
    }
    void IngresaCantidadArticulo(int fila, const QString& cantidad) override { w_.InyectaCantidad(fila, cantidad); }
    void PideFiltrosCarga(FiltrosCarga& filtros) override { w_.PideFiltrosCarga(filtros); }
    bool FamiliasReposicion(CorridaReposicion& corrida) override { return w_.FamiliasReposicion(corrida); }
    vb::Currency CantidadAReponer(const CorridaReposicion& corrida, const QString& articulo) override {
      return w_.CantidadAReponer(corrida, articulo);
    }
    bool ValidaCodigoArticulo(int fila, const QString& codigo) override { return w_.ValidaCodigoFiltro(fila, codigo); }
    QString EligeTareasOT(ado::Recordset& tareas) override { return w_.EligeTareasOT(tareas); }
    QString TipoOrigenMostrado() override { return w_.lblTC->text(); }
    void CargaPedidoFirma(const QString& tipo, const QString& clave, const QString& destino) override {
      w_.CargaPedidoFirma(tipo, clave, destino);
    }
    void RevisaCambiosDePrecios() override { w_.AnalizaCambiosDePrecios(); }
    void GrabaComprobante() override {
      // The save goes through the window's own command handler, with the tag choosing the command,
      // so a load's voucher is saved along the same path as that command.
      QString tag = QStringLiteral("GRABAR");
      w_.UtilTql1_click(tag);
    }
    // `bloquea` only ever locks: with false the box keeps the state it had, so a box locked by an
    // earlier call stays locked until EligeTipo enables it.
    void SeleccionaTipo(const QString& tc, bool bloquea) override {
      w_.CmbTC->setCurrentIndex(w_.ObtieneIndexTC(tc));
      if (bloquea) w_.CmbTC->setEnabled(false);
    }
    void LimpiaTotal() override { w_.LblTotal->clear(); }
    void InicializaComprobante() override { w_.Inicializa(); }
    // Only hides the editor: the text stays in the box and nothing here confirms it into the grid.
    void DescartaEditorArticulo() override { w_.txtEdit2->setVisible(false); }
    void MuestraSolapa(int solapa) override { w_.SSTab1->setCurrentIndex(solapa); }
    void IngresaImporteConcepto(const QString& importe) override { w_.ValidaImporteOtroConcepto(importe); }
    void RefrescaTotal() override { w_.Calculo().RefrescaTotalComprobante(); }
    void TotalizaLinea(int fila) override { w_.TotalizaFilaCargada(fila); }
    // Sets up the grids with no fourth grid (the last argument is null); IniciaGrillasConTotales
    // is the same call with MSFlexGrid4. The column widths come after the setup in both, so that
    // it cannot overwrite them.
    void IniciaGrillas() override {
      w_.gCmnCpte().InicializaGrids(w_.MSFlexGrid1, w_.MSFlexGrid2, w_.MSFlexGrid3, &w_.EditorDe(w_.TxtEdit),
                                    &w_.EditorDe(w_.txtEdit2), &w_.EditorDe(w_.txtEdit3), w_.obj(), w_.FNTC(), nullptr);
      w_.CargaAnchoColumnas();
    }
    void TotalizaComprobante() override { w_.TotalizaSinDialogo(); }
    double CantidadRepartoPendiente(const QString& TC, const QString& SucNroLetra, const QString& IdArticulo) override {
      return w_.CantRepartoPend(TC, SucNroLetra, IdArticulo);
    }
    // Qt stacks override cursors, so each true needs exactly one false: after two calls with true
    // and one with false the wait cursor is still showing. A load that ends early has to make its
    // closing call too.
    void CursorEspera(bool espera) override {
      if (espera) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
      } else {
        QApplication::restoreOverrideCursor();
      }
    }

    // A pending source's acceptance and completion.
    void CopiaRemitoTransporte(CargaPendiente& carga) override { w_.CopiaEntregaPendiente(carga); }
    void PoneTipoOrigen(const QString& tc) override { w_.lblTC->setText(tc); }
    // Ticks the box and locks it against the operator; a disabled check box can still be set from
    // code. With `muestra` false the visibility is left as it is, so a box already showing is not
    // hidden.
    void FijaReparto(bool muestra) override {
      w_.ChkReparto->setEnabled(false);
      w_.ChkReparto->setChecked(true);
      if (muestra) w_.ChkReparto->setVisible(true);
    }
    void DetalleAplicacion() override { w_.DetalleAplicacion(); }
    void PoneReparto(int reparto) override { w_.txtReparto->setText(QString::number(reparto)); }
    void CopiaEncabezado(ado::Recordset& origen) override { w_.AsignaDatosEncabezadoCpte(origen); }
    void MonedaLocal() override {
      // The first entry of the box is taken as the local currency. Qt's isVisible is also false
      // while a parent is hidden, so before the window is shown the selection stays as it was,
      // though the next line locks the box all the same.
      if (w_.CmbMoneda->isVisible() && w_.CmbMoneda->count() > 0) w_.CmbMoneda->setCurrentIndex(0);
      w_.CmbMoneda->setEnabled(false);
    }
    void AsignaNumero() override { w_.AsignarNumeroComprobante(false); }
    // All three boxes are written on each call, so a false clears a tick left by an earlier
    // source.
    void PoneExenciones(bool articulos, bool servicios, bool otros) override {
      w_.ChkInsumosExentos->setChecked(articulos);
      w_.ChkServiciosExentos->setChecked(servicios);
      w_.ChkOtrosExentos->setChecked(otros);
    }
    void HabilitaDetalle() override { w_.DetalleOn(true); }
    // A borrowed pointer to the window's own totals: the load works on the same object as the
    // window and must not delete it.
    clsTotales* Totales() override { return &w_.Totales(); }
    void TotalizaDetalle(int clase, const QString& lista) override { w_.TotalizarDetalleArticulos(true, clase, lista); }

    // The copy of the accepted source, the closing steps and a saved load.
    ClsCmnCptes* Comunes() override { return &w_.gCmnCpte(); }
    void IniciaGrillasConTotales() override {
      w_.gCmnCpte().InicializaGrids(w_.MSFlexGrid1, w_.MSFlexGrid2, w_.MSFlexGrid3, &w_.EditorDe(w_.TxtEdit),
                                    &w_.EditorDe(w_.txtEdit2), &w_.EditorDe(w_.txtEdit3), w_.obj(), w_.FNTC(),
                                    w_.MSFlexGrid4);
      w_.CargaAnchoColumnas();
    }
    void IngresaCampo(const QString& dataField, const QString& texto) override {
      QLineEdit* caja = w_.Campo(dataField);
      caja->setText(texto);
      // CampoActual is what other window code takes as the field being worked on
      // (mnumaestroart_Click reads its text), so it points at this box while CampoValida runs. It
      // ends as null, not as the field that was current before the call.
      w_.CampoActual = caja;
      w_.CampoValida(caja);
      w_.CampoActual = nullptr;
    }
    // Validates the text the header field already holds; unlike IngresaCampo it neither writes the
    // box nor touches CampoActual.
    void ValidaCampo(const QString& dataField) override { w_.CampoValida(w_.CampoEncabezado(dataField)); }
    void HabilitaGrabar() override { w_.HabilitaGrabar(true); }
    void BloqueaInsercionMasiva() override {
      // An entry the window does not have is null and is passed over. The loop only disables.
      for (QAction* menu : {w_.MnuImportar, w_.MnuInsertar, w_.MnuInsertarBorrador, w_.Mnu_LeerBalanza, w_.MnuUltimosPrecios}) {
        if (menu) menu->setEnabled(false);
      }
    }
    void AnalizaPedidosFirma(FirmaPedidos firma, const QString& cpteForzado) override {
      if (firma == FirmaPedidos::Morvel) {
        w_.Morvel_AnalizaComprobante(cpteForzado);
      } else {
        w_.Kelto_AnalizaComprobante(cpteForzado);
      }
    }
    // Unlike SeleccionaTipo it leaves the box enabled whatever its state was, so the operator can
    // still change the type.
    void EligeTipo(const QString& tc) override {
      w_.CmbTC->setCurrentIndex(w_.ObtieneIndexTC(tc));
      w_.CmbTC->setEnabled(true);
    }
    QString TareasAFacturar(const QString& tc, const QString& idComprobante) override {
      // Copies are handed over, so the call cannot alter the caller's strings through its
      // arguments.
      QString t = tc, id = idComprobante;
      return w_.TareasOTSinFacturar(t, id);
    }
    void HabilitaTareas(bool habilitar) override {
      // Only the view is disabled, which stops the operator's input; code can go on writing to the
      // grid. Without a view for the grid nothing happens.
      if (ui::FlexGridView* tareas = w_.VistaDe(w_.MSFlexGrid1)) tareas->setEnabled(habilitar);
    }
    void EligeMonedaLocal() override {
      if (w_.CmbMoneda && w_.CmbMoneda->isVisible() && w_.CmbMoneda->count() > 0) w_.CmbMoneda->setCurrentIndex(0);
    }
    void BloqueaMoneda() override {
      if (w_.CmbMoneda) w_.CmbMoneda->setEnabled(false);
    }
    QString ArchivoAAbrirEn(const QString& carpeta, const QString& filtro, const QString& titulo) override {
      w_.DialogoArchivo.InitDir = carpeta;
      w_.DialogoArchivo.Filter = filtro;
      w_.DialogoArchivo.FilterIndex = 1;
      w_.DialogoArchivo.DialogTitle = titulo;
      // The dialog is shared with ArchivoAAbrir, so the name of a file chosen earlier is dropped
      // here and not offered inside the new folder.
      w_.DialogoArchivo.FileName.clear();
      return ui::Operador::Actual().ShowOpen(w_.DialogoArchivo);
    }
    void RestauraCargaGuardada(const QString& ruta) override {
      ServiciosAutoguardado::Actual().RestauraAutosave(w_, *w_.MSFlexGrid2, ruta);
    }

   private:
    FrmMvVentas& w_;
  };
  return std::make_unique<Ventana>(*this);
}

}  // namespace voucher

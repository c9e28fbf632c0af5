// The window's answers to what a load of voucher/load asks (PreguntasCarga): the operator's
// questions through the operator port, the open-file dialog kept by the window (it opens where
// the operator left it), the type box, the header fields, the QR window FrmImportar, the article
// editor, a loaded line's totals and the wait cursor. The answers that open a dialog of the loads
// or enter a line are beside their loads' commands (FrmMvVentas_ImportaTexto.cpp,
// _CargaFiltros.cpp, _Reposicion.cpp, _TareasOT.cpp, _FacturacionPedidos.cpp, _CargaCompletar.cpp,
// _CargaCierreNCPE.cpp, _CargaCopiaPedido.cpp, _CargaAceptacion.cpp).
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/Operador.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/widgets/FrmImportar.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/comandos/MenusVentana.h"
#include "voucher/load/ChequeosComprobante.h"

namespace voucher {

namespace {

// Moves `hijo` so that it stands centred over `dueno`.
void CenterOver(QWidget* hijo, QWidget* dueno) {
  // Without both widgets there is nothing to centre, and the child stays where it is.
  if (!hijo || !dueno) return;
  const QRect d = dueno->frameGeometry();
  const QRect h = hijo->frameGeometry();
  // Half the difference in size is added to the owner's corner: an owner at left 100 and 800 wide
  // with a child 300 wide gives 100 + 500 / 2 = 350. A child wider than its owner gives a negative
  // half and sticks out equally on both sides.
  hijo->move(d.left() + (d.width() - h.width()) / 2, d.top() + (d.height() - h.height()) / 2);
}

}  // namespace

// A new object for each request, owned by the caller. Several can be alive over one window:
// AnalizaPedidosFirma and TareasAFacturar ask for a second one while answering through the first,
// and both see the same state because it lives in the window.
std::unique_ptr<PreguntasCarga> FrmMvVentas::PreguntasDeCarga() { return std::make_unique<PreguntasCargaVentana>(*this); }

QString PreguntasCargaVentana::ArchivoAAbrir(const QString& filtro, const QString& titulo) {
  w_.DialogoArchivo.Filter = filtro;
  w_.DialogoArchivo.DialogTitle = titulo;
  // Goes back to the first filter, since the index kept from the previous use belongs to another
  // filter list.
  w_.DialogoArchivo.FilterIndex = 1;
  return ui::Operador::Actual().ShowOpen(w_.DialogoArchivo);
}

QString PreguntasCargaVentana::TipoComprobante() { return w_.FNTC(); }

QString PreguntasCargaVentana::TextoCampo(const QString& dataField) { return w_.TextoCampo(dataField); }

void PreguntasCargaVentana::PoneCampo(const QString& dataField, const QString& texto) { w_.PoneCampo(dataField, texto); }

// Returns true only for an accepted dialog, and only then writes `texto`. The text is read before
// returning because the dialog is a local object that ends with the call.
bool PreguntasCargaVentana::TextoQR(QString& texto) {
  FrmImportar ventana(&w_);
  CenterOver(&ventana, &w_);
  ventana.Aceptar = false;
  ui::Operador::Actual().ShowModal(&ventana, QStringLiteral("FrmImportar"));
  if (!ventana.Aceptar) return false;
  texto = ventana.Texto();
  return true;
}

QString PreguntasCargaVentana::TipoOrigenMostrado() { return w_.lblTC->text(); }

void PreguntasCargaVentana::GrabaComprobante() {
  QString tag = QStringLiteral("GRABAR");
  // Takes the route of the window's save command, so whatever that handler does around a save
  // applies to a load's voucher as well.
  w_.UtilTql1_click(tag);
}

void PreguntasCargaVentana::SeleccionaTipo(const QString& tc, bool bloquea) {
  w_.CmbTC->setCurrentIndex(w_.ObtieneIndexTC(tc));
  // There is no else branch on purpose of the rule that this method never unlocks: a call with
  // false after one with true leaves the box disabled. EligeTipo is the answer that enables it.
  if (bloquea) w_.CmbTC->setEnabled(false);
}

void PreguntasCargaVentana::LimpiaTotal() { w_.LblTotal->clear(); }

void PreguntasCargaVentana::InicializaComprobante() { w_.Inicializa(); }

// The editor goes out of sight with its text still in it and without the Enter that
// IngresaArticulo sends to confirm a code.
void PreguntasCargaVentana::DescartaEditorArticulo() { w_.txtEdit2->setVisible(false); }

void PreguntasCargaVentana::MuestraSolapa(int solapa) { w_.SSTab1->setCurrentIndex(solapa); }

void PreguntasCargaVentana::RefrescaTotal() { w_.Calculo().RefrescaTotalComprobante(); }

void PreguntasCargaVentana::IniciaGrillas() {
  w_.gCmnCpte().InicializaGrids(w_.MSFlexGrid1, w_.MSFlexGrid2, w_.MSFlexGrid3, &w_.EditorDe(w_.TxtEdit),
                                &w_.EditorDe(w_.txtEdit2), &w_.EditorDe(w_.txtEdit3), w_.obj(), w_.FNTC(), nullptr);
  // Runs after InicializaGrids so that the widths are applied to columns already laid out;
  // IniciaGrillasConTotales keeps the same order.
  w_.CargaAnchoColumnas();
}

void PreguntasCargaVentana::TotalizaComprobante() { w_.TotalizaSinDialogo(); }

void PreguntasCargaVentana::MuestraSaldo(const QString& saldo) { w_.CmdSaldo->setText(saldo); }

void PreguntasCargaVentana::CursorEspera(bool espera) {
  if (espera) {
    // Each call pushes one cursor on Qt's stack and the false branch pops one, so the calls must
    // pair up on every way out of a load, nested ones included.
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// ---- a pending source's acceptance and completion

void PreguntasCargaVentana::PoneTipoOrigen(const QString& tc) { w_.lblTC->setText(tc); }

void PreguntasCargaVentana::FijaReparto(bool muestra) {
  w_.ChkReparto->setEnabled(false);
  w_.ChkReparto->setChecked(true);
  // Shows the box when asked but never hides it: false means leave the visibility alone.
  if (muestra) w_.ChkReparto->setVisible(true);
}

void PreguntasCargaVentana::DetalleAplicacion() { w_.DetalleAplicacion(); }

void PreguntasCargaVentana::OfreceReparto() {
  // A note already on a delivery run keeps the box as its acceptance fixed it, and so do the
  // delivery start modes.
  if (w_.Entrega.RemitoEnReparto || w_.Inicio.EsRemitosReparto || w_.Inicio.EsRemitoTR) return;
  // Reached only when none of the three marks is set; with any one of them the tick and lock made
  // by FijaReparto stand.
  w_.OfreceReparto();
}

void PreguntasCargaVentana::PoneReparto(int reparto) { w_.txtReparto->setText(QString::number(reparto)); }

void PreguntasCargaVentana::CopiaEncabezado(ado::Recordset& origen) { w_.AsignaDatosEncabezadoCpte(origen); }

void PreguntasCargaVentana::MonedaLocal() {
  // Entry 0 stands for the local currency. A box that is empty or not on screen keeps its
  // selection, yet is locked by the next line in either case.
  if (w_.CmbMoneda->isVisible() && w_.CmbMoneda->count() > 0) w_.CmbMoneda->setCurrentIndex(0);
  w_.CmbMoneda->setEnabled(false);
}

void PreguntasCargaVentana::AsignaNumero() { w_.AsignarNumeroComprobante(false); }

void PreguntasCargaVentana::PoneExenciones(bool articulos, bool servicios, bool otros) {
  w_.ChkInsumosExentos->setChecked(articulos);
  w_.ChkServiciosExentos->setChecked(servicios);
  w_.ChkOtrosExentos->setChecked(otros);
}

void PreguntasCargaVentana::HabilitaDetalle() { w_.DetalleOn(true); }

clsTotales* PreguntasCargaVentana::Totales() { return &w_.Totales(); }

// Like Totales and Comunes, lends the window's own object: the load's changes are the window's,
// and the pointer is valid no longer than the window.
CalculoLinea* PreguntasCargaVentana::Calculo() { return &w_.Calculo(); }

void PreguntasCargaVentana::TotalizaDetalle(int clase, const QString& lista) {
  w_.TotalizarDetalleArticulos(true, clase, lista);
}

// ---- the copy of the accepted source, the closing steps and a saved load

ClsCmnCptes* PreguntasCargaVentana::Comunes() { return &w_.gCmnCpte(); }

void PreguntasCargaVentana::IniciaGrillasConTotales() {
  // The last argument is what sets this apart from IniciaGrillas, which passes null there: here
  // MSFlexGrid4 is set up along with the other three.
  w_.gCmnCpte().InicializaGrids(w_.MSFlexGrid1, w_.MSFlexGrid2, w_.MSFlexGrid3, &w_.EditorDe(w_.TxtEdit),
                                &w_.EditorDe(w_.txtEdit2), &w_.EditorDe(w_.txtEdit3), w_.obj(), w_.FNTC(),
                                w_.MSFlexGrid4);
  w_.CargaAnchoColumnas();
}

void PreguntasCargaVentana::IngresaCampo(const QString& dataField, const QString& texto) {
  QLineEdit* caja = w_.Campo(dataField);
  // Setting the text does not call CampoValida by itself, hence the explicit call below, made with
  // CampoActual on this box as if the operator were in it.
  caja->setText(texto);
  w_.CampoActual = caja;
  w_.CampoValida(caja);
  // Left null so that later code does not take the load's field for one the operator is in;
  // mnumaestroart_Click, for one, then starts from an empty text.
  w_.CampoActual = nullptr;
}

void PreguntasCargaVentana::ValidaCampo(const QString& dataField) { w_.CampoValida(w_.CampoEncabezado(dataField)); }

void PreguntasCargaVentana::HabilitaGrabar() { w_.HabilitaGrabar(true); }

void PreguntasCargaVentana::BloqueaInsercionMasiva() { w_.Menus().HabilitaInsercionMasiva(false); }

void PreguntasCargaVentana::EligeTipo(const QString& tc) {
  w_.CmbTC->setCurrentIndex(w_.ObtieneIndexTC(tc));
  // Enabled without condition, which also lifts a lock set by SeleccionaTipo.
  w_.CmbTC->setEnabled(true);
}

void PreguntasCargaVentana::HabilitaTareas(bool habilitar) {
  if (ui::FlexGridView* tareas = w_.VistaDe(w_.MSFlexGrid1)) tareas->setEnabled(habilitar);
}

void PreguntasCargaVentana::EligeMonedaLocal() {
  // Selects without locking; BloqueaMoneda is the separate lock, so a load can use either one
  // alone. Both do nothing when the window has no currency box.
  if (w_.CmbMoneda && w_.CmbMoneda->isVisible() && w_.CmbMoneda->count() > 0) w_.CmbMoneda->setCurrentIndex(0);
}

void PreguntasCargaVentana::BloqueaMoneda() {
  if (w_.CmbMoneda) w_.CmbMoneda->setEnabled(false);
}

QString PreguntasCargaVentana::ArchivoAAbrirEn(const QString& carpeta, const QString& filtro, const QString& titulo) {
  w_.DialogoArchivo.InitDir = carpeta;
  w_.DialogoArchivo.Filter = filtro;
  w_.DialogoArchivo.FilterIndex = 1;
  w_.DialogoArchivo.DialogTitle = titulo;
  // Filter, title and folder are replaced but the name would survive from the last use, so it is
  // emptied before the dialog opens.
  w_.DialogoArchivo.FileName.clear();
  return ui::Operador::Actual().ShowOpen(w_.DialogoArchivo);
}

void PreguntasCargaVentana::RestauraCargaGuardada(const QString& ruta) {
  // The outcome comes back as data. The operator gets a message only when nothing was restored and
  // `rechazo` gives a reason; with an empty reason the method ends silently.
  const CopiaRestaurada copia = ServiciosAutoguardado::Actual().RestauraAutosave(w_, *w_.MSFlexGrid2, ruta);
  // A load refused is told; the voucher on screen stays as it was.
  if (!copia.restaurada && !copia.rechazo.isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("La carga guardada no se aplico: ") + copia.rechazo +
                                      QStringLiteral("\r\nEl archivo quedo como estaba:\r\n") + copia.archivo,
                                  ui::vbExclamation, QStringLiteral("Recuperar carga guardada"));
  }
}

}  // namespace voucher

// FrmConsArticulos: the window's re-layout when its size changes or catalogue mode is switched.
// Places are worked in twips (15 to a pixel), each rule on the values earlier rules set.
#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

#include "articles/widgets/FrmConsArticulos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/ui/widgets/TreeView.h"

namespace articles {

namespace {

constexpr int k = ui::kTwipsPorPixel;
int L(const QWidget* w) { return w->x() * k; }
int T(const QWidget* w) { return w->y() * k; }
int W(const QWidget* w) { return w->width() * k; }
int H(const QWidget* w) { return w->height() * k; }
// A size the control refuses (negative, when the window is very small) is skipped.
void Lugar(QWidget* w, int l, int t, int ancho, int alto) {
  if (ancho < 0 || alto < 0) return;
  w->setGeometry(l / k, t / k, ancho / k, alto / k);
}
void Ancho(QWidget* w, int ancho) { Lugar(w, L(w), T(w), ancho, H(w)); }
void Alto(QWidget* w, int alto) { Lugar(w, L(w), T(w), W(w), alto); }
void Izquierda(QWidget* w, int l) { Lugar(w, l, T(w), W(w), H(w)); }
void Arriba(QWidget* w, int t) { Lugar(w, L(w), t, W(w), H(w)); }

}  // namespace

void FrmConsArticulos::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  Form_Resize();
}

void FrmConsArticulos::Form_Resize() {
  const int ancho = width() * k, alto = (height() - sbStatusBar->height()) * k;
  sbStatusBar->setGeometry(0, height() - sbStatusBar->sizeHint().height(), width(), sbStatusBar->sizeHint().height());
  // With the similar-articles strip shown, the centre gives up the strip grid's height.
  const int similares = TieneSimilares ? H(VistaSimilares) : 0;
  Ancho(SSTab2, ancho - W(SSTab1) - 220);
  Alto(SSTab2, alto - 1800 - H(FrmDetalle) - similares);
  Ancho(ListView1, ancho - W(SSTab1) - 370);
  Alto(ListView1, alto - 2100 - H(FrmDetalle) - 100 - similares);
  if (TieneSimilares) {
    InicializaGridSimilares();
    Lugar(LblSimilares, L(SSTab2), T(SSTab2) + H(SSTab2) + 50, W(ListView1) - 100, H(LblSimilares));
    Lugar(VistaSimilares, L(SSTab2), T(SSTab2) + H(SSTab2) + H(LblSimilares) + 20, W(ListView1) - 100, 1200);
  }
  LblSimilares->setVisible(TieneSimilares);
  VistaSimilares->setVisible(TieneSimilares);
  const int franja = TieneSimilares ? H(LblSimilares) + H(VistaSimilares) : 0;
  Lugar(VistaBorrador, L(VistaBorrador), T(VistaBorrador), W(ListView1), H(ListView1) - 2 * H(TXTFIELDS[9]) - 100);
  Lugar(FrmDetalle, L(FrmDetalle), T(SSTab2) + H(SSTab2) + 50 + (TieneSimilares ? franja - 100 : 0), W(ListView1), H(FrmDetalle));
  // The command row, right to left, ending 100 twips from the right edge.
  Izquierda(CmdCancelar, ancho - W(CmdCancelar) - 100);
  int borde = L(CmdCancelar);
  for (QWidget* b : {static_cast<QWidget*>(CmdExpExcel), static_cast<QWidget*>(CmdConsultar), static_cast<QWidget*>(CmdAceptaCierra),
                     static_cast<QWidget*>(cmdDescargar)}) {
    Izquierda(b, borde - W(b));
    borde = L(b);
  }
  Lugar(chkImagenes, L(CmdExpExcel), T(CmdExpExcel) + H(CmdExpExcel) + 20, W(chkImagenes), H(chkImagenes));
  Alto(SSTab1, H(SSTab2) + 50 + franja);
  Alto(TreeView1, H(SSTab1) - 400);
  Alto(TreeView2, H(TreeView1));
  // Inside the detail frame: the notes between the picture and the stock grid.
  Ancho(VistaDepositos, 4500);
  Ancho(TxtNotas, W(FrmDetalle) - W(PctImagen) - 800 - W(CmdFichaStock) - W(VistaDepositos));
  Lugar(VistaDepositos, L(TxtNotas) + W(TxtNotas) + 10, T(TxtNotas), W(VistaDepositos), H(TxtNotas));
  Izquierda(CmdFichaStock, L(VistaDepositos) + W(VistaDepositos) + 100);
  Izquierda(CmdMaestroart, L(CmdFichaStock));
  Arriba(FrmFiltros, T(SSTab1) + H(SSTab1) + 100);
  if (chkImagenes->isChecked()) {
    frmImgCatalogo->show();
    Lugar(frmImgCatalogo, 100, T(frmImgCatalogo), W(SSTab2) * 30 / 100, H(ListView1) - 100);
    Lugar(ListView1, L(frmImgCatalogo) + W(frmImgCatalogo) + 100, T(ListView1), W(SSTab2) - W(frmImgCatalogo) - 400, H(ListView1));
    const int altoBoton = 500, anchoBoton = W(frmImgCatalogo) / 2 - 300;
    Lugar(PctImagenCat, 100, 300, W(frmImgCatalogo) - 500, H(frmImgCatalogo) - altoBoton - 285 - 500 - 300);
    const int arribaBoton = H(frmImgCatalogo) - 2 * altoBoton - 200;
    Lugar(cmdCatAgregar, 100, arribaBoton, anchoBoton, altoBoton);
    Lugar(cmdCatQuitar, 100 + anchoBoton + 300, arribaBoton, anchoBoton, altoBoton);
    Lugar(txtCatcantidad, 100, arribaBoton + altoBoton + 50, anchoBoton, altoBoton - 100);
    Lugar(cmdCatAdd, L(cmdCatQuitar), T(txtCatcantidad), anchoBoton, altoBoton - 100);
  } else {
    frmImgCatalogo->hide();
    Izquierda(ListView1, 100);
  }
  // The two search frames stand left of the buttons, never over the pricing captions; the
  // descriptions of the list, class and condition take the room up to them.
  const int finPrecios = L(LblDescLPrecios) + 2695 + 60;
  Izquierda(FrmBC, std::max(finPrecios, L(cmdDescargar) - W(FrmBuscar) - W(FrmBC)));
  Izquierda(FrmBuscar, L(FrmBC) + W(FrmBC));
  for (QLabel* d : {LblDescLPrecios, LblDescClasePrecio, LblDescCondicionVenta}) Ancho(d, L(FrmBC) - L(d) - 60);
  // The article's data below the picture in three columns sharing the frame's width.
  const int columna = std::max(2400, (W(FrmDetalle) - 240) / 3);
  Lugar(lblDatos, 120, T(lblDatos), columna - 100, H(lblDatos));
  Lugar(lblMasDatos, 120 + columna, T(lblMasDatos), columna - 100, H(lblMasDatos));
  Lugar(lblMasdatos2, 120 + 2 * columna, T(lblMasdatos2), columna - 100, H(lblMasdatos2));
  AjustaAnchoColumnasLista();
}

}  // namespace articles

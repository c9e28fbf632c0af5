// The detail of FrmMvVentas: the tab control SSTab1 with the four line grids, the three cell
// editors laid over the grids, the quick entry strip, the brand panel, the packages and kilos
// box, the article information labels and the totals bar under the tabs; and their handlers.
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/ui/widgets/ToolbarView.h"
#include "controls/widgets/ControlesNombrados.h"
#include "controls/widgets/EventosControl.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/CajaBultosKilos.h"
#include "voucher/form/widgets/lineas/ControlesLaterales.h"
#include "voucher/form/widgets/lineas/PanelMarca.h"
#include "voucher/form/widgets/lineas/EditorLineas.h"
#include "voucher/form/widgets/lineas/EntradaRapidaVentana.h"

namespace voucher {

namespace {

// A cell editor: a borderless single-line box, hidden until it is laid over a cell.
QLineEdit* Editor(QWidget* padre, const QString& nombre) {
  QLineEdit* e = controls::Caja(padre, nombre);
  e->setFrame(false);
  // The editor belongs to no layout, so code can move and size it freely over a cell; the pale
  // ground sets it apart from the grid beneath.
  e->setStyleSheet(QStringLiteral("background-color: #FFFFD0;"));
  // Qt shows a child together with its parent unless it was hidden explicitly. Without this the
  // editor would stand at the page's corner as soon as its tab came up.
  e->setVisible(false);
  return e;
}

// A grid view of the window: of the voucher's own line table `grilla`, or of a grid of its own.
ui::FlexGridView* Grilla(QWidget* padre, const QString& nombre, ui::FlexGrid* grilla = nullptr) {
  // Two ways to build: given a `grilla`, the view is laid over that existing table; without one,
  // the view is made alone and the caller takes the table from its Grid(), as with MSFlexGrid4 and
  // MSFlexGrid5.
  auto* v = grilla ? new ui::FlexGridView(grilla, padre) : new ui::FlexGridView(padre);
  v->setObjectName(nombre);
  return v;
}

}  // namespace

// Builds from the inside out: pages, headings and grids first, then CreaPaneles, then the bars
// under the tabs and the outer layout. MSFlexGrid1 to MSFlexGrid3 must exist before the call,
// because they are handed to their views and dereferenced here. The two toolbars placed by
// CreaPaneles must exist too. ConectaLineas hooks up the handlers separately.
void FrmMvVentas::CreaDetalle() {
  FrmDetalle = new QFrame(this);
  FrmDetalle->setObjectName(QStringLiteral("FrmDetalle"));
  SSTab1 = new ui::SSTab(FrmDetalle);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  const QString captions[4] = {QStringLiteral("Detalle de Servicios"), QStringLiteral("Detalle de Articulos"),
                               QStringLiteral("Detalle de Otros Conceptos"), QStringLiteral("Control de Totales")};
  // The position in this array ties everything together: page i carries captions[i], heading i and
  // the grid numbered i + 1, so page 1 holds MSFlexGrid2. A change of order has to be made in all
  // of them.
  QWidget* paginas[4];
  for (int i = 0; i < 4; ++i) {
    paginas[i] = new QWidget;
    paginas[i]->setObjectName(QStringLiteral("SSTab1Pagina%1").arg(i));
    SSTab1->addTab(paginas[i], captions[i]);
  }
  // The bound is the heading array's own size, which must not exceed the four captions and pages
  // indexed with it. The number goes into the object name, as in "lblEncabezadoTAB(2)", and also
  // into the Index property, where it can be read without parsing the name.
  for (size_t i = 0; i < lblEncabezadoTAB.size(); ++i) {
    lblEncabezadoTAB[i] = controls::Etiqueta(captions[i], paginas[i], QStringLiteral("lblEncabezadoTAB(%1)").arg(i));
    lblEncabezadoTAB[i]->setProperty("Index", static_cast<int>(i));
    QFont f = lblEncabezadoTAB[i]->font();
    f.setBold(true);
    lblEncabezadoTAB[i]->setFont(f);
  }

  VistaMSFlexGrid1 = Grilla(paginas[0], QStringLiteral("MSFlexGrid1"), MSFlexGrid1);
  VistaMSFlexGrid2 = Grilla(paginas[1], QStringLiteral("MSFlexGrid2"), MSFlexGrid2);
  VistaMSFlexGrid3 = Grilla(paginas[2], QStringLiteral("MSFlexGrid3"), MSFlexGrid3);
  // No table is passed for the totals page, so the view is created alone and MSFlexGrid4 is taken
  // from it. That pointer must not be used once the view is gone.
  VistaMSFlexGrid4 = Grilla(paginas[3], QStringLiteral("MSFlexGrid4"));
  MSFlexGrid4 = &VistaMSFlexGrid4->Grid();
  // The line grids' first column is the code the operator types: no fixed column.
  for (ui::FlexGrid* g : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}) g->SetFixedCols(0);
  // Each editor shares its parent with the grid it covers, so both use the same page coordinates
  // and the editor disappears with its page when another tab is chosen. The totals page gets no
  // editor.
  TxtEdit = Editor(paginas[0], QStringLiteral("TxtEdit"));
  txtEdit2 = Editor(paginas[1], QStringLiteral("txtEdit2"));
  txtEdit3 = Editor(paginas[2], QStringLiteral("txtEdit3"));
  // PicCalc and the two lists are left out of every layout and hidden, to be placed by hand. Being
  // created after VistaMSFlexGrid2 on the same page, they stack above that grid when shown.
  PicCalc = controls::Etiqueta(QStringLiteral("+-"), paginas[1], QStringLiteral("PicCalc"));
  PicCalc->setToolTip(QStringLiteral("Este campo permite realizar calculos (EJ: 7+3 * 5 )"));
  PicCalc->setStyleSheet(QStringLiteral("background-color: #C0FFFF;"));
  PicCalc->setVisible(false);
  List3 = new QListWidget(paginas[1]);
  List3->setObjectName(QStringLiteral("List3"));
  List3->setVisible(false);
  ListBuscaTextual = new QListWidget(paginas[1]);
  ListBuscaTextual->setObjectName(QStringLiteral("ListBuscaTextual"));
  ListBuscaTextual->setVisible(false);

  // The article page is left out because CreaPaneles gives it a layout of its own, and a Qt widget
  // accepts only one. The totals page receives just its grid, without a heading.
  for (auto* p : {paginas[0], paginas[2], paginas[3]}) {
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(2, 2, 2, 2);
    if (p == paginas[0]) v->addWidget(lblEncabezadoTAB[0]);
    if (p == paginas[2]) v->addWidget(lblEncabezadoTAB[2]);
    // The stretch of 1 gives the grid all the height the heading leaves.
    v->addWidget(p == paginas[0] ? VistaMSFlexGrid1 : p == paginas[2] ? VistaMSFlexGrid3 : VistaMSFlexGrid4, 1);
  }
  // Has to come after the headings and the grid views: CreaPaneles lays out lblEncabezadoTAB[1]
  // and VistaMSFlexGrid2, and hangs a button on the parent of VistaMSFlexGrid3.
  CreaPaneles(paginas[1]);

  LblMsj = controls::Etiqueta(QStringLiteral("..."), FrmDetalle, QStringLiteral("LblMsj"));
  CmdPesar = controls::Boton(QStringLiteral("Pesar "), FrmDetalle, QStringLiteral("CmdPesar"));
  CmdPesar->setVisible(false);
  PicQR = controls::Etiqueta(QString(), FrmDetalle, QStringLiteral("PicQR"));
  PreparaPicQR();
  lblDetalle = controls::Etiqueta(QString(), FrmDetalle, QStringLiteral("lblDetalle"));
  Label2 = controls::Etiqueta(QStringLiteral("Total"), FrmDetalle, QStringLiteral("Label2"));
  LblTotal = controls::Etiqueta(QStringLiteral("0,00"), FrmDetalle, QStringLiteral("LblTotal"));
  QFont grande = lblDetalle->font();
  grande.setBold(true);
  // Scales whatever size the label already has, so the bar follows the form's font: 10 points
  // become 15.
  grande.setPointSizeF(grande.pointSizeF() * 1.5);
  for (QLabel* l : {lblDetalle, Label2, LblTotal}) {
    l->setFont(grande);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    l->setStyleSheet(QStringLiteral("background-color: black; color: white; padding: 2px 6px;"));
  }
  LblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The width is measured with the form's font, while the label uses one enlarged by half, hence
  // the 3 / 2. The product is taken before the integer division: 91 pixels give 273 / 2 = 136,
  // whereas 3 / 2 taken first would be 1 and widen nothing.
  LblTotal->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000,00")) * 3 / 2);

  auto* v = new QVBoxLayout(FrmDetalle);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);
  v->addWidget(SSTab1, 1);
  auto* medio = new QHBoxLayout;
  // LblMsj takes the spare width, which keeps the weighing button and the QR label at the right
  // edge.
  medio->addWidget(LblMsj, 1);
  medio->addWidget(CmdPesar);
  medio->addWidget(PicQR);
  v->addLayout(medio);
  auto* totales = new QHBoxLayout;
  // No gap between the three black labels, so that they read as one continuous bar.
  totales->setSpacing(0);
  totales->addWidget(lblDetalle, 1);
  totales->addWidget(Label2);
  totales->addWidget(LblTotal);
  v->addLayout(totales);
}

// The article page: its grid with the information labels under it, the side controls of the
// article lookup, and the panels that show over the grid.
void FrmMvVentas::CreaPaneles(QWidget* pagina) {
  // Quick entry strip, over the article area; hidden until the barcode box is ticked.
  FrmCB = new QFrame(pagina);
  FrmCB->setObjectName(QStringLiteral("FrmCB"));
  // The #FrmCB selector confines the black ground to the frame. A bare background-color would pass
  // down to the boxes and labels inside it.
  FrmCB->setStyleSheet(QStringLiteral("QFrame#FrmCB { background-color: black; }"));
  Label6 = controls::Etiqueta(QStringLiteral("  CODIGO                  DESCRIPCION                                        CANTIDAD  PRECIO"),
                    FrmCB, QStringLiteral("Label6"));
  Label6->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  TxtAux1 = controls::Caja(FrmCB, QStringLiteral("TxtAux1"));
  QFont codigo(QStringLiteral("Times New Roman"), 12);
  codigo.setBold(true);
  TxtAux1->setFont(codigo);
  // The three entry boxes have fixed widths, so extra width in the strip goes to the description
  // label.
  TxtAux1->setFixedWidth(97);
  LblDescAux = controls::Etiqueta(QStringLiteral("..."), FrmCB, QStringLiteral("LblDescAux"));
  LblDescAux->setFrameShape(QFrame::Box);
  LblDescAux->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
  LblDescAux->setMinimumWidth(200);
  TxtAux2 = controls::Caja(FrmCB, QStringLiteral("TxtAux2"));
  // A dynamic Qt property, set and read by name only: the compiler will not notice a misspelt name
  // or value.
  TxtAux2->setProperty("DataField", QStringLiteral("Cantidad"));
  TxtAux2->setAlignment(Qt::AlignRight);
  TxtAux2->setFixedWidth(57);
  TxtAux3 = controls::Caja(FrmCB, QStringLiteral("TxtAux3"));
  TxtAux3->setAlignment(Qt::AlignRight);
  TxtAux3->setFixedWidth(71);
  CmdCerrarAux = controls::Boton(QStringLiteral("X"), FrmCB, QStringLiteral("CmdCerrarAux"));
  CmdCerrarAux->setToolTip(QStringLiteral("Informacion de Reposicion"));
  // Hidden on its own account, so showing FrmCB does not bring it up; it needs its own
  // setVisible(true).
  CmdCerrarAux->setVisible(false);
  auto* cb = new QGridLayout(FrmCB);
  cb->setContentsMargins(4, 2, 4, 4);
  cb->addWidget(Label6, 0, 0, 1, 5);
  cb->addWidget(TxtAux1, 1, 0);
  cb->addWidget(LblDescAux, 1, 1);
  cb->addWidget(TxtAux2, 1, 2);
  cb->addWidget(TxtAux3, 1, 3);
  cb->addWidget(CmdCerrarAux, 1, 4);
  // A hidden widget takes no room in a Qt layout, so the article grid has this height until the
  // strip is shown. FrmMarca and frmInfoRep open and close in the same way.
  FrmCB->setVisible(false);

  // Brand and supplier-code panel.
  FrmMarca = new QFrame(pagina);
  FrmMarca->setObjectName(QStringLiteral("FrmMarca"));
  FrmMarca->setFrameShape(QFrame::StyledPanel);
  Label10 = controls::Etiqueta(QStringLiteral(" MARCA / COD.PROV.          DESCRIPCION                                CANTIDAD"),
                     FrmMarca, QStringLiteral("Label10"));
  Label10->setAutoFillBackground(true);
  Label10->setStyleSheet(QStringLiteral("background-color: black; color: white;"));
  // Qt's default Tab order follows creation order, so creating the boxes as brand, supplier code,
  // quantity and then the button makes Tab walk them in the order the entry needs.
  TxtMarca_Nombre = controls::Caja(FrmMarca, QStringLiteral("TxtMarca_Nombre"));
  TxtMarca_Nombre->setProperty("Tag", QStringLiteral("Marca"));
  TxtMarca_Nombre->setProperty("DataField", QStringLiteral("DESCRIPCION"));
  TxtMarca_Nombre->setToolTip(QStringLiteral("Ingrese la Marca buscada"));
  TxtMarca_CodArtProv = controls::Caja(FrmMarca, QStringLiteral("TxtMarca_CodArtProv"));
  TxtMarca_CodArtProv->setProperty("Tag", QStringLiteral("ArticuloMarca"));
  TxtMarca_CodArtProv->setProperty("DataField", QStringLiteral("CodArtProveedor"));
  TxtMarca_CodArtProv->setToolTip(QStringLiteral("Ingrese el codigo de articulo del proveedor segun la marca"));
  TxtMarca_Cantidad = controls::Caja(FrmMarca, QStringLiteral("TxtMarca_Cantidad"));
  TxtMarca_Cantidad->setProperty("DataField", QStringLiteral("Cantidad"));
  LblDescArticulo = controls::Etiqueta(QString(), FrmMarca, QStringLiteral("LblDescArticulo"));
  LblDescArticulo->setStyleSheet(QStringLiteral("background-color: white;"));
  CmdAceptarMarca = controls::Boton(QStringLiteral("Agregar"), FrmMarca, QStringLiteral("CmdAceptarMarca"));
  auto* m = new QGridLayout(FrmMarca);
  m->setContentsMargins(4, 2, 4, 2);
  m->addWidget(Label10, 0, 0, 1, 5);
  m->addWidget(TxtMarca_Nombre, 1, 0);
  m->addWidget(TxtMarca_CodArtProv, 1, 1);
  m->addWidget(LblDescArticulo, 1, 2);
  m->addWidget(TxtMarca_Cantidad, 1, 3);
  m->addWidget(CmdAceptarMarca, 1, 4);
  // Column 2 holds the article description, which takes the spare width here.
  m->setColumnStretch(2, 1);
  FrmMarca->setVisible(false);

  // Reposition information.
  frmInfoRep = new QFrame(pagina);
  frmInfoRep->setObjectName(QStringLiteral("frmInfoRep"));
  frmInfoRep->setFrameShape(QFrame::StyledPanel);
  VistaMSFlexGrid5 = Grilla(frmInfoRep, QStringLiteral("MSFlexGrid5"));
  MSFlexGrid5 = &VistaMSFlexGrid5->Grid();
  cmdCerrarInfo = controls::Boton(QStringLiteral("Cerrar"), frmInfoRep, QStringLiteral("cmdCerrarInfo"));
  auto* r = new QVBoxLayout(frmInfoRep);
  r->setContentsMargins(2, 2, 2, 2);
  // The title has no member pointer; the frame owns it, and it can be reached only by its object
  // name.
  auto* tituloInfo = new QLabel(QStringLiteral("  Informacion de Reposicion"), frmInfoRep);
  tituloInfo->setObjectName(QStringLiteral("lblInfoRep"));
  r->addWidget(tituloInfo);
  r->addWidget(VistaMSFlexGrid5, 1);
  r->addWidget(cmdCerrarInfo, 0, Qt::AlignRight);
  frmInfoRep->setVisible(false);

  // Packages and kilos box, laid over the current cell when it opens.
  PctBLKG = new QFrame(pagina);
  PctBLKG->setObjectName(QStringLiteral("PctBLKG"));
  PctBLKG->setFrameShape(QFrame::Box);
  PctBLKG->setAutoFillBackground(true);
  // Limited by the selector to the frame itself, so the captions and boxes inside keep their own
  // styles.
  PctBLKG->setStyleSheet(QStringLiteral("QFrame#PctBLKG { background-color: white; }"));
  LBLEQ1 = controls::Etiqueta(QStringLiteral("BULTOS"), PctBLKG, QStringLiteral("LBLEQ1"));
  LBLEQ2 = controls::Etiqueta(QStringLiteral("KILOS"), PctBLKG, QStringLiteral("LBLEQ2"));
  for (QLabel* l : {LBLEQ1, LBLEQ2}) l->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
  const char* campos[2] = {"AUX_BL", "AUX_KG"};
  // `campos` has two entries, so txtBlKG must not hold more. Index 0 is packages and index 1
  // kilos: txtBlKG(1) carries AUX_KG.
  for (size_t i = 0; i < txtBlKG.size(); ++i) {
    txtBlKG[i] = controls::Caja(PctBLKG, QStringLiteral("txtBlKG(%1)").arg(i));
    txtBlKG[i]->setProperty("DataField", QString::fromLatin1(campos[i]));
    txtBlKG[i]->setProperty("Index", static_cast<int>(i));
  }
  CMDOK = controls::Boton(QStringLiteral("ok"), PctBLKG, QStringLiteral("CMDOK"));
  auto* bk = new QHBoxLayout(PctBLKG);
  bk->setContentsMargins(4, 2, 4, 2);
  bk->addWidget(LBLEQ1);
  bk->addWidget(txtBlKG[0]);
  bk->addWidget(LBLEQ2);
  bk->addWidget(txtBlKG[1]);
  bk->addWidget(CMDOK);
  // The box stands in no layout of the page, so nothing else would give it a size. It must follow
  // the addWidget calls, since the size is worked out from the contents.
  PctBLKG->adjustSize();
  PctBLKG->setVisible(false);

  // Article information under the grid.
  const char* pistas[5] = {"Codigo Barra", "Marca", "Presentacion", "Unidad de Medida base", "Precio Unidad"};
  auto* info = new QHBoxLayout;
  info->setSpacing(2);
  // One hint per label: lblStockInfo must not exceed the five entries of `pistas`. The position
  // fixes the meaning, so label 1 is the brand and label 4 the unit price, which is styled apart
  // below.
  for (size_t i = 0; i < lblStockInfo.size(); ++i) {
    lblStockInfo[i] = controls::Etiqueta(QString(), pagina, QStringLiteral("lblStockInfo(%1)").arg(i));
    lblStockInfo[i]->setProperty("Index", static_cast<int>(i));
    lblStockInfo[i]->setToolTip(QString::fromLatin1(pistas[i]));
    lblStockInfo[i]->setFrameShape(QFrame::Panel);
    lblStockInfo[i]->setFrameShadow(QFrame::Sunken);
    info->addWidget(lblStockInfo[i], 1);
  }
  lblStockInfo[4]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblStockInfo[4]->setStyleSheet(QStringLiteral("background-color: white; color: black;"));

  chkDatosImg = controls::Marca(QStringLiteral("Ver Mas Info"), pagina, QStringLiteral("chkDatosImg"));
  ChkMarca = controls::Marca(QStringLiteral("Marca"), pagina, QStringLiteral("ChkMarca"));
  ChkCodigoBarra = controls::Marca(QStringLiteral("Cod.Barra"), pagina, QStringLiteral("ChkCodigoBarra"));
  ChkUltimosDiez = controls::Marca(QStringLiteral("Ver 10 precios"), pagina, QStringLiteral("ChkUltimosDiez"));
  ChkStockDeposito = controls::Marca(QStringLiteral("Consultar Stock del deposito actual"), pagina, QStringLiteral("ChkStockDeposito"));
  CmdFicha = controls::Boton(QStringLiteral("F.Stock"), pagina, QStringLiteral("CmdFicha"));
  // "Recalcular" lies over the other-concepts grid, beside the commission row of an invoice on a
  // supplier's behalf (CalculaComision places and shows it).
  cmdRecalComision = controls::Boton(QStringLiteral("Recalcular"), VistaMSFlexGrid3->parentWidget(), QStringLiteral("cmdRecalComision"));
  cmdRecalComision->setVisible(false);
  cmdAbrirInfoRep = controls::Boton(QStringLiteral("Info. Reposicion"), pagina, QStringLiteral("cmdAbrirInfoRep"));
  // Although it stands in the row of check boxes, it takes no width there until it is shown.
  cmdAbrirInfoRep->setVisible(false);
  auto* lado = new QHBoxLayout;
  lado->setSpacing(6);
  for (QWidget* w : std::initializer_list<QWidget*>{chkDatosImg, ChkMarca, ChkCodigoBarra, ChkUltimosDiez,
                                                    ChkStockDeposito, CmdFicha, cmdAbrirInfoRep})
    lado->addWidget(w);
  // The trailing stretch absorbs the spare width and keeps the check boxes packed at the left.
  lado->addStretch();
  // The lookup's toolbars stand at the right of the page's title, so that the check boxes' row
  // fits a window narrowed beside the article panel.
  VistaTBarTipoConsulta->setParent(pagina);
  // Both toolbars are created elsewhere and only moved here; they must exist by now, as neither
  // pointer is tested.
  VistaTBPedidos->setParent(pagina);
  auto* titulo = new QHBoxLayout;
  titulo->setSpacing(6);
  titulo->addWidget(lblEncabezadoTAB[1]);
  titulo->addStretch();
  titulo->addWidget(VistaTBarTipoConsulta);
  titulo->addWidget(VistaTBPedidos);

  // Sets the page's order from top to bottom, and only the grid stretches. txtEdit2, PicCalc, the
  // two lists and PctBLKG are deliberately not added: a layout would override the positions given
  // to them by hand.
  auto* v = new QVBoxLayout(pagina);
  v->setContentsMargins(2, 2, 2, 2);
  v->setSpacing(2);
  v->addLayout(titulo);
  v->addLayout(lado);
  v->addWidget(FrmCB);
  v->addWidget(FrmMarca);
  v->addWidget(VistaMSFlexGrid2, 1);
  v->addWidget(frmInfoRep);
  v->addLayout(info);
}

// Runs after CreaDetalle, once the widgets exist. The grid editor and quick entry helpers are kept
// in members, so they live on after this function returns and can serve later events.
void FrmMvVentas::ConectaLineas() {
  // The tabs, the grids and their cell editors (lineas/EditorLineas.h).
  editorLineas_ = std::make_unique<EditorLineas>(*this);
  editorLineas_->Conecta();
  // The quick entry bar's boxes (lineas/EntradaRapidaVentana.h).
  entradaRapida_ = std::make_unique<EntradaRapidaVentana>(*this);
  entradaRapida_->Conecta();
  Marca().Conecta();
  // This object is a temporary, destroyed at the end of the statement. Whatever its Conecta hooks
  // up must therefore rest on the form and not on the CajaBultosKilos itself.
  CajaBultosKilos(*this).Conecta();
  Laterales().Conecta();
}

}  // namespace voucher

// FrmConsArticulos: its controls, the load, the keyboard map and the closing paths.
#include "articles/widgets/FrmConsArticulos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>

#include "articles/widgets/DescargaImagenes.h"
#include "controls/widgets/ExportarListView.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "session/Errores.h"
#include "session/Usuarios.h"
#include "articles/ConsultaArticulos.h"
#include "platform/vb/Conversion.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/ui/widgets/TreeView.h"
#include "platform/util/Imagenes.h"
#include "platform/util/widgets/Controles.h"
#include "session/Configuracion.h"
#include "session/Inicio.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/PuertosVentana.h"
#include "voucher/form/widgets/PuertosCaja.h"

namespace articles {

namespace {

// A place in twips (15 to a pixel) as the window's design gives it.
void Pon(QWidget* w, int l, int t, int ancho, int alto) {
  // Whole-number division drops the remainder, so 2040 becomes 136 exactly while 1900 becomes 126.
  const int k = ui::kTwipsPorPixel;
  w->setGeometry(l / k, t / k, ancho / k, alto / k);
}

QLabel* Etiqueta(QWidget* padre, const QString& texto, bool negrita = false) {
  auto* l = new QLabel(texto, padre);
  if (negrita) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

// One box of the TXTFIELDS array. A largo of 0 sets no length limit, and an empty tag keeps the
// consult button disabled while the box has the focus.
struct DefinicionCaja {
  int indice;
  const char* dataField;
  const char* tag;
  int largo;
  const char* texto;
};

}  // namespace

FrmConsArticulos::FrmConsArticulos(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmConsArticulos"));
  setWindowTitle(QStringLiteral("Consulta de Articulos"));
  resize(12720 / ui::kTwipsPorPixel, 7770 / ui::kTwipsPorPixel);
  CreaControles();
  // Never narrower than the header row needs: the pricing captions and boxes, the barcode and
  // quick-search frames and the command buttons side by side, none over another.
  int cabecera = LblDescLPrecios->geometry().left() + (2695 + 60) / ui::kTwipsPorPixel + FrmBC->width() + FrmBuscar->width() + 7;
  for (QWidget* b : {static_cast<QWidget*>(cmdDescargar), static_cast<QWidget*>(CmdAceptaCierra), static_cast<QWidget*>(CmdConsultar),
                     static_cast<QWidget*>(CmdExpExcel), static_cast<QWidget*>(CmdCancelar)})
    cabecera += b->width();
  // With the smallest widths this is 176 + 183 + 145 + 209 + 7 for the captions and frames plus
  // 471 for the five buttons, 1191 pixels. That is more than the 848 asked for above, and Qt
  // widens the window to its minimum. The sum reads real geometries, so it has to follow
  // CreaControles.
  setMinimumWidth(cabecera);
  Conecta();
  // Key preview: the window sees every key of its controls first.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // The cell editor wraps txtEdit2, so it can only be made once CreaCentro has created that box.
  // InicializaGrids later passes both helpers on.
  editor_ = std::make_unique<voucher::EditorDeCaja>(txtEdit2);
  medida_ = std::make_unique<voucher::MedidaDeVentana>(this);
  CreaBorrador();
  // The default ending for a window running on its own. Form_Unload calls it only when DesdeForm
  // is false, and an empty function there leaves the application running.
  AlFinalizar = [] { QApplication::quit(); };
}

FrmConsArticulos::~FrmConsArticulos() = default;

// CreaEncabezado must come first: it creates all of TXTFIELDS, and CreaIzquierda and CreaCentro
// then move some of those boxes into their own frames through the same pointers.
void FrmConsArticulos::CreaControles() {
  CreaEncabezado();
  CreaIzquierda();
  CreaCentro();
  CreaDetalle();
  CreaSimilares();
  sbStatusBar = new QStatusBar(this);
  // The object names are lookup keys: Form_Load finds USUARIO and BASEDEDATOS by them and uses the
  // result without a null check, so a renamed label would crash the load.
  for (const char* p : {"VERSION", "SERVER", "BASEDEDATOS", "USUARIO", "CAJA", "MENSAJE"}) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(p));
    sbStatusBar->addWidget(l, 1);
  }
  TxtOculto = new QLineEdit(this);
  TxtOculto->hide();
}

void FrmConsArticulos::CreaEncabezado() {
  // The first number is the position in TXTFIELDS. The layout code uses these positions as
  // literals: 7, 3 and 8 stay in the header, 9 and 10 go to the draft tab and the other seven to
  // the filter frame. Renumbering an entry means changing those tables too.
  const DefinicionCaja cajas[] = {
      {0, "DescripcionArticulo", "V_MA_ARTICULOS2", 0, ""}, {1, "DescripcionRubro", "V_TA_RUBROS", 0, ""},
      {2, "DescripcionTipo", "V_ta_tipoarticulo", 0, ""},   {3, "CLASE", "", 0, "1"},
      {4, "NombreProveedor", "VT_PROVEEDORES", 0, ""},      {5, "Codigo", "V_MA_ARTICULOS", 25, ""},
      {6, "DescripcionFamilia", "V_TA_FAMILIAS", 0, ""},    {7, "LISTA", "V_MA_PRECIOSCAB", 4, "1"},
      {8, "CVENTA", "V_TA_Cpra_Vta", 0, "1"},               {9, "NOMBRE", "V_CPTES_MODELO_CAB", 50, ""},
      {10, "DETALLE", "", 50, ""},                          {11, "CodigoArtProveedor", "", 0, ""},
  };
  for (const auto& c : cajas) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(c.indice));
    t->setProperty("DataField", QString::fromLatin1(c.dataField));
    t->setProperty("Tag", QString::fromLatin1(c.tag));
    if (c.largo > 0) t->setMaxLength(c.largo);
    t->setText(QString::fromLatin1(c.texto));
    // The constructor installs the same filter again on every child. Qt keeps a single
    // registration per filter object, so events still arrive once.
    t->installEventFilter(this);
    TXTFIELDS[c.indice] = t;
  }
  util::NumeraArreglo(TXTFIELDS);
  TXTFIELDS[7]->setToolTip(QStringLiteral("Si no informa la lista, se toma el Maestro de Articulos"));
  const struct {
    int caja;
    const char* rotulo;
    int top;
    QLabel** desc;
  } filas[] = {{7, "Lista de Precios", 15, &LblDescLPrecios},
               {3, "Clase de Precio", 270, &LblDescClasePrecio},
               {8, "Cond. de Venta:", 525, &LblDescCondicionVenta}};
  // The rows are 255 twips apart and 255 high, so they touch without overlapping: tops at 1, 18
  // and 35 pixels, each 17 high. The double pointer in the table lets the loop fill the three
  // label members.
  for (const auto& f : filas) {
    Pon(Etiqueta(this, QString::fromUtf8(f.rotulo), true), 120, f.top, 1900, 255);
    Pon(TXTFIELDS[f.caja], 2040, f.top, 495, 255);
    *f.desc = Etiqueta(this, QStringLiteral("..."), true);
    Pon(*f.desc, 2640, f.top, 1695 + 1000, 255);
  }

  FrmBC = new QGroupBox(QStringLiteral("Codigo de barra"), this);
  Pon(FrmBC, 3720, 120, 2175, 735);
  TxtBarCode = new QLineEdit(FrmBC);
  TxtBarCode->setObjectName(QStringLiteral("TxtBarCode"));
  TxtBarCode->setToolTip(QStringLiteral("Ingrese el texto a buscar y pulse enter"));
  Pon(TxtBarCode, 120, 240, 1935, 375);
  TxtBarCode->installEventFilter(this);

  FrmBuscar = new QGroupBox(QStringLiteral("Busqueda Rápida por Descripción"), this);
  // Its caption whole in the window's font left of the two buttons at its right edge (at least the
  // design width); the box takes what the buttons leave.
  const int anchoBuscar = std::max(
      3135, (QFontMetrics(FrmBuscar->font()).horizontalAdvance(FrmBuscar->title()) + 24) * ui::kTwipsPorPixel + 495 + 60);
  // The width is a multiple of what the title needs: a 160-pixel title gives (160 + 24) * 15 + 555
  // = 3315 twips, whereas one of 140 gives 3015 and falls back to 3135.
  Pon(FrmBuscar, 5760, 120, anchoBuscar, 735);
  TxtBusqueda = new QLineEdit(FrmBuscar);
  TxtBusqueda->setObjectName(QStringLiteral("TxtBusqueda"));
  TxtBusqueda->setToolTip(QStringLiteral("Ingrese el texto a buscar y pulse enter"));
  // The box starts at 120 and ends 600 short of the frame's edge, leaving 105 twips before the
  // buttons, which take the last 495.
  Pon(TxtBusqueda, 120, 240, anchoBuscar - 720, 375);
  TxtBusqueda->installEventFilter(this);
  CmdAceptarBusqueda = new QPushButton(QStringLiteral("OK"), FrmBuscar);
  Pon(CmdAceptarBusqueda, anchoBuscar - 495, 360, 495, 375);
  CmdCerrarBusqueda = new QPushButton(QStringLiteral("X"), FrmBuscar);
  Pon(CmdCerrarBusqueda, anchoBuscar - 495, 0, 495, 375);

  const struct {
    QPushButton** b;
    const char* texto;
    int l, w;
  } botones[] = {{&cmdDescargar, "Descargar Imagenes", 6000, 1700}, {&CmdAceptaCierra, "F2-Aceptar y Cerrar", 7700, 1700},
                 {&CmdConsultar, "F5 C&onsulta", 9400, 1300},     {&CmdExpExcel, "&Exportar Excel", 10700, 1400},
                 {&CmdCancelar, "&Cerrar", 12100, 1000}};
  for (const auto& b : botones) {
    *b.b = new QPushButton(QString::fromUtf8(b.texto), this);
    // As wide as the caption needs in the window's font, at least the design width.
    Pon(*b.b, b.l, 0, std::max(b.w, ((*b.b)->sizeHint().width() + 8) * ui::kTwipsPorPixel), 855);
  }
  cmdDescargar->setObjectName(QStringLiteral("cmdDescargar"));
  CmdAceptaCierra->setToolTip(QStringLiteral("Acepta y Cierra"));
  CmdExpExcel->setToolTip(QStringLiteral("Exportar a Excel"));
  // The event filter enables it when a box with a Tag gets the focus. F5 does not depend on it,
  // since Form_KeyDown calls the handler directly.
  CmdConsultar->setEnabled(false);
  chkImagenes = new QCheckBox(QStringLiteral("Modo catálogo"), this);
  Pon(chkImagenes, 8640, 870, 1800, 255);
}

void FrmConsArticulos::CreaIzquierda() {
  SSTab1 = new ui::SSTab(this);
  Pon(SSTab1, 0, 1140, 2805, 3900);
  // Created without a parent because addTab hands the tree to the tab control, which then owns and
  // deletes it. The pages of SSTab2 are made the same way.
  TreeView1 = new ui::TreeView;
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView2 = new ui::TreeView;
  TreeView2->setObjectName(QStringLiteral("TreeView2"));
  SSTab1->addTab(TreeView1, QStringLiteral("&Rubros"));
  SSTab1->addTab(TreeView2, QStringLiteral("&Familias"));
  for (ui::TreeView* t : {TreeView1, TreeView2}) {
    t->setHeaderHidden(true);
    t->setRootIsDecorated(true);
  }

  FrmFiltros = new QGroupBox(QStringLiteral("Filtros Avanzados"), this);
  Pon(FrmFiltros, 0, 5100, 2775, 2655);
  QFont chica = FrmFiltros->font();
  chica.setPointSizeF(chica.pointSizeF() * 0.9);
  FrmFiltros->setFont(chica);
  const struct {
    int top;
    const char* rotulo;
    int caja;
    const char* tip;
  } filtros[] = {{240, "&Descripción", 0, "Ingrese el Nombre o parte del Nombre buscado  [Shift D]"},
                 {480, "Codigo &Articulo", 5, "Ingrese el Código o Parte del Código buscado [Shift A]"},
                 {720, "Descrip. &Rubro", 1, "Ingrese el Nombre o parte del Nombre buscado [Shift R]"},
                 {960, "Descrip. &Marca", 2, "Ingrese el Nombre o parte del Nombre buscado [Shift M]"},
                 {1200, "Descrip. &Familia", 6, "Ingrese el Nombre o parte del Nombre buscado [Shift F]"},
                 {1440, "&Nombre Proveed.", 4, "Ingrese el Nombre o parte del Nombre buscado [Shift N]"},
                 {1680, "Artic.&Proveedor", 11, "Ingrese el Codigo Articulo del Proveedor  [Shift P]"}};
  // The captions' column as wide as its widest caption needs in the frame's font (at least the
  // design width); the boxes take the rest of the frame.
  const QFontMetrics medida(chica);
  int anchoRotulos = 1380;
  for (const auto& f : filtros)
    anchoRotulos = std::max(anchoRotulos, (medida.horizontalAdvance(QString::fromUtf8(f.rotulo).remove(QLatin1Char('&'))) + 6) *
                                              ui::kTwipsPorPixel);
  // Captions and boxes share the frame's 2700 twips. At the minimum of 1380 the boxes start at
  // 1480 and are 1220 wide; a caption of 100 pixels needs 106 * 15 = 1590, which moves them to
  // 1690 and leaves 1010.
  const int izquierdaCajas = 100 + anchoRotulos;
  for (const auto& f : filtros) {
    QLabel* rotulo = Etiqueta(FrmFiltros, QString::fromUtf8(f.rotulo));
    // The buddy makes the letter after the & work: Alt with it puts the focus in the box.
    rotulo->setBuddy(TXTFIELDS[f.caja]);
    Pon(rotulo, 100, f.top, anchoRotulos, 240);
    // The box was created on the window itself. Changing the parent puts it at the frame's origin,
    // so it has to be placed afterwards, in the frame's coordinates.
    TXTFIELDS[f.caja]->setParent(FrmFiltros);
    Pon(TXTFIELDS[f.caja], izquierdaCajas, f.top, 2700 - izquierdaCajas, 240);
    TXTFIELDS[f.caja]->setToolTip(QString::fromUtf8(f.tip));
  }
  // The two match options side by side, each as wide as its caption needs.
  OptSearch[0] = new QRadioButton(QStringLiteral("Comien&za Con"), FrmFiltros);
  const int anchoOpcion0 = std::max(1300, OptSearch[0]->sizeHint().width() * ui::kTwipsPorPixel);
  Pon(OptSearch[0], 60, 2040, anchoOpcion0, 240);
  OptSearch[1] = new QRadioButton(QStringLiteral("C&ontiene"), FrmFiltros);
  Pon(OptSearch[1], 60 + anchoOpcion0 + 45, 2040, std::max(1000, OptSearch[1]->sizeHint().width() * ui::kTwipsPorPixel), 240);
  // Radio buttons under one parent exclude each other, so checking this one clears the other.
  OptSearch[1]->setChecked(true);
  CmdBuscar = new QPushButton(QStringLiteral("[F5] &Buscar >>>"), FrmFiltros);
  QFont f = CmdBuscar->font();
  f.setBold(true);
  CmdBuscar->setFont(f);
  Pon(CmdBuscar, 120, 2280, 2535, 300);
}

void FrmConsArticulos::CreaCentro() {
  SSTab2 = new ui::SSTab(this);
  Pon(SSTab2, 2880, 1140, 7575, 2520);
  auto* articulos = new QWidget;
  SSTab2->addTab(articulos, QStringLiteral("Artículos"));
  ListView1 = new ui::ListView(articulos);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  Pon(ListView1, 120, 120, 7215, 2655);
  ListView1->installEventFilter(this);

  frmImgCatalogo = new QGroupBox(QStringLiteral("Vista catálogo"), articulos);
  Pon(frmImgCatalogo, 240, 240, 3015, 2055);
  frmImgCatalogo->hide();
  PctImagenCat = new QLabel(frmImgCatalogo);
  PctImagenCat->setScaledContents(true);
  QFont grande = font();
  grande.setPointSize(24);
  cmdCatAgregar = new QPushButton(QStringLiteral("+"), frmImgCatalogo);
  cmdCatAgregar->setFont(grande);
  cmdCatQuitar = new QPushButton(QStringLiteral("-"), frmImgCatalogo);
  cmdCatQuitar->setFont(grande);
  txtCatcantidad = new QLineEdit(QStringLiteral("1"), frmImgCatalogo);
  txtCatcantidad->setObjectName(QStringLiteral("txtCatcantidad"));
  cmdCatAdd = new QPushButton(QStringLiteral("Agregar"), frmImgCatalogo);

  auto* borrador = new QWidget;
  SSTab2->addTab(borrador, QStringLiteral("Borrador "));
  Pon(Etiqueta(borrador, QStringLiteral("Nombre borrador")), 120, 60, 1300, 285);
  TXTFIELDS[9]->setParent(borrador);
  Pon(TXTFIELDS[9], 1440, 60, 3615, 285);
  TXTFIELDS[9]->setToolTip(QStringLiteral("Para guardar un borrador debe asignarle un nombre"));
  Pon(Etiqueta(borrador, QStringLiteral("Observaciones")), 120, 400, 1300, 285);
  TXTFIELDS[10]->setParent(borrador);
  Pon(TXTFIELDS[10], 1440, 400, 3615, 285);
  CmdVaciar = new QPushButton(QStringLiteral("Vaciar"), borrador);
  CmdVaciar->setToolTip(QStringLiteral("Borra todos los Items ingresados"));
  Pon(CmdVaciar, 5200, 60, 1000, 600);
  VistaBorrador = new ui::FlexGridView(borrador);
  // The grid belongs to its view; this pointer is only a shortcut to it and is valid as long as
  // VistaBorrador lives. MSFlexGrid3 relates to VistaDepositos in the same way.
  MSFlexGrid2 = &VistaBorrador->Grid();
  VistaBorrador->setObjectName(QStringLiteral("MSFlexGrid2"));
  Pon(VistaBorrador, 0, 780, 7335, 1400);
  // As a child of the viewport, the editor is positioned in the coordinates of the cell area and
  // clipped to it.
  txtEdit2 = new QLineEdit(VistaBorrador->viewport());
  txtEdit2->setObjectName(QStringLiteral("txtEdit2"));
  txtEdit2->setStyleSheet(QStringLiteral("background: #FFFFD0; border: none"));
  txtEdit2->hide();
  txtEdit2->installEventFilter(this);

  // The quantity panel, over the result list.
  FrmCantidad = new QFrame(articulos);
  // Created after ListView1 under the same parent, so Qt stacks it above the list and no raise is
  // needed. It stays hidden until a quantity is asked for.
  FrmCantidad->setObjectName(QStringLiteral("FrmCantidad"));
  FrmCantidad->setAutoFillBackground(true);
  FrmCantidad->setStyleSheet(QStringLiteral("QFrame#FrmCantidad { background: #C0E0FF; border: 1px solid #406080 }"));
  Pon(FrmCantidad, 600, 700, 6200, 1050);
  Pon(Etiqueta(FrmCantidad, QStringLiteral("Descripcion"), true), 120, 60, 3200, 240);
  Pon(Etiqueta(FrmCantidad, QStringLiteral("Unidad Medida"), true), 3400, 60, 1200, 240);
  Pon(Etiqueta(FrmCantidad, QStringLiteral("Cantidad"), true), 4700, 60, 1200, 240);
  LblDescripcion = Etiqueta(FrmCantidad, QString(), true);
  Pon(LblDescripcion, 120, 330, 3200, 285);
  TxtUnidad = new QLineEdit(FrmCantidad);
  Pon(TxtUnidad, 3400, 330, 1200, 285);
  TxtCantidad = new QLineEdit(FrmCantidad);
  TxtCantidad->setObjectName(QStringLiteral("TxtCantidad"));
  Pon(TxtCantidad, 4700, 330, 1200, 285);
  TxtCantidad->installEventFilter(this);
  TxtSimilarTmp = new QLineEdit(FrmCantidad);
  TxtSimilarTmp->hide();
  CmdAceptarCantidad = new QPushButton(QStringLiteral("&Aceptar"), FrmCantidad);
  Pon(CmdAceptarCantidad, 3400, 660, 1200, 330);
  CmdCerrarCantidad = new QPushButton(QStringLiteral("&Cancelar"), FrmCantidad);
  Pon(CmdCerrarCantidad, 4700, 660, 1200, 330);
  FrmCantidad->hide();
}

void FrmConsArticulos::CreaDetalle() {
  FrmDetalle = new QFrame(this);
  FrmDetalle->setFrameShape(QFrame::StyledPanel);
  Pon(FrmDetalle, 2880, 4980, 7575, 2895);
  PctImagen = new QLabel(FrmDetalle);
  PctImagen->setScaledContents(true);
  Pon(PctImagen, 0, 120, 2295, 1935);
  TxtNotas = new QPlainTextEdit(FrmDetalle);
  TxtNotas->setReadOnly(true);
  Pon(TxtNotas, 2280, 120, 3495, 1935);
  lblDatos = new QLabel(FrmDetalle);
  lblMasDatos = new QLabel(FrmDetalle);
  lblMasdatos2 = new QLabel(FrmDetalle);
  Pon(lblDatos, 120, 2100, 2400, 735);
  Pon(lblMasDatos, 2600, 2100, 2400, 735);
  Pon(lblMasdatos2, 5100, 2100, 2400, 735);
  VistaDepositos = new ui::FlexGridView(FrmDetalle);
  MSFlexGrid3 = &VistaDepositos->Grid();
  VistaDepositos->setObjectName(QStringLiteral("MSFlexGrid3"));
  Pon(VistaDepositos, 6000, 120, 1500, 1935);
}

// The index found goes straight into the array, so callers must pass a DataField from the table in
// CreaEncabezado.
QLineEdit* FrmConsArticulos::Campo(const QString& dataField) const {
  return TXTFIELDS[util::IndiceCampo(dataField, TXTFIELDS)];
}

// ---------------------------------------------------------------- load

void FrmConsArticulos::Form_Load() {
  // The load runs once per window. The flag is set before the connection is tested, so after a
  // failed connection another call returns here without trying again. The same flag lets tab
  // changes start calling Encolumnar.
  if (cargado_) return;
  cargado_ = true;
  // Opened by no window of a context (sales, purchases or stock), the window runs on its own and
  // starts the session itself.
  if (!EsVentas && !EsCompras && !EsStock) {
    // The opener must therefore set its context flag before calling the load. When the connection
    // fails, the rest of the load is skipped and the lists and grids stay unprepared.
    QString conexion;
    if (!ModGlobal::VerificaConexion(false, QString(), conexion, 3)) return;
  }
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  sbStatusBar->findChild<QLabel*>(QStringLiteral("USUARIO"))->setText(db.gUsuario);
  sbStatusBar->findChild<QLabel*>(QStringLiteral("BASEDEDATOS"))->setText(db.gDBName);
  setWindowTitle(QStringLiteral("Consulta de Articulos (Se muestran hasta ") +
                 QString::number(LimiteBusqueda(ModGlobal::Estado().TopDefault)) + QStringLiteral(" registros)"));
  CargarRubros();
  CargarFamilias();
  Encolumnar(1);
  CarpetaImagenes = ModGlobal::Cfg(QStringLiteral("RutaImagenes")).trimmed();
  // With no folder configured, the default is stored and then read back, so the window works with
  // what the configuration returns and later openings find a value.
  if (CarpetaImagenes.isEmpty()) {
    ModGlobal::GrabaCfg(QStringLiteral("RutaImagenes"), QString::fromLatin1(util::kRutaImagenesPredeterminada));
    CarpetaImagenes = ModGlobal::Cfg(QStringLiteral("RutaImagenes")).trimmed();
  }
  InicializaGrids();
  SSTab2->SetTab(0);
  SSTab1->SetTab(0);
  Inicializa();
  OptSearch[0]->setChecked(false);
  OptSearch[1]->setChecked(true);
  AjustaAnchoColumnasLista();
  // Must follow Inicializa, which gives the focus to the result list; in barcode mode the focus
  // has to end in the barcode box.
  if (pBuscarPorCodigoDeBarra) {
    setTabOrder(TxtBarCode, TXTFIELDS[7]);
    TxtBarCode->setFocus();
  }
}

void FrmConsArticulos::Inicializa() {
  TxtOculto->clear();
  ListView1->setFocus();
}

void FrmConsArticulos::InicializaGrids() {
  // Created on the first call and kept, so a repeated initialisation reuses the same object.
  if (!cmnCptes_) cmnCptes_ = std::make_unique<voucher::ClsCmnCptes>();
  try {
    cmnCptes_->InicializaGrids(nullptr, MSFlexGrid2, nullptr, nullptr, editor_.get(), nullptr, *medida_, QStringLiteral("IR"));
  } catch (const std::exception& e) {
    // The error is shown and not passed on, so the window still opens when the grid setup fails.
    ModGlobal::MensajeError(data::ErrorCapturado::De(e).Lib(), ui::kBotonesError, QStringLiteral("InicializaGrids"));
  }
  // Holds after a failed setup as well: the draft has at least two rows, the header and one to
  // type in.
  if (MSFlexGrid2->Rows() < 2) MSFlexGrid2->SetRows(2);
  // The code column is typed into as every other: no fixed column.
  MSFlexGrid2->SetFixedCols(0);
  txtEdit2->hide();
}

void FrmConsArticulos::Validar() {
  CampoValida(Campo(QStringLiteral("LISTA")));
  CampoValida(Campo(QStringLiteral("CLASE")));
  CampoValida(Campo(QStringLiteral("CVENTA")));
}

void FrmConsArticulos::EspecialPDV(double CantidadEsp) {
  // Zero leaves the cell as it is. Any other value, negative ones included, replaces column 8 of
  // the draft's current row.
  if (CantidadEsp == 0) return;
  MSFlexGrid2->SetTextMatrix(MSFlexGrid2->Row(), 8, vb::CStr(vb::Variant(CantidadEsp)));
}

// ---------------------------------------------------------------- keys

void FrmConsArticulos::Form_KeyDown(int KeyCode, int Shift) {
  // An exact comparison: Ctrl+Shift does not count as Shift. Without it, F5 (vbKeyF1 + 4) consults
  // and F2 (vbKeyF1 + 1) accepts; with Shift alone, only the letters below act.
  const bool soloShift = Shift == ui::vbShiftMask;
  if (!soloShift) {
    if (KeyCode == ui::vbKeyF1 + 4) {
      CmdConsultar_Click();  // whatever the button's state
    } else if (KeyCode == ui::vbKeyF1 + 1) {
      CmdAceptaCierra_Click();
    }
    return;
  }
  const struct {
    int tecla;
    const char* campo;
  } atajos[] = {{'A', "Codigo"},          {'D', "DescripcionArticulo"}, {'F', "DescripcionFamilia"},
                {'M', "DescripcionTipo"}, {'N', "NombreProveedor"},     {'P', "CodigoArtProveedor"},
                {'R', "DescripcionRubro"}};
  for (const auto& a : atajos) {
    if (KeyCode == a.tecla) Campo(QString::fromLatin1(a.campo))->setFocus();
  }
}

// ---------------------------------------------------------------- closing

void FrmConsArticulos::CmdAceptaCierra_Click() {
  // A second F2 or click during the closing would otherwise store the option and hand the draft
  // over again.
  if (cerrando_) return;
  // Kept per user: for a user named ANA the key is ANA_Contiene, with SI for "contains" and NO for
  // "starts with".
  ModGlobal::GrabaCfg(ModGlobal::Estado().DbDllPrincipal().gUsuario + QStringLiteral("_Contiene"),
                      OptSearch[1]->isChecked() ? QStringLiteral("SI") : QStringLiteral("NO"));
  // The draft is passed by reference before Form_Unload schedules the deletion of the window. The
  // receiver has to copy what it needs during the call, because the grid goes with the window.
  if (DesdeForm) {
    if (AlAceptar) AlAceptar(*MSFlexGrid2);
  } else {
    pIdArticulo.clear();
    pDescripcion.clear();
  }
  Form_Unload();
}

// Clears the chosen article and does not call AlAceptar, so the opener receives no draft.
void FrmConsArticulos::CmdCancelar_Click() {
  pIdArticulo.clear();
  pDescripcion.clear();
  Form_Unload();
}

// The common end of accept, cancel and the title bar's close. A window opened from another form is
// deleted; one on its own shuts the application down; a repeated call does nothing.
void FrmConsArticulos::Form_Unload() {
  if (cerrando_) return;
  // Set before hide(), which takes the focus from the current box: the event filter tests this
  // flag, and without it leaving a price box would start a search in a closing window.
  cerrando_ = true;
  cancelado_ = true;  // a search yielding to events stops at its next row
  hide();
  if (DesdeForm) {
    // Deletion is deferred because this code usually runs inside a signal or event of one of the
    // window's own children.
    deleteLater();
  } else if (AlFinalizar) {
    // The application's own shutdown goes first, since the default AlFinalizar asks the event loop
    // to quit.
    ModGlobal::FinalizaAplicacion();
    AlFinalizar();
  }
}

void FrmConsArticulos::closeEvent(QCloseEvent* evento) {
  // Refusing the event stops Qt from closing the window itself, so Form_Unload alone decides
  // between deleting it and ending the application.
  evento->ignore();
  Form_Unload();
}

void FrmConsArticulos::CmdCerrarBusqueda_Click() {
  TxtBusqueda->clear();
  // With the focus back in the list, the next printable key starts a new quick search through the
  // event filter.
  ListView1->setFocus();
}

void FrmConsArticulos::CmdCerrarCantidad_Click() {
  FrmCantidad->hide();
  ListView1->setFocus();
}

void FrmConsArticulos::cmdDescargar_Click() {
  // Every active article's picture from the image server, into the pictures folder.
  DescargaImagenes(ModGlobal::Estado().DbDllPrincipal(), nullptr, AjustesDescargaDeLaEmpresa());
}

void FrmConsArticulos::CmdExpExcel_Click() {
  // The list as it shows: its columns in display order and widths, every row.
  ModExportarExcel::ExportarGrillaExcel(*ListView1, true, false, -1, -1, -1);
}

// ---------------------------------------------------------------- events

void FrmConsArticulos::Conecta() {
  connect(CmdAceptaCierra, &QPushButton::clicked, this, [this] { CmdAceptaCierra_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  connect(CmdCerrarBusqueda, &QPushButton::clicked, this, [this] { CmdCerrarBusqueda_Click(); });
  connect(CmdCerrarCantidad, &QPushButton::clicked, this, [this] { CmdCerrarCantidad_Click(); });
  connect(CmdAceptarBusqueda, &QPushButton::clicked, this, [this] { CmdAceptarBusqueda_Click(); });
  connect(CmdBuscar, &QPushButton::clicked, this, [this] { CmdBuscar_Click(); });
  connect(CmdAceptarCantidad, &QPushButton::clicked, this, [this] { CmdAceptarCantidad_Click(); });
  connect(cmdCatAdd, &QPushButton::clicked, this, [this] { cmdCatAdd_Click(); });
  connect(cmdCatAgregar, &QPushButton::clicked, this, [this] { cmdCatAgregar_Click(); });
  connect(cmdCatQuitar, &QPushButton::clicked, this, [this] { cmdCatQuitar_Click(); });
  connect(chkImagenes, &QCheckBox::clicked, this, [this] { chkImagenes_Click(); });
  connect(CmdVaciar, &QPushButton::clicked, this, [this] { CmdVaciar_Click(); });
  connect(CmdExpExcel, &QPushButton::clicked, this, [this] { CmdExpExcel_Click(); });
  connect(cmdDescargar, &QPushButton::clicked, this, [this] { cmdDescargar_Click(); });
  ConectaCampos();
  connect(SSTab1, &QTabWidget::currentChanged, this, [this] {
    // Changes before the load has begun are ignored.
    if (cargado_) Encolumnar(5);
  });
  connect(TreeView1, &QTreeWidget::itemClicked, this, [this] { TreeView1_NodeClick(TreeView1->Seleccionado()); });
  // Keeps the root node "D|" open: the signal comes for whichever node collapses, and the root is
  // expanded again if it was the one. It is looked up first because the tree may not contain it.
  connect(TreeView1, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem*) {
    if (TreeView1->Existe(QStringLiteral("D|")) && !TreeView1->Expandido(QStringLiteral("D|")))
      TreeView1->Expandir(QStringLiteral("D|"), true);
  });
  connect(TreeView2, &QTreeWidget::itemClicked, this, [this] { TreeView2_NodeClick(TreeView2->Seleccionado()); });
  connect(ListView1, &ui::ListView::ItemClick, this, [this](int) { ListView1_ItemClick(); });
  connect(ListView1, &ui::ListView::DblClick, this, [this] {
    // The row is handled as a click first, so the quantity panel opens for the article under the
    // double click.
    ListView1_ItemClick();
    MuestraCantidad(false);
  });
  // clicked is sent for user actions and not for setChecked, so the defaults set in Form_Load do
  // not move the focus.
  connect(OptSearch[0], &QRadioButton::clicked, this, [this] { ListView1->setFocus(); });
  connect(OptSearch[1], &QRadioButton::clicked, this, [this] { ListView1->setFocus(); });
  connect(VistaBorrador, &ui::FlexGridView::Click, this, [this] {
    CargaDetalleArticulo(MSFlexGrid2->TextMatrix(MSFlexGrid2->Row(), 0));
  });
}

bool FrmConsArticulos::eventFilter(QObject* objeto, QEvent* evento) {
  // Null when the object is not a line edit; the comparisons of caja with the boxes below are then
  // false.
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  const bool esCampo = caja && util::EsElementoDeArreglo(caja);
  if (evento->type() == QEvent::FocusIn && esCampo) {
    CampoActual = caja;
    util::EntraFoco(caja);
    caja->setStyleSheet(QStringLiteral("background: #FFFF80"));
    CmdConsultar->setEnabled(!util::TagDe(caja).isEmpty());
  } else if (evento->type() == QEvent::FocusOut && esCampo) {
    caja->setStyleSheet(QString());
    // Leaving the list, class or sale condition box runs cargarArticulos again even if its text
    // did not change. The name is put in capitals first, so the comparison ignores case.
    const QString df = util::DataFieldDe(caja).toUpper();
    if (!cerrando_ && (df == QLatin1String("CLASE") || df == QLatin1String("LISTA") || df == QLatin1String("CVENTA")))
      cargarArticulos(QString(), QString(), QString(), QString(), QString(), true, true);
  } else if (evento->type() == QEvent::FocusIn && caja == txtEdit2) {
    CampoActual = txtEdit2;
  }
  // A key's release ends its passing on to the parents: the next press, which the platform may
  // deliver in the same event object, is a key of its own.
  if (evento->type() == QEvent::KeyRelease) teclaVista_ = nullptr;
  // Focus changes and releases are not consumed: the control still gets them after the work above.
  if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  if (k != teclaVista_) {  // a key passed on to the parent is seen once
    // Only the address is kept, for comparison; it is not dereferenced later.
    teclaVista_ = k;
    int shift = 0;
    if (k->modifiers() & Qt::ShiftModifier) shift |= ui::vbShiftMask;
    if (k->modifiers() & Qt::ControlModifier) shift |= ui::vbCtrlMask;
    if (k->modifiers() & Qt::AltModifier) shift |= ui::vbAltMask;
    const int codigo = ui::CodigoTeclaVB(k->key());
    const bool f2f5 = codigo == ui::vbKeyF1 + 1 || codigo == ui::vbKeyF1 + 4;
    // Lets through F2 and F5 unless Shift alone is held, and every other key when Shift alone is
    // held. F5 and Ctrl+F5 pass, as does Shift+A, while Shift+F5 and Ctrl+Shift+A go on to the
    // tests below.
    if ((f2f5 && shift != ui::vbShiftMask) || (shift == ui::vbShiftMask && !f2f5)) {
      // The handler may close the window and, through a callback, even see it destroyed. The
      // guarded pointer is tested before any member is touched again.
      QPointer<FrmConsArticulos> vivo(this);
      Form_KeyDown(codigo, shift);
      if (!vivo || f2f5) return true;
    }
  }
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (esCampo && enter) {
    TXTFIELDS_KeyDown(caja, ui::vbKeyReturn);
    return true;
  }
  if (caja == TxtBarCode && enter) {
    TxtBarCode_KeyPress(13);
    return true;
  }
  if (caja == TxtBusqueda && enter) {
    CmdAceptarBusqueda_Click();
    return true;
  }
  if (caja == TxtCantidad && enter) {
    CmdAceptarCantidad_Click();
    return true;
  }
  // Must stay ahead of the general Escape test, or Escape in a cell editor would close the whole
  // lookup instead of reaching the editor.
  if (caja == txtEdit2 && (enter || k->key() == Qt::Key_Escape)) {
    txtEdit2_KeyDown(enter ? ui::vbKeyReturn : ui::vbKeyEscape);
    return true;
  }
  // Esc gives up what is open: the quantity box when it is asked, else the lookup itself, as its
  // Cancel button does (nothing is taken).
  if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
    if (FrmCantidad->isVisible()) {
      CmdCerrarCantidad_Click();
    } else {
      CmdCancelar_Click();
    }
    return true;
  }
  if (objeto == ListView1 && enter) {
    // The quantity is asked for the article chosen in the list; with none there is nothing to ask.
    if (ListView1->FilaSeleccionada() > 0) MuestraCantidad(false);
    return true;
  }
  // What is typed in the list (the keys are there when the window opens, and after a search) is
  // a description to search: it goes on in the quick-search box, where Enter runs the search.
  const QString texto = k->text();
  if (objeto == ListView1 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && texto.size() == 1 &&
      texto.at(0).isPrint()) {
    // This focus reason does not select the existing text, so the letter joins it at the cursor.
    // Typing "to" sends only the "t" through here; the "o" already arrives at the box.
    TxtBusqueda->setFocus(Qt::OtherFocusReason);
    TxtBusqueda->insert(texto);
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}


}  // namespace articles

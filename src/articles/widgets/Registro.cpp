/*
 * Two entry points make up the unit. RegistraVentanas installs the article windows behind the
 * service objects that the voucher code calls, and RegistraPantallas lists demo screens, each as a
 * name, a description and a function that builds the window. The service side runs through objects
 * with static lifetime, so the pointers handed to the services stay valid until the program ends.
 * The information panel is one shared window reached through PanelDatosImagen::Panel(), used both
 * by the counter slots and by CargarArticuloPanel. The demo builders share nothing with that
 * panel: they create a fresh window, fill it by calling its handlers directly and give up its
 * ownership.
 */
#include "articles/widgets/Registro.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "articles/RutinasArticulos.h"
#include "articles/widgets/FrmArtAlta.h"
#include "articles/widgets/FrmArtRelacionadosVenta.h"
#include "articles/widgets/Rt_ImgThumbs.h"
#include "articles/widgets/FrmCargaLotesySeries.h"
#include "articles/widgets/ConsultaArticulosVentana.h"
#include "articles/widgets/FrmConsArticulos.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/SSTab.h"
#include "articles/widgets/FrmCpteXLote.h"
#include "articles/widgets/FrmDespacho.h"
#include "articles/widgets/FrmImgNew.h"
#include "articles/widgets/FrmLoteyPosicion.h"
#include "articles/widgets/FrmPesaje.h"
#include "articles/widgets/FrmPideEquivalencia.h"
#include "articles/widgets/frmDatosImagen.h"
#include "articles/widgets/FrmSexoTalleColor.h"
#include "articles/widgets/frmProps.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/Pantallas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/form/servicios/ServiciosLineas.h"
#include "voucher/form/servicios/ServiciosMostrador.h"

namespace articles {

namespace {

// Sizes and positions cross the ServiciosMostrador calls in units of 15 per pixel, and Qt works in
// pixels. A panel 300 pixels wide is reported as 4500, and a Left of 4500 coming in becomes pixel
// 300. The division is between integers, so a remainder is dropped: 100 gives 6.
constexpr int kTwips = 15;

// The article windows in the counter's slots: the information panel, the article lookup and the
// scale's windows; the other counter windows stay those in use before it (their own parts install
// them).
class PanelMostrador : public voucher::ServiciosMostrador {
 public:
  // The service that was installed before this one. It is not owned here, and RegistraVentanas
  // sets it before installing the panel.
  voucher::ServiciosMostrador* anterior = nullptr;

  // The scale: the weighing window and its settings.
  void FrmPesaje(voucher::VentanaComprobante& ventana) override { balanza.FrmPesaje(ventana); }
  void frmProps() override { balanza.frmProps(); }
  // Held by value in a panel that is itself static, so the same object serves both the weighing
  // window and its settings for the whole run.
  MostradorBalanza balanza;
  // The article lookup window the voucher opens for picking.
  void ConsultaArticulos(voucher::VentanaComprobante& ventana, const voucher::PedidoConsultaArticulos& pedido) override {
    consulta.ConsultaArticulos(ventana, pedido);
  }
  ConsultaArticulosVentana consulta;
  voucher::ResultadoAltaArticulo AltaArticulo(const QString& codigo, const QString& lista) override {
    return AbreAltaArticulo(codigo, lista, true);
  }

  int AnchoDatosImagen() override { return PanelDatosImagen::Panel().width() * kTwips; }
  // Places the panel at the rectangle the voucher asks for, ties it to that window and shows it
  // without taking the keyboard. The steps depend on their order: geometry and transient parent
  // are set before show(), and the focus is noted before show() and given back after it.
  void MuestraDatosImagen(voucher::VentanaComprobante& ventana, int Left, int Top, int Height) override {
    frmDatosImagen& p = PanelDatosImagen::Panel();
    // The caller decides the corner and the height, while the panel keeps its own width. Lugar
    // stores the resulting rectangle in pixels, so Left 1500, Top 750 and Height 6000 give corner
    // (100, 50) and height 400.
    p.Lugar = QRect(Left / kTwips, Top / kTwips, p.width(), Height / kTwips);
    p.move(p.Lugar.topLeft());
    p.resize(p.width(), p.Lugar.height());
    p.update();
    // The window system keeps a window above the one it is transient for: the voucher window,
    // raised or maximised, never covers the panel (which lies over it on a narrow screen).
    if (auto* duena = dynamic_cast<QWidget*>(&ventana)) {
      // windowHandle() is null until the native window exists, which normally happens at the first
      // show. Asking for winId() on both windows creates them now, so the transient parent can be
      // set before the panel appears. Without these two calls the condition below would fail the
      // first time and the tie would be skipped.
      p.winId();
      duena->winId();
      if (p.windowHandle() && duena->windowHandle()) p.windowHandle()->setTransientParent(duena->windowHandle());
    }
    // The keyboard stays with the voucher window: the operator goes on typing its lines.
    QWidget* activa = QApplication::activeWindow();
    // Read before show(), because showing a window can move both the active window and the focus
    // to it; afterwards the voucher's field could no longer be found this way.
    QWidget* foco = QApplication::focusWidget();
    p.show();
    // activa is null when no window of this application is active, and then nothing is activated,
    // so the program does not pull itself in front of another one. It can also be the panel
    // itself, from an earlier click on it, and then there is no other window to go back to.
    if (activa && activa != &p) {
      QApplication::setActiveWindow(activa);
      activa->activateWindow();
    }
    // The focus goes back to the exact widget that had it, not just to its window, so typing
    // continues in the same field. A widget inside the panel is left alone.
    if (foco && foco->window() != &p) foco->setFocus();
  }
  void OcultaDatosImagen() override {
    // Existe() is asked first so that a request to hide does not reach for the panel when there is
    // none.
    if (PanelDatosImagen::Existe()) PanelDatosImagen::Panel().hide();
  }
  void InicializaDatosImagen() override { PanelDatosImagen::Panel().Inicializa(); }
};

}  // namespace

// Loads an article into the shared panel on behalf of a voucher window. It does not show the
// panel; that is the work of MuestraDatosImagen.
void DespachoVentana::CargarArticuloPanel(voucher::VentanaComprobante& ventana, const QString& articulo,
                                          bool recalculando) {
  // cargarArticulo is given local variables, so whatever it does with its arguments, the caller's
  // codigo and recalculando values are not changed.
  QString codigo = articulo;
  bool masivo = recalculando;
  PanelDatosImagen::Panel().cargarArticulo(codigo, ventana, masivo);
}

// Connects the article windows to the voucher's services. It can be called more than once: the
// static objects are built on the first call and reused later, and the two chained services are
// guarded so that none ends up linked to itself.
void RegistraVentanas() {
  RegistraRutinasArticulos();
  // The panel over the counter windows in use; registering again keeps it once.
  static PanelMostrador panel;
  // On a second call the installed service is already this panel. Without the test, anterior would
  // be overwritten with the panel's own address and the real previous service would be lost.
  if (&voucher::ServiciosMostrador::Actual() != &panel) {
    panel.anterior = &voucher::ServiciosMostrador::Actual();
    voucher::ServiciosMostrador::Instalar(&panel);
  }
  // Unlike the static objects around it, this one is created anew on each call; the shared pointer
  // releases the earlier one once nobody else holds it.
  voucher::ServiciosLineas::Actual().equivalencia = std::make_shared<EquivalenciaVentana>();
  static DespachoVentana despacho;
  voucher::ServiciosArticulo::Instalar(&despacho);
  static CpteXLoteVentana lote;
  voucher::ServiciosLlamador::Instalar(&lote);
  // The pick dialogs of lots, series and positions that the stock side of the engine asks for.
  voucher::ServiciosStock& s = voucher::ServiciosStock::Actual();
  // A function rather than a window is stored, so every request gets a new dialog with no state
  // from the last one. The unique_ptr passes ownership to the requester, and the dialog has no Qt
  // parent that would also delete it.
  s.fabricaLotesSeries = [] { return std::unique_ptr<voucher::DialogoLotesSeries>(new FrmCargaLotesySeries()); };
  s.fabricaLotePosicion = [] { return std::unique_ptr<voucher::DialogoLotePosicion>(new FrmLoteyPosicion()); };
  // The articles sold together, from the voucher window's menu (the other menu windows chained).
  static RelacionadosVentana relacionados;
  // Instalar returns the service it replaces, so the chain can only be linked after installing.
  voucher::ServiciosMenus* antesMenus = voucher::ServiciosMenus::Instalar(&relacionados);
  // When the function runs again, the replaced service is relacionados itself. Storing it as
  // previa would make the chain point back to its own start, so the link from the first call is
  // kept.
  if (antesMenus != &relacionados) relacionados.previa = antesMenus;
}

namespace {

// The lookup as the demo voucher opens it (list 1, class 1, condition 1), the hardware store's
// screws found by the quick search and the first one shown in the detail panel.
std::unique_ptr<QWidget> ConsultaDemo(bool catalogo) {
  // Shared by the lookup screens below. The flags are set before Form_Load and the search runs
  // last, so the result list belongs to a window already loaded and laid out.
  auto w = std::make_unique<FrmConsArticulos>();
  w->DesdeForm = true;
  w->EsVentas = true;
  w->Form_Load();
  w->Validar();
  w->resize(1280, 760);
  w->chkImagenes->setChecked(catalogo);
  // Called by hand after the new size and the catalogue tick, so the layout takes both into
  // account before the list is filled.
  w->Form_Resize();
  w->TxtBusqueda->setText(QStringLiteral("tornillo"));
  w->CmdAceptarBusqueda_Click();
  // Rows count from 1, so row 1 is the first result. With an empty result nothing is selected and
  // the window is returned as it stands.
  if (w->ListView1->CantidadFilas() > 0) {
    w->ListView1->Seleccionar(1);
    w->ListView1_ItemClick();
  }
  // Converts to the base pointer the screen list expects. Deleting through it is correct because
  // QWidget has a virtual destructor.
  return std::unique_ptr<QWidget>(std::move(w));
}

}  // namespace

// Adds the demo screens to the list. The builders capture nothing, so they can run at any time and
// more than once, each run giving an independent window. In most of them, values held in plain
// fields are set before the load call, and texts of visible controls after it, so that loading
// cannot overwrite them.
void RegistraPantallas(ui::Pantallas& pantallas) {
  // The demo's article 3651 beside a voucher of list 1: data, stock in three deposits, purchase
  // orders, the offer in force and its thumbnail.
  pantallas.Registrar({QStringLiteral("frmDatosImagen"),
                       QStringLiteral("Los datos, el stock, las ofertas y la imagen del articulo de la linea"), [] {
                         auto w = std::make_unique<frmDatosImagen>();
                         w->Form_Load();
                         w->Inicializa();
                         QString codigo = QStringLiteral("3651");
                         bool masivo = false;
                         // This call takes the price list directly, here list 1, where
                         // CargarArticuloPanel passes the voucher window. No voucher has to exist
                         // for this screen.
                         w->cargarArticulo(codigo, QStringLiteral("1"), masivo);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The quick article creation with a product found by the product service: its picture and
  // the reference prices of three shops (the best offer and a stale one marked).
  pantallas.Registrar({QStringLiteral("FrmArtAlta"),
                       QStringLiteral("El alta de un articulo por su codigo de barras, con los precios de referencia"), [] {
                         auto w = std::make_unique<FrmArtAlta>();
                         w->Form_Load();
                         w->TXTFIELDS[8]->setText(QStringLiteral("7794070000017"));
                         w->TXTFIELDS[1]->setText(QStringLiteral("TORNILLO AUTOPERFORANTE 14X2 (CAJA X 100)"));
                         // setText leaves the cursor at the end, and a field narrower than its
                         // text would then show the tail. Moving the cursor to 0 shows the start
                         // of the description.
                         w->TXTFIELDS[1]->setCursorPosition(0);
                         w->TXTFIELDS[9]->setText(QStringLiteral("21"));
                         w->TXTFIELDS[7]->setText(QStringLiteral("8000"));
                         w->TXTFIELDS[10]->setText(QStringLiteral("35"));
                         w->CalculaPrecioVenta(QStringLiteral("Utl_P1"), true);
                         w->TxtDesc[1]->setText(QStringLiteral("FIXER"));
                         w->TxtDesc[2]->setText(QStringLiteral("CAJA"));
                         w->AsignarFoto(Rt_ImgThumbs::RutaAbsolutaImagen(QStringLiteral("Imagenes\\ImagenesWeb\\3651.png")));
                         // The rows are dated from today, so their ages stay at 0, 1 and 9 days
                         // whenever the screen is built. Fixed dates would make all of them look
                         // old with time.
                         const QDate hoy = QDate::currentDate();
                         // The 10800 row is the cheapest of the three, but it is nine days old and
                         // carries false and 0. Among the rows that carry true, the lowest price
                         // is 11990.
                         w->MuestraPrecios({{hoy, QStringLiteral("Ferreteria Central"), vb::Currency(11990), true, 40,
                                             QStringLiteral("https://central.example/oferta/4070")},
                                            {hoy.addDays(-1), QStringLiteral("Corralon Norte"), vb::Currency(12450), true, 12,
                                             QStringLiteral("https://norte.example/p/4070")},
                                            {hoy.addDays(-9), QStringLiteral("Bulonera Sur"), vb::Currency(10800), false, 0,
                                             QStringLiteral("https://sur.example/4070")}});
                         w->LblProceso->setText(QStringLiteral("Consultando Base Maestra..."));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("FrmImgNew"), QStringLiteral("La imagen de un articulo a pantalla completa"), [] {
                         auto w = std::make_unique<FrmImgNew>();
                         w->pImagen = QStringLiteral("Imagenes\\ImagenesWeb\\3651.png");
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The demo's drill 3701 and what the demo's tickets and invoices sold with it.
  pantallas.Registrar({QStringLiteral("FrmArtRelacionadosVenta"),
                       QStringLiteral("Los articulos vendidos en los mismos comprobantes que un articulo"), [] {
                         auto w = std::make_unique<FrmArtRelacionadosVenta>();
                         w->jArt = QStringLiteral("3701");
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("FrmConsArticulos"),
                       QStringLiteral("La consulta de articulos abierta desde el comprobante, con una busqueda rapida"),
                       [] { return ConsultaDemo(false); }});
  pantallas.Registrar({QStringLiteral("FrmConsArticulosSimilares"),
                       QStringLiteral("La consulta de articulos con los articulos similares del tornillo clickeado"), [] {
                         auto w = ConsultaDemo(false);
                         // The cast holds because ConsultaDemo always builds a FrmConsArticulos. c
                         // only borrows the window; w remains the owner.
                         auto* c = static_cast<FrmConsArticulos*>(w.get());
                         c->TxtBusqueda->setText(QStringLiteral("tornillo madera"));
                         c->CmdAceptarBusqueda_Click();
                         // Clicked once the window is shown: its first re-layout would empty the strip.
                         QTimer::singleShot(0, c, [c] {
                           // Looks for code 3501 by the row's text, since its position depends on
                           // the search result. If it is not listed, nothing is clicked. The
                           // window is also the timer's context object, so if it is destroyed
                           // before the event loop runs this, Qt drops the call and c is never
                           // used after deletion.
                           for (int f = 1; f <= c->ListView1->CantidadFilas(); ++f) {
                             if (c->ListView1->Texto(f) != QLatin1String("3501")) continue;
                             c->ListView1->Seleccionar(f);
                             c->ListView1_ItemClick();
                           }
                         });
                         // Returning w moves the ownership but not the window, so the address
                         // captured by the pending timer stays good.
                         return w;
                       }});
  pantallas.Registrar({QStringLiteral("FrmConsArticulosCatalogo"),
                       QStringLiteral("La consulta de articulos en modo catalogo"), [] { return ConsultaDemo(true); }});
  // The demo's saved selection brought back by its name on the picked-items tab.
  pantallas.Registrar({QStringLiteral("FrmConsArticulosBorrador"),
                       QStringLiteral("La consulta de articulos con el borrador guardado de la demo cargado"), [] {
                         auto w = ConsultaDemo(false);
                         auto* c = static_cast<FrmConsArticulos*>(w.get());
                         // Tab indexes start at 0, so this is the second tab.
                         c->SSTab2->setCurrentIndex(1);
                         c->TXTFIELDS[9]->setText(QStringLiteral("FERRETERIA DE OBRA"));
                         // Setting the text from code does not run the field's validation, so it
                         // is called directly with the name already in place.
                         c->CampoValida(c->TXTFIELDS[9]);
                         return w;
                       }});
  pantallas.Registrar({QStringLiteral("FrmPideEquivalencia"),
                       QStringLiteral("La unidad y la cantidad equivalente de una linea de articulo"), [] {
                         auto w = std::make_unique<FrmPideEquivalencia>();
                         w->Form_Load();
                         w->lblArticulo->setText(QStringLiteral("                     3301 - PORCELANATO IMPORTADO 60X60 (CAJA)"));
                         w->txtUD->setText(QStringLiteral("BL"));
                         w->txtEquiv->setText(QStringLiteral("2"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("FrmDespacho"), QStringLiteral("Los datos del despacho de aduana de un lote"), [] {
                         auto w = std::make_unique<FrmDespacho>();
                         w->Despacho = QStringLiteral("26001IC04000123A");
                         w->Origen = QStringLiteral("3301");
                         w->Aduana = QStringLiteral("BUENOS AIRES");
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("FrmDespachoPerecedero"),
                       QStringLiteral("El vencimiento de un lote perecedero"), [] {
                         // The same window as the previous screen, in its other use: Aduana holds
                         // the word PERECEDERO and Despacho carries a date in place of a customs
                         // number. Origen is left unset.
                         auto w = std::make_unique<FrmDespacho>();
                         w->Despacho = QStringLiteral("30/06/2027");
                         w->Aduana = QStringLiteral("PERECEDERO");
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("FrmCpteXLote"),
                       QStringLiteral("El avance de un lote de notas de debito a proveedores"), [] {
                         // Its parameter is one fixed-width string. The prefix takes 18 characters
                         // and each block 32: 4 for the type, 4 for the point of sale, 8 for the
                         // number, 1 for the letter and 15 for the account. The account 2.1.0001
                         // has 8 characters and is padded with 7 blanks; without them the second
                         // block would start 7 places early. The whole string measures 82.
                         auto w = std::make_unique<FrmCpteXLote>();
                         // Two blocks: type, point of sale, number, letter, account (15).
                         w->Parametro = QStringLiteral("DebitosProveedores") + QStringLiteral("NC  000100003311A") +
                                        QStringLiteral("2.1.0001").leftJustified(15) +
                                        QStringLiteral("NC  000100003312A") + QStringLiteral("2.1.0001").leftJustified(15);
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The demo's lot article 31 (lots GEL-A and GEL-B in deposit 1), 12 units to take out.
  pantallas.Registrar({QStringLiteral("FrmCargaLotesySeries"),
                       QStringLiteral("Los lotes con stock de un articulo y la cantidad propuesta de cada uno"), [] {
                         auto w = std::make_unique<FrmCargaLotesySeries>();
                         w->Cantidad = 12;
                         w->Articulo = QStringLiteral("31");
                         w->EsConsultaDeSerieLote = true;
                         w->EsLote = true;
                         // The deposit is written right-aligned in four characters here and in the
                         // next screen, while FrmSexoTalleColor below is given a plain 1.
                         w->Deposito = QStringLiteral("   1");
                         w->ArticuloDescripcion = QStringLiteral("ALCOHOL EN GEL 250 ML (POR LOTE)");
                         w->CargaDatos();
                         w->lblArticulo = QStringLiteral("31 - ALCOHOL EN GEL 250 ML (POR LOTE)");
                         // lblArticulo is assigned as a plain value, not through setText, so
                         // Refresca comes after it and after CargaDatos to bring the window up to
                         // date.
                         w->Refresca();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The demo's article 3321, kept by position and lot in deposit 1, 7 units to take out.
  pantallas.Registrar({QStringLiteral("FrmLoteyPosicion"),
                       QStringLiteral("Las posiciones y lotes con saldo de un articulo y la cantidad propuesta"), [] {
                         auto w = std::make_unique<FrmLoteyPosicion>();
                         w->Cantidad1 = 7;
                         w->EsPosicion = true;
                         w->EsLote = true;
                         w->IUNIDAD = QStringLiteral("   1");
                         w->Articulo = QStringLiteral("3321");
                         w->Deposito = QStringLiteral("   1");
                         w->CargaDatos();
                         w->lblArticulo = QStringLiteral("3321");
                         w->Refresca();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The demo's family 3601 for a typed quantity of 3 in deposit 1, two quantities typed.
  pantallas.Registrar({QStringLiteral("FrmSexoTalleColor"),
                       QStringLiteral("Las variantes de sexo, talle y color de una familia y sus cantidades"), [] {
                         auto w = std::make_unique<FrmSexoTalleColor>();
                         w->pArticulo = QStringLiteral("3601");
                         w->DepositoBuscado = QStringLiteral("1");
                         w->pCantOriginal = 3;
                         w->Form_Load();
                         // Written straight into the grid, without the cell editor. Column 6 is
                         // the quantity column, and 2 in row 1 plus 1 in row 3 add up to the 3 of
                         // pCantOriginal, so TotalCantidades matches the typed quantity.
                         w->MSFlexGrid1->SetTextMatrix(1, 6, QStringLiteral("2"));
                         w->MSFlexGrid1->SetTextMatrix(3, 6, QStringLiteral("1"));
                         // Leaves the current cell on a quantity, the one column the operator can
                         // edit.
                         w->MSFlexGrid1->MoverA(1, 6);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("frmProps"), QStringLiteral("Los ajustes del puerto y de la balanza del puesto"), [] {
                         auto w = std::make_unique<frmProps>();
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The weighing window over an empty invoice of the demo, one weighing of bread listed.
  pantallas.Registrar({QStringLiteral("FrmPesaje"), QStringLiteral("La recepcion de pesadas de la balanza"), [] {
                         // FrmPesaje takes the voucher by reference, so the voucher has to be
                         // created first and must outlive the weighing window's own destructor.
                         auto* comprobante = new voucher::FrmMvVentas();
                         auto w = std::make_unique<FrmPesaje>(*comprobante);
                         // Hands the voucher to the weighing window as a Qt child. Children are
                         // deleted in the QWidget base destructor, after FrmPesaje's own part has
                         // finished, so the reference stays good to the end and nothing else has
                         // to delete it.
                         comprobante->setParent(w.get());
                         // A child is shown together with its parent unless it was hidden
                         // explicitly, so without this call the whole invoice form would appear
                         // inside the weighing window.
                         comprobante->hide();
                         // This screen calls the preparation steps one by one instead of a
                         // Form_Load. The sample texts come after them, so these steps cannot
                         // replace them.
                         w->InicializaDatos();
                         w->Cargarproductos();
                         w->TotalizaParcial();
                         w->EstadoBalanza();
                         w->TXTFIELDS[0]->setText(QStringLiteral("3611"));
                         w->lblCategoria->setText(QStringLiteral("FIAMBRE SURTIDO"));
                         w->TXTFIELDS[1]->setText(QStringLiteral("0,25"));
                         w->MSFlexGrid5->SetTextMatrix(1, 0, QStringLiteral("1"));
                         w->MSFlexGrid5->SetTextMatrix(1, 1, QStringLiteral("PAN DE CAMPO"));
                         w->MSFlexGrid5->SetTextMatrix(1, 2, QStringLiteral("1,25"));
                         // With three rows the indexes run from 0 to 2, so one row follows the
                         // weighing written in row 1.
                         w->MSFlexGrid5->SetRows(3);
                         w->lblDetalle->setText(QStringLiteral("PAN DE CAMPO"));
                         w->lblvalor->setText(QStringLiteral("2.400,00"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace articles

/*
 * Shows a side panel with the picture, data, stock, notes and current offers of one article.
 * cargarArticulo drives it: it reads the article row, fills the grid, calls cargaStock for the
 * balances and MostrarImagen for the thumbnail, and adds the offers last. Rows go in through
 * AgregaFila, which relies on the grid ending in a blank row, as DisenaGrilla leaves it. Many
 * steps run inside IgnoraErrores, so a failing one leaves its part out and the rest still shows.
 * PanelDatosImagen holds the single panel and makes it on first use.
 */
#include "platform/ado/Errors.h"
#include "articles/widgets/frmDatosImagen.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPointer>

#include "common/forms/widgets/EstiloFormulario.h"
#include "articles/RutinasArticulos.h"
#include "articles/widgets/FrmImgNew.h"
#include "articles/widgets/Rt_ImgThumbs.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "common/forms/widgets/UltimosValoresQt.h"
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/MenuExes.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/AjusteImagen.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Imagenes.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/form/VentanaComprobante.h"

namespace articles {

namespace {

// There are 1440 twips to the inch, so at 96 pixels per inch a pixel is 15 twips. Sizes are kept
// in twips and divided when they reach a widget.
constexpr int kTwips = 15;
// The three colour bytes are equal, so the byte order of an OLE colour makes no difference here.
constexpr ui::OleColor kBanda = 0xC0C0C0;
const QString kGuiones = QString(52, QLatin1Char('-'));

QString Texto(ado::Recordset& rs, const char* campo) {
  return util::TextoCampo(rs.Fields(QString::fromLatin1(campo)).Value());
}

QString Formateado(double valor) {
  return vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(valor)), vb::Variant(ModGlobal::kDecimalesConfigurados)));
}

// A widget given a size the window system refuses (a negative one) is left as
// it is.
void Ancho(QWidget* w, int twips) {
  // Integer division drops the part of a pixel: 4455 twips give 297 pixels, and 4460 give 297 too.
  if (twips >= 0) w->resize(twips / kTwips, w->height());
}
void Alto(QWidget* w, int twips) {
  if (twips >= 0) w->resize(w->width(), twips / kTwips);
}
// Needs no test for negatives, since a widget may be placed at a negative position.
void Arriba(QWidget* w, int twips) { w->move(w->x(), twips / kTwips); }

}  // namespace

frmDatosImagen::frmDatosImagen(QWidget* parent) : QWidget(parent, Qt::Window | Qt::Tool) {
  setObjectName(QStringLiteral("frmDatosImagen"));
  setWindowTitle(QStringLiteral("Datos Articulos"));
  // Shown beside the voucher window without taking the keyboard from it: the operator goes on typing lines.
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(kAnchoTwips / kTwips, kAltoTwips / kTwips);
  Picture1 = new QLabel(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setGeometry(0, 0, 4455 / kTwips, 2655 / kTwips);
  PicImagen = new QLabel(this);
  PicImagen->setObjectName(QStringLiteral("PicImagen"));
  // Created after Picture1 at the same corner, so it lies on top of it. The buttons come later
  // still and stay above both.
  PicImagen->setGeometry(0, 0, 4455 / kTwips, 2895 / kTwips);
  PicImagen->setAutoFillBackground(true);
  // QLabel has no double click signal, so the event is caught in eventFilter.
  PicImagen->installEventFilter(this);
  cmdFichaStock = new QPushButton(QStringLiteral("Ficha de Stock"), this);
  cmdFichaStock->setObjectName(QStringLiteral("cmdFichaStock"));
  cmdFichaStock->setGeometry(120 / kTwips, 2640 / kTwips, 2055 / kTwips, 375 / kTwips);
  CmdVer = new QPushButton(QStringLiteral("Ver imagen"), this);
  CmdVer->setObjectName(QStringLiteral("CmdVer"));
  CmdVer->setGeometry(2280 / kTwips, 2640 / kTwips, 2055 / kTwips, 375 / kTwips);
  VistaGrilla = new ui::FlexGridView(&MSFlexGrid1, this);
  VistaGrilla->setObjectName(QStringLiteral("MSFlexGrid1"));
  VistaGrilla->setGeometry(0, 3000 / kTwips, 4455 / kTwips, 2655 / kTwips);
  TxtNotas = new QPlainTextEdit(this);
  TxtNotas->setObjectName(QStringLiteral("TxtNotas"));
  TxtNotas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TxtNotas->setGeometry(0, 5760 / kTwips, 4455 / kTwips, 1575 / kTwips);
  connect(cmdFichaStock, &QPushButton::clicked, this, [this] { cmdFichaStock_Click(); });
  connect(CmdVer, &QPushButton::clicked, this, [this] { CmdVer_Click(); });
  // Row 0 and column 0 are fixed, which is why labels go to column 1, values to column 2 and data
  // starts at row 1.
  MSFlexGrid1.SetFixedRows(1);
  MSFlexGrid1.SetFixedCols(1);
  RegistraRutinasArticulos();
  // Has to follow the view's setGeometry, because the column widths are worked out from the view's
  // width.
  DisenaGrilla();
}

frmDatosImagen::~frmDatosImagen() = default;

bool frmDatosImagen::eventFilter(QObject* objeto, QEvent* evento) {
  // The picture box covers the holder: its double click is the holder's.
  if (objeto == PicImagen && evento->type() == QEvent::MouseButtonDblClick) {
    Picture1_DblClick();
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

void frmDatosImagen::Form_Load() {
  // Loads once per panel. A second call would put the saved form parameters over what the operator
  // has changed since.
  if (cargado_) return;
  cargado_ = true;
  // Each step on its own: a failing one is passed over.
  data::IgnoraErrores([&] { CarpetaImagenes = vb::Trim(ModGlobal::Cfg(QStringLiteral("RutaImagenes"))); });
  data::IgnoraErrores([&] { ModGlobal::RecuperaParametrosForm(this, QString()); });
  data::IgnoraErrores([&] { forms::AplicarEstiloFormulario(this); });
}

void frmDatosImagen::Form_Unload() {
  data::IgnoraErrores([&] { ModGlobal::GuardaParametrosForm(this, QString()); });
}

// The parameters are saved before the base class handles the close, while the window still has its
// place and size.
void frmDatosImagen::closeEvent(QCloseEvent* e) {
  Form_Unload();
  QWidget::closeEvent(e);
}

void frmDatosImagen::DisenaGrilla() {
  ui::FlexGrid& g = MSFlexGrid1;
  g.Clear();
  g.SetCols(3);
  for (int c = 0; c < 3; ++c) g.SetTextMatrix(0, c, QString());
  g.SetColWidth(0, 10);
  // A view 297 pixels wide gives 4455 twips, so the columns get 2028 and 2128. The 299 twips left
  // over are more than column 0 needs.
  const double ancho = VistaGrilla->width() * kTwips;
  g.SetColWidth(1, static_cast<int>(std::lround(ancho / 2 - 200)));
  g.SetColWidth(2, static_cast<int>(std::lround(ancho / 2 - 100)));
  g.SetColAlignment(1, ui::flexAlignLeftCenter);
  g.SetColAlignment(2, ui::flexAlignLeftCenter);
  // Cutting down to the heading row drops the old data rows with their bold and band colours. The
  // second call adds the one blank row AgregaFila writes into.
  g.SetRows(1);
  g.SetRows(2);
}

// Fills the blank last row and adds a new blank one. With 2 rows it writes row 1 and leaves 3, so
// the row just written is Rows() - 2 afterwards; the callers that set bold count on this.
void frmDatosImagen::AgregaFila(const QString& etiqueta, const QString& valor) {
  ui::FlexGrid& g = MSFlexGrid1;
  const int fila = g.Rows() - 1;
  g.SetTextMatrix(fila, 1, etiqueta);
  g.SetTextMatrix(fila, 2, valor);
  g.SetRows(g.Rows() + 1);
}

// Bold is set through the grid's current cell, which stays on the last cell touched. With `ambas`
// false the label alone is made bold.
void frmDatosImagen::NegritaFila(int fila, bool ambas) {
  ui::FlexGrid& g = MSFlexGrid1;
  for (int c = 1; c <= (ambas ? 2 : 1); ++c) {
    g.SetRow(fila);
    g.SetCol(c);
    g.SetCellFontBold(true);
  }
}

void frmDatosImagen::Inicializa() {
  data::IgnoraErrores([&] {
    // Back at the place the voucher window gave it, at the top of the screen's work area.
    if (Lugar.height() > 0) {
      move(Lugar.topLeft());
      resize(width(), Lugar.height());
    }
    update();
  });
  data::IgnoraErrores([&] { DisenaGrilla(); });
  data::IgnoraErrores([&] {
    // Clearing this lets the same article load again, since cargarArticulo skips the one it holds.
    // ArticuloFicha is left alone, so the stock card button still works for the last article.
    ArticuloActual.clear();
    TxtNotas->clear();
    ImagenCargada = QImage();
    Picture1->clear();
    PicImagen->clear();
  });
}

// Takes the price list from the voucher window. If that reading fails the list stays empty, and
// the article is shown without its offers.
void frmDatosImagen::cargarArticulo(QString& Articulo, voucher::VentanaComprobante& Ventana, bool& Masivo) {
  QString lista;
  data::IgnoraErrores([&] { lista = Ventana.TextoCampo(QStringLiteral("IDLISTA")); });
  cargarArticulo(Articulo, lista, Masivo);
}

void frmDatosImagen::cargarArticulo(QString& Articulo, const QString& ListaPrecios, bool& Masivo) {
  // Leaves before ArticuloActual changes, so the same article still loads on a later call that is
  // not bulk.
  if (Masivo) return;
  // Compared without outer blanks or case, so " ab1" after "AB1" runs no query.
  if (vb::Trim(ArticuloActual).compare(vb::Trim(Articulo), Qt::CaseInsensitive) == 0) return;
  // Noted before the queries. An article that is not found is therefore not looked up again until
  // another code comes or Inicializa clears this.
  ArticuloActual = Articulo;
  ArticuloFicha = Articulo;
  if (vb::Trim(Articulo).isEmpty()) return;
  data::IgnoraErrores([&] {
    TxtNotas->clear();
    DisenaGrilla();
    RutaImagenArticulo.clear();
  });
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString codigo = util::CodigoSQL(Articulo, 25);
  ado::Recordset rs;
  data::IgnoraErrores([&] {
    db.AbrirRecordset(QStringLiteral("SELECT * FROM VT_MA_ARTICULOS with(nolock) WHERE IDARTICULO = ") +
                          db.SQLValue(vb::Variant(codigo)),
                      rs);
  });
  // A failed query was passed over above, so the recordset's state is the one sign of it. A closed
  // recordset must not be asked for Eof, hence the order of the tests.
  if (rs.State() != ado::adStateOpen || rs.Eof()) {
    if (rs.State() == ado::adStateOpen) db.CierraRecordset(rs);
    return;
  }
  // Declared outside the steps because they are used after the recordset is closed. A step that
  // fails leaves them empty or 0.
  QString unidad, notas;
  double stockOferta = 0;
  data::IgnoraErrores([&] {
    const QString idUnidad = util::CodigoSQL(vb::Trim(Texto(rs, "IdUnidad")), 4);
    // An article without a unit skips the lookup and shows its minimum and maximum with no unit
    // name.
    unidad = vb::Trim(idUnidad).isEmpty()
                 ? QString()
                 : vb::CStr(db.DatosTabla(QStringLiteral("v_ta_unidad"), idUnidad, QStringLiteral("Descripcion"),
                                          QStringLiteral("idunidad"), vb::Variant(8), QString(), false));
  });
  data::IgnoraErrores([&] { RutaImagenArticulo = vb::Trim(Texto(rs, "RutaImagen")); });
  // An error here ends this block alone, and the rows already added stay. Rows added through siHay
  // appear when they have a value; the supplier code and the minimum and maximum appear even when
  // blank.
  data::IgnoraErrores([&] {
    const auto siHay = [&](const QString& etiqueta, const QString& valor) {
      if (!valor.isEmpty()) AgregaFila(etiqueta, valor);
    };
    siHay(QStringLiteral("Presentación"), vb::Trim(Texto(rs, "Presentacion")));
    siHay(QStringLiteral("Marca"), vb::Trim(Texto(rs, "descMarca")));
    siHay(QStringLiteral("Cod. Barra"), vb::Trim(Texto(rs, "codigobarra")));
    AgregaFila(QStringLiteral("Cod. Prov."),
               vb::Trim(Texto(rs, "CuentaProveedor")) + QLatin1Char(' ') + vb::Trim(Texto(rs, "descPRoveedor")));
    siHay(QStringLiteral("Ubicacion"), vb::Trim(Texto(rs, "ubicacion_habitual")));
    siHay(QStringLiteral("Ult.Cambio Costo"), vb::Trim(Texto(rs, "fhultimocosto")));
    AgregaFila(QStringLiteral("Minimo / Maximo "),
               Texto(rs, "PuntoPedido") + QStringLiteral(" / ") + Texto(rs, "PuntoMaximo") + QLatin1Char(' ') + unidad);
    const QString procedencia = Texto(rs, "procedencia");
    if (!vb::Trim(procedencia).isEmpty()) AgregaFila(QStringLiteral("Mas datos "), procedencia);
    stockOferta = util::TextoAImporte(Texto(rs, "stockoferta")).ToDouble();
    if (stockOferta > 0) AgregaFila(QStringLiteral("OFERTA HASTA AGOTAR"), vb::Trim(Texto(rs, "stockoferta")));
  });
  data::IgnoraErrores([&] {
    const QString crlf = QStringLiteral("\r\n");
    // Put together while the article row is still open, but placed in the box near the end, after
    // the stock and the picture.
    notas = Texto(rs, "Descripcion") + crlf + Texto(rs, "Descripabrev") + crlf + kGuiones + crlf + Texto(rs, "notas") +
            crlf + kGuiones + crlf + Texto(rs, "Observaciones") + crlf + kGuiones + crlf;
  });
  db.CierraRecordset(rs);
  // Comes after the recordset is closed, as cargaStock opens its own on the same connection
  // object.
  cargaStock(Articulo);
  data::IgnoraErrores([&] {
    ui::FlexGrid& g = MSFlexGrid1;
    // Bands rows 1, 3, 5 and so on. It has to follow cargaStock to cover the stock rows; the offer
    // rows come later and get no band.
    for (int f = 1; f < g.Rows(); f += 2) {
      for (int c = 1; c <= 2; ++c) {
        g.SetRow(f);
        g.SetCol(c);
        g.SetCellBackColor(kBanda);
      }
    }
  });
  MostrarImagen(Articulo);
  data::IgnoraErrores([&] { TxtNotas->setPlainText(notas); });
  // The banding moved the current cell: the grid is shown from its first row.
  data::IgnoraErrores([&] {
    MSFlexGrid1.SetRow(1);
    MSFlexGrid1.SetTopRow(1);
  });
  // The offers are looked up when the article has an offer quantity above 0. The comparison is
  // written so that a value that is not a number also ends here.
  if (!(stockOferta > 0)) return;
  data::IgnoraErrores([&] {
    const QString& lista = ListaPrecios;
    if (vb::Trim(lista).isEmpty()) return;
    // One server time serves both comparisons, so an offer counts when its start is at or before
    // that moment and its end at or after it.
    const vb::Variant ahora(ModGlobal::FechaServidor());
    ado::Recordset of;
    db.AbrirRecordset(QStringLiteral("SELECT precio9, cantidadof2, PRECIO10, CantidadOf3, "
                                     "FhOfertaDesde, FhOfertaHasta, "
                                     "Precio5 FROM V_MA_PRECIOS with(nolock) WHERE FhOfertaDesde <= ") +
                          db.SQLValue(ahora) + QStringLiteral(" AND FhOfertaHasta >= ") + db.SQLValue(ahora) +
                          QStringLiteral(" AND IDLISTA = ") + db.SQLValue(vb::Variant(util::CodigoSQL(lista, 4))) +
                          QStringLiteral(" AND IDARTICULO = ") + db.SQLValue(vb::Variant(codigo)) +
                          QStringLiteral(" AND TIPOLISTA = 'V'"),
                      of);
    if (of.State() != ado::adStateOpen) return;
    // One offer is shown even if several match, and the query sets no order among them.
    if (!of.Eof()) {
      ui::FlexGrid& g = MSFlexGrid1;
      // Adds a second blank row, so one stays empty as a gap. With 12 rows, the last at 11, the
      // grid grows to 13 and the heading goes to row 12. It then has 14 rows, and Rows() - 2 below
      // finds row 12 again.
      g.SetRows(g.Rows() + 1);
      AgregaFila(QStringLiteral("Ofertas disponibles"), QString());
      NegritaFila(g.Rows() - 2, false);
      AgregaFila(QStringLiteral("Vigencia"),
                 Texto(of, "FhOfertaDesde") + QStringLiteral(" a ") + Texto(of, "FhOfertaHasta"));
      g.SetRows(g.Rows() + 1);
      AgregaFila(QStringLiteral("Precio Oferta"), Texto(of, "Precio5"));
      AgregaFila(QStringLiteral("Más de ") + Texto(of, "cantidadof2"), Texto(of, "precio9"));
      AgregaFila(QStringLiteral("Más de ") + Texto(of, "CantidadOf3"), Texto(of, "PRECIO10"));
    }
    db.CierraRecordset(of);
    MSFlexGrid1.SetRow(1);
    MSFlexGrid1.SetTopRow(1);
  });
}

// Runs the stock reading as a list of steps that share the locals above them: balances, unit,
// balance rows, pending sales orders, available stock, delivery date and purchase orders. A step
// uses what earlier ones left, so `disponible` and `pedidoCompra` depend on the order.
void frmDatosImagen::cargaStock(QString& Articulo) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString codigo = util::CodigoSQL(Articulo, 25);
  // The balance query takes the code as given, while the queries on pending orders and delivery
  // dates take it without outer blanks.
  const QString recortado = util::CodigoSQL(vb::Trim(Articulo), 25);
  struct Saldo {
    QString deposito;
    vb::Currency cantidad;
  };
  std::vector<Saldo> saldos;
  int escritos = 0;
  vb::Currency total;
  double pedidoCompra = 0, disponible = 0;
  QString unidad, fechaEntrega;
  // Gives the different lambdas the one type the list needs. They hold the locals by reference, so
  // they may run only while this method is still active.
  const auto paso = [](auto f) -> data::Paso { return [f]() { return f(); }; };
  ModGlobal::CorrerRutina(
      QStringLiteral("CargarStock"),
      {paso([&] {
         // Emptied first so that running this step again does not list the deposits twice.
         saldos.clear();
         ado::Recordset rs;
         db.AbrirRecordset(QStringLiteral("SELECT CantidadUd AS STOCK, iddeposito FROM "
                                          "STK_STOCK_UDKG with(nolock) "
                                          "WHERE IDARTICULO = ") +
                               db.SQLValue(vb::Variant(codigo)) + QStringLiteral(" ORDER BY iddeposito"),
                           rs);
         if (rs.State() != ado::adStateOpen) return false;
         while (!rs.Eof()) {
           saldos.push_back({Texto(rs, "iddeposito"), util::TextoAImporte(Texto(rs, "STOCK"))});
           rs.MoveNext();
         }
         db.CierraRecordset(rs);
         // False when the article has no balance row, as when the query did not open. The later
         // steps return true.
         return !saldos.empty();
       }),
       paso([&] {
         // The article's unit, read once for all its deposits.
         unidad = vb::CStr(db.DatosTabla(QStringLiteral("V_MA_ARTICULOS"), codigo, QStringLiteral("IDUNIDAD"),
                                         QStringLiteral("IDARTICULO"), vb::Variant(8), QString(), false));
         return true;
       }),
       paso([&] {
         for (const Saldo& s : saldos) {
           QString deposito = vb::Trim(s.deposito);
           // A deposit at zero gets no row, yet its pending purchase orders are still added below.
           if (s.cantidad != vb::Currency()) {
             ++escritos;
             AgregaFila(QStringLiteral("Saldo Dep. ") + deposito, Formateado(s.cantidad.ToDouble()));
             total += s.cantidad;
           }
           // The function takes its arguments by non-const reference, so copies keep the shared
           // unit and the article code unchanged for the next deposit.
           QString u = unidad, a = Articulo;
           pedidoCompra += PedidoEnOtrasOCsxDeposito(u, a, deposito);
         }
         // With a single row the total would repeat it. Balances of 5, 0 and 3 write two rows and
         // then a total of 8.
         if (escritos > 1) AgregaFila(QStringLiteral("Saldo Total"), Formateado(total.ToDouble()));
         disponible = total.ToDouble();
         return true;
       }),
       paso([&] {
         ado::Recordset rs;
         db.AbrirRecordset(QStringLiteral("SELECT SUM(P.pendiente) AS PENDIENTE FROM "
                                          "VT_V_MV_INSUMOS_NPPENDIENTEud P "
                                          "INNER JOIN V_MV_CPTE C ON C.TC = P.TC AND "
                                          "C.IDCOMPROBANTE = P.IDCOMPROBANTE "
                                          "WHERE P.idarticulo = ") +
                               db.SQLValue(vb::Variant(recortado)) + QStringLiteral(" AND C.FINALIZADA = 0"),
                           rs);
         if (rs.State() == ado::adStateOpen && !rs.Eof()) {
           const vb::Variant suma = rs.Fields(QStringLiteral("PENDIENTE")).Value();
           // SUM over no rows still returns one row, with NULL in it, so testing Eof is not enough
           // to know that nothing is pending.
           if (!suma.IsNull()) {
             AgregaFila(QStringLiteral("Pedidos Pendientes."), vb::CStr(suma));
             disponible -= util::TextoANumero(suma);
           }
         }
         if (rs.State() == ado::adStateOpen) db.CierraRecordset(rs);
         return true;
       }),
       paso([&] {
         // Orders may exceed the stock: a total of 8 with 10 pending gives -2, shown as 0.
         if (disponible < 0) disponible = 0;
         AgregaFila(QStringLiteral("Stock Disponible"), Formateado(disponible));
         // The row just written is the one before the blank last row.
         NegritaFila(MSFlexGrid1.Rows() - 2, true);
         return true;
       }),
       paso([&] {
         ado::Recordset rs;
         // The newest delivery date among the article's purchase orders, whether or not anything
         // is still pending on them. The next step decides if it is shown.
         db.AbrirRecordset(QStringLiteral("SELECT TOP 1 C.FechaEntrega AS FECHA FROM "
                                          "C_MV_Cpte C with(nolock) INNER JOIN "
                                          "C_MV_CpteInsumos I with(nolock) ON C.TC = I.TC "
                                          "AND C.IdComprobante = "
                                          "I.IdComprobante AND C.Cuenta = I.Cuenta WHERE "
                                          "C.TC = 'OC' AND I.IDARTICULO = ") +
                               db.SQLValue(vb::Variant(recortado)) + QStringLiteral(" ORDER BY C.FechaEntrega DESC"),
                           rs);
         if (rs.State() == ado::adStateOpen && !rs.Eof()) fechaEntrega = QStringLiteral(" | ") + Texto(rs, "FECHA");
         if (rs.State() == ado::adStateOpen) db.CierraRecordset(rs);
         return true;
       }),
       paso([&] {
         // With nothing pending the date would belong to an order already met, so it is dropped.
         if (pedidoCompra == 0) fechaEntrega.clear();
         AgregaFila(QStringLiteral("O.Compra Pendientes"), Formateado(pedidoCompra) + fechaEntrega);
         return true;
       })});
}

// Gives the quantity on order for one deposit, in the article's unit. The procedure's row carries
// two units, and the one that matches picks the column to read; when neither does, the result is
// 0.
double frmDatosImagen::PedidoEnOtrasOCsxDeposito(QString& Unidad, QString& Articulo, QString& Deposito) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("EXEC DBO.TQ_OC_PENDIENTE ") +
                        db.SQLValue(vb::Variant(util::CodigoSQL(Articulo, 25))) + QStringLiteral(",") +
                        db.SQLValue(vb::Variant(util::CodigoSQL(vb::Trim(Deposito), 4))),
                    rs);
  // Thrown instead of returning 0, so that a failed query does not pass for an article with
  // nothing on order.
  if (rs.State() != ado::adStateOpen) throw vb::VbError(ado::adErrObjectClosed, QStringLiteral("TQ_OC_PENDIENTE"));
  double resultado = 0;
  if (!rs.Eof()) {
    const QString u = vb::Trim(Unidad);
    QString columna;
    if (vb::Trim(Texto(rs, "IdUnidad")).compare(u, Qt::CaseInsensitive) == 0) {
      columna = QStringLiteral("SUMACANTIDAD");
    } else if (vb::Trim(Texto(rs, "IdUnidadBase")).compare(u, Qt::CaseInsensitive) == 0) {
      columna = QStringLiteral("SUMACANTIDADud");
    }
    if (!columna.isEmpty()) resultado = util::TextoANumero(util::TextoCampo(rs.Fields(columna).Value()));
  }
  db.CierraRecordset(rs);
  // A negative sum counts as nothing pending, so one deposit cannot lower the total of the others.
  return resultado < 0 ? 0 : resultado;
}

void frmDatosImagen::MostrarImagen(QString& Articulo) {
  if (vb::Trim(Articulo).isEmpty()) return;
  // Thumbnail 3 is the one fitted into 200 x 240, so the panel does not open the full picture.
  // CarpetaImagenes is filled in Form_Load, which therefore has to run before.
  const QString ruta = util::RutaMiniatura(util::CarpetaImagenes(CarpetaImagenes), vb::Trim(Articulo), 3);
  QImage leida;
  if (!ruta.isEmpty() && QFileInfo(ruta).isFile()) leida = QImageReader(ruta).read();
  if (leida.isNull()) {
    // No thumbnail, or one that is no picture: the picture area is emptied, no
    // message.
    ImagenCargada = QImage();
    Picture1->clear();
    PicImagen->clear();
    return;
  }
  // Kept at its read size so that Form_Resize can scale from it again.
  ImagenCargada = leida;
  Picture1->setPixmap(QPixmap::fromImage(leida));
  Escalar_Imagen(ImagenCargada, PicImagen);
}

void frmDatosImagen::Escalar_Imagen(const QImage& Imagen, QLabel* Caja) { ui::Escalar_Imagen(Imagen, Caja); }

void frmDatosImagen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Form_Resize();
}

// Lays the parts out from top to bottom, each placed from the new geometry of the one above, so
// the order of the lines matters. In a window 400 pixels high the picture gets 120, the buttons
// start at 121, the grid at 146 with a height of 180, and the notes at 327.
void frmDatosImagen::Form_Resize() {
  const int W = width() * kTwips, H = height() * kTwips;
  // Leaves 20 pixels free at the right. A window narrower than that gives a negative width, which
  // Ancho ignores. The grid and the notes then copy this width.
  data::IgnoraErrores([&] { Ancho(Picture1, W - 300); });
  data::IgnoraErrores([&] { Ancho(VistaGrilla, Picture1->width() * kTwips); });
  data::IgnoraErrores([&] { Ancho(TxtNotas, Picture1->width() * kTwips); });
  data::IgnoraErrores([&] { Alto(Picture1, H * 30 / 100); });
  data::IgnoraErrores([&] { Alto(PicImagen, Picture1->height() * kTwips); });
  const int bajoImagen = (Picture1->y() + Picture1->height()) * kTwips + 20;
  data::IgnoraErrores([&] { Arriba(cmdFichaStock, bajoImagen); });
  data::IgnoraErrores([&] { Arriba(CmdVer, cmdFichaStock->y() * kTwips); });
  data::IgnoraErrores([&] { Arriba(VistaGrilla, bajoImagen + cmdFichaStock->height() * kTwips); });
  data::IgnoraErrores([&] { Alto(VistaGrilla, H * 45 / 100); });
  data::IgnoraErrores([&] { Arriba(TxtNotas, (VistaGrilla->y() + VistaGrilla->height()) * kTwips + 20); });
  data::IgnoraErrores([&] { Alto(TxtNotas, H * 25 / 100); });
  data::IgnoraErrores([&] {
    const double ancho = VistaGrilla->width() * kTwips;
    // The same split as in DisenaGrilla. Both must change together, or the columns would jump when
    // the next article loads.
    MSFlexGrid1.SetColWidth(1, static_cast<int>(std::lround(ancho / 2 - 200)));
    MSFlexGrid1.SetColWidth(2, static_cast<int>(std::lround(ancho / 2 - 100)));
  });
  // Scales from the kept image and not from the one on show, so repeated resizing does not wear
  // the picture down.
  if (!ImagenCargada.isNull()) Escalar_Imagen(ImagenCargada, PicImagen);
}

void frmDatosImagen::cmdFichaStock_Click() {
  // Tests ArticuloFicha and not ArticuloActual, which Inicializa empties.
  if (vb::Trim(ArticuloFicha).isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Debe seleccionar un articulo"), ui::vbOKOnly);
    return;
  }
  std::int64_t tarea = 0;
  ModGlobal::MenuExes(QStringLiteral("SHELL:") + kProgramaFichaStock, QStringLiteral("@IDARTICULO=") + ArticuloFicha,
                      tarea);
}

void frmDatosImagen::CmdVer_Click() {
  // An article without a picture path does nothing here, without a message.
  if (RutaImagenArticulo.isEmpty()) return;
  // Lives on the stack, which is enough because ShowModal is the last use and the viewer goes when
  // the method ends.
  FrmImgNew visor(this);
  visor.pImagen = RutaImagenArticulo;
  visor.Form_Load();
  ui::Operador::Actual().ShowModal(&visor, QStringLiteral("FrmImgNew"));
}

// ---------------------------------------------------------------- the
// program's one panel

namespace {
// A QPointer turns null by itself when the panel is destroyed, so a panel deleted on closing is
// not used again.
QPointer<frmDatosImagen>& Unico() {
  static QPointer<frmDatosImagen> panel;
  return panel;
}
}  // namespace

frmDatosImagen& PanelDatosImagen::Panel() {
  QPointer<frmDatosImagen>& p = Unico();
  if (!p) {
    // Made without a parent, so no other window destroys it; it goes through its own close or
    // through Descarta.
    p = new frmDatosImagen();
    // Its own close box unloads it; the next use makes it anew.
    p->setAttribute(Qt::WA_DeleteOnClose);
    p->Form_Load();
  }
  return *p;
}

// Asks without creating, unlike Panel(), so a caller can leave a closed panel closed.
bool PanelDatosImagen::Existe() { return !Unico().isNull(); }

// Deleting a null pointer does nothing, so it may be called with no panel. The panel's closeEvent
// does not run on this path, so its form parameters are not saved.
void PanelDatosImagen::Descarta() { delete Unico().data(); }

}  // namespace articles

/*
 * Builds and fills a window that lists the articles sharing sales vouchers with a given one. The
 * menu entry stores the article code in the window and runs its load, which resets the grid,
 * writes the heading, runs one grouped query and adds a row per record. The menu object watches
 * the window through a QPointer and closing deletes the window, so a later call either reloads the
 * open one or creates another. The code must be set before the load, and the grid reset before it
 * is filled.
 */
#include "articles/widgets/FrmArtRelacionadosVenta.h"

#include <QApplication>
#include <QGuiApplication>
#include <QShortcut>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"

namespace articles {

namespace {

// Design measures are in twips, 15 to a pixel, and become whole pixels here: 11835 gives a width
// of 789 and 5760 a height of 384.
constexpr int kTwips = 15;
// The client area at design: the heading, the grid below it and the button row under the grid.
constexpr int kAnchoDiseno = 11835 / kTwips;
constexpr int kAltoDiseno = 5760 / kTwips;
constexpr int kTopGrilla = 1080 / kTwips;
constexpr int kAltoGrilla = 4095 / kTwips;
constexpr int kLeftSalir = 4680 / kTwips;
// The gap between grid and button: the grid ends at 1080 + 4095 = 5175 and the button starts at
// 5280, so 105 twips or 7 pixels.
constexpr int kSeparacionSalir = (5280 - 1080 - 4095) / kTwips;

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

struct Columna {
  const char* titulo;
  int ancho;
};
// One entry per grid column, seven as InicializaGrid expects. Column 0 is the untitled row number;
// the other six must keep the order of kCampos in MostrarRelacionadosArt.
constexpr Columna kColumnas[] = {{"", 500},           {"Idarticulo", 2000}, {"Descripcion", 4000},
                                 {"Descripcion Abrev.", 1500}, {"Precio2", 1500}, {"Stock", 1500},
                                 {"Referencias", 1500}};

}  // namespace

FrmArtRelacionadosVenta::FrmArtRelacionadosVenta(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FrmArtRelacionadosVenta"));
  setWindowTitle(QStringLiteral("Articulos Relacionados por Venta"));
  LblArt = new QLabel(this);
  LblArt->setObjectName(QStringLiteral("LblArt"));
  LblArt->setAlignment(Qt::AlignCenter);
  LblArt->setAutoFillBackground(true);
  LblArt->setStyleSheet(QStringLiteral("QLabel { background: #414141; color: white; }"));
  QFont f(QStringLiteral("Calibri"));
  f.setPointSizeF(8.25);
  LblArt->setFont(f);
  LblArt->setGeometry(0, 0, kAnchoDiseno, 1095 / kTwips);
  MSFlexGrid1 = new ui::FlexGridView(this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  MSFlexGrid1->setGeometry(0, kTopGrilla, kAnchoDiseno, kAltoGrilla);
  CmdSalir = new QPushButton(QStringLiteral("Salir"), this);
  CmdSalir->setObjectName(QStringLiteral("CmdSalir"));
  CmdSalir->setGeometry(kLeftSalir, 5280 / kTwips, 2175 / kTwips, 375 / kTwips);
  connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
  // Esc closes the list, as its "Salir" does, from any of its controls.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, [this] { CmdSalir_Click(); });
  resize(kAnchoDiseno, kAltoDiseno);
}

// The heading and the grid take the whole width; the grid the height left between the heading and
// the button row; the button keeps its place from the centre.
void FrmArtRelacionadosVenta::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int w = width(), h = height();
  LblArt->setGeometry(0, 0, w, LblArt->height());
  const int altoBoton = CmdSalir->height();
  // The last term is the margin under the button, 384 - 377 = 7. At the design height the grid
  // gets 384 - 72 - 7 - 25 - 7 = 273, its design height; a very low window gives 0, not a negative
  // height.
  const int altoGrilla = std::max(0, h - kTopGrilla - kSeparacionSalir - altoBoton - (kAltoDiseno - 5655 / kTwips));
  MSFlexGrid1->setGeometry(0, kTopGrilla, w, altoGrilla);
  // Half of the extra width moves the button: at 989 pixels wide it goes to 312 + 100 = 412.
  CmdSalir->move(std::max(0, kLeftSalir + (w - kAnchoDiseno) / 2), kTopGrilla + altoGrilla + kSeparacionSalir);
}

// Going back to two rows also drops the list of the previous article, which a reload needs because
// the filling only adds rows.
void FrmArtRelacionadosVenta::InicializaGrid() {
  ui::FlexGrid& g = MSFlexGrid1->Grid();
  g.Clear();
  g.SetCols(7);
  g.SetRows(2);
  g.SetFixedRows(1);
  g.SetFixedCols(0);
  for (int c = 0; c < 7; ++c) {
    g.SetTextMatrix(0, c, QString::fromLatin1(kColumnas[c].titulo));
    g.SetColWidth(c, kColumnas[c].ancho);
  }
}

// The code is matched as a contained text, so "12" also takes in "3124". Pairs are counted before
// HAVING drops those under two: one voucher with the article on two lines and another article on
// two lines gives 2 x 2 = 4 and is enough to list the latter.
QString FrmArtRelacionadosVenta::ConsultaRelacionados(const QString& articulo) {
  // The count is of line pairs of one voucher: an article on two lines counts twice.
  return QStringLiteral(
             "SELECT b2.idarticulo, a.descripcion, a.descripabrev, ROUND(a.precio2, 2) AS precio2, s.stock, "
             "COUNT(*) AS referencias "
             "FROM v_mv_cpteinsumos b1 with(nolock) "
             "LEFT OUTER JOIN v_mv_cpte cb1 with(nolock) ON cb1.tc = b1.tc AND cb1.idcomprobante = b1.idcomprobante "
             "INNER JOIN v_mv_cpteinsumos b2 with(nolock) ON b2.tc = b1.tc AND b2.idcomprobante = b1.idcomprobante "
             "AND b2.idarticulo <> b1.idarticulo "
             "LEFT OUTER JOIN v_ma_Articulos a with(nolock) ON a.idarticulo = b2.idarticulo "
             "LEFT OUTER JOIN view_stock s ON s.idarticulo = a.idarticulo "
             "WHERE LTRIM(RTRIM(b1.idarticulo)) LIKE ") +
         Db().SQLValue(vb::Variant(QStringLiteral("%") + articulo + QStringLiteral("%"))) +
         QStringLiteral(
             " AND b2.idarticulo <> '*' "
             "AND (b1.tc LIKE 'tkfc' OR b1.tc LIKE 'tk' OR b1.tc LIKE 'fp' OR b1.tc LIKE 'fc') "
             "AND cb1.cuenta NOT IN (SELECT c.codigo FROM ma_cuentasadic c with(nolock) "
             "LEFT OUTER JOIN v_ta_categoria t with(nolock) ON t.idcategoria = c.idcategoria "
             "WHERE t.descripcion LIKE '%sucursal%') "
             "GROUP BY b2.idarticulo, a.descripcion, a.descripabrev, ROUND(a.precio2, 2), s.stock "
             "HAVING COUNT(*) >= 2 "
             "ORDER BY COUNT(*) DESC, b2.idarticulo");
}

void FrmArtRelacionadosVenta::MostrarRelacionadosArt(const QString& articulo) {
  data::DB_Dll& db = Db();
  const QString descripcion = util::TextoCampo(db.DatosTabla(QStringLiteral("V_MA_ARTICULOS"), util::CodigoSQL(articulo, 25),
                                            QStringLiteral("Descripcion"), QStringLiteral("Idarticulo")));
  LblArt->setText(QStringLiteral("Ventas Relacionados al Articulo ") + articulo + QStringLiteral("\r\n") + descripcion +
                  QStringLiteral("\r\n") + QStringLiteral(" El stock informado corresponde a la suma de todos los depositos"));
  ado::Recordset rs;
  db.AbrirRecordset(ConsultaRelacionados(articulo), rs);
  // A failed query has been reported by the access layer: the grid stays with its header.
  if (rs.State() != ado::adStateOpen) return;
  ui::FlexGrid& g = MSFlexGrid1->Grid();
  static const char* const kCampos[] = {"IdArticulo", "Descripcion", "Descripabrev", "Precio2", "Stock", "referencias"};
  // A row is added before each write, so the blank one from the reset moves down: three records
  // end with five rows, the header, rows 1 to 3 and a blank row 4.
  for (int k = 1; !rs.Eof(); ++k, rs.MoveNext()) {
    g.SetRows(g.Rows() + 1);
    g.SetTextMatrix(k, 0, QString::number(k));
    for (int c = 0; c < 6; ++c) g.SetTextMatrix(k, c + 1, util::TextoCampo(rs.Fields(QString::fromLatin1(kCampos[c])).Value()));
  }
  db.CierraRecordset(rs);
}

void FrmArtRelacionadosVenta::Form_Load() {
  InicializaGrid();
  MostrarRelacionadosArt(jArt);
  // Colours and fonts only: a window without them still works.
  data::IgnoraErrores([this] { forms::AplicarEstiloFormulario(this); });
}

void RelacionadosVentana::ArticulosRelacionados(const QString& jArt) {
  if (!ventana_) {
    ventana_ = new FrmArtRelacionadosVenta;
    ventana_->setAttribute(Qt::WA_DeleteOnClose);
  }
  // Read before the window is shown, since afterwards it would be true for no window. One that is
  // already open keeps the place the user gave it.
  const bool nueva = !ventana_->isVisible();
  ventana_->jArt = jArt;
  ventana_->Form_Load();
  // A window opened anew comes centred on the screen of the window it was opened from, below the
  // menu bar rather than over it.
  if (nueva) {
    // Asked before show(), while the opener is still the active window. With no active window the
    // primary screen serves.
    QWidget* desde = QApplication::activeWindow();
    QScreen* pantalla = desde && desde->screen() ? desde->screen() : QGuiApplication::primaryScreen();
    if (pantalla) {
      QRect marco = ventana_->frameGeometry();
      marco.moveCenter(pantalla->availableGeometry().center());
      ventana_->move(marco.topLeft());
    }
  }
  ventana_->show();
  ventana_->activateWindow();
}

}  // namespace articles

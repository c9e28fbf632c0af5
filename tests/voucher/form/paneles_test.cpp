// The stock level of an accepted article in the sales voucher window on the demo company, on
// both engines: the minimum and maximum of the row's deposit (with the seasonal pair inside its
// season), the level colour of the cell, the quantity in the base unit, and the article code cell
// painting itself when the stock is shown in consultations.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QColor>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "platform/ui/widgets/AjusteImagen.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/VentanaVentas.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ChequeosFamiliaStock.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/PanelInfoArticulo.h"

using voucher::FrmMvVentas;
namespace A = ::ColArticulos;

namespace {

// The three channels are equal, so the value is white whichever order an OleColor stores them in.
constexpr ui::OleColor kBlanco = 0xFFFFFF;

// Runs its tests once per engine, with a fresh database, session and window for each test. A test
// puts an article in row 1 through Valida, which runs the stock check straight on the grid and
// returns the colour of the code cell, then reads the hidden columns of that row with N.
class StockDeposito : public ::testing::TestWithParam<qxtest::Motor> {
 public:
  void SetUp() override {
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    qxtest::DefinicionBase d;
    d.demo = true;
    // The three articles share the ordinary pair 10 and 80 in deposit 2, so a minimum of 30 or a
    // maximum of 300 can come from the seasonal columns alone. The deposit is stored padded to
    // four characters while the window's field is given a plain "2", so the check has to match the
    // two forms.
    d.filas = {
        QStringLiteral("INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo) VALUES "
                       "('MIN1', '   2', 10, 80)"),
        QStringLiteral("INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo, DDMM_DESDE, DDMM_HASTA, "
                       "Minimo_DDMM, Maximo_DDMM) VALUES ('TEMP', '   2', 10, 80, '01/06', '31/08', 30, 300)"),
        QStringLiteral("INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo, DDMM_DESDE, DDMM_HASTA, "
                       "Minimo_DDMM, Maximo_DDMM) VALUES ('VERA', '   2', 10, 80, '01/12', '28/02', 30, 300)"),
    };
    QX_BASE_TEMPORAL(creada, GetParam(), d);
    // The member keeps the database alive after SetUp returns; the session and the window opened
    // below go on using it until TearDown.
    base = std::move(creada);
    qxtest::AbreSesionVentas(*base);
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    w = qxtest::VentanaVentas();
    w->PoneCampo(QStringLiteral("Fecha"), Fecha(15, 1));
    w->PoneCampo(QStringLiteral("IdDeposito"), QStringLiteral("2"));
    // Entry n holds n * 100, so a painted colour names the level that was picked: 300 is entry 3.
    // The values are texts, so the check also has to turn them into numbers.
    for (int i = 1; i <= 4; ++i) w->Inicio.StkNivel[static_cast<size_t>(i)] = vb::Variant(QString::number(i * 100));
    g = w->MSFlexGrid2;
    // The hidden columns used by the check lie far to the right. The grid is widened when it is
    // too narrow and is not cut when it is already wider.
    if (g->Cols() < A::kColumnas) g->SetCols(A::kColumnas);
    g->SetRows(2);
  }
  // The reverse of SetUp: the window goes first, while the session state and the database it works
  // with still exist. The pointer g dangles once the window is destroyed.
  void TearDown() override {
    w.reset();
    ModGlobal::Estado().Reset();
    base.reset();
  }
  // Takes the current year, so the cases depend on day and month alone. A day that the year lacks,
  // such as 29 February in a common year, would give an empty text.
  static QString Fecha(int dia, int mes) { return QDate(QDate::currentDate().year(), mes, dia).toString(QStringLiteral("dd/MM/yyyy")); }
  // Row 1 with the article, its stock and quantity, checked from the code cell; the colour painted.
  ui::OleColor Valida(const QString& articulo, double stock, const QString& cantidad = QStringLiteral("2")) {
    g->SetTextMatrix(1, A::Codigo, articulo);
    g->SetTextMatrix(1, A::AuxStockDisponible, QString::number(stock));
    g->SetTextMatrix(1, A::Cantidad, cantidad);
    g->SetRow(1);
    g->SetCol(A::Codigo);
    // A marker that differs from the levels 100 to 400 and from white: reading 7 back means that
    // the check painted nothing.
    g->SetCellBackColor(7);
    // The check gets the header fields (date, deposit, point of sale) by name through this
    // function, so a test changes them with PoneCampo before calling Valida.
    voucher::ChequeosFamiliaStock(w->Cpte()).ValidaStockMinMaxDeposito(*g, [&](const QString& c) { return w->TextoCampo(c); });
    // CellBackColor below reads the current cell; if the check left another column current, the
    // colour returned would belong to the wrong cell.
    EXPECT_EQ(g->Col(), A::Codigo) << "the current column is restored";
    return g->CellBackColor();
  }
  double N(int col) const { return util::TextoANumero(g->TextMatrix(1, col)); }
  // The check writes the pair into the row and a later one can reuse it, so cases that must start
  // without a minimum call this first.
  void VaciaMinMax() {
    g->SetTextMatrix(1, A::AuxPuntoPedido, QString());
    g->SetTextMatrix(1, A::AuxPuntoMaximo, QString());
  }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<FrmMvVentas> w;
  // Not owned: it points at the window's article grid and is valid from SetUp until TearDown
  // releases w.
  ui::FlexGrid* g = nullptr;
};

TEST_P(StockDeposito, TheCellTakesTheColourOfTheStockLevel) {
  struct Caso {
    const char* articulo;
    double stock;
    ui::OleColor color;
  } casos[] = {
      {"MIN1", 15, 200},  // above the minimum
      {"MIN1", 5, 300},   // below it
      {"MIN1", 10, 400},  // exactly at it
      {"NADA", 3, 100},   // no minimum anywhere, stock on hand
      {"NADA", 0, 400},   // no minimum, no stock
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.articulo) + " " + std::to_string(c.stock));
    // Without this, NADA would be judged by the 10 left from MIN1: a stock of 3 would count as
    // below the minimum and give 300 instead of 100.
    VaciaMinMax();
    EXPECT_EQ(Valida(QString::fromLatin1(c.articulo), c.stock), c.color);
    EXPECT_DOUBLE_EQ(N(A::AuxStockDisponible), c.stock);
  }
  // This run also prepares the last check of the test: it leaves 10 in the row, so 5 of NADA gives
  // 300, where a cleared row would give 100 for stock on hand.
  VaciaMinMax();
  Valida(QStringLiteral("MIN1"), 15);
  EXPECT_DOUBLE_EQ(N(A::AuxPuntoPedido), 10);
  EXPECT_DOUBLE_EQ(N(A::AuxPuntoMaximo), 80);
  // An article without a row keeps the minimum an earlier check left in the row.
  EXPECT_EQ(Valida(QStringLiteral("NADA"), 5), 300u);
}

// TEMP's season runs forward within a year, so 15 July takes 30 and 300 and 15 September falls
// back to 10 and 80. VERA's starts on 01/12 and ends on 28/02: with both read in one year the
// start comes after the end and no date lies between them, which is why January and December both
// give the ordinary pair.
TEST_P(StockDeposito, TheSeasonalPairAppliesOnlyInsideItsSeason) {
  struct Caso {
    const char* articulo;
    int dia, mes;
    double minimo, maximo;
  } casos[] = {
      {"TEMP", 15, 7, 30, 300},  // inside June to August
      {"TEMP", 15, 9, 10, 80},
      {"VERA", 15, 1, 10, 80},   // December to February never applies
      {"VERA", 20, 12, 10, 80},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.articulo) + " " + std::to_string(c.mes));
    w->PoneCampo(QStringLiteral("Fecha"), Fecha(c.dia, c.mes));
    // Otherwise the pair of the case before could still be in the row and pass for this one's.
    VaciaMinMax();
    Valida(QString::fromLatin1(c.articulo), 20);
    EXPECT_DOUBLE_EQ(N(A::AuxPuntoPedido), c.minimo);
    EXPECT_DOUBLE_EQ(N(A::AuxPuntoMaximo), c.maximo);
  }
}

// With a coefficient of 12 and a quantity of 3, "*" gives 3 * 12 = 36 and "/" gives 3 / 12 = 0.25.
// A row already in the base unit keeps its 3 whatever the coefficient, and so does a row whose
// coefficient type is neither sign.
TEST_P(StockDeposito, TheQuantityIsKeptInTheBaseUnit) {
  struct Caso {
    const char* unidad;
    const char* tipo;
    double cantidadUD;
  } casos[] = {{"1", "*", 3}, {"2", "*", 36}, {"2", "/", 0.25}, {"2", "?", 3}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.unidad) + c.tipo);
    g->SetTextMatrix(1, A::UD, QString::fromLatin1(c.unidad));
    // Padded on purpose while the row's unit is a plain "1": the first case gives 3 and not 36
    // only if the two are taken as the same unit.
    g->SetTextMatrix(1, A::AuxIdUnidadBase, QStringLiteral("   1"));
    g->SetTextMatrix(1, A::AuxCoeficiente, QStringLiteral("12"));
    g->SetTextMatrix(1, A::AuxTipoCoeficiente, QString::fromLatin1(c.tipo));
    Valida(QStringLiteral("MIN1"), 15, QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(N(A::AuxCantidadUD), c.cantidadUD);
  }
}

TEST_P(StockDeposito, PointOfSale9990AndBlankColoursAreLeftAlone) {
  w->PoneCampo(QStringLiteral("sucursal"), QStringLiteral("9990"));
  // The information panel stays out (it also writes column 77 when a cell is entered).
  w->Comprobante.RecorriendoGrilla = true;
  EXPECT_EQ(Valida(QStringLiteral("MIN1"), 15), 7u) << "nothing painted";
  EXPECT_TRUE(g->TextMatrix(1, A::AuxPuntoPedido).isEmpty());
  EXPECT_TRUE(g->TextMatrix(1, A::AuxCantidadUD).isEmpty());
  w->Comprobante.RecorriendoGrilla = false;

  // An ordinary point of sale lets the check paint again, so the white below comes from the colour
  // setting and not from a skipped check.
  w->PoneCampo(QStringLiteral("sucursal"), QStringLiteral("1"));
  // Entry 2 is the one that a stock of 15 over a minimum of 10 picks, so it is the entry to blank
  // here.
  w->Inicio.StkNivel[2] = vb::Variant(0);
  EXPECT_EQ(Valida(QStringLiteral("MIN1"), 15), kBlanco) << "a colour of 0 paints white";
  w->Inicio.StkNivel[2] = vb::Variant(QStringLiteral(" "));
  EXPECT_EQ(Valida(QStringLiteral("MIN1"), 15), kBlanco) << "a missing key paints white";
}

// Here the check is reached through the window's own validation of a typed code, not called
// directly as in Valida. The colour must appear when MostrarStockEnConsultas is on and the cell
// must keep its marker when it is off.
TEST_P(StockDeposito, AnAcceptedArticlesCellTakesItsStockColour) {
  w->Inicio.AlicIvaGeneral = 21;
  w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("1.3.0001"));
  w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("1"));
  w->PoneCampo(QStringLiteral("CLASEPR"), QStringLiteral("1"));
  // Replaces the fixture's deposit 2: the minimum of 150 expected below belongs to the demo's
  // deposit 1.
  w->PoneCampo(QStringLiteral("IdDeposito"), QStringLiteral("1"));
  w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
  for (bool mostrar : {false, true}) {
    SCOPED_TRACE(mostrar);
    w->Inicio.MostrarStockEnConsultas = mostrar;
    // Both passes start from a heading and one line, with the marker put back in the code cell, so
    // the second does not read what the first left.
    g->SetRows(2);
    g->SetRow(1);
    g->SetCol(A::Codigo);
    g->SetCellBackColor(7);
    // The edit box is set for the code column before it gets its text, so that the validation
    // takes the "1" as an article code.
    w->gCmnCpte().TextPropiedades(w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), A::Codigo);
    qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(QStringLiteral("1"));
    w->CampoValida(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
    // Accepting an article can move the current cell, and the colour is read from the current one.
    g->SetRow(1);
    g->SetCol(A::Codigo);
    // The demo's 120 on hand stand below the deposit's minimum of 150.
    EXPECT_EQ(g->CellBackColor(), mostrar ? 300u : 7u);
    if (mostrar) {
      EXPECT_DOUBLE_EQ(N(A::AuxPuntoPedido), 150);
    }
  }
}

// ------------------------------------------------------------------ pictures

TEST(ImagenArticulo, APictureShrinksToFitItsBoxKeepingItsProportions) {
  // w and h are the picture, fw and fh the size it must get, x and y the margins that centre it in
  // a box of 3015 by 3495. For 6000 x 2000 the height is 2000 * 3015 / 6000 = 1005 and y is (3495
  // - 1005) / 2 = 1245. For 3500 x 3600 the height step gives a width of about 3398, still over
  // 3015, so a width step follows and brings the height to about 3101.1.
  struct Caso {
    float w, h, fw, fh, x, y;
  } casos[] = {
      {6000, 2000, 3015, 1005, 0, 1245},       // one width step
      {5000, 5000, 3015, 3015, 0, 240},        // both too big, w not below h: width first
      {2000, 6000, 1165, 3495, 925, 0},        // only the height
      {3500, 3600, 3015, 3101.1f, 0, 196.9f},  // height step, then still too wide
      {1000, 800, 1000, 800, 1007.5f, 1347.5f},  // never enlarged
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    float w = c.w, h = c.h, bw = 3015, bh = 3495, fw = 0, fh = 0;
    ui::AjustaImagenProporcional(w, h, bw, bh, fw, fh);
    EXPECT_NEAR(fw, c.fw, 0.2);
    EXPECT_NEAR(fh, c.fh, 0.2);
    EXPECT_NEAR((bw - fw) / 2, c.x, 0.2);
    EXPECT_NEAR((bh - fh) / 2, c.y, 0.2);
  }
  // The proportion would divide by lado. otro starts at 50 so that the 0 expected below must have
  // been written by the call.
  float lado = 0, otro = 50, reduccion = 10;
  ui::ReduceProporcional(lado, otro, reduccion);
  EXPECT_FLOAT_EQ(otro, 0) << "a side of 0 gives no proportion";
}

TEST_P(StockDeposito, TheArticlesThumbnailIsShownAndNothingOutsideTheFolderIsRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir(dir.path()).mkpath(QStringLiteral("img/thumbs3"));
  // Smaller than the 200 x 100 box, so it is not scaled: centred, it covers x from 80 to 119 and y
  // from 40 to 59. The point (100, 50) is therefore inside it and (5, 5) outside.
  QImage rojo(40, 20, QImage::Format_RGB32);
  rojo.fill(Qt::red);
  ASSERT_TRUE(rojo.save(dir.path() + QStringLiteral("/img/thumbs3/1.bmp")));
  // A picture one level above the thumbnails: a code with "../" must not reach it.
  ASSERT_TRUE(rojo.save(dir.path() + QStringLiteral("/img/fuera.bmp")));
  w->Inicio.RutaImagenes = dir.path() + QStringLiteral("/img/");
  // Gives the company box a picture to draw when an article has none; the loop below expects
  // PicEmpre to hold one.
  w->InfoArticulo().ImagenEmpresa = QImage(10, 10, QImage::Format_RGB32);
  w->InfoArticulo().ImagenEmpresa.fill(Qt::blue);
  // The window is not shown in this test, so the boxes get their size by hand; the pixel positions
  // checked below depend on it.
  qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->resize(200, 100);
  qxtest::Control<QLabel>(*w, QStringLiteral("PicEmpre"))->resize(200, 100);

  w->InfoArticulo().MostrarImagen(QStringLiteral("1"));
  EXPECT_FALSE(qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->isHidden());
  ASSERT_FALSE(qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->pixmap().isNull());
  const QImage dibujada = qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->pixmap().toImage();
  EXPECT_EQ(dibujada.pixelColor(100, 50), QColor(Qt::red)) << "drawn centred at its own size";
  // Outside the picture the box is cleared to its own ground, covering the company name.
  EXPECT_EQ(dibujada.pixelColor(5, 5), qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->palette().color(QPalette::Window));

  // Climbing with slashes, with backslashes, from inside a subfolder, and an absolute path. The
  // file fuera.bmp does exist, so the first code would find a picture if the path were simply
  // joined.
  for (const char* codigo : {"../fuera", "..\\fuera", "a/../../fuera", "/etc/passwd"}) {
    SCOPED_TRACE(codigo);
    EXPECT_TRUE(w->InfoArticulo().RutaThumbnail(QString::fromLatin1(codigo)).isEmpty());
    // MostrarImagen skips an article equal to the last one shown. Forgetting it, and making the
    // box visible again, means that the hidden box checked below is the work of this call.
    w->Inicio.UltimoArticuloImagen.clear();
    qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->setVisible(true);
    w->InfoArticulo().MostrarImagen(QString::fromLatin1(codigo));
    EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->isHidden()) << "the company logo shows";
    EXPECT_TRUE(w->InfoArticulo().ImagenArticulo.isNull());
    ASSERT_FALSE(qxtest::Control<QLabel>(*w, QStringLiteral("PicEmpre"))->pixmap().isNull());
  }
  // The same article again reads nothing; with "Ver Mas Info" ticked the logo stays in view.
  w->InfoArticulo().MostrarImagen(QStringLiteral("1"));
  qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->setChecked(true);
  w->InfoArticulo().MostrarImagen(QStringLiteral("1"));
  EXPECT_FALSE(qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->isHidden()) << "the same article: nothing changes";
  // A different code is looked up again even with the box ticked; it has no thumbnail, so the
  // article's picture gives way.
  w->InfoArticulo().MostrarImagen(QStringLiteral("2"));
  EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->isHidden());
}

// The company logo ("logo.jpg" in the images folder, shown as the window comes to the front) is
// drawn into its box, fitted and centred over the box's own ground, which covers the company
// labels: drawn again when the box gets its size, and gone with the file.
TEST_P(StockDeposito, TheCompanyLogoCoversTheCompanyLabelsAtTheSizeOfItsBox) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage logo(60, 30, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(dir.path() + QStringLiteral("/logo.jpg")));
  w->Inicio.RutaImagenes = dir.path() + QStringLiteral("/");
  // Activated before it is shown, so the logo is read while the box may not have its final size;
  // the rounds of events below let the layout settle and the logo be drawn again.
  w->Form_Activate();
  w->show();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  ASSERT_FALSE(qxtest::Control<QLabel>(*w, QStringLiteral("PicEmpre"))->isHidden());
  const QSize caja = qxtest::Control<QLabel>(*w, QStringLiteral("PicEmpre"))->size();
  ASSERT_GT(caja.width(), 60);
  EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("PicEmpre"))->geometry().contains(qxtest::Control<QLabel>(*w, QStringLiteral("LblEmpresa"), 1)->geometry().center())) << "it lies over the labels";
  const QImage dibujada = qxtest::Control<QLabel>(*w, QStringLiteral("PicEmpre"))->pixmap().toImage();
  EXPECT_EQ(dibujada.size(), caja) << "drawn at its box's size, once the window is laid out";
  const QColor centro = dibujada.pixelColor(caja.width() / 2, caja.height() / 2);
  // JPEG is lossy, so the red is checked by limits and not as an exact colour.
  EXPECT_GT(centro.red(), 200);
  EXPECT_LT(centro.green(), 60);
  EXPECT_EQ(dibujada.pixelColor(1, 1), qxtest::Control<QLabel>(*w, QStringLiteral("PicEmpre"))->palette().color(QPalette::Window)) << "its ground covers the labels";

  QFile::remove(dir.path() + QStringLiteral("/logo.jpg"));
  // The second activation has to look at the folder again: a logo kept from the first would leave
  // PicEmpre in view and ImagenEmpresa filled.
  w->Form_Activate();
  EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("PicEmpre"))->isHidden()) << "without the file the company labels show";
  EXPECT_TRUE(w->InfoArticulo().ImagenEmpresa.isNull());
}

}  // namespace

// Runs the TEST_P cases once for each entry of kMotores; the ImagenArticulo test is a plain TEST
// with no database and runs once.
INSTANTIATE_TEST_SUITE_P(Motores, StockDeposito, qxtest::kMotores, qxtest::NombreMotorParam);

// The stock section and the picture of the article information panel on both engines: balances by
// deposit, their total, pending sales orders, available stock never below 0, pending purchase
// orders of each deposit in the article's unit (TQ_OC_PENDIENTE) with the latest delivery date;
// and the thumbnail and the image viewer.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>

#include "articles/Articulos.h"
#include "articles/widgets/FrmImgNew.h"
#include "articles/widgets/frmDatosImagen.h"
#include "common/sql/Formatos.h"
#include "platform/util/Valores.h"
#include "platform/util/Imagenes.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"

namespace {

using articulostest::BaseArticulos;

// Codes as the program stores them (util::CodigoSQL).
const QString kArt = util::CodigoSQL(QStringLiteral("A1"), 25);

// The quantity goes into the statement unquoted, so it must be a number with a decimal point.
// Article and deposit are written in their padded stored form, 25 and 4 wide.
QString Saldo(const char* deposito, const char* cantidad) {
  return QStringLiteral("INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD, CANTIDADKG) VALUES ('%1', '%2', %3, 0)")
      .arg(kArt, util::CodigoSQL(QString::fromLatin1(deposito), 4), QString::fromLatin1(cantidad));
}
// Returns two statements, header and line, parted by a line break that Separa() later splits.
// `pendiente` is the part still to come and `cantidad` the whole order, so an order of 6 with 4
// pending adds 4. `finalizado` other than 0 closes the order, and then none of it counts.
QString OrdenCompra(const char* numero, const char* entrega, const char* deposito, const char* unidad, const char* base,
                    const char* cantidad, const char* pendiente, int finalizado = 0) {
  return QStringLiteral("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FECHA, FECHAENTREGA, FINALIZADO) VALUES ('OC', '%1', "
                        "'P1', '01/03/2025', '%2', %3)")
             .arg(QString::fromLatin1(numero), QString::fromLatin1(entrega))
             .arg(finalizado) +
         QStringLiteral("\nINSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, CUENTA, IDARTICULO, IDUNIDAD, IDUNIDADBASE, CANTIDAD, "
                        "CANTIDADUD, CANTIDADAFACTURAR, IDDEPOSITO) VALUES ('OC', '%1', 'P1', '%2', '%3', '%4', %5, %5, %6, '%7')")
             .arg(QString::fromLatin1(numero), kArt, QString::fromLatin1(unidad), QString::fromLatin1(base),
                  QString::fromLatin1(cantidad), QString::fromLatin1(pendiente), util::CodigoSQL(QString::fromLatin1(deposito), 4));
}
// Header and line again in one text. There is no separate pending quantity here: an open order
// counts in full, a finished one not at all.
QString Pedido(const char* numero, const char* cantidad, int finalizada = 0) {
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, FINALIZADA) VALUES ('NP', '%1', 0, "
                        "'01/03/2025', 'C1', %2)")
             .arg(QString::fromLatin1(numero))
             .arg(finalizada) +
         QStringLiteral("\nINSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, CANTIDADUD) VALUES "
                        "('NP', '%1', 0, '%2', %3, %3)")
             .arg(QString::fromLatin1(numero), kArt, QString::fromLatin1(cantidad));
}

// Makes one list entry per statement; the values used here contain no line break, so nothing is
// cut inside a text.
QStringList Separa(const QStringList& filas) {
  QStringList r;
  for (const QString& f : filas) r << f.split(QLatin1Char('\n'));
  return r;
}

// Passes the expected amounts through FmtMoneda, so that the tests do not fix its format. The
// pending sales orders are compared as plain text, such as "3".
QString F(double v) { return vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(v)))); }

class PanelStock : public BaseArticulos {
 protected:
  // Hides the base class's Abre() and adds the article A1 to whatever rows a test gives, so that
  // its unit, UN by default, is there to compare with the units of the purchase orders.
  void Abre(const QStringList& filas, const char* unidad = "UN") {
    QStringList todas = Separa(filas);
    todas << QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD) VALUES ('%1', 'ART', '%2')")
                 .arg(kArt, QString::fromLatin1(unidad));
    // The class name is needed: without it the call would find this same method and never end.
    BaseArticulos::Abre(todas);
  }
  // Label and value of each data row (the last, empty, row left out).
  QStringList Filas() const {
    QStringList r;
    // Starts below the header in row 0 and stops before the last row, so a grid holding only those
    // two gives an empty list.
    for (int f = 1; f < panel.MSFlexGrid1.Rows() - 1; ++f)
      r << panel.MSFlexGrid1.TextMatrix(f, 1) + QStringLiteral("=") + panel.MSFlexGrid1.TextMatrix(f, 2);
    return r;
  }
  articles::frmDatosImagen panel;
};

// Deposit 2 has a balance of 0 and gets no row. The total is 10 + 5 = 15, and 15 less the 3 on
// order leaves 12, as the finished order of 50 is left out. On purchase 4 + 2 = 6 are pending
// without the finished 9, and the later of the two open delivery dates is shown.
TEST_P(PanelStock, BalancesTotalPendingOrdersAndTheAvailableStock) {
  Abre({Saldo("1", "10"), Saldo("2", "0"), Saldo("3", "5"),
        // Deposit 2 has no balance but 4 on order (of 6); deposit 3 an order in another unit pair.
        OrdenCompra("000100000001X", "15/03/2025", "2", "UN", "UN", "6", "4"),
        OrdenCompra("000100000002X", "01/02/2025", "3", "KG", "un", "2", "2"),
        // Finished or of another deposit: not pending here.
        OrdenCompra("000100000003X", "01/01/2025", "1", "UN", "UN", "9", "9", 1), Pedido("000100000001X", "3"),
        Pedido("000100000002X", "50", 1)});
  if (!Listo()) return;
  // The code is passed as typed, without the padding of kArt, and the stored rows must still be
  // found.
  QString a = QStringLiteral("A1");
  panel.cargaStock(a);
  // Checked before the rows, so that an error reported while reading appears with its own text and
  // not merely as a wrong list.
  ASSERT_TRUE(Operador().Mensajes().isEmpty()) << Operador().Mensajes().join('\n').toStdString();
  EXPECT_EQ(Filas(), (QStringList{QStringLiteral("Saldo Dep. 1=") + F(10), QStringLiteral("Saldo Dep. 3=") + F(5),
                                  QStringLiteral("Saldo Total=") + F(15), QStringLiteral("Pedidos Pendientes.=3"),
                                  QStringLiteral("Stock Disponible=") + F(12),
                                  QStringLiteral("O.Compra Pendientes=") + F(6) + QStringLiteral(" | 15/03/2025")}))
      << "4 of deposit 2 in the article's unit, 2 of deposit 3 in its base unit (case ignored)";
  // The available stock's row is bold in both cells.
  ui::FlexGrid& g = panel.MSFlexGrid1;
  // Row 5 counts from the header at 0: two balances, the total, the pending orders, then the
  // available stock. CellFontBold() reads the current cell, so row and column are set before each
  // check.
  g.SetRow(5);
  g.SetCol(1);
  EXPECT_TRUE(g.CellFontBold());
  g.SetCol(2);
  EXPECT_TRUE(g.CellFontBold());
  EXPECT_TRUE(Operador().Mensajes().isEmpty()) << Operador().Mensajes().join('\n').toStdString();
}

// 8 in stock less 12 on order would give -4, and 0 is shown. The purchase order is in LT with base
// CC, neither of them the article's UN, so its 5 are not added.
TEST_P(PanelStock, MoreOnOrderThanInStockAndNothingOnPurchaseOrder) {
  Abre({Saldo("1", "8"), Saldo("2", "0"), Pedido("000100000001X", "12"),
        OrdenCompra("000100000001X", "15/03/2025", "1", "LT", "CC", "5", "5")});
  if (!Listo()) return;
  QString a = QStringLiteral("A1");
  panel.cargaStock(a);
  EXPECT_EQ(Filas(), (QStringList{QStringLiteral("Saldo Dep. 1=") + F(8), QStringLiteral("Pedidos Pendientes.=12"),
                                  QStringLiteral("Stock Disponible=") + F(0), QStringLiteral("O.Compra Pendientes=") + F(0)}))
      << "no total for one deposit; never below 0; an order in other units adds nothing, and no date then";
}

// The open order of 12 alone brings up no row: the order rows appear only together with stock
// balances.
TEST_P(PanelStock, AnArticleWithoutStockRowsGetsNoStockRows) {
  Abre({Pedido("000100000001X", "12")});
  if (!Listo()) return;
  QString a = QStringLiteral("A1");
  panel.cargaStock(a);
  EXPECT_TRUE(Filas().isEmpty());
}

TEST_P(PanelStock, TheThumbnailIsFittedAndTheViewerShowsTheWholePicture) {
  Abre({});
  if (!Listo()) return;
  // The folder comes back with its closing separator, since names are appended to it directly.
  const QString carpeta = util::CarpetaImagenes(QString());
  QDir().mkpath(carpeta + QStringLiteral("thumbs3"));
  QImage chica(100, 50, QImage::Format_RGB32);
  chica.fill(Qt::red);
  ASSERT_TRUE(chica.save(carpeta + QStringLiteral("thumbs3/A1.bmp"), "BMP"));
  // The area is sized before the picture is asked for, because the fitting depends on it.
  panel.PicImagen->resize(200, 200);
  // The blanks around the code must not matter: the file is named plain A1.bmp.
  QString a = QStringLiteral(" A1 ");
  panel.MostrarImagen(a);
  ASSERT_FALSE(panel.PicImagen->pixmap().isNull());
  const QImage pintada = panel.PicImagen->pixmap().toImage();
  EXPECT_EQ(pintada.pixelColor(100, 100), QColor(Qt::red)) << "kept at its size, centred";
  // The 100 x 50 picture centred in 200 x 200 covers heights 75 to 124, so 60 lies outside.
  // Enlarged to the full width it would cover 50 to 149 and this point would be red.
  EXPECT_NE(pintada.pixelColor(100, 60), QColor(Qt::red));
  a = QStringLiteral("NOESTA");
  panel.MostrarImagen(a);
  // The picture of the article before has to go, or it would be taken for that of the new code.
  EXPECT_TRUE(panel.PicImagen->pixmap().isNull()) << "no thumbnail: the area is emptied";

  // The viewer: a picture twice as wide as its box and half as high fills the width, centred.
  QImage grande(2 * 505, 240, QImage::Format_RGB32);
  grande.fill(Qt::blue);
  // The full picture lies in the folder itself, not in thumbs3, and must be found there from the
  // backslash path given to the viewer.
  ASSERT_TRUE(grande.save(carpeta + QStringLiteral("A1.png")));
  articles::FrmImgNew visor;
  visor.pImagen = QStringLiteral("Imagenes\\ImagenesWeb\\A1.png");
  // Reads pImagen, so the path has to be set before.
  visor.Form_Load();
  EXPECT_EQ(visor.windowTitle(), visor.pImagen) << "the caption shows the path as passed";
  ASSERT_FALSE(visor.Image1.isNull());
  visor.show();
  // Lets the activation take place; the sizes and pixels below are read only after the growth it
  // brings.
  QApplication::processEvents();
  EXPECT_EQ(visor.AnchoTwips, articles::FrmImgNew::kAnchoTwips + 10) << "grown 10 twips at its activation";
  const QImage vista = visor.Picture1->pixmap().toImage();
  const int w = visor.Picture1->width(), h = visor.Picture1->height();
  EXPECT_EQ(vista.pixelColor(w / 2, h / 2), QColor(Qt::blue));
  EXPECT_EQ(vista.pixelColor(2, h / 2), QColor(Qt::blue)) << "the whole width";
  // At half scale the picture is 505 x 120, so bands stay free above and below it, and a point 2
  // pixels from the top falls in one.
  EXPECT_NE(vista.pixelColor(w / 2, 2), QColor(Qt::blue)) << "centred vertically";

  // A missing file: the error box for "Load", and after Abort an empty picture box.
  Operador().ResponderMsgBox(ui::vbAbort);
  articles::FrmImgNew vacio;
  vacio.pImagen = QStringLiteral("Imagenes\\ImagenesWeb\\falta.png");
  vacio.Form_Load();
  // Counts the messages of the whole test: the missing thumbnail above raised none, the missing
  // picture one.
  EXPECT_EQ(Operador().Mensajes().size(), 1);
  EXPECT_TRUE(vacio.Image1.isNull());
  EXPECT_TRUE(vacio.Picture1->pixmap().isNull());
}

// Runs each test of the fixture once per engine in kMotores; without it the TEST_P bodies would
// not run.
INSTANTIATE_TEST_SUITE_P(Motores, PanelStock, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

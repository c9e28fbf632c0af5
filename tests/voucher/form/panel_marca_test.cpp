// The article panels typed by hand on the demo company, on both engines: the brand and
// supplier-code panel finds an article of the demo brand and adds it as a validated line, the
// information strip under the grid follows the current row (and writes the row's quantity in
// the base unit), and the bundle and kilo box opens over the quantity cell of the bundle article.
#include <gmock/gmock.h>

#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "articles/widgets/FrmImgNew.h"
#include "support/ControlesVentana.h"
#include "articles/widgets/Registro.h"
#include "articles/widgets/frmDatosImagen.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Imagenes.h"
#include "platform/util/Valores.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/ServiciosArticuloFalso.h"
#include "support/Support.h"
#include "support/TrazaSentencias.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/lineas/PanelInfoArticulo.h"

namespace Col = ::ColArticulos;

namespace {

class PanelesDemo : public qxtest::CargaDemo {
 protected:
  void SetUp() override {
    CargaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
  }
  void EnCelda(int fila, int col) {
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    G2().MoverA(fila, col);
    QApplication::processEvents();
  }
  ui::FlexGrid& G2() { return *w->MSFlexGrid2; }
  double Num(int fila, int col) { return util::TextoANumero(G2().TextMatrix(fila, col)); }
};

TEST_P(PanelesDemo, TheBrandPanelFindsTheArticleByBrandAndSupplierCodeAndAddsItAsALine) {
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkMarca"))->setChecked(true);
  ASSERT_FALSE(qxtest::Control<QFrame>(*w, QStringLiteral("FrmMarca"))->isHidden());
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_Nombre"))->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_Nombre")));

  // The search lags one key behind: the list opens when the third key goes down.
  Teclea(QStringLiteral("mo"));
  EXPECT_TRUE(qxtest::Control<QListWidget>(*w, QStringLiteral("ListBuscaTextual"))->isHidden());
  Teclea(QStringLiteral("l"));
  ASSERT_FALSE(qxtest::Control<QListWidget>(*w, QStringLiteral("ListBuscaTextual"))->isHidden());
  ASSERT_GE(qxtest::Control<QListWidget>(*w, QStringLiteral("ListBuscaTextual"))->count(), 1);
  EXPECT_TRUE(qxtest::Control<QListWidget>(*w, QStringLiteral("ListBuscaTextual"))->item(0)->text().startsWith(QStringLiteral("MOLINOS DEL SUR")));

  // Down moves into the list, Enter there takes the brand and goes on to the supplier code.
  Pulsa(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QListWidget>(*w, QStringLiteral("ListBuscaTextual")));
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_Nombre"))->text(), QStringLiteral("MOLINOS DEL SUR"));
  EXPECT_TRUE(qxtest::Control<QListWidget>(*w, QStringLiteral("ListBuscaTextual"))->isHidden());
  ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_CodArtProv")));

  Escribe(QStringLiteral("ms-01"));
  ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_Cantidad")));
  Escribe(QStringLiteral("3"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(G2().TextMatrix(1, Col::Codigo).trimmed(), QStringLiteral("60"));
  EXPECT_EQ(G2().TextMatrix(1, Col::Descripcion), QStringLiteral("HARINA LEUDANTE 1 KG"));
  EXPECT_EQ(Num(1, Col::Cantidad), 3.0);
  EXPECT_EQ(Num(1, Col::Importe), 1200.0) << "priced from list 1";
  // A new empty last row is current; the panel is blank and ready for the next article.
  EXPECT_EQ(G2().Row(), G2().Rows() - 1);
  EXPECT_TRUE(G2().TextMatrix(G2().Row(), Col::Codigo).trimmed().isEmpty());
  for (QLineEdit* c : {qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_Nombre")), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_CodArtProv")), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_Cantidad")), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux1"))})
    EXPECT_TRUE(c->text().isEmpty()) << c->objectName().toStdString();
  EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("LblDescArticulo"))->text().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_Nombre")));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();

  // The second article of the brand goes into the row after the first.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_Nombre"))->setText(QStringLiteral("MOLINOS DEL SUR"));
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_CodArtProv"))->setText(QStringLiteral("MS-02"));
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_Cantidad"))->setText(QStringLiteral("2"));
  qxtest::Control<QPushButton>(*w, QStringLiteral("CmdAceptarMarca"))->click();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(G2().TextMatrix(2, Col::Codigo).trimmed(), QStringLiteral("61"));
  EXPECT_EQ(Num(2, Col::Cantidad), 2.0);
  EXPECT_EQ(G2().TextMatrix(1, Col::Codigo).trimmed(), QStringLiteral("60"));

  // Entering a row shows its brand, supplier code and description in the panel.
  EnCelda(1, Col::Descripcion);
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_Nombre"))->text(), QStringLiteral("MOLINOS DEL SUR"));
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_CodArtProv"))->text(), QStringLiteral("MS-01"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblDescArticulo"))->text(), QStringLiteral("HARINA LEUDANTE 1 KG"));
}

TEST_P(PanelesDemo, TheBrandPanelAddsNothingWithoutAnArticleAndSaysSo) {
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkMarca"))->setChecked(true);
  const int filas = G2().Rows();
  struct Caso {
    const char *marca, *codigo;
    bool mensaje;
  } casos[] = {
      {"", "", false},                        // both blank: nothing, no message
      {"MOLINOS DEL SUR", "", true},          // no supplier code
      {"MOLINOS DEL SUR", "MS-99", true},     // no such article of the brand
      {"MERCADERIA", "MS-01", true},          // the code belongs to another brand
      {"x' OR '1'='1", "MS-01", true},        // a brand text is only a value
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.marca) + "/" + c.codigo);
    puesto.operador.Limpiar();
    qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_Nombre"))->setText(QString::fromLatin1(c.marca));
    qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_CodArtProv"))->setText(QString::fromLatin1(c.codigo));
    qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtMarca_Cantidad"))->setText(QStringLiteral("4"));
    qxtest::Control<QPushButton>(*w, QStringLiteral("CmdAceptarMarca"))->click();
    EXPECT_EQ(G2().Rows(), filas);
    EXPECT_TRUE(G2().TextMatrix(1, Col::Codigo).trimmed().isEmpty());
    if (c.mensaje) {
      ASSERT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
      EXPECT_EQ(puesto.operador.Mensajes()[0], QStringLiteral("No existe el articulo, verifique los datos ingresados"));
    } else {
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    }
  }
  // Unticked, the panel goes away.
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkMarca"))->setChecked(false);
  EXPECT_TRUE(qxtest::Control<QFrame>(*w, QStringLiteral("FrmMarca"))->isHidden());
}

TEST_P(PanelesDemo, TheInformationStripFollowsTheRowAndItsUnit) {
  EnCelda(G2().Rows() - 1, Col::Codigo);
  Escribe(QStringLiteral("60"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblStockInfo"), 0)->text(), QStringLiteral("7790060000019"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblStockInfo"), 2)->text(), G2().TextMatrix(1, Col::AuxPresentacion).trimmed());
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblStockInfo"), 3)->text(), G2().TextMatrix(1, Col::UD).trimmed());
  Escribe(QStringLiteral("4"));
  // The quantity in a field of 8 characters, then the description.
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblDetalle"))->text(), util::TextoAncho(G2().TextMatrix(1, Col::Cantidad), 8) +
                                       QStringLiteral(" HARINA LEUDANTE 1 KG"));
  EXPECT_EQ(util::TextoANumero(G2().TextMatrix(1, Col::Cantidad)), 4.0);

  // A row in the box of 12 base units: the quantity in the base unit and the price per base unit.
  ui::FlexGrid& g = G2();
  struct Caso {
    const char *coef, *tipo;
    const char *cantidadUD, *equiv, *precio;
  } casos[] = {
      {"12", "*", "24", "Equiv. 24 1", "10"},
      {"12", "/", "0,1667", nullptr, "1440"},
      {"0", "*", "2", "CJ", nullptr},
  };
  w->Comprobante.RecorriendoGrilla = true;
  g.SetRow(1);
  w->Comprobante.RecorriendoGrilla = false;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.coef) + c.tipo);
    g.SetTextMatrix(1, Col::UD, QStringLiteral("CJ"));
    g.SetTextMatrix(1, Col::AuxIdUnidadBase, QStringLiteral("1"));
    g.SetTextMatrix(1, Col::Cantidad, QStringLiteral("2"));
    g.SetTextMatrix(1, Col::Importe, QStringLiteral("120"));
    g.SetTextMatrix(1, Col::AuxCoeficiente, QString::fromLatin1(c.coef));
    g.SetTextMatrix(1, Col::AuxTipoCoeficiente, QString::fromLatin1(c.tipo));
    qxtest::Control<QLabel>(*w, QStringLiteral("lblStockInfo"), 4)->clear();
    w->InfoArticulo().MuestraMarca();
    EXPECT_NEAR(util::TextoANumero(g.TextMatrix(1, Col::AuxCantidadUD)), util::TextoANumero(QString::fromLatin1(c.cantidadUD)),
                0.0001);
    if (c.equiv) {
      EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblStockInfo"), 3)->text(), QString::fromLatin1(c.equiv));
    }
    if (c.precio) {
      EXPECT_EQ(util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("lblStockInfo"), 4)->text()), util::TextoANumero(QString::fromLatin1(c.precio)));
    }
  }
  // An unreadable price leaves its label; lots without series show in white on red.
  g.SetTextMatrix(1, Col::AuxCoeficiente, QStringLiteral("12"));
  g.SetTextMatrix(1, Col::AuxTipoCoeficiente, QStringLiteral("*"));
  g.SetTextMatrix(1, Col::Importe, QStringLiteral("abc"));
  g.SetTextMatrix(1, Col::AuxNroLote, QStringLiteral("L1") + QChar(0xFF) + QStringLiteral("5"));
  qxtest::Control<QLabel>(*w, QStringLiteral("lblStockInfo"), 4)->setText(QStringLiteral("antes"));
  w->InfoArticulo().MuestraMarca();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblStockInfo"), 4)->text(), QStringLiteral("abc")) << "step 6 shows the text, step 7 cannot convert it";
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblStockInfo"), 2)->text(), QStringLiteral("L1|5"));
  EXPECT_THAT(qxtest::Control<QLabel>(*w, QStringLiteral("lblStockInfo"), 2)->styleSheet().toStdString(), ::testing::HasSubstr("255, 0, 0"));

  // Lumber strips: metres in the label and in column 90.
  auto& e = ModGlobal::Estado();
  e.Maderera = true;
  e.MadTiras = QStringLiteral("TI");
  e.MadMLM2 = QStringLiteral("1");
  g.SetTextMatrix(1, Col::UD, QStringLiteral("TI"));
  g.SetTextMatrix(1, Col::AuxCoeficiente, QStringLiteral("3"));
  g.SetTextMatrix(1, Col::Cantidad, QStringLiteral("4"));
  g.SetTextMatrix(1, Col::Ancho, QStringLiteral("0,3"));
  w->InfoArticulo().MuestraMarca();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblStockInfo"), 3)->text(), QStringLiteral("ML= 12 M2=3,6"));
  EXPECT_EQ(g.TextMatrix(1, Col::ControladoPor), QStringLiteral("ML= 12 M2=3,6"));
  // The base unit's own line never writes the metres.
  g.SetTextMatrix(1, Col::ControladoPor, QString());
  g.SetTextMatrix(1, Col::UD, QStringLiteral("1"));
  w->InfoArticulo().MuestraMarca();
  EXPECT_TRUE(g.TextMatrix(1, Col::ControladoPor).isEmpty());
  // While the program walks the grid nothing changes.
  w->Comprobante.RecorriendoGrilla = true;
  g.SetTextMatrix(1, Col::AuxCantidadUD, QStringLiteral("x"));
  w->InfoArticulo().MuestraMarca();
  EXPECT_EQ(g.TextMatrix(1, Col::AuxCantidadUD), QStringLiteral("x"));
  w->Comprobante.RecorriendoGrilla = false;
}

TEST_P(PanelesDemo, TheBundleBoxOpensOverTheQuantityOfTheBundleArticle) {
  EnCelda(G2().Rows() - 1, Col::Codigo);
  Escribe(QStringLiteral("51"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(G2().TextMatrix(1, Col::AuxUnidadBulto).trimmed(), QStringLiteral("BU"));
  ASSERT_EQ(G2().Col(), Col::Cantidad);
  ASSERT_FALSE(qxtest::Control<QFrame>(*w, QStringLiteral("PctBLKG"))->isHidden()) << "the box opens when the quantity cell is entered";
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LBLEQ1"))->text(), QStringLiteral("BU"));
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("txtBlKG"), 0));
  // Bundles, then kilos; Enter on the kilos goes on as the quantity cell would.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtBlKG"), 0)->selectAll();
  Escribe(QStringLiteral("2"));
  EXPECT_EQ(G2().TextMatrix(1, Col::AuxCantBL), QStringLiteral("2"));
  ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("txtBlKG"), 1));
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtBlKG"), 1)->selectAll();
  Escribe(QStringLiteral("50"));
  EXPECT_TRUE(qxtest::Control<QFrame>(*w, QStringLiteral("PctBLKG"))->isHidden());
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Num(1, Col::Cantidad), 50.0);
  EXPECT_NE(G2().Col(), Col::Cantidad);
}

TEST_P(PanelesDemo, TheDepositListAndUnitCellsComeInTheirOrderAndWorkOnTheRow) {
  // The deposit and the list asked per line; their columns shown as that configuration shows them.
  w->Comprobante.PideDepositoEnCptes = true;
  w->Comprobante.ListaPreciosPorItem = true;
  w->Comprobante.ConfirmaUDEquiv = true;
  for (int col : {Col::Lista, Col::Deposito, Col::UDEquiv, Col::CantEquiv}) G2().SetColWidth(col, 600);
  w->Cabecera.ListaAnterior = QStringLiteral("1");
  EnCelda(G2().Rows() - 1, Col::Codigo);
  Escribe(QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  ASSERT_EQ(G2().Col(), Col::Deposito) << "the deposit comes after the code";

  // An unknown deposit is refused and the cursor stays; a known one shows the article's stock.
  Escribe(QStringLiteral("99"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("El Codigo informado para el Campo: IdDepositoArt no existe"));
  EnCelda(1, Col::Deposito);
  puesto.operador.Limpiar();
  Escribe(QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Num(1, Col::AuxStockDisponible), 120.0);
  ASSERT_EQ(G2().Col(), Col::Lista) << "then the list";

  // List 2 prices the row again (121 with VAT, 100 without) and the quantity comes next.
  Escribe(QStringLiteral("2"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Num(1, Col::AuxPrecioSinIVA), 100.0);
  EXPECT_EQ(G2().TextMatrix(1, Col::AuxListaConIVA), QStringLiteral("-1"));
  EXPECT_EQ(w->Cabecera.ListaAnterior, QStringLiteral("2"));
  EXPECT_EQ(G2().Col(), Col::Cantidad);
  // A purchase list is refused in the cell.
  EnCelda(1, Col::Lista);
  puesto.operador.Limpiar();
  Escribe(QStringLiteral("3"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("La Lista de precios informada no existe!!!"));
  EXPECT_EQ(w->Cabecera.ListaAnterior, QStringLiteral("2"));

  // The equivalent unit cell takes only a unit that exists, and goes on to its quantity.
  EnCelda(1, Col::UDEquiv);
  puesto.operador.Limpiar();
  Escribe(QStringLiteral("ZZ"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("La Unidad informada no existe!!!"));
  EnCelda(1, Col::UDEquiv);
  puesto.operador.Limpiar();
  Escribe(QStringLiteral("1"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(G2().Col(), Col::CantEquiv);
}

TEST_P(PanelesDemo, TheUnitCellChecksTheUnitTypedAndGoesToTheQuantity) {
  EnCelda(G2().Rows() - 1, Col::Codigo);
  Escribe(QStringLiteral("50"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  Escribe(QStringLiteral("2"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  // A unit that does not exist is refused with the article's code.
  EnCelda(1, Col::UD);
  puesto.operador.Limpiar();
  Escribe(QStringLiteral("ZZ"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("La Unidad informada (ZZ) no existe!!!"));
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("Para el articulo 50"));
  // The box is taken; Enter goes on to the quantity.
  EnCelda(1, Col::UD);
  puesto.operador.Limpiar();
  Escribe(QStringLiteral("CJ"));
  EXPECT_EQ(G2().TextMatrix(1, Col::UD), QStringLiteral("CJ"));
  EXPECT_EQ(G2().Col(), Col::Cantidad);
}

TEST_P(PanelesDemo, TheBoxTypedInTheUnitCellReexpressesTheLine) {
  // Demo article 52: sold by the unit and by the box of 12, without the equivalence prompt.
  EnCelda(G2().Rows() - 1, Col::Codigo);
  Escribe(QStringLiteral("52"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  Escribe(QStringLiteral("2"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  const double precio = Num(1, Col::Importe);
  ASSERT_GT(precio, 0);
  EnCelda(1, Col::UD);
  puesto.operador.Limpiar();
  Escribe(QStringLiteral("CJ"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(G2().TextMatrix(1, Col::UD), QStringLiteral("CJ"));
  EXPECT_DOUBLE_EQ(Num(1, Col::Importe), precio * 12) << "the box's price";
  EXPECT_DOUBLE_EQ(Num(1, Col::Total), precio * 12 * 2) << "two boxes";
}

TEST_P(PanelesDemo, TheDemoThumbnailIsDrawnAndMoreInfoLeavesTheCompanyLogo) {
  // The demo company's images folder holds the thumbnail of article 60.
  w->Inicio.RutaImagenes = qxtest::SourceDir() + QStringLiteral("/schema/demo/images/");
  qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->resize(200, 120);
  EnCelda(G2().Rows() - 1, Col::Codigo);
  Escribe(QStringLiteral("60"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_FALSE(qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->isHidden());
  EXPECT_FALSE(w->InfoArticulo().ImagenArticulo.isNull());
  ASSERT_FALSE(qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->pixmap().isNull());
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->pixmap().size(), qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->size());
  const QImage dibujada = qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->pixmap().toImage();
  EXPECT_NE(dibujada.pixelColor(100, 60), qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->palette().color(QPalette::Window)) << "the picture in the middle";

  // An article without a thumbnail shows the company's logo instead.
  Escribe(QStringLiteral("1"));
  EnCelda(G2().Rows() - 1, Col::Codigo);
  Escribe(QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->isHidden());

  // "Ver Mas Info": the article goes to its details window and the logo stays in view.
  qxtest::ServiciosArticuloFalso detalles;
  qxtest::UsarServiciosArticulo usar(&detalles);
  qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->setChecked(true);
  Escribe(QStringLiteral("1"));
  EnCelda(G2().Rows() - 1, Col::Codigo);
  Escribe(QStringLiteral("60"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_THAT(detalles.detalles, ::testing::Contains(QStringLiteral("60")));
  EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("PicLogo"))->isHidden());
}

TEST_P(PanelesDemo, MoreBoxesThanTheCountHoldsGoToTheErrorDialogAndTheQuantityIsRefused) {
  ModGlobal::Estado().UnidadMedidaBL = QStringLiteral("CJ");
  EnCelda(G2().Rows() - 1, Col::Codigo);
  Escribe(QStringLiteral("50"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  ASSERT_EQ(G2().Col(), Col::Cantidad);
  puesto.operador.Limpiar();
  Escribe(QStringLiteral("400000"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("Ha ocurrido el Siguiente Error (6) Overflow"));
  EXPECT_TRUE(G2().TextMatrix(1, Col::AuxCantBL).isEmpty());
  EXPECT_EQ(G2().Col(), Col::Cantidad) << "the cursor stays on the quantity";
}

// "Ver Mas Info" with the program's own panel: it stands beside the window, follows the current
// line's article with its stock rows, purchase orders, offer and banding, sends no statement while
// the operator moves between cells of one article, and "Ver imagen" shows the demo's picture.
TEST_P(PanelesDemo, TheInformationPanelFollowsTheLinesArticleAndShowsItsPicture) {
  articles::RegistraVentanas();
  struct Descarta {
    ~Descarta() { articles::PanelDatosImagen::Descarta(); }
  } descarta;
  // The demo's pictures where the demo company installs them.
  ModGlobal::GrabaCfg(QStringLiteral("RutaImagenes"), vb::Variant(qxtest::SourceDir() + QStringLiteral("/schema/demo/images/")));
  qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->setChecked(true);
  ASSERT_TRUE(articles::PanelDatosImagen::Existe());
  articles::frmDatosImagen& panel = articles::PanelDatosImagen::Panel();
  EXPECT_TRUE(panel.isVisible());
  // To the right of the window, as far as the screen lets it stand whole.
  const QRect area = w->screen()->availableGeometry();
  EXPECT_EQ(panel.x(), std::min(w->geometry().left() + w->geometry().width() + 1, area.right() + 1 - panel.frameGeometry().width()))
      << "to the right of the window, whole on the screen";

  w->PoneCampo(QStringLiteral("IdLista"), QStringLiteral("1"));
  EnCelda(G2().Rows() - 1, Col::Codigo);
  Escribe(QStringLiteral("3651"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  QStringList filas;
  for (int f = 1; f < panel.MSFlexGrid1.Rows(); ++f) filas << panel.MSFlexGrid1.TextMatrix(f, 1);
  for (const char* etiqueta : {"Presentación", "Marca", "Cod. Barra", "Cod. Prov.", "Ubicacion", "Minimo / Maximo ",
                               "OFERTA HASTA AGOTAR", "Saldo Dep. 1", "Saldo Dep. 3652", "Saldo Total", "Stock Disponible",
                               "O.Compra Pendientes", "Ofertas disponibles", "Vigencia", "Precio Oferta"}) {
    EXPECT_TRUE(filas.contains(QString::fromUtf8(etiqueta))) << etiqueta << " in " << filas.join('|').toStdString();
  }
  EXPECT_FALSE(filas.contains(QStringLiteral("Saldo Dep. 3651"))) << "an empty deposit gets no row";
  const int total = filas.indexOf(QStringLiteral("Saldo Total")) + 1;
  EXPECT_EQ(util::TextoANumero(panel.MSFlexGrid1.TextMatrix(total, 2)), 19);
  // The demo's order of customer 4030 still waits for 3: off the stock.
  const int pedidos = filas.indexOf(QStringLiteral("Pedidos Pendientes.")) + 1;
  ASSERT_GT(pedidos, 0) << filas.join('|').toStdString();
  EXPECT_EQ(util::TextoANumero(panel.MSFlexGrid1.TextMatrix(pedidos, 2)), 3);
  EXPECT_EQ(util::TextoANumero(panel.MSFlexGrid1.TextMatrix(filas.indexOf(QStringLiteral("Stock Disponible")) + 1, 2)), 16);
  const int compras = filas.indexOf(QStringLiteral("O.Compra Pendientes")) + 1;
  EXPECT_TRUE(panel.MSFlexGrid1.TextMatrix(compras, 2).endsWith(QStringLiteral(" | 20/03/2026")))
      << panel.MSFlexGrid1.TextMatrix(compras, 2).toStdString();
  EXPECT_EQ(util::TextoANumero(panel.MSFlexGrid1.TextMatrix(compras, 2).section(QLatin1Char('|'), 0, 0)), 13)
      << "10 waited for in deposit 1 and 3 of 6 in deposit 3652";
  panel.MSFlexGrid1.SetRow(1);
  panel.MSFlexGrid1.SetCol(1);
  EXPECT_EQ(panel.MSFlexGrid1.CellBackColor(), 0xC0C0C0u) << "the first row is banded";
  EXPECT_TRUE(panel.TxtNotas->toPlainText().startsWith(QStringLiteral("TALADRO PERCUTOR 750 W\n")));
  EXPECT_FALSE(panel.PicImagen->pixmap().isNull()) << "its thumbnail";

  // Moving between the cells of the line of the same article sends nothing.
  QStringList sentencias;
  ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace([&](const QString& t) { sentencias << t; });
  const int fila = 1;
  EnCelda(fila, Col::Codigo);
  EnCelda(fila, Col::Descripcion);
  EnCelda(fila, Col::Codigo);
  ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace(nullptr);
  EXPECT_EQ(qxtest::EnTraza(sentencias, QStringLiteral("VT_MA_ARTICULOS")), -1) << sentencias.join(QLatin1Char(10)).toStdString();
  EXPECT_EQ(qxtest::EnTraza(sentencias, QStringLiteral("STK_STOCK_UDKG")), -1);

  // "Ver imagen": the viewer gets the article's picture, fitted in its window.
  bool visto = false;
  puesto.operador.GuionModal(QStringLiteral("FrmImgNew"), [&](QObject* v) {
    auto* visor = qobject_cast<articles::FrmImgNew*>(v);
    visto = visor && !visor->Image1.isNull() && visor->Image1.size() == QSize(240, 180) &&
            visor->windowTitle() == QStringLiteral("Imagenes\\ImagenesWeb\\3651.png");
    return 0;
  });
  ModGlobal::GrabaCfg(QStringLiteral("RutaImagenes"), vb::Variant(QStringLiteral("Imagenes\\ImagenesWeb\\")));
  QDir().mkpath(util::CarpetaImagenes(QString()));
  QFile::copy(qxtest::SourceDir() + QStringLiteral("/schema/demo/images/3651.png"),
              util::CarpetaImagenes(QString()) + QStringLiteral("3651.png"));
  panel.CmdVer->click();
  EXPECT_TRUE(visto) << Mensajes();

  // Unticked, the panel goes away.
  qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->setChecked(false);
  EXPECT_TRUE(panel.isHidden());
}

INSTANTIATE_TEST_SUITE_P(Motores, PanelesDemo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// The article lookup opened from a demo voucher, on both engines: the voucher's list, class and
// condition shown; the quick, filtered, tree and bar-code searches priced in that list and class
// with the condition's surcharge and with their stock; picks from the list and the catalogue view
// typed into the quantity boxes; F2 entering them into the voucher as lines, "&Cerrar" entering
// nothing; the count box in the regional format; the row limit kept a number; a search that lets
// events run not started again; the export of the list; the field checks; the stock by deposit.
// The search texts, keys and cutting of tree keys are checked without a window first.
#include <gmock/gmock.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "articles/Articulos.h"
#include "support/ControlesVentana.h"
#include "articles/ConsultaAbierta.h"
#include "articles/ConsultaArticulos.h"
#include "platform/shell/Shell.h"
#include "support/LibroLeido.h"
#include "articles/widgets/ConsultaArticulosVentana.h"
#include "articles/widgets/FrmConsArticulos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/ui/widgets/TreeView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/Stock.h"
#include "voucher/form/VentanaDemo.h"

namespace {

using articles::FrmConsArticulos;

// ---------------------------------------------------------------- without a window

TEST(ConsultaArticulosTextos, TheRowLimitIsAPositiveWholeNumberElseAThousand) {
  // The text counts as a whole: blanks around the number are allowed, but "10 DELETE FROM
  // V_MA_ARTICULOS" is not cut down to 10, it falls back to 1000. The limit becomes part of the
  // SELECT, so nothing but a number may come through.
  const struct {
    const char* texto;
    int limite;
  } casos[] = {{"", 1000}, {"1000", 1000}, {" 50 ", 50}, {"0", 1000}, {"-3", 1000}, {"abc", 1000},
               {"10 DELETE FROM V_MA_ARTICULOS", 1000}, {"2.5", 1000}};
  for (const auto& c : casos) EXPECT_EQ(articles::LimiteBusqueda(QString::fromLatin1(c.texto)), c.limite) << c.texto;
}

TEST(ConsultaArticulosTextos, TreeKeysCutIntoRubroMarcaAndSupplier) {
  // After "D|" each part ends with a bar, and parts that are missing come back empty. NULL is kept
  // as a word, since it marks the node of articles without a value there.
  const struct {
    const char* clave;
    const char *rubro, *tipo, *proveedor;
  } casos[] = {{"D|", "", "", ""},
               {"D|12|", "12", "", ""},
               {"D|12|3|", "12", "3", ""},
               {"D|NULL|NULL|", "NULL", "NULL", ""},
               {"D|12|3|2.1.0001|", "12", "3", "2.1.0001"}};
  for (const auto& c : casos) {
    // The fourth output starts with a text, so finding it empty shows that the function clears
    // what the caller passed in.
    QString r, t, f = QStringLiteral("x"), p;
    articles::ExtraeRubroTipoProveedor(QString::fromLatin1(c.clave), r, t, f, p);
    EXPECT_EQ(r, QString::fromLatin1(c.rubro)) << c.clave;
    EXPECT_EQ(t, QString::fromLatin1(c.tipo)) << c.clave;
    EXPECT_EQ(p, QString::fromLatin1(c.proveedor)) << c.clave;
    EXPECT_TRUE(f.isEmpty()) << c.clave;
  }
}

TEST(ConsultaArticulosTextos, FamiliesHangByTheLengthOfTheirCodesAlone) {
  const QStringList claves = {"A01", "A0101", "A010101", "A0102", "A02", "A1", "A25"};
  // The parent is the nearest earlier key that is shorter, or the root "A" when there is none.
  // "A0102" passes over "A010101" and "A0101" and hangs by "A01"; "A25" hangs by "A1" although it
  // does not begin with it. The order of the keys therefore matters.
  EXPECT_EQ(articles::PadresFamilias(claves), (QStringList{"A", "A01", "A0101", "A01", "A", "A", "A1"}));
}

TEST(ConsultaArticulosTextos, ThePriceColumnOfAClassAndTheSurcharge) {
  // Classes 1 to 8 have a price column of their own, with blanks around the number ignored;
  // anything else, an empty class included, is priced at cost.
  const struct {
    const char* clase;
    const char* columna;
  } casos[] = {{"1", "Precio1"}, {" 8 ", "Precio8"}, {"0", "Costo"}, {"9", "Costo"}, {"-1", "Costo"}, {"", "Costo"}};
  for (const auto& c : casos) EXPECT_EQ(articles::ColumnaPrecio(QString::fromLatin1(c.clase)), QString::fromLatin1(c.columna));
  // The surcharge is a percentage: 100 plus 10 % is 110. Without one the amount must come back
  // unchanged, down to its decimals.
  EXPECT_EQ(articles::PrecioConRecargo(vb::Currency::FromUnits(100), vb::Currency::FromUnits(10)), vb::Currency::FromUnits(110));
  EXPECT_EQ(articles::PrecioConRecargo(vb::Currency::FromDouble(33.33), vb::Currency()), vb::Currency::FromDouble(33.33));
}

// ---------------------------------------------------------------- the window on the demo

class Consulta : public articulostest::ConsultaAbierta {
 protected:
  void SetUp() override {
    ConsultaAbierta::SetUp();
    // The base SetUp may have skipped or failed without stopping this function, so the steps on
    // its window are not taken then.
    if (IsSkipped() || HasFailure()) return;
    w->Inicio.PuedeModificarPrecio = true;
    // Brings the voucher's second tab to the front, and the events are run so that its controls
    // are shown before the lookup is opened.
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    // Records what the program would open instead of opening it, which lets the export test find
    // the written workbook without starting another program.
    abridor = std::make_shared<shell::RecordingOpener>();
    shell::Services::Actual().SetOpener(abridor);
  }
  // The quantity panel opened on a listed article with Enter, the quantity typed and Enter.
  void Elige(const QString& codigo, const QString& cantidad) {
    c->ListView1->Seleccionar(FilaDe(codigo));
    // The key goes to the focus widget, so the list must have the focus for Enter to open the
    // quantity panel.
    Foco(c->ListView1);
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    // A fatal check in a helper leaves just the helper; the test that called it goes on and fails
    // at its own checks.
    ASSERT_TRUE(c->FrmCantidad->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), c->TxtCantidad);
    Escribe(cantidad);
  }
  QString CodigoLinea(int fila) const { return vb::Trim(w->MSFlexGrid2->TextMatrix(fila, ::ColArticulos::Codigo)); }
  // Read as a number, so the lines compare alike whichever decimal separator the voucher shows:
  // "2,5" appears as "3501x2.5" in Lineas.
  double CantidadLinea(int fila) const { return util::TextoANumero(w->MSFlexGrid2->TextMatrix(fila, ::ColArticulos::Cantidad)); }
  // The lines the voucher holds (code and quantity).
  QStringList Lineas() const {
    QStringList r;
    for (int f = 1; f < w->MSFlexGrid2->Rows(); ++f) {
      if (!CodigoLinea(f).isEmpty()) r << CodigoLinea(f) + QLatin1Char('x') + QString::number(CantidadLinea(f));
    }
    return r;
  }
  // An object released with deleteLater is destroyed when its deferred delete event is delivered,
  // and plain event processing does not always do that. Sending those events here makes the
  // destruction happen at a known point.
  static void Borra() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Shared with the program's services, which use it as their opener.
  std::shared_ptr<shell::RecordingOpener> abridor;
};

TEST_P(Consulta, OpenedFromTheVoucherItShowsTheVouchersListClassAndCondition) {
  ASSERT_NE(Abre(), nullptr);
  EXPECT_TRUE(c->isVisible());
  EXPECT_TRUE(c->DesdeForm);
  EXPECT_TRUE(c->EsVentas);
  EXPECT_EQ(c->jDeposito, QStringLiteral("1"));
  EXPECT_EQ(c->windowTitle(), QStringLiteral("Consulta de Articulos (Se muestran hasta 1000 registros)"));
  EXPECT_EQ(c->TXTFIELDS[7]->text(), QStringLiteral("1"));
  EXPECT_EQ(c->LblDescLPrecios->text(), QStringLiteral("LISTA MINORISTA"));
  EXPECT_THAT(c->LblDescCondicionVenta->text().toStdString(), testing::StartsWith("TARJETA CON RECARGO (Recargo: 10"));
  // The same 10 that the label shows, kept as an amount because the searches price with it.
  EXPECT_EQ(c->RecargoCondicionVenta, vb::Currency::FromUnits(10));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  // The trees: the hardware rubro with its brands, the families nested by their codes.
  EXPECT_TRUE(c->TreeView1->Existe(QStringLiteral("D|3501|3501|")));
  // The hardware articles without a brand are gathered under a NULL key with a readable caption.
  EXPECT_EQ(c->TreeView1->Texto(QStringLiteral("D|3502|NULL|")), QStringLiteral("(Sin Marca Asociada)"));
  // Each level adds two digits to the code, so A350101 hangs by A3501 and that one by A35.
  EXPECT_EQ(c->TreeView2->Padre(QStringLiteral("A350101")), QStringLiteral("A3501"));
  EXPECT_EQ(c->TreeView2->Padre(QStringLiteral("A3501")), QStringLiteral("A35"));
  EXPECT_EQ(c->TreeView2->Padre(QStringLiteral("A3502")), QStringLiteral("A35"));
  EXPECT_TRUE(c->OptSearch[1]->isChecked());
  EXPECT_EQ(c->MSFlexGrid2->Rows(), 2) << "the header row and one empty row";
}

TEST_P(Consulta, AListThatDoesNotExistIsNamedAndTheWindowStillOpens) {
  ASSERT_NE(Abre("99", "9", ""), nullptr);
  // The same message is expected twice, and neither may keep the window from opening.
  EXPECT_EQ(puesto.operador.Mensajes(), (QStringList{"Codigo de Lista inexistente!!!", "Codigo de Lista inexistente!!!"}));
  EXPECT_TRUE(c->isVisible());
  EXPECT_TRUE(c->LblDescCondicionVenta->text().isEmpty());
  // No condition was passed, so the surcharge is zero and prices stay as the list gives them.
  EXPECT_EQ(c->RecargoCondicionVenta, vb::Currency());
}

TEST_P(Consulta, TheQuickSearchPricesInTheListAndClassWithTheSurchargeAndShowsTheStock) {
  ASSERT_NE(Abre(), nullptr);
  EscribeEn(c->TxtBusqueda, QStringLiteral("tornillo madera"));
  // Compared in sorted order, so the test does not depend on the order in which an engine returns
  // the rows.
  ASSERT_EQ(Ordenados(), (QStringList{"3501", "3502"}));
  EXPECT_TRUE(c->TxtBusqueda->text().isEmpty());
  // The focus moves to the list so that Enter can pick an article straight after the search.
  EXPECT_EQ(QApplication::focusWidget(), c->ListView1);
  // The row is looked up by its code for the same reason: its position may differ between engines.
  const int f = FilaDe(QStringLiteral("3501"));
  EXPECT_EQ(c->ListView1->Celda(f, 2), QStringLiteral("TORNILLO MADERA 4X40 (CAJA X 100)"));
  const QString precio = c->ListView1->Celda(f, 4);
  EXPECT_TRUE(precio.endsWith(QStringLiteral(" c/iva"))) << precio.toStdString();
  // The ending " c/iva" has six characters and is cut off before the amount is read. 2310 is 2100
  // plus 10 %.
  EXPECT_EQ(util::TextoAImporte(precio.chopped(6)), vb::Currency::FromUnits(2310)) << "list 1, class 1, plus 10 %";
  EXPECT_EQ(c->ListView1->Celda(f, 5), QStringLiteral("3501-FIJACIONES DEL PLATA"));
  EXPECT_EQ(c->ListView1->Celda(f, 7), QStringLiteral("350101-TORNILLOS PARA MADERA"));
  EXPECT_EQ(c->ListView1->Celda(f, 8), QStringLiteral("3501-BULONERA PAMPEANA SRL"));
  // The sum of the 40 and the 15 that the detail test finds in the article's two deposits.
  EXPECT_EQ(c->ListView1->Celda(f, 11), QStringLiteral("55")) << "both deposits";
  EXPECT_EQ(c->ListView1->Celda(FilaDe(QStringLiteral("3502")), 11), QStringLiteral("8"));

  // Class 2 typed and the box left: the same search again in the list's second price.
  EscribeEn(c->TXTFIELDS[3], QStringLiteral("2"));
  // Leaving the class box starts the search again with the text used before, although the search
  // box itself was emptied. The second price is 1900, which gives 2090 with the surcharge.
  Foco(c->TXTFIELDS[0]);
  ASSERT_EQ(Ordenados(), (QStringList{"3501", "3502"}));
  EXPECT_EQ(util::TextoAImporte(c->ListView1->Celda(FilaDe(QStringLiteral("3501")), 4).chopped(6)), vb::Currency::FromUnits(2090));
  EXPECT_EQ(c->ListView1->TextoColumna(4), QStringLiteral("Precio 2"));
  // Without a list, the article master's prices.
  c->TXTFIELDS[7]->clear();
  EscribeEn(c->TxtBusqueda, QStringLiteral("tornillo madera"));
  EXPECT_EQ(util::TextoAImporte(c->ListView1->Celda(FilaDe(QStringLiteral("3501")), 4)), vb::Currency::FromUnits(1980));
}

TEST_P(Consulta, BarCodeTreeAndFilterSearchesListTheirArticlesAndNeverTheSuspendedForSale) {
  ASSERT_NE(Abre("", "1", ""), nullptr);
  EscribeEn(c->TxtBarCode, QStringLiteral("7790000035015"));
  EXPECT_EQ(Codigos(), (QStringList{"3501"}));

  // A family node lists the articles of its whole branch. In the other tree each further part of
  // the key narrows the list: "D|3502|" gives two articles, and adding NULL leaves the one without
  // a brand.
  const struct {
    const char* arbol;
    const char* clave;
    QStringList codigos;
  } nodos[] = {{"familias", "A3501", {"3501", "3502", "3503"}},
               {"familias", "A3502", {"3504", "3505"}},
               {"rubros", "D|3502|", {"3504", "3505"}},
               {"rubros", "D|3502|NULL|", {"3505"}},
               {"rubros", "D|3501|3501|", {"3501", "3502", "3503"}}};
  for (const auto& n : nodos) {
    if (QLatin1String(n.arbol) == QLatin1String("rubros")) {
      c->TreeView1_NodeClick(QString::fromLatin1(n.clave));
    } else {
      c->TreeView2_NodeClick(QString::fromLatin1(n.clave));
    }
    QStringList codigos = Codigos();
    // Sorted so that the check is about which articles are listed and not about their order.
    codigos.sort();
    EXPECT_EQ(codigos, n.codigos) << n.clave;
  }

  // The filters, contains and begins-with; an apostrophe is searched for, not run.
  const struct {
    // Index into the window's text boxes. The pair of "nylon" cases shows the two modes: the word
    // is found inside a description, but no description begins with it.
    int caja;
    const char* texto;
    bool contiene;
    QStringList codigos;
  } filtros[] = {{0, "madera 5", true, {"3502"}},
                 {0, "nylon", true, {"3503"}},
                 {0, "nylon", false, {}},
                 {1, "herram", false, {"3504", "3505"}},
                 {4, "pampeana", true, {"3501", "3502", "3503"}},
                 {11, "BP-T", false, {"3503"}},
                 {0, "o'brien", true, {}}};
  for (const auto& f : filtros) {
    // Clears the filter boxes so that just the one of this case applies. Boxes 3 and 7, the price
    // class and the list, are left out because they choose prices and do not filter.
    for (int i : {0, 1, 2, 4, 5, 6, 11}) c->TXTFIELDS[i]->clear();
    c->TXTFIELDS[f.caja]->setText(QString::fromLatin1(f.texto));
    c->OptSearch[f.contiene ? 1 : 0]->setChecked(true);
    c->CmdBuscar_Click();
    QStringList codigos = Codigos();
    codigos.sort();
    EXPECT_EQ(codigos, f.codigos) << f.texto;
  }
  // An apostrophe that closed the text in the statement would have raised a database error, which
  // would show up here as a message.
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  // The class is checked before the search, and a class that is refused gives a single message.
  c->TXTFIELDS[3]->setText(QStringLiteral("6"));
  c->CmdBuscar_Click();
  EXPECT_EQ(puesto.operador.Mensajes(), (QStringList{"Clase de Precio incorrecta!"}));
}

TEST_P(Consulta, PicksFromTheListAndTheCatalogueAreEnteredByF2AsVoucherLines) {
  ASSERT_NE(Abre(), nullptr);
  // Turns null by itself when the window is destroyed, which a plain pointer would not show.
  QPointer<FrmConsArticulos> vivo(c);
  EscribeEn(c->TxtBusqueda, QStringLiteral("tornillo madera"));
  Elige(QStringLiteral("3501"), QStringLiteral("2,5"));
  EXPECT_FALSE(c->FrmCantidad->isVisible());
  // In the list of picks column 0 holds the code and column 8 the quantity, still as typed. Its
  // three rows are the header, the pick and the empty row.
  EXPECT_EQ(c->MSFlexGrid2->TextMatrix(1, 0), QStringLiteral("3501"));
  EXPECT_EQ(c->MSFlexGrid2->TextMatrix(1, 8), QStringLiteral("2,5"));
  EXPECT_EQ(c->MSFlexGrid2->Rows(), 3);
  // The search list repeats the picked quantity in column 9, so the operator sees what was already
  // chosen.
  EXPECT_EQ(c->ListView1->Celda(FilaDe(QStringLiteral("3501")), 9), QStringLiteral("2,5"));

  // The catalogue view: the count raised with "+" and the article added with "Agregar".
  c->chkImagenes->click();
  EXPECT_TRUE(c->frmImgCatalogo->isVisible());
  c->ListView1->Seleccionar(FilaDe(QStringLiteral("3502")));
  c->ListView1_ItemClick();
  EXPECT_EQ(c->txtCatcantidad->text(), QStringLiteral("1"));
  // Two buttons with similar names: cmdCatAgregar raises the count from 1 to 2, and cmdCatAdd then
  // puts the article among the picks with it.
  c->cmdCatAgregar->click();
  c->cmdCatAdd->click();
  EXPECT_EQ(c->MSFlexGrid2->TextMatrix(2, 0), QStringLiteral("3502"));
  EXPECT_EQ(c->MSFlexGrid2->TextMatrix(2, 8), QStringLiteral("2"));

  // A search again marks the picked articles.
  c->cargarArticulos(QString(), QString(), QString(), QString(), QString(), true, true);
  EXPECT_EQ(c->ListView1->Celda(FilaDe(QStringLiteral("3501")), 9), QStringLiteral("2,5"));

  Foco(c->ListView1);
  Pulsa(Qt::Key_F2);
  // The window releases itself with a deferred delete, so it has to be carried out before the
  // pointer is checked.
  Borra();
  EXPECT_TRUE(vivo.isNull()) << "the window is discarded";
  EXPECT_EQ(Lineas(), (QStringList{"3501x2.5", "3502x2"})) << Mensajes();
  // The "contains" choice was in force in the window and is stored under a key that begins with
  // the user's name.
  EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("ADMINISTRADOR_Contiene")), QStringLiteral("SI"));
}

TEST_P(Consulta, CloseEntersNothingAndAZeroQuantityEntersOne) {
  ASSERT_NE(Abre(), nullptr);
  EscribeEn(c->TxtBusqueda, QStringLiteral("tornillo madera"));
  Elige(QStringLiteral("3501"), QStringLiteral("3"));
  // Discards the window together with the pick made above; nothing of it may reach the voucher.
  c->CmdCancelar->click();
  Borra();
  EXPECT_EQ(consulta.Abierta(), nullptr);
  EXPECT_TRUE(Lineas().isEmpty());

  // A fresh window at the next opening: its picked list starts empty.
  ASSERT_NE(Abre(), nullptr);
  EXPECT_EQ(c->MSFlexGrid2->Rows(), 2);
  EXPECT_EQ(c->ListView1->CantidadFilas(), 0);
  // Insertar takes its quantity from this box, so it is set before each call. A zero is entered as
  // 1, which the voucher line "3504x1" confirms at the end.
  c->TxtCantidad->setText(QStringLiteral("0"));
  c->Insertar(QStringLiteral("3504"), false);
  c->TxtCantidad->setText(QStringLiteral("2"));
  c->Insertar(QStringLiteral("NOEXISTE99"), false);
  c->Insertar(QStringLiteral("1"), false);
  // The header, two picks and the empty row.
  EXPECT_EQ(c->MSFlexGrid2->Rows(), 4) << "the unknown code adds nothing";
  // The code is compared without the blanks around it.
  EXPECT_TRUE(c->ExisteEnBorrador(QStringLiteral(" 3504 ")));
  c->CmdAceptaCierra->click();
  Borra();
  // The voucher receives the picks in the order in which they were made, each with its own
  // quantity.
  EXPECT_EQ(Lineas(), (QStringList{"3504x1", "1x2"})) << Mensajes();
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, ::ColArticulos::Descripcion), QStringLiteral("CARTUCHO TINTA NEGRA"));
}

TEST_P(Consulta, TheCountBoxIsReadInTheRegionalFormatItIsWrittenIn) {
  ASSERT_NE(Abre(), nullptr);
  // An empty box counts as zero, so adding gives "1", and taking away stops at zero. "2,5" has to
  // become "3,5": read with a point as the separator, the comma would lose or misplace the
  // decimals.
  const struct {
    const char* antes;
    bool suma;
    const char* despues;
  } casos[] = {{"2,5", true, "3,5"}, {"", true, "1"}, {"1", false, "0"}, {"0", false, "0"}, {"1,5", false, "0,5"}};
  for (const auto& k : casos) {
    c->txtCatcantidad->setText(QString::fromLatin1(k.antes));
    (k.suma ? c->cmdCatAgregar : c->cmdCatQuitar)->click();
    EXPECT_EQ(c->txtCatcantidad->text(), QString::fromLatin1(k.despues)) << k.antes;
  }
  // Emptying asks first; No keeps the picks.
  c->TxtCantidad->setText(QStringLiteral("1"));
  c->Insertar(QStringLiteral("3501"), false);
  // The text ties the answer to the question expected, so another message would not take it by
  // mistake.
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("vaciar"));
  c->CmdVaciar->click();
  EXPECT_EQ(c->MSFlexGrid2->TextMatrix(1, 0), QStringLiteral("3501"));
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("vaciar"));
  c->CmdVaciar->click();
  EXPECT_EQ(c->MSFlexGrid2->Rows(), 2);
  EXPECT_TRUE(c->MSFlexGrid2->TextMatrix(1, 0).isEmpty());
}

TEST_P(Consulta, TheRowLimitIsAlwaysANumberInTheStatement) {
  // A limit that would change the statement if it were pasted in as it stands. The window must
  // fall back to 1000 in its title as well as in the SELECT.
  ModGlobal::Estado().TopDefault = QStringLiteral("1 * FROM MA_CUENTAS --");
  ASSERT_NE(Abre("", "1", ""), nullptr);
  EXPECT_EQ(c->windowTitle(), QStringLiteral("Consulta de Articulos (Se muestran hasta 1000 registros)"));
  c->TreeView2_NodeClick(QStringLiteral("A35"));
  EXPECT_THAT(c->UltimaConsultaTexto().toStdString(), testing::StartsWith("SELECT TOP 1000 * FROM VT_RubroTipoArtDesc"));
  EXPECT_EQ(c->ListView1->CantidadFilas(), 5);
  // The limit is set up with the window, so the first one is closed before the value changes and
  // another is opened.
  c->Form_Unload();
  ModGlobal::Estado().TopDefault = QStringLiteral("2");
  ASSERT_NE(Abre("", "1", ""), nullptr);
  c->TreeView2_NodeClick(QStringLiteral("A35"));
  // The same branch gave five articles above, so the two listed here are the effect of the limit.
  EXPECT_EQ(c->ListView1->CantidadFilas(), 2);
}

TEST_P(Consulta, ASearchLettingEventsRunIsNotStartedAgainAndClosingStopsIt) {
  ASSERT_NE(Abre("", "1", ""), nullptr);
  int vueltas = 0;
  // The action runs whenever the search lets events through. Its first run asks for another
  // family, as an impatient click would; the counter keeps it from asking again each time.
  ui::DoEventsDePrueba eventos([&] {
    if (++vueltas == 1) c->TreeView2_NodeClick(QStringLiteral("A3502"));
  });
  c->TreeView2_NodeClick(QStringLiteral("A3501"));
  QStringList codigos = Codigos();
  codigos.sort();
  EXPECT_EQ(codigos, (QStringList{"3501", "3502", "3503"}));
  // The last statement is still that of the first search, so the second never reached the
  // database.
  EXPECT_THAT(c->UltimaConsultaTexto().toStdString(), testing::HasSubstr("'3501%'"));
  // Without at least one round of events the second search would not have been tried, and the
  // checks above would prove nothing.
  EXPECT_GE(eventos.Veces(), 1);

  // Closing while the rows are listed leaves after the row being listed.
  eventos.SetAccion([&] { c->Form_Unload(); });
  c->TreeView2_NodeClick(QStringLiteral("A35"));
  // The window closes after the first of five rows, and the search ends there. Its list can still
  // be read because the window's destruction waits for the deferred delete.
  EXPECT_EQ(c->ListView1->CantidadFilas(), 1);
}

TEST_P(Consulta, TheListGoesToTheSpreadsheetExportAsShown) {
  ASSERT_NE(Abre(), nullptr);
  EscribeEn(c->TxtBusqueda, QStringLiteral("tornillo madera"));
  c->CmdExpExcel->click();
  // The workbook is written and opened: the list's titles, a blank row, then its rows as they show.
  ASSERT_EQ(abridor->opened.size(), 1u);
  // The last thing handed to the opener is the address of the workbook on disk.
  const auto libro = qxtest::LibroLeido::Abrir(abridor->opened.back().toLocalFile());
  ASSERT_TRUE(libro.has_value());
  EXPECT_EQ(libro->Celda(QStringLiteral("A1")).valor, QStringLiteral("Código"));
  EXPECT_FALSE(libro->Existe(QStringLiteral("A2")));
  // List row n goes to sheet row n + 2, after the titles and the blank row: row 1 lands in A3 and
  // the second column of row 2 in B4.
  EXPECT_EQ(libro->Celda(QStringLiteral("A3")).valor, c->ListView1->Texto(1));
  EXPECT_EQ(libro->Celda(QStringLiteral("B4")).valor, c->ListView1->Celda(2, 2));
  // Two articles were found, so the sheet ends with row 4.
  EXPECT_FALSE(libro->Existe(QStringLiteral("A5")));
}

TEST_P(Consulta, TheDetailShowsTheArticleAndItsStockInEveryDeposit) {
  ASSERT_NE(Abre(), nullptr);
  EscribeEn(c->TxtBusqueda, QStringLiteral("tornillo madera"));
  c->ListView1->Seleccionar(FilaDe(QStringLiteral("3501")));
  c->ListView1_ItemClick();
  // Selecting a row loads the detail of its article and keeps the code in this box.
  EXPECT_EQ(c->TxtOculto->text(), QStringLiteral("3501"));
  EXPECT_EQ(c->LblDescripcion->text(), QStringLiteral("TORNILLO MADERA 4X40"));
  EXPECT_THAT(c->lblDatos->text().toStdString(), testing::HasSubstr("Cod. Barra....: 7790000035015"));
  EXPECT_THAT(c->lblMasDatos->text().toStdString(), testing::HasSubstr("Nombre Prov.: BULONERA PAMPEANA "));
  const ui::FlexGrid& g = *c->MSFlexGrid3;
  // Every deposit of the demo's business unit, then the empty row: the article's two with its stock.
  ASSERT_GE(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 1), QString()) << "the empty row";
  // Finds the stock by the deposit's caption, so the order of the rows does not matter. The text
  // for a missing deposit differs from "0", which is a valid stock.
  const auto stock = [&](const QString& deposito) {
    for (int f = 1; f < g.Rows(); ++f)
      if (g.TextMatrix(f, 1) == deposito) return g.TextMatrix(f, 2);
    return QStringLiteral("(not listed)");
  };
  EXPECT_EQ(stock(QStringLiteral("1-DEPOSITO CENTRAL")), QStringLiteral("40"));
  EXPECT_EQ(stock(QStringLiteral("3501-DEPOSITO FERRETERIA")), QStringLiteral("15"));
  // Fills the same grid for another article. The helper reads the grid by reference, so it sees
  // the new rows.
  c->CargaDetalleArticulo(QStringLiteral("3504"));
  EXPECT_EQ(stock(QStringLiteral("3501-DEPOSITO FERRETERIA")), QStringLiteral("0")) << "a deposit without stock shows 0";
}

// The grouped reads give what one read per article and one per deposit give.
TEST_P(Consulta, TheGroupedStockReadsGiveWhatOneReadPerRowGives) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QStringList codigos = {"3501", "3502", "3503", "3504", "21", "23", "1"};
  const QHash<QString, double> juntos = articles::StockDeArticulos(db, codigos);
  for (const QString& codigo : codigos) {
    ado::Recordset rs;
    // The plain form of the same sum, asked for one article at a time, to be compared with the
    // single grouped read above.
    db.AbrirRecordset(QStringLiteral("SELECT sum(STOCK) as stock FROM STK_MA_ARTICULOS WHERE IDARTICULO =") +
                          db.SQLValue(util::CodigoSQL(codigo, 25)) + QStringLiteral(" group by idarticulo"),
                      rs);
    // Fatal because a field cannot be read without a row. It also demands that each code in the
    // list has stock records.
    ASSERT_FALSE(rs.Eof()) << codigo.toStdString();
    EXPECT_EQ(juntos.value(codigo), vb::CDbl(rs.Fields(0).Value())) << codigo.toStdString();
  }
  for (const auto& [deposito, stock] : articles::StockPorDeposito(db, QStringLiteral("3501"), QStringLiteral("1"), false)) {
    // Starts at zero for each deposit, since the call hands its result back through this variable.
    double uno = 0;
    // The caption is "1-DEPOSITO CENTRAL", so the part before the first dash is the deposit's
    // code.
    Stock::ControlStock(deposito.section(QLatin1Char('-'), 0, 0), QStringLiteral("3501"), QStringLiteral("1"), uno);
    EXPECT_EQ(stock, uno) << deposito.toStdString();
  }
}

// Runs each TEST_P of this fixture once per engine. The tests of the texts and keys at the top are
// plain TESTs and need neither engine nor window.
INSTANTIATE_TEST_SUITE_P(Motores, Consulta, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

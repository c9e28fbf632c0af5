// The article lookup's F5 on its boxes, opened from a demo voucher on both engines: each box's
// lookup by its Tag writing the chosen value back and checking it, the filter boxes running the
// filtered search instead while any filter holds text, the boxes without a lookup doing nothing,
// a closed lookup changing nothing; the detail panel's stock-card and article-master programs;
// the similar articles of a clicked article with their price, surcharge, VAT mark and stock,
// picked with a quantity into the picked items; the strip's place in the window's layout.
#include <gmock/gmock.h>

#include <QApplication>
#include <QKeyEvent>

#include "articles/ConsultaArticulos_Similares.h"
#include "articles/widgets/ConsultaArticulosVentana.h"
#include "articles/widgets/FrmArtRelacionadosVenta.h"
#include "articles/widgets/FrmConsArticulos.h"
#include "data/DB_Dll.h"
#include "data/DialogoConexion.h"
#include "data/ServiciosDatos.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "lookup/widgets/Lib_FrmCons3Tree.h"
#include "platform/shell/Shell.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/ui/widgets/TreeView.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "session/Inicio.h"
#include "session/ModGlobal.h"
#include "support/Puesto.h"
#include "articles/ConsultaAbierta.h"

namespace {

using articles::FrmConsArticulos;

TEST(ConsultaSimilaresTextos, ThePriceColumnIsOneOfTheViewsAndThePriceTextTenWide) {
  const struct {
    const char* columna;
    const char* leida;
  } casos[] = {{"Precio1", "Precio1"}, {"precio8", "precio8"}, {"Costo", "Costo"}, {"", "Precio1"},
               {"Precio9", "Precio1"}, {"Precio1, (SELECT 1) AS x", "Precio1"}};
  for (const auto& c : casos)
    EXPECT_EQ(articles::ColumnaPrecioSimilares(QString::fromLatin1(c.columna)), QString::fromLatin1(c.leida)) << c.columna;
  const QString t = articles::TextoPrecioSimilar(100, 10);
  EXPECT_EQ(t.size(), 10);
  EXPECT_EQ(util::TextoAImporte(t), vb::Currency::FromUnits(110));
  EXPECT_EQ(util::TextoAImporte(articles::TextoPrecioSimilar(100, 0)), vb::Currency::FromUnits(100));
}

// The connection dialog of the start-up, cancelled by the operator; its showings counted.
class DialogoCancelado final : public data::DialogoConexion {
 public:
  explicit DialogoCancelado(int& veces) : veces_(veces) {}
  void PonerValores(const data::ValoresConexion& valores) override { valores_ = valores; }
  bool Mostrar() override {
    ++veces_;
    return false;
  }
  data::ValoresConexion Valores() const override { return valores_; }

 private:
  int& veces_;
  data::ValoresConexion valores_;
};

// Opened by no window of a context, the lookup runs on its own and starts the session itself:
// without parameters the connection dialog comes first, and its cancel ends the program before
// the window reads anything.
TEST(ConsultaSola, OpenedAloneTheLookupStartsTheSessionFirst) {
  qxtest::Puesto puesto;
  int veces = 0;
  data::ServiciosDatos::Actual().fabricaDialogoConexion = [&veces]() -> std::unique_ptr<data::DialogoConexion> {
    return std::make_unique<DialogoCancelado>(veces);
  };
  FrmConsArticulos w;
  EXPECT_THROW(w.Form_Load(), ui::FinDelPrograma);
  data::ServiciosDatos::Actual().fabricaDialogoConexion = nullptr;
  EXPECT_EQ(veces, 1);
  EXPECT_EQ(puesto.terminacion.UltimoCodigo(), ModGlobal::kFinSinConexion);
  EXPECT_EQ(w.TreeView1->Cantidad(), 0) << "nothing read";
}

class ConsultaCampos : public articulostest::ConsultaAbierta {
 protected:
  void SetUp() override {
    ConsultaAbierta::SetUp();
    if (IsSkipped() || HasFailure()) return;
    lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
    cons.gUsarMascarasConsultas = true;
    cons.gRutaMascaraConsultas = puesto.CarpetaDatos() + QStringLiteral("consultas.tqx");
    cons.gConnString = ModGlobal::Estado().DbDllPrincipal().gConnString;
    cons.CreaMascaraConsultas();
    // The operator's lookups: the row holding `elige` in any column is chosen; "" cancels.
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [this](QObject* o) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(o);
      sentencias << lookup::Lib_ClsCons3::Actual().UltimaSentencia();
      if (!d || elige.isEmpty()) return 0;
      for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f) {
        for (int c = 1; c <= d->ListView1->CantidadColumnas(); ++c) {
          if (d->ListView1->Celda(f, c).trimmed() == elige) {
            d->ListView1->Seleccionar(f);
            d->CmdAceptar_Click();
            return 1;
          }
        }
      }
      ADD_FAILURE() << "not listed: " << elige.toStdString();
      return 0;
    });
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3Tree"), [this](QObject* o) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3Tree*>(o);
      sentencias << QStringLiteral("(tree)");
      if (!d || elige.isEmpty()) return 0;
      d->TreeV->Seleccionar(elige);
      d->CmdAceptar_Click();
      return 1;
    });
  }
  void TearDown() override {
    puesto.operador.QuitarGuionModal(QStringLiteral("Lib_FrmCons3"));
    puesto.operador.QuitarGuionModal(QStringLiteral("Lib_FrmCons3Tree"));
    ConsultaAbierta::TearDown();
  }
  void LimpiaFiltros() {
    for (int i : {0, 1, 2, 4, 5, 6, 11}) c->TXTFIELDS[i]->clear();
  }
  // The similar-articles grid's rows: code, description, price text and stock.
  QStringList Similares() const {
    QStringList r;
    const ui::FlexGrid& g = *c->MSFlexGrid1;
    for (int f = 1; f < g.Rows(); ++f) {
      if (g.TextMatrix(f, 1).isEmpty()) continue;
      r << g.TextMatrix(f, 1) + QLatin1Char('|') + g.TextMatrix(f, 3).trimmed() + QLatin1Char('|') + g.TextMatrix(f, 4);
    }
    return r;
  }
  void Clic(const QString& codigo) {
    c->ListView1->Seleccionar(FilaDe(codigo));
    c->ListView1_ItemClick();
  }

  QStringList sentencias;
  QString elige;
};

TEST_P(ConsultaCampos, F5OpensTheLookupOfTheBoxsTagAndWritesTheChoiceBackChecked) {
  ASSERT_NE(Abre(), nullptr);
  // Before any box had the focus F5 does nothing.
  c->CampoActual = nullptr;
  Foco(c->ListView1);
  Pulsa(Qt::Key_F5);
  EXPECT_TRUE(sentencias.isEmpty());

  const struct {
    int caja;
    const char* elige;
    const char* sentencia;  // part of the lookup's statement
    const char* escrito;
  } casos[] = {
      {5, "3504", "MA_ARTICULOS", "3504"},
      {0, "MARTILLO CARPINTERO 500 G", "MA_ARTICULOS", "MARTILLO CARPINTERO 500 G"},
      {1, "HERRAMIENTAS", "V_TA_RUBROS", "HERRAMIENTAS"},
      {2, "FIJACIONES DEL PLATA", "V_ta_tipoarticulo", "FIJACIONES DEL PLATA"},
      {4, "BULONERA PAMPEANA SRL", "proveedores", "BULONERA PAMPEANA SRL"},
      {7, "LISTA MINORISTA", "TIPOLISTA = 'V'", "1"},
      {8, "TARJETA CON RECARGO", "HABILITADOPARA = 'V' OR HABILITADOPARA IS NULL", "3501"},
  };
  for (const auto& k : casos) {
    LimpiaFiltros();
    sentencias.clear();
    elige = QString::fromLatin1(k.elige);
    QLineEdit* caja = c->TXTFIELDS[k.caja];
    Foco(caja);
    EXPECT_TRUE(c->CmdConsultar->isEnabled()) << k.caja;
    Pulsa(Qt::Key_F5);
    ASSERT_EQ(sentencias.size(), 1) << k.caja << " " << Mensajes();
    EXPECT_THAT(sentencias[0].toUpper().toStdString(), testing::HasSubstr(QString::fromLatin1(k.sentencia).toUpper().toStdString()))
        << k.caja;
    EXPECT_EQ(caja->text().trimmed(), QString::fromLatin1(k.escrito)) << k.caja;
    EXPECT_NE(QApplication::focusWidget(), caja) << "checked and moved on: " << k.caja;
  }
  // The sale condition chosen was checked: its surcharge is the window's.
  EXPECT_EQ(c->RecargoCondicionVenta, vb::Currency::FromUnits(10));
  EXPECT_EQ(c->LblDescLPrecios->text(), QStringLiteral("LISTA MINORISTA"));

  // The family box takes the chosen family's description, from the tree lookup.
  LimpiaFiltros();
  sentencias.clear();
  elige = QStringLiteral("A350101");
  Foco(c->TXTFIELDS[6]);
  Pulsa(Qt::Key_F5);
  EXPECT_EQ(sentencias, QStringList{QStringLiteral("(tree)")});
  EXPECT_EQ(c->TXTFIELDS[6]->text(), QStringLiteral("TORNILLOS PARA MADERA"));

  // A lookup closed without choosing leaves the box as it was and checks nothing.
  sentencias.clear();
  elige.clear();
  c->TXTFIELDS[7]->setText(QStringLiteral("1"));
  Foco(c->TXTFIELDS[7]);
  Pulsa(Qt::Key_F5);
  EXPECT_EQ(sentencias.size(), 1);
  EXPECT_EQ(c->TXTFIELDS[7]->text(), QStringLiteral("1"));
  EXPECT_EQ(QApplication::focusWidget(), c->TXTFIELDS[7]);

  // The picked grid's code cell carries the article table: F5 there chooses an article, which the
  // cell takes and checks (its row filled from the article).
  LimpiaFiltros();
  sentencias.clear();
  elige = QStringLiteral("3504");
  c->SSTab2->SetTab(1);
  c->MSFlexGrid2->SetRow(1);
  c->MSFlexGrid2->SetCol(0);
  c->MSFlexGrid2_EditaCelda();
  ASSERT_EQ(c->CampoActual, c->txtEdit2);
  Pulsa(Qt::Key_F5);
  EXPECT_EQ(sentencias.size(), 1) << util::TagDe(c->txtEdit2).toStdString();
  EXPECT_EQ(c->MSFlexGrid2->TextMatrix(1, 0).trimmed(), QStringLiteral("3504"));
  EXPECT_EQ(c->MSFlexGrid2->TextMatrix(1, 1), QStringLiteral("MARTILLO CARPINTERO 500 G"));
  c->SSTab2->SetTab(0);

  // F5 with the list focused acts on the last focused box.
  elige.clear();
  Foco(c->TXTFIELDS[7]);
  Foco(c->ListView1);
  Pulsa(Qt::Key_F5);
  EXPECT_EQ(sentencias.size(), 2);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

TEST_P(ConsultaCampos, AFilledFilterRunsTheFilteredSearchAndBoxesWithoutALookupDoNothing) {
  ASSERT_NE(Abre(), nullptr);
  c->TXTFIELDS[0]->setText(QStringLiteral("madera"));
  for (int caja : {5, 0, 1, 2, 6, 4}) {
    c->ListView1->LimpiaFilas();
    Foco(c->TXTFIELDS[caja]);
    Pulsa(Qt::Key_F5);
    EXPECT_TRUE(sentencias.isEmpty()) << caja;
    EXPECT_EQ(Ordenados(), (QStringList{"3501", "3502"})) << caja;
  }
  // Blanks alone count as filled: the search runs, with no clause of that box.
  LimpiaFiltros();
  c->TXTFIELDS[4]->setText(QStringLiteral("  "));
  c->ListView1->LimpiaFilas();
  Foco(c->TXTFIELDS[5]);
  Pulsa(Qt::Key_F5);
  EXPECT_TRUE(sentencias.isEmpty());
  EXPECT_GE(c->ListView1->CantidadFilas(), 5);

  // Class, notes and supplier article code: no lookup and no search, even with filters filled.
  c->TXTFIELDS[0]->setText(QStringLiteral("madera"));
  for (int caja : {3, 10, 11}) {
    c->ListView1->LimpiaFilas();
    const QString antes = c->TXTFIELDS[caja]->text();
    Foco(c->TXTFIELDS[caja]);
    EXPECT_FALSE(c->CmdConsultar->isEnabled()) << caja;
    c->ListView1->LimpiaFilas();
    Pulsa(Qt::Key_F5);
    EXPECT_EQ(c->ListView1->CantidadFilas(), 0) << caja;
    EXPECT_TRUE(sentencias.isEmpty()) << caja;
    EXPECT_EQ(c->TXTFIELDS[caja]->text(), antes);
  }
}

TEST_P(ConsultaCampos, TheStockCardAndTheMasterStartForTheArticleShownOrTheSelectedRow) {
  auto lanzador = std::make_shared<shell::RecordingLauncher>();
  shell::Services::Actual().SetLauncher(lanzador);
  ASSERT_NE(Abre(), nullptr);
  c->CmdFichaStock->click();
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{QStringLiteral("Cargue los articulos para continuar")});
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Operador"));
  EXPECT_TRUE(lanzador->requests.empty());

  EscribeEn(c->TxtBusqueda, QStringLiteral("tornillo madera"));
  c->ListView1->Seleccionar(FilaDe(QStringLiteral("3502")));
  c->CmdMaestroart->click();
  ASSERT_EQ(lanzador->requests.size(), 1u) << Mensajes();
  EXPECT_THAT(lanzador->requests[0].program.toStdString(), testing::HasSubstr("QX_ARTICULOS"));
  EXPECT_THAT(QString::fromUtf8(lanzador->requests[0].standardInput).toStdString(),
              testing::HasSubstr("@ParametroAdicional=@IdArticulo=3502;"));

  Clic(QStringLiteral("3501"));
  c->ListView1->Seleccionar(FilaDe(QStringLiteral("3502")));
  c->CmdFichaStock->click();
  ASSERT_EQ(lanzador->requests.size(), 2u);
  EXPECT_THAT(lanzador->requests[1].program.toStdString(), testing::HasSubstr("QX_FICHASTOCK"));
  EXPECT_THAT(QString::fromUtf8(lanzador->requests[1].standardInput).toStdString(),
              testing::HasSubstr("@ParametroAdicional=@IDARTICULO=3501;")) << "the article shown in the detail";
  // A code that would add parameters of its own starts nothing.
  c->TxtOculto->setText(QStringLiteral("1;@Password=x"));
  c->CmdFichaStock->click();
  EXPECT_EQ(lanzador->requests.size(), 2u);
}

TEST_P(ConsultaCampos, ClickingAnArticleListsItsSimilarsPricedWithTheSurchargeAndTheirStock) {
  ASSERT_NE(Abre(), nullptr);
  c->resize(1280, 760);
  c->Form_Resize();
  EXPECT_FALSE(c->VistaSimilares->isVisible());
  EscribeEn(c->TxtBusqueda, QStringLiteral("tornillo madera"));
  const int altoLista = c->SSTab2->height(), arribaDetalle = c->FrmDetalle->y();

  // Pairs count both ways; the master's first price plus 10 %, "c/iva" with a list whose price
  // includes VAT; an article with stock in two deposits listed once per deposit.
  Clic(QStringLiteral("3501"));
  EXPECT_TRUE(c->TieneSimilares);
  EXPECT_EQ(Similares(), (QStringList{QStringLiteral("3502|2750,00 c/iva|8")}));
  EXPECT_EQ(c->LblSimilares->text(), QStringLiteral("Articulos Similares a 3501 | TORNILLO MADERA 4X40 (CAJA X 100)"));
  EXPECT_TRUE(c->VistaSimilares->isVisible());
  EXPECT_LT(c->SSTab2->height(), altoLista);
  EXPECT_GT(c->FrmDetalle->y(), arribaDetalle);
  Clic(QStringLiteral("3502"));
  QStringList dos = Similares();
  dos.sort();
  EXPECT_EQ(dos, (QStringList{QStringLiteral("3501|2200,00 c/iva|15"), QStringLiteral("3501|2200,00 c/iva|40")}));

  // Picked from the strip with Enter and a quantity: into the picked items, its code marked.
  c->MSFlexGrid1->SetRow(1);
  Foco(c->VistaSimilares);
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_TRUE(c->FrmCantidad->isVisible());
  EXPECT_EQ(c->LblDescripcion->text(), QStringLiteral("TORNILLO MADERA 4X40"));
  Escribe(QStringLiteral("2"));
  EXPECT_FALSE(c->FrmCantidad->isVisible());
  EXPECT_EQ(c->MSFlexGrid2->TextMatrix(1, 0), QStringLiteral("3501"));
  EXPECT_EQ(c->MSFlexGrid2->TextMatrix(1, 8), QStringLiteral("2"));
  c->MSFlexGrid1->SetRow(1);
  c->MSFlexGrid1->SetCol(1);
  EXPECT_EQ(c->MSFlexGrid1->CellBackColor(), ui::RGB(0, 255, 255));
  EXPECT_TRUE(c->MSFlexGrid1->CellFontBold());

  // A re-layout empties the strip's grid until the next click; an article no pair names shows
  // none and leaves the strip for the next re-layout.
  c->resize(1300, 760);
  c->Form_Resize();
  EXPECT_TRUE(Similares().isEmpty());
  EXPECT_TRUE(c->VistaSimilares->isVisible());
  EscribeEn(c->TxtBusqueda, QStringLiteral("martillo"));
  Clic(QStringLiteral("3504"));
  EXPECT_FALSE(c->TieneSimilares);
  EXPECT_EQ(c->MSFlexGrid1->Rows(), 2);
  c->Form_Resize();
  EXPECT_FALSE(c->VistaSimilares->isVisible());
  EXPECT_EQ(c->SSTab2->height(), altoLista);

  // Without a price list no price carries the VAT mark.
  c->TXTFIELDS[7]->clear();
  c->CargaArticulosSimilares(QStringLiteral("3501"));
  EXPECT_EQ(Similares(), (QStringList{QStringLiteral("3502|2750,00|8")}));
}

// The demo's past sales of the hardware branch: what was sold with the screws 4x40, ranked by the
// tickets they share.
TEST_P(ConsultaCampos, TheDemosPastSalesRankWhatWasSoldWithTheLookupsArticles) {
  articles::FrmArtRelacionadosVenta v;
  v.jArt = QStringLiteral("3501");
  v.Form_Load();
  const ui::FlexGrid& g = v.MSFlexGrid1->Grid();
  QStringList codigos;
  for (int f = 1; f < g.Rows(); ++f) codigos << g.TextMatrix(f, 1).trimmed();
  ASSERT_EQ(codigos.size(), 4) << codigos.join(QLatin1Char(',')).toStdString();
  EXPECT_EQ(codigos[0], QStringLiteral("3503"));
  EXPECT_EQ(g.TextMatrix(1, 6).trimmed(), QStringLiteral("3"));
  codigos = codigos.mid(1, 2);
  codigos.sort();
  EXPECT_EQ(codigos, (QStringList{QStringLiteral("3504"), QStringLiteral("3505")}));
  EXPECT_EQ(g.TextMatrix(2, 6).trimmed(), QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Motores, ConsultaCampos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

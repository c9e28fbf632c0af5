// The articles sold together with one article, as the voucher window's menu shows them: ranked by
// the line pairs they share with it in tickets and invoices, with their price 2 and their stock
// over all deposits; credit notes, budgets, sales to the firm's own branches and "*" lines left
// out; the window widening with its own frame and closing with "Salir" or its title bar. On both
// engines.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPushButton>

#include "Articulos.h"
#include "articles/widgets/FrmArtRelacionadosVenta.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "voucher/form/servicios/ServiciosMenus.h"

namespace {

using articles::FrmArtRelacionadosVenta;
using articulostest::Columna;

// The stored form of an article code (25 characters, right-aligned).
QString Art(const QString& codigo) { return util::CodigoSQL(codigo, 25); }

QString Literal(const QString& v) { return QStringLiteral("'") + QString(v).replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("'"); }

QString Articulo(const QString& codigo, const QString& descripcion, const char* precio2) {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, DESCRIPABREV, PRECIO2) VALUES (") +
         Literal(Art(codigo)) + QStringLiteral(", ") + Literal(descripcion) + QStringLiteral(", ") +
         Literal(descripcion.left(10)) + QStringLiteral(", ") + QString::fromLatin1(precio2) + QStringLiteral(")");
}

QString Stock(const QString& codigo, const char* deposito, int cantidad) {
  return QStringLiteral("INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD, CANTIDADKG) VALUES (") + Literal(Art(codigo)) +
         QStringLiteral(", '") + QString::fromLatin1(deposito) + QStringLiteral("', %1, 0)").arg(cantidad);
}

// A voucher of type `tc` for `cuenta` with one line per article, in that order.
QStringList Comprobante(const char* tc, const char* numero, const char* cuenta, const QStringList& articulos) {
  const QString id = QStringLiteral("00010000%1B").arg(QString::fromLatin1(numero));
  QStringList r{QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, FECHA) VALUES ('%1', '%2', 0, '%3', "
                               "'10/11/2026')")
                    .arg(QString::fromLatin1(tc), id, QString::fromLatin1(cuenta))};
  int secuencia = 0;
  for (const QString& a : articulos) {
    r << QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, Secuencia, IdArticulo, Cantidad) "
                        "VALUES ('%1', '%2', 0, %3, ")
                 .arg(QString::fromLatin1(tc), id)
                 .arg(++secuencia) +
             Literal(a == QLatin1String("*") ? a : Art(a)) + QStringLiteral(", 1)");
  }
  return r;
}

class Relacionados : public articulostest::BaseArticulos {
 protected:
  // Drill D1 sold with bits B1 in three tickets and an invoice, with plugs P2 in two, with
  // goggles G3 in one, with gloves once in a credit note, once in a budget and twice to the
  // branch; a text line "*" in each of two tickets; the long code D10 with the plugs twice.
  void AbreVentas() {
    QStringList filas{Articulo("D1", "TALADRO", "85000"),       Articulo("B1", "MECHAS", "12000.456"),
                      Articulo("P2", "TARUGOS", "3000"),        Articulo("G3", "ANTIPARRAS", "4500"),
                      Articulo("GU", "GUANTES", "2500"),        Articulo("D10", "TALADRO GRANDE", "99000"),
                      Articulo("O'1", "ARTICULO O'1", "10"),    Stock("B1", "   1", 5),
                      Stock("B1", "   2", 7),                   Stock("G3", "   1", 1),
                      QStringLiteral("INSERT INTO V_TA_CATEGORIA (IDCATEGORIA, DESCRIPCION) VALUES ('  9', 'Sucursales propias')"),
                      QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, IDCATEGORIA) VALUES ('SUC1', '  9')"),
                      QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, IDCATEGORIA) VALUES ('C1', NULL)")};
    filas << Comprobante("TK", "01", "C1", {"D1", "B1", "P2", "*"}) << Comprobante("TK", "02", "C1", {"D1", "B1", "*"})
          << Comprobante("TKFC", "03", "C1", {"B1", "D1", "P2"}) << Comprobante("fc", "04", "C2", {"D1", "B1"})
          << Comprobante("FP", "05", "C1", {"D1", "G3"}) << Comprobante("NC", "06", "C1", {"D1", "GU"})
          << Comprobante("PR", "07", "C1", {"D1", "GU"}) << Comprobante("FC", "08", "SUC1", {"D1", "GU"})
          << Comprobante("FC", "09", "SUC1", {"D1", "GU"}) << Comprobante("TK", "10", "C1", {"D10", "P2"})
          << Comprobante("TK", "11", "C1", {"D10", "P2"}) << Comprobante("TK", "12", "C1", {"O'1", "G3"})
          << Comprobante("TK", "13", "C1", {"O'1", "G3"});
    Abre(filas);
  }
  std::unique_ptr<FrmArtRelacionadosVenta> Ventana(const QString& articulo) {
    auto w = std::make_unique<FrmArtRelacionadosVenta>();
    w->jArt = articulo;
    w->Form_Load();
    return w;
  }
};

TEST_P(Relacionados, RanksTheArticlesSoldTogetherByTheirLinePairsWithPriceAndStock) {
  AbreVentas();
  if (!Listo()) return;
  struct Caso {
    const char* articulo;
    QStringList codigos, referencias, stock;
  };
  const Caso casos[] = {
      // B1 in four sales vouchers, P2 in two of them and, the code being part of D10, in D10's
      // two; G3 in one pair only; the gloves never count.
      {"D1", {Art("B1"), Art("P2")}, {"4", "4"}, {"12", ""}},
      {"D10", {Art("P2")}, {"2"}, {""}},
      // An apostrophe in the code, as it is.
      {"O'1", {Art("G3")}, {"2"}, {"1"}},
      // Never sold with another article: the header and one empty row.
      {"GU", {}, {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.articulo);
    auto w = Ventana(QString::fromLatin1(c.articulo));
    const ui::FlexGrid& g = w->MSFlexGrid1->Grid();
    ASSERT_EQ(g.Rows(), c.codigos.size() + 2);
    EXPECT_EQ(g.Cols(), 7);
    QStringList codigos = Columna(g, 1), referencias = Columna(g, 6), stock = Columna(g, 5), numeros = Columna(g, 0);
    for (QStringList* l : {&codigos, &referencias, &stock, &numeros}) l->removeLast();  // the empty row below
    EXPECT_EQ(codigos, c.codigos);
    EXPECT_EQ(referencias, c.referencias);
    for (int i = 0; i < stock.size(); ++i) EXPECT_EQ(util::TextoANumero(stock[i]), util::TextoANumero(c.stock[i])) << i;
    for (int i = 0; i < stock.size(); ++i) EXPECT_EQ(stock[i].isEmpty(), c.stock[i].isEmpty()) << i;
    for (int i = 0; i < numeros.size(); ++i) EXPECT_EQ(numeros[i], QString::number(i + 1));
    for (int col = 0; col < 7; ++col) EXPECT_EQ(g.TextMatrix(g.Rows() - 1, col), QString()) << col;
  }

  auto w = Ventana(QStringLiteral("D1"));
  const ui::FlexGrid& g = w->MSFlexGrid1->Grid();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Articulos Relacionados por Venta"));
  EXPECT_EQ(w->LblArt->text(), QStringLiteral("Ventas Relacionados al Articulo D1\r\nTALADRO\r\n El stock informado corresponde a "
                                              "la suma de todos los depositos"));
  EXPECT_EQ(QStringList({g.TextMatrix(0, 0), g.TextMatrix(0, 1), g.TextMatrix(0, 2), g.TextMatrix(0, 3), g.TextMatrix(0, 4),
                         g.TextMatrix(0, 5), g.TextMatrix(0, 6)}),
            QStringList({"", "Idarticulo", "Descripcion", "Descripcion Abrev.", "Precio2", "Stock", "Referencias"}));
  EXPECT_EQ(g.ColWidth(0), 500);
  EXPECT_EQ(g.ColWidth(2), 4000);
  EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("MECHAS"));
  EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("MECHAS"));
  EXPECT_DOUBLE_EQ(util::TextoANumero(g.TextMatrix(1, 4)), 12000.46);
}

TEST_P(Relacionados, WideningTheWindowWidensTheHeadingAndTheGridAndKeepsTheButtonCentred) {
  AbreVentas();
  if (!Listo()) return;
  auto w = Ventana(QStringLiteral("D1"));
  articulostest::Activa(w.get(), w->CmdSalir);
  const QRect grilla = w->MSFlexGrid1->geometry(), etiqueta = w->LblArt->geometry(), boton = w->CmdSalir->geometry();
  EXPECT_EQ(etiqueta.width(), w->width());
  EXPECT_EQ(grilla.width(), w->width());
  EXPECT_LE(grilla.bottom(), boton.top());
  const int mas = 1000 / 15, alto = 600 / 15;
  w->resize(w->width() + mas, w->height() + alto);
  QApplication::processEvents();
  EXPECT_EQ(w->LblArt->width(), etiqueta.width() + mas);
  EXPECT_EQ(w->MSFlexGrid1->width(), grilla.width() + mas);
  EXPECT_EQ(w->MSFlexGrid1->height(), grilla.height() + alto);
  EXPECT_EQ(w->CmdSalir->x(), boton.x() + mas / 2);
  EXPECT_EQ(w->CmdSalir->y(), boton.y() + alto);
  EXPECT_EQ(w->CmdSalir->size(), boton.size());
  // Too small for its controls: nothing negative, no message.
  w->resize(40, 30);
  QApplication::processEvents();
  EXPECT_GE(w->MSFlexGrid1->height(), 0);
  EXPECT_EQ(Operador().Pendientes(), 0);
}

TEST_P(Relacionados, TheMenuShowsTheWindowWithoutWaitingReadsItAgainForAnotherArticleAndSalirClosesIt) {
  AbreVentas();
  if (!Listo()) return;
  articles::RelacionadosVentana menus;
  menus.ArticulosRelacionados(QStringLiteral("D1"));
  QPointer<FrmArtRelacionadosVenta> w = menus.Ventana();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->MSFlexGrid1->Grid().TextMatrix(1, 1), Art("B1"));
  // Asked again while open: the same window, for the new article.
  menus.ArticulosRelacionados(QStringLiteral("O'1"));
  EXPECT_EQ(menus.Ventana(), w.data());
  EXPECT_EQ(w->MSFlexGrid1->Grid().Rows(), 3);
  EXPECT_EQ(w->MSFlexGrid1->Grid().TextMatrix(1, 1), Art("G3"));
  articulostest::Activa(w, w->CmdSalir);
  articulostest::Pulsa(Qt::Key_Space);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w);
  EXPECT_EQ(menus.Ventana(), nullptr);
  // From its title bar, a new window the next time.
  menus.ArticulosRelacionados(QStringLiteral("D1"));
  w = menus.Ventana();
  ASSERT_TRUE(w);
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w);
  // Opened anew it comes centred on the screen, clear of the menu bar at its top, and Esc closes it.
  menus.ArticulosRelacionados(QStringLiteral("D1"));
  w = menus.Ventana();
  ASSERT_TRUE(w);
  const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_NEAR(w->frameGeometry().center().x(), pantalla.center().x(), 2);
  EXPECT_NEAR(w->frameGeometry().center().y(), pantalla.center().y(), 2);
  EXPECT_GT(w->geometry().top(), pantalla.top());
  articulostest::Activa(w, w->MSFlexGrid1);
  articulostest::Pulsa(Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w);
}

INSTANTIATE_TEST_SUITE_P(Motores, Relacionados, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

// FrmConsArticulos: the similar-articles strip (the articles the equivalence table pairs with the
// article clicked in the result list, with their price and stock, picked with a quantity like
// the list's), the detail panel's side buttons, and the drawing of pictures fitted into a box.
#include <QFont>
#include <algorithm>

#include "articles/ConsultaArticulos_Similares.h"
#include "articles/widgets/FrmConsArticulos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/Colores.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/AjusteImagen.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/widgets/Controles.h"
#include "session/ModGlobal.h"

namespace articles {

namespace {

void Pon(QWidget* w, int l, int t, int ancho, int alto) {
  const int k = ui::kTwipsPorPixel;
  w->setGeometry(l / k, t / k, ancho / k, alto / k);
}

}  // namespace

void FrmConsArticulos::CreaSimilares() {
  LblSimilares = new QLabel(QStringLiteral("Articulos Similares"), this);
  LblSimilares->setObjectName(QStringLiteral("LblSimilares"));
  LblSimilares->setAutoFillBackground(true);
  LblSimilares->setStyleSheet(QStringLiteral("QLabel#LblSimilares { color: white; background: #008000; padding-left: 4px }"));
  Pon(LblSimilares, 2880, 3360, 4815, 255);
  VistaSimilares = new ui::FlexGridView(this);
  VistaSimilares->setObjectName(QStringLiteral("MSFlexGrid1"));
  MSFlexGrid1 = &VistaSimilares->Grid();
  Pon(VistaSimilares, 2880, 3120, 7575, 1335);
  LblSimilares->hide();
  VistaSimilares->hide();

  CmdFichaStock = new QPushButton(QStringLiteral("&Ficha Stock"), FrmDetalle);
  CmdFichaStock->setObjectName(QStringLiteral("CmdFichaStock"));
  CmdMaestroart = new QPushButton(QStringLiteral("&Maestro"), FrmDetalle);
  CmdMaestroart->setObjectName(QStringLiteral("CmdMaestroart"));
  // As wide as the longer caption needs in the window's font, at least the design width.
  const int ancho = std::max(975, (CmdFichaStock->sizeHint().width() + 8) * ui::kTwipsPorPixel);
  Pon(CmdFichaStock, 6480, 120, ancho, 855);
  Pon(CmdMaestroart, 6480, 1080, ancho, 855);
  InicializaGridSimilares();
}

void FrmConsArticulos::ConectaCampos() {
  connect(CmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
  connect(CmdFichaStock, &QPushButton::clicked, this, [this] { CmdFichaStock_Click(); });
  connect(CmdMaestroart, &QPushButton::clicked, this, [this] { CmdMaestroart_Click(); });
  connect(VistaSimilares, &ui::FlexGridView::DblClick, this, [this] { MSFlexGrid1_DblClick(); });
  connect(VistaSimilares, &ui::FlexGridView::KeyPress, this, [this](int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    MSFlexGrid1_DblClick();
  });
}

void FrmConsArticulos::MSFlexGrid1_DblClick() {
  const ui::FlexGrid& g = *MSFlexGrid1;
  if (g.Row() < 1 || g.Row() >= g.Rows()) return;
  if (g.TextMatrix(g.Row(), 1).trimmed().isEmpty()) return;
  MuestraCantidad(true);
}

void FrmConsArticulos::InicializaGridSimilares() {
  ui::FlexGrid& g = *MSFlexGrid1;
  g.Clear();
  g.SetRows(2);
  g.SetCols(5);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  const struct {
    const char* titulo;
    int ancho;
  } columnas[] = {{"", 100}, {"IdArticulo", 1500}, {"Descripción", 5500}, {"Precio", 1000}, {"Stock", 1000}};
  // The price text with its " c/iva" needs more than the price column's 1000 twips to show whole.
  const int anchoPrecio = std::max(1000, (VistaSimilares->fontMetrics().horizontalAdvance(QStringLiteral("9999999,99 c/iva")) + 12) *
                                             ui::kTwipsPorPixel);
  for (int c = 0; c < 5; ++c) {
    g.SetTextMatrix(0, c, QString::fromUtf8(columnas[c].titulo));
    g.SetColWidth(c, c == 3 ? anchoPrecio : columnas[c].ancho);
  }
}

void FrmConsArticulos::CargaArticulosSimilares(const QString& Codigo) {
  if (Codigo.isEmpty()) {
    TieneSimilares = false;
    return;
  }
  InicializaGridSimilares();
  if (jPrecio.isEmpty()) jPrecio = QStringLiteral("Precio1");
  QVector<ArticuloSimilar> similares;
  // A statement that fails is passed over (the database layer reports its own errors).
  data::IgnoraErrores([&] {
    similares = ArticulosSimilares(ModGlobal::Estado().DbDllPrincipal(), Codigo, jPrecio, RecargoCondicionVenta.ToDouble(),
                                   !Campo(QStringLiteral("LISTA"))->text().trimmed().isEmpty());
  });
  if (similares.isEmpty()) {
    TieneSimilares = false;
    return;
  }
  TieneSimilares = true;
  Form_Resize();
  ui::FlexGrid& g = *MSFlexGrid1;
  for (const ArticuloSimilar& a : similares) {
    const int fila = g.Rows() - 1;
    g.SetRow(fila);
    g.SetTextMatrix(fila, 1, a.codigo);
    g.SetTextMatrix(fila, 2, a.descripcion);
    g.SetTextMatrix(fila, 3, a.precio);
    g.SetTextMatrix(fila, 4, a.stock);
    g.SetRows(g.Rows() + 1);
  }
}

void FrmConsArticulos::Escalar_Imagen(const QImage& Imagen, QLabel* Caja) { ui::Escalar_Imagen(Imagen, Caja); }

}  // namespace articles

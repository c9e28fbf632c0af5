// The side button bar: item table, check model, key map, properties, stored set, styles, icon
// files and the layout, on the real window control.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "controls/widgets/UtilTql.h"
#include "platform/vb/Ini.h"
#include "platform/util/Sistema.h"
#include "support/Puesto.h"

namespace {

using controls::PropertyBag;
using controls::UtilTql;
using controls::UtilTqlModelo;
using ui::RGB;
using testing::ElementsAre;

struct Eventos {
  QStringList lista;
  explicit Eventos(UtilTql& barra) {
    QObject::connect(&barra, &UtilTql::click, [this](const QString& t) { lista << QStringLiteral("click:") + t; });
    QObject::connect(&barra, &UtilTql::CheckClick, [this](const QString& c, bool v) {
      lista << QStringLiteral("check:%1=%2").arg(c).arg(v ? 1 : 0);
    });
  }
};

QStringList Visibles(const UtilTqlModelo& b) {
  QStringList r;
  for (int i = 0; i < b.ItemCount(); ++i) {
    if (b.Item(i).Visible) r << b.Item(i).Caption;
  }
  return r;
}

void Png(const QString& ruta, QColor color, int lado = 64) {
  QImage img(lado, lado, QImage::Format_ARGB32);
  img.fill(color);
  ASSERT_TRUE(img.save(ruta, "PNG"));
}

TEST(UtilTql, ANewBarHoldsTheStandardCatalogueWithSevenVisibleItems) {
  qxtest::Puesto puesto;
  UtilTql barra;
  EXPECT_EQ(barra.ItemCount(), 19);
  EXPECT_EQ(barra.ItemCapacity(), 18);
  EXPECT_EQ(Visibles(barra), QStringList({"Nuevo", "Borrar", "Reporte", "Consultar", "Cancelar", "Grabar", "Cerrar"}));
  EXPECT_TRUE(barra.ItemCheckable("IMPRESORA"));
  EXPECT_FALSE(barra.ItemCheckable("COMPARTIR"));
}

TEST(UtilTql, AddItemUpdatesAnExistingTagInPlaceKeepingItsEnabledState) {
  qxtest::Puesto puesto;
  UtilTql barra;
  const int pos = barra.FindItem("GRABAR");
  barra.SetItemEnabled("GRABAR", false);
  barra.SetItemVisible("GRABAR", false);
  EXPECT_TRUE(barra.AddItem(" grabar ", "Guardar", ""));
  EXPECT_EQ(barra.ItemCount(), 19);
  EXPECT_EQ(barra.FindItem("Grabar"), pos);
  EXPECT_EQ(barra.Item(pos).Caption, "Guardar");
  EXPECT_EQ(barra.Item(pos).ToolTip, "Guardar");
  EXPECT_TRUE(barra.Item(pos).Visible);
  EXPECT_FALSE(barra.Item(pos).Enabled);
  EXPECT_EQ(barra.Item(pos).Tag, "grabar");
  // Blank tags are refused.
  EXPECT_FALSE(barra.AddItem("   ", "x", "y"));
  EXPECT_EQ(barra.ItemCount(), 19);
  // A 20th item grows the table from 19 positions to 38.
  EXPECT_TRUE(barra.AddItem("EXTRA", "Extra", "Extra"));
  EXPECT_EQ(barra.ItemCapacity(), 37);
  EXPECT_EQ(barra.Item(pos).Caption, "Guardar");
}

TEST(UtilTql, APressOnACheckableItemRaisesCheckClickBeforeClick) {
  qxtest::Puesto puesto;
  UtilTql barra;
  barra.ClearItems();
  barra.AddItem("filtro", "Solo pendientes", "", true);
  barra.AddItem("GRABAR", "Grabar", "");
  Eventos ev(barra);
  barra.PressItem(0);
  barra.PressItem(0);
  barra.PressItem(1);
  EXPECT_THAT(ev.lista, ElementsAre("check:Solo pendientes=1", "click:FILTRO", "check:Solo pendientes=0",
                                    "click:FILTRO", "click:GRABAR"));
  EXPECT_EQ(barra.ActiveIndex(), 1);
  // A whole bar disabled: presses do nothing, F2 still raises click.
  barra.SetBarEnabled(false);
  ev.lista.clear();
  barra.PressItem(1);
  int f2 = 113;
  barra.KeyAnalisis(f2);
  EXPECT_THAT(ev.lista, ElementsAre("click:GRABAR"));
}

TEST(UtilTql, TheMouseOnTheWindowPressesTheItemUnderIt) {
  qxtest::Puesto puesto;
  UtilTql barra;
  barra.resize(84, 600);
  barra.RefreshLayout();
  Eventos ev(barra);
  const QRect cara = UtilTql::Pixeles(barra.Vistas()[static_cast<size_t>(barra.FindItem("BORRAR"))].cara);
  EXPECT_EQ(barra.ItemEn(cara.center()), barra.FindItem("BORRAR"));
  EXPECT_EQ(barra.ItemEn(QPoint(1, 1)), -1);
  barra.PressItem(barra.ItemEn(cara.center()));
  EXPECT_THAT(ev.lista, ElementsAre("click:BORRAR"));
}

TEST(UtilTql, TheKeyMapRaisesTheStandardCommands) {
  qxtest::Puesto puesto;
  UtilTql barra;
  Eventos ev(barra);
  for (int k : {27, 113, 114, 115, 116, 117, 121, 118, 119, 120, 122}) barra.KeyAnalisis(k);
  // PLANILLA is hidden in the catalogue: F6 raises nothing.
  EXPECT_THAT(ev.lista, ElementsAre("click:CANCELAR", "click:GRABAR", "click:NUEVO", "click:REPORTE",
                                    "click:CONSULTAR", "click:BORRAR"));
  ev.lista.clear();
  barra.SetCancelarVisible(false);
  int esc = 27;
  barra.KeyAnalisis(esc);
  barra.SetCerrarEnabled(false);
  barra.KeyAnalisis(esc);
  EXPECT_THAT(ev.lista, ElementsAre("click:CERRAR"));
  // F5 without CONSULTAR: nothing, even with CONSULTAR_50.
  barra.ClearItems();
  barra.AddItem("CONSULTAR_50", "x", "");
  ev.lista.clear();
  int f5 = 116;
  barra.KeyAnalisis(f5);
  EXPECT_TRUE(ev.lista.isEmpty());
  EXPECT_EQ(barra.ActiveIndex(), -1);
}

TEST(UtilTql, PerTagPropertiesLoadTheCatalogueWhenTheBarIsEmpty) {
  qxtest::Puesto puesto;
  UtilTql barra;
  barra.ClearItems();
  EXPECT_TRUE(barra.GrabarEnabled());
  EXPECT_EQ(barra.ItemCount(), 19);
  barra.SetCajaEnabled(true);
  EXPECT_FALSE(barra.CajaEnabled());
  barra.SetConsultaEnabled(false);
  EXPECT_FALSE(barra.consultarEnabled());
  // Disabling the active item clears the highlight.
  barra.SetActive("GRABAR");
  EXPECT_EQ(barra.ActiveIndex(), barra.FindItem("GRABAR"));
  barra.SetCerrarEnabled(false);
  EXPECT_EQ(barra.ActiveIndex(), barra.FindItem("GRABAR"));
  barra.SetGrabarEnabled(false);
  EXPECT_EQ(barra.ActiveIndex(), -1);
}

TEST(UtilTql, PropertySettersLimitTheirValues) {
  qxtest::Puesto puesto;
  UtilTql barra;
  barra.SetIconPx(0);
  EXPECT_EQ(barra.IconPx(), 42);
  const double antes = barra.IconSize();
  barra.SetIconSize(0);
  EXPECT_EQ(barra.IconSize(), antes);
  barra.SetItemHeight(100);
  EXPECT_EQ(barra.ItemHeight(), 480);
  barra.SetItemGap(-900);
  EXPECT_EQ(barra.ItemGap(), -300);
  barra.SetImpresoraCheckable(false);
  barra.SetImpresoraChecked(true);
  EXPECT_FALSE(barra.ImpresoraChecked());
  barra.SetGroupBreakAfterTag("  grabar ");
  EXPECT_EQ(barra.GroupBreakAfterTag(), "GRABAR");
  barra.SetItemBadge("NUEVO", -5);
  EXPECT_EQ(barra.Item(barra.FindItem("NUEVO")).BadgeCount, 0);
}

TEST(UtilTql, TheStoredSetIsReadAndWrittenWithItsDefaults) {
  qxtest::Puesto puesto;
  struct Caso {
    PropertyBag bag;
    double itemHeight, gap, topOffset;
  };
  const std::vector<Caso> casos = {
      {PropertyBag{}, 600, 0, 10},
      {PropertyBag{{"ItemGap", 30}}, 600, 0, 10},
      {PropertyBag{{"ButtonGap", 30}}, 600, 30, 10},
      {PropertyBag{{"separacionbotones", 45}, {"ItemGap", 12}}, 600, 45, 10},
      {PropertyBag{{"TopBotones", 50}}, 600, 0, 50},
      {PropertyBag{{"itemheight", 700}, {"TopOffset", 20}, {"TopBotones", 50}}, 700, 0, 20},
  };
  for (const Caso& c : casos) {
    UtilTql barra(c.bag, nullptr);
    EXPECT_EQ(barra.ItemHeight(), c.itemHeight);
    EXPECT_EQ(barra.ItemGap(), c.gap);
    EXPECT_EQ(barra.TopOffset(), c.topOffset);
    EXPECT_EQ(barra.ItemCount(), 19);
  }
  // A host's stored set: per-tag states, icon size.
  const PropertyBag host{{"itemheight", 600}, {"iconsize", 630}, {"iconpx", 42}, {"GrabarVisible", false},
                         {"nuevoenabled", false}, {"estilo", 1}};
  UtilTql barra(host, nullptr);
  EXPECT_FALSE(barra.GrabarVisible());
  EXPECT_FALSE(barra.NuevoEnabled());
  EXPECT_EQ(barra.IconPx(), 42);
  PropertyBag escrito;
  barra.SetItemHeight(520);
  barra.WriteProperties(escrito);
  EXPECT_FALSE(escrito.Contiene("ItemHeight"));
  EXPECT_EQ(escrito.ReadProperty("grabarvisible", true).toBool(), false);
  EXPECT_EQ(escrito.ReadProperty("NuevoEnabled", true).toBool(), false);
  EXPECT_FALSE(escrito.Contiene("ConsultaEnabled"));
  EXPECT_TRUE(escrito.Contiene("consultarEnabled"));
  UtilTql leida(escrito, nullptr);
  EXPECT_EQ(leida.ItemHeight(), 600);
}

TEST(UtilTql, ColourStylesAndTheirArithmetic) {
  qxtest::Puesto puesto;
  UtilTql barra;
  for (int s : {0, 6, -1}) {
    barra.ApplyColorStyle(s);
    EXPECT_EQ(barra.Estilo(), 2);
    EXPECT_EQ(barra.NormalBackColor(), RGB(42, 42, 42));
    EXPECT_EQ(barra.ActiveBackColor(), RGB(59, 59, 59));
    EXPECT_EQ(barra.ActiveBarColor(), RGB(204, 204, 204));
  }
  barra.ApplyColorStyle(1);
  EXPECT_EQ(barra.NormalBackColor(), 13404768u);
  EXPECT_EQ(UtilTqlModelo::AdjustColor(RGB(250, 10, 128), 28), RGB(255, 38, 156));
  EXPECT_EQ(UtilTqlModelo::AdjustColor(RGB(5, 5, 5), -6), RGB(0, 0, 0));
  // A host's white faces in title-only mode take the style's colours.
  barra.SetNormalBackColor(RGB(255, 255, 255));
  EXPECT_EQ(barra.EffectiveNormalBackColor(), RGB(255, 255, 255));
  barra.SetSoloTitulo(true);
  EXPECT_EQ(barra.EffectiveNormalBackColor(), RGB(96, 138, 204));
  EXPECT_EQ(barra.EffectiveActiveBackColor(), RGB(20, 78, 170));
  barra.AplicarEstiloVSCode(false, 32);
  EXPECT_EQ(barra.ItemHeight(), 600);
  EXPECT_EQ(barra.IconPx(), 42);
  EXPECT_EQ(UtilTqlModelo::BasePictureIndex("unidad de negocio"), 12);
  EXPECT_EQ(UtilTqlModelo::BasePictureIndex("CHANGE"), 12);
  EXPECT_EQ(UtilTqlModelo::BasePictureIndex("OTRA"), -1);
}

TEST(UtilTql, ThemeAppliesTheUsersStyleFromTheIniFile) {
  qxtest::Puesto puesto;
  vb::IniFile ini(util::RutaIni("kv000pr.ini"));
  ASSERT_TRUE(ini.Write("MARIAStyles", "Styles", "3"));
  UtilTql barra;
  EXPECT_EQ(barra.Estilo(), 4);
  barra.SetEstilo(1);
  barra.SetTheme(3);
  EXPECT_EQ(barra.Estilo(), 4);
  // The caption font of the user and database.
  ASSERT_TRUE(ini.Write("MARIA_DEFAULTFont", "Font", "Tahoma"));
  barra.ActualizarBotones();
  EXPECT_EQ(barra.CaptionFont(), "Tahoma");
}

TEST(UtilTql, CatalogueLoadersKeepTheFacesSavedCaptions) {
  qxtest::Puesto puesto;
  UtilTql barra;
  barra.LoadDefaultItemsReportes();
  EXPECT_EQ(barra.ItemCount(), 5);
  EXPECT_EQ(Visibles(barra), QStringList({"Pantalla", "Impresora", "Consultar", "Compartir", "Cerrar"}));
  barra.LoadDefaultItems();
  EXPECT_EQ(barra.Item(0).Tag, "NUEVO");
  EXPECT_EQ(barra.Item(0).Caption, "Pantalla");
  EXPECT_EQ(barra.Item(4).Caption, "Cerrar");
  barra.LoadVSCodeSample();
  EXPECT_EQ(Visibles(barra), QStringList({"Files", "Search", "Source", "Run", "Ext", "AI"}));
}

TEST(UtilTql, TheHoveredItemDrawsItsOverFileFoundWithoutRegardToCase) {
  qxtest::Puesto puesto;
  const QString carpeta = puesto.CarpetaPrograma() + "img_menu/";
  ASSERT_TRUE(QDir().mkpath(carpeta));
  Png(carpeta + "grabar.png", Qt::red);
  Png(carpeta + "GRABAR_over.png", Qt::green, 32);
  UtilTql barra;
  barra.resize(84, 700);
  barra.RefreshIcons();
  const int g = barra.FindItem("GRABAR");
  EXPECT_TRUE(barra.Item(g).HasIconFile);
  EXPECT_TRUE(barra.Item(g).IconFile.endsWith("img_menu/grabar.png")) << barra.Item(g).IconFile.toStdString();
  EXPECT_TRUE(barra.Item(g).IconDisFile.isEmpty());
  EXPECT_EQ(barra.Vistas()[static_cast<size_t>(g)].archivoIcono, barra.Item(g).IconFile);
  barra.SetHover(g);
  EXPECT_TRUE(barra.Vistas()[static_cast<size_t>(g)].archivoIcono.endsWith("GRABAR_over.png"));
  // The 64-pixel icon is shrunk to 42 and centred; the 32-pixel one keeps its size.
  EXPECT_EQ(UtilTql::Pixeles(barra.Vistas()[static_cast<size_t>(g)].cajaIcono).size(), QSize(32, 32));
  barra.SetHover(-1);
  EXPECT_EQ(UtilTql::Pixeles(barra.Vistas()[static_cast<size_t>(g)].cajaIcono).size(), QSize(42, 42));
  // Without a "dis" file a disabled item keeps its normal file.
  barra.SetGrabarEnabled(false);
  EXPECT_EQ(barra.CurrentIconFile(g), barra.Item(g).IconFile);
  // The painted bar shows the icon's colour.
  barra.SetGrabarEnabled(true);
  const QImage foto = barra.grab().toImage();
  const QRect caja = UtilTql::Pixeles(barra.Vistas()[static_cast<size_t>(g)].cajaIcono);
  EXPECT_EQ(foto.pixelColor(caja.center()), QColor(Qt::red));
  // An item looks for its file in capitals.
  barra.AddItem("consultar", "Consultar", "");
  EXPECT_TRUE(barra.Item(barra.FindItem("CONSULTAR")).IconFile.isEmpty());
}

TEST(UtilTql, VerticalAndHorizontalLayouts) {
  qxtest::Puesto puesto;
  UtilTql barra;
  barra.resize(84, 700);
  barra.RefreshLayout();
  const auto& v = barra.Vistas();
  EXPECT_EQ(v[0].cara, QRectF(120, 90, 840, 520));
  // With captions the faces are spaced by the caption room and a gap shrinking to 0.
  EXPECT_GE(v[1].cara.top() - v[0].cara.bottom(), 400);
  barra.SetShowCaptions(false);
  EXPECT_EQ(v[1].cara.top(), v[0].cara.bottom());
  barra.resize(700, 84);
  barra.RefreshLayout();
  EXPECT_TRUE(barra.EsHorizontal());
  EXPECT_EQ(v[0].cara.top(), -50);
  EXPECT_EQ(v[0].cara.left(), 120);
  // Title-only rows.
  barra.SetSoloTitulo(true);
  EXPECT_EQ(v[0].texto.height(), 260);
  EXPECT_FALSE(v[0].caraVisible);
  // Badges.
  barra.SetSoloTitulo(false);
  barra.SetItemBadge("NUEVO", 150);
  EXPECT_EQ(v[0].badgeTexto, "99+");
  EXPECT_TRUE(v[0].badgeVisible);
  barra.SetItemBadge("NUEVO", 0);
  barra.SetItemAttention("NUEVO", true);
  EXPECT_FALSE(v[0].badgeVisible);
  EXPECT_TRUE(v[0].punto);
}

}  // namespace

// The text files of article lines: the seven configured layouts, the purchase-order names, the
// line ends (CR LF or CR; a lone LF stays inside its line), Windows-1252 and the fields each
// layout takes, and the quantity text the quantity cell receives.
#include <gtest/gtest.h>

#include <QFile>

#include "support/Support.h"
#include "voucher/engine/ImportaMovimientos.h"

namespace imp = voucher::importacion;

namespace {

const QString k13 = QString(13, QLatin1Char(' '));

TEST(FormatoImportacion, EachDescriptionNamesItsLayoutAndAnUnknownOneTheFirst) {
  struct Caso {
    QString valor, codigo, separador;
  };
  const Caso casos[] = {
      {QStringLiteral("Codigo,Descripcion,Cantidad (Sep: TAB)"), QStringLiteral("CDC"), QStringLiteral("\t")},
      {QStringLiteral("  codigo,descripcion,cantidad (sep: ,) COMA "), QStringLiteral("CDC"), QStringLiteral(",")},
      {QStringLiteral("Codigo,Cantidad") + k13 + QStringLiteral("(Sep: TAB)"), QStringLiteral("CC"), QStringLiteral("\t")},
      {QStringLiteral("Codigo,Cantidad") + k13 + QStringLiteral("(Sep: ,) coma"), QStringLiteral("CC"), QStringLiteral(",")},
      {QStringLiteral("Codigo,Cantidad") + k13 + QStringLiteral("(Sep: +) Simbolo mas"), QStringLiteral("CC"), QStringLiteral("+")},
      {QStringLiteral("Codigo (Solo para productos Pesables)"), QStringLiteral("C"), QString()},
      {QStringLiteral("Cantidad; Codigo; Descripcion; otro (sep ;)"), QStringLiteral("CCD"), QStringLiteral(";")},
      {QString(), QStringLiteral("CDC"), QStringLiteral("\t")},
      {QStringLiteral("Codigo,Cantidad (Sep: TAB)"), QStringLiteral("CDC"), QStringLiteral("\t")},  // 13 blanks are part of it
  };
  for (const Caso& c : casos) {
    const Stock::FormatoImportacion f = Stock::FormatoDeDescripcion(c.valor);
    EXPECT_EQ(f.codigo, c.codigo) << c.valor.toStdString();
    EXPECT_EQ(f.separador, c.separador) << c.valor.toStdString();
  }
}

TEST(LineasArchivo, CrLfAndCrEndALineAndALoneLfDoesNot) {
  EXPECT_EQ(imp::LineasArchivo("a\r\nb\rc\r\n"), (QStringList{"a", "b", "c"}));
  EXPECT_EQ(imp::LineasArchivo("a\nb\r\nc"), (QStringList{"a\nb", "c"})) << "a last line without its end counts";
  EXPECT_EQ(imp::LineasArchivo("\r\n\r\n"), (QStringList{"", ""}));
  EXPECT_TRUE(imp::LineasArchivo("").isEmpty());
  EXPECT_EQ(imp::LineasArchivo("CASTA\xD1O\r\n"), QStringList{QStringLiteral("CASTAÑO")}) << "Windows-1252";
}

TEST(LineasArchivo, ThePurchaseOrderNameIsLongAndStartsWithOC) {
  EXPECT_TRUE(imp::EsArchivoOrdenCompra(QStringLiteral("/tmp/x/OC_000123_PROVEEDOR01.txt")));
  EXPECT_TRUE(imp::EsArchivoOrdenCompra(QStringLiteral("C:\\pedidos\\oc_1234567890123456.txt")));
  EXPECT_FALSE(imp::EsArchivoOrdenCompra(QStringLiteral("/tmp/OC_1234567890123.txt"))) << "20 characters, extension included";
  EXPECT_TRUE(imp::EsArchivoOrdenCompra(QStringLiteral("/tmp/OC_12345678901234.txt"))) << "21 characters";
  EXPECT_FALSE(imp::EsArchivoOrdenCompra(QStringLiteral("/tmp/OC_/lineas_de_un_pedido.txt")));
  EXPECT_FALSE(imp::EsArchivoOrdenCompra(QStringLiteral("/tmp/PEDIDO_OC_123456789012.txt")));
}

TEST(LeeLinea, EachLayoutTakesItsFields) {
  struct Caso {
    const char* linea;
    const char* formato;
    const char* separador;
    bool ordenCompra;
    const char *codigo, *descripcion, *unidad;
    double cantidad;
  };
  const Caso casos[] = {
      {"1\tCARTUCHO\t2", "CDC", "\t", false, "1", "CARTUCHO", "", 2},
      {"  7790002000013 , COLOR ,1.5,extra", "CDC", ",", false, "7790002000013", "COLOR", "", 1.5},
      {"3\t4", "CC", "\t", false, "3", "", "", 4},
      {"3+0,5", "CC", "+", false, "3", "", "", 0.5},
      {"2;1;CARTUCHO;otro", "CCD", ";", false, "1", "CARTUCHO", "", 2},
      {"1,UN,4", "CDC", "\t", true, "1", "", "UN", 4},
      {"1\tDESC", "CDC", "\t", false, "1", "DESC", "", 0},
      {"1x2", "CC", "X", false, "1", "", "", 2},  // the separator ignores letter case
  };
  for (const Caso& c : casos) {
    const auto l = imp::LeeLinea(QString::fromUtf8(c.linea), QString::fromLatin1(c.formato), QString::fromLatin1(c.separador),
                                 c.ordenCompra);
    ASSERT_TRUE(l.has_value()) << c.linea;
    EXPECT_EQ(l->codigo, QString::fromLatin1(c.codigo)) << c.linea;
    EXPECT_EQ(l->descripcion, QString::fromLatin1(c.descripcion)) << c.linea;
    EXPECT_EQ(l->unidad, QString::fromLatin1(c.unidad)) << c.linea;
    EXPECT_TRUE(l->cantidadLeida) << c.linea;
    EXPECT_DOUBLE_EQ(l->cantidad, static_cast<float>(c.cantidad)) << c.linea;
  }
}

TEST(LeeLinea, ALineWithoutTwoFieldsGivesNothingAndAnUnreadableQuantityIsTold) {
  EXPECT_FALSE(imp::LeeLinea(QStringLiteral("1 2"), QStringLiteral("CC"), QStringLiteral("\t"), false));
  EXPECT_FALSE(imp::LeeLinea(QStringLiteral("1,2"), QStringLiteral("C"), QString(), false)) << "the weighed layout has no separator";
  EXPECT_TRUE(imp::LeeLinea(QStringLiteral("1,UN,2"), QStringLiteral("C"), QString(), true)) << "a purchase order all the same";
  const auto l = imp::LeeLinea(QStringLiteral("2,dos"), QStringLiteral("CC"), QStringLiteral(","), false);
  ASSERT_TRUE(l);
  EXPECT_FALSE(l->cantidadLeida);
  EXPECT_EQ(l->textoCantidad, QStringLiteral("dos"));
  const auto lf = imp::LeeLinea(QStringLiteral("1\t\t2\n3"), QStringLiteral("CDC"), QStringLiteral("\t"), false);
  ASSERT_TRUE(lf);
  EXPECT_FALSE(lf->cantidadLeida) << "a lone line feed stays inside the quantity";
}

TEST(TextoCantidad, LeadingBlankOrSignPointAndNoLeadingZero) {
  EXPECT_EQ(imp::TextoCantidad(2), QStringLiteral(" 2"));
  EXPECT_EQ(imp::TextoCantidad(1.5), QStringLiteral(" 1.5"));
  EXPECT_EQ(imp::TextoCantidad(0.5), QStringLiteral(" .5"));
  EXPECT_EQ(imp::TextoCantidad(-0.25), QStringLiteral("-.25"));
  EXPECT_EQ(imp::TextoCantidad(-3), QStringLiteral("-3"));
  EXPECT_EQ(imp::TextoCantidad(1.1), QStringLiteral(" 1.1")) << "seven significant digits of a single";
  EXPECT_EQ(imp::TextoCantidad(0), QStringLiteral(" 0"));
}

TEST(LineasArchivo, TheSampleFilesReadAsTheirLayoutsSay) {
  QFile f(qxtest::SourceDir() + QStringLiteral("/tests/data/import/cantidad_ilegible_cc.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList lineas = imp::LineasArchivo(f.readAll());
  EXPECT_EQ(lineas, (QStringList{"1,3", "2,dos", "", " ,4", "3", "3,1"}));
}

}  // namespace

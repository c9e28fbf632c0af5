// The width of a text in a font, remembered: the same figures the font's metrics give, for every
// font asked in turn (more of them than the memory holds), for equal fonts of other widgets and
// after a font of the same face changes its size or weight.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>

#include "platform/ui/widgets/AnchoTexto.h"

namespace {

TEST(AnchoTexto, GivesWhatTheFontsMetricsGive) {
  const QStringList textos = {QStringLiteral("Codigo"), QStringLiteral("Descripcion del articulo"), QString(),
                              QStringLiteral("ÑANDÚ 12,50"), QStringLiteral("W")};
  std::vector<QFont> fuentes;
  for (int puntos = 6; puntos <= 20; puntos += 2) {  // more fonts than the memory keeps
    QFont f;
    f.setPointSize(puntos);
    fuentes.push_back(f);
    f.setBold(true);
    fuentes.push_back(f);
  }
  for (int vuelta = 0; vuelta < 2; ++vuelta) {  // the second time from the memory (or in its place)
    for (const QFont& f : fuentes) {
      for (const QString& t : textos) {
        SCOPED_TRACE(f.toString().toStdString() + " / " + t.toStdString());
        EXPECT_EQ(ui::AnchoTexto(f, t), QFontMetrics(f).horizontalAdvance(t));
        EXPECT_EQ(ui::AnchoTextoF(f, t), QFontMetricsF(f).horizontalAdvance(t));
      }
    }
  }
}

TEST(AnchoTexto, AWidgetsFontIsMeasuredAsTheWidgetMeasuresIt) {
  QLabel a, b;
  QFont grande = a.font();
  grande.setPointSize(grande.pointSize() + 6);
  b.setFont(grande);
  const QString texto = QStringLiteral("Total del comprobante");
  EXPECT_EQ(ui::AnchoTexto(a.font(), texto), a.fontMetrics().horizontalAdvance(texto));
  EXPECT_EQ(ui::AnchoTexto(b.font(), texto), b.fontMetrics().horizontalAdvance(texto));
  EXPECT_GT(ui::AnchoTexto(b.font(), texto), ui::AnchoTexto(a.font(), texto));
  b.setFont(a.font());
  EXPECT_EQ(ui::AnchoTexto(b.font(), texto), a.fontMetrics().horizontalAdvance(texto));
}

}  // namespace

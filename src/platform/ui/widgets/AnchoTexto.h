#pragma once
// The advance of a text in a font, as QFontMetrics::horizontalAdvance gives it, remembered for
// the texts measured again in the same font. A window measures its captions, column titles and
// buttons anew at every new voucher and at every paint, and each measure lays the text out and
// shapes it again. Kept by the font (equal fonts are one entry, whichever widget holds them) and
// the resolution it is measured at; per thread.
#include <QFont>
#include <QString>

namespace ui {

// QFontMetrics(fuente).horizontalAdvance(texto).
int AnchoTexto(const QFont& fuente, const QString& texto);
// QFontMetricsF(fuente).horizontalAdvance(texto).
qreal AnchoTextoF(const QFont& fuente, const QString& texto);

}  // namespace ui

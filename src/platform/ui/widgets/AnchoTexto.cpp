#include "platform/ui/widgets/AnchoTexto.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <vector>

namespace ui {

namespace {

// A few fonts are measured in a window (its own, a caption's bold one, a title's larger one);
// more than this many give the oldest one's place to the next. A font's texts are forgotten
// when they grow past the bound (a measure of many different texts).
constexpr size_t kFuentes = 8;
constexpr qsizetype kTextosPorFuente = 4096;

template <class Medida, class Ancho>
struct Memoria {
  struct Fuente {
    QFont fuente;
    qreal dpi = 0;
    QHash<QString, Ancho> anchos;
  };
  std::vector<Fuente> fuentes;
  size_t proxima = 0;  // the place the next new font takes when all are used

  Ancho Mide(const QFont& fuente, const QString& texto) {
    const Medida medida(fuente);
    const qreal dpi = medida.fontDpi();
    Fuente* f = nullptr;
    for (Fuente& x : fuentes) {
      if (x.dpi == dpi && x.fuente == fuente) {
        f = &x;
        break;
      }
    }
    if (!f) {
      if (fuentes.size() < kFuentes) {
        fuentes.push_back({fuente, dpi, {}});
        f = &fuentes.back();
      } else {
        f = &fuentes[proxima];
        proxima = (proxima + 1) % kFuentes;
        *f = {fuente, dpi, {}};
      }
    }
    const auto it = f->anchos.constFind(texto);
    if (it != f->anchos.cend()) return *it;
    const Ancho ancho = medida.horizontalAdvance(texto);
    if (f->anchos.size() >= kTextosPorFuente) f->anchos.clear();
    f->anchos.insert(texto, ancho);
    return ancho;
  }
};

}  // namespace

int AnchoTexto(const QFont& fuente, const QString& texto) {
  thread_local Memoria<QFontMetrics, int> memoria;
  return memoria.Mide(fuente, texto);
}

qreal AnchoTextoF(const QFont& fuente, const QString& texto) {
  thread_local Memoria<QFontMetricsF, qreal> memoria;
  return memoria.Mide(fuente, texto);
}

}  // namespace ui

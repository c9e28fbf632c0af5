#include "platform/ui/widgets/Estilo.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOption>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace ui {

namespace {

// What of a box's state a frame may show.
constexpr QStyle::State kEstadoMarco =
    QStyle::State_HasFocus | QStyle::State_Enabled | QStyle::State_ReadOnly | QStyle::State_MouseOver | QStyle::State_Sunken;
// Larger pictures are drawn each time (they are few, and would fill the pixmap cache).
constexpr int kAnchoMaximo = 2048;
constexpr int kAltoMaximo = 256;

bool TamanoCopiable(const QRect& r) {
  return !r.isEmpty() && r.width() <= kAnchoMaximo && r.height() <= kAltoMaximo;
}

// Whether what the painter paints now may be a copy of a picture drawn elsewhere: on the
// application's thread (the pixmap cache's), the raster engine (a screen's backing store, an
// image; not a printer, a recording or a vector format), a move by whole pixels, the usual
// composition, full opacity.
bool PuedeCopiar(QPainter* p) {
  if (!p || !p->isActive()) return false;
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) return false;
  QPaintEngine* motor = p->paintEngine();
  if (!motor || motor->type() != QPaintEngine::Raster || !motor->paintDevice()) return false;
  const QTransform t = p->deviceTransform();
  if (t.type() > QTransform::TxTranslate) return false;
  if (t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy())) return false;
  return p->compositionMode() == QPainter::CompositionMode_SourceOver && p->opacity() == 1.0;
}

qreal Proporcion(QPainter* p) { return p->paintEngine()->paintDevice()->devicePixelRatio(); }

// The raster engine hands a fill or a line of more than about 96 rows of a translucent colour to
// worker threads and waits for them: for the one-pixel lines of a frame (a tab page's, a group's,
// a panel's: outlines and highlights drawn in translucent colours) that costs many times the
// line itself, at every paint of the frame. Such a frame is drawn in bands of fewer rows, each
// clipped to its band: the lines of a band stay on this thread, and every pixel is drawn once,
// by the same drawing, so the picture is the same. A band of lines is clipped by each rectangle
// of the region painted (a window paints a container around its opaque children): the engine
// cuts a line to one rectangle, but walks all of its rows against a region of several. A painter
// with a clipping of its own (a path, a region set by its caller) draws the frame as it is.
constexpr int kAltoBanda = 64;
// More rectangles than this in one band: the band is drawn clipped as it is.
constexpr int kRectangulosPorBanda = 16;

// A group's frame is a translucent picture stretched over the whole group, blended pixel by
// pixel at every paint: it is kept too, up to this many pixels.
constexpr int kPixelesGrupo = 640 * 1024;

// What shapes a group's frame beyond its size and colours in the platform's own style: the
// title's line (none for a group without title and without check box) and the font's height.
// 0 when the base style is another (then the frame is drawn each time).
quint32 FormaGrupo(const QStyle* base, const QStyleOption& o, const QWidget* widget) {
  if (!base || base->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return 0;
  const auto* grupo = qobject_cast<const QGroupBox*>(widget);
  const bool sinTitulo = grupo && !grupo->isCheckable() && grupo->title().isEmpty();
  return 0x10000u | (sinTitulo ? 0x8000u : 0u) | static_cast<quint32>(o.fontMetrics.height() & 0x7fff);
}

bool EnBandas(QStyle::PrimitiveElement e, const QStyleOption* o, QPainter* p) {
  if (e != QStyle::PE_Frame && e != QStyle::PE_FrameTabWidget && e != QStyle::PE_FrameGroupBox) return false;
  if (!o || o->rect.height() < kAltoBanda + kAltoBanda / 2 || !p || !p->isActive() || p->hasClipping()) return false;
  QPaintEngine* motor = p->paintEngine();
  if (!motor || motor->type() != QPaintEngine::Raster || !motor->paintDevice()) return false;
  // A band's edges fall on whole pixels only with a move by whole pixels.
  const QTransform t = p->deviceTransform();
  return t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy());
}

template <size_t N>
QString ComoTexto(const std::array<quint32, N>& v) {
  return QString(reinterpret_cast<const QChar*>(v.data()), static_cast<qsizetype>(sizeof(v) / sizeof(QChar)));
}

// The key of a frame's picture in the application's pixmap cache: the style that drew it, its
// size and pixel ratio, the state and frame options the style draws, what else of the frame's
// kind shapes it (`forma`), and every colour of the palette's group in use (all plain colours; a
// palette with a gradient or a texture is not kept). False when the frame is not to be kept.
bool ClaveMarco(quint32 estilo, const QStyleOption& o, qreal proporcion, quint32 forma, QString& clave) {
  std::array<quint32, 10 + QPalette::NColorRoles> v{};
  v[0] = estilo;
  v[1] = static_cast<quint32>(o.rect.width());
  v[2] = static_cast<quint32>(o.rect.height());
  v[3] = static_cast<quint32>(std::lround(proporcion * 1000));
  v[4] = static_cast<quint32>(o.state & kEstadoMarco);
  v[5] = static_cast<quint32>(o.direction);
  v[6] = static_cast<quint32>(o.palette.currentColorGroup());
  if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(&o)) {
    v[7] = static_cast<quint32>(f->lineWidth) | (static_cast<quint32>(f->midLineWidth) << 16);
    v[8] = static_cast<quint32>(f->features) | (static_cast<quint32>(f->frameShape) << 8);
  }
  v[9] = forma;
  for (int r = 0; r < QPalette::NColorRoles; ++r) {
    const QBrush& b = o.palette.brush(static_cast<QPalette::ColorRole>(r));
    if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush) return false;
    v[10 + static_cast<size_t>(r)] = b.color().rgba();
  }
  clave = ComoTexto(v);
  return true;
}

quint32 Bits(qreal x) {
  const float f = static_cast<float>(x);
  quint32 b = 0;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// The key of a text's picture: the style, the size of its rectangle and pixel ratio, how it is
// laid out (alignment and text flags, direction), whether it is shown enabled and in which
// colour role, the painter's pen, background and hints that the style draws it with, the palette
// (its own number: another palette, even of the same colours, is another picture), the font,
// and the text itself.
bool ClaveTexto(quint32 estilo, QPainter& p, const QRect& r, int flags, const QPalette& paleta, bool habilitado,
                const QString& texto, QPalette::ColorRole rol, qreal proporcion, const QString& fuente, QString& clave) {
  const QPen& pluma = p.pen();
  if (pluma.brush().style() != Qt::SolidPattern && pluma.brush().style() != Qt::NoBrush) return false;
  const QBrush& fondo = p.background();
  if (fondo.style() != Qt::SolidPattern && fondo.style() != Qt::NoBrush) return false;
  std::array<quint32, 16> v{};
  v[0] = estilo;
  v[1] = static_cast<quint32>(r.width());
  v[2] = static_cast<quint32>(r.height());
  v[3] = static_cast<quint32>(std::lround(proporcion * 1000));
  v[4] = static_cast<quint32>(flags);
  v[5] = (habilitado ? 1u : 0u) | (static_cast<quint32>(rol) << 1) | (static_cast<quint32>(p.layoutDirection()) << 8) |
         (static_cast<quint32>(paleta.currentColorGroup()) << 12) | (static_cast<quint32>(p.backgroundMode()) << 16);
  v[6] = pluma.color().rgba();
  v[7] = Bits(pluma.widthF());
  v[8] = static_cast<quint32>(pluma.style()) | (static_cast<quint32>(pluma.brush().style()) << 8);
  v[9] = fondo.color().rgba();
  v[10] = static_cast<quint32>(fondo.style());
  v[11] = static_cast<quint32>(p.renderHints());
  const qint64 numero = paleta.cacheKey();
  v[12] = static_cast<quint32>(numero);
  v[13] = static_cast<quint32>(static_cast<quint64>(numero) >> 32);
  v[14] = static_cast<quint32>(fuente.size());
  v[15] = static_cast<quint32>(texto.size());
  clave = ComoTexto(v);
  clave.reserve(clave.size() + fuente.size() + texto.size());
  clave += fuente;
  clave += texto;
  return true;
}

// The largest difference of one colour channel between two pictures of one size.
int Diferencia(const QImage& a, const QImage& b) {
  int maxima = 0;
  for (int f = 0; f < a.height(); ++f) {
    const auto* x = reinterpret_cast<const QRgb*>(a.constScanLine(f));
    const auto* y = reinterpret_cast<const QRgb*>(b.constScanLine(f));
    for (int c = 0; c < a.width(); ++c) {
      maxima = std::max({maxima, std::abs(qRed(x[c]) - qRed(y[c])), std::abs(qGreen(x[c]) - qGreen(y[c])),
                         std::abs(qBlue(x[c]) - qBlue(y[c]))});
    }
  }
  return maxima;
}

// Whether the platform draws a font's text over a transparent picture as it draws it over the
// window: not where it draws text in sub-pixel colours or blends it with a gamma of its own, which
// only an opaque background gets. Tried once per font, dark over light and light over dark.
bool PruebaFuente(const QFont& fuente, int dpiX, int dpiY) {
  static const QString kMuestra = QStringLiteral("Ag09\u00d1W$,.|");
  const QColor pares[][2] = {{Qt::black, Qt::white}, {Qt::white, QColor(40, 40, 90)}};
  for (const auto& par : pares) {
    QImage directa(96, 32, QImage::Format_RGB32);
    if (directa.logicalDpiX() != dpiX || directa.logicalDpiY() != dpiY) return false;
    directa.fill(par[1]);
    QImage copia = directa.copy();
    QImage texto(directa.size(), QImage::Format_ARGB32_Premultiplied);
    texto.fill(Qt::transparent);
    const auto escribe = [&](QPaintDevice& d) {
      QPainter p(&d);
      p.setFont(fuente);
      p.setPen(par[0]);
      p.drawText(QRect(2, 2, 92, 28), Qt::AlignLeft | Qt::AlignVCenter, kMuestra);
    };
    escribe(directa);
    escribe(texto);
    {
      QPainter p(&copia);
      p.drawImage(0, 0, texto);
    }
    if (Diferencia(directa, copia) > 2) return false;
  }
  return true;
}

// The picture kept under `clave`, drawn by `dibuja` into a transparent pixmap of `tamano` (its
// origin at the rectangle's corner) when it is not kept yet.
template <typename Dibuja>
QPixmap Guardada(const QString& clave, QSize tamano, qreal proporcion, int& dibujados, Dibuja&& dibuja) {
  QPixmap imagen;
  if (QPixmapCache::find(clave, &imagen)) return imagen;
  imagen = QPixmap(tamano * proporcion);
  imagen.setDevicePixelRatio(proporcion);
  imagen.fill(Qt::transparent);
  {
    QPainter p(&imagen);
    dibuja(p);
  }
  ++dibujados;
  QPixmapCache::insert(clave, imagen);
  return imagen;
}

}  // namespace

EstiloConMemoria::EstiloConMemoria(QStyle* base) : QProxyStyle(base) {
  // Each instance keys its own pictures (another may have another base style).
  static std::atomic<quint32> instancias{0};
  id_ = 0x51580000u + ++instancias;
}

void EstiloConMemoria::drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
                                     const QWidget* widget) const {
  // A text box's frame and a group's are kept, where a copy is the same picture.
  quint32 forma = 0;
  bool copiable = false;
  if (elemento == PE_FrameLineEdit && opcion) {
    copiable = TamanoCopiable(opcion->rect) && PuedeCopiar(pintor);
  } else if (elemento == PE_FrameGroupBox && opcion) {
    const QRect& r = opcion->rect;
    forma = FormaGrupo(baseStyle(), *opcion, widget);
    copiable = forma != 0 && !r.isEmpty() && r.width() <= kAnchoMaximo && r.width() * r.height() <= kPixelesGrupo &&
               PuedeCopiar(pintor);
  }
  const qreal proporcion = copiable ? Proporcion(pintor) : 0;
  QString clave;
  if (!copiable || !ClaveMarco(id_, *opcion, proporcion, forma, clave)) {
    if (EnBandas(elemento, opcion, pintor)) {
      DibujaEnBandas(elemento, *opcion, *pintor, widget);
      if (elemento == PE_FrameGroupBox) ++dibujados_;
      return;
    }
    if (elemento == PE_FrameLineEdit || elemento == PE_FrameGroupBox) ++dibujados_;
    QProxyStyle::drawPrimitive(elemento, opcion, pintor, widget);
    return;
  }
  const QPixmap marco = Guardada(clave, opcion->rect.size(), proporcion, dibujados_, [&](QPainter& p) {
    p.setRenderHints(pintor->renderHints());
    if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opcion)) {
      QStyleOptionFrame copia(*f);
      copia.rect.moveTo(0, 0);
      QProxyStyle::drawPrimitive(elemento, &copia, &p, widget);
    } else {
      QStyleOption copia(*opcion);
      copia.rect.moveTo(0, 0);
      QProxyStyle::drawPrimitive(elemento, &copia, &p, widget);
    }
  });
  // A tall picture is copied in bands of rows too (over a region of several rectangles the
  // engine would hand its rows to worker threads).
  const QRect& r = opcion->rect;
  if (r.height() < kAltoBanda + kAltoBanda / 2) {
    pintor->drawPixmap(r.topLeft(), marco);
    return;
  }
  for (int y = 0; y < r.height(); y += kAltoBanda) {
    const int alto = std::min(kAltoBanda, r.height() - y);
    pintor->drawPixmap(QRectF(r.left(), r.top() + y, r.width(), alto), marco,
                       QRectF(0, y * proporcion, r.width() * proporcion, alto * proporcion));
  }
}

void EstiloConMemoria::DibujaEnBandas(PrimitiveElement elemento, const QStyleOption& opcion, QPainter& pintor,
                                      const QWidget* widget) const {
  // In the device's pixels: what is painted (the device, cut to the region being painted), and
  // the frame's rows in bands; the first band from the device's top, the last to its bottom (a
  // style may draw beyond the frame's rectangle), each as wide as the device.
  QPaintEngine* motor = pintor.paintEngine();
  const QPaintDevice* d = motor->paintDevice();
  const QTransform t = pintor.deviceTransform();
  const QPoint desplazamiento(qRound(t.dx()), qRound(t.dy()));
  const QRect dispositivo(0, 0, d->width(), d->height());
  QRegion pintado(dispositivo);
  const QRegion sistema = motor->systemClip();
  if (!sistema.isEmpty()) pintado &= sistema;
  const QRect r = opcion.rect.translated(desplazamiento);
  const auto dibuja = [&](const QRect& recorte) {
    pintor.save();
    pintor.setClipRect(recorte.translated(-desplazamiento), Qt::ReplaceClip);
    QProxyStyle::drawPrimitive(elemento, &opcion, &pintor, widget);
    pintor.restore();
  };
  for (int y = r.top(); y <= r.bottom(); y += kAltoBanda) {
    const int arriba = y == r.top() ? std::min(dispositivo.top(), y) : y;
    const int abajo = y + kAltoBanda > r.bottom() ? std::max(dispositivo.bottom(), r.bottom()) : y + kAltoBanda - 1;
    const QRect banda(QPoint(std::min(dispositivo.left(), r.left()), arriba),
                      QPoint(std::max(dispositivo.right(), r.right()), abajo));
    // A group's frame is a picture copied in pieces, which the engine cuts to the band itself.
    const QRegion partes = elemento == PE_FrameGroupBox ? QRegion() : pintado & banda;
    if (elemento == PE_FrameGroupBox || partes.rectCount() > kRectangulosPorBanda) {
      if (pintado.intersects(banda)) dibuja(banda);
    } else {
      for (const QRect& parte : partes) dibuja(parte);
    }
  }
  ++bandas_;
}

const EstiloConMemoria::FuenteVista& EstiloConMemoria::Fuente(const QFont& fuente, int dpiX, int dpiY) const {
  FuenteVista& f = fuente_;
  if (f.vista && f.dpiX == dpiX && f.dpiY == dpiY && f.fuente == fuente) return f;
  f.fuente = fuente;
  f.dpiX = dpiX;
  f.dpiY = dpiY;
  f.clave = fuente.key();
  f.vista = true;
  const QString prueba = f.clave + QLatin1Char('/') + QString::number(dpiX) + QLatin1Char('/') + QString::number(dpiY);
  auto it = fuentesProbadas_.find(prueba);
  if (it == fuentesProbadas_.end()) it = fuentesProbadas_.insert(prueba, PruebaFuente(fuente, dpiX, dpiY));
  f.copiable = *it;
  return f;
}

void EstiloConMemoria::drawItemText(QPainter* pintor, const QRect& rect, int flags, const QPalette& paleta,
                                    bool habilitado, const QString& texto, QPalette::ColorRole rol) const {
  // A text that may leave its rectangle is not a copy of the rectangle's picture.
  bool copiable = !texto.isEmpty() && !(flags & Qt::TextDontClip) && TamanoCopiable(rect) && PuedeCopiar(pintor) &&
                  pintor->device();
  const FuenteVista* fuente = nullptr;
  if (copiable) {
    fuente = &Fuente(pintor->font(), pintor->device()->logicalDpiX(), pintor->device()->logicalDpiY());
    copiable = fuente->copiable;
  }
  const qreal proporcion = copiable ? Proporcion(pintor) : 0;
  QString clave;
  if (!copiable || !ClaveTexto(id_, *pintor, rect, flags, paleta, habilitado, texto, rol, proporcion, fuente->clave, clave)) {
    if (!texto.isEmpty()) ++textos_;
    QProxyStyle::drawItemText(pintor, rect, flags, paleta, habilitado, texto, rol);
    return;
  }
  const QPixmap imagen = Guardada(clave, rect.size(), proporcion, textos_, [&](QPainter& p) {
    p.setRenderHints(pintor->renderHints());
    p.setFont(pintor->font());
    p.setPen(pintor->pen());
    p.setBrush(pintor->brush());
    p.setBackground(pintor->background());
    p.setBackgroundMode(pintor->backgroundMode());
    p.setLayoutDirection(pintor->layoutDirection());
    QProxyStyle::drawItemText(&p, QRect(QPoint(0, 0), rect.size()), flags, paleta, habilitado, texto, rol);
  });
  pintor->drawPixmap(rect.topLeft(), imagen);
}

void InstalaEstilo() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (dynamic_cast<EstiloConMemoria*>(QApplication::style())) return;
  QString nombre = QApplication::style() ? QApplication::style()->name() : QString();
  QStyle* base = nombre.isEmpty() ? nullptr : QStyleFactory::create(nombre);
  if (!base) base = QStyleFactory::create(QStringLiteral("Fusion"));
  QApplication::setStyle(new EstiloConMemoria(base));
}

}  // namespace ui

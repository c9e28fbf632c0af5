#include "platform/ui/widgets/Estilo.h"

#include <QApplication>
#include <QPainter>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <array>
#include <atomic>
#include <cmath>

namespace ui {

namespace {

// What of a box's state a frame may show.
constexpr QStyle::State kEstadoMarco =
    QStyle::State_HasFocus | QStyle::State_Enabled | QStyle::State_ReadOnly | QStyle::State_MouseOver | QStyle::State_Sunken;
// Larger frames are drawn each time (they are few, and would fill the pixmap cache).
constexpr int kAnchoMaximo = 2048;
constexpr int kAltoMaximo = 256;

// Whether what the painter paints now may be a copy of a picture drawn elsewhere: the raster
// engine (a screen's backing store, an image; not a printer, a recording or a vector format), a
// move by whole pixels, the usual composition, full opacity.
bool PuedeCopiar(QPainter* p) {
  if (!p || !p->isActive()) return false;
  QPaintEngine* motor = p->paintEngine();
  if (!motor || motor->type() != QPaintEngine::Raster || !motor->paintDevice()) return false;
  const QTransform t = p->deviceTransform();
  if (t.type() > QTransform::TxTranslate) return false;
  if (t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy())) return false;
  return p->compositionMode() == QPainter::CompositionMode_SourceOver && p->opacity() == 1.0;
}

// The key of a frame's picture in the application's pixmap cache: the style that drew it, its
// size and pixel ratio, the state and frame options the style draws, and every colour of the
// palette's group in use (all plain colours; a palette with a gradient or a texture is not kept).
// False when the frame is not to be kept.
bool ClaveMarco(quint32 estilo, const QStyleOption& o, qreal proporcion, QString& clave) {
  std::array<quint32, 9 + QPalette::NColorRoles> v{};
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
  for (int r = 0; r < QPalette::NColorRoles; ++r) {
    const QBrush& b = o.palette.brush(static_cast<QPalette::ColorRole>(r));
    if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush) return false;
    v[9 + static_cast<size_t>(r)] = b.color().rgba();
  }
  clave = QString(reinterpret_cast<const QChar*>(v.data()), static_cast<qsizetype>(sizeof(v) / sizeof(QChar)));
  return true;
}

}  // namespace

EstiloConMemoria::EstiloConMemoria(QStyle* base) : QProxyStyle(base) {
  // Each instance keys its own pictures (another may have another base style).
  static std::atomic<quint32> instancias{0};
  id_ = 0x51580000u + ++instancias;
}

void EstiloConMemoria::drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
                                     const QWidget* widget) const {
  // Only a text box's frame is kept, and only where a copy is the same picture.
  const bool copiable = elemento == PE_FrameLineEdit && opcion && !opcion->rect.isEmpty() &&
                        opcion->rect.width() <= kAnchoMaximo && opcion->rect.height() <= kAltoMaximo && PuedeCopiar(pintor);
  const qreal proporcion = copiable ? pintor->paintEngine()->paintDevice()->devicePixelRatio() : 0;
  QString clave;
  if (!copiable || !ClaveMarco(id_, *opcion, proporcion, clave)) {
    if (elemento == PE_FrameLineEdit) ++dibujados_;
    QProxyStyle::drawPrimitive(elemento, opcion, pintor, widget);
    return;
  }
  QPixmap marco;
  if (!QPixmapCache::find(clave, &marco)) {
    marco = QPixmap(opcion->rect.size() * proporcion);
    marco.setDevicePixelRatio(proporcion);
    marco.fill(Qt::transparent);
    {
      QPainter p(&marco);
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
    }
    ++dibujados_;
    QPixmapCache::insert(clave, marco);
  }
  pintor->drawPixmap(opcion->rect.topLeft(), marco);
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

#include "controls/widgets/UtilTql.h"

#include "platform/ui/widgets/AnchoTexto.h"
#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

#include "platform/ui/widgets/ColoresQt.h"

namespace controls {

namespace {

constexpr double kTwips = 15.0;

QColor Color(OleColor c) { return ui::ColorQt(c); }

QPointF P(double x, double y) { return QPointF(x / kTwips, y / kTwips); }

}  // namespace

QRect UtilTql::Pixeles(const QRectF& t) {
  return QRect(static_cast<int>(std::lround(t.left() / kTwips)), static_cast<int>(std::lround(t.top() / kTwips)),
               static_cast<int>(std::lround(t.width() / kTwips)), static_cast<int>(std::lround(t.height() / kTwips)));
}

UtilTql::UtilTql(QWidget* parent) : QWidget(parent) {
  Preparar();
  InitProperties();
}

UtilTql::UtilTql(const PropertyBag& propiedades, QWidget* parent) : QWidget(parent) {
  Preparar();
  InitProperties();
  ReadProperties(propiedades);
}

UtilTql::~UtilTql() = default;

void UtilTql::Preparar() {
  setObjectName(QStringLiteral("UtilTql1"));
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent, true);
  // The design's size: a column of 1260 x 7200 twips.
  resize(84, 480);
  SetTamano(width() * kTwips, height() * kTwips);
}

void UtilTql::AlClick(const QString& BTag) { emit click(BTag); }
void UtilTql::AlCheckClick(const QString& BTag, bool Checked) { emit CheckClick(BTag, Checked); }

void UtilTql::Redibujar() { update(); }

void UtilTql::LeerTamano() { SetTamano(width() * kTwips, height() * kTwips); }

void UtilTql::RedibujarItem(int i) {
  if (i < 0 || i >= static_cast<int>(Vistas().size())) return;
  const VistaItem& v = Vistas()[static_cast<size_t>(i)];
  update(Pixeles(v.cara.united(v.texto).united(v.badge)).adjusted(-2, -2, 2, 2));
}

QFont UtilTql::Fuente(double puntos, bool negrita) const {
  const double tamano = puntos > 0 ? puntos : 8.25;
  const QString clave =
      CaptionFont() + QLatin1Char('|') + QString::number(tamano) + (negrita ? QStringLiteral("|N") : QStringLiteral("|"));
  auto it = fuentes_.constFind(clave);
  if (it != fuentes_.constEnd()) return *it;
  QFont f(CaptionFont());
  f.setPointSizeF(tamano);
  f.setBold(negrita);
  // The bar's sizes are made for its caption face ("Segoe UI" unless the INI file names another);
  // where the workstation lacks that face, the wider one that stands in for it is drawn condensed,
  // so that the captions take about the room they were laid out for.
  if (QFontInfo(f).family().compare(f.family(), Qt::CaseInsensitive) != 0) f.setStretch(QFont::SemiCondensed);
  fuentes_.insert(clave, f);
  return f;
}

double UtilTql::AnchoTexto(const QString& texto, double puntos) const {
  return ui::AnchoTextoF(Fuente(puntos), texto) * kTwips;
}

double UtilTql::AltoTexto(double puntos) const { return QFontMetricsF(Fuente(puntos)).height() * kTwips; }

bool UtilTql::TamanoImagen(const QString& ruta, int& ancho, int& alto) const {
  const QString clave = QStringLiteral("k") + ruta.toLower();
  auto it = tamanos_.constFind(clave);
  if (it == tamanos_.constEnd()) {
    QImageReader lector(ruta);
    it = tamanos_.insert(clave, lector.canRead() ? lector.size() : QSize(0, 0));
  }
  ancho = it->width();
  alto = it->height();
  return ancho > 0 && alto > 0;
}

const QImage* UtilTql::Escalada(const QString& ruta, int ancho, int alto) const {
  if (ancho <= 0 || alto <= 0) return nullptr;
  const QString clave = QStringLiteral("k%1|%2x%3").arg(ruta.toLower()).arg(ancho).arg(alto);
  auto it = escaladas_.constFind(clave);
  if (it != escaladas_.constEnd()) return &it.value();
  QImage origen(ruta);
  if (origen.isNull()) return nullptr;
  QImage destino(ancho, alto, QImage::Format_ARGB32_Premultiplied);
  destino.fill(Qt::transparent);
  {
    QPainter p(&destino);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.drawImage(QRect(0, 0, ancho, alto), origen);
  }
  return &escaladas_.insert(clave, destino).value();
}

void UtilTql::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Color(BackColor()));
  if (PanelLateral()) p.fillRect(Pixeles(Panel()), Color(SeparatorColor()));
  const auto& vistas = Vistas();
  for (size_t n = 0; n < vistas.size(); ++n) {
    const VistaItem& v = vistas[n];
    const QRect cara = Pixeles(v.cara);
    // Face, with its check box and attention dot.
    if (v.caraVisible) {
      p.fillRect(cara, Color(v.fondo));
      if (v.bordeCara) {
        p.setPen(Color(AdjustColor(v.fondo, 40)));
        p.drawRect(cara.adjusted(0, 0, -1, -1));
      }
      if (v.casilla) {
        const double L = v.cara.left();
        const double T = v.cara.top();
        const double x0 = std::max(v.cara.width() - 230 - 14, 0.0);
        const double y0 = 14;
        p.fillRect(QRectF(P(L + x0 - 4, T + 10), P(L + x0 + 234, T + 248)), Color(v.fondoCasilla));
        p.setPen(QPen(Color(ui::RGB(238, 238, 238)), 1));
        p.drawRect(QRectF(P(L + x0, T + y0), P(L + x0 + 230, T + y0 + 230)));
        auto linea = [&](double ax, double ay, double bx, double by, OleColor c) {
          p.setPen(QPen(Color(c), 1));
          p.drawLine(P(L + x0 + ax, T + y0 + ay), P(L + x0 + bx, T + y0 + by));
        };
        if (v.marcada) {
          const OleColor sombra = AdjustColor(v.fondoCasilla, -55);
          linea(45, 127, 85, 167, sombra);
          linea(85, 167, 179, 61, sombra);
          const OleColor blanco = ui::RGB(255, 255, 255);
          linea(44, 126, 84, 166, blanco);
          linea(84, 166, 178, 60, blanco);
          linea(46, 128, 86, 168, blanco);
          linea(86, 168, 180, 62, blanco);
        } else {
          const OleColor tenue = AdjustColor(v.fondoCasilla, 34);
          linea(44, 126, 84, 166, tenue);
          linea(84, 166, 178, 60, tenue);
        }
      }
      if (v.punto) {
        const double cx = std::max(v.cara.width() - 98, 70.0);
        const double cy = 98;
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Color(AdjustColor(v.fondo, -45)));
        p.drawEllipse(P(v.cara.left() + cx + 10, v.cara.top() + cy + 10), 70 / kTwips, 70 / kTwips);
        p.setBrush(Color(v.colorPunto));
        p.drawEllipse(P(v.cara.left() + cx, v.cara.top() + cy), 70 / kTwips, 70 / kTwips);
        p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing, false);
      }
    }
    // Icon.
    if (v.iconoVisible && !v.archivoIcono.isEmpty()) {
      const QRect caja = Pixeles(v.cajaIcono);
      if (const QImage* img = Escalada(v.archivoIcono, caja.width(), caja.height())) p.drawImage(caja.topLeft(), *img);
    }
    // Caption.
    if (v.textoVisible) {
      const QRect texto = Pixeles(v.texto);
      if (!v.caraVisible || !v.cara.contains(v.texto)) p.fillRect(texto, Color(v.fondoTexto));
      p.setFont(Fuente(v.tamTexto));
      p.setPen(Color(v.colorTexto));
      int flags = Qt::AlignVCenter;
      flags |= v.alineacion == 0 ? Qt::AlignLeft : (v.alineacion == 1 ? Qt::AlignRight : Qt::AlignHCenter);
      if (v.ajusteTexto) flags |= Qt::TextWordWrap;
      if (!v.caraVisible && v.cara == v.texto) {
        // A caption chip of the title-only mode.
        p.fillRect(texto, Color(v.fondo));
      }
      p.drawText(texto, flags, v.leyenda);
    }
    // Badge.
    if (v.badgeVisible) {
      const QRect b = Pixeles(v.badge);
      if (v.badgeOpaco) p.fillRect(b, Color(v.badgeFondo));
      p.setFont(QFont(v.badgeFuente.isEmpty() ? CaptionFont() : v.badgeFuente, 1));
      QFont f = p.font();
      f.setPointSizeF(v.badgeTam);
      f.setBold(v.badgeNegrita);
      p.setFont(f);
      p.setPen(Color(v.badgeColorTexto));
      p.drawText(b, Qt::AlignCenter, v.badgeTexto);
    }
    if (v.barraVisible) p.fillRect(Pixeles(v.barra), Color(v.colorBarra));
  }
}

int UtilTql::ItemEn(const QPoint& punto) const {
  const auto& vistas = Vistas();
  for (int i = 0; i < ItemCount() && i < static_cast<int>(vistas.size()); ++i) {
    const VistaItem& v = vistas[static_cast<size_t>(i)];
    if (!Item(i).Visible) continue;
    const bool sobre = (v.caraVisible && Pixeles(v.cara).contains(punto)) ||
                       (v.textoVisible && Pixeles(v.texto).contains(punto)) ||
                       (v.badgeVisible && Pixeles(v.badge).contains(punto));
    if (sobre) return i;
  }
  return -1;
}

void UtilTql::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const int i = ItemEn(event->position().toPoint());
    if (i >= 0) PressItem(i);
  }
  QWidget::mousePressEvent(event);
}

void UtilTql::mouseMoveEvent(QMouseEvent* event) {
  SetHover(ItemEn(event->position().toPoint()));
  QWidget::mouseMoveEvent(event);
}

void UtilTql::focusOutEvent(QFocusEvent* event) {
  LostFocus();
  QWidget::focusOutEvent(event);
}

void UtilTql::resizeEvent(QResizeEvent* event) {
  // The items stay where they are until the next layout.
  SetTamano(width() * kTwips, height() * kTwips);
  QWidget::resizeEvent(event);
}

void UtilTql::showEvent(QShowEvent* event) {
  if (!mostrada_) {
    // The first showing lays the bar out in the size its host gave it.
    mostrada_ = true;
    RefreshLayout();
  }
  QWidget::showEvent(event);
}

bool UtilTql::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* ayuda = static_cast<QHelpEvent*>(event);
    const int i = ItemEn(ayuda->pos());
    if (i >= 0 && !Vistas()[static_cast<size_t>(i)].tooltip.isEmpty()) {
      QToolTip::showText(ayuda->globalPos(), Vistas()[static_cast<size_t>(i)].tooltip, this);
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace controls

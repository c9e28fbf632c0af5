/*
 * Turns a laid-out document into output: pages painted on a device, pages rendered to images, or
 * one HTML string. The pieces hold their places and sizes in millimetres. DibujaPagina multiplies
 * them by a points-per-mm factor, ImagenesDePaginas derives that factor from a dpi and paints
 * through DibujaPagina, and HtmlDeDocumento writes the millimetres straight into the styles. The
 * painted and the HTML output each have their own switch over the piece's class and share only the
 * wrapping rule of VariasLineas, so a change to how a class looks has to be made in both.
 */
#include "printing/reports/SalidasInforme.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>

namespace printing {

namespace {

QFont Fuente(const PiezaInforme& p, const QPaintDevice* dispositivo) {
  QFont f(QStringLiteral("DejaVu Sans"));
  // The size is in points, so the pixels it takes follow the resolution of the device painted on.
  f.setPointSizeF(p.tamano);
  f.setBold(p.negrita);
  // Plain letters (no ligatures): the text of the page is the text of the report.
  f.setStyleStrategy(QFont::PreferNoShaping);
  (void)dispositivo;
  return f;
}

// A text whose room holds two lines or more is wrapped at its words; any other is cut to its room.
bool VariasLineas(const PiezaInforme& p) { return p.rect.height() >= 2 * p.tamano * 0.3528 * 1.25; }

// QString::number ignores the user's locale, so the decimal separator is a point, as CSS requires:
// 12.5 gives "12.50mm".
QString Mm(double v) { return QString::number(v, 'f', 2) + QStringLiteral("mm"); }

}  // namespace

void DibujaPagina(QPainter& painter, const PaginaInforme& pagina, double puntosPorMm) {
  painter.save();
  // Without smoothing, a scaled bar code keeps hard edges between its bars.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  QPen pen(Qt::black);
  // A quarter of a millimetre, but at least one device point: at 96 dpi (3.78 points to the mm)
  // 0.94 is raised to 1, at 300 dpi the width is 2.95.
  pen.setWidthF(std::max(1.0, 0.25 * puntosPorMm));
  for (const PiezaInforme& p : pagina.piezas) {
    const QRectF r(p.rect.x() * puntosPorMm, p.rect.y() * puntosPorMm, p.rect.width() * puntosPorMm,
                   p.rect.height() * puntosPorMm);
    switch (p.clase) {
      case ElementoInforme::Clase::Texto: {
        const QFont f = Fuente(p, painter.device());
        painter.setFont(f);
        painter.setPen(Qt::black);
        // Measured for the same device that is painted on, so the cut below agrees with the width
        // the text really takes.
        const QFontMetricsF fm(f, painter.device());
        // At 10 points the limit is 2 * 10 * 0.3528 * 1.25 = 8.82 mm: a piece of that height or
        // more wraps from its top, a lower one stays on one line, centred in its height.
        if (VariasLineas(p)) {
          painter.drawText(r, static_cast<int>(p.alineacion | Qt::AlignTop) | Qt::TextWordWrap, p.texto);
        } else {
          // A piece without a width is passed whole, as there is no room to measure the cut
          // against.
          const QString t = r.width() > 0 ? fm.elidedText(p.texto, Qt::ElideRight, r.width()) : p.texto;
          painter.drawText(r, static_cast<int>(p.alineacion | Qt::AlignVCenter) | Qt::TextSingleLine, t);
        }
        break;
      }
      case ElementoInforme::Clase::Barras:  // drawn as the image of its symbol
      case ElementoInforme::Clase::Imagen: {
        // The largest size of the same proportions that fits, then centred: an image of 100 x 50
        // in a room of 40 x 40 is drawn 40 x 20, 10 below the top.
        const QSizeF tam = QSizeF(p.imagen.size()).scaled(r.size(), Qt::KeepAspectRatio);
        const QRectF destino(r.topLeft() + QPointF((r.width() - tam.width()) / 2, (r.height() - tam.height()) / 2), tam);
        painter.drawImage(destino, p.imagen);
        break;
      }
      case ElementoInforme::Clase::Caja:
        // Boxes and lines set the pen again because a text piece drawn before them leaves a plain
        // black one.
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
        break;
      case ElementoInforme::Clase::Linea:
        painter.setPen(pen);
        painter.drawLine(r.topLeft(), r.bottomRight());
        break;
    }
  }
  painter.restore();
}

QList<QImage> ImagenesDePaginas(const DocumentoInforme& doc, int dpi) {
  QList<QImage> r;
  const double ppm = dpi / 25.4;
  for (const PaginaInforme& p : doc.paginas) {
    // Rounded to whole pixels: a page 210 mm wide at 96 dpi is 793.7, so 794 pixels.
    QImage img(qRound(doc.ancho * ppm), qRound(doc.alto * ppm), QImage::Format_RGB32);
    // The image must carry its resolution before the painter opens: the fonts are sized in points
    // and would otherwise not keep their proportion to the millimetre positions.
    img.setDotsPerMeterX(qRound(ppm * 1000));
    img.setDotsPerMeterY(qRound(ppm * 1000));
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DibujaPagina(painter, p, ppm);
    painter.end();
    r.append(img);
  }
  return r;
}

QString HtmlDeDocumento(const DocumentoInforme& doc) {
  QString h;
  h += QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") + doc.titulo.toHtmlEscaped() +
       QStringLiteral("</title>\n<style>body{background:#ddd;margin:0}.pagina{position:relative;background:#fff;"
                      "margin:8mm auto;overflow:hidden;font-family:'DejaVu Sans',sans-serif}"
                      ".p{position:absolute;white-space:nowrap;overflow:hidden;display:flex;align-items:center}"
                      "</style></head><body>\n");
  for (const PaginaInforme& pagina : doc.paginas) {
    h += QStringLiteral("<div class=\"pagina\" style=\"width:%1;height:%2\">\n").arg(Mm(doc.ancho), Mm(doc.alto));
    for (const PiezaInforme& p : pagina.piezas) {
      const QString caja = QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
                               .arg(Mm(p.rect.x()), Mm(p.rect.y()), Mm(p.rect.width()), Mm(p.rect.height()));
      switch (p.clase) {
        case ElementoInforme::Clase::Texto: {
          // The pieces are flex containers, so the horizontal alignment becomes justify-content;
          // whatever is neither right nor centred goes to the left.
          const QString alin = p.alineacion & Qt::AlignRight     ? QStringLiteral("flex-end")
                               : p.alineacion & Qt::AlignHCenter ? QStringLiteral("center")
                                                                 : QStringLiteral("flex-start");
          // All the places are filled in one pass, so a report text that itself holds "%1" is left
          // as it is. Wrapped texts override the nowrap and the centring of the "p" class.
          h += QStringLiteral("<div class=\"p\" style=\"%1font-size:%2pt;%3justify-content:%4%5\">%6</div>\n")
                   .arg(caja, QString::number(p.tamano), p.negrita ? QStringLiteral("font-weight:bold;") : QString(),
                        alin, VariasLineas(p) ? QStringLiteral(";white-space:normal;align-items:flex-start") : QString(),
                        p.texto.toHtmlEscaped());
          break;
        }
        case ElementoInforme::Clase::Barras:  // drawn as the image of its symbol
        case ElementoInforme::Clase::Imagen: {
          QByteArray png;
          QBuffer b(&png);
          b.open(QIODevice::WriteOnly);
          p.imagen.save(&b, "PNG");
          // "contain" and "pixelated" give the same fit and hard edges as the painted output.
          h += QStringLiteral("<img class=\"p\" style=\"%1object-fit:contain;image-rendering:pixelated\" src=\"data:image/png;base64,%2\">\n")
                   .arg(caja, QString::fromLatin1(png.toBase64()));
          break;
        }
        case ElementoInforme::Clase::Caja:
          // With border-box the border is drawn inside the given width and height, so the box does
          // not grow beyond its rectangle.
          h += QStringLiteral("<div class=\"p\" style=\"%1border:0.25mm solid #000;box-sizing:border-box\"></div>\n").arg(caja);
          break;
        case ElementoInforme::Clase::Linea:
          h += QStringLiteral("<div class=\"p\" style=\"left:%1;top:%2;width:%3;height:0;border-top:0.25mm solid #000\"></div>\n")
                   .arg(Mm(p.rect.x()), Mm(p.rect.y()), Mm(std::max(p.rect.width(), 0.25)));
          break;
      }
    }
    h += QStringLiteral("</div>\n");
  }
  h += QStringLiteral("</body></html>\n");
  return h;
}

}  // namespace printing

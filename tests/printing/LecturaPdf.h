#pragma once
// A PDF file as an independent reader sees it (poppler-utils): the text of each page
// (pdftotext), each page drawn at a resolution (pdftoppm) and the images it holds with their
// size on the page (pdfimages -list). Each reader says when its program is not installed, so
// that the test skips.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace qxtest {

struct LecturaPdf {
  bool instalado = true;  // false: the reader is missing
  QString falta;          // the missing program
};

// The pages' texts (pdftotext -layout, pages split at their form feeds, the last empty piece
// after the final form feed dropped).
inline LecturaPdf TextoPaginasPdf(const QString& archivo, QStringList& paginas) {
  const QString lector = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (lector.isEmpty()) return {false, QStringLiteral("pdftotext")};
  QProcess p;
  p.start(lector, {QStringLiteral("-layout"), archivo, QStringLiteral("-")});
  p.waitForFinished(60000);
  paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
  return {};
}

// Every page drawn at `dpi` in grey (pdftoppm).
inline LecturaPdf PaginasPdf(const QString& archivo, int dpi, QList<QImage>& paginas) {
  const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (ppm.isEmpty()) return {false, QStringLiteral("pdftoppm")};
  QTemporaryDir dir;
  QProcess p;
  p.start(ppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"), archivo,
                QDir(dir.path()).filePath(QStringLiteral("pagina"))});
  p.waitForFinished(60000);
  const QStringList nombres = QDir(dir.path()).entryList({QStringLiteral("pagina*.png")}, QDir::Files, QDir::Name);
  for (const QString& n : nombres) paginas.append(QImage(QDir(dir.path()).filePath(n)));
  return {};
}

// One image of a PDF as pdfimages -list lists it.
struct ImagenPdf {
  int pagina = 0;
  int ancho = 0, alto = 0;  // its pixels
  int ppiX = 0, ppiY = 0;   // its pixels per inch on the page
};

inline LecturaPdf ImagenesPdf(const QString& archivo, QList<ImagenPdf>& imagenes) {
  const QString lista = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
  if (lista.isEmpty()) return {false, QStringLiteral("pdfimages")};
  QProcess p;
  p.start(lista, {QStringLiteral("-list"), archivo});
  p.waitForFinished(60000);
  const QStringList lineas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // "page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio",
  // a line of dashes, then one line an image.
  for (int i = 2; i < lineas.size(); ++i) {
    const QStringList c = lineas[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (c.size() < 14) continue;
    ImagenPdf im;
    im.pagina = c[0].toInt();
    im.ancho = c[3].toInt();
    im.alto = c[4].toInt();
    im.ppiX = c[12].toInt();
    im.ppiY = c[13].toInt();
    if (c[2] != QLatin1String("smask")) imagenes.append(im);
  }
  return {};
}

// The box of the dark pixels of a page (grey below 128); empty for a blank page.
inline QRect TintaDePagina(const QImage& pagina) {
  const QImage g = pagina.convertToFormat(QImage::Format_Grayscale8);
  int x0 = g.width(), y0 = g.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < g.height(); ++y) {
    const uchar* fila = g.constScanLine(y);
    for (int x = 0; x < g.width(); ++x) {
      if (fila[x] >= 128) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

}  // namespace qxtest

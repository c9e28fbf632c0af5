#include "platform/ui/widgets/Pantallas.h"

#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryFile>
#include <QWidget>

namespace ui {

Pantallas& Pantallas::Actual() {
  static Pantallas registro;
  return registro;
}

void Pantallas::Registrar(Pantalla pantalla) {
  for (Pantalla& p : pantallas_) {
    if (p.nombre.compare(pantalla.nombre, Qt::CaseInsensitive) == 0) {
      p = std::move(pantalla);
      return;
    }
  }
  pantallas_.push_back(std::move(pantalla));
}

const Pantalla* Pantallas::Busca(const QString& nombre) const {
  for (const Pantalla& p : pantallas_) {
    if (p.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &p;
  }
  return nullptr;
}

QImage Fotografia(QWidget& ventana) {
  ventana.ensurePolished();
  if (!ventana.testAttribute(Qt::WA_Resized)) ventana.adjustSize();
  // Shown (offscreen) so that layouts and style settle as on a screen; painted into the image.
  ventana.setAttribute(Qt::WA_DontShowOnScreen, true);
  ventana.show();
  QApplication::processEvents();
  const bool conMarco = !(ventana.windowFlags() & Qt::FramelessWindowHint);
  const int alto = conMarco ? AltoTitulo() : 0;
  QImage imagen(ventana.width(), ventana.height() + alto, QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::transparent);
  if (conMarco) {
    // A plain title bar with the window's caption, as a desktop would frame it.
    QPainter p(&imagen);
    p.fillRect(0, 0, imagen.width(), alto, QColor(0x2b, 0x57, 0x9a));
    p.setPen(Qt::white);
    QFont f = QApplication::font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(8, 0, imagen.width() - 16, alto), Qt::AlignVCenter | Qt::AlignLeft,
               ventana.windowTitle());
  }
  ventana.render(&imagen, QPoint(0, alto));
  ventana.hide();
  return imagen;
}

int AltoTitulo() { return 24; }

void PantallaOffscreen(const QSize& tamano) {
  const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
  if (!plataforma.isEmpty() && plataforma != "offscreen") return;
  // The platform reads its screens from a settings file named in the platform's options. Each
  // process writes a file of its own, complete before it is named to the platform, so that
  // programs started side by side never read one another's half-written file; it is removed when
  // the process ends.
  static std::unique_ptr<QTemporaryFile> archivo;
  archivo = std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath(
      QStringLiteral("qx-pantalla-%1x%2-XXXXXX.json").arg(tamano.width()).arg(tamano.height())));
  if (!archivo->open()) {
    archivo.reset();
    return;
  }
  const QByteArray contenido =
      QStringLiteral(R"({"screens": [{"name": "pantalla", "x": 0, "y": 0, "width": %1, "height": %2}]})")
          .arg(tamano.width())
          .arg(tamano.height())
          .toUtf8();
  if (archivo->write(contenido) != contenido.size() || !archivo->flush()) {
    archivo.reset();
    return;
  }
  archivo->close();
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + QFile::encodeName(archivo->fileName()));
}

}  // namespace ui

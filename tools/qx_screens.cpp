// qx_screens [--list] [--out FOLDER] [--size WxH] [NAME...]: renders windows of the program
// offscreen into FOLDER/<NAME>.png (default: the current folder), every registered window when
// no name is given, on the demo company in a temporary folder (app::EscenarioPantallas). --list
// prints the names and what each window is. --size renders each window at that size in pixels
// (a window never gets smaller than its own minimum) instead of its own, on a screen of that
// size (1366 x 768 without it). Run it with QT_QPA_PLATFORM=offscreen (scripts/screens does).
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "app/lib/Pantallas.h"
#include "app/lib/Servicios.h"
#include "platform/ui/widgets/Estilo.h"
#include "platform/ui/widgets/Pantallas.h"

int main(int argc, char** argv) {
  // The screen is a counter's, 1366 x 768, or as large as the size asked for, so that a window
  // opens at its own size and one that places itself by the screen's work area (the article panel
  // beside the voucher window) shows as on that screen.
  QSize pantalla(1366, 768);
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--size") != 0) continue;
    int ancho = 0, alto = 0;
    if (std::sscanf(argv[i + 1], "%dx%d", &ancho, &alto) == 2 && ancho > 0 && alto > 0) pantalla = QSize(ancho, alto);
  }
  ui::PantallaOffscreen(pantalla);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ui::InstalaEstilo();
  QApplication::setApplicationName(QStringLiteral("QX_CARGAVTA"));
  QApplication::setOrganizationName(QStringLiteral("qx"));
  // The font setup-deps installs, so that the images are the same on every machine.
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

  QStringList args = QCoreApplication::arguments();
  args.removeFirst();
  QString salida = QStringLiteral(".");
  bool listar = false;
  QSize tamano;
  QStringList nombres;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--out") && i + 1 < args.size()) {
      salida = args[++i];
    } else if (args[i] == QLatin1String("--size") && i + 1 < args.size()) {
      const QStringList partes = args[++i].split(QLatin1Char('x'));
      bool anchoOk = false, altoOk = false;
      if (partes.size() == 2) tamano = QSize(partes[0].toInt(&anchoOk), partes[1].toInt(&altoOk));
      if (!anchoOk || !altoOk || tamano.width() <= 0 || tamano.height() <= 0) {
        std::fprintf(stderr, "qx_screens: --size takes WIDTHxHEIGHT in pixels, such as 1366x768\n");
        return 2;
      }
    } else if (args[i] == QLatin1String("--list")) {
      listar = true;
    } else if (args[i].startsWith(QLatin1String("-"))) {
      std::fprintf(stderr, "usage: qx_screens [--list] [--out FOLDER] [--size WxH] [NAME...]\n");
      return 2;
    } else {
      nombres << args[i];
    }
  }

  app::RegistraPantallas();
  const ui::Pantallas& registro = ui::Pantallas::Actual();
  if (listar) {
    for (const ui::Pantalla& p : registro.Todas())
      std::printf("%s\t%s\n", qPrintable(p.nombre), qPrintable(p.descripcion));
    return 0;
  }
  if (nombres.isEmpty()) {
    for (const ui::Pantalla& p : registro.Todas()) nombres << p.nombre;
  }
  for (const QString& n : nombres) {
    if (!registro.Busca(n)) {
      std::fprintf(stderr, "qx_screens: no window named %s (see --list)\n", qPrintable(n));
      return 2;
    }
  }

  const QString herramienta = QCoreApplication::applicationDirPath() + QStringLiteral("/qx_schema");
  app::EscenarioPantallas escenario(herramienta, QStringLiteral(QX_SCHEMA_DIR));
  // The program's own services, so that a window that loads a stored voucher loads it as the program does.
  app::RegistraServicios();
  if (!escenario.Error().isEmpty()) {
    std::fprintf(stderr, "qx_screens: %s\n", qPrintable(escenario.Error()));
    return 1;
  }
  QDir().mkpath(salida);
  int fallas = 0;
  for (const QString& n : nombres) {
    const ui::Pantalla* p = registro.Busca(n);
    std::unique_ptr<QWidget> ventana = p->crear();
    if (tamano.isValid()) ventana->resize(tamano);
    const QImage imagen = ui::Fotografia(*ventana);
    const QString archivo = QDir(salida).filePath(p->nombre + QStringLiteral(".png"));
    if (imagen.isNull() || !imagen.save(archivo)) {
      std::fprintf(stderr, "qx_screens: %s not written\n", qPrintable(archivo));
      ++fallas;
      continue;
    }
    std::printf("%s (%dx%d)\n", qPrintable(archivo), imagen.width(), imagen.height());
  }
  return fallas == 0 ? 0 : 1;
}

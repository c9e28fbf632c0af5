// qx_layers MANIFEST [ROOT]: checks every library's includes against the layers declared in its
// folder's CMakeLists.txt (the manifest is the build's qx_layers.txt). Prints each breach and
// exits 1 when there is one.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "Layers.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: qx_layers MANIFEST [ROOT]\n");
    return 2;
  }
  QFile f(args[1]);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "qx_layers: cannot read %s\n", qPrintable(args[1]));
    return 2;
  }
  layers::Manifest m = layers::Parse(QString::fromUtf8(f.readAll()));
  if (args.size() > 2) m.root = args[2];
  const QStringList breaches = layers::Check(m);
  for (const QString& b : breaches) std::fprintf(stderr, "src/%s\n", qPrintable(b));
  if (!breaches.isEmpty())
    std::fprintf(stderr, "qx_layers: %lld include(s) break the declared layers "
                 "(docs/architecture.md)\n", static_cast<long long>(breaches.size()));
  return breaches.isEmpty() ? 0 : 1;
}

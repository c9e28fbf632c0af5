// qx_catches [ROOT]: lists every handler under ROOT (default: src) that swallows the error it
// caught without saying why (tools/catches/Catches.h); exits 1 when there is one.
#include <QCoreApplication>
#include <cstdio>

#include "Catches.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString root = args.size() > 1 ? args[1] : QStringLiteral("src");
  const QStringList found = catches::Check(root);
  for (const QString& f : found) std::fprintf(stderr, "%s/%s\n", qPrintable(root), qPrintable(f));
  if (!found.isEmpty())
    std::fprintf(stderr, "qx_catches: %lld handler(s) swallow an error without saying why\n",
                 static_cast<long long>(found.size()));
  return found.isEmpty() ? 0 : 1;
}

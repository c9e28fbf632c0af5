#include "platform/ui/DialogoArchivo.h"

#include <QRegularExpression>

namespace ui {

QList<FiltroArchivo> LeerFiltro(const QString& filtro) {
  QList<FiltroArchivo> lista;
  if (filtro.trimmed().isEmpty()) return lista;
  const QStringList piezas = filtro.split(QLatin1Char('|'));
  for (qsizetype i = 0; i < piezas.size(); i += 2) {
    FiltroArchivo f;
    f.descripcion = piezas[i].trimmed();
    if (i + 1 < piezas.size()) {
      for (const QString& p : piezas[i + 1].split(QLatin1Char(';'))) {
        const QString t = p.trimmed();
        if (!t.isEmpty()) f.patrones << t;
      }
    }
    if (f.patrones.isEmpty()) f.patrones << QStringLiteral("*");
    if (f.descripcion.isEmpty()) f.descripcion = f.patrones.join(QLatin1Char(';'));
    lista << f;
  }
  return lista;
}

QStringList FiltrosQt(const QString& filtro) {
  static const QRegularExpression kParentesisFinal(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  QStringList r;
  for (const FiltroArchivo& f : LeerFiltro(filtro)) {
    QString d = f.descripcion;
    d.remove(kParentesisFinal);
    if (d.isEmpty()) d = f.patrones.join(QLatin1Char(' '));
    r << QStringLiteral("%1 (%2)").arg(d, f.patrones.join(QLatin1Char(' ')));
  }
  return r;
}

}  // namespace ui

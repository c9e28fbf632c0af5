/*
 * Matches a configured printer name against the workstation's printers in two passes, whole names
 * first and names without their redirection suffix second, so an exact match wins even when a
 * redirected one is listed before it.
 */
#include "printing/reports/Impresoras.h"

#include "platform/vb/Strings.h"

namespace printing {

QList<util::ImpresoraInstalada> ImpresorasInstaladas() {
  const util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
  // A fixed list is used even when it is empty: the test is on its presence, not on its content.
  if (impresor.ImpresorasFijadas()) return *impresor.ImpresorasFijadas();
  return impresor.Motor() ? impresor.Motor()->ImpresorasDelSistema() : QList<util::ImpresoraInstalada>();
}

}  // namespace printing

namespace ModGlobal {

QString QuitaRedireccionImpresora(const QString& nombre) {
  QString r = nombre;
  const int p = r.lastIndexOf(QLatin1Char('('));
  // "Caja (redirected 2)" becomes "Caja", while "Caja (2)" keeps its brackets.
  if (p >= 0 && r.mid(p).toLower().contains(QLatin1String("redir"))) r = r.left(p);
  return vb::Trim(r);
}

bool BuscaImpresora(const QString& nombre, QString& instalada, QString& puerto) {
  instalada = nombre;
  const QList<util::ImpresoraInstalada> impresoras = printing::ImpresorasInstaladas();
  if (vb::Trim(nombre).isEmpty()) return !impresoras.isEmpty();
  for (const util::ImpresoraInstalada& p : impresoras)
    if (vb::Igual(vb::Trim(p.nombre), vb::Trim(nombre))) return true;
  const QString buscado = QuitaRedireccionImpresora(nombre);
  for (const util::ImpresoraInstalada& p : impresoras) {
    if (vb::Igual(QuitaRedireccionImpresora(vb::Trim(p.nombre)), buscado)) {
      instalada = vb::Trim(p.nombre);
      puerto = vb::Trim(p.puerto);
      return true;
    }
  }
  return false;
}

}  // namespace ModGlobal

#include "voucher/engine/OrigenesLinea.h"

#include <QStringList>
#include <algorithm>

#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "voucher/engine/CargaInterna.h"
#include "voucher/engine/ColumnasGrillas.h"

namespace voucher::origenlinea {

QList<Parte> Lee(const QString& celda) {
  QList<Parte> partes;
  for (const QString& item : celda.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QStringList campos = item.split(QLatin1Char('|'));
    if (campos.size() != 3 || campos.at(1).trimmed().isEmpty()) continue;
    bool ok = false;
    const double cantidad = campos.at(2).toDouble(&ok);
    if (!ok) continue;
    partes.append({campos.at(0).trimmed(), campos.at(1).trimmed(), cantidad});
  }
  return partes;
}

QString Escribe(const QList<Parte>& partes) {
  QStringList items;
  for (const Parte& p : partes) items << p.tc + QLatin1Char('|') + p.clave + QLatin1Char('|') + QString::number(p.cantidad, 'g', 15);
  return items.join(QLatin1Char(';'));
}

QList<Parte> DeFila(const ui::FlexGrid& articulos, int fila) {
  return Lee(articulos.TextMatrix(fila, ColArticulos::AuxOrigenesLinea));
}

void PonEnFila(ui::FlexGrid& articulos, int fila, const QList<Parte>& partes) {
  articulos.SetTextMatrix(fila, ColArticulos::AuxOrigenesLinea, Escribe(partes));
}

void Une(ui::FlexGrid& articulos, int r, int n) {
  QList<Parte> partes = DeFila(articulos, r);
  for (const Parte& p : DeFila(articulos, n)) {
    auto igual = std::find_if(partes.begin(), partes.end(),
                              [&](const Parte& q) { return q.tc.compare(p.tc, Qt::CaseInsensitive) == 0 && q.clave == p.clave; });
    if (igual != partes.end()) {
      igual->cantidad += p.cantidad;
    } else {
      partes.append(p);
    }
  }
  PonEnFila(articulos, r, partes);
}

QList<Parte> Reparte(const QList<Parte>& partes, double cantidad) {
  if (partes.isEmpty()) return {};
  if (cantidad <= 0) return {{partes.first().tc, partes.first().clave, cantidad}};
  QList<Parte> repartidas;
  double resto = cantidad;
  for (const Parte& p : partes) {
    // What a credit note gave back to a source (a negative share) stays as it was given.
    if (p.cantidad < 0) {
      repartidas.append(p);
      continue;
    }
    const double toma = std::clamp(p.cantidad, 0.0, resto);
    repartidas.append({p.tc, p.clave, toma});
    resto -= toma;
  }
  return repartidas;
}

bool CuentaComoTomado(const QString& origen, const QString& destino) {
  const QString tc = origen.trimmed().toUpper();
  if (!util::EstaEnLista(tc, {QStringLiteral("RM"), QStringLiteral("NP"), QStringLiteral("PR")})) return false;
  const QString hacia = destino.trimmed().toUpper();
  return hacia != tc && !util::EstaEnLista(hacia, {QStringLiteral("NC"), QStringLiteral("NCFP")});
}

bool DebeLoNoTomado(const QString& origen, const QString& ejecutable, bool facturaNPPreparadas, double reparto) {
  if (ejecutable.compare(kEjecutableKordel, Qt::CaseInsensitive) == 0) return false;
  if (origen.trimmed().compare(QLatin1String("NP"), Qt::CaseInsensitive) == 0 && facturaNPPreparadas) return false;
  return reparto != -1;
}

}  // namespace voucher::origenlinea

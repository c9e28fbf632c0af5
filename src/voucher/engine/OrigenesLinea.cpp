/*
 * Keeps track of which source documents fed each article row, with the grid's hidden cell as the
 * one store. Reading turns the cell text into a list of parts and writing turns it back; merging
 * two rows reads both, adds them up and writes one. The functions that share out a quantity or
 * judge a source work on values alone, while the recognition of a whole load scans the rows and
 * compares them with the header's applied key.
 */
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
  // Fifteen significant digits hide the binary residue of sums: 0.1 + 0.2 is stored as 0.3.
  // Nothing is escaped, so types and keys must not contain "|" or ";".
  for (const Parte& p : partes) items << p.tc + QLatin1Char('|') + p.clave + QLatin1Char('|') + QString::number(p.cantidad, 'g', 15);
  return items.join(QLatin1Char(';'));
}

QList<Parte> DeFila(const ui::FlexGrid& articulos, int fila) {
  return Lee(articulos.TextMatrix(fila, ColArticulos::AuxOrigenesLinea));
}

void PonEnFila(ui::FlexGrid& articulos, int fila, const QList<Parte>& partes) {
  articulos.SetTextMatrix(fila, ColArticulos::AuxOrigenesLinea, Escribe(partes));
}

// Row r with "RM|K1|5" and row n with "RM|K1|3;RM|K2|2" leave "RM|K1|8;RM|K2|2" in r. Types match
// without regard to case, keys exactly. Row n is left unchanged.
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

// Parts of 5 and 3 with a quantity of 6 give 5 and 1; with 10 they give 5 and 3, and the other 2
// go unassigned. A source that gets nothing stays in the list with 0.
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
    // `resto` starts above zero and loses at most itself, so it never falls below the lower bound,
    // as std::clamp requires.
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

// Each early `return {}` answers "not recognised", with the other fields empty. Two RM keys K1 and
// K2 with K1 applied give the label "RMS"; K1 alone gives "RM".
OrigenDeFilas OrigenDeLasFilas(const ui::FlexGrid& articulos, const QString& claveAplicada) {
  OrigenDeFilas o;
  const QString aplicada = claveAplicada.trimmed();
  for (int f = 1; f < articulos.Rows(); ++f) {
    if (articulos.TextMatrix(f, ColArticulos::Codigo).trimmed().isEmpty()) continue;
    for (const Parte& p : DeFila(articulos, f)) {
      const QString tc = p.tc.toUpper();
      if (o.tc.isEmpty()) o.tc = tc;
      if (tc != o.tc) return {};  // sources of two types: no load of this program leaves that
      if (!o.claves.contains(p.clave)) o.claves << p.clave;
    }
  }
  // No row names a source: that is consistent only when the header names none either.
  if (o.claves.isEmpty()) {
    o.reconocido = aplicada.isEmpty();
    return o;
  }
  if (!o.claves.contains(aplicada)) return {};
  if (o.claves.size() == 1) {
    o.etiqueta = o.tc;
  } else if (o.tc == QLatin1String("RM") || o.tc == QLatin1String("PR")) {
    o.etiqueta = o.tc + QLatin1Char('S');
  } else {
    return {};  // orders are loaded one at a time
  }
  o.reconocido = true;
  return o;
}

void AnotaOrigenesJuntos(ui::FlexGrid& conceptos, const QStringList& claves, const QString& marca) {
  QString lista;
  const auto escribe = [&] {
    const int ultima = conceptos.Rows() - 1;
    if (ultima < 1 || !conceptos.TextMatrix(ultima, ColConceptos::Detalle).isEmpty()) conceptos.SetRows(conceptos.Rows() + 1);
    const int fila = conceptos.Rows() - 1;
    conceptos.SetTextMatrix(fila, ColConceptos::Detalle, lista);
    conceptos.SetTextMatrix(fila, ColConceptos::ImporteSinIVA, QStringLiteral("0"));
    conceptos.SetTextMatrix(fila, ColConceptos::Importe, QStringLiteral("0"));
    conceptos.SetTextMatrix(fila, ColConceptos::TipoOrigen, marca);
    lista.clear();
  };
  for (const QString& clave : claves) {
    if (!lista.isEmpty()) lista += QLatin1Char(',');
    lista += clave;
    // Tested after a whole key is added, so no key is split between rows. With 13-character keys a
    // row closes at the 40th, at 559 characters.
    if (lista.size() >= 550) escribe();
  }
  if (!lista.isEmpty()) escribe();
}

}  // namespace voucher::origenlinea

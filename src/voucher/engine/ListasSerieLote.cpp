// The pipe lists of an article line: splitting, indexing, counting, searching, marking.
#include "voucher/engine/ListasSerieLote.h"

#include <vector>

#include "common/sql/Formatos.h"
#include "data/Pasos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "voucher/engine/ColumnasGrillas.h"

namespace voucher::listas {

namespace {

const QString kPipe = QStringLiteral("|");

// The common first step: blanks trimmed, one leading "|" dropped.
QString Prepara(const QString& lista) {
  QString t = vb::Trim(lista);
  // Just one leading pipe goes, so a blank first item keeps its place: "||B|" becomes "|B|" and B
  // is still item 2. Trimming comes first, since a blank ahead of the pipe would hide it from this
  // test.
  if (t.startsWith(kPipe)) t.remove(0, 1);
  return t;
}

bool Blanco(const QString& t) { return vb::Trim(t).isEmpty(); }

using vb::Igual;

}  // namespace

// The result carries one blank entry after the last item: "|A|B|" gives [A, B, ""], "A" gives [A,
// ""], and an empty list gives [""]. The counting and grouping functions below rely on that extra
// entry, so removing it would shift their results by one.
QStringList DescomponeSerieLote(const QString& lista) {
  QStringList arreglo{QString()};
  QString t = Prepara(lista);
  if (!t.contains(kPipe)) {
    if (!t.isEmpty()) arreglo = QStringList{vb::Trim(t), QString()};
    return arreglo;
  }
  // Closes the last item, because the loop takes an item only when it finds the pipe after it.
  // "A|B" is thus read like "A|B|".
  if (t.size() > 1 && !t.endsWith(kPipe)) t += kPipe;
  while (true) {
    const int i = t.indexOf(kPipe);
    if (i < 0) break;
    arreglo.last() = vb::Trim(t.left(i));
    // Opens the next slot before knowing whether an item follows; the slot left unfilled at the
    // end is the closing blank entry.
    arreglo.append(QString());
    t = t.mid(i + 1);
    if (Blanco(t)) break;
  }
  return arreglo;
}

// Positions count from 1, and the item comes back untrimmed. Zero, a negative number or a position
// past the end gives an empty text, which callers cannot tell from a blank item.
QString ExtraeSerieLote(const QString& lista, int posicion) {
  QString t = Prepara(lista);
  // Closes a list of one item without pipes, so "A" answers at position 1. A list that already
  // holds a pipe is taken as it stands, so its last item must bring its own closing pipe.
  if (!t.isEmpty() && !t.contains(kPipe)) t += kPipe;
  for (int k = 1;; ++k) {
    const int i = t.indexOf(kPipe);
    if (i < 0) return QString();
    if (k == posicion) return t.left(i);
    t = t.mid(i + 1);
    if (Blanco(t)) return QString();
  }
}

// Gives the lot paired by position with the first quantity above zero: quantities "|0|3|" and lots
// "|A|B|" give B. Zero and negative quantities are passed over, and a quantity beyond the end of
// the lot list gives an empty text.
QString ExtraeSerieLoteConValor(const QString& cantidades, const QString& lotes) {
  const QStringList l = DescomponeSerieLote(util::QuitaCaracteres(lotes, QString(kSeparadorLote)));
  const QStringList q = DescomponeSerieLote(util::QuitaCaracteres(cantidades, QString(kSeparadorLote)));
  for (int i = 0; i < q.size(); ++i) {
    if (util::TextoAImporte(vb::Trim(q[i])) > vb::Currency()) return i < l.size() ? l[i] : QString();
  }
  return QString();
}

std::int32_t Cantidad_Series_Lotes(const QString& lista) {
  if (lista.isEmpty()) return 0;
  // One less than the size, for the closing blank entry: "|A|B|" splits into 3 and counts 2. Blank
  // items between pipes count too, so "|A||" is also 2.
  return static_cast<std::int32_t>(DescomponeSerieLote(lista).size() - 1);
}

// Series take precedence: when any are given, the lots are replaced by blanks and do not influence
// the count. With `sinConsolidar` every item counts, otherwise distinct ones do. Blank series with
// lots "|A|a|B|" give 3 and 2.
std::int32_t Cuenta_Series_Lotes(const QString& series, const QString& lotes, bool sinConsolidar) {
  QStringList s = DescomponeSerieLote(series);
  QStringList l = DescomponeSerieLote(lotes);
  if (!Blanco(series)) {
    l = QStringList();
    for (int i = 0; i < s.size(); ++i) l.append(QString());
  } else if (!Blanco(lotes)) {
    s = QStringList();
    // The blank series list must be as long as the lot list, because both the plain count and the
    // pairing loop below run over `s`.
    for (int i = 0; i < l.size(); ++i) s.append(QString());
  }
  if (sinConsolidar) return static_cast<std::int32_t>(s.size() - 1);
  QStringList vistos;
  for (int i = 0; i < s.size(); ++i) {
    const QString par = vb::Trim(s[i]) + kPipe + vb::Trim(i < l.size() ? l[i] : QString());
    // A pair with both halves blank is just the pipe. Skipping it drops blank items and the
    // closing blank entry from the distinct count.
    if (par == kPipe) continue;
    bool visto = false;
    for (const QString& v : vistos) visto = visto || Igual(v, par);
    if (!visto) vistos.append(par);
  }
  return static_cast<std::int32_t>(vistos.size());
}

// Gives the 1-based position of the item, or one past the last item when it is absent: in "|A|B|",
// b gives 2 and C gives 3. Zero means that the prepared list holds no pipe, not that the item was
// not found.
std::int32_t Busca_Lotes_Series(const QString& lista, const QString& buscado) {
  QString t = Prepara(lista);
  if (!t.contains(kPipe)) return 0;
  std::int32_t n = 0;
  while (true) {
    const int i = t.indexOf(kPipe);
    if (i < 0) break;
    ++n;
    if (Igual(vb::Trim(t.left(i)), vb::Trim(buscado))) return n;
    t = t.mid(i + 1);
    if (Blanco(t)) break;
  }
  return n + 1;
}

// Joins the distinct items in order of first appearance, a space before each one, the first
// included: "|A|b|B|" gives " A b". The spelling met first is kept. Without a pipe left after
// preparation the result is empty.
QString StrSerieLote(const QString& lista) {
  QString t = Prepara(lista);
  if (!t.contains(kPipe)) return QString();
  QStringList tomados;
  QString resultado;
  while (true) {
    const int i = t.indexOf(kPipe);
    if (i < 0) break;
    const QString item = vb::Trim(t.left(i));
    bool repetido = item.isEmpty();
    for (const QString& v : tomados) repetido = repetido || Igual(v, item);
    if (!repetido) {
      tomados.append(item);
      resultado += QStringLiteral(" ") + item;
    }
    t = t.mid(i + 1);
    if (Blanco(t)) break;
  }
  return resultado;
}

// Puts the separator at the end of each item, giving it the shape of a lot with a blank series:
// "|A|B|" becomes "|Aÿ|Bÿ|". The first character is dropped unread, so the list must start with
// its pipe.
QString InsertaCHR255(const QString& lista) {
  QString resto = lista.mid(1);
  resto.replace(kPipe, QString(kSeparadorLote) + kPipe);
  return kPipe + resto;
}

// Splits "position*quantity" items into two lists of equal length, each with a closing blank
// entry: "|P1*5|P2|" gives [P1, P2, ""] and [5, "", ""]. Lots are split on their own, so `arrLote`
// may differ in length.
void DescomponePosicionCantidadLote(const QString& posiciones, const QString& lotes, QStringList& arrPosiciones,
                                    QStringList& arrCantidades, QStringList& arrLote) {
  arrPosiciones = QStringList{QString()};
  arrCantidades = QStringList{QString()};
  QString t = Prepara(posiciones);
  if (t.contains(kPipe)) {
    while (true) {
      const int i = t.indexOf(kPipe);
      if (i < 0) break;
      arrPosiciones.last() = vb::Trim(t.left(i));
      arrPosiciones.append(QString());
      t = t.mid(i + 1);
      if (Blanco(t)) break;
    }
    // Stops before the closing blank entry; one append per item then leaves the quantities as long
    // as the positions.
    for (int i = 0; i + 1 < arrPosiciones.size(); ++i) {
      const QString item = arrPosiciones[i];
      // An item without "*" is a position without quantity.
      const int estrella = item.indexOf(QLatin1Char('*'));
      arrPosiciones[i] = estrella < 0 ? item : item.left(estrella);
      arrCantidades[i] = estrella < 0 ? QString() : item.mid(estrella + 1);
      arrCantidades.append(QString());
    }
  }
  arrLote = DescomponeSerieLote(lotes);
}

// Walks both lists by position until the lot list gives a blank item. Negative quantities count as
// well, unlike in ExtraeSerieLoteConValor, and a lot picked with two series is listed twice, since
// repeats are not merged.
QString LotesReales(const QString& LoteSerieNVO, const QString& CantidadesNvo) {
  QString resultado;
  for (int n = 1;; ++n) {
    const QString item = ExtraeSerieLote(LoteSerieNVO, n);
    if (Blanco(item)) return resultado;
    // An item without the separator is a lot code alone.
    const int sep = item.indexOf(kSeparadorLote);
    const QString lote = util::CodigoSQL(vb::Trim(sep < 0 ? item : item.left(sep)), 25);
    if (util::TextoANumero(ExtraeSerieLote(CantidadesNvo, n)) != 0) {
      if (!resultado.isEmpty()) resultado += QStringLiteral(";");
      resultado += lote;
    }
  }
}

void AgruparLotes(const ui::FlexGrid& g, QString& Lotes, QString& Cantidades, int fila) {
  namespace C = ColArticulos;
  Lotes.clear();
  Cantidades.clear();
  QStringList d, q;
  // Entry 0 is a blank lot with sum 0. Blank items, the closing entry of `d` among them, match it,
  // and the output loop starts at 1, so they never reach the result.
  QStringList l{QString()};
  std::vector<double> s{0};
  // Kept outside the steps, so that running the merging step again goes on at the item reached
  // instead of adding the earlier quantities twice.
  int i = 0;
  bool seguir = true;
  const data::Manejador manejador = ModGlobal::ManejadorError(QStringLiteral("AgruparLotes"));
  const auto celda = [&](int col) { return g.TextMatrix(fila, col); };
  const auto si = [&](int col) { return ModGlobal::ValorBooleano(vb::Trim(celda(col)), true); };
  const data::FinPasos fin = data::CorrerPasos(
      {[&] {
         seguir = vb::Trim(celda(C::AuxPideSerie)) == QStringLiteral("-1") ||
                  vb::Trim(celda(C::AuxPidelote)) == QStringLiteral("1") || si(C::Auxesperecedero) ||
                  si(C::AuxPideTalle) || !celda(C::AuxNroLote).isEmpty();
         return seguir;
       },
       [&] {
         d = DescomponeSerieLote(celda(C::AuxNroLote));
         q = DescomponeSerieLote(celda(C::AuxNroSerie));
         return true;
       },
       [&] {
         for (; i < d.size(); ++i) {
           const QString item = ExtraeSerieLote(celda(C::AuxNroLote), i + 1);
           int k = -1;
           for (int j = 0; j < l.size() && k < 0; ++j) {
             if (Igual(l[j], item)) k = j;
           }
           const int ultimoQ = static_cast<int>(q.size()) - 1;
           if (k >= 0) {
             // A lot without a paired quantity adds 0. Lots "|A|B|a|" with quantities "|2|3|4|"
             // end as "|A|B|" and "|6|3|": the third item matches A and raises its 2 to 6.
             s[static_cast<size_t>(k)] += i < ultimoQ ? util::TextoANumero(q[i]) : 0;
           } else {
             l.append(item);
             s.push_back(i <= ultimoQ ? util::TextoANumero(q[i]) : 0);
           }
         }
         return true;
       }},
      manejador);
  if (!seguir && fin == data::FinPasos::Terminados) return;
  for (int j = 1; j < l.size(); ++j) {
    Lotes += kPipe + l[j];
    Cantidades += kPipe + vb::CStr(vb::Variant(s[static_cast<size_t>(j)]));
  }
  // Closes both lists even when no lot was found, so a row that asks for lots but has none gives
  // "|" twice, while a row that asks for nothing gives empty texts.
  Lotes += kPipe;
  Cantidades += kPipe;
}

}  // namespace voucher::listas

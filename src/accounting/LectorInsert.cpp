/*
 * Scans SQL text character by character and extracts the column and value lists of its inserts,
 * without a full parser. LeeInserts finds the keywords outside quoted text and lets LeeLista cut
 * both lists; the resulting InsertLeido pairs them by position, and ValorDeLiteral turns a literal
 * into its plain value when asked for.
 */
#include "accounting/LectorInsert.h"

namespace accounting {

namespace {

bool EsBlanco(QChar c) { return c.isSpace(); }

// These characters continue a name, so a keyword touching one is not a keyword: PalabraEn refuses
// INSERT within "INSERTED" or "#INSERT".
bool EsDeNombre(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'#' || c == u'$'; }

void SaltaBlancos(const QString& s, int& i) {
  while (i < s.size() && EsBlanco(s.at(i))) ++i;
}

// Whether the keyword stands at i as a whole word (case ignored).
bool PalabraEn(const QString& s, int i, const QString& palabra) {
  if (i < 0 || i + palabra.size() > s.size()) return false;
  if (QStringView(s).mid(i, palabra.size()).compare(palabra, Qt::CaseInsensitive) != 0) return false;
  if (i > 0 && EsDeNombre(s.at(i - 1))) return false;
  const int fin = i + palabra.size();
  return fin >= s.size() || !EsDeNombre(s.at(fin));
}

// The items of the parenthesised list opening at s[i] == '(' (i moves past its closing one);
// false when the list does not close.
bool LeeLista(const QString& s, int& i, QStringList& items) {
  if (i >= s.size() || s.at(i) != u'(') return false;
  ++i;
  // Commas split only at level 0 and outside quotes: "(a, F(b, c), 'x,y')" gives three items, a,
  // F(b, c) and 'x,y'.
  int nivel = 0;
  bool enTexto = false;
  QString actual;
  for (; i < s.size(); ++i) {
    const QChar c = s.at(i);
    if (enTexto) {
      actual += c;
      if (c == u'\'') {
        if (i + 1 < s.size() && s.at(i + 1) == u'\'') {
          // Both apostrophes of a doubled pair are kept and stepped over together, so the text
          // stays open and the item remains a literal that ValorDeLiteral can read.
          actual += s.at(++i);
        } else {
          enTexto = false;
        }
      }
      continue;
    }
    if (c == u'\'') {
      enTexto = true;
      actual += c;
    } else if (c == u'(') {
      ++nivel;
      actual += c;
    } else if (c == u')') {
      if (nivel == 0) {
        // The last item has no comma after it and is added here; "()" therefore gives one empty
        // item, not an empty list.
        items << actual.trimmed();
        ++i;
        return true;
      }
      --nivel;
      actual += c;
    } else if (c == u',' && nivel == 0) {
      items << actual.trimmed();
      actual.clear();
    } else {
      actual += c;
    }
  }
  return false;
}

}  // namespace

QString ValorDeLiteral(const QString& literal) {
  QString l = literal.trimmed();
  if (l.startsWith(u'N') || l.startsWith(u'n')) {
    // The N of N'abc' is dropped only when an apostrophe follows, so a bare word such as NULL
    // keeps its first letter.
    if (l.size() > 1 && l.at(1) == u'\'') l = l.mid(1);
  }
  if (l.startsWith(u'\'')) {
    QString v;
    for (int i = 1; i < l.size(); ++i) {
      const QChar c = l.at(i);
      if (c == u'\'') {
        if (i + 1 < l.size() && l.at(i + 1) == u'\'') {
          v += c;
          ++i;
          continue;
        }
        break;
      }
      v += c;
    }
    return v;
  }
  // Reached only by unquoted literals: NULL becomes empty, whereas 'NULL' has already been
  // returned as the text NULL.
  if (l.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return QString();
  return l;
}

int InsertLeido::Posicion(const QString& columna) const {
  const QString buscada = columna.trimmed();
  for (int i = 0; i < columnas.size(); ++i) {
    if (columnas.at(i).compare(buscada, Qt::CaseInsensitive) == 0) return i + 1;
  }
  return 0;
}

QString InsertLeido::Literal(const QString& columna) const {
  const int p = Posicion(columna);
  // The value list may be shorter than the column list; a column beyond its end reads as missing.
  return p > 0 && p <= valores.size() ? valores.at(p - 1) : QString();
}

QString InsertLeido::Valor(const QString& columna) const { return ValorDeLiteral(Literal(columna)); }

bool InsertLeido::PrimerValorTexto() const {
  if (valores.isEmpty()) return false;
  const QString& v = valores.first();
  return v.startsWith(u'\'') || v.startsWith(QLatin1String("N'"), Qt::CaseInsensitive);
}

std::vector<InsertLeido> LeeInserts(const QString& s, const QString& tabla) {
  std::vector<InsertLeido> leidos;
  // A text that does not name the table holds no insert into it.
  if (!s.contains(tabla, Qt::CaseInsensitive)) return leidos;
  bool enTexto = false;
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s.at(i);
    if (c == u'\'') {
      // A doubled apostrophe switches the state twice and so leaves it as it was, without special
      // handling.
      enTexto = !enTexto;
      continue;
    }
    if (enTexto || (c != u'I' && c != u'i') || !PalabraEn(s, i, QStringLiteral("INSERT"))) continue;
    int j = i + 6;
    SaltaBlancos(s, j);
    if (!PalabraEn(s, j, QStringLiteral("INTO"))) continue;
    j += 4;
    SaltaBlancos(s, j);
    const int inicioNombre = j;
    while (j < s.size() && (EsDeNombre(s.at(j)) || s.at(j) == u'.' || s.at(j) == u'[' || s.at(j) == u']')) ++j;
    InsertLeido ins;
    ins.tabla = s.mid(inicioNombre, j - inicioNombre);
    // The name is compared as written, so one that opens with a bracket or an owner, like "dbo.",
    // does not match.
    if (!ins.tabla.startsWith(tabla, Qt::CaseInsensitive)) continue;
    SaltaBlancos(s, j);
    if (!LeeLista(s, j, ins.columnas)) continue;
    SaltaBlancos(s, j);
    if (!PalabraEn(s, j, QStringLiteral("VALUES"))) continue;
    j += 6;
    SaltaBlancos(s, j);
    if (!LeeLista(s, j, ins.valores)) continue;
    leidos.push_back(std::move(ins));
    // The loop's own increment then lands just past the closing parenthesis, so the values are not
    // scanned again and several inserts in one text are read in turn.
    i = j - 1;
  }
  return leidos;
}

}  // namespace accounting

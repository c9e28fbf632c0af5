// The paged grid's page window, and what the ORDER BY of PostgreSQL needs to know of NULLs.
//
// The grid asks SQL Server for one page as
//   SELECT TOP n * FROM t WHERE k NOT IN (SELECT TOP s k FROM t [WHERE c] [ORDER BY o])
//                         [AND c] [ORDER BY o]
// which, when k alone is a key of t (unique, never NULL) and both queries filter
// alike, is the rows s + 1 to s + n of t filtered by c in the order o: on engines that have it,
// "SELECT * … ORDER BY o, k LIMIT n OFFSET s" for a page among the first ones, and further on the
// rows whose key is among "SELECT k … ORDER BY o, k LIMIT n OFFSET s", which reads no key twice
// and only the keys of the rows before the page. The key closes the order so that
// rows of equal o fall on one page each, as consecutive pages of the original form show them.
// Any other form (another key, a filter of the outer query that the inner one lacks, a top-level
// OR, an unknown table) is left as written.
//
// The grid shows the page through a query of its own over it, "SELECT its columns FROM (page)
// AS Paginacion [WHERE search] ORDER BY o": the page then reads only the columns of t that the
// query names (a wide table's other columns cost the engine more to read than the page itself).
#include <QHash>
#include <QSet>
#include <algorithm>

#include "platform/ado/dialect/Translator.h"

namespace ado::dialect::detail {

namespace {

// A comparable text of the nodes [begin, end): names and keywords without regard to case or
// brackets, literals as written.
QString KeyOf(const Seq& seq, size_t begin, size_t end) {
  QString k;
  for (size_t i = begin; i < end && i < seq.size(); ++i) {
    const Node& n = seq[i];
    k += QChar(0x1f);
    if (n.isGroup()) {
      k += QLatin1Char('(') + KeyOf(n.kids, 0, n.kids.size()) + QLatin1Char(')');
    } else if (n.kind == Node::Text) {
      k += QStringLiteral("T:") + n.text;
    } else if (n.tok.type == Tok::Word || n.tok.type == Tok::Quoted) {
      k += QStringLiteral("W:") + n.tok.value.toUpper();
    } else if (n.tok.type == Tok::String) {
      k += (n.tok.unicode ? QStringLiteral("N:") : QStringLiteral("S:")) + n.tok.value;
    } else {
      k += QStringLiteral("O:") + n.tok.text;
    }
  }
  return k;
}

// The conditions of a pure conjunction [begin, end) (a AND b AND …, the AND of BETWEEN and those
// inside CASE left alone), each as its comparable text; false when an OR stands at its top or a
// condition is empty.
bool Conjuncts(const Seq& seq, size_t begin, size_t end, QSet<QString>& out) {
  int cases = 0;
  bool between = false;
  size_t start = begin;
  for (size_t i = begin; i <= end; ++i) {
    if (i < end) {
      const Node& n = seq[i];
      if (n.is("CASE")) ++cases;
      if (n.is("END") && cases > 0) --cases;
      if (cases > 0) continue;
      if (n.is("OR")) return false;
      if (n.is("BETWEEN")) between = true;
      if (!n.is("AND")) continue;
      if (between) {
        between = false;
        continue;
      }
    }
    if (i == start) return false;
    out.insert(KeyOf(seq, start, i));
    start = i + 1;
  }
  return true;
}

size_t FindTop(const Seq& seq, size_t from, const char* word) {
  for (size_t i = from; i < seq.size(); ++i)
    if (seq[i].is(word)) return i;
  return seq.size();
}

// The position of "ORDER BY" at the top of seq from `from`; seq.size() when there is none.
size_t OrderAt(const Seq& seq, size_t from) {
  for (size_t i = FindTop(seq, from, "ORDER"); i < seq.size(); i = FindTop(seq, i + 1, "ORDER"))
    if (i + 1 < seq.size() && seq[i + 1].is("BY")) return i;
  return seq.size();
}

bool WholeNumber(const Node& n) {
  if (!n.isLeaf(Tok::Number) || n.tok.text.isEmpty()) return false;
  for (QChar c : n.tok.text)
    if (!c.isDigit()) return false;
  return true;
}

bool SingleName(const Node& n) { return IsNameLike(n) && !(n.isWord() && IsStopWord(n)); }

bool SameName(const Node& a, const Node& b) { return a.tok.value.compare(b.tok.value, Qt::CaseInsensitive) == 0; }

// "SELECT TOP <number> " at the start of seq: the position after the number (0 when not so).
size_t AfterTop(const Seq& seq) {
  if (seq.size() < 4 || !seq[0].is("SELECT") || !seq[1].is("TOP") || !WholeNumber(seq[2])) return 0;
  return 3;
}

// The rows a page may pass over and still read its rows at once (see PageWindow).
constexpr long long kPaginaDirecta = 500;

}  // namespace

void Translator::PageWindow(Seq& seq) {
  if (!catalog_ || eng_ == Engine::SqlServer) return;
  // SELECT TOP n * FROM t WHERE k NOT IN (…) …
  size_t i = AfterTop(seq);
  if (i == 0 || !seq[i].isOp("*") || i + 1 >= seq.size() || !seq[i + 1].is("FROM")) return;
  const size_t tableAt = i + 2;
  const size_t tableEnd = ChainEnd(seq, tableAt);
  if (tableEnd == tableAt || tableEnd + 5 > seq.size()) return;
  const size_t keyAt = tableEnd + 1;
  if (!seq[tableEnd].is("WHERE") || !SingleName(seq[keyAt]) || !seq[keyAt + 1].is("NOT") || !seq[keyAt + 2].is("IN") ||
      !seq[keyAt + 3].isGroup())
    return;
  const Node& key = seq[keyAt];
  const Seq& sub = seq[keyAt + 3].kids;
  // … (SELECT TOP s k FROM t [WHERE c] [ORDER BY o])
  const size_t j = AfterTop(sub);
  if (j == 0 || !SingleName(sub[j]) || !SameName(sub[j], key) || j + 1 >= sub.size() || !sub[j + 1].is("FROM")) return;
  const size_t subTable = j + 2;
  const size_t subTableEnd = ChainEnd(sub, subTable);
  if (KeyOf(sub, subTable, subTableEnd) != KeyOf(seq, tableAt, tableEnd)) return;
  const size_t subOrder = OrderAt(sub, subTableEnd);
  QSet<QString> subConditions;
  if (subTableEnd < subOrder) {
    if (!sub[subTableEnd].is("WHERE") || !Conjuncts(sub, subTableEnd + 1, subOrder, subConditions)) return;
  }
  // … [AND c] [ORDER BY o]: the same conditions and the same order as the keys left out.
  const size_t order = OrderAt(seq, keyAt + 4);
  QSet<QString> conditions;
  size_t conditionsAt = keyAt + 4;
  if (conditionsAt < order) {
    if (!seq[conditionsAt].is("AND")) return;
    ++conditionsAt;
    if (!Conjuncts(seq, conditionsAt, order, conditions)) return;
  }
  if (conditions != subConditions) return;
  if (KeyOf(seq, order, seq.size()) != KeyOf(sub, subOrder, sub.size())) return;
  // The key alone is a key of the table and holds no NULL.
  const auto table = ReadFromItem(seq, tableAt);
  if (!table) return;
  if (!catalog_->UniqueColumns(table->tableName).contains(key.tok.value, Qt::CaseInsensitive)) return;
  const std::vector<CatalogColumn>* columns = catalog_->Columns(table->tableName);
  if (!columns) return;
  const QString upperKey = key.tok.value.toUpper();
  const auto column = std::find_if(columns->begin(), columns->end(), [&](const CatalogColumn& c) { return c.name == upperKey; });
  if (column == columns->end() || column->nullable) return;

  // The order, closed by the key unless an item of it is the key itself.
  Node tie = key;
  tie.lead = QStringLiteral(" ");
  Seq orderBy;
  if (order < seq.size()) {
    orderBy.assign(seq.begin() + static_cast<std::ptrdiff_t>(order), seq.end());
    bool closed = false;
    size_t itemStart = order + 2;
    for (size_t k = itemStart; k <= seq.size() && !closed; ++k) {
      if (k < seq.size() && !seq[k].isComma()) continue;
      size_t itemEnd = k;
      if (itemEnd > itemStart && (seq[itemEnd - 1].is("ASC") || seq[itemEnd - 1].is("DESC"))) --itemEnd;
      closed = itemEnd == itemStart + 1 && SingleName(seq[itemStart]) && SameName(seq[itemStart], key);
      itemStart = k + 1;
    }
    if (!closed) {
      orderBy.push_back(MakeComma());
      orderBy.push_back(tie);
    }
  } else {
    orderBy = {MakeWord(QStringLiteral("ORDER")), MakeWord(QStringLiteral("BY")), tie};
  }
  orderBy.front().lead = QStringLiteral(" ");
  const Seq tableName(seq.begin() + static_cast<std::ptrdiff_t>(tableAt), seq.begin() + static_cast<std::ptrdiff_t>(tableEnd));
  // A page among the first ones reads its rows at once: SELECT * FROM t [WHERE c] ORDER BY o, k
  // LIMIT n OFFSET s. Further on, the window reads only the keys of the rows it passes over and
  // the page's rows are then read by their key: SELECT * FROM t WHERE k IN (SELECT k FROM t
  // [WHERE c] ORDER BY o, k LIMIT n OFFSET s) ORDER BY o, k. Both give the same rows in the same
  // order; passing over a few rows whole costs less than a second read by key, passing over
  // many costs more.
  const bool directa = sub[2].tok.value.toLongLong() <= kPaginaDirecta;
  Seq window{MakeWord(QStringLiteral("SELECT"), QString()), directa ? seq[i] : tie, MakeWord(QStringLiteral("FROM"))};
  window[1].lead = QStringLiteral(" ");
  window.insert(window.end(), tableName.begin(), tableName.end());
  if (conditionsAt < order) {
    window.push_back(seq[tableEnd]);  // WHERE
    Seq c(seq.begin() + static_cast<std::ptrdiff_t>(conditionsAt), seq.begin() + static_cast<std::ptrdiff_t>(order));
    c.front().lead = QStringLiteral(" ");
    window.insert(window.end(), c.begin(), c.end());
  }
  window.insert(window.end(), orderBy.begin(), orderBy.end());
  Node n = seq[2], s = sub[2];
  n.lead = s.lead = QStringLiteral(" ");
  window.push_back(MakeWord(QStringLiteral("LIMIT")));
  window.push_back(n);
  window.push_back(MakeWord(QStringLiteral("OFFSET")));
  window.push_back(s);
  if (directa) {
    window.front().lead = seq.front().lead;
    seq = std::move(window);
    return;
  }

  Seq out(seq.begin(), seq.begin() + 1);  // SELECT
  out.insert(out.end(), seq.begin() + static_cast<std::ptrdiff_t>(i), seq.begin() + static_cast<std::ptrdiff_t>(tableEnd + 2));  // * FROM t WHERE k
  out.push_back(MakeWord(QStringLiteral("IN")));
  out.push_back(MakeGroup(std::move(window), QStringLiteral(" ")));
  out.insert(out.end(), orderBy.begin(), orderBy.end());
  out.front().lead = seq.front().lead;
  seq = std::move(out);
}

namespace {

// The names of the query's nodes that are columns of `columns` (upper case), each as first
// written, skipping a function's name and the keywords; false when the query holds a "*" or a
// text already written for the engine, whose names cannot be told.
bool ColumnsNamed(const Seq& seq, const std::vector<CatalogColumn>& columns, QHash<QString, Node>& out) {
  for (size_t i = 0; i < seq.size(); ++i) {
    const Node& n = seq[i];
    if (n.kind == Node::Text || n.isOp("*")) return false;
    if (n.isGroup()) {
      if (!ColumnsNamed(n.kids, columns, out)) return false;
      continue;
    }
    if (!SingleName(n) || (i + 1 < seq.size() && seq[i + 1].isGroup())) continue;
    const QString upper = n.tok.value.toUpper();
    if (out.contains(upper)) continue;
    if (std::any_of(columns.begin(), columns.end(), [&](const CatalogColumn& c) { return c.name == upper; })) out.insert(upper, n);
  }
  return true;
}

}  // namespace

void Translator::PageColumns(Seq& seq) {
  if (!catalog_ || eng_ == Engine::SqlServer || seq.empty() || !seq[0].is("SELECT")) return;
  // SELECT list FROM (SELECT * FROM t …) [AS] alias [WHERE …] [ORDER BY …]: one source, no join.
  const size_t from = FindTop(seq, 1, "FROM");
  if (from + 1 >= seq.size() || !seq[from + 1].isGroup()) return;
  Seq& page = seq[from + 1].kids;
  if (page.size() < 4 || !page[0].is("SELECT") || !page[1].isOp("*") || !page[2].is("FROM")) return;
  const size_t pageTableEnd = ChainEnd(page, 3);
  if (pageTableEnd == 3 || (pageTableEnd < page.size() && !page[pageTableEnd].is("WHERE") &&
                            !page[pageTableEnd].is("ORDER") && !page[pageTableEnd].is("LIMIT")))
    return;
  size_t after = from + 2;
  if (after < seq.size() && seq[after].is("AS")) ++after;
  if (after >= seq.size() || !SingleName(seq[after])) return;
  ++after;
  if (after < seq.size() && !seq[after].is("WHERE") && !seq[after].is("ORDER")) return;
  const auto table = ReadFromItem(page, 3);
  if (!table) return;
  const std::vector<CatalogColumn>* columns = catalog_->Columns(table->tableName);
  if (!columns) return;
  // Every column the query names, in the table's order: the page reads those alone.
  QHash<QString, Node> named;
  if (!ColumnsNamed(Seq(seq.begin() + 1, seq.begin() + static_cast<std::ptrdiff_t>(from)), *columns, named) ||
      !ColumnsNamed(Seq(seq.begin() + static_cast<std::ptrdiff_t>(after), seq.end()), *columns, named) || named.isEmpty())
    return;
  Seq list;
  for (const CatalogColumn& c : *columns) {
    const auto n = named.constFind(c.name);
    if (n == named.constEnd()) continue;
    if (!list.empty()) list.push_back(MakeComma());
    Node name = *n;
    name.lead = QStringLiteral(" ");
    list.push_back(std::move(name));
  }
  page.erase(page.begin() + 1);
  page.insert(page.begin() + 1, list.begin(), list.end());
}

bool Translator::KnownNotNull(const Seq& seq, size_t begin, size_t end) const {
  if (!catalog_ || seq.empty() || !seq[0].is("SELECT")) return false;
  if (end > begin && (seq[end - 1].is("ASC") || seq[end - 1].is("DESC"))) --end;
  // A column: name or qualifier.name.
  QString qualifier, name;
  if (end == begin + 1 && SingleName(seq[begin])) {
    name = seq[begin].tok.value;
  } else if (end == begin + 3 && IsNameLike(seq[begin]) && seq[begin + 1].isDot() && SingleName(seq[begin + 2])) {
    qualifier = seq[begin].tok.value.toUpper();
    name = seq[begin + 2].tok.value;
  } else {
    return false;
  }
  // One query (no compound, no grouping sets), whose select list gives no item that name.
  for (const Node& n : seq)
    if (n.is("UNION") || n.is("EXCEPT") || n.is("INTERSECT") || n.is("ROLLUP") || n.is("CUBE") || n.is("GROUPING"))
      return false;
  const size_t from = FindTop(seq, 1, "FROM");
  if (from == seq.size()) return false;
  if (qualifier.isEmpty()) {
    size_t itemStart = 1;
    for (size_t k = 1; k <= from; ++k) {
      if (k < from && !seq[k].isComma()) continue;
      // An item ending in the name that is more than the column itself is an alias of it.
      if (k > itemStart + 1 && IsNameLike(seq[k - 1]) && SameName(seq[k - 1], seq[begin]) && !seq[k - 2].isDot())
        return false;
      itemStart = k + 1;
    }
  }
  // The tables of the FROM clause, each joined so that its rows are never made up of NULLs.
  std::vector<FromItem> tables;
  bool expectTable = true;
  for (size_t k = from + 1; k < seq.size(); ++k) {
    const Node& n = seq[k];
    if (n.is("WHERE") || n.is("GROUP") || n.is("HAVING") || n.is("ORDER") || n.is("LIMIT") || n.is("OFFSET") ||
        n.is("FOR") || n.is("OPTION"))
      break;
    if (n.is("LEFT") || n.is("RIGHT") || n.is("FULL") || n.is("OUTER") || n.is("APPLY")) return false;
    if (n.isGroup()) {
      if (expectTable) return false;  // a derived table: its columns are not known here
      continue;
    }
    if (n.isComma() || n.is("JOIN")) {
      expectTable = true;
      continue;
    }
    if (!expectTable) continue;
    auto item = ReadFromItem(seq, k);
    if (!item) return false;
    tables.push_back(*item);
    k = item->end - 1;
    expectTable = false;
  }
  const QString upper = name.toUpper();
  int found = 0;
  bool notNull = false;
  for (const FromItem& t : tables) {
    if (!qualifier.isEmpty() && qualifier != (t.alias.isEmpty() ? t.tableName : t.alias)) continue;
    const std::vector<CatalogColumn>* columns = catalog_->Columns(t.tableName);
    if (!columns) return false;  // a table whose columns are not known may hold it
    for (const CatalogColumn& c : *columns) {
      if (c.name != upper) continue;
      ++found;
      notNull = !c.nullable;
    }
  }
  return found == 1 && notNull;
}

}  // namespace ado::dialect::detail

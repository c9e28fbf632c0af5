/*
 * Works out from a query's text the column names SQL Server would give its result. The text
 * becomes a tree, the list after the first top-level SELECT is cut at its commas, and each item is
 * named by its form. An expression without an alias gives an empty string and a star gives "*", so
 * entries follow the items as written, not the expanded columns. Lists are cached under the exact
 * text.
 */
#include <QCache>

#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/dialect/Translator.h"
#include "platform/ado/dialect/Tree.h"

namespace ado::dialect {

namespace {

using detail::Node;
using detail::Seq;
using detail::Tok;

bool IsName(const Node& n) {
  return n.kind == Node::Leaf && (n.tok.type == Tok::Quoted || (n.tok.type == Tok::Word && !detail::IsStopWord(n)));
}

bool EndsSelectList(const Node& n) {
  return n.is("FROM") || n.is("INTO") || n.is("WHERE") || n.is("GROUP") || n.is("HAVING") || n.is("ORDER") ||
         n.is("UNION") || n.is("EXCEPT") || n.is("INTERSECT") || n.is("OPTION") || n.is("FOR") ||
         n.isLeaf(Tok::Semicolon);
}

// The name SQL Server gives the column of one select-list item.
QString ItemName(const Seq& item) {
  const size_t n = item.size();
  if (n == 0) return {};
  if (n == 1 && item[0].isOp("*")) return QStringLiteral("*");
  if (n >= 2 && item[n - 1].isOp("*") && item[n - 2].isDot()) return QStringLiteral("*");
  // alias = expression
  if (n >= 3 && IsName(item[0]) && item[1].isOp("=")) return item[0].tok.value;
  // a column, maybe qualified: its last part
  bool chain = IsName(item[0]);
  // Names at even positions, dots at odd ones: a.b is three nodes and gives b.
  for (size_t k = 1; k < n && chain; ++k) chain = (k % 2 == 1) ? item[k].isDot() : IsName(item[k]);
  if (chain && n % 2 == 1) return item[n - 1].tok.value;
  // expression [AS] alias, the alias a name or a text
  const Node& last = item[n - 1];
  const bool alias = IsName(last) || last.isLeaf(Tok::String);
  const Node& before = n >= 2 ? item[n - 2] : last;
  // In "a + b" the operator before b makes it an operand, not an alias; in "a b" it names the
  // column.
  const bool afterOperand = !before.isDot() && !before.is("COLLATE") && !before.isLeaf(Tok::Op);
  if (alias && n >= 2 && (before.is("AS") || afterOperand)) return last.tok.value;
  return {};
}

QStringList ReadNames(const QString& sql) {
  Seq seq;
  try {
    seq = detail::BuildTree(detail::Tokenize(sql));
  } catch (const TranslationError&) {
    // A text that cannot be read gives no names: the columns keep the names the engine gives them.
    return {};
  }
  size_t i = 0;
  while (i < seq.size() && !seq[i].is("SELECT")) ++i;
  if (i == seq.size()) return {};
  ++i;
  if (i < seq.size() && (seq[i].is("DISTINCT") || seq[i].is("ALL"))) ++i;
  if (i < seq.size() && seq[i].is("TOP")) {
    // The count is one node, whether a number or a parenthesised group.
    i += 2;
    if (i < seq.size() && seq[i].is("PERCENT")) ++i;
    if (i + 1 < seq.size() && seq[i].is("WITH") && seq[i + 1].is("TIES")) i += 2;
  }
  QStringList names;
  Seq item;
  for (; i <= seq.size(); ++i) {
    // The end of the text also closes an item, so the last one is named; commas inside parentheses
    // lie within a group node and split nothing.
    if (i == seq.size() || EndsSelectList(seq[i]) || seq[i].isComma()) {
      names << ItemName(item);
      item.clear();
      if (i == seq.size() || !seq[i].isComma()) break;
      continue;
    }
    item.push_back(seq[i]);
  }
  return names;
}

QCache<QString, QStringList>& Known() {
  static QCache<QString, QStringList> cache(1024 * 1024);
  return cache;
}

}  // namespace

QStringList WrittenResultNames(const QString& sql) {
  if (const QStringList* hit = Known().object(sql)) return *hit;
  auto* names = new QStringList(ReadNames(sql));
  // Copied before the insert, since the cache takes ownership and deletes at once an entry costing
  // more than its whole budget.
  const QStringList out = *names;
  Known().insert(sql, names, sql.size() + 1);
  return out;
}

}  // namespace ado::dialect

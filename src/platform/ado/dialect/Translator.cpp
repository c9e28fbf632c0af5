/*
 * Turns SQL Server statement text into the text SQLite or PostgreSQL runs, by reading it into a
 * tree of nodes and rewriting that tree in passes. `Statement` cuts the tokens at top-level
 * semicolons, and a part that `DataDefinition` recognises is printed at once. Any other part goes
 * through `Reshape`, which moves whole clauses, `Assignments`, which uses the catalog's column
 * types, and `Clauses`, a recursive-descent pass over the expressions. That order matters, since
 * each pass reads the forms the one before leaves. Column types come from `scopes_`, a stack of
 * the tables each query names, and `results_`, `starAt_` and `markTypes_` gather the types of the
 * outermost select list.
 */
#include "platform/ado/dialect/Translator.h"

#include <QFileInfo>
#include <QSet>
#include <functional>

#include "platform/ado/dialect/Collations.h"
#include "platform/ado/dialect/Typing.h"

namespace ado::dialect::detail {

// A keyword is a Word too, so this is also true of FROM or WHERE. Callers that must not take a
// keyword for a name test `IsStopWord` beside it, as the alias readers below do.
bool IsNameLike(const Node& n) { return n.kind == Node::Leaf && (n.tok.type == Tok::Word || n.tok.type == Tok::Quoted); }

namespace {

// `toStdString` gives UTF-8, so the "…" in the TOP messages comes through whole.
[[noreturn]] void Fail(const QString& message) { throw TranslationError(message.toStdString()); }

// The value of a Quoted token has no quotes, so dbo, [DBO] and "dbo" all count.
bool IsDbo(const Node& n) {
  return IsNameLike(n) && n.tok.value.compare(QLatin1StringView("dbo"), Qt::CaseInsensitive) == 0;
}

bool IsJoinWord(const Node& n) {
  return n.is("JOIN") || n.is("INNER") || n.is("LEFT") || n.is("RIGHT") || n.is("FULL") ||
         n.is("CROSS") || n.is("OUTER");
}

// Index of the first node at or after `from` that satisfies pred; seq.size() when none.
template <typename Pred>
size_t Find(const Seq& seq, size_t from, Pred pred) {
  // Looks at this level alone. What stands in parentheses is in a group's `kids`, so the WHERE of
  // a subquery is not taken for the statement's own.
  for (size_t i = from; i < seq.size(); ++i)
    if (pred(seq[i])) return i;
  return seq.size();
}

// Gives copies, so a slice stays good when the sequence it came from is erased or replaced. A `to`
// past the end is cut back and an empty or reversed range gives an empty sequence, so callers can
// pass the seq.size() that `Find` returns for a missing clause.
Seq Slice(const Seq& seq, size_t from, size_t to) {
  to = std::min(to, seq.size());
  if (from >= to) return {};
  return Seq(seq.begin() + static_cast<std::ptrdiff_t>(from), seq.begin() + static_cast<std::ptrdiff_t>(to));
}

void Append(Seq& out, const Seq& more) { out.insert(out.end(), more.begin(), more.end()); }

}  // namespace

// The index just behind a dotted name that starts at i, or i itself when no name stands there;
// callers test for that equality. For Lines.Id = 3 with Lines at 0 it gives 3, the "=". A chain
// may end in ".*", and an empty part as in db..Lines stops it at the first dot, which is why
// `QualifiedNames` does its own walk.
size_t ChainEnd(const Seq& seq, size_t i) {
  if (i >= seq.size() || !IsNameLike(seq[i])) return i;
  size_t j = i + 1;
  while (j + 1 < seq.size() && seq[j].isDot() && (IsNameLike(seq[j + 1]) || seq[j + 1].isOp("*")))
    j += 2;
  return j;
}

namespace {

const QSet<QString>& HintWords() {
  // Kept in capitals because `IsHintList` looks words up by `upper()`. Any word added here makes a
  // parenthesised list of it behind a table name disappear from the statement.
  static const QSet<QString> words = [] {
    QSet<QString> s;
    for (const char* w : {"NOLOCK", "READUNCOMMITTED", "UPDLOCK", "REPEATABLEREAD", "SERIALIZABLE",
                          "READCOMMITTED", "READCOMMITTEDLOCK", "TABLOCK", "TABLOCKX", "PAGLOCK",
                          "ROWLOCK", "NOWAIT", "READPAST", "XLOCK", "HOLDLOCK", "NOEXPAND",
                          "FORCESEEK", "FORCESCAN", "KEEPIDENTITY", "KEEPDEFAULTS",
                          "IGNORE_CONSTRAINTS", "IGNORE_TRIGGERS", "INDEX"})
      s.insert(QString::fromLatin1(w));
    return s;
  }();
  return words;
}

// True only when the whole list is made of hints, so that a column list or a function's arguments
// are kept. (NOLOCK, INDEX = ix) has five nodes: NOLOCK moves i to 1, the comma to 2, and INDEX =
// ix to 5, the end. A trailing comma or an unknown word gives false.
bool IsHintList(const Seq& kids) {
  // Items: a hint word, INDEX(…) or INDEX = name, separated by commas.
  if (kids.empty()) return false;
  size_t i = 0;
  while (true) {
    if (i >= kids.size() || !kids[i].isWord() || !HintWords().contains(kids[i].tok.upper())) return false;
    if (kids[i].is("INDEX")) {
      if (i + 1 < kids.size() && kids[i + 1].isGroup()) {
        i += 2;
      } else if (i + 2 < kids.size() && kids[i + 1].isOp("=")) {
        i += 3;
      } else {
        return false;
      }
    } else {
      ++i;
    }
    if (i == kids.size()) return true;
    if (!kids[i].isComma()) return false;
    ++i;
  }
}

}  // namespace

// Reads a table name with its optional alias; `end` is the node behind both. Orders AS o gives
// tableName ORDERS, alias O for comparing and aliasText o for writing. The first name is not
// tested for being a keyword, so callers must start at a place where a table is expected.
std::optional<FromItem> ReadFromItem(const Seq& seq, size_t i) {
  const size_t e = ChainEnd(seq, i);
  if (e == i) return std::nullopt;
  FromItem item;
  item.begin = i;
  item.table = Slice(seq, i, e);
  item.tableName = seq[e - 1].tok.value.toUpper();
  size_t j = e;
  if (j < seq.size() && seq[j].is("AS")) ++j;
  // A bare keyword ends the reference, as WHERE does in FROM Orders WHERE, but a quoted one is a
  // proper alias: [Order] passes, since `IsStopWord` looks at Words alone.
  if (j < seq.size() && IsNameLike(seq[j]) && !(seq[j].isWord() && IsStopWord(seq[j]))) {
    item.alias = seq[j].tok.value.toUpper();
    item.aliasText = seq[j].tok.value;
    ++j;
  }
  item.end = j;
  return item;
}

namespace {

// One table of a FROM clause with how it joins the tables before it (left to right, as SQL
// Server reads a FROM clause without parentheses).
struct JoinedItem {
  enum class Join { First, Comma, Cross, Inner, Left, Right, Full };
  Join join = Join::First;
  size_t joinBegin = 0;       // the comma or join words before the item
  FromItem item;              // a table, or a derived table (one group node) with its alias
  size_t onBegin = 0, onEnd = 0;  // the ON condition's nodes (empty when none)
};

// The table reference at i: a name chain or a parenthesised derived table, with [AS] alias.
std::optional<FromItem> ReadFromItemOrGroup(const Seq& seq, size_t i, size_t end) {
  if (i >= end) return std::nullopt;
  if (!seq[i].isGroup()) {
    auto item = ReadFromItem(seq, i);
    // `ReadFromItem` reads as far as the sequence goes, so a reference that runs past the clause
    // is refused rather than cut short.
    if (item && item->end > end) return std::nullopt;
    return item;
  }
  // For a derived table `tableName` stays empty. It can thus be matched to an UPDATE's target
  // through its alias but not through a table name.
  FromItem item;
  item.begin = i;
  item.table = Slice(seq, i, i + 1);
  size_t j = i + 1;
  if (j < end && seq[j].is("AS")) ++j;
  if (j < end && IsNameLike(seq[j]) && !(seq[j].isWord() && IsStopWord(seq[j]))) {
    item.alias = seq[j].tok.value.toUpper();
    item.aliasText = seq[j].tok.value;
    ++j;
  }
  item.end = j;
  return item;
}

// Reads the FROM clause's nodes [begin, end) as a chain of joins; nullopt for forms it does not
// know (APPLY, parenthesised joins are read as one item only when they carry an alias).
std::optional<std::vector<JoinedItem>> ReadJoinChain(const Seq& seq, size_t begin, size_t end) {
  // FROM A a LEFT JOIN B b ON b.Id = a.Id, C gives three items: A as First, B as Left with the ON
  // range, and C as Comma with an empty range. An empty clause gives an empty list, which
  // `UpdateFrom` treats as a target that is not joined.
  std::vector<JoinedItem> out;
  size_t k = begin;
  while (k < end) {
    JoinedItem j;
    j.joinBegin = k;
    if (!out.empty()) {
      const Node& w = seq[k];
      if (w.isComma()) {
        j.join = JoinedItem::Join::Comma;
        ++k;
      } else {
        if (w.is("CROSS")) {
          j.join = JoinedItem::Join::Cross;
          ++k;
        } else if (w.is("INNER")) {
          j.join = JoinedItem::Join::Inner;
          ++k;
        } else if (w.is("LEFT") || w.is("RIGHT") || w.is("FULL")) {
          j.join = w.is("LEFT") ? JoinedItem::Join::Left
                   : w.is("RIGHT") ? JoinedItem::Join::Right
                                   : JoinedItem::Join::Full;
          ++k;
          if (k < end && seq[k].is("OUTER")) ++k;
        } else if (w.is("JOIN")) {
          // A bare JOIN is not stepped over here: the shared test below expects to stand on the
          // word JOIN whatever came before it, and consumes it there. CROSS APPLY fails at that
          // same test.
          j.join = JoinedItem::Join::Inner;
        } else {
          return std::nullopt;
        }
        if (k >= end || !seq[k].is("JOIN")) return std::nullopt;
        ++k;
      }
    }
    auto item = ReadFromItemOrGroup(seq, k, end);
    if (!item) return std::nullopt;
    j.item = *item;
    k = item->end;
    if (k < end && seq[k].is("ON")) {
      // The condition runs to the next join word or comma at this level. Commas between a
      // function's arguments are inside a group and do not end it.
      j.onBegin = ++k;
      while (k < end && !IsJoinWord(seq[k]) && !seq[k].isComma()) ++k;
      j.onEnd = k;
    }
    out.push_back(std::move(j));
  }
  return out;
}

// Whether the nodes name a column of the table called `ref` ("REF.column", at any depth).
bool Mentions(const Seq& seq, size_t begin, size_t end, const QString& ref) {
  // Only a qualified column counts, that is the name with a dot behind it. An unqualified column
  // of the table is not seen. Groups are searched first, so a mention inside a subquery or
  // parentheses counts as well.
  for (size_t k = begin; k < end && k < seq.size(); ++k) {
    const Node& n = seq[k];
    if (n.isGroup() && Mentions(n.kids, 0, n.kids.size(), ref)) return true;
    if (IsNameLike(n) && k + 1 < end && seq[k + 1].isDot() && n.tok.value.compare(ref, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

}  // namespace

// Errs towards true: any quoted name, and any word that is neither a keyword nor a function's
// name, is taken for a column. GETDATE() gives false, UPPER(Name) gives true through the group's
// nodes, and literals, variables and parameters do not count. Words the translation itself made
// are passed over.
bool HasColumn(const Seq& seq) {
  for (size_t k = 0; k < seq.size(); ++k) {
    const Node& n = seq[k];
    if (n.isGroup()) {
      if (HasColumn(n.kids)) return true;
      continue;
    }
    if (n.kind != Node::Leaf || n.synthetic) continue;
    if (n.tok.type == Tok::Quoted) return true;
    if (n.tok.type != Tok::Word || IsStopWord(n) || n.is("NULL") || n.is("CASE") || n.is("NOT")) continue;
    if (k + 1 < seq.size() && seq[k + 1].isGroup()) continue;  // a function's name
    return true;
  }
  return false;
}

// These words end a table reference or an alias and are copied as they are by `Clauses` instead of
// starting an expression. NULL, CASE, NOT and EXISTS are left out because they do start one. A
// word added here can no longer be an alias or a column unless it is quoted.
bool IsStopWord(const Node& n) {
  static const QSet<QString> words = [] {
    QSet<QString> s;
    for (const char* w :
         {"SELECT", "FROM", "WHERE", "GROUP", "BY", "ORDER", "HAVING", "AS", "ON", "JOIN", "INNER",
          "LEFT", "RIGHT", "FULL", "OUTER", "CROSS", "APPLY", "UNION", "ALL", "DISTINCT", "TOP",
          "INTO", "VALUES", "SET", "UPDATE", "DELETE", "INSERT", "ASC", "DESC", "LIMIT", "OFFSET",
          "THEN", "WHEN", "ELSE", "END", "AND", "OR", "IS", "IN", "LIKE", "BETWEEN", "ESCAPE",
          "COLLATE", "WITH", "EXCEPT", "INTERSECT", "CREATE", "TABLE", "VIEW", "INDEX", "ALTER",
          "DROP", "ADD", "CONSTRAINT", "PRIMARY", "KEY", "FOREIGN", "REFERENCES", "DEFAULT", "IF",
          "BEGIN", "COMMIT", "ROLLBACK", "TRAN", "TRANSACTION", "EXEC", "EXECUTE", "DECLARE",
          "OVER", "PARTITION", "USING", "RETURNING", "OUTPUT", "OPTION", "FOR", "PERCENT", "TIES",
          "ROWS", "FETCH", "NEXT", "ONLY", "UNIQUE", "CLUSTERED", "NONCLUSTERED", "CHECK",
          "IDENTITY", "CASCADE", "TRUNCATE", "COLUMN"})
      s.insert(QString::fromLatin1(w));
    return s;
  }();
  return n.isWord() && words.contains(n.tok.upper());
}

// The group with other contents, keeping its parentheses and the spaces around them. Fields not
// copied here, such as the literal marks, start afresh.
Node WithKids(const Node& group, Seq kids) {
  Node g;
  g.kind = group.kind;
  g.tok = group.tok;
  g.closeLead = group.closeLead;
  g.lead = group.lead;
  g.kids = std::move(kids);
  return g;
}

// Text with no space in front, so that it sticks to what precedes it; where a blank is needed it
// has to be part of the text, as in " AS REAL)".
Seq T(const QString& text) { return Seq{MakeText(text, QString())}; }

Seq Bare(Seq s) { return WithLead(std::move(s), QString()); }

// Sets the coarse type and the exact one together so that they agree. A Numeric becomes
// SqlType::Number, a number whose kind is not known: `Arith` writes such operands without
// rounding, and the comparisons do not convert a text to it. Callers that join operands with an
// operator clear `primary` afterwards, since the result may need parentheses.
Expr Wrap(Seq s, Type type) {
  Expr e;
  e.seq = std::move(s);
  e.type = type;
  switch (type) {
    case Type::Numeric: e.st.kind = SqlType::Number; break;
    case Type::Text: e.st.kind = SqlType::Text; break;
    case Type::Date: e.st.kind = SqlType::DateTime; break;
    case Type::Null: e.st.kind = SqlType::Null; break;
    case Type::Unknown: break;
  }
  return e;
}

// `isNumber` is asked first so that every kind of number, whole, decimal or unspecified, ends in
// Numeric. Precision and scale are lost on this way, hence the separate `st`.
Type CoarseType(SqlType t) {
  if (t.isNumber()) return Type::Numeric;
  switch (t.kind) {
    case SqlType::Text: return Type::Text;
    case SqlType::DateTime: return Type::Date;
    case SqlType::Null: return Type::Null;
    default: return Type::Unknown;
  }
}

// The exact type is set after `Wrap`, which fills `st` from the coarse type; the other way round,
// a decimal's precision and scale would be overwritten by a plain Number.
Expr Typed(Seq s, SqlType t) {
  Expr e = Wrap(std::move(s), CoarseType(t));
  e.st = t;
  return e;
}

// The database may be given as a file path. `completeBaseName` drops the directory and the last
// suffix alone, so /data/shop.v2.db gives shop.v2, and `QualifiedNames` accepts either form as the
// database's name. A null catalog is allowed: columns then have no known type.
Translator::Translator(Engine engine, QString database, Catalog* catalog)
    : eng_(engine),
      catalog_(catalog),
      db_(std::move(database)),
      dbFile_(db_.isEmpty() ? QString() : QFileInfo(db_).completeBaseName()) {}

QString Translator::Now() const {
  // SQLite: the program's clock, written as the driver stores dates. PostgreSQL: the time the
  // statement started, as SQL Server's GETDATE (not the transaction's start).
  return pg() ? QStringLiteral("CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(3))") : QStringLiteral("qx_getdate()");
}

// ---------------------------------------------------------------------------------------------
// Statement pass

void Translator::Reshape(Seq& seq, bool statementLevel) {
  PageWindow(seq);
  QualifiedNames(seq);
  TableHints(seq);
  StringAliases(seq);
  Collations(seq);
  // Groups are reshaped before `Top` looks at this level. `Top` may pack nodes of this level into
  // a new group, and that group is not visited again, so what it holds must be finished by then.
  for (Node& n : seq)
    if (n.isGroup()) Reshape(n.kids, false);
  PageColumns(seq);
  Top(seq);
  // Comes after `Top`, whose LIMIT stands behind the ORDER BY: `OrderNulls` stops there and puts
  // its words in front of it.
  if (pg()) OrderNulls(seq);
  // The statement forms apply to the outermost sequence only; groups are reshaped with
  // `statementLevel` false.
  if (statementLevel && !seq.empty()) {
    if (seq[0].is("DELETE")) DeleteForms(seq);
    if (seq[0].is("UPDATE")) UpdateForms(seq);
    if (seq[0].is("INSERT")) InsertForms(seq);
  }
}

// Takes the owner dbo, and this database's own name, off dotted names. With the database Shop,
// Shop.dbo.Lines.Id and Shop..Lines.Id both become Lines.Id, dbo.Lines becomes Lines, and
// Other.dbo.Lines becomes Other.Lines.
void Translator::QualifiedNames(Seq& seq) {
  const QString& dbFile = dbFile_;
  auto namesDatabase = [&](const Node& n) {
    if (!IsNameLike(n) || db_.isEmpty()) return false;
    return n.tok.value.compare(db_, Qt::CaseInsensitive) == 0 ||
           (!dbFile.isEmpty() && n.tok.value.compare(dbFile, Qt::CaseInsensitive) == 0);
  };
  for (size_t i = 0; i < seq.size(); ++i) {
    if (!IsNameLike(seq[i]) || i + 1 >= seq.size() || !seq[i + 1].isDot()) continue;
    // After a chain is rewritten the loop goes on inside it, so its later names are met again; the
    // dot before them shows that they do not start a chain.
    if (i > 0 && seq[i - 1].isDot()) continue;  // inside a chain already looked at
    // Parts of the chain: node index, or -1 for the empty owner of "db..table".
    std::vector<long> parts{static_cast<long>(i)};
    size_t j = i + 1;
    while (j < seq.size() && seq[j].isDot()) {
      if (j + 1 < seq.size() && (IsNameLike(seq[j + 1]) || seq[j + 1].isOp("*"))) {
        parts.push_back(static_cast<long>(j + 1));
        j += 2;
      } else if (j + 1 < seq.size() && seq[j + 1].isDot()) {
        parts.push_back(-1);
        j += 1;
      } else {
        break;
      }
    }
    std::vector<long> keep = parts;
    auto ownerAt = [&](size_t k) { return parts[k] < 0 || IsDbo(seq[static_cast<size_t>(parts[k])]); };
    // The database's name is dropped only when an owner, dbo or empty, follows it. In a two-part
    // name such as Shop.Id the first part may be a table or alias that happens to be called like
    // the database, so it stays.
    if (parts.size() >= 3 && ownerAt(1) && parts[0] >= 0) {
      keep.erase(keep.begin() + 1);
      if (namesDatabase(seq[static_cast<size_t>(parts[0])])) keep.erase(keep.begin());
    } else if (parts.size() >= 2 && parts[0] >= 0 && IsDbo(seq[static_cast<size_t>(parts[0])])) {
      keep.erase(keep.begin());
    }
    if (keep.size() == parts.size()) continue;
    Seq chain;
    for (size_t k = 0; k < keep.size(); ++k) {
      if (k > 0) {
        Node dot;
        dot.kind = Node::Leaf;
        dot.tok.type = Tok::Dot;
        dot.tok.text = dot.tok.value = QStringLiteral(".");
        chain.push_back(dot);
      }
      Node n = seq[static_cast<size_t>(keep[k])];
      // Inner parts lose their spaces so that the chain prints closed up, and the first part kept
      // takes the space of the part it replaces: FROM dbo.Lines stays FROM Lines with one blank.
      n.lead.clear();
      chain.push_back(n);
    }
    chain.front().lead = seq[i].lead;
    seq.erase(seq.begin() + static_cast<std::ptrdiff_t>(i), seq.begin() + static_cast<std::ptrdiff_t>(j));
    seq.insert(seq.begin() + static_cast<std::ptrdiff_t>(i), chain.begin(), chain.end());
  }
}

// Removes locking and optimiser hints, which the other engines do not read. The index stands still
// after an erase because the next node has moved into its place.
void Translator::TableHints(Seq& seq) {
  for (size_t i = 0; i < seq.size();) {
    const bool withHints = seq[i].is("WITH") && i + 1 < seq.size() && seq[i + 1].isGroup() &&
                           IsHintList(seq[i + 1].kids);
    if (withHints) {
      seq.erase(seq.begin() + static_cast<std::ptrdiff_t>(i), seq.begin() + static_cast<std::ptrdiff_t>(i + 2));
      continue;
    }
    // The old form without WITH, as in Orders o (NOLOCK). The name in front must not be a keyword
    // and the list must hold nothing but hints; otherwise a call like UPPER(Name) or the column
    // list of an INSERT would be lost.
    const bool bareHints = seq[i].isGroup() && i > 0 && IsNameLike(seq[i - 1]) &&
                           !(seq[i - 1].isWord() && IsStopWord(seq[i - 1])) &&
                           IsHintList(seq[i].kids);
    if (bareHints) {
      seq.erase(seq.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const bool queryHints = seq[i].is("OPTION") && i + 1 < seq.size() && seq[i + 1].isGroup();
    if (queryHints) {
      seq.erase(seq.begin() + static_cast<std::ptrdiff_t>(i), seq.begin() + static_cast<std::ptrdiff_t>(i + 2));
      continue;
    }
    ++i;
  }
}

// SELECT Total AS 'Sum' names a column. Turned into a quoted name, the text is no longer read as a
// string literal by the later passes, which could mark or convert it.
void Translator::StringAliases(Seq& seq) {
  for (size_t i = 0; i + 1 < seq.size(); ++i) {
    if (seq[i].is("AS") && seq[i + 1].isLeaf(Tok::String)) {
      seq[i + 1].tok.type = Tok::Quoted;
      seq[i + 1].tok.bracketed = true;
    }
  }
}

void Translator::Collations(Seq& seq) {
  for (size_t i = 0; i + 1 < seq.size(); ++i) {
    if (!seq[i].is("COLLATE") || !IsNameLike(seq[i + 1])) continue;
    // The collation may stand right behind the keyword, as in COLLATE[name]. The new one is a bare
    // word, so without a blank the two would run together.
    const QString lead = seq[i + 1].lead.isEmpty() ? QStringLiteral(" ") : seq[i + 1].lead;
    seq[i + 1] = MakeWord(CollationFor(seq[i + 1].tok.value, !pg()), lead);
  }
}

// Moves TOP n from behind SELECT to a LIMIT at the end of the query. SELECT TOP (5) Id FROM Lines
// becomes SELECT Id FROM Lines LIMIT 5. A subquery is a sequence of its own, so its LIMIT lands
// inside its parentheses.
void Translator::Top(Seq& seq) {
  int wrapped = 0;
  for (size_t i = 0; i < seq.size(); ++i) {
    if (!seq[i].is("SELECT")) continue;
    size_t j = i + 1;
    if (j < seq.size() && (seq[j].is("DISTINCT") || seq[j].is("ALL"))) ++j;
    if (j >= seq.size() || !seq[j].is("TOP")) continue;
    if (j + 1 >= seq.size()) Fail(QStringLiteral("Incorrect syntax near 'TOP'."));
    // A reference into `seq`: the count has to be copied into `limit` before the erase below,
    // which moves the nodes.
    const Node& count = seq[j + 1];
    Seq limit;
    if (count.isGroup()) {
      limit = Bare(count.kids);
    } else if (count.isLeaf(Tok::Number) || count.isLeaf(Tok::Variable) || count.isLeaf(Tok::Param)) {
      limit = Bare(Seq{count});
    } else {
      Fail(QStringLiteral("Incorrect syntax near 'TOP'."));
    }
    size_t k = j + 2;
    bool noLimit = false;
    if (k < seq.size() && seq[k].is("PERCENT")) {
      // TOP 100 PERCENT asks for every row, so the words go and no LIMIT is written. A smaller
      // share, or one that is not a plain number, would need the number of rows first and is
      // refused.
      if (!(limit.size() == 1 && limit[0].isLeaf(Tok::Number) && limit[0].tok.value.toDouble() >= 100))
        Fail(QStringLiteral("TOP … PERCENT is not supported on this database engine."));
      noLimit = true;
      ++k;
    }
    if (k + 1 < seq.size() && seq[k].is("WITH") && seq[k + 1].is("TIES"))
      Fail(QStringLiteral("TOP … WITH TIES is not supported on this database engine."));
    // Keep the space that stood before TOP in front of what follows it.
    if (k < seq.size()) seq[k].lead = seq[j].lead.isEmpty() ? QStringLiteral(" ") : seq[j].lead;
    seq.erase(seq.begin() + static_cast<std::ptrdiff_t>(j), seq.begin() + static_cast<std::ptrdiff_t>(k));
    if (noLimit) continue;

    auto isSetOp = [](const Node& n) { return n.is("UNION") || n.is("EXCEPT") || n.is("INTERSECT"); };
    // The member ends at the next set operator of this level, or at the end of the sequence for
    // the last member.
    size_t end = Find(seq, i + 1, isSetOp);
    // Steps over ALL, so that the member behind UNION ALL is recognised as well as the one behind
    // UNION.
    const bool afterSetOp = i > 0 && (isSetOp(seq[i - 1]) || (seq[i - 1].is("ALL") && i > 1 && isSetOp(seq[i - 2])));
    Seq lim = Cat(Seq{MakeWord(QStringLiteral("LIMIT"))}, WithLead(limit, QStringLiteral(" ")));
    if (end == seq.size() && !afterSetOp) {
      seq.insert(seq.end(), lim.begin(), lim.end());
      continue;
    }
    // A member of UNION/EXCEPT/INTERSECT: its own limit needs a derived table. The ORDER BY that
    // closes the last member orders the whole compound and stays outside.
    if (end == seq.size()) {
      const size_t order = Find(seq, i + 1, [](const Node& n) { return n.is("ORDER"); });
      if (order + 1 < seq.size() && seq[order + 1].is("BY")) end = order;
    }
    Seq member = Slice(seq, i, end);
    const QString lead = member.front().lead;
    member.front().lead.clear();
    Append(member, lim);
    // SELECT TOP 5 Id FROM A UNION SELECT Id FROM B becomes SELECT * FROM (SELECT Id FROM A LIMIT
    // 5) qx_top1 UNION SELECT Id FROM B. The counter gives each wrapped member of this level its
    // own alias. The loop goes on behind the new SELECT and does not see the one now inside the
    // group.
    Seq wrappedSel = {MakeWord(QStringLiteral("SELECT"), lead), MakeText(QStringLiteral("*")),
                      MakeWord(QStringLiteral("FROM")), MakeGroup(member, QStringLiteral(" ")),
                      MakeWord(QStringLiteral("qx_top%1").arg(++wrapped))};
    seq.erase(seq.begin() + static_cast<std::ptrdiff_t>(i), seq.begin() + static_cast<std::ptrdiff_t>(end));
    seq.insert(seq.begin() + static_cast<std::ptrdiff_t>(i), wrappedSel.begin(), wrappedSel.end());
  }
}

// SQL Server sorts NULL before every value; PostgreSQL after, unless told. A column that holds
// no NULL is left as it is, so that its index (made in PostgreSQL's own order of NULLs, as a
// primary key's is) can give the order.
void Translator::OrderNulls(Seq& seq) {
  auto ends = [](const Node& n) {
    return n.is("LIMIT") || n.is("OFFSET") || n.is("FOR") || n.is("OPTION") || n.is("UNION") || n.is("EXCEPT") ||
           n.is("INTERSECT") || n.is("ROWS") || n.is("RANGE") || n.is("FETCH") || n.isLeaf(Tok::Semicolon);
  };
  for (size_t o = 0; o + 1 < seq.size(); ++o) {
    if (!seq[o].is("ORDER") || !seq[o + 1].is("BY")) continue;
    size_t k = o + 2;
    size_t itemStart = k;
    // Closes the sort item that ends before `end` and returns how many nodes it added, so that the
    // caller can move its index along. An empty item, one that already says NULLS, and one known
    // to hold no NULL get nothing.
    auto close = [&](size_t end) {
      if (end <= itemStart) return size_t{0};
      for (size_t x = itemStart; x < end; ++x)
        if (seq[x].is("NULLS")) return size_t{0};
      if (KnownNotNull(seq, itemStart, end)) return size_t{0};
      const bool desc = seq[end - 1].is("DESC");
      seq.insert(seq.begin() + static_cast<std::ptrdiff_t>(end),
                 MakeWord(desc ? QStringLiteral("NULLS LAST") : QStringLiteral("NULLS FIRST")));
      return size_t{1};
    };
    // For ORDER BY A, B DESC the comma closes A with NULLS FIRST; k then steps over the added word
    // and the comma to B. The end of the list closes B with NULLS LAST, because a descending order
    // puts SQL Server's lowest value, NULL, last.
    while (k < seq.size() && !ends(seq[k])) {
      if (seq[k].isComma()) {
        k += close(k);
        itemStart = ++k;
        continue;
      }
      ++k;
    }
    k += close(k);
    o = k;
  }
}

void Translator::InsertForms(Seq& seq) {
  // INSERT Lines … is valid in SQL Server, while the other engines require INTO. `Assignments` and
  // the table context of `Clauses` also find the table behind it.
  if (seq.size() > 1 && !seq[1].is("INTO")) seq.insert(seq.begin() + 1, MakeWord(QStringLiteral("INTO")));
}

void Translator::DeleteForms(Seq& seq) {
  size_t j = 1;
  const bool hasFrom = j < seq.size() && seq[j].is("FROM");
  if (hasFrom) ++j;
  const size_t targetEnd = ChainEnd(seq, j);
  // No table name where one is expected: the statement stays as written.
  if (targetEnd == j) return;
  if (targetEnd < seq.size() && seq[targetEnd].is("FROM")) {
    // DELETE target FROM tabla alias JOIN … WHERE …: the rows of the target that the joined
    // query selects, by their row identity.
    const QString target = seq[targetEnd - 1].tok.value.toUpper();
    // DELETE o FROM Orders o JOIN X x ON … names its target by alias, and the alias means nothing
    // outside the subquery. The table is therefore taken from the FROM item, giving DELETE FROM
    // Orders WHERE rowid IN (SELECT o.rowid FROM Orders o JOIN X x ON …).
    Seq table = Slice(seq, j, targetEnd);
    QString ref = target;
    size_t k = targetEnd + 1;
    while (k < seq.size()) {
      if (auto item = ReadFromItem(seq, k)) {
        if (item->alias == target || (item->tableName == target && item->alias.isEmpty())) {
          table = item->table;
          ref = seq[k + (item->table.size() - 1)].tok.value;
          if (!item->alias.isEmpty()) ref = item->aliasText;
          break;
        }
        k = item->end;
      } else {
        ++k;
      }
    }
    const QString rowid = pg() ? QStringLiteral("ctid") : QStringLiteral("rowid");
    // The subquery takes over the second FROM with everything behind it, the WHERE included, so
    // the joins and conditions need no change of their own.
    Seq inner = Cat(Seq{MakeWord(QStringLiteral("SELECT"), QString())},
                     T(QStringLiteral(" ") + RenderName(ref, eng_, false) + u'.' + rowid),
                     Slice(seq, targetEnd, seq.size()));
    Seq out = Cat(Seq{seq[0], MakeWord(QStringLiteral("FROM"))}, WithLead(table, QStringLiteral(" ")),
                   Seq{MakeWord(QStringLiteral("WHERE")), MakeText(rowid), MakeWord(QStringLiteral("IN")),
                       MakeGroup(inner, QStringLiteral(" "))});
    seq = std::move(out);
    return;
  }
  // DELETE Lines WHERE … gets the FROM that the other engines require.
  if (!hasFrom) seq.insert(seq.begin() + 1, MakeWord(QStringLiteral("FROM")));
}

void Translator::UpdateForms(Seq& seq) {
  const size_t targetEnd = ChainEnd(seq, 1);
  if (targetEnd == 1) return;
  const size_t set = Find(seq, targetEnd, [](const Node& n) { return n.is("SET"); });
  if (set == seq.size()) return;
  const size_t from = Find(seq, set + 1, [](const Node& n) { return n.is("FROM"); });
  const size_t where = Find(seq, set + 1, [](const Node& n) { return n.is("WHERE"); });
  // `Find` returns the sequence's size for a missing clause, so the smaller of the two is the end
  // of the SET list also when there is no FROM, no WHERE or neither.
  const size_t setEnd = std::min(from, where);

  // SET tabla.col = … : neither engine takes a qualified column on the left.
  for (size_t k = set + 1; k < setEnd; ++k) {
    // Only a name right behind SET or a comma is assigned to; names on the right of the "=" keep
    // their qualifier, which they need to be told apart.
    const bool itemStart = k == set + 1 || seq[k - 1].isComma();
    if (!itemStart) continue;
    const size_t e = ChainEnd(seq, k);
    if (e > k + 1 && e < setEnd && (seq[e].isOp("=") || seq[e].tok.text.endsWith(u'='))) {
      Node last = seq[e - 1];
      last.lead = seq[k].lead;
      seq.erase(seq.begin() + static_cast<std::ptrdiff_t>(k), seq.begin() + static_cast<std::ptrdiff_t>(e));
      seq.insert(seq.begin() + static_cast<std::ptrdiff_t>(k), last);
      // Each round cuts one qualified target down to a single name, which no longer meets the test
      // above, so the calls come to an end.
      return UpdateForms(seq);  // positions moved: look again
    }
  }
  // No FROM clause of the statement itself: a plain UPDATE, which needs no more than the names cut
  // above.
  if (from == seq.size() || from > where) return;
  UpdateFrom(seq, targetEnd, from, where);
}

// UPDATE target SET … FROM … [WHERE w]: SQL Server changes the rows of the target that the FROM
// clause joins, wherever the target stands in it. Both engines name the updated table in the
// UPDATE and join it to the rest of the FROM clause with WHERE conditions, so the FROM clause is
// rewritten without the target: the ON conditions that join it move to the WHERE, and joins whose
// rows all carry the target behave as the inner joins they then are (the target on the inner
// side of a LEFT JOIN, a RIGHT JOIN after it). Where the target must keep rows the other tables
// lack (the outer side of a LEFT JOIN), the FROM clause stays as written and the target is
// matched to it by row identity.
void Translator::UpdateFrom(Seq& seq, size_t targetEnd, size_t from, size_t where) {
  const QString target = seq[targetEnd - 1].tok.value.toUpper();
  auto chain = ReadJoinChain(seq, from + 1, where);
  if (!chain) return;
  std::vector<JoinedItem>& items = *chain;
  size_t p = items.size();
  // Three searches, from the surest match to the loosest: an item with the target as its alias,
  // then a table of that name without an alias, then one of that name under another alias. UPDATE
  // o … FROM Orders o is found by the first, UPDATE Orders … FROM Orders o by the third. p stays
  // at the list's size until one is found, which also ends the loops.
  for (size_t k = 0; k < items.size() && p == items.size(); ++k)
    if (items[k].item.alias == target) p = k;
  for (size_t k = 0; k < items.size() && p == items.size(); ++k)
    if (items[k].item.alias.isEmpty() && items[k].item.tableName == target) p = k;
  for (size_t k = 0; k < items.size() && p == items.size(); ++k)
    if (items[k].item.tableName == target) p = k;
  if (p == items.size()) return;  // the target is not joined: the engines read it as SQL Server does
  const FromItem& t = items[p].item;
  // `ref` is the name by which the rest of the FROM clause calls the target: its alias, or else
  // its last name part, as written.
  const QString ref = t.alias.isEmpty() ? seq[t.end - 1].tok.value : t.aliasText;
  using Join = JoinedItem::Join;
  auto inner = [](Join j) { return j == Join::Comma || j == Join::Cross || j == Join::Inner; };

  // Flattened: the target out of the FROM clause, its joins' conditions in the WHERE.
  std::vector<Seq> conditions;
  Seq rest;
  // A target that comes in by RIGHT JOIN or FULL JOIN keeps rows that match nothing before it.
  // Moving its condition to the WHERE would lose those, so the flat form is ruled out from the
  // start.
  bool flat = p == 0 || inner(items[p].join) || items[p].join == Join::Left;
  if (p > 0 && items[p].onEnd > items[p].onBegin) conditions.push_back(Slice(seq, items[p].onBegin, items[p].onEnd));
  for (size_t k = 0; k < items.size() && flat; ++k) {
    if (k == p) continue;
    const JoinedItem& j = items[k];
    const Seq item = Slice(seq, j.item.begin, j.item.end);
    const bool hasOn = j.onEnd > j.onBegin;
    // An ON condition that names the target cannot stay in a FROM clause the target has left. Only
    // joins behind the target are tested, as those in front were read before it came in.
    const bool mentions = k > p && hasOn && Mentions(seq, j.onBegin, j.onEnd, ref);
    // The first table kept has no table before it to be joined to, so its join words are dropped
    // and any condition it had goes to the WHERE.
    const bool firstKept = rest.empty();
    if (firstKept || (k > p && mentions)) {
      // Joined to the target (or first now): an inner join whose condition goes to the WHERE.
      if (k > p && !(inner(j.join) || j.join == Join::Right)) flat = false;
      if (hasOn) conditions.push_back(Slice(seq, j.onBegin, j.onEnd));
      if (!firstKept) rest.push_back(MakeWord(QStringLiteral("CROSS JOIN")));
      Append(rest, WithLead(item, QStringLiteral(" ")));
      continue;
    }
    // Rows that a RIGHT or FULL JOIN adds for the new table alone carry no target row, so they
    // update nothing. Without them a RIGHT JOIN is an INNER JOIN and a FULL JOIN is a LEFT JOIN.
    if (k > p && j.join == Join::Right) {
      rest.push_back(MakeWord(QStringLiteral("INNER JOIN")));
    } else if (k > p && j.join == Join::Full) {
      rest.push_back(MakeWord(QStringLiteral("LEFT JOIN")));
    } else {
      Append(rest, Slice(seq, j.joinBegin, j.item.begin));
    }
    Append(rest, item);
    if (hasOn) {
      rest.push_back(MakeWord(QStringLiteral("ON")));
      Append(rest, Slice(seq, j.onBegin, j.onEnd));
    }
  }

  Seq out{seq[0]};
  Seq whereTail = where < seq.size() ? Slice(seq, where + 1, seq.size()) : Seq{};
  // UPDATE o SET Total = s.Amount FROM Orders o INNER JOIN Sums s ON s.Id = o.Id WHERE s.Amount >
  // 0 becomes UPDATE Orders AS o SET Total = s.Amount FROM Sums s WHERE (s.Id = o.Id) AND
  // (s.Amount > 0).
  if (flat) {
    Append(out, WithLead(t.table, QStringLiteral(" ")));
    if (!t.alias.isEmpty() && t.alias != t.tableName) {
      out.push_back(MakeWord(QStringLiteral("AS")));
      out.push_back(seq[t.end - 1]);
      out.back().lead = QStringLiteral(" ");
    }
    if (t.table.size() == 1 && t.table[0].isGroup()) Fail(QStringLiteral("UPDATE of a derived table is not supported."));
  } else {
    // The FROM clause as written, the target matched to its row there. SQLite reads a joined
    // FROM clause as a subquery, without row ids: there the target's row id comes through a
    // derived table of the same name.
    if (t.table.size() == 1 && t.table[0].isGroup()) Fail(QStringLiteral("UPDATE of a derived table is not supported."));
    Append(out, WithLead(t.table, QStringLiteral(" ")));
    // The updated table needs a name apart from the one it has in the FROM clause, where it
    // appears a second time.
    out.push_back(MakeWord(QStringLiteral("AS qx_u")));
    const QString name = RenderName(ref, eng_, false);
    if (pg()) {
      rest = Slice(seq, from + 1, where);
    } else {
      rest = Cat(Slice(seq, from + 1, t.begin),
                 Seq{MakeGroup(Cat(T(QStringLiteral("SELECT rowid AS qx_rid, * FROM")), WithLead(t.table, QStringLiteral(" "))),
                               t.begin > from + 1 ? QStringLiteral(" ") : QString())},
                 T(QStringLiteral(" ") + name), Slice(seq, t.end, where));
    }
    // Conditions gathered before the flat form failed are still in the FROM clause, which is kept
    // whole here. Repeated in the WHERE they would drop the very rows an outer join keeps.
    conditions.clear();
    conditions.push_back(T(QStringLiteral("qx_u.") + (pg() ? QStringLiteral("ctid = ") + name + QStringLiteral(".ctid")
                                                             : QStringLiteral("rowid = ") + name + QStringLiteral(".qx_rid"))));
  }
  Append(out, Slice(seq, targetEnd, from));
  // Empty when the target was the only table: UPDATE o SET … FROM Orders o needs no FROM clause
  // any more.
  if (!rest.empty()) {
    out.push_back(MakeWord(QStringLiteral("FROM")));
    Append(out, WithLead(rest, QStringLiteral(" ")));
  }
  if (!whereTail.empty()) conditions.push_back(whereTail);
  if (!conditions.empty()) {
    out.push_back(MakeWord(QStringLiteral("WHERE")));
    for (size_t c = 0; c < conditions.size(); ++c) {
      if (c > 0) out.push_back(MakeWord(QStringLiteral("AND")));
      // Each condition has its own parentheses, so that an OR in the statement's WHERE does not
      // reach across the join conditions put in front of it.
      out.push_back(MakeGroup(Bare(conditions[c]), QStringLiteral(" ")));
    }
  }
  seq = std::move(out);
}

// ---------------------------------------------------------------------------------------------
// Expression pass

namespace {

// Tells `Clauses` whether to hand over to the expression parser here. Where this is false, as at a
// keyword, a comma or a comparison sign, the node is copied as it is or, if need be, acted on as a
// clause word.
bool StartsOperand(const Seq& in, size_t i) {
  const Node& n = in[i];
  if (n.kind == Node::Text || n.isGroup()) return true;
  switch (n.tok.type) {
    case Tok::String:
    case Tok::Number:
    case Tok::Variable:
    case Tok::Global:
    case Tok::Param:
    case Tok::Quoted:
      return true;
    case Tok::Op:
      return n.isOp("-") || n.isOp("+") || n.isOp("~");
    case Tok::Word:
      if (n.synthetic) return !IsStopWord(n);
      if (!IsStopWord(n)) return true;
      // LEFT(…), RIGHT(…) are functions; NOT starts a negation.
      return ((n.is("LEFT") || n.is("RIGHT")) && i + 1 < in.size() && in[i + 1].isGroup());
    default:
      return false;
  }
}

// Behind these words stands a table, so in INSERT INTO Lines (Id, Qty) the parenthesis is a column
// list. Read as an expression, the same nodes would be a call of a function named Lines.
bool IsTableContext(const Node* prev) {
  return prev && (prev->is("INTO") || prev->is("FROM") || prev->is("JOIN") || prev->is("UPDATE") ||
                  prev->is("TABLE") || prev->is("REFERENCES") || prev->is("APPLY"));
}

// NULL takes the type of the other branch: CASE WHEN … THEN 1 ELSE NULL END is a number. Two
// different types leave the result unknown.
Type Merge(Type a, Type b) {
  if (a == Type::Null) return b;
  if (b == Type::Null) return a;
  return a == b ? a : Type::Unknown;
}

// A comma at the top of the sequence: a list, no single expression.
bool ListOf(const Seq& seq) {
  for (const Node& n : seq)
    if (n.isComma()) return true;
  return false;
}

// Translates one argument of a call. Some arguments are more than an expression, as DISTINCT Code
// or Qty AS INT. Then the parser stops before the end, its result is thrown away and the argument
// is gone through as a run of clauses, without a type.
Expr ParseArgOf(Translator& tr, const Seq& seq) {
  size_t k = 0;
  if (seq.empty()) return Expr{};
  Expr e = tr.ParseExpr(seq, k);
  if (k == seq.size()) return e;
  Expr whole;
  whole.seq = tr.Clauses(seq);
  whole.primary = false;
  return whole;
}

}  // namespace

// Walks one sequence from left to right, copying clause words and handing each operand to the
// expression parser. It calls itself, directly or through the parser, for what stands in
// parentheses, and follows which clause it is in to know select items and assignments from other
// expressions.
Seq Translator::Clauses(const Seq& in) {
  const bool query = !in.empty() && (in[0].is("SELECT") || in[0].is("UPDATE") || in[0].is("DELETE") ||
                                     in[0].is("INSERT") || in[0].is("WITH"));
  if (query) PushScope(in);
  // Restores the scope stack and the depth on every way out, also when a syntax error is thrown
  // from deep inside. The scope is pushed before the guard exists, so that the guard takes off
  // exactly what was put on.
  struct Leave {
    Translator* t;
    bool query;
    ~Leave() {
      if (query) t->scopes_.pop_back();
      --t->depth_;
    }
  } leave{this, query};
  ++depth_;
  // The items of a select list: their types (the statement's first list), and bare literals,
  // which stay the texts they are.
  bool selectList = false, expectItem = false, recording = false;
  bool firstList = true;  // the first select list at this level
  // The assignments of UPDATE … SET: "column =" is no comparison.
  bool setList = false, expectAssign = false;
  std::vector<SqlType> items;
  Seq out;
  size_t i = 0;
  const Node* prev = nullptr;
  while (i < in.size()) {
    const Node& n = in[i];
    if (n.is("SELECT")) {
      selectList = expectItem = true;
      // Types are recorded for the statement's outermost list alone: a subquery is at depth 2 or
      // more. `markTypes_` is cleared when the list ends, so the second SELECT of a UNION adds
      // nothing.
      recording = markTypes_ && depth_ == 1;
    } else if (selectList && (n.is("FROM") || n.is("INTO") || n.is("WHERE") || n.is("GROUP") || n.is("ORDER") ||
                              n.is("HAVING") || n.is("UNION") || n.is("EXCEPT") || n.is("INTERSECT") || n.is("LIMIT"))) {
      selectList = expectItem = false;
      firstList = false;
      if (recording) markTypes_ = recording = false;
    } else if (selectList && n.isComma()) {
      expectItem = true;
    } else if (n.is("SET") && query && in[0].is("UPDATE")) {
      setList = expectAssign = true;
    } else if (setList && (n.is("FROM") || n.is("WHERE"))) {
      setList = expectAssign = false;
    } else if (setList && n.isComma()) {
      expectAssign = true;
    } else if (setList && expectAssign && IsNameLike(n)) {
      // The column and its "=" are copied untouched. Given to `ParsePredicate` they would be a
      // comparison, and the value assigned could get a collation or a conversion that belongs to
      // comparisons.
      const size_t e = ChainEnd(in, i);
      if (e < in.size() && in[e].isOp("=")) {
        Append(out, Slice(in, i, e + 1));
        i = e + 1;
        prev = &in[e];
        expectAssign = false;
        continue;
      }
    } else if (selectList && expectItem && n.isOp("*")) {
      // A bare star is not an operand and is copied below, so its place in the list is noted here,
      // with an empty type; o.* is read as a name and noted further down.
      expectItem = false;
      if (recording) {
        starAt_.push_back(results_.size());
        results_.push_back({});
      }
    }
    if (StartsOperand(in, i)) {
      const size_t start = i;
      // If the parser takes no node, control falls through to the plain copy, which moves on by
      // one; the loop cannot stand still.
      Expr e = IsTableContext(prev) ? ParsePrimary(in, i, true) : ParseExpr(in, i);
      if (i > start) {
        if (selectList && expectItem) {
          // Cleared after the item's first expression, so that an alias written without AS, as in
          // Qty Amount, does not count as another item. DISTINCT is no operand and leaves the flag
          // set for the item behind it.
          expectItem = false;
          if (firstList) items.push_back(e.st);
          if (e.literal) e.seq.front().keepLiteral = true;
          if (recording) {
            if (!e.seq.empty() && e.seq.back().isOp("*")) starAt_.push_back(results_.size());
            results_.push_back(e.st);
          }
        }
        Append(out, e.seq);
        prev = &in[i - 1];
        continue;
      }
    }
    if (n.isGroup()) {
      out.push_back(WithKids(n, Clauses(n.kids)));
    } else {
      out.push_back(n);
    }
    prev = &n;
    ++i;
  }
  // Overwritten by each call, nested ones included. `ParsePrimary` therefore reads it directly
  // after the call for a subquery to learn the type of its single column.
  firstItems_ = std::move(items);
  if (recording) markTypes_ = false;
  return out;
}

// The parse methods go from the loosest binding to the tightest: OR, AND, NOT, comparisons, + and
// -, * and /, signs, single operands. Each one leaves i on the first node it did not use, and the
// caller decides whether that is the end or an operator of its own.
Expr Translator::ParseExpr(const Seq& in, size_t& i) { return ParseOr(in, i); }

Expr Translator::ParseOr(const Seq& in, size_t& i) {
  Expr a = ParseAnd(in, i);
  while (i < in.size() && in[i].is("OR")) {
    Seq op{in[i++]};
    Expr b = ParseAnd(in, i);
    a = Wrap(Cat(std::move(a.seq), std::move(op), std::move(b.seq)), Type::Unknown);
    a.primary = false;
  }
  return a;
}

Expr Translator::ParseAnd(const Seq& in, size_t& i) {
  Expr a = ParseNot(in, i);
  while (i < in.size() && in[i].is("AND")) {
    Seq op{in[i++]};
    Expr b = ParseNot(in, i);
    a = Wrap(Cat(std::move(a.seq), std::move(op), std::move(b.seq)), Type::Unknown);
    a.primary = false;
  }
  return a;
}

// NOT reaches over a whole comparison, so NOT a = b negates the result and not a. The call to
// itself takes a repeated NOT.
Expr Translator::ParseNot(const Seq& in, size_t& i) {
  if (i < in.size() && in[i].is("NOT")) {
    Seq op{in[i++]};
    Expr e = ParseNot(in, i);
    Expr r = Wrap(Cat(std::move(op), std::move(e.seq)), Type::Unknown);
    r.primary = false;
    return r;
  }
  return ParsePredicate(in, i);
}

// On SQLite, an operand of a text comparison with the text collation made explicit, so that the
// comparison ignores case and trailing blanks whatever the other operand is; an operand that
// names its collation already keeps it. Other engines: unchanged.
Expr Translator::PgText(Expr e) const {
  // As bpchar, the type that ignores trailing blanks in comparisons.
  if (!e.seq.empty() && e.seq.back().kind == Node::Text && e.seq.back().text.endsWith(QLatin1StringView(" AS BPCHAR)")))
    return e;
  const QString lead = LeadOf(e.seq);
  // A text made under the deterministic collation of REPLACE and friends would bring that
  // collation to the comparison: a subquery hands its value over without it.
  std::function<bool(const Seq&)> explicitCollation = [&](const Seq& seq) {
    // Found by the exact text of the clause, at any depth. Code that writes this collation for a
    // function's result has to spell it the same way to be noticed.
    for (const Node& n : seq) {
      if (n.kind == Node::Text && n.text.contains(QLatin1StringView("COLLATE \"und-x-icu\""))) return true;
      if (n.isGroup() && explicitCollation(n.kids)) return true;
    }
    return false;
  };
  const bool reset = explicitCollation(e.seq);
  Expr r = Wrap(Cat(Seq{MakeText(reset ? QStringLiteral("CAST((SELECT ") : QStringLiteral("CAST("), lead)}, Bare(std::move(e.seq)),
                    T(reset ? QStringLiteral(") AS BPCHAR)") : QStringLiteral(" AS BPCHAR)"))),
                Type::Text);
  return r;
}

Expr Translator::TextComparand(Expr e) const {
  // Appends to the operand without parentheses, though COLLATE binds to the last primary.
  // `ParsePredicate` mostly passes an operand that `PgText` has just wrapped in a CAST, which is a
  // primary.
  if (eng_ == Engine::PostgreSQL && !e.seq.empty()) {
    // Explicitly the collation of the text columns, which ignores case.
    e.seq.push_back(MakeWord(QStringLiteral("COLLATE")));
    e.seq.push_back(MakeWord(QStringLiteral("qx_ci")));
    e.literal = false;
    return e;
  }
  if (eng_ != Engine::SQLite || e.seq.empty()) return e;
  const size_t n = e.seq.size();
  // An operand that ends in COLLATE and a name has already chosen, and a second collation would
  // override it.
  if (n >= 2 && e.seq[n - 2].is("COLLATE")) return e;
  Seq out;
  if (e.primary) {
    out = std::move(e.seq);
  } else {
    // COLLATE binds tighter than ||, so on a || b it would apply to b alone; the parentheses make
    // it cover the whole value.
    const QString lead = e.seq.front().lead;
    out = Seq{MakeGroup(Bare(std::move(e.seq)), lead)};
  }
  out.push_back(MakeWord(QStringLiteral("COLLATE")));
  out.push_back(MakeWord(QStringLiteral("QXTEXT")));
  Expr r = Wrap(std::move(out), e.type);
  r.literal = false;
  return r;
}

Expr Translator::ParsePredicate(const Seq& in, size_t& i) {
  Expr a = ParseAdditive(in, i);
  while (i < in.size()) {
    const Node& t = in[i];
    if (t.kind == Node::Leaf && t.tok.type == Tok::Op &&
        (t.isOp("=") || t.isOp("<>") || t.isOp("!=") || t.isOp("<") || t.isOp(">") || t.isOp("<=") ||
         t.isOp(">=") || t.isOp("!<") || t.isOp("!>"))) {
      Node op = t;
      // "Not less than" and "not greater than" are SQL Server's own operators; they are written as
      // >= and <=, which mean the same.
      if (t.isOp("!<")) op.tok.text = QStringLiteral(">=");
      if (t.isOp("!>")) op.tok.text = QStringLiteral("<=");
      ++i;
      Expr b = ParseAdditive(in, i);
      // Asked in both directions because the literal may stand on either side, as in '2020-01-31'
      // < Due. It has to happen before the conversions below, which wrap the literal.
      ByContext(a, b);
      ByContext(b, a);
      // A text compared with a number converts to the number.
      if (a.st.kind == SqlType::Text && b.st.isNumber() && b.st.kind != SqlType::Number) a = ToNumber(std::move(a), b.st);
      if (b.st.kind == SqlType::Text && a.st.isNumber() && a.st.kind != SqlType::Number) b = ToNumber(std::move(b), a.st);
      // Texts compare without regard to case and trailing blanks, also a text that a function
      // made (LTRIM(RTRIM(Codigo)) = 'a') and two literals ('abc' = 'ABC  '). A bare column
      // brings its own collation.
      if ((a.type == Type::Text || b.type == Type::Text) && a.type != Type::Date && b.type != Type::Date) {
        if (!pg()) {
          if (!a.column && !b.column) b = TextComparand(std::move(b));
        } else {
          // PostgreSQL: as bpchar, which ignores trailing blanks; the columns' collation, which
          // ignores case, where no column brings it.
          const bool columns = a.column || b.column;
          auto value = [](const Expr& e) {
            return e.seq.size() == 1 && (e.seq[0].isLeaf(Tok::Param) || e.seq[0].isLeaf(Tok::Variable));
          };
          // A literal beside a column stays bare, since the column brings its type and collation.
          // With no column it is wrapped: 'abc' = 'ABC  ' becomes CAST('abc' AS BPCHAR) =
          // CAST('ABC  ' AS BPCHAR) COLLATE qx_ci. Parameters and variables are not wrapped in
          // either case.
          const bool wrapA = !a.column && !value(a) && (!a.literal || !columns);
          const bool wrapB = !b.column && !value(b) && (!b.literal || !columns);
          if (wrapA) a = PgText(std::move(a));
          if (wrapB) b = PgText(std::move(b));
          // A computed text may carry the deterministic collation its function worked in.
          if (wrapA || wrapB) b = TextComparand(std::move(b));
        }
      }
      a = Wrap(Cat(std::move(a.seq), Seq{op}, std::move(b.seq)), Type::Unknown);
      a.primary = false;
      continue;
    }
    const bool negated = t.is("NOT") && i + 1 < in.size() &&
                         (in[i + 1].is("LIKE") || in[i + 1].is("IN") || in[i + 1].is("BETWEEN"));
    const size_t k = negated ? i + 1 : i;
    if (in[k].is("LIKE")) {
      // The space before the first word of the operator, NOT when there is one, because `Like`
      // writes NOT LIKE as one piece of text.
      const QString lead = t.lead;
      i = k + 1;
      Expr pattern = ParseAdditive(in, i);
      std::optional<Expr> escape;
      if (i < in.size() && in[i].is("ESCAPE")) {
        ++i;
        escape = ParseAdditive(in, i);
      }
      a = Like(std::move(a), std::move(pattern), std::move(escape), negated, lead);
      continue;
    }
    if (in[k].is("IN") && k + 1 < in.size() && in[k + 1].isGroup()) {
      // A column on the left brings its own collation; a computed text or a literal gets it
      // written out, so that the list is matched by the same rules as "=".
      if (a.type == Type::Text && !a.column) {
        if (pg()) {
          a = TextComparand(PgText(std::move(a)));
        } else {
          a = TextComparand(std::move(a));
        }
      }
      Seq op = Slice(in, i, k + 1);
      Seq items = in[k + 1].kids;
      // The literals are marked before `Clauses` reads the list, which has no way to know what
      // stands left of the IN. A date on the left makes them dates, a text on the left keeps them
      // as texts.
      for (Node& item : items) {
        if (!item.isLeaf(Tok::String)) continue;
        if (a.type == Type::Date) item.dateLiteral = true;
        if (a.type == Type::Text) item.keepLiteral = true;
      }
      Node g = WithKids(in[k + 1], Clauses(items));
      i = k + 2;
      a = Wrap(Cat(std::move(a.seq), std::move(op), Seq{std::move(g)}), Type::Unknown);
      a.primary = false;
      continue;
    }
    if (in[k].is("BETWEEN")) {
      Seq op = Slice(in, i, k + 1);
      i = k + 1;
      // The bounds are read below the level of AND, so the AND between them is left for the test
      // below instead of joining the low bound to what follows.
      Expr lo = ParseAdditive(in, i);
      if (i >= in.size() || !in[i].is("AND")) Fail(QStringLiteral("Incorrect syntax near 'BETWEEN'."));
      Seq andOp{in[i++]};
      Expr hi = ParseAdditive(in, i);
      ByContext(lo, a);
      ByContext(hi, a);
      a = Wrap(Cat(std::move(a.seq), std::move(op), std::move(lo.seq), std::move(andOp), std::move(hi.seq)), Type::Unknown);
      a.primary = false;
      continue;
    }
    if (t.is("IS")) {
      size_t j = i + 1;
      if (j < in.size() && in[j].is("NOT")) ++j;
      if (j < in.size() && in[j].is("NULL")) {
        a = Wrap(Cat(std::move(a.seq), Slice(in, i, j + 1)), Type::Unknown);
        a.primary = false;
        i = j + 1;
        continue;
      }
    }
    // No predicate of this level. i still points at the node, and the caller goes on from there.
    break;
  }
  return a;
}

Expr Translator::ParseAdditive(const Seq& in, size_t& i) {
  Expr a = ParseMultiplicative(in, i);
  while (i < in.size() && (in[i].isOp("+") || in[i].isOp("-") || in[i].isOp("&") || in[i].isOp("|") ||
                           in[i].isOp("^"))) {
    // Copied from the input, as its lead and its sign are needed after i has moved on.
    const Node op = in[i++];
    Expr b = ParseMultiplicative(in, i);
    if (op.isOp("+")) {
      a = Plus(std::move(a), std::move(b), op.lead);
    } else if (op.isOp("-")) {
      a = Minus(std::move(a), std::move(b), op);
    } else {
      // & | ^ over whole numbers.
      a = Wrap(Cat(std::move(a.seq), Seq{op}, std::move(b.seq)), Type::Numeric);
      a.primary = false;
    }
  }
  return a;
}

Expr Translator::ParseMultiplicative(const Seq& in, size_t& i) {
  Expr a = ParseUnary(in, i);
  while (i < in.size() && (in[i].isOp("*") || in[i].isOp("/") || in[i].isOp("%"))) {
    const Node op = in[i++];
    Expr b = ParseUnary(in, i);
    a = Arith(std::move(a), std::move(b), op);
  }
  return a;
}

Expr Translator::ParseUnary(const Seq& in, size_t& i) {
  if (i < in.size() && (in[i].isOp("-") || in[i].isOp("+") || in[i].isOp("~"))) {
    Seq op{in[i++]};
    Expr e = ParseUnary(in, i);
    // A plus sign leaves the type as it is; minus and ~ make a number of anything but NULL. The
    // exact kind is kept below for numbers, so -Qty is as whole as Qty.
    const Type t = op[0].isOp("+") ? e.type : (e.type == Type::Null ? Type::Null : Type::Numeric);
    const SqlType st = e.st;
    Expr r = Wrap(Cat(std::move(op), std::move(e.seq)), t);
    if (st.isNumber() || st.kind == SqlType::Null) r.st = st;
    return r;
  }
  return ParsePrimary(in, i, false);
}

Expr Translator::ParsePrimary(const Seq& in, size_t& i, bool tableContext) {
  if (i >= in.size()) Fail(QStringLiteral("Incorrect syntax near the end of the statement."));
  const Node& n = in[i];
  Expr e;
  // Text nodes are output an earlier pass has already written for the engine, such as a row
  // identity, so they pass through without being read.
  if (n.kind == Node::Text) {
    ++i;
    e = Wrap(Seq{n}, Type::Unknown);
  } else if (n.isGroup()) {
    ++i;
    // A subquery, an empty pair and a list are not one expression and go to `Clauses`. What
    // remains is parsed as a single expression, so that (Price * 2) keeps its type for the
    // operator around it. If that does not use up the contents, they are read again as clauses.
    const bool subquery = !n.kids.empty() && (n.kids[0].is("SELECT") || n.kids[0].is("WITH"));
    if (subquery || n.kids.empty() || ListOf(n.kids)) {
      firstItems_.clear();
      e = Wrap(Seq{WithKids(n, Clauses(n.kids))}, Type::Unknown);
      // A subquery of one column has that column's type.
      if (subquery && firstItems_.size() == 1) {
        e.st = firstItems_[0];
        e.type = CoarseType(e.st);
      }
    } else {
      size_t k = 0;
      Expr inner = ParseExpr(n.kids, k);
      if (k == n.kids.size()) {
        const SqlType t = inner.st;
        e = Typed(Seq{WithKids(n, std::move(inner.seq))}, t);
        e.type = inner.type;
      } else {
        e = Wrap(Seq{WithKids(n, Clauses(n.kids))}, Type::Unknown);
      }
    }
  } else if (n.isLeaf(Tok::String)) {
    ++i;
    e = Wrap(Seq{n}, Type::Text);
    e.literal = true;
  } else if (n.isLeaf(Tok::Number)) {
    ++i;
    e = Typed(Seq{n}, typing::OfNumberLiteral(n.tok.value));
  } else if (n.isLeaf(Tok::Global)) {
    ++i;
    const QString g = n.tok.upper();
    // Both engines' forms report the key the connection inserted last. @@ROWCOUNT has a
    // counterpart on SQLite only and otherwise passes through unchanged.
    if (g == QLatin1StringView("@@IDENTITY")) {
      e = Wrap(Seq{MakeText(pg() ? QStringLiteral("qx_lastval()") : QStringLiteral("last_insert_rowid()"), n.lead)},
               Type::Numeric);
    } else if (g == QLatin1StringView("@@ROWCOUNT") && !pg()) {
      e = Wrap(Seq{MakeText(QStringLiteral("changes()"), n.lead)}, Type::Numeric);
    } else {
      e = Wrap(Seq{n}, Type::Unknown);
    }
  } else if (n.isWord() && !n.synthetic && !tableContext) {
    const QString upper = n.tok.upper();
    if (upper == QLatin1StringView("CASE")) {
      e = ParseCase(in, i);
    } else if (upper == QLatin1StringView("NULL")) {
      ++i;
      e = Wrap(Seq{n}, Type::Null);
    } else if (upper == QLatin1StringView("CURRENT_TIMESTAMP")) {
      ++i;
      e = Wrap(Seq{MakeText(Now(), n.lead)}, Type::Date);
    } else if (i + 1 < in.size() && in[i + 1].isGroup() &&
               (!IsStopWord(n) || upper == QLatin1StringView("LEFT") || upper == QLatin1StringView("RIGHT"))) {
      const Node& group = in[i + 1];
      i += 2;
      // The parenthesis holds a query, not arguments; split at its commas the select list would
      // fall apart.
      if (upper == QLatin1StringView("EXISTS")) {
        e = Wrap(Seq{n, WithKids(group, Clauses(group.kids))}, Type::Unknown);
      } else {
        // `Function` gets each argument twice, as written and as translated. When it returns
        // nothing, the call is written under its own name with the translated arguments.
        const std::vector<Seq> raw = SplitCommas(group.kids);
        std::vector<Expr> args;
        args.reserve(raw.size());
        for (const Seq& r : raw) args.push_back(ParseArgOf(*this, r));
        if (auto f = Function(upper, raw, args)) {
          e = std::move(*f);
          if (!e.seq.empty()) e.seq.front().lead = n.lead;
        } else {
          std::vector<Seq> parts;
          for (Expr& a : args) parts.push_back(a.seq);
          Node g = WithKids(group, JoinCommas(parts));
          if (!g.kids.empty()) g.kids.front().lead = group.kids.empty() ? QString() : group.kids.front().lead;
          // MIN, MAX and ABS give back a value of their argument's type, so its precision and
          // scale are carried on to the arithmetic around the call.
          const bool keepsType = (upper == QLatin1StringView("MIN") || upper == QLatin1StringView("MAX") ||
                                  upper == QLatin1StringView("ABS")) && args.size() == 1;
          Type t = Type::Unknown;
          if (upper == QLatin1StringView("COUNT") || upper == QLatin1StringView("SUM") ||
              upper == QLatin1StringView("AVG") || upper == QLatin1StringView("ABS") ||
              upper == QLatin1StringView("FLOOR") || upper == QLatin1StringView("CEILING") ||
              upper == QLatin1StringView("SIGN") || upper == QLatin1StringView("POWER") ||
              upper == QLatin1StringView("SQRT") || upper == QLatin1StringView("ROW_NUMBER"))
            t = Type::Numeric;
          else if ((upper == QLatin1StringView("MIN") || upper == QLatin1StringView("MAX")) && args.size() == 1)
            t = args[0].type;
          else if (upper == QLatin1StringView("LTRIM") || upper == QLatin1StringView("RTRIM") ||
                   upper == QLatin1StringView("UPPER") || upper == QLatin1StringView("LOWER") ||
                   upper == QLatin1StringView("TRIM"))
            t = Type::Text;
          e = Wrap(Seq{n, g}, t);
          if (keepsType) e.st = args[0].st;
          if (upper == QLatin1StringView("COUNT") || upper == QLatin1StringView("ROW_NUMBER")) e.st = {SqlType::Int};
          if ((upper == QLatin1StringView("FLOOR") || upper == QLatin1StringView("CEILING")) && args.size() == 1) {
            e.st = args[0].st;
            // FLOOR and CEILING of a decimal(9,2) leave no decimals: the result keeps precision 9
            // and gets scale 0.
            if (e.st.kind == SqlType::Decimal) e.st.scale = 0;
          }
        }
        if (i + 1 < in.size() && in[i].is("OVER") && in[i + 1].isGroup()) {
          e.seq.push_back(in[i]);
          e.seq.push_back(WithKids(in[i + 1], Clauses(in[i + 1].kids)));
          i += 2;
        }
      }
    } else {
      const size_t end = std::max(ChainEnd(in, i), i + 1);
      e = Typed(Slice(in, i, end), TypeOfColumn(Slice(in, i, end)));
      e.column = true;
      i = end;
    }
  } else if (IsNameLike(n)) {
    const size_t end = std::max(ChainEnd(in, i), i + 1);
    e = Typed(Slice(in, i, end), tableContext ? SqlType{} : TypeOfColumn(Slice(in, i, end)));
    e.column = !tableContext;
    i = end;
  } else if (n.isLeaf(Tok::Variable)) {
    // `ChainEnd` returns i for a variable, which is no name; the maximum makes sure that at least
    // this node is taken.
    const size_t end = std::max(ChainEnd(in, i), i + 1);
    e = Wrap(Slice(in, i, end), Type::Unknown);
    i = end;
  } else {
    ++i;
    e = Wrap(Seq{n}, Type::Unknown);
  }
  // COLLATE binds to the primary in front of it.
  while (i + 1 < in.size() && in[i].is("COLLATE")) {
    e.seq.push_back(in[i]);
    e.seq.push_back(in[i + 1]);
    i += 2;
  }
  return e;
}

Expr Translator::ParseCase(const Seq& in, size_t& i) {
  Seq out{in[i++]};
  auto take = [&](const char* kw) {
    if (i >= in.size() || !in[i].is(kw))
      Fail(QStringLiteral("Incorrect syntax near 'CASE': %1 expected.").arg(QLatin1StringView(kw)));
    out.push_back(in[i++]);
  };
  // CASE Kind WHEN 1 …: the value to compare, absent when a WHEN follows at once.
  if (i < in.size() && !in[i].is("WHEN")) Append(out, ParseExpr(in, i).seq);
  std::optional<Type> type;
  std::optional<SqlType> st;
  auto result = [&] {
    Expr r = ParseExpr(in, i);
    // Each THEN and the ELSE go through here, so the type of the whole is merged from all the
    // results and not taken from the first.
    type = type ? Merge(*type, r.type) : r.type;
    st = st ? typing::Higher(*st, r.st) : r.st;
    Append(out, r.seq);
  };
  // Reached only when no WHEN stands here, so this call raises the syntax error. A CASE therefore
  // has at least one branch.
  if (i >= in.size() || !in[i].is("WHEN")) take("WHEN");
  while (i < in.size() && in[i].is("WHEN")) {
    out.push_back(in[i++]);
    Append(out, ParseExpr(in, i).seq);
    take("THEN");
    result();
  }
  if (i < in.size() && in[i].is("ELSE")) {
    out.push_back(in[i++]);
    result();
  }
  take("END");
  Expr r = Wrap(std::move(out), type.value_or(Type::Unknown));
  // The merged exact type wins over the one `Wrap` derived from the coarse type, unless it is
  // unknown.
  if (st && st->kind != SqlType::Unknown) r.st = *st;
  return r;
}

Expr Translator::Plus(Expr a, Expr b, const QString& opLead) {
  if (a.literal) a.seq.front().keepLiteral = true;
  if (b.literal) b.seq.front().keepLiteral = true;
  const Node plus = MakeText(QStringLiteral("+"), opLead);
  // Numbers add; a text beside a number converts to that number (SQL Server's precedence).
  auto numberOrText = [](const SqlType& t) { return t.isNumber() || t.kind == SqlType::Text || t.kind == SqlType::Null; };
  // At least one side must be a number of a definite kind. Then Qty + '3' with a whole-number Qty
  // is an addition, as on SQL Server, and not a joining of texts.
  const bool known = (a.st.isNumber() && a.st.kind != SqlType::Number) || (b.st.isNumber() && b.st.kind != SqlType::Number);
  if (known && numberOrText(a.st) && numberOrText(b.st) && (a.st.isNumber() || b.st.isNumber())) {
    Node op = plus;
    // `Arith` picks the operation from the operator's token, and `plus` is a Text node without
    // one, so an operator node is built.
    op.kind = Node::Leaf;
    op.tok.type = Tok::Op;
    op.tok.text = op.tok.value = QStringLiteral("+");
    op.lead = opLead;
    return Arith(std::move(a), std::move(b), op);
  }
  if (a.type == Type::Numeric && b.type == Type::Numeric) {
    Expr r = Wrap(Cat(std::move(a.seq), Seq{plus}, std::move(b.seq)), Type::Numeric);
    r.primary = false;
    return r;
  }
  const bool dateAndNumber = (a.type == Type::Date && b.type == Type::Numeric) ||
                             (a.type == Type::Numeric && b.type == Type::Date);
  if (pg()) {
    // The schema's +(text, text) joins texts; numbers and timestamps add as usual.
    Type t = Type::Unknown;
    if (a.type == Type::Text && b.type == Type::Text) t = Type::Text;
    if (dateAndNumber) t = Type::Date;
    Expr r = Wrap(Cat(std::move(a.seq), Seq{plus}, std::move(b.seq)), t);
    r.primary = false;
    return r;
  }
  const QString lead = LeadOf(a.seq);
  if (dateAndNumber) {
    // The date may stand on either side. Due + 7 and 7 + Due both become datetime(Due, (7) || '
    // days').
    const Expr& d = a.type == Type::Date ? a : b;
    const Expr& n = a.type == Type::Date ? b : a;
    return Wrap(Cat(Seq{MakeText(QStringLiteral("datetime("), lead)}, Bare(d.seq), T(QStringLiteral(", (")), Bare(n.seq),
                     T(QStringLiteral(") || ' days')"))),
                Type::Date);
  }
  if (a.type == Type::Text && b.type == Type::Text) {
    auto operand = [](const Expr& x) {
      // A joined operand gets parentheses: with three text columns, A + B + C becomes (A || B) ||
      // C.
      return x.primary ? Bare(x.seq) : Cat(T(QStringLiteral("(")), Bare(x.seq), T(QStringLiteral(")")));
    };
    Expr r = Wrap(Cat(WithLead(operand(a), lead), T(QStringLiteral(" || ")), operand(b)), Type::Text);
    r.primary = false;
    return r;
  }
  // With a type missing, whether to add or to join cannot be settled while translating, so both
  // values go to `qx_plus` when the statement runs.
  return Wrap(Cat(Seq{MakeText(QStringLiteral("qx_plus("), lead)}, Bare(a.seq), T(QStringLiteral(", ")), Bare(b.seq),
                   T(QStringLiteral(")"))),
              Type::Unknown);
}

Expr Translator::Minus(Expr a, Expr b, const Node& op) {
  if (a.type != Type::Date && b.type != Type::Date) return Arith(std::move(a), std::move(b), op);
  // The days are negated as a whole: Due - 7 becomes datetime(Due, (-(7)) || ' days'). The inner
  // parentheses keep the sign right for a computed number of days.
  if (!pg() && a.type == Type::Date && b.type == Type::Numeric) {
    return Wrap(Cat(Seq{MakeText(QStringLiteral("datetime("), LeadOf(a.seq))}, Bare(a.seq), T(QStringLiteral(", (-(")),
                     Bare(b.seq), T(QStringLiteral(")) || ' days')"))),
                Type::Date);
  }
  const Type rt = a.type == Type::Date ? Type::Date : Type::Numeric;
  Expr r = Wrap(Cat(std::move(a.seq), Seq{op}, std::move(b.seq)), rt);
  r.primary = false;
  return r;
}


Expr Translator::Exact(Expr e, SqlType t) {
  // Types without a fixed scale need no rounding; only the expression's type changes. For an exact
  // type with precision 19 and scale 4 the result is CAST(… AS NUMERIC(19,4)) on PostgreSQL and
  // qx_dec(…, 4) on SQLite.
  if (!t.isExact()) {
    e.st = t;
    e.type = CoarseType(t);
    return e;
  }
  const QString lead = LeadOf(e.seq);
  Seq out;
  if (pg()) {
    out = Cat(Seq{MakeText(QStringLiteral("CAST("), lead)}, Bare(std::move(e.seq)),
              T(QStringLiteral(" AS NUMERIC(%1,%2))").arg(t.precision).arg(t.scale)));
  } else {
    // The driver's exact rounding to the result's scale: the stored value is the one of the
    // decimal text with that many decimals.
    out = Cat(Seq{MakeText(QStringLiteral("qx_dec("), lead)}, Bare(std::move(e.seq)), T(QStringLiteral(", %1)").arg(t.scale)));
  }
  return Typed(std::move(out), t);
}

Expr Translator::ToNumber(Expr e, SqlType t) {
  QString target;
  if (t.isInteger()) {
    target = t.kind == SqlType::BigInt ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
  } else if (t.isExact()) {
    // NUMERIC without precision keeps all the decimals the text has; `Arith` rounds after the
    // calculation, through `Exact`, and not before it.
    target = pg() ? QStringLiteral("NUMERIC") : QStringLiteral("REAL");
  } else {
    target = pg() ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
  }
  const QString lead = LeadOf(e.seq);
  Seq body = Bare(std::move(e.seq));
  if (!pg()) {
    // The driver's reading, which refuses a text that is no number (error 245).
    return Typed(Cat(Seq{MakeText(QStringLiteral("qx_num("), lead)}, body,
                     T(t.isInteger() ? QStringLiteral(", 1)") : QStringLiteral(", 0)"))),
                 t);
  }
  // SQL Server reads the text without its surrounding blanks.
  body = Cat(T(QStringLiteral("TRIM(")), body, T(QStringLiteral(")")));
  return Typed(Cat(Seq{MakeText(QStringLiteral("CAST("), lead)}, body, T(QStringLiteral(" AS %1)").arg(target))), t);
}

void Translator::ByContext(Expr& literal, const Expr& other) {
  // Does nothing unless the first argument is a string literal standing alone, so callers can pass
  // the two operands in either order. When the other side's type is not known, neither mark is
  // set.
  if (!literal.literal || literal.seq.empty() || !literal.seq.front().isLeaf(Tok::String)) return;
  if (other.st.kind == SqlType::DateTime || other.type == Type::Date) {
    literal.seq.front().dateLiteral = true;
  } else if (other.st.kind == SqlType::Text) {
    literal.seq.front().keepLiteral = true;
  }
}

Expr Translator::Arith(Expr a, Expr b, const Node& op) {
  const QChar c = op.tok.text.isEmpty() ? QChar(u'+') : op.tok.text[0];
  const SqlType t = typing::Arithmetic(static_cast<char>(c.unicode()), a.st, b.st);
  // Without a definite result type there is no scale to round to, so the operation is written as
  // it stands.
  if (t.kind == SqlType::Unknown || t.kind == SqlType::Number) {
    Expr r = Wrap(Cat(std::move(a.seq), Seq{op}, std::move(b.seq)), Type::Numeric);
    r.primary = false;
    return r;
  }
  // A text operand is converted to the type of the result, not to that of the other operand. The
  // type is worked out first because the conversion changes `st`.
  if (a.st.kind == SqlType::Text) a = ToNumber(std::move(a), t);
  if (b.st.kind == SqlType::Text) b = ToNumber(std::move(b), t);
  Seq body;
  if (!pg() && c == u'/' && !t.isInteger()) {
    // SQLite divides two whole values as integers: a money or decimal holding 21 divided by 2
    // is 10.5 on SQL Server.
    body = Cat(Seq{MakeText(QStringLiteral("CAST("), LeadOf(a.seq))}, Bare(std::move(a.seq)), T(QStringLiteral(" AS REAL)")),
               Seq{op}, std::move(b.seq));
  } else if (pg() && c == u'/' && t.isExact()) {
    // PostgreSQL keeps the operands' type for numeric division; SQL Server's scale comes after.
    body = Cat(Seq{MakeText(QStringLiteral("CAST("), LeadOf(a.seq))}, Bare(std::move(a.seq)), T(QStringLiteral(" AS NUMERIC)")),
               Seq{op}, std::move(b.seq));
  } else {
    body = Cat(std::move(a.seq), Seq{op}, std::move(b.seq));
  }
  if (!t.isExact()) {
    Expr r = Typed(std::move(body), t);
    r.primary = false;
    return r;
  }
  Expr inner = Typed(std::move(body), t);
  inner.primary = false;
  return Exact(std::move(inner), t);
}

// An empty type means not known, and the callers then leave the expression alone. Without a
// catalog this is the answer for each column.
SqlType Translator::TypeOfColumn(const Seq& chain) const {
  if (!catalog_ || chain.empty() || scopes_.empty()) return {};
  const Node& last = chain.back();
  if (!IsNameLike(last)) return {};
  const QString col = last.tok.value.toUpper();
  QString qualifier;
  // In o.Id the nodes are o, the dot and Id, so the qualifier is the third from the end. It also
  // picks the table from a longer chain.
  if (chain.size() >= 3 && IsNameLike(chain[chain.size() - 3])) qualifier = chain[chain.size() - 3].tok.value.toUpper();
  // From the innermost query outwards, so that a correlated subquery finds the outer query's
  // columns but its own tables come first. Within a query the first table that has the column
  // decides.
  for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
    for (const ScopeTable& t : *scope) {
      if (!qualifier.isEmpty() && t.alias != qualifier && t.table != qualifier) continue;
      if (!t.columns) continue;
      for (const CatalogColumn& c : *t.columns)
        if (c.name == col) return c.type;
    }
  }
  return {};
}

void Translator::PushScope(const Seq& in) {
  std::vector<ScopeTable> tables;
  auto add = [&](size_t k) {
    // A derived table has no entry in the catalog, so its columns stay without a type.
    if (k >= in.size() || in[k].isGroup()) return;
    auto item = ReadFromItem(in, k);
    if (!item) return;
    ScopeTable t;
    t.table = item->tableName;
    t.alias = item->alias.isEmpty() ? item->tableName : item->alias;
    t.columns = catalog_->Columns(t.table);
    tables.push_back(std::move(t));
  };
  if (catalog_) {
    bool inFrom = false;
    for (size_t k = 0; k < in.size(); ++k) {
      const Node& n = in[k];
      // `inFrom` tells the comma between two tables from the commas of a select list or an ORDER
      // BY, behind which no table stands.
      if (n.is("FROM") || n.is("JOIN") || n.is("INTO") || (k == 0 && n.is("UPDATE"))) {
        inFrom = true;
        add(k + 1);
      } else if (n.isComma() && inFrom) {
        add(k + 1);
      } else if (n.is("WHERE") || n.is("GROUP") || n.is("ORDER") || n.is("HAVING") || n.is("SET") || n.is("ON") ||
                 n.is("UNION") || n.is("SELECT") || n.is("VALUES") || n.is("EXCEPT") || n.is("INTERSECT")) {
        inFrom = false;
      }
    }
  }
  // Pushed even when it is empty or there is no catalog, because `Clauses` takes one scope off for
  // each query it enters. The entries hold pointers to the catalog's column lists, which must stay
  // valid until then.
  scopes_.push_back(std::move(tables));
}

namespace {

// "CAST(value AS NUMERIC(p,s))" in SQL Server text, for the translation to write.
Seq CastTo(const Seq& value, SqlType t) {
  // Written as nodes of a SQL Server CAST and not as finished text, so `Clauses`, which runs
  // later, translates the value inside together with the CAST.
  Seq kids = Bare(value);
  kids.push_back(MakeWord(QStringLiteral("AS")));
  kids.push_back(MakeWord(QStringLiteral("NUMERIC")));
  Seq args;
  Node p;
  p.kind = Node::Leaf;
  p.tok.type = Tok::Number;
  p.tok.text = p.tok.value = QString::number(t.precision);
  args.push_back(p);
  args.push_back(MakeComma());
  Node sc = p;
  sc.tok.text = sc.tok.value = QString::number(t.scale);
  args.push_back(sc);
  kids.push_back(MakeGroup(args, QString()));
  Node cast = MakeWord(QStringLiteral("CAST"), LeadOf(value));
  cast.synthetic = false;  // read as the function it is
  return Seq{cast, MakeGroup(kids, QString())};
}

bool NeedsRounding(const Seq& value, const SqlType& t) {
  // A single literal, NULL, a parameter or a plain column is stored as it is (a literal with
  // more decimals than the column keeps is rounded by the engine's cast below).
  if (value.size() == 1) {
    const Node& n = value[0];
    if (n.isLeaf(Tok::Number)) {
      // For a column of scale 2, 3.14159 has 7 characters with the point at 1, so 7 - 1 - 1 = 5
      // decimals and needs rounding; 3.5 has one and does not.
      const qsizetype point = n.tok.value.indexOf(u'.');
      return point >= 0 && n.tok.value.size() - point - 1 > t.scale;
    }
    return false;
  }
  // A name such as o.Price is walked to its end and stored as it is. Anything left over, as in
  // Price * 2, makes the value a computed one.
  size_t k = 0;
  while (k < value.size() && (IsNameLike(value[k]) || value[k].isDot())) ++k;
  return k != value.size();
}

}  // namespace

// Belongs between the two other passes. `Reshape` has by then put in the INTO and cut the
// qualifiers off the assigned columns, and `Clauses` still has to read the marks and translate the
// CASTs written here. A table the catalog does not know leaves the statement unchanged.
void Translator::Assignments(Seq& seq) {
  if (!catalog_ || seq.empty()) return;
  auto columnsOf = [&](size_t at) -> const std::vector<CatalogColumn>* {
    auto item = ReadFromItem(seq, at);
    return item ? catalog_->Columns(item->tableName) : nullptr;
  };
  auto find = [](const std::vector<CatalogColumn>* cols, const QString& name) -> const CatalogColumn* {
    if (!cols) return nullptr;
    const QString upper = name.toUpper();
    for (const CatalogColumn& c : *cols)
      if (c.name == upper) return &c;
    return nullptr;
  };
  // A value stored into a column of the type: a date-shaped text stays a text in a text column
  // and is a date in a date column; on SQLite, a computed decimal is rounded to the column's scale.
  auto assign = [&](Seq& value, const SqlType& t) {
    if (value.size() == 1 && value[0].isLeaf(Tok::String)) {
      if (t.kind == SqlType::DateTime) value[0].dateLiteral = true;
      if (t.kind == SqlType::Text) value[0].keepLiteral = true;
      return;
    }
    if (!pg() && t.isExact() && NeedsRounding(value, t)) value = CastTo(value, t);
  };
  if (seq[0].is("INSERT")) {
    size_t k = 1;
    if (k < seq.size() && seq[k].is("INTO")) ++k;
    const auto* cols = columnsOf(k);
    if (!cols) return;
    k = ChainEnd(seq, k);
    std::vector<const CatalogColumn*> targets;
    if (k < seq.size() && seq[k].isGroup()) {
      for (const Seq& c : SplitCommas(seq[k].kids)) {
        // An unknown column is kept as a null entry, so that the positions still match those of
        // the values.
        const CatalogColumn* cc = c.empty() ? nullptr : find(cols, c.back().tok.value);
        targets.push_back(cc);
      }
      ++k;
    } else {
      // Without a column list the values go to the table's columns in the catalog's order.
      for (const CatalogColumn& c : *cols) targets.push_back(&c);
    }
    if (k < seq.size() && seq[k].is("SELECT")) {
      // INSERT … SELECT: the select list's items go to the columns in order.
      size_t end = k + 1;
      while (end < seq.size() && !seq[end].is("FROM") && !seq[end].is("UNION")) ++end;
      std::vector<Seq> items = SplitCommas(Slice(seq, k + 1, end));
      for (size_t v = 0; v < items.size() && v < targets.size(); ++v) {
        // A CAST around the whole item would take the AS and the alias into its parentheses, so
        // items with an alias are left alone.
        const bool aliased = std::any_of(items[v].begin(), items[v].end(), [](const Node& n) { return n.is("AS"); });
        if (!targets[v] || aliased) continue;
        const QString lead = LeadOf(items[v]);
        assign(items[v], targets[v]->type);
        items[v] = WithLead(std::move(items[v]), lead.isEmpty() ? QStringLiteral(" ") : lead);
      }
      Seq joined = JoinCommas(items);
      if (!joined.empty() && k + 1 < seq.size()) joined.front().lead = seq[k + 1].lead;
      seq = Cat(Slice(seq, 0, k + 1), std::move(joined), Slice(seq, end, seq.size()));
      return;
    }
    if (k >= seq.size() || !seq[k].is("VALUES")) return;
    // Each parenthesis behind VALUES is one row, so an insertion of several rows has them all
    // treated. Values beyond the known columns stay as they are.
    for (size_t r = k + 1; r < seq.size(); ++r) {
      if (!seq[r].isGroup()) continue;
      std::vector<Seq> values = SplitCommas(seq[r].kids);
      bool changed = false;
      for (size_t v = 0; v < values.size() && v < targets.size(); ++v) {
        if (!targets[v]) continue;
        assign(values[v], targets[v]->type);
        changed = true;
      }
      if (changed) {
        const QString lead = seq[r].kids.empty() ? QString() : seq[r].kids.front().lead;
        Seq joined = JoinCommas(values);
        if (!joined.empty()) joined.front().lead = lead;
        seq[r] = WithKids(seq[r], std::move(joined));
      }
    }
    return;
  }
  if (seq[0].is("UPDATE")) {
    const auto* cols = columnsOf(1);
    if (!cols) return;
    const size_t set = Find(seq, 1, [](const Node& n) { return n.is("SET"); });
    if (set == seq.size()) return;
    size_t end = set + 1;
    while (end < seq.size() && !seq[end].is("FROM") && !seq[end].is("WHERE")) ++end;
    std::vector<Seq> items = SplitCommas(Slice(seq, set + 1, end));
    for (Seq& it : items) {
      // An assignment has at least three nodes: column, "=" and value.
      if (it.size() < 3) continue;
      const size_t eq = ChainEnd(it, 0);
      if (eq >= it.size() || !it[eq].isOp("=")) continue;
      const CatalogColumn* c = find(cols, it[eq - 1].tok.value);
      if (!c) continue;
      Seq value = Slice(it, eq + 1, it.size());
      // `assign` may replace the value by a CAST, so the space before it is remembered and put
      // back; without one a blank is used.
      const QString lead = LeadOf(value);
      assign(value, c->type);
      value = WithLead(std::move(value), lead.isEmpty() ? QStringLiteral(" ") : lead);
      it = Cat(Slice(it, 0, eq + 1), std::move(value));
    }
    Seq joined = JoinCommas(items);
    if (!joined.empty()) joined.front().lead = seq[set + 1].lead;
    seq = Cat(Slice(seq, 0, set + 1), std::move(joined), Slice(seq, end, seq.size()));
  }
}

// Writes the recorded types as a comment in front of the SELECT, one entry per result column with
// ";" between. A column of unknown type leaves its entry empty, so the positions still count.
QString Translator::TypeMark() const {
  // One "*" stands for the columns it brings (typed by their tables); with two, which column is
  // which is not known here.
  if (starAt_.size() > 1 || results_.empty()) return {};
  QString mark = QStringLiteral("/*qxt ");
  bool any = false;
  for (size_t k = 0; k < results_.size(); ++k) {
    if (k > 0) mark += u';';
    const QString d = !starAt_.empty() && starAt_.front() == k ? QStringLiteral("*") : results_[k].Declared();
    // A mark that holds nothing but stars and empty entries tells no type, so none is written.
    any = any || (!d.isEmpty() && d != QLatin1StringView("*"));
    mark += d;
  }
  if (!any) return {};
  return mark + QStringLiteral("*/ ");
}

namespace {

// SQL Server's LIKE pattern as an anchored POSIX expression; character classes keep their meaning.
QString LikeToRegex(const QString& pattern, QChar escape) {
  // 'A[0-9]%' gives ^A[0-9].*$. The anchors are needed because LIKE matches the whole value while
  // a regular expression finds a match anywhere in it.
  QString out = QStringLiteral("^");
  auto literal = [&](QChar c) {
    static const QString special = QStringLiteral(".^$*+?()[]{}|\\");
    if (special.contains(c)) out += u'\\';
    out += c;
  };
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    // Behind the escape character the next one stands for itself: with "!" as escape, '100!%'
    // gives ^100%$. An escape at the very end has nothing to act on and falls through to the other
    // cases.
    if (!escape.isNull() && c == escape && i + 1 < pattern.size()) {
      literal(pattern[++i]);
    } else if (c == u'%') {
      out += QStringLiteral(".*");
    } else if (c == u'_') {
      out += u'.';
    } else if (c == u'[') {
      // The search starts two characters on, so a "]" right behind the "[" belongs to the class:
      // '[]]' gives [\]].
      const qsizetype close = pattern.indexOf(u']', i + 2);
      if (close < 0) {
        literal(c);
        continue;
      }
      QString cls = pattern.mid(i + 1, close - i - 1);
      out += u'[';
      qsizetype k = 0;
      if (cls.startsWith(u'^')) {
        out += u'^';
        k = 1;
      }
      for (; k < cls.size(); ++k) {
        // These three would end the class, open another or start an escape in PostgreSQL's
        // expressions, so inside the brackets they are written with a backslash.
        if (cls[k] == u'\\' || cls[k] == u'[' || cls[k] == u']') out += u'\\';
        out += cls[k];
      }
      out += u']';
      i = close;
    } else {
      literal(c);
    }
  }
  out += u'$';
  return out;
}

}  // namespace

Expr Translator::Like(Expr a, Expr pattern, std::optional<Expr> escape, bool negated, const QString& lead) {
  // A pattern or an escape character is text whatever it looks like; a pattern shaped like a date
  // must not be rewritten as one.
  if (pattern.literal) pattern.seq.front().keepLiteral = true;
  if (escape && escape->literal) escape->seq.front().keepLiteral = true;
  const QString notWord = negated ? QStringLiteral("NOT ") : QString();
  if (!pg()) {
    // The SQLite driver's like() has SQL Server's rules (case, classes, trailing blanks).
    Seq out = Cat(a.seq, Seq{MakeText(notWord + QStringLiteral("LIKE"), lead.isEmpty() ? QStringLiteral(" ") : lead)},
                   WithLead(pattern.seq, QStringLiteral(" ")));
    if (escape) Append(out, Cat(T(QStringLiteral(" ESCAPE")), WithLead(escape->seq, QStringLiteral(" "))));
    Expr r = Wrap(out, Type::Unknown);
    r.primary = false;
    return r;
  }
  // PostgreSQL refuses LIKE on the case-insensitive collation of the columns: the match runs on
  // the deterministic ICU collation "und-x-icu" as its ILIKE does it there (the value and the
  // pattern lowered under that collation, then matched as they are), or with ~* for character
  // classes. Written out, the pattern is lowered once per statement instead of once per row; a
  // column's value all in ASCII (as many bytes as characters, no trailing blank) lowers the same
  // under the C collation, at a small part of the cost. SQL Server ignores the trailing blanks of
  // the matched value: read as bpchar, a text loses them. The pattern goes through like_escape,
  // with the escape character given or none (SQL Server has no default escape: a backslash is a
  // character).
  const QString aLead = LeadOf(a.seq);
  Seq out;
  if (pattern.literal && pattern.seq.front().tok.value.contains(u'[') &&
      (!escape || (escape->literal && escape->seq.front().tok.value.size() == 1))) {
    // A null QChar stands for "no escape given", which `LikeToRegex` tests for.
    const QChar esc = escape ? escape->seq.front().tok.value[0] : QChar();
    out = Cat(Seq{MakeText(QStringLiteral("RTRIM(CAST("), aLead)}, Bare(a.seq),
              T(QStringLiteral(" AS TEXT)) COLLATE \"und-x-icu\"")),
              T(negated ? QStringLiteral(" !~* ") : QStringLiteral(" ~* ")),
              T(QuoteString(LikeToRegex(pattern.seq.front().tok.value, esc))));
  } else {
    // Two casts, as the first one makes the trailing blanks meaningless and the second one drops
    // them, giving a text that lower and LIKE can work on.
    const Seq value = Cat(T(QStringLiteral("CAST(")), Bare(a.seq), T(QStringLiteral(" AS BPCHAR)")));
    const Seq text = Cat(T(QStringLiteral("CAST(")), value, T(QStringLiteral(" AS TEXT)")));
    if (a.column) {
      // A column is named again at no cost; any other operand is written once.
      out = Cat(T(QStringLiteral("(CASE WHEN octet_length(")), value, T(QStringLiteral(") = char_length(")), value,
                T(QStringLiteral(") THEN lower(")), text, T(QStringLiteral(" COLLATE \"C\") ELSE lower(")), text,
                T(QStringLiteral(" COLLATE \"und-x-icu\") COLLATE \"C\" END)")));
    } else {
      out = Cat(T(QStringLiteral("lower(")), text, T(QStringLiteral(" COLLATE \"und-x-icu\")")));
    }
    out.front().lead = aLead;
    // The CASE gives its value under "C" while the pattern names "und-x-icu", and PostgreSQL
    // refuses two different explicit collations in one expression. Naming the ICU one on the
    // outside makes the two sides agree.
    const QString collate = a.column ? QStringLiteral(" COLLATE \"und-x-icu\"") : QString();
    Append(out, Cat(T(collate + QStringLiteral(" ") + notWord + QStringLiteral("LIKE lower(like_escape(")),
                    Bare(pattern.seq), T(QStringLiteral(", ")), escape ? Bare(escape->seq) : T(QStringLiteral("''")),
                    T(QStringLiteral(") COLLATE \"und-x-icu\")"))));
  }
  Expr r = Wrap(out, Type::Unknown);
  r.primary = false;
  return r;
}

// ---------------------------------------------------------------------------------------------

QString Translator::Statement(const QString& sql) {
  std::vector<Token> tokens = Tokenize(sql);
  // Statements joined by ";" are translated one by one.
  std::vector<std::vector<Token>> parts(1);
  int depth = 0;
  for (Token& t : tokens) {
    if (t.type == Tok::LParen) ++depth;
    if (t.type == Tok::RParen) --depth;
    // A semicolon inside parentheses does not cut. The ones that do are dropped here, and the join
    // at the end writes them again.
    if (t.type == Tok::Semicolon && depth == 0) {
      parts.emplace_back();
      continue;
    }
    parts.back().push_back(std::move(t));
  }
  QStringList out;
  for (std::vector<Token>& p : parts) {
    // Empty parts, such as the one behind a closing semicolon, produce no output.
    if (p.empty()) continue;
    Seq seq = BuildTree(std::move(p));
    // Data definition has a translation of its own, and the query passes below are not run on it.
    if (auto ddl = DataDefinition(seq)) {
      out << Print(*ddl, eng_).trimmed();
      continue;
    }
    Reshape(seq, true);
    Assignments(seq);
    // Only SQLite results get the type mark, and only with a catalog to take types from and when
    // the SELECT is the sole part.
    const bool select = !seq.empty() && seq[0].is("SELECT") && parts.size() == 1 && !pg() && catalog_;
    markTypes_ = select;
    // The lists are filled while the statement is translated, so what an earlier part left is
    // cleared first.
    results_.clear();
    starAt_.clear();
    // Has to come before `TypeMark`, because it is `Clauses` that records the types the mark is
    // made of.
    const QString text = Print(Clauses(seq), eng_).trimmed();
    out << (select ? TypeMark() + text : text);
  }
  return out.join(QStringLiteral("; "));
}

}  // namespace ado::dialect::detail

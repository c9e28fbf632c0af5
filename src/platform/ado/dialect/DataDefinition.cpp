// SQL Server data definition (the suite's schema scripts) for SQLite and PostgreSQL: column types
// the drivers map back to ADO's, identities, keys, defaults and the case-insensitive text
// collation of each engine.
#include <QSet>

#include "platform/ado/dialect/Collations.h"
#include "platform/ado/dialect/Translator.h"

namespace ado::dialect::detail {

namespace {

[[noreturn]] void Fail(const QString& message) { throw TranslationError(message.toStdString()); }

void Append(Seq& out, const Seq& more) { out.insert(out.end(), more.begin(), more.end()); }

bool IsName(const Node& n) {
  return n.kind == Node::Leaf && (n.tok.type == Tok::Word || n.tok.type == Tok::Quoted);
}

Node Named(const Node& n, const QString& lead = QStringLiteral(" ")) {
  Node c = n;
  c.lead = lead;
  return c;
}

Seq K(const QString& text) { return Seq{MakeText(text, QStringLiteral(" "))}; }

// A name chain (table, schema.table) starting at i; returns its end.
size_t NameEnd(const Seq& s, size_t i) {
  if (i >= s.size() || !IsName(s[i])) return i;
  size_t j = i + 1;
  while (j + 1 < s.size() && s[j].isDot() && IsName(s[j + 1])) j += 2;
  return j;
}

Seq Chain(const Seq& s, size_t from, size_t to, const QString& lead = QStringLiteral(" ")) {
  Seq out(s.begin() + static_cast<std::ptrdiff_t>(from), s.begin() + static_cast<std::ptrdiff_t>(to));
  if (!out.empty()) out.front().lead = lead;
  return out;
}

QString LastName(const Seq& s, size_t from, size_t to) { return to > from ? s[to - 1].tok.value : QString(); }

struct ColumnType {
  QString sqlserver;  // upper case, as written
  std::optional<int> a, b;
  bool max = false;
};

bool IsText(const QString& t) {
  static const QSet<QString> text = {QStringLiteral("CHAR"), QStringLiteral("VARCHAR"), QStringLiteral("NCHAR"),
                                     QStringLiteral("NVARCHAR"), QStringLiteral("TEXT"), QStringLiteral("NTEXT"),
                                     QStringLiteral("SYSNAME"), QStringLiteral("UNIQUEIDENTIFIER")};
  return text.contains(t);
}

QString Args(const ColumnType& t) {
  if (t.max) return QStringLiteral("(MAX)");
  if (t.a && t.b) return QStringLiteral("(%1,%2)").arg(*t.a).arg(*t.b);
  if (t.a) return QStringLiteral("(%1)").arg(*t.a);
  return {};
}

// The column type declared for the engine.
QString MapType(const ColumnType& t, Engine engine, bool identity) {
  const QString& n = t.sqlserver;
  static const QSet<QString> known = {
      QStringLiteral("INT"), QStringLiteral("INTEGER"), QStringLiteral("SMALLINT"), QStringLiteral("TINYINT"),
      QStringLiteral("BIGINT"), QStringLiteral("BIT"), QStringLiteral("MONEY"), QStringLiteral("SMALLMONEY"),
      QStringLiteral("DECIMAL"), QStringLiteral("NUMERIC"), QStringLiteral("DEC"), QStringLiteral("FLOAT"),
      QStringLiteral("DOUBLE PRECISION"), QStringLiteral("REAL"), QStringLiteral("DATETIME"),
      QStringLiteral("DATETIME2"), QStringLiteral("SMALLDATETIME"), QStringLiteral("DATE"), QStringLiteral("TIME"),
      QStringLiteral("CHAR"), QStringLiteral("NCHAR"), QStringLiteral("VARCHAR"), QStringLiteral("NVARCHAR"),
      QStringLiteral("SYSNAME"), QStringLiteral("TEXT"), QStringLiteral("NTEXT"), QStringLiteral("IMAGE"),
      QStringLiteral("VARBINARY"), QStringLiteral("BINARY"), QStringLiteral("UNIQUEIDENTIFIER"), QStringLiteral("XML")};
  if (!known.contains(n)) Fail(QStringLiteral("Column type %1 is not supported on this database engine.").arg(n));
  if (engine == Engine::SQLite) {
    if (identity) return QStringLiteral("INTEGER");
    if (t.max) {
      if (n == QLatin1StringView("VARCHAR")) return QStringLiteral("TEXT");
      if (n == QLatin1StringView("NVARCHAR")) return QStringLiteral("NTEXT");
      return QStringLiteral("IMAGE");
    }
    if (n == QLatin1StringView("SYSNAME")) return QStringLiteral("NVARCHAR(128)");
    if (n == QLatin1StringView("DOUBLE PRECISION")) return QStringLiteral("FLOAT");
    // The declared name is what the SQLite driver maps back to an ADO type.
    return n + Args(t);
  }
  if (identity) {
    if (n == QLatin1StringView("BIGINT") || n == QLatin1StringView("NUMERIC") || n == QLatin1StringView("DECIMAL"))
      return QStringLiteral("BIGINT");
    if (n == QLatin1StringView("SMALLINT") || n == QLatin1StringView("TINYINT")) return QStringLiteral("SMALLINT");
    return QStringLiteral("INTEGER");
  }
  if (n == QLatin1StringView("INT") || n == QLatin1StringView("INTEGER")) return QStringLiteral("INTEGER");
  if (n == QLatin1StringView("BIGINT")) return QStringLiteral("BIGINT");
  if (n == QLatin1StringView("SMALLINT") || n == QLatin1StringView("TINYINT")) return QStringLiteral("SMALLINT");
  // bit: the program writes 0 and 1 and compares with = 1, which boolean refuses; a domain over
  // smallint of our own (schema/engine/postgresql.sql), so that the drivers read it as a Boolean.
  if (n == QLatin1StringView("BIT")) return QStringLiteral("qx_bit");
  if (n == QLatin1StringView("MONEY")) return QStringLiteral("NUMERIC(19,4)");
  if (n == QLatin1StringView("SMALLMONEY")) return QStringLiteral("NUMERIC(10,4)");
  if (n == QLatin1StringView("DECIMAL") || n == QLatin1StringView("NUMERIC") || n == QLatin1StringView("DEC")) {
    if (!t.a) return QStringLiteral("NUMERIC(18,0)");
    return QStringLiteral("NUMERIC(%1,%2)").arg(*t.a).arg(t.b.value_or(0));
  }
  if (n == QLatin1StringView("FLOAT") || n == QLatin1StringView("DOUBLE PRECISION"))
    return t.a && *t.a <= 24 ? QStringLiteral("REAL") : QStringLiteral("DOUBLE PRECISION");
  if (n == QLatin1StringView("REAL")) return QStringLiteral("REAL");
  if (n == QLatin1StringView("DATETIME") || n == QLatin1StringView("DATETIME2")) return QStringLiteral("TIMESTAMP(3)");
  if (n == QLatin1StringView("SMALLDATETIME")) return QStringLiteral("TIMESTAMP(0)");
  if (n == QLatin1StringView("DATE")) return QStringLiteral("DATE");
  if (n == QLatin1StringView("TIME")) return QStringLiteral("TIME");
  if (n == QLatin1StringView("CHAR") || n == QLatin1StringView("NCHAR"))
    return t.max ? QStringLiteral("TEXT") : QStringLiteral("CHAR(%1)").arg(t.a.value_or(1));
  // Limited varchar becomes an unpadded bpchar, whose comparisons (with qx_ci) ignore case and
  // trailing blanks as SQL Server's do; the length limit goes to a CHECK (see PgLengthCheck).
  if (n == QLatin1StringView("VARCHAR") || n == QLatin1StringView("NVARCHAR"))
    return t.max || !t.a ? QStringLiteral("TEXT") : QStringLiteral("BPCHAR");
  if (n == QLatin1StringView("SYSNAME")) return QStringLiteral("BPCHAR");
  if (n == QLatin1StringView("TEXT") || n == QLatin1StringView("NTEXT")) return QStringLiteral("TEXT");
  if (n == QLatin1StringView("IMAGE") || n == QLatin1StringView("VARBINARY") || n == QLatin1StringView("BINARY"))
    return QStringLiteral("BYTEA");
  if (n == QLatin1StringView("UNIQUEIDENTIFIER")) return QStringLiteral("UUID");
  if (n == QLatin1StringView("XML")) return QStringLiteral("TEXT");
  Fail(QStringLiteral("Column type %1 is not supported on this database engine.").arg(n));
}

// The length a PostgreSQL bpchar column stands for, when MapType made one of a limited varchar.
std::optional<int> PgVarcharLength(const ColumnType& t) {
  const QString& n = t.sqlserver;
  if (n == QLatin1StringView("SYSNAME")) return 128;
  if ((n == QLatin1StringView("VARCHAR") || n == QLatin1StringView("NVARCHAR")) && !t.max && t.a) return *t.a;
  return std::nullopt;
}

// The CHECK that keeps such a column within its length. The name "qx_len_<column>" is how the
// drivers recognise a violation (reported as truncation, 8152) and read the column's length back.
Seq PgLengthCheck(const Node& column, int length, bool withName) {
  Seq out;
  if (withName) {
    QString cname = QStringLiteral("qx_len_") + column.tok.value.toLower();
    cname.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    out.push_back(MakeText(QStringLiteral("CONSTRAINT \"%1\"").arg(cname)));
  }
  out.push_back(MakeText(QStringLiteral("CHECK (char_length(")));
  out.push_back(Named(column, QString()));
  out.push_back(MakeText(QStringLiteral(") <= %1)").arg(length), QString()));
  return out;
}

// The length SQLite keeps a column within: that of a limited text or binary type (as declared for
// SQLite by MapType; the driver reads the same limit back from the declared type).
std::optional<int> SqliteLengthLimit(const ColumnType& t) {
  const QString& n = t.sqlserver;
  if (n == QLatin1StringView("SYSNAME")) return 128;
  static const QSet<QString> limited = {QStringLiteral("CHAR"), QStringLiteral("NCHAR"), QStringLiteral("VARCHAR"),
                                        QStringLiteral("NVARCHAR"), QStringLiteral("BINARY"), QStringLiteral("VARBINARY")};
  if (limited.contains(n) && !t.max && t.a && *t.a > 0) return *t.a;
  return std::nullopt;
}

// The CHECK that keeps such a column within its length on SQLite, part of the table's own
// definition (so that no connection has to add anything at its opening). Blanks past the length
// are dropped without complaint from texts, as SQL Server does. Named "qx_len_<column>" as on
// PostgreSQL: the driver reports its violation as truncation (8152).
Seq SqliteLengthCheck(const Node& column, int length, bool binary) {
  QString cname = QStringLiteral("qx_len_") + column.tok.value.toLower();
  cname.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  Seq out;
  out.push_back(MakeText(QStringLiteral("CONSTRAINT \"%1\"").arg(cname)));
  out.push_back(MakeText(binary ? QStringLiteral("CHECK (length(") : QStringLiteral("CHECK (length(rtrim(")));
  out.push_back(Named(column, QString()));
  out.push_back(MakeText(binary ? QStringLiteral(") <= %1)").arg(length) : QStringLiteral(", ' ')) <= %1)").arg(length),
                         QString()));
  return out;
}

// Reads a type at i (one or two words and an optional group); moves i behind it.
ColumnType ReadColumnType(const Seq& s, size_t& i) {
  ColumnType t;
  if (i >= s.size() || !IsName(s[i])) Fail(QStringLiteral("Column type expected in CREATE TABLE."));
  t.sqlserver = s[i].tok.upper();
  ++i;
  if (t.sqlserver == QLatin1StringView("DOUBLE") && i < s.size() && s[i].is("PRECISION")) {
    t.sqlserver = QStringLiteral("DOUBLE PRECISION");
    ++i;
  }
  if (i < s.size() && s[i].isGroup()) {
    const std::vector<Seq> parts = SplitCommas(s[i].kids);
    if (!parts.empty() && parts[0].size() == 1) {
      if (parts[0][0].is("MAX")) t.max = true;
      else t.a = parts[0][0].tok.value.toInt();
    }
    if (parts.size() > 1 && parts[1].size() == 1) t.b = parts[1][0].tok.value.toInt();
    ++i;
  }
  return t;
}

// The extent of a DEFAULT value at i: a group, a literal (signed), a function call or a word.
size_t DefaultEnd(const Seq& s, size_t i) {
  if (i >= s.size()) Fail(QStringLiteral("Incorrect syntax near 'DEFAULT'."));
  if (s[i].isOp("-") || s[i].isOp("+")) return DefaultEnd(s, i + 1);
  if (s[i].isWord() && i + 1 < s.size() && s[i + 1].isGroup()) return i + 2;
  return i + 1;
}

// A list of column names of a key "(a ASC, b)": the names, upper case.
QStringList KeyColumns(const Node& group) {
  QStringList cols;
  for (const Seq& p : SplitCommas(group.kids))
    if (!p.empty()) cols << p[0].tok.value.toUpper();
  return cols;
}

Node KeyGroup(const Node& group, bool keepOrder) {
  Node g = group;
  g.kids.clear();
  bool first = true;
  for (const Seq& p : SplitCommas(group.kids)) {
    if (p.empty()) continue;
    if (!first) g.kids.push_back(MakeText(QStringLiteral(","), QString()));
    g.kids.push_back(Named(p[0], first ? QString() : QStringLiteral(" ")));
    if (keepOrder && p.size() > 1 && (p[1].is("ASC") || p[1].is("DESC"))) g.kids.push_back(Named(p[1]));
    first = false;
  }
  g.closeLead.clear();
  g.lead = QStringLiteral(" ");
  return g;
}

// Skips WITH (…), ON [PRIMARY], TEXTIMAGE_ON x, NOT FOR REPLICATION at i.
bool SkipStorage(const Seq& s, size_t& i) {
  if (i + 1 < s.size() && s[i].is("WITH") && s[i + 1].isGroup()) {
    i += 2;
    return true;
  }
  if (i + 1 < s.size() && (s[i].is("ON") || s[i].is("TEXTIMAGE_ON")) && IsName(s[i + 1]) &&
      !(i + 2 < s.size() && s[i + 2].isGroup())) {
    i += 2;
    return true;
  }
  if (i + 2 < s.size() && s[i].is("NOT") && s[i + 1].is("FOR") && s[i + 2].is("REPLICATION")) {
    i += 3;
    return true;
  }
  return false;
}

// The end of "ON DELETE|UPDATE CASCADE | SET NULL | SET DEFAULT | NO ACTION" at i.
size_t ReferenceActionEnd(const Seq& s, size_t i) {
  if (i + 2 >= s.size() || !(s[i + 1].is("DELETE") || s[i + 1].is("UPDATE")))
    Fail(QStringLiteral("Incorrect syntax near 'ON' in a reference."));
  const Node& a = s[i + 2];
  if (a.is("CASCADE") || a.is("RESTRICT")) return i + 3;
  if (i + 3 < s.size() && ((a.is("SET") && (s[i + 3].is("NULL") || s[i + 3].is("DEFAULT"))) ||
                           (a.is("NO") && s[i + 3].is("ACTION"))))
    return i + 4;
  Fail(QStringLiteral("Incorrect syntax near '%1' in a reference.").arg(a.tok.text));
}

// The index name used on the engine: index names are per table on SQL Server and per schema on
// SQLite and PostgreSQL, so a name that does not hold its table's name gets it in front.
QString IndexName(const QString& index, const QString& table) {
  if (index.contains(table, Qt::CaseInsensitive)) return index;
  return table + u'_' + index;
}

// One column definition: name type options. `identityPk` says the SQLite identity column
// carries the table's key; `forcedNotNull` lists key columns of a key turned into UNIQUE.
struct Column {
  Node name;
  ColumnType type;
  bool identity = false;
  Seq identityArgs;
  Seq options;       // translated options after the type
  bool notNull = false;
  bool inlinePk = false;
  Seq inlinePkName;  // CONSTRAINT name of an inline key
  QString collation; // translated COLLATE, when given
};


struct Constraint {
  Seq name;          // CONSTRAINT x
  QString kind;      // PRIMARY, UNIQUE, FOREIGN, CHECK
  Node keys;         // PRIMARY / UNIQUE / FOREIGN column group
  Seq rest;          // REFERENCES … / CHECK (…)
};

// The table a CREATE or ALTER TABLE names: where its name starts, the name as written, its last part.
struct TableRef {
  size_t begin = 0;
  Seq seq;
  QString name;
};

// The translation of one data-definition statement: a step for each form, and for the parts the
// forms share (a column's definition read, and written back for the engine).
class DataDefinitionStatement {
 public:
  explicit DataDefinitionStatement(Translator& t) : t_(t), eng_(t.engine()), sqlite(!t.pg()) {}

  Seq Truncate(const Seq& s) const;
  Seq DropIndex(const Seq& s) const;
  std::optional<Seq> CreateIndex(const Seq& s);
  Seq CreateTable(const Seq& s, size_t i, const TableRef& t);
  Seq AlterTable(const Seq& s, size_t i, const TableRef& t);

 private:
  bool pg() const { return !sqlite; }
  void Reshape(Seq& seq, bool statementLevel) { t_.Reshape(seq, statementLevel); }
  Seq Clauses(const Seq& in) { return t_.Clauses(in); }

  Column ReadColumn(const Seq& def);
  bool ReadColumnConstraint(const Seq& def, size_t& k, Column& c, Seq& constraintName);
  Seq ColumnSeq(const Column& c, bool identityIsKey, bool forceNotNull) const;
  Constraint ReadTableConstraint(const Seq& def, size_t k, const Seq& name);
  void ReadTableBody(const Node& body, std::vector<Column>& columns, std::vector<Constraint>& constraints);
  Seq AlterAdd(const Seq& head, const Seq& rest, const TableRef& t);
  Seq AlterDrop(const Seq& head, const Seq& rest) const;
  Seq AlterColumn(const Seq& head, const Seq& rest);

  Translator& t_;
  const Engine eng_;
  const bool sqlite;
};

// TRUNCATE TABLE t.
Seq DataDefinitionStatement::Truncate(const Seq& s) const {
  const size_t e = NameEnd(s, 2);
  Seq out = sqlite ? K(QStringLiteral("DELETE FROM")) : K(QStringLiteral("TRUNCATE TABLE"));
  Append(out, Chain(s, 2, e));
  if (!sqlite) Append(out, K(QStringLiteral("RESTART IDENTITY")));
  return out;
}

// DROP INDEX t.ix | DROP INDEX [IF EXISTS] ix ON t.
Seq DataDefinitionStatement::DropIndex(const Seq& s) const {
  size_t i = 2;
  bool ifExists = false;
  if (i + 1 < s.size() && s[i].is("IF") && s[i + 1].is("EXISTS")) {
    ifExists = true;
    i += 2;
  }
  const size_t e = NameEnd(s, i);
  if (e == i) Fail(QStringLiteral("Incorrect syntax near 'DROP INDEX'."));
  QString table, index;
  if (e < s.size() && s[e].is("ON")) {
    index = s[e - 1].tok.value;
    const size_t te = NameEnd(s, e + 1);
    table = LastName(s, e + 1, te);
  } else if (e - i >= 3) {
    table = s[e - 3].tok.value;
    index = s[e - 1].tok.value;
  } else {
    index = s[e - 1].tok.value;
  }
  Node name = s[e - 1];
  name.tok.value = table.isEmpty() ? index : IndexName(index, table);
  name.tok.type = Tok::Quoted;
  Seq out = K(ifExists ? QStringLiteral("DROP INDEX IF EXISTS") : QStringLiteral("DROP INDEX"));
  out.push_back(Named(name));
  return out;
}

// CREATE [UNIQUE] [CLUSTERED|NONCLUSTERED] INDEX name ON table (cols) [INCLUDE (…)] [WHERE …];
// nullopt when the CREATE is not of an index.
std::optional<Seq> DataDefinitionStatement::CreateIndex(const Seq& s) {
  size_t i = 1;
  bool unique = false;
  if (s[i].is("UNIQUE")) {
    unique = true;
    ++i;
  }
  if (i < s.size() && (s[i].is("CLUSTERED") || s[i].is("NONCLUSTERED"))) ++i;
  if (i < s.size() && s[i].is("INDEX")) {
    ++i;
    if (i >= s.size() || !IsName(s[i])) Fail(QStringLiteral("Incorrect syntax near 'INDEX'."));
    Node name = s[i++];
    if (i >= s.size() || !s[i].is("ON")) Fail(QStringLiteral("Incorrect syntax near 'INDEX': ON expected."));
    const size_t te = NameEnd(s, i + 1);
    const QString table = LastName(s, i + 1, te);
    Seq out = K(unique ? QStringLiteral("CREATE UNIQUE INDEX") : QStringLiteral("CREATE INDEX"));
    name.tok.value = IndexName(name.tok.value, table);
    name.tok.type = Tok::Quoted;
    out.push_back(Named(name));
    Append(out, K(QStringLiteral("ON")));
    Append(out, Chain(s, i + 1, te));
    i = te;
    if (i >= s.size() || !s[i].isGroup()) Fail(QStringLiteral("Incorrect syntax near 'INDEX': columns expected."));
    Node keys = KeyGroup(s[i++], true);
    if (!sqlite) {
      // Index order as the translated ORDER BY asks for it: NULL first going up.
      Seq kids;
      for (size_t x = 0; x < keys.kids.size(); ++x) {
        kids.push_back(keys.kids[x]);
        const bool itemEnd = x + 1 == keys.kids.size() || keys.kids[x + 1].kind == Node::Text;
        if (itemEnd && keys.kids[x].kind != Node::Text)
          kids.push_back(MakeWord(keys.kids[x].is("DESC") ? QStringLiteral("NULLS LAST") : QStringLiteral("NULLS FIRST")));
      }
      keys.kids = kids;
    }
    out.push_back(keys);
    bool distinctDone = false;
    auto nullsNotDistinct = [&] {
      // SQL Server lets a unique index hold one NULL, not many.
      if (unique && !sqlite && !distinctDone) Append(out, K(QStringLiteral("NULLS NOT DISTINCT")));
      distinctDone = true;
    };
    while (i < s.size()) {
      if (SkipStorage(s, i)) continue;
      if (s[i].is("INCLUDE") && i + 1 < s.size() && s[i + 1].isGroup()) {
        if (!sqlite) {
          Append(out, K(QStringLiteral("INCLUDE")));
          out.push_back(KeyGroup(s[i + 1], false));
        }
        i += 2;
        continue;
      }
      if (s[i].is("WHERE")) nullsNotDistinct();
      if (s[i].is("WHERE")) {
        Seq filter(s.begin() + static_cast<std::ptrdiff_t>(i) + 1, s.end());
        Reshape(filter, false);
        Append(out, K(QStringLiteral("WHERE")));
        Append(out, WithLead(Clauses(filter), QStringLiteral(" ")));
        break;
      }
      Fail(QStringLiteral("Incorrect syntax near '%1' in CREATE INDEX.").arg(s[i].tok.text));
    }
    nullsNotDistinct();
    return out;
  }
  return std::nullopt;
}

// One column definition: name, type and options.
Column DataDefinitionStatement::ReadColumn(const Seq& def) {
  Column c;
  size_t k = 0;
  if (def.empty() || !IsName(def[0])) Fail(QStringLiteral("Column name expected in CREATE TABLE."));
  c.name = Named(def[k++]);
  if (k < def.size() && def[k].is("AS")) Fail(QStringLiteral("Computed columns are not supported on this database engine."));
  c.type = ReadColumnType(def, k);
  Seq constraintName;
  while (k < def.size()) {
    const Node& t = def[k];
    if (t.is("IDENTITY")) {
      c.identity = true;
      ++k;
      if (k < def.size() && def[k].isGroup()) c.identityArgs = def[k++].kids;
      continue;
    }
    if (SkipStorage(def, k)) continue;
    if (t.is("ROWGUIDCOL") || t.is("SPARSE") || t.is("CLUSTERED") || t.is("NONCLUSTERED") || t.is("PERSISTED")) {
      ++k;
      continue;
    }
    if (t.is("CONSTRAINT") && k + 1 < def.size()) {
      constraintName = Seq{MakeText(QStringLiteral("CONSTRAINT")), Named(def[k + 1])};
      k += 2;
      continue;
    }
    if (t.is("NOT") && k + 1 < def.size() && def[k + 1].is("NULL")) {
      c.notNull = true;
      k += 2;
      continue;
    }
    if (t.is("NULL")) {
      ++k;
      continue;
    }
    if (t.is("COLLATE") && k + 1 < def.size()) {
      c.collation = CollationFor(def[k + 1].tok.value, sqlite);
      k += 2;
      continue;
    }
    if (ReadColumnConstraint(def, k, c, constraintName)) continue;
    Fail(QStringLiteral("Incorrect syntax near '%1' in the definition of column %2.").arg(t.tok.text, c.name.tok.value));
  }
  if (c.identity) c.notNull = true;
  return c;
}

// The constraints a column definition may carry (DEFAULT, PRIMARY KEY, UNIQUE, CHECK,
// REFERENCES) at k, written for the engine into the column's options; false when none is there.
// A CONSTRAINT name read before goes with the constraint that follows it.
bool DataDefinitionStatement::ReadColumnConstraint(const Seq& def, size_t& k, Column& c, Seq& constraintName) {
  const Node& t = def[k];
  if (t.is("DEFAULT")) {
    const size_t e = DefaultEnd(def, k + 1);
    Seq value(def.begin() + static_cast<std::ptrdiff_t>(k) + 1, def.begin() + static_cast<std::ptrdiff_t>(e));
    Reshape(value, false);
    Seq v = Clauses(value);
    // SQLite takes an expression as default only between parentheses.
    const bool plain = v.size() == 1 && v[0].kind == Node::Leaf &&
                       (v[0].tok.type == Tok::String || v[0].tok.type == Tok::Number || v[0].is("NULL"));
    const bool signedNumber = v.size() == 2 && v[0].isOp("-") && v[1].isLeaf(Tok::Number);
    if (!(plain || signedNumber || (v.size() == 1 && v[0].isGroup()))) v = Seq{MakeGroup(Bare(v))};
    Append(c.options, constraintName);
    Append(c.options, K(QStringLiteral("DEFAULT")));
    Append(c.options, WithLead(v, QStringLiteral(" ")));
    constraintName.clear();
    k = e;
    return true;
  }
  if (t.is("PRIMARY") && k + 1 < def.size() && def[k + 1].is("KEY")) {
    c.inlinePk = true;
    c.inlinePkName = constraintName;
    constraintName.clear();
    k += 2;
    return true;
  }
  if (t.is("UNIQUE")) {
    Append(c.options, constraintName);
    Append(c.options, K(sqlite ? QStringLiteral("UNIQUE") : QStringLiteral("UNIQUE NULLS NOT DISTINCT")));
    constraintName.clear();
    ++k;
    return true;
  }
  if (t.is("CHECK") && k + 1 < def.size() && def[k + 1].isGroup()) {
    Seq cond = def[k + 1].kids;
    Reshape(cond, false);
    Append(c.options, constraintName);
    Append(c.options, K(QStringLiteral("CHECK")));
    c.options.push_back(MakeGroup(Bare(Clauses(cond)), QStringLiteral(" ")));
    constraintName.clear();
    k += 2;
    return true;
  }
  if (t.is("FOREIGN") && k + 1 < def.size() && def[k + 1].is("KEY")) {
    k += 2;
    return true;
  }
  if (t.is("REFERENCES")) {
    Append(c.options, constraintName);
    Append(c.options, K(QStringLiteral("REFERENCES")));
    const size_t re = NameEnd(def, k + 1);
    Append(c.options, Chain(def, k + 1, re));
    k = re;
    if (k < def.size() && def[k].isGroup()) c.options.push_back(KeyGroup(def[k++], false));
    while (k < def.size() && def[k].is("ON")) {
      const size_t e = ReferenceActionEnd(def, k);
      for (size_t x = k; x < e; ++x) c.options.push_back(Named(def[x]));
      k = e;
    }
    constraintName.clear();
    return true;
  }
  return false;
}

// A column as the engine declares it. identityIsKey: the SQLite identity column carries the
// table's key; forceNotNull: a key column of a key turned into UNIQUE.
Seq DataDefinitionStatement::ColumnSeq(const Column& c, bool identityIsKey, bool forceNotNull) const {
  Seq out{c.name};
  Append(out, K(MapType(c.type, eng_, c.identity)));
  QString collation = c.collation;
  if (collation.isEmpty() && IsText(c.type.sqlserver) && !(pg() && c.type.sqlserver == QLatin1StringView("UNIQUEIDENTIFIER")))
    collation = sqlite ? QStringLiteral("QXTEXT") : QStringLiteral("qx_ci");
  if (!collation.isEmpty()) Append(out, K(QStringLiteral("COLLATE ") + collation));
  if (c.identity) {
    if (sqlite) {
      if (!identityIsKey) Fail(QStringLiteral("SQLite keeps an identity only as the table's key."));
      Append(out, K(QStringLiteral("PRIMARY KEY AUTOINCREMENT")));
    } else {
      QString identity = QStringLiteral("GENERATED BY DEFAULT AS IDENTITY");
      const std::vector<Seq> a = SplitCommas(c.identityArgs);
      if (a.size() == 2) {
        const QString seed = Print(a[0], eng_).trimmed(), step = Print(a[1], eng_).trimmed();
        if (seed != QLatin1StringView("1") || step != QLatin1StringView("1"))
          identity += QStringLiteral(" (START WITH %1 INCREMENT BY %2)").arg(seed, step);
      }
      Append(out, K(identity));
    }
  }
  if (c.notNull || forceNotNull) Append(out, K(QStringLiteral("NOT NULL")));
  if (pg()) {
    if (const auto length = PgVarcharLength(c.type)) Append(out, PgLengthCheck(c.name, *length, true));
  } else if (const auto length = SqliteLengthLimit(c.type)) {
    Append(out, SqliteLengthCheck(c.name, *length, c.type.sqlserver.endsWith(QLatin1StringView("BINARY"))));
  }
  Append(out, c.options);
  return out;
}

// A table constraint (PRIMARY KEY, UNIQUE, FOREIGN KEY, CHECK) whose keyword is at k, named by
// name (empty when unnamed).
Constraint DataDefinitionStatement::ReadTableConstraint(const Seq& def, size_t k, const Seq& name) {
  Constraint c;
  c.name = name;
  c.kind = def[k].tok.upper();
  ++k;
  if (c.kind == QLatin1StringView("PRIMARY") || c.kind == QLatin1StringView("FOREIGN")) ++k;  // KEY
  while (k < def.size() && (def[k].is("CLUSTERED") || def[k].is("NONCLUSTERED"))) ++k;
  if (c.kind == QLatin1StringView("CHECK")) {
    while (k < def.size() && SkipStorage(def, k)) {
    }
    if (k >= def.size() || !def[k].isGroup()) Fail(QStringLiteral("Incorrect syntax near 'CHECK'."));
    Seq cond = def[k].kids;
    Reshape(cond, false);
    c.rest = Seq{MakeGroup(Bare(Clauses(cond)), QStringLiteral(" "))};
    ++k;
  } else {
    if (k >= def.size() || !def[k].isGroup()) Fail(QStringLiteral("Incorrect syntax near '%1': columns expected.").arg(c.kind));
    c.keys = KeyGroup(def[k++], false);
    if (c.kind == QLatin1StringView("FOREIGN")) {
      if (k >= def.size() || !def[k].is("REFERENCES")) Fail(QStringLiteral("Incorrect syntax near 'FOREIGN KEY'."));
      Append(c.rest, K(QStringLiteral("REFERENCES")));
      const size_t re = NameEnd(def, k + 1);
      Append(c.rest, Chain(def, k + 1, re));
      k = re;
      if (k < def.size() && def[k].isGroup()) c.rest.push_back(KeyGroup(def[k++], false));
      while (k < def.size() && def[k].is("ON")) {
        const size_t e = ReferenceActionEnd(def, k);
        for (size_t x = k; x < e; ++x) c.rest.push_back(Named(def[x]));
        k = e;
      }
    }
  }
  while (k < def.size() && SkipStorage(def, k)) {
  }
  if (k != def.size()) Fail(QStringLiteral("Incorrect syntax near '%1' in a constraint.").arg(def[k].tok.text));
  return c;
}

// The column definitions and table constraints of CREATE TABLE's list.
void DataDefinitionStatement::ReadTableBody(const Node& body, std::vector<Column>& columns,
                                            std::vector<Constraint>& constraints) {
  for (const Seq& def : SplitCommas(body.kids)) {
    if (def.empty()) continue;
    size_t k = 0;
    Seq name;
    if (def[0].is("CONSTRAINT")) {
      if (def.size() < 2) Fail(QStringLiteral("Incorrect syntax near 'CONSTRAINT'."));
      name = Seq{MakeText(QStringLiteral("CONSTRAINT")), Named(def[1])};
      k = 2;
    }
    if (k < def.size() && (def[k].is("PRIMARY") || def[k].is("UNIQUE") || def[k].is("FOREIGN") || def[k].is("CHECK"))) {
      constraints.push_back(ReadTableConstraint(def, k, name));
      continue;
    }
    if (!name.empty()) Fail(QStringLiteral("Incorrect syntax near 'CONSTRAINT'."));
    columns.push_back(ReadColumn(def));
  }
}

// CREATE TABLE [IF NOT EXISTS] t (columns, constraints) [storage]; i is behind the name.
Seq DataDefinitionStatement::CreateTable(const Seq& s, size_t i, const TableRef& t) {
  const QString& tableName = t.name;
  const Seq& table = t.seq;
  const size_t tableBegin = t.begin;
  if (i >= s.size() || !s[i].isGroup()) Fail(QStringLiteral("Incorrect syntax near '%1': column list expected.").arg(tableName));
  const Node& body = s[i++];
  while (i < s.size()) {
    if (SkipStorage(s, i)) continue;
    Fail(QStringLiteral("Incorrect syntax near '%1' in CREATE TABLE.").arg(s[i].tok.text));
  }
  std::vector<Column> columns;
  std::vector<Constraint> constraints;
  ReadTableBody(body, columns, constraints);

  // The table's key: inline or as a constraint.
  QStringList pkColumns;
  Seq pkName;
  for (const Column& c : columns)
    if (c.inlinePk) {
      pkColumns << c.name.tok.value.toUpper();
      pkName = c.inlinePkName;
    }
  for (const Constraint& c : constraints)
    if (c.kind == QLatin1StringView("PRIMARY")) {
      pkColumns = KeyColumns(c.keys);
      pkName = c.name;
    }
  const Column* identity = nullptr;
  for (const Column& c : columns)
    if (c.identity) identity = &c;
  // SQLite's AUTOINCREMENT needs the identity to be the key: another declared key becomes a
  // unique constraint over NOT NULL columns, which keeps its rule.
  const bool keyMoves = sqlite && identity &&
                        !(pkColumns.isEmpty() || pkColumns == QStringList{identity->name.tok.value.toUpper()});

  Node bodyOut = MakeGroup({}, QStringLiteral(" "));
  auto add = [&](Seq item) {
    if (!bodyOut.kids.empty()) bodyOut.kids.push_back(MakeText(QStringLiteral(","), QString()));
    item.front().lead = bodyOut.kids.empty() ? QString() : QStringLiteral(" ");
    Append(bodyOut.kids, item);
  };
  for (const Column& c : columns) {
    const QString upper = c.name.tok.value.toUpper();
    const bool isKeyColumn = pkColumns.contains(upper);
    Seq col = ColumnSeq(c, true, keyMoves && isKeyColumn);
    if (c.inlinePk && !(sqlite && c.identity)) {
      if (keyMoves) {
        Append(col, c.inlinePkName);
        Append(col, K(QStringLiteral("UNIQUE")));
      } else {
        Append(col, c.inlinePkName);
        Append(col, K(QStringLiteral("PRIMARY KEY")));
      }
    }
    add(col);
  }
  for (const Constraint& c : constraints) {
    Seq item = c.name;
    if (c.kind == QLatin1StringView("PRIMARY")) {
      if (sqlite && identity && !keyMoves) continue;  // the identity column is the key
      Append(item, K(keyMoves ? QStringLiteral("UNIQUE") : QStringLiteral("PRIMARY KEY")));
      item.push_back(c.keys);
    } else if (c.kind == QLatin1StringView("UNIQUE")) {
      Append(item, K(sqlite ? QStringLiteral("UNIQUE") : QStringLiteral("UNIQUE NULLS NOT DISTINCT")));
      item.push_back(c.keys);
    } else if (c.kind == QLatin1StringView("FOREIGN")) {
      Append(item, K(QStringLiteral("FOREIGN KEY")));
      item.push_back(c.keys);
      Append(item, c.rest);
    } else {
      Append(item, K(QStringLiteral("CHECK")));
      Append(item, c.rest);
    }
    add(item);
  }
  Seq out = K(QStringLiteral("CREATE TABLE"));
  if (tableBegin > 2) Append(out, K(QStringLiteral("IF NOT EXISTS")));
  Append(out, table);
  out.push_back(bodyOut);
  return out;
}

// ALTER TABLE t [WITH CHECK|NOCHECK] ADD … | DROP … | ALTER COLUMN …; i is behind the name.
Seq DataDefinitionStatement::AlterTable(const Seq& s, size_t i, const TableRef& t) {
  const Seq& table = t.seq;
  if (i + 1 < s.size() && s[i].is("WITH") && (s[i + 1].is("CHECK") || s[i + 1].is("NOCHECK"))) i += 2;
  if (i >= s.size()) Fail(QStringLiteral("Incorrect syntax near 'ALTER TABLE'."));
  Seq head = Cat(K(QStringLiteral("ALTER TABLE")), table);
  const Seq rest(s.begin() + static_cast<std::ptrdiff_t>(i), s.end());

  if (rest[0].is("ADD")) return AlterAdd(head, rest, t);
  if (rest[0].is("DROP")) return AlterDrop(head, rest);
  if (rest[0].is("ALTER") && rest.size() > 2 && rest[1].is("COLUMN")) return AlterColumn(head, rest);
  Fail(QStringLiteral("This form of ALTER TABLE is not supported on this database engine."));
}

// ALTER TABLE t ADD columns and constraints (SQLite: one column, or a key as a unique index).
Seq DataDefinitionStatement::AlterAdd(const Seq& head, const Seq& rest, const TableRef& t) {
  const QString& tableName = t.name;
  const Seq& table = t.seq;
  const Seq items(rest.begin() + 1, rest.end());
  const std::vector<Seq> defs = SplitCommas(items);
  Seq out = head;
  bool first = true;
  for (const Seq& def : defs) {
    if (def.empty()) continue;
    size_t k = 0;
    Seq name;
    if (def[0].is("CONSTRAINT") && def.size() > 2) {
      name = Seq{MakeText(QStringLiteral("CONSTRAINT")), Named(def[1])};
      k = 2;
    }
    if (!first) {
      if (sqlite) Fail(QStringLiteral("SQLite adds one column per ALTER TABLE statement."));
      out.push_back(MakeText(QStringLiteral(","), QString()));
    }
    first = false;
    if (k < def.size() && (def[k].is("PRIMARY") || def[k].is("UNIQUE"))) {
      const bool primary = def[k].is("PRIMARY");
      k += primary ? 2 : 1;
      while (k < def.size() && (def[k].is("CLUSTERED") || def[k].is("NONCLUSTERED"))) ++k;
      if (k >= def.size() || !def[k].isGroup()) Fail(QStringLiteral("Incorrect syntax in ALTER TABLE … ADD CONSTRAINT."));
      const Node keys = KeyGroup(def[k], false);
      if (sqlite) {
        // SQLite cannot add a key to a table: a unique index keeps the rule.
        const QString indexName = name.size() > 1 ? name[1].tok.value : tableName + QStringLiteral("_key");
        Node n;
        n.kind = Node::Leaf;
        n.tok.type = Tok::Quoted;
        n.tok.value = indexName;
        Seq idx = K(QStringLiteral("CREATE UNIQUE INDEX"));
        idx.push_back(Named(n));
        Append(idx, K(QStringLiteral("ON")));
        Append(idx, table);
        idx.push_back(keys);
        return idx;
      }
      Append(out, name.empty() ? K(QStringLiteral("ADD")) : Cat(K(QStringLiteral("ADD")), name));
      Append(out, K(primary ? QStringLiteral("PRIMARY KEY") : QStringLiteral("UNIQUE NULLS NOT DISTINCT")));
      out.push_back(keys);
      continue;
    }
    if (k < def.size() && def[k].is("DEFAULT")) {
      // ADD CONSTRAINT DF DEFAULT (x) FOR col
      if (sqlite) Fail(QStringLiteral("SQLite cannot change the default of an existing column."));
      const size_t e = DefaultEnd(def, k + 1);
      if (e + 1 >= def.size() + 1 || e >= def.size() || !def[e].is("FOR") || e + 1 >= def.size())
        Fail(QStringLiteral("Incorrect syntax near 'DEFAULT': FOR column expected."));
      Seq value(def.begin() + static_cast<std::ptrdiff_t>(k) + 1, def.begin() + static_cast<std::ptrdiff_t>(e));
      Reshape(value, false);
      Append(out, K(QStringLiteral("ALTER COLUMN")));
      out.push_back(Named(def[e + 1]));
      Append(out, K(QStringLiteral("SET DEFAULT")));
      Append(out, WithLead(Clauses(value), QStringLiteral(" ")));
      continue;
    }
    if (k < def.size() && (def[k].is("FOREIGN") || def[k].is("CHECK"))) {
      if (sqlite) Fail(QStringLiteral("SQLite cannot add a constraint to an existing table."));
      Seq c(def.begin() + static_cast<std::ptrdiff_t>(k), def.end());
      size_t x = 0;
      Seq kept;
      while (x < c.size()) {
        if (SkipStorage(c, x)) continue;
        kept.push_back(c[x++]);
      }
      Reshape(kept, false);
      Append(out, name.empty() ? K(QStringLiteral("ADD")) : Cat(K(QStringLiteral("ADD")), name));
      Append(out, WithLead(Clauses(kept), QStringLiteral(" ")));
      continue;
    }
    if (!name.empty()) Fail(QStringLiteral("Incorrect syntax near 'CONSTRAINT'."));
    const Column c = ReadColumn(def);
    if (c.identity && sqlite) Fail(QStringLiteral("SQLite cannot add an identity column to an existing table."));
    Seq col = ColumnSeq(c, false, false);
    if (c.inlinePk) {
      if (sqlite) Fail(QStringLiteral("SQLite cannot add a key column to an existing table."));
      Append(col, K(QStringLiteral("PRIMARY KEY")));
    }
    Append(out, K(QStringLiteral("ADD COLUMN")));
    Append(out, WithLead(col, QStringLiteral(" ")));
  }
  return out;
}

// ALTER TABLE t DROP [CONSTRAINT|COLUMN] [IF EXISTS] name.
Seq DataDefinitionStatement::AlterDrop(const Seq& head, const Seq& rest) const {
  size_t k = 1;
  const bool constraint = k < rest.size() && rest[k].is("CONSTRAINT");
  const bool column = k < rest.size() && rest[k].is("COLUMN");
  if (constraint || column) ++k;
  bool ifExists = false;
  if (k + 1 < rest.size() && rest[k].is("IF") && rest[k + 1].is("EXISTS")) {
    ifExists = true;
    k += 2;
  }
  if (k >= rest.size() || !IsName(rest[k])) Fail(QStringLiteral("Incorrect syntax near 'DROP'."));
  const Node name = Named(rest[k]);
  if (constraint && sqlite) {
    // Keys added later live as unique indexes on SQLite; other constraints cannot be dropped.
    Seq out = K(ifExists ? QStringLiteral("DROP INDEX IF EXISTS") : QStringLiteral("DROP INDEX"));
    Node n = name;
    n.tok.type = Tok::Quoted;
    out.push_back(n);
    return out;
  }
  Seq out = head;
  Append(out, K(constraint ? QStringLiteral("DROP CONSTRAINT") : QStringLiteral("DROP COLUMN")));
  if (ifExists) Append(out, K(QStringLiteral("IF EXISTS")));
  out.push_back(name);
  if (k + 1 != rest.size()) Fail(QStringLiteral("Incorrect syntax after '%1' in ALTER TABLE … DROP.").arg(name.tok.value));
  return out;
}

// ALTER TABLE t ALTER COLUMN c type [NOT NULL|NULL] (PostgreSQL only).
Seq DataDefinitionStatement::AlterColumn(const Seq& head, const Seq& rest) {
  if (sqlite) Fail(QStringLiteral("SQLite cannot change the type of an existing column."));
  size_t k = 2;
  const Node name = Named(rest[k++]);
  const ColumnType type = ReadColumnType(rest, k);
  bool notNull = false, nullable = false;
  while (k < rest.size()) {
    if (rest[k].is("NOT") && k + 1 < rest.size() && rest[k + 1].is("NULL")) {
      notNull = true;
      k += 2;
    } else if (rest[k].is("NULL")) {
      nullable = true;
      ++k;
    } else if (rest[k].is("COLLATE") && k + 1 < rest.size()) {
      k += 2;
    } else {
      Fail(QStringLiteral("Incorrect syntax near '%1' in ALTER COLUMN.").arg(rest[k].tok.text));
    }
  }
  Seq out = head;
  Append(out, K(QStringLiteral("ALTER COLUMN")));
  out.push_back(name);
  QString t = MapType(type, eng_, false);
  if (IsText(type.sqlserver) && type.sqlserver != QLatin1StringView("UNIQUEIDENTIFIER")) t += QStringLiteral(" COLLATE qx_ci");
  Append(out, K(QStringLiteral("TYPE ") + t));
  // The length CHECK follows the new type: the old one goes, a limited varchar gets its own.
  QString cname = QStringLiteral("qx_len_") + name.tok.value.toLower();
  cname.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  out.push_back(MakeText(QStringLiteral(","), QString()));
  Append(out, K(QStringLiteral("DROP CONSTRAINT IF EXISTS \"%1\"").arg(cname)));
  if (const auto length = PgVarcharLength(type)) {
    out.push_back(MakeText(QStringLiteral(","), QString()));
    Append(out, K(QStringLiteral("ADD")));
    Append(out, PgLengthCheck(name, *length, true));
  }
  if (notNull || nullable) {
    out.push_back(MakeText(QStringLiteral(","), QString()));
    Append(out, K(QStringLiteral("ALTER COLUMN")));
    out.push_back(name);
    Append(out, K(notNull ? QStringLiteral("SET NOT NULL") : QStringLiteral("DROP NOT NULL")));
  }
  return out;
}

}  // namespace

std::optional<Seq> Translator::DataDefinition(const Seq& in) {
  if (in.size() < 2) return std::nullopt;
  Seq s = in;
  QualifiedNames(s);
  DataDefinitionStatement d(*this);
  if (s[0].is("TRUNCATE") && s[1].is("TABLE")) return d.Truncate(s);
  if (s[0].is("DROP") && s[1].is("INDEX")) return d.DropIndex(s);
  if (s[0].is("CREATE")) {
    if (std::optional<Seq> index = d.CreateIndex(s)) return index;
  }

  const bool createTable = s[0].is("CREATE") && s[1].is("TABLE");
  const bool alterTable = s[0].is("ALTER") && s[1].is("TABLE");
  if (!createTable && !alterTable) return std::nullopt;
  size_t i = 2;
  if (createTable && i + 2 < s.size() && s[i].is("IF") && s[i + 1].is("NOT") && s[i + 2].is("EXISTS")) i += 3;
  const size_t tableBegin = i;
  const size_t tableEnd = NameEnd(s, i);
  if (tableEnd == tableBegin) Fail(QStringLiteral("Table name expected."));
  const QString tableName = LastName(s, tableBegin, tableEnd);
  const TableRef table{tableBegin, Chain(s, tableBegin, tableEnd), tableName};
  i = tableEnd;

  return createTable ? d.CreateTable(s, i, table) : d.AlterTable(s, i, table);
}

}  // namespace ado::dialect::detail

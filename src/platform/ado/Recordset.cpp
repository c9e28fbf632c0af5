/*
 * Holds the rows of a query behind a cursor and writes edits back as INSERT, UPDATE and DELETE
 * statements with parameters. The rows are either loaded whole into a vector or, for a
 * forward-only read-only cursor that asks for it, pulled one by one from a driver stream.
 * Recordset, Fields and Field all work on one shared RecordsetImpl. Assigning a field copies the
 * current row into a pending buffer, and flush() turns that buffer into a statement. The move
 * methods call flush() first, so leaving an edited row saves it. The target table and its key are
 * worked out by resolveTarget() before the first write.
 */
#include "platform/ado/Recordset.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/ado/ConnectionImpl.h"
#include "platform/ado/SqlNames.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"

namespace ado {

namespace {

const QString kSource = QStringLiteral("ADODB.Recordset");
const QString kFieldSource = QStringLiteral("ADODB.Field");

// Long columns are left out of the WHERE clause that compares every column, and they report a size
// of 2147483647 when the driver gives none.
bool IsLongType(int t) { return t == adLongVarChar || t == adLongVarWChar || t == adLongVarBinary; }
// adGUID counts as text: a value assigned to it is kept as a string, and DefinedSize() takes the
// driver's size, not the 16 of TypeSize().
bool IsTextType(int t) {
  return t == adChar || t == adVarChar || t == adLongVarChar || t == adWChar || t == adVarWChar ||
         t == adLongVarWChar || t == adGUID;
}
bool IsBinaryType(int t) { return t == adBinary || t == adVarBinary || t == adLongVarBinary; }

// Bytes of a fixed-size type; 0 stands for a type with no fixed size here.
int TypeSize(int t) {
  switch (t) {
    case adTinyInt:
    case adUnsignedTinyInt:
      return 1;
    case adSmallInt:
    case adBoolean:
      return 2;
    case adInteger:
    case adSingle:
      return 4;
    case adBigInt:
    case adDouble:
    case adCurrency:
    case adDate:
      return 8;
    case adDBTimeStamp:
      return 16;
    case adDBDate:
      return 6;
    case adDBTime:
      return 6;
    case adNumeric:
    case adDecimal:
      return 19;
    case adGUID:
      return 16;
    default:
      return 0;
  }
}

// Used when the driver reports no precision for the column; 255 means that precision does not
// apply to the type.
int TypePrecision(int t) {
  switch (t) {
    case adTinyInt:
    case adUnsignedTinyInt:
      return 3;
    case adSmallInt:
      return 5;
    case adInteger:
      return 10;
    case adBigInt:
      return 19;
    case adSingle:
      return 7;
    case adDouble:
      return 15;
    case adCurrency:
      return 19;
    case adDBTimeStamp:
    case adDate:
      return 23;
    default:
      return 255;
  }
}

[[noreturn]] void NotConvertible() { RaiseAdo(kErrMultipleStep, kFieldSource); }

// A value assigned to a field, converted to the field's type as ADO does.
vb::Variant Coerce(const vb::Variant& v, const driver::ColumnInfo& col) {
  // Null and Empty are both stored as Null whatever the column's type. This comes before the
  // conversions, which would turn Empty into 0 or an empty string.
  if (v.IsNull() || v.IsEmpty()) return vb::Variant::Null();
  const int t = col.type;
  try {
    switch (t) {
      case adTinyInt:
      case adUnsignedTinyInt:
        return vb::Variant(vb::CByte(v));
      case adSmallInt:
        return vb::Variant(vb::CInt(v));
      case adInteger:
        return vb::Variant(vb::CLng(v));
      case adBigInt: {
        const double d = vb::RoundHalfEven(vb::CDbl(v));
        // 2^63 is about 9.223e18, so a value that passes this limit can be cast to 64 bits without
        // overflowing. The rounding above takes 2.5 to 2 and 3.5 to 4.
        if (std::fabs(d) > 9.2e18) vb::Raise(vb::ErrOverflow);
        // A 64-bit integer is handed back untouched because a double holds 53 bits exactly:
        // 9007199254740993 would come back from the cast as 9007199254740992.
        if (std::holds_alternative<std::int64_t>(v.Raw())) return v;
        return vb::Variant(static_cast<std::int64_t>(d));
      }
      case adSingle:
        return vb::Variant(vb::CSng(v));
      case adDouble:
        return vb::Variant(vb::CDbl(v));
      case adCurrency:
        return vb::Variant(vb::CCur(v));
      case adNumeric:
      case adDecimal:
        // Currency carries exactly four decimals, so a scale of up to 4 loses nothing there, while
        // a larger scale goes through a double. A 64-bit integer for a scale of 0 stays as it is,
        // since Currency ends near 922 trillion.
        if (col.scale <= 4) {
          if (col.scale == 0 && std::holds_alternative<std::int64_t>(v.Raw())) return v;
          return vb::Variant(vb::CCur(v));
        }
        return vb::Variant(vb::CDbl(v));
      case adBoolean:
        return vb::Variant(vb::CBool(v));
      case adDate:
      case adDBDate:
      case adDBTime:
      case adDBTimeStamp:
        return vb::Variant(vb::CDate(v));
      default:
        break;
    }
  } catch (const vb::VbError&) {
    // Every conversion fault of the field's type is the recordset's own "cannot convert" error.
    NotConvertible();
  }
  // Text passes through at its full length: it is neither cut nor checked against the column's
  // defined size here. Bytes are refused rather than turned into characters.
  if (IsTextType(t)) {
    if (v.IsText()) return v;
    if (v.Type() == vb::VarType::ByteArray) NotConvertible();
    return vb::Variant(vb::CStr(v));
  }
  // Only a byte array fits a binary column; text and numbers are refused.
  if (IsBinaryType(t)) {
    if (v.Type() == vb::VarType::ByteArray) return v;
    NotConvertible();
  }
  // A type in none of the groups above keeps the value unconverted.
  return v;
}

}  // namespace

// The state shared by a Recordset and its fields. load() or loadStream() opens it, reset() closes
// it, and between the two editMode tells whether pending holds an unsaved copy of the row at pos.
struct RecordsetImpl {
  // A row as read and as it is now. `original` is kept only once the values move away from it
  // without the row being written (empty: the values are still the original ones).
  struct Row {
    driver::Values values;
    driver::Values original;
    bool deleted = false;
    // The values the database is taken to hold for this row, which WhereClause() compares with.
    // They differ from values after an edit that touched no writable column; see flush().
    const driver::Values& Original() const { return original.empty() ? values : original; }
  };

  // The fields member is given this object's address, so the object must stay where it is.
  // Recordset therefore holds it by pointer, and moving a Recordset hands over the pointer.
  RecordsetImpl() : fields(this) {}

  std::optional<Connection> conn;
  QString source;
  int cursorType = adOpenForwardOnly;
  int lockType = adLockReadOnly;
  int cursorLocation = adUseServer;
  int options = -1;
  bool open = false;
  driver::Columns cols;
  std::vector<Row> rows;
  std::int64_t deletedCount = 0;
  std::int64_t pos = 0;  // -1 BOF, rows.size() EOF
  int editMode = adEditNone;
  // A full copy of the current row while editMode is not adEditNone. Field reads come from it, and
  // the row itself stays untouched until flush() succeeds.
  driver::Values pending;
  // One flag per column, set by Field::SetValue(); a column without its flag is not named in the
  // INSERT or UPDATE.
  std::vector<bool> changed;
  // Where cancel() puts the cursor back after an abandoned AddNew().
  std::int64_t posBeforeAdd = 0;

  // Where changes go, worked out on the first write.
  bool targetResolved = false;
  QString table;
  QStringList key;               // primary key columns (all present in the recordset), or empty
  std::vector<QString> baseName;  // per field: the table column it writes, empty when none
  // Index in cols of the table's auto-increment column, or -1 when the recordset does not include
  // it.
  int identityCol = -1;

  ado::Fields fields;

  // Rows on demand: the stream the rows come from, with the current row as rows[0] (pos 0; pos 1
  // past the last row) and the rows passed before it.
  bool onDemand = false;
  // onDemand above is the caller's wish and outlives Close(); this flag is true only while the
  // rows really come from a stream.
  bool streaming = false;
  std::unique_ptr<driver::RowStream> stream;
  std::int64_t passed = 0;
  // The row count the stream announced. SetAbsolutePosition() takes a negative count as having no
  // known upper bound.
  std::int64_t streamCount = -1;

  // At the first row of new rows, nothing pending.
  void restart() {
    deletedCount = 0;
    // With no rows, position 0 equals size(), so the recordset starts at both ends at once.
    pos = 0;
    editMode = adEditNone;
    pending.clear();
    changed.clear();
    // New rows may bring other columns, so the table, key and column mapping must be worked out
    // again.
    targetResolved = false;
  }

  void loadStream(std::unique_ptr<driver::RowStream> s) {
    cols = s->columns;
    rows.clear();
    restart();
    streaming = true;
    passed = 0;
    // Taken before the stream is moved into its member, after which s is null.
    streamCount = s->count;
    stream = std::move(s);
    open = true;
    Row row;
    bool got = false;
    try {
      // The first row is read ahead, so that Eof() can answer right after opening without touching
      // the stream.
      got = stream->next(row.values);
    } catch (const driver::DriverError& e) {
      ConnectionImpl& c = connection();
      // Closed before the failure is reported, so that a failed first read does not leave an open
      // recordset that looks empty.
      reset();
      c.fail(e);
    }
    if (got) {
      // A row must have exactly one value per column: field indexes are checked against cols and
      // then used on the values without another check.
      if (row.values.size() != cols.size()) row.values.resize(cols.size());
      rows.push_back(std::move(row));
    }
  }

  // The next row of the stream (MoveNext).
  void advance() {
    if (eof()) RaiseAdo(adErrNoCurrentRecord, kSource);
    Row& row = rows.front();
    bool got = false;
    try {
      // Reads into the one row kept, overwriting the row just left.
      got = stream->next(row.values);
    } catch (const driver::DriverError& e) {
      // The row may be partly overwritten by now, so the cursor goes to the end, where current()
      // refuses to read it.
      pos = 1;
      connection().fail(e);
    }
    ++passed;
    if (got && row.values.size() != cols.size()) row.values.resize(cols.size());
    // The row stays in the vector at the end, so live() is still 1 and pos alone tells Eof. With
    // three rows, the third call leaves passed at 3 and pos at 1.
    pos = got ? 0 : 1;
  }

  [[noreturn]] static void Backwards() { RaiseAdo(adErrFeatureNotAvailable, kSource); }

  void load(driver::ResultSet&& r) {
    cols = std::move(r.columns);
    rows.clear();
    rows.reserve(r.rows.size());
    for (auto& values : r.rows) {
      // (The same size keeps the values shared with whoever else holds them.)
      if (values.size() != cols.size()) values.resize(cols.size());
      Row row;
      row.values = std::move(values);
      rows.push_back(std::move(row));
    }
    restart();
    open = true;
  }

  // Leaves the connection, source, cursor and lock types, options and onDemand alone, so that
  // Open() and Requery() can use them again.
  void reset() {
    streaming = false;
    stream.reset();
    passed = 0;
    streamCount = -1;
    open = false;
    cols.clear();
    rows.clear();
    restart();
  }

  void requireOpen() const {
    if (!open) RaiseAdo(adErrObjectClosed, kSource);
  }
  void requireUpdatable() const {
    requireOpen();
    // An unspecified lock counts as read-only.
    if (lockType == adLockReadOnly || lockType == adLockUnspecified) RaiseAdo(adErrFeatureNotAvailable, kSource);
  }

  std::int64_t size() const { return static_cast<std::int64_t>(rows.size()); }
  // Deleted rows stay in the vector so that positions do not shift; counts have to leave them out.
  std::int64_t live() const { return size() - deletedCount; }
  bool atDeleted() const { return pos >= 0 && pos < size() && rows[static_cast<size_t>(pos)].deleted; }
  // First live row at i or after it, or size() when there is none, which is the EOF position.
  std::int64_t nextLive(std::int64_t i) const {
    while (i < size() && rows[static_cast<size_t>(i)].deleted) ++i;
    return i;
  }
  // Last live row at i or before it, or -1 when there is none, which is the BOF position.
  std::int64_t prevLive(std::int64_t i) const {
    while (i >= 0 && rows[static_cast<size_t>(i)].deleted) --i;
    return i;
  }
  // A deleted row stays current until the next move; past it, no rows left means both ends.
  bool bof() const { return pos < 0 || (live() == 0 && !atDeleted()); }
  // Example: after the single row is deleted, atDeleted() keeps both ends false. MoveNext() then
  // sets pos to 1, and with live() at 0 both Bof and Eof become true.
  bool eof() const { return pos >= size() || (live() == 0 && !atDeleted()); }

  // The row whose fields are read (3021 when there is none).
  const driver::Values& current() const {
    requireOpen();
    // During an edit the program reads back its own unsaved values.
    if (editMode != adEditNone) return pending;
    if (pos < 0 || pos >= size() || rows[static_cast<size_t>(pos)].deleted) {
      RaiseAdo(adErrNoCurrentRecord, kFieldSource);
    }
    return rows[static_cast<size_t>(pos)].values;
  }

  // The range check for field indexes; methods that index the values directly call it first.
  const driver::ColumnInfo& column(int index) const {
    if (index < 0 || index >= static_cast<int>(cols.size())) RaiseAdo(adErrItemNotFound, QStringLiteral("ADODB.Fields"));
    return cols[static_cast<size_t>(index)];
  }

  ConnectionImpl& connection() const {
    if (!conn) RaiseAdo(adErrInvalidConnection, kSource);
    ConnectionImpl& c = *conn->d_;
    c.requireOpen(kSource);
    return c;
  }

  void resolveTarget();
  void flush();  // Update
  void cancel();
};

// ---- update target

void RecordsetImpl::resolveTarget() {
  // Done once per set of rows. The flag is set on the last line, so an attempt that fails is
  // repeated by the next write.
  if (targetResolved) return;
  ConnectionImpl& c = connection();
  // The table: the one every column comes from when the engine tells, else the FROM of the source.
  QString t;
  bool engineTells = false;
  bool several = false;
  for (const driver::ColumnInfo& col : cols) {
    if (col.baseTable.isEmpty()) continue;
    engineTells = true;
    if (t.isEmpty()) {
      t = col.baseTable;
    } else if (t.compare(col.baseTable, Qt::CaseInsensitive) != 0) {
      // Columns of Orders, orders and an expression still make one table; Orders and Customers
      // make several, and the write is refused rather than sent to one of them.
      several = true;
    }
  }
  if (several) t.clear();
  if (t.isEmpty() && !several) t = SingleSourceTable(source);
  if (t.isEmpty()) {
    RaiseAdo(kErrUnspecified, kSource, QStringLiteral("Insufficient base table information for updating or refreshing."));
  }
  std::vector<driver::ColumnInfo> tableCols;
  try {
    tableCols = c.driver->columns(t);
  } catch (const driver::DriverError& e) {
    c.fail(e);
  }
  if (tableCols.empty()) {
    RaiseAdo(kErrUnspecified, kSource, QStringLiteral("Insufficient base table information for updating or refreshing."));
  }
  baseName.assign(cols.size(), QString());
  identityCol = -1;
  for (size_t i = 0; i < static_cast<size_t>(cols.size()); ++i) {
    const driver::ColumnInfo& col = cols.at(static_cast<qsizetype>(i));
    if (engineTells && col.baseTable.isEmpty()) continue;  // an expression
    // The engine's own column name wins, so a field renamed by an alias in the select list still
    // writes to its real column.
    const QString name = col.baseColumn.isEmpty() ? col.name : col.baseColumn;
    for (const driver::ColumnInfo& tc : tableCols) {
      if (tc.name.compare(name, Qt::CaseInsensitive) != 0) continue;
      // A column named twice in the select list is written through its first field only.
      bool taken = false;
      for (size_t j = 0; j < i; ++j) taken = taken || baseName[j].compare(tc.name, Qt::CaseInsensitive) == 0;
      if (taken) break;
      baseName[i] = tc.name;
      if (tc.autoIncrement) identityCol = static_cast<int>(i);
      break;
    }
  }
  QStringList pk;
  try {
    pk = c.driver->primaryKey(t);
  } catch (const driver::DriverError& e) {
    c.fail(e);
  }
  key.clear();
  for (const QString& k : pk) {
    bool present = false;
    for (const QString& b : baseName) present = present || b.compare(k, Qt::CaseInsensitive) == 0;
    // The key is used whole or not at all. With a key of two columns and only the first selected,
    // a WHERE on that one could match many rows, so the key is cleared and WhereClause() compares
    // the other columns as well.
    if (!present) {
      key.clear();
      break;
    }
    key << k;
  }
  table = t;
  targetResolved = true;
}

namespace {

// "WHERE k1 = ? AND k2 IS NULL" over the key columns, or over every comparable column.
QString WhereClause(const RecordsetImpl& r, const driver::Values& original, std::vector<driver::Param>& params) {
  QStringList parts;
  auto addColumn = [&](size_t i) {
    const QString& name = r.baseName[i];
    // In SQL a comparison with NULL is not true even for NULL, so such a column needs IS NULL and
    // adds no parameter. Each "?" is added together with its parameter, which keeps the two in the
    // same order.
    if (original[i].IsNull() || original[i].IsEmpty()) {
      parts << QStringLiteral("%1 IS NULL").arg(QuoteName(name));
    } else {
      parts << QStringLiteral("%1 = ?").arg(QuoteName(name));
      driver::Param p;
      p.type = r.cols[i].type;
      p.value = original[i];
      params.push_back(std::move(p));
    }
  };
  if (!r.key.isEmpty()) {
    for (const QString& k : r.key) {
      for (size_t i = 0; i < r.baseName.size(); ++i) {
        if (r.baseName[i].compare(k, Qt::CaseInsensitive) == 0) {
          addColumn(i);
          break;
        }
      }
    }
  } else {
    for (size_t i = 0; i < r.baseName.size(); ++i) {
      // Without a key the row is recognised by all its old values, except for columns that map to
      // no table column and long ones.
      if (r.baseName[i].isEmpty() || IsLongType(r.cols[i].type)) continue;
      addColumn(i);
    }
  }
  // Without any condition the statement would hit every row of the table, so it is refused.
  if (parts.isEmpty()) {
    RaiseAdo(kErrUnspecified, kSource, QStringLiteral("Insufficient key column information for updating or refreshing."));
  }
  return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

}  // namespace

// Does nothing when no edit is pending, so the moves can call it freely. The edit is cleared only
// after the statement has succeeded; on an error pending and editMode stay, and the program can
// correct the values or call CancelUpdate().
void RecordsetImpl::flush() {
  if (editMode == adEditNone) return;
  resolveTarget();
  ConnectionImpl& c = connection();
  Row& row = rows[static_cast<size_t>(pos)];
  std::vector<driver::Param> params;
  QString sql;
  if (editMode == adEditAdd) {
    QStringList names;
    QStringList marks;
    for (size_t i = 0; i < static_cast<size_t>(cols.size()); ++i) {
      // Only assigned fields are named, which leaves the others to the defaults of the table.
      if (!changed[i] || baseName[i].isEmpty()) continue;
      names << QuoteName(baseName[i]);
      marks << QStringLiteral("?");
      driver::Param p;
      p.type = cols.at(static_cast<qsizetype>(i)).type;
      p.value = pending[i];
      params.push_back(std::move(p));
    }
    // Nothing assigned: a column list cannot be empty, so the row is inserted with this form
    // instead.
    if (names.isEmpty()) {
      sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteName(table));
    } else {
      sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QuoteName(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
  } else {
    QStringList sets;
    for (size_t i = 0; i < static_cast<size_t>(cols.size()); ++i) {
      // The identity column is left out of SET, because its value is the engine's to give.
      if (!changed[i] || baseName[i].isEmpty() || static_cast<int>(i) == identityCol) continue;
      sets << QStringLiteral("%1 = ?").arg(QuoteName(baseName[i]));
      driver::Param p;
      p.type = cols.at(static_cast<qsizetype>(i)).type;
      p.value = pending[i];
      params.push_back(std::move(p));
    }
    if (sets.isEmpty()) {
      // No table column was changed, for example when only an expression was assigned, so nothing
      // is sent and the new values live here alone. The values as read are saved for later WHERE
      // clauses, once, so that a second such edit does not overwrite them.
      if (row.original.empty()) row.original = row.values;
      row.values = pending;
      editMode = adEditNone;
      return;
    }
    sql = QStringLiteral("UPDATE %1 SET %2").arg(QuoteName(table), sets.join(QStringLiteral(", ")));
    // The SET parameters are already in params and the WHERE ones follow, matching the order of
    // the marks. The old values find the row even when a key column changes: 5 edited to 7 gives
    // SET id = 7 WHERE id = 5.
    sql += WhereClause(*this, row.Original(), params);
  }

  driver::ResultSet result;
  vb::Variant identity;
  try {
    c.endMemo();
    result = c.runOne(sql, &params);
    // Asked for right after the INSERT, and only if the program did not supply the value itself.
    if (editMode == adEditAdd && identityCol >= 0 && !changed[static_cast<size_t>(identityCol)]) {
      identity = c.driver->lastIdentity();
    }
  } catch (const driver::DriverError& e) {
    c.fail(e);
  }
  // No row matched the old values, so the row was changed or removed in the table since it was
  // read. The edit stays pending.
  if (editMode == adEditInProgress && result.rowsAffected == 0) RaiseAdo(kErrRowNotFound, kSource);

  if (editMode == adEditAdd) {
    for (size_t i = 0; i < static_cast<size_t>(cols.size()); ++i) {
      // Defaults filled in by the table are not read back: an unassigned field shows Null until a
      // Requery(), apart from the identity below.
      if (!changed[i]) pending[i] = vb::Variant::Null();
    }
    if (identityCol >= 0 && !changed[static_cast<size_t>(identityCol)] && !identity.IsNull() && !identity.IsEmpty()) {
      const auto idx = static_cast<size_t>(identityCol);
      try {
        pending[idx] = Coerce(identity, cols.at(static_cast<qsizetype>(idx)));
      } catch (const AdoError&) {
        // An identity the column's type cannot hold is kept as the engine gave it: the row is written, and
        // its key is still readable.
        pending[idx] = identity;
      }
    }
  }
  row.values = pending;
  // Empty means that values are now what the table holds, so the next WHERE compares with what was
  // just written.
  row.original.clear();
  editMode = adEditNone;
  pending.clear();
  changed.clear();
}

void RecordsetImpl::cancel() {
  if (editMode == adEditAdd) {
    // The added row is the last one and pos stands on it. With ten rows and pos 2, AddNew() moves
    // to pos 10, and cancelling removes that row and returns to 2. A cancelled edit needs no such
    // step, because the row itself was not touched.
    rows.erase(rows.begin() + pos);
    pos = posBeforeAdd;
  }
  editMode = adEditNone;
  pending.clear();
  changed.clear();
}

RecordsetPtr MakeRecordset(driver::ResultSet&& rows, const Connection* connection, const QString& source) {
  auto rs = std::make_shared<Recordset>();
  RecordsetImpl& d = *rs->d_;
  // The connection is optional. The lock type keeps its read-only default, so the result can be
  // read but not edited.
  if (connection) d.conn = *connection;
  d.source = source;
  d.load(std::move(rows));
  return rs;
}

// ---- Field

QString Field::Name() const { return r_->column(index_).name; }
int Field::Type() const { return r_->column(index_).type; }

int Field::DefinedSize() const {
  const driver::ColumnInfo& c = r_->column(index_);
  if (IsTextType(c.type) || IsBinaryType(c.type)) {
    if (c.definedSize > 0) return c.definedSize;
    // 2147483647 is the largest 32-bit signed integer, given for a long column without a declared
    // size.
    return IsLongType(c.type) ? 2147483647 : 0;
  }
  return TypeSize(c.type);
}

int Field::ActualSize() const {
  const vb::Variant& v = r_->current()[static_cast<size_t>(index_)];
  if (v.IsNull() || v.IsEmpty()) return 0;
  // Text is counted in characters, not bytes: "abc" gives 3 for a wide column too.
  if (v.IsText()) return static_cast<int>(v.AsString().size());
  if (v.Type() == vb::VarType::ByteArray) return static_cast<int>(v.AsBytes().size());
  return TypeSize(r_->column(index_).type);
}

int Field::Precision() const {
  const driver::ColumnInfo& c = r_->column(index_);
  if (c.precision > 0) return c.precision;
  return TypePrecision(c.type);
}

int Field::NumericScale() const {
  const driver::ColumnInfo& c = r_->column(index_);
  if (c.type == adNumeric || c.type == adDecimal) return c.scale;
  if (c.type == adCurrency) return 4;
  if (c.type == adDBTimeStamp) return c.scale;
  // 255 means that the type has no scale.
  return 255;
}

int Field::Attributes() const {
  const driver::ColumnInfo& c = r_->column(index_);
  // Flags are added bit by bit: in a read-only recordset a nullable adVarWChar gives 0x60 and a
  // nullable adInteger 0x70.
  int a = 0;
  const bool variable = c.type == adVarChar || c.type == adVarWChar || c.type == adVarBinary || IsLongType(c.type);
  if (!variable) a |= 0x10;
  if (c.nullable) a |= 0x20 | 0x40;
  if (IsLongType(c.type)) a |= 0x80;
  if (r_->lockType != adLockReadOnly) a |= 0x4 | 0x8;  // adFldUpdatable | adFldUnknownUpdatable
  return a;
}

vb::Variant Field::Value() const {
  // Called for its range check alone, as the next line indexes without one.
  r_->column(index_);
  return r_->current()[static_cast<size_t>(index_)];
}

void Field::SetValue(const vb::Variant& value) {
  RecordsetImpl& r = *r_;
  r.requireUpdatable();
  const driver::ColumnInfo& col = r.column(index_);
  // The first assignment starts the edit by copying the whole row, so unassigned fields keep their
  // values. After AddNew() the mode is already set and the new row's buffer is used.
  if (r.editMode == adEditNone) {
    if (r.bof() || r.eof() || r.rows[static_cast<size_t>(r.pos)].deleted) RaiseAdo(adErrNoCurrentRecord, kFieldSource);
    r.pending = r.rows[static_cast<size_t>(r.pos)].values;
    r.changed.assign(r.cols.size(), false);
    r.editMode = adEditInProgress;
  }
  // A value that cannot be converted raises before anything is stored, so the field keeps its
  // earlier value and flag.
  r.pending[static_cast<size_t>(index_)] = Coerce(value, col);
  r.changed[static_cast<size_t>(index_)] = true;
}

void Field::AppendChunk(const vb::Variant& data) {
  RecordsetImpl& r = *r_;
  r.requireUpdatable();
  const size_t i = static_cast<size_t>(index_);
  // The first chunk of an edit replaces the stored value and later ones extend it: over an old
  // "xy", appending "ab" and then "cd" gives "abcd". A value set by SetValue() in the same edit is
  // extended as well.
  const bool continues = r.editMode != adEditNone && r.changed.size() > i && r.changed[i];
  const vb::Variant before = continues ? r.pending[i] : vb::Variant::Null();
  if (IsTextType(r.column(index_).type)) {
    const QString piece = data.IsNull() || data.IsEmpty() ? QString() : vb::CStr(data);
    const QString whole = (before.IsNull() ? QString() : before.AsString()) + piece;
    // An empty piece with nothing before it leaves the field Null; once there is a value, even an
    // empty one, it is kept.
    SetValue(whole.isEmpty() && before.IsNull() ? vb::Variant::Null() : vb::Variant(whole));
    return;
  }
  if (data.Type() != vb::VarType::ByteArray && !data.IsNull() && !data.IsEmpty()) {
    SetValue(data);  // not bytes: the field's own conversion error
    return;
  }
  const QByteArray piece = data.Type() == vb::VarType::ByteArray ? data.AsBytes() : QByteArray();
  const QByteArray whole = (before.IsNull() ? QByteArray() : before.AsBytes()) + piece;
  SetValue(whole.isEmpty() && before.IsNull() ? vb::Variant::Null() : vb::Variant(whole));
}

vb::Variant Field::OriginalValue() const {
  RecordsetImpl& r = *r_;
  r.requireOpen();
  r.column(index_);
  if (r.pos < 0 || r.pos >= r.size()) RaiseAdo(adErrNoCurrentRecord, kFieldSource);
  // Reads the row and not pending, so it gives the old value during an edit. It also works on the
  // row just deleted, where Value() raises.
  return r.rows[static_cast<size_t>(r.pos)].Original()[static_cast<size_t>(index_)];
}

// ---- Fields

int Fields::Count() const { return static_cast<int>(r_->cols.size()); }

Field Fields::Item(int index) const {
  r_->column(index);
  return Field(r_, index);
}

int Fields::IndexOf(const QString& name) const {
  // Blanks around the wanted name are ignored, and when two fields share a name the first one is
  // found.
  const QString wanted = name.trimmed();
  // Letter case aside (vb::Igual: names of other lengths differ at once).
  for (size_t i = 0; i < static_cast<size_t>(r_->cols.size()); ++i) {
    if (vb::Igual(r_->cols.at(static_cast<qsizetype>(i)).name, wanted)) return static_cast<int>(i);
  }
  return -1;
}

Field Fields::Item(const QString& name) const {
  const int i = IndexOf(name);
  if (i < 0) RaiseAdo(adErrItemNotFound, QStringLiteral("ADODB.Fields"));
  return Field(r_, i);
}

// ---- Recordset

Recordset::Recordset() : d_(std::make_unique<RecordsetImpl>()) {}
Recordset::~Recordset() = default;
// The moved-from recordset gets a fresh closed state, because the methods use d_ without testing
// it for null.
Recordset::Recordset(Recordset&& o) noexcept : d_(std::move(o.d_)) { o.d_ = std::make_unique<RecordsetImpl>(); }
Recordset& Recordset::operator=(Recordset&& o) noexcept {
  if (this != &o) {
    d_ = std::move(o.d_);
    o.d_ = std::make_unique<RecordsetImpl>();
  }
  return *this;
}

void Recordset::Open(const QString& source, const Connection& activeConnection, int cursorType, int lockType,
                     int options) {
  // Checked before the connection is replaced, so a refused Open() leaves the open recordset's
  // connection as it was.
  if (d_->open) RaiseAdo(adErrObjectOpen, kSource);
  d_->conn = activeConnection;
  Open(source, cursorType, lockType, options);
}

void Recordset::Open(const QString& source, int cursorType, int lockType, int options) {
  RecordsetImpl& d = *d_;
  if (d.open) RaiseAdo(adErrObjectOpen, kSource);
  ConnectionImpl& c = d.connection();
  // Unspecified arguments, and an empty source below, keep what was set through the properties or
  // an earlier Open().
  if (cursorType != adOpenUnspecified) d.cursorType = cursorType;
  if (lockType != adLockUnspecified) d.lockType = lockType;
  d.options = options;
  if (!source.isEmpty()) d.source = source;
  const QString text = SourceStatement(d.source, options);
  // Streaming needs a read-only lock, so the methods that write can rely on all rows being in
  // memory. When openStream() gives no stream, the rows are loaded whole.
  if (d.onDemand && d.cursorType == adOpenForwardOnly && d.lockType == adLockReadOnly) {
    if (std::unique_ptr<driver::RowStream> s = c.openStream(d.source, text)) {
      d.reset();
      d.loadStream(std::move(s));
      return;
    }
  }
  BatchResult r;
  if (d.lockType == adLockReadOnly) {
    r = c.runRead(d.source, text);
  } else {
    c.traceText(d.source);
    r = c.run(text);
  }
  d.reset();
  // A statement that returns no rows leaves the recordset closed.
  if (r.rows) d.load(std::move(*r.rows));
}

void Recordset::Close() {
  if (!d_->open) RaiseAdo(adErrObjectClosed, kSource);
  // An unsaved edit must first be ended by Update() or CancelUpdate().
  if (d_->editMode != adEditNone) RaiseAdo(adErrIllegalOperation, kSource);
  d_->reset();
}

void Recordset::Requery(int options) {
  RecordsetImpl& d = *d_;
  d.requireOpen();
  if (d.editMode != adEditNone) RaiseAdo(adErrIllegalOperation, kSource);
  ConnectionImpl& c = d.connection();
  // -1 stands for the options given to Open().
  const QString text = SourceStatement(d.source, options == -1 ? d.options : options);
  if (d.streaming) {
    // The old stream is ended before another is opened on the same connection. Without a stream
    // the order is reversed: the statement runs first, so if it fails the old rows are still
    // there.
    d.reset();
    if (std::unique_ptr<driver::RowStream> s = c.openStream(d.source, text)) {
      d.loadStream(std::move(s));
      return;
    }
  }
  c.traceText(d.source);
  BatchResult r = c.run(text);
  d.reset();
  if (r.rows) d.load(std::move(*r.rows));
}

int Recordset::State() const { return d_->open ? adStateOpen : adStateClosed; }

bool Recordset::Bof() const {
  d_->requireOpen();
  return d_->bof();
}

bool Recordset::Eof() const {
  d_->requireOpen();
  return d_->eof();
}

void Recordset::MoveFirst() {
  RecordsetImpl& d = *d_;
  d.requireOpen();
  d.flush();
  if (d.live() == 0) RaiseAdo(adErrNoCurrentRecord, kSource);
  if (d.streaming) {
    // A stream can stay on its first row but cannot return to it.
    if (d.passed > 0) RecordsetImpl::Backwards();
    return;
  }
  d.pos = d.nextLive(0);
}

void Recordset::MoveLast() {
  RecordsetImpl& d = *d_;
  d.requireOpen();
  d.flush();
  if (d.live() == 0) RaiseAdo(adErrNoCurrentRecord, kSource);
  if (d.streaming) {
    // On to the last row: the one before the end.
    if (d.pos >= d.size()) RecordsetImpl::Backwards();
    RecordsetImpl::Row& row = d.rows.front();
    // Reads into a separate buffer, because the end shows only when a read brings nothing, and by
    // then the last good row must still be intact. From the first of four rows, passed ends at 3
    // and AbsolutePosition() gives 4.
    for (driver::Values next;;) {
      bool got = false;
      try {
        got = d.stream->next(next);
      } catch (const driver::DriverError& e) {
        d.pos = 1;
        d.connection().fail(e);
      }
      if (!got) break;
      row.values = std::move(next);
      next = driver::Values();
      ++d.passed;
    }
    d.pos = 0;
    return;
  }
  d.pos = d.prevLive(d.size() - 1);
}

void Recordset::MoveNext() {
  RecordsetImpl& d = *d_;
  d.requireOpen();
  d.flush();
  if (d.eof()) RaiseAdo(adErrNoCurrentRecord, kSource);
  if (d.streaming) {
    d.advance();
    return;
  }
  // Also works from a row just deleted: it steps past it to the next live row, or to EOF.
  d.pos = d.nextLive(d.pos + 1);
}

void Recordset::MovePrevious() {
  RecordsetImpl& d = *d_;
  d.requireOpen();
  d.flush();
  if (d.bof()) RaiseAdo(adErrNoCurrentRecord, kSource);
  if (d.streaming) RecordsetImpl::Backwards();
  // From EOF, where pos is size(), this lands on the last live row.
  d.pos = d.prevLive(d.pos - 1);
}

void Recordset::Move(int numRecords) {
  RecordsetImpl& d = *d_;
  d.requireOpen();
  d.flush();
  // Move(0) stays in place but has still saved a pending edit.
  if (numRecords == 0) {
    if (d.bof() || d.eof()) RaiseAdo(adErrNoCurrentRecord, kSource);
    return;
  }
  if (d.streaming) {
    if (numRecords < 0) RecordsetImpl::Backwards();
    if (d.eof()) RaiseAdo(adErrNoCurrentRecord, kSource);
    for (int i = 0; i < numRecords && !d.eof(); ++i) d.advance();
    return;
  }
  if (numRecords > 0) {
    if (d.eof()) RaiseAdo(adErrNoCurrentRecord, kSource);
    // Each step goes to a live row, so deleted ones do not count. Moving too far stops at the end
    // without an error: with ten rows and pos 8, Move(5) ends at pos 10, which is EOF.
    for (int i = 0; i < numRecords && d.pos < d.size(); ++i) d.pos = d.nextLive(d.pos + 1);
  } else {
    if (d.bof()) RaiseAdo(adErrNoCurrentRecord, kSource);
    for (int i = 0; i > numRecords && d.pos >= 0; --i) d.pos = d.prevLive(d.pos - 1);
  }
}

int Recordset::AbsolutePosition() const {
  const RecordsetImpl& d = *d_;
  d.requireOpen();
  if (d.live() == 0) return adPosUnknown;
  if (d.pos < 0) return adPosBOF;
  if (d.pos >= d.size()) return adPosEOF;
  // passed counts the rows before the current one, so the first row gives 1.
  if (d.streaming) return static_cast<int>(d.passed) + 1;
  if (d.deletedCount == 0) return static_cast<int>(d.pos) + 1;
  // Deleted rows before the cursor are left out: with the second of three rows deleted, the third
  // is at position 2.
  int n = 1;
  for (std::int64_t i = 0; i < d.pos; ++i) n += d.rows[static_cast<size_t>(i)].deleted ? 0 : 1;
  return n;
}

void Recordset::SetAbsolutePosition(int position) {
  RecordsetImpl& d = *d_;
  d.requireOpen();
  if (d.streaming) {
    // Tested before any row is read, since a stream cannot go back after a bad request. If the
    // count is unknown, a position that is too high shows only at the end, where the cursor then
    // stays.
    if (position < 1 || (d.streamCount >= 0 && position > d.streamCount)) RaiseAdo(adErrInvalidArgument, kSource);
    if (d.eof() || position < d.passed + 1) RecordsetImpl::Backwards();
    while (!d.eof() && d.passed + 1 < position) d.advance();
    if (d.eof()) RaiseAdo(adErrInvalidArgument, kSource);
    return;
  }
  // Tested before flush(), so a position out of range leaves a pending edit unsaved and the cursor
  // in place.
  if (position < 1 || position > d.live()) RaiseAdo(adErrInvalidArgument, kSource);
  d.flush();
  int n = 0;
  for (std::int64_t i = 0; i < d.size(); ++i) {
    if (d.rows[static_cast<size_t>(i)].deleted) continue;
    if (++n == position) {
      d.pos = i;
      return;
    }
  }
}

int Recordset::RecordCount() const {
  d_->requireOpen();
  if (d_->streaming) return static_cast<int>(d_->streamCount);
  return static_cast<int>(d_->live());
}

ado::Fields& Recordset::Fields() { return d_->fields; }

int Recordset::CursorType() const { return d_->cursorType; }
void Recordset::SetCursorType(int type) {
  if (d_->open) RaiseAdo(adErrObjectOpen, kSource);
  d_->cursorType = type;
}
int Recordset::LockType() const { return d_->lockType; }
void Recordset::SetLockType(int type) {
  // Lock and cursor type are fixed while open, because Open() chose between stream and memory by
  // them.
  if (d_->open) RaiseAdo(adErrObjectOpen, kSource);
  d_->lockType = type;
}
int Recordset::CursorLocation() const { return d_->cursorLocation; }
void Recordset::SetCursorLocation(int location) {
  if (d_->open) RaiseAdo(adErrObjectOpen, kSource);
  if (location != adUseNone && location != adUseServer && location != adUseClient) {
    RaiseAdo(adErrInvalidArgument, kSource);
  }
  d_->cursorLocation = location;
}
void Recordset::SetRowsOnDemand(bool on) {
  if (d_->open) RaiseAdo(adErrObjectOpen, kSource);
  // Takes effect at the next Open(), and only with a forward-only cursor and a read-only lock.
  d_->onDemand = on;
}
bool Recordset::RowsOnDemand() const { return d_->onDemand; }
QString Recordset::Source() const { return d_->source; }
std::optional<Connection> Recordset::ActiveConnection() const { return d_->conn; }
void Recordset::SetActiveConnection(const Connection& connection) {
  if (d_->open) RaiseAdo(adErrObjectOpen, kSource);
  d_->conn = connection;
}

void Recordset::AddNew() {
  RecordsetImpl& d = *d_;
  d.requireUpdatable();
  d.flush();
  RecordsetImpl::Row row;
  row.values.fill(vb::Variant::Null(), static_cast<qsizetype>(d.cols.size()));
  // Taken after flush(), so that it refers to a saved position and not to an edit in progress.
  d.posBeforeAdd = d.pos;
  // An empty row is put in the list at once, which lets the new record have a position and a
  // current row before it is written.
  d.rows.push_back(std::move(row));
  d.pos = d.size() - 1;
  d.pending.fill(vb::Variant::Null(), static_cast<qsizetype>(d.cols.size()));
  d.changed.assign(d.cols.size(), false);
  d.editMode = adEditAdd;
}

void Recordset::Update() {
  RecordsetImpl& d = *d_;
  d.requireUpdatable();
  d.flush();
}

void Recordset::CancelUpdate() {
  d_->requireOpen();
  d_->cancel();
}

void Recordset::Delete(int affectRecords) {
  RecordsetImpl& d = *d_;
  d.requireUpdatable();
  if (affectRecords != adAffectCurrent) RaiseAdo(adErrInvalidArgument, kSource);
  if (d.editMode == adEditAdd) {
    // A row still being added is not in the table, so dropping it here is enough and no DELETE is
    // sent.
    d.cancel();
    return;
  }
  // Unsaved changes to the row are discarded, not written, before it is deleted.
  if (d.editMode == adEditInProgress) d.cancel();
  if (d.bof() || d.eof() || d.rows[static_cast<size_t>(d.pos)].deleted) RaiseAdo(adErrNoCurrentRecord, kSource);
  // Must come before WhereClause(), which reads the key and column names it works out.
  d.resolveTarget();
  ConnectionImpl& c = d.connection();
  RecordsetImpl::Row& row = d.rows[static_cast<size_t>(d.pos)];
  std::vector<driver::Param> params;
  const QString sql = QStringLiteral("DELETE FROM %1").arg(QuoteName(d.table)) + WhereClause(d, row.Original(), params);
  driver::ResultSet result;
  try {
    c.endMemo();
    result = c.runOne(sql, &params);
  } catch (const driver::DriverError& e) {
    c.fail(e);
  }
  if (result.rowsAffected == 0) RaiseAdo(kErrRowNotFound, kSource);
  // Marked and not erased, so the cursor stays on the row until the next move and other positions
  // do not shift. This happens only after the table's row is gone.
  row.deleted = true;
  ++d.deletedCount;
}

int Recordset::EditMode() const {
  d_->requireOpen();
  return d_->editMode;
}

}  // namespace ado

/*
 * Builds the SQL texts that read PostgreSQL's system catalogues, and adjusts a column's
 * description when it is a limited varchar or a bit column. Nothing is sent from here: the caller
 * binds the placeholders and runs the text. The shared fragments refer to aliases such as a, c and
 * d, which the query around them must define.
 */
#include "platform/ado/postgres_common/Catalog.h"

namespace ado::postgres::catalog {

using namespace ado::driver;

namespace {

// Attribute a (pg_attrdef d joined to it) is an identity column: GENERATED ... AS IDENTITY, or a
// serial's default.
const char* const kIdentityExpr =
    "(a.attidentity <> '' OR COALESCE(pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%', false))";

// The bound of the length check k ("CHECK (length(x) <= 20)" -> 20).
const char* const kLengthBoundExpr = "substring(pg_get_constraintdef(k.oid) FROM '<= *\\(*([0-9]+)')";

// The bound of the length check of column a of table c; Null for a column without one.
QString LengthCheckExpr() {
  // Column Name is matched to the check qx_len_name. LIMIT 1 keeps the subquery to one row, since
  // more would be an error.
  return QStringLiteral("(SELECT %1::int8 FROM pg_constraint k WHERE k.conrelid = c.oid AND k.contype = 'c'"
                        " AND k.conname = 'qx_len_' || lower(a.attname) LIMIT 1)")
      .arg(QLatin1String(kLengthBoundExpr));
}

// Column a is of the domain qx_bit (0 when the schema has none).
const char* const kBitColumnExpr = "(a.atttypid = coalesce(to_regtype('qx_bit')::oid, 0))";

// The visible table or view of that name, the exact spelling first, else regardless of case.
const char* const kTableOid =
    "(SELECT c2.oid FROM pg_class c2 WHERE lower(c2.relname) = lower(?)"
    " AND c2.relkind IN ('r', 'p', 'v', 'm', 'f') AND pg_table_is_visible(c2.oid)"
    " ORDER BY (c2.relname = ?) DESC LIMIT 1)";

}  // namespace

// Materialized views count as VIEW, partitioned and foreign tables as TABLE. The backslash makes
// LIKE take the underscore of pg_toast literally.
QString Tables() {
  return QStringLiteral(
      "SELECT c.relname, CASE WHEN c.relkind IN ('v', 'm') THEN 'VIEW' ELSE 'TABLE' END"
      " FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
      " WHERE c.relkind IN ('r', 'p', 'v', 'm', 'f') AND n.nspname NOT IN ('pg_catalog', 'information_schema')"
      " AND n.nspname NOT LIKE 'pg\\_toast%' AND pg_table_is_visible(c.oid) ORDER BY 1");
}

// The table's name is bound twice, once for each ? in kTableOid; an unknown table makes that
// subquery NULL and the answer empty. Oids go out as int8 because they are unsigned and may exceed
// int4. The LEFT JOIN keeps columns that have no default.
QString Columns() {
  return QStringLiteral("SELECT a.attname, a.atttypid::int8, a.atttypmod, a.attnotnull, %1, c.relname, %3, %4,"
                        " c.oid::int8, a.attnum::int4"
                        " FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0"
                        " AND NOT a.attisdropped"
                        " LEFT JOIN pg_attrdef d ON d.adrelid = c.oid AND d.adnum = a.attnum"
                        " WHERE c.oid = %2 ORDER BY a.attnum")
      .arg(QLatin1String(kIdentityExpr), QLatin1String(kTableOid), LengthCheckExpr(), QLatin1String(kBitColumnExpr));
}

// Yields the same fields in the same order as Columns(), for many tables at once. Only the
// catalogue's side is upper-cased here, so the array must already hold upper-cased names, such as
// {ORDERS,ITEMS}.
QString ColumnsOf() {
  return QStringLiteral("SELECT a.attname, a.atttypid::int8, a.atttypmod, a.attnotnull, %1, c.relname, %2, %3,"
                        " c.oid::int8, a.attnum::int4"
                        " FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0"
                        " AND NOT a.attisdropped"
                        " LEFT JOIN pg_attrdef d ON d.adrelid = c.oid AND d.adnum = a.attnum"
                        " WHERE upper(c.relname) = ANY(CAST(? AS text[]))"
                        " AND c.relkind IN ('r', 'p', 'v', 'm', 'f') AND pg_table_is_visible(c.oid)"
                        " ORDER BY c.relname, a.attnum")
      .arg(QLatin1String(kIdentityExpr), LengthCheckExpr(), QLatin1String(kBitColumnExpr));
}

// Sorted by place in the key, not in the table: a key (b, a) gives b first.
QString PrimaryKey() {
  return QStringLiteral("SELECT a.attname FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid"
                        " AND a.attnum = ANY(i.indkey)"
                        " WHERE i.indisprimary AND i.indrelid = %1"
                        " ORDER BY array_position(i.indkey::int2[], a.attnum)")
      .arg(QLatin1String(kTableOid));
}

// Takes $1, an array of oids, instead of ?. A missing length bound comes as 0, not NULL.
QByteArray ColumnOrigins() {
  return QByteArray("SELECT c.oid, c.relname, a.attnum, a.attname, a.attnotnull, ") + kIdentityExpr +
         ", coalesce(" + LengthCheckExpr().toUtf8() + ", 0), " + kBitColumnExpr +
         " FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0"
         " AND NOT a.attisdropped"
         " LEFT JOIN pg_attrdef d ON d.adrelid = c.oid AND d.adnum = a.attnum"
         " WHERE c.oid = ANY($1::oid[])";
}

// The contype filter matters: a foreign key's conindid also names the unique index it refers to,
// and without the filter such a bare index would be left out.
QByteArray BareUniqueIndexes() {
  return QByteArrayLiteral(
      "SELECT c.relname FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid"
      " JOIN pg_namespace n ON n.oid = c.relnamespace"
      " WHERE i.indisunique AND n.nspname NOT IN ('pg_catalog', 'information_schema')"
      " AND n.nspname NOT LIKE 'pg\\_toast%'"
      " AND NOT EXISTS (SELECT 1 FROM pg_constraint k WHERE k.conindid = i.indexrelid"
      " AND k.contype IN ('p', 'u', 'x'))");
}

// The prefix "qx_len_" has seven characters, so the column's part starts at 8: qx_len_name gives
// name. The table must be spelt exactly, unlike in Columns().
QString LengthChecks() {
  return QStringLiteral("SELECT substring(k.conname FROM 8), %1"
                        " FROM pg_constraint k JOIN pg_class c ON c.oid = k.conrelid"
                        " WHERE c.relname = ? AND pg_table_is_visible(c.oid) AND k.contype = 'c'"
                        " AND k.conname LIKE 'qx\\_len\\_%'")
      .arg(QLatin1String(kLengthBoundExpr));
}

QString BitColumns() {
  return QStringLiteral("SELECT a.attname FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid"
                        " WHERE c.relname = ? AND pg_table_is_visible(c.oid) AND a.attnum > 0"
                        " AND %1")
      .arg(QLatin1String(kBitColumnExpr));
}

// Gives NULL when the table is unknown or has no identity column. Otherwise lastval() is the
// session's latest sequence value, whichever sequence drew it, so another draw in between changes
// the answer. One arg() call fills both markers, so a %2 inside the table's name is not replaced.
QString LastValueOfIdentity(const QString& table) {
  QString literal = table;
  literal.replace(u'\'', QStringLiteral("''"));
  return QStringLiteral(
             "SELECT CASE WHEN EXISTS (SELECT 1 FROM pg_attribute a LEFT JOIN pg_attrdef d"
             " ON d.adrelid = a.attrelid AND d.adnum = a.attnum WHERE a.attrelid = to_regclass('%1')"
             " AND a.attnum > 0 AND NOT a.attisdropped AND %2) THEN lastval() END")
      .arg(literal, QLatin1String(kIdentityExpr));
}

void ReadAsLimitedVarchar(ColumnInfo& column, int bound) {
  if (column.type == adChar) column.type = adVarChar;
  else if (column.type == adWChar) column.type = adVarWChar;
  // Tests the type as changed above: adChar with bound 20 ends as adVarChar of size 20, while
  // other types keep their size.
  if (column.type == adVarChar || column.type == adVarWChar) column.definedSize = bound;
}

void ReadAsBit(ColumnInfo& column) {
  column.type = adBoolean;
  column.definedSize = 2;
  column.precision = 0;
}

}  // namespace ado::postgres::catalog

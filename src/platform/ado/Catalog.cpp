#include "platform/ado/Catalog.h"

#include <atomic>

#include "platform/vb/Conversion.h"

namespace ado {

using dialect::SqlType;

void DriverCatalog::Refresh() {
  // Every generation of every connection has its own stamp: translations made with another
  // knowledge of the tables are never taken for this one.
  static std::atomic<quint64> generations{0};
  tables_.clear();
  keys_.clear();
  definedInTransaction = false;
  stamp_ = QString::number(++generations);
}

SqlType DriverCatalog::TypeOf(const driver::ColumnInfo& c) {
  using namespace driver;
  switch (c.type) {
    case adCurrency:
      return c.precision > 0 && c.precision <= 10 ? SqlType{SqlType::SmallMoney, 10, 4} : SqlType{SqlType::Money, 19, 4};
    case adNumeric:
    case adDecimal:
      return {SqlType::Decimal, c.precision > 0 ? c.precision : 18, c.scale};
    case adInteger: return {SqlType::Int};
    case adSmallInt: return {SqlType::SmallInt};
    case adTinyInt:
    case adUnsignedTinyInt: return {SqlType::TinyInt};
    case adBigInt: return {SqlType::BigInt};
    case adBoolean: return {SqlType::Bit};
    case adDouble: return {SqlType::Float};
    case adSingle: return {SqlType::Real};
    case adDate:
    case adDBDate:
    case adDBTime:
    case adDBTimeStamp: return {SqlType::DateTime};
    case adChar:
    case adVarChar:
    case adLongVarChar:
    case adWChar:
    case adVarWChar:
    case adLongVarWChar: return {SqlType::Text};
    case adVariant:
    case adEmpty: return {};
    default: return {SqlType::Other};
  }
}

const std::vector<dialect::CatalogColumn>* DriverCatalog::Columns(const QString& table) {
  const QString key = table.toUpper();
  if (auto it = tables_.find(key); it != tables_.end()) return it->second.empty() ? nullptr : &it->second;
  driver::DriverConnection* d = driver_->get();
  if (!d || !d->isOpen() || table.startsWith(u'#')) return nullptr;
  std::vector<driver::ColumnInfo> columns;
  try {
    columns = d->columns(table);
  } catch (const driver::DriverError&) {
    return nullptr;  // asked again next time (a transaction that cannot read the catalogue now)
  }
  std::vector<dialect::CatalogColumn> out;
  out.reserve(columns.size());
  for (const driver::ColumnInfo& c : columns) out.push_back({c.name.toUpper(), TypeOf(c), c.nullable});
  auto it = tables_.insert_or_assign(key, std::move(out)).first;
  return it->second.empty() ? nullptr : &it->second;
}

QStringList DriverCatalog::UniqueColumns(const QString& table) {
  const QString key = table.toUpper();
  if (auto it = keys_.constFind(key); it != keys_.constEnd()) return *it;
  driver::DriverConnection* d = driver_->get();
  if (!d || !d->isOpen() || table.startsWith(u'#') || d->dialect() == dialect::Engine::SqlServer) return {};
  // The engine's own catalogue: its unique indexes of one column without a condition (the
  // primary key's among them; on SQLite a declared key beside an identity is such an index).
  const QString name = QStringLiteral("'") + QString(table).replace(u'\'', QStringLiteral("''")) + QStringLiteral("'");
  const QString sql =
      d->dialect() == dialect::Engine::SQLite
          ? QStringLiteral("SELECT MIN(ii.name) FROM pragma_index_list(%1) AS il, pragma_index_info(il.name) AS ii "
                           "WHERE il.\"unique\" = 1 AND il.partial = 0 GROUP BY il.name HAVING COUNT(*) = 1")
                .arg(name)
          : QStringLiteral("SELECT a.attname FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid AND "
                           "a.attnum = i.indkey[0] WHERE i.indrelid = to_regclass(%1) AND i.indisunique AND "
                           "i.indnkeyatts = 1 AND i.indpred IS NULL AND i.indexprs IS NULL")
                .arg(name);
  QStringList columns;
  try {
    const driver::ResultSet r = d->execute(sql);
    for (const driver::Values& row : r.rows)
      if (!row.isEmpty() && !row[0].IsNull()) columns << vb::CStr(row[0]);
  } catch (const driver::DriverError&) {
    return {};  // asked again next time
  }
  keys_.insert(key, columns);
  return columns;
}

}  // namespace ado

#include "platform/ado/Catalog.h"

#include <atomic>

namespace ado {

using dialect::SqlType;

void DriverCatalog::Refresh() {
  // Every generation of every connection has its own stamp: translations made with another
  // knowledge of the tables are never taken for this one.
  static std::atomic<quint64> generations{0};
  tables_.clear();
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
  for (const driver::ColumnInfo& c : columns) out.push_back({c.name.toUpper(), TypeOf(c)});
  auto it = tables_.insert_or_assign(key, std::move(out)).first;
  return it->second.empty() ? nullptr : &it->second;
}

}  // namespace ado

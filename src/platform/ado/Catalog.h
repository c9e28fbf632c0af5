#pragma once
// Internal to the data-access objects: what the translation knows of a connection's database,
// the columns of each table it names, asked of the driver the first time a table is named and
// kept until the connection opens again or runs data definition.
#include <QHash>
#include <QString>
#include <unordered_map>
#include <vector>

#include "platform/ado/driver/Driver.h"

namespace ado {

class DriverCatalog : public dialect::Catalog {
 public:
  explicit DriverCatalog(std::unique_ptr<driver::DriverConnection>* driver) : driver_(driver) { Refresh(); }

  const std::vector<dialect::CatalogColumn>* Columns(const QString& table) override;
  QStringList UniqueColumns(const QString& table) override;
  QString Stamp() const override { return stamp_; }
  // Forgets what was learned (after data definition, at a new opening).
  void Refresh();
  // Data definition ran in the open transaction: its rollback forgets again.
  bool definedInTransaction = false;

  // The SQL Server type of a column the driver describes.
  static dialect::SqlType TypeOf(const driver::ColumnInfo& c);

 private:
  std::unique_ptr<driver::DriverConnection>* driver_;
  // By upper-cased name; empty: unknown. A node map: the column lists handed out stay where they
  // are while later tables are learned (a translation holds several at once).
  std::unordered_map<QString, std::vector<dialect::CatalogColumn>> tables_;
  QHash<QString, QStringList> keys_;  // unique columns asked for, by upper-cased name
  QString stamp_;
};

}  // namespace ado

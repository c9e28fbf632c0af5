#include "platform/ado/drivers/Drivers.h"

#include "platform/ado/odbc/OdbcDriver.h"
#include "platform/ado/postgres/PostgresDriver.h"

namespace ado::sqlite {
void Register();
}

namespace ado {

void RegisterDrivers() {
  sqlite::Register();
  postgres::Register();
  odbc::Register();
}

}  // namespace ado

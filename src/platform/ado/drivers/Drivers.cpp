/*
 * Registers the three engine drivers under one once_flag, so threads calling together wait until
 * the first has registered them all.
 */
#include "platform/ado/drivers/Drivers.h"

#include <mutex>

#include "platform/ado/odbc/OdbcDriver.h"
#include "platform/ado/postgres/PostgresDriver.h"

namespace ado::sqlite {
void Register();
}

namespace ado {

void RegisterDrivers() {
  static std::once_flag registered;
  std::call_once(registered, [] {
    sqlite::Register();
    postgres::Register();
    odbc::Register();
  });
}

}  // namespace ado

// qxtext: a loadable SQLite extension that gives standard tools (the sqlite3 shell, Python's
// sqlite3 module...) what the program's SQLite driver gives its connections: the text collation
// QXTEXT of the company files' text columns and the program's functions (LIKE, UPPER, LOWER and
// REPLACE for every letter, qx_plus, qx_getdate). It calls the driver's own registration
// (ado::sqlite::InstallFunctions), so a file means in the shell what it means in the program.
//
//   sqlite3 demo.sqlite
//   sqlite> .load build/tools/qxtext
//   sqlite> select count(*) from TA_USUARIOS;
//
// Without it the shell stops at the first text column: "no such collation sequence: QXTEXT".
//
// The extension works with the system's SQLite library (the one it is linked to, as Debian's
// sqlite3 shell and Python are): a host that carries its own copy of SQLite is refused with a
// message, since the registration would reach the wrong library.
#define SQLITE_CORE 1  // the declarations only: the calls go to the linked library
#include <sqlite3ext.h>

#include <cstring>

#include "platform/ado/sqlite/Functions.h"

namespace {

// A copy of an error text that SQLite may free.
char* ErrorText(const char* text) {
  char* copy = static_cast<char*>(sqlite3_malloc(static_cast<int>(std::strlen(text)) + 1));
  if (copy) std::strcpy(copy, text);
  return copy;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int sqlite3_qxtext_init(sqlite3* db, char** pzErrMsg,
                                                                          const sqlite3_api_routines* pApi) {
  if (pApi && pApi->create_collation_v2 != &sqlite3_create_collation_v2) {
    if (pzErrMsg) {
      *pzErrMsg = ErrorText(
          "qxtext: this program carries its own SQLite library; qxtext works with the system's "
          "(libsqlite3), as the sqlite3 shell does");
    }
    return SQLITE_ERROR;
  }
  // The functions' SQL Server error numbers have no reader here: their messages are enough.
  const int rc = ado::sqlite::InstallFunctions(db, nullptr);
  if (rc != SQLITE_OK && pzErrMsg) *pzErrMsg = ErrorText(sqlite3_errstr(rc));
  return rc;
}

// The entry point SQLite tries when the file was renamed.
extern "C" __attribute__((visibility("default"))) int sqlite3_extension_init(sqlite3* db, char** pzErrMsg,
                                                                             const sqlite3_api_routines* pApi) {
  return sqlite3_qxtext_init(db, pzErrMsg, pApi);
}

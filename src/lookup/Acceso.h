#pragma once
// The session's main database object as the lookup engine and its windows reach it.
namespace data {
class DB_Dll;
}

namespace lookup {

// The session's main database-access object (ModGlobal.DbDllPrincipal).
data::DB_Dll& Db();

}  // namespace lookup

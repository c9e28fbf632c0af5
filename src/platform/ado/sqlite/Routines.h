#pragma once
// Stored procedures of a SQLite database: C++ routines registered by name. EXEC name … and a
// Command of type adCmdStoredProc on a SQLite connection run the routine registered under that
// name (without regard to case, a "dbo." prefix and brackets). A routine reads its parameters
// (by position, or by name through FindParam), writes output parameters back into them, may run
// statements on the connection it is given, and returns the result sets it produces.
#include <QString>
#include <functional>
#include <vector>

#include "platform/ado/driver/Driver.h"

namespace ado::sqlite {

using Routine = std::function<std::vector<driver::ResultSet>(driver::DriverConnection& connection,
                                                             std::vector<driver::Param>& params)>;

// Registers (or, with an empty routine, removes) a routine for every SQLite connection.
void RegisterRoutine(const QString& name, Routine routine);
bool HasRoutine(const QString& name);
// The routine for a name (empty when none).
Routine FindRoutine(const QString& name);

// The parameter named name ("@Codigo" or "Codigo"), nullptr when absent.
driver::Param* FindParam(std::vector<driver::Param>& params, const QString& name);

}  // namespace ado::sqlite

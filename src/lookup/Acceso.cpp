#include "lookup/Acceso.h"

#include "data/DB_Dll.h"
#include "session/ModGlobal.h"

namespace lookup {

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

}  // namespace lookup

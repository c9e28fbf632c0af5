#pragma once
// The data-access objects in one include: Connection, Recordset with Fields, Command with
// Parameters, Errors and the ADO enumerations.
#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Errors.h"
#include "platform/ado/Recordset.h"

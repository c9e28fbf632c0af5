/*
 * Brings the driver layer's data type constants into namespace ado and defines the other ADO
 * constants as unscoped enums over int. Their values convert to int without a cast, so
 * ConnectionImpl can keep them in plain int fields; going back from int needs one. The enumerator
 * names land directly in ado, so each must be unique there.
 */
#pragma once
// ADO enumeration values the program passes and reads (ADO's published numbers).
#include "platform/ado/driver/Driver.h"

namespace ado {

// Field and parameter data types (adInteger, adVarChar...), as VB code names them.
using driver::AdoType;
using driver::adEmpty;
using driver::adSmallInt;
using driver::adInteger;
using driver::adSingle;
using driver::adDouble;
using driver::adCurrency;
using driver::adDate;
using driver::adBoolean;
using driver::adVariant;
using driver::adDecimal;
using driver::adTinyInt;
using driver::adUnsignedTinyInt;
using driver::adBigInt;
using driver::adGUID;
using driver::adBinary;
using driver::adChar;
using driver::adWChar;
using driver::adNumeric;
using driver::adDBDate;
using driver::adDBTime;
using driver::adDBTimeStamp;
using driver::adVarChar;
using driver::adLongVarChar;
using driver::adVarWChar;
using driver::adLongVarWChar;
using driver::adVarBinary;
using driver::adLongVarBinary;

enum ObjectStateEnum : int { adStateClosed = 0, adStateOpen = 1 };

// Zero is a real cursor type here, so "not given" has to be -1.
enum CursorTypeEnum : int {
  adOpenUnspecified = -1,
  adOpenForwardOnly = 0,
  adOpenKeyset = 1,
  adOpenDynamic = 2,
  adOpenStatic = 3,
};

enum LockTypeEnum : int {
  adLockUnspecified = -1,
  adLockReadOnly = 1,
  adLockPessimistic = 2,
  adLockOptimistic = 3,
  adLockBatchOptimistic = 4,
};

enum CursorLocationEnum : int { adUseNone = 1, adUseServer = 2, adUseClient = 3 };

enum EditModeEnum : int { adEditNone = 0, adEditInProgress = 1, adEditAdd = 2, adEditDelete = 4 };

enum PositionEnum : int { adPosUnknown = -1, adPosBOF = -2, adPosEOF = -3 };

enum AffectEnum : int { adAffectCurrent = 1, adAffectGroup = 2, adAffectAll = 3 };

// The types from adCmdText on are single bits, while adCmdUnspecified is -1 and has every bit set:
// compare it whole before testing bits.
enum CommandTypeEnum : int {
  adCmdUnspecified = -1,
  adCmdText = 1,
  adCmdTable = 2,
  adCmdStoredProc = 4,
  adCmdUnknown = 8,
  adCmdTableDirect = 512,
};

// These bits overlap none of the single-bit command types, so both fit in one int: adCmdText with
// adExecuteNoRecords is 1 + 128 = 129.
enum ExecuteOptionEnum : int { adExecuteNoRecords = 0x80, adAsyncExecute = 0x10 };

enum ParameterDirectionEnum : int {
  adParamUnknown = 0,
  adParamInput = 1,
  adParamOutput = 2,
  adParamInputOutput = 3,
  adParamReturnValue = 4,
};

// Two pairs of names share a number (256 and 4096), so a switch can list only one name of each
// pair.
enum IsolationLevelEnum : int {
  adXactUnspecified = -1,
  adXactChaos = 16,
  adXactReadUncommitted = 256,
  adXactBrowse = 256,
  adXactCursorStability = 4096,
  adXactReadCommitted = 4096,
  adXactRepeatableRead = 65536,
  adXactSerializable = 1048576,
};

enum SchemaEnum : int { adSchemaColumns = 4, adSchemaTables = 20, adSchemaPrimaryKeys = 28 };

}  // namespace ado

#pragma once
// The cross-engine error contract: the SQL Server native numbers every driver maps its engine's
// failures onto (an Error's NativeError, a DriverError's nativeError), so that the program tests
// one number whatever the engine. The only spelling of these numbers in the code.
namespace ado::native {

inline constexpr int kServerGone = 11;               // connection lost / cannot reach the server
inline constexpr int kSyntax = 102;                  // incorrect syntax
inline constexpr int kUnknownColumn = 207;           // invalid column name
inline constexpr int kUnknownObject = 208;           // invalid object name
inline constexpr int kNullNotAllowed = 515;          // NULL into a NOT NULL column
inline constexpr int kConstraint = 547;              // foreign key or CHECK conflict
inline constexpr int kNoSpace = 1105;                // no room left for the data (the disk is full)
inline constexpr int kDeadlock = 1205;               // chosen as deadlock victim / locked
inline constexpr int kLockTimeout = 1222;            // the wait for a lock ran out
inline constexpr int kDuplicateIndexKey = 2601;      // duplicate key of a bare unique index
inline constexpr int kDuplicateKey = 2627;           // duplicate key of a UNIQUE / PRIMARY KEY constraint
inline constexpr int kReadOnly = 3906;               // the database takes no writes (read-only)
inline constexpr int kTransactionDoomed = 3930;      // the transaction cannot commit (a statement failed)
inline constexpr int kDatabaseUnavailable = 4060;    // cannot open the database named
inline constexpr int kTruncation = 8152;             // string or binary data would be truncated
inline constexpr int kLoginFailed = 18456;           // login failed
inline constexpr int kRaisedError = 50000;           // raised by the database's own code (a trigger's or a procedure's RAISERROR)

// A duplicate key, of a constraint or of a bare unique index: the two are one failure to the
// program (the row is there already).
inline constexpr bool IsDuplicateKey(long native) { return native == kDuplicateKey || native == kDuplicateIndexKey; }

}  // namespace ado::native

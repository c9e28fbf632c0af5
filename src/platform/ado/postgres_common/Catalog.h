#pragma once
// What the program reads of a PostgreSQL catalogue, for both drivers that reach the server (libpq,
// and ODBC through psqlodbc): the catalogue texts, and the rules that read the schema's own
// devices back as SQL Server's types. The schema (schema/engine/postgresql.sql and the
// data-definition translation) keeps a limited varchar column as unpadded bpchar whose length is
// a CHECK named "qx_len_<column>", and SQL Server's bit as the domain qx_bit over smallint; the
// server reports neither as such. Parameters are written "?" (the libpq driver numbers them).
#include <QByteArray>
#include <QString>

#include "platform/ado/driver/Driver.h"

namespace ado::postgres::catalog {

// Tables and views the search path shows, by name: relname, "TABLE" or "VIEW".
QString Tables();

// The columns of one table, in order; the table's bare name is given twice (the exact spelling
// is preferred, else any case): attname, atttypid, atttypmod, attnotnull, identity, relname,
// length-check bound (Null when none), bit.
QString Columns();
// The same columns for several tables at once: the parameter is a text array of upper-cased
// names; the rows come ordered by table name, then column.
QString ColumnsOf();

// The primary-key columns of one table, in key order; the name given twice as for Columns().
QString PrimaryKey();

// Where the columns of result sets come from, for the tables of the oid array $1: table oid,
// relname, attnum, attname, attnotnull, identity, length-check bound (0 when none), bit.
QByteArray ColumnOrigins();

// The names of the unique indexes that back no constraint. A duplicate in one of them is SQL
// Server's 2601 (a unique index), in any other unique key 2627 (a constraint).
QByteArray BareUniqueIndexes();

// The length checks of the table named ?: column (lower case), bound.
QString LengthChecks();

// The bit columns of the table named ?: attname.
QString BitColumns();

// lastval() when the table has an identity column, else Null: as @@IDENTITY is null after an
// insert into a table without one. The name (as an INSERT wrote it) goes in as a literal.
QString LastValueOfIdentity(const QString& table);

// A limited varchar column, given the bound of its length check, reads as varchar(bound) (psqlodbc
// reports the bpchar as char, libpq as varchar without length).
void ReadAsLimitedVarchar(ado::driver::ColumnInfo& column, int bound);

// A bit column reads as a Boolean, as SQL Server's bit does (its values are 0 and 1).
void ReadAsBit(ado::driver::ColumnInfo& column);

}  // namespace ado::postgres::catalog

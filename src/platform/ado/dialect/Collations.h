#pragma once
// SQL Server's collation names as the other engines spell the same comparison rules:
//  - case-sensitive or binary (_CS, _BIN): SQLite BINARY, PostgreSQL "C";
//  - Latin1_General_CI_AI and SQL_Latin1_General_CP1_CI_AI, blind to case and accents
//    ("Aceité" = "ACEITE", ñ = n, as SQL Server's Latin1_General rules have it): SQLite
//    QXTEXT_AI, PostgreSQL qx_ci_ai (schema/engine/postgresql.sql);
//  - any other: the texts' own rule, blind to case only (SQLite QXTEXT, PostgreSQL qx_ci).
#include <QString>

namespace ado::dialect {

QString CollationFor(const QString& sqlServerName, bool sqlite);

}  // namespace ado::dialect

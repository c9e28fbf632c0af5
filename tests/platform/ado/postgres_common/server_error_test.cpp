// A PostgreSQL server error as both drivers report it: the SQLSTATE's SQL Server number, and the
// rules that need the constraint (a bare unique index, a length check) or amend the message.
#include <gtest/gtest.h>

#include "platform/ado/postgres_common/Catalog.h"
#include "platform/ado/postgres_common/SqlState.h"

namespace ado::postgres {
namespace {

TEST(ServerError, MapsStateConstraintAndMessage) {
  const struct {
    const char* state;
    const char* constraint;
    bool bareIndex;
    int native;
    const char* odbcState;
    const char* message;  // the message "m" as reported
  } cases[] = {
      {"23505", "pk_t", false, ado::native::kDuplicateKey, "23000", "m"},
      {"23505", "ix_t", true, ado::native::kDuplicateIndexKey, "23000", "m"},
      {"23514", "qx_len_nombre", false, ado::native::kTruncation, "22001",
       "String or binary data would be truncated. m"},
      {"23514", "ck_importe", false, ado::native::kConstraint, "23000", "m"},
      {"23503", "fk_t", false, ado::native::kConstraint, "23000", "m"},
      {"57014", "", false, kTimeoutNative, "HYT00", "Query timeout expired (m)"},
      {"08006", "", false, ado::native::kServerGone, "08S01", "m"},
      {"23999", "", false, ado::native::kConstraint, "23000", "m"},
      {"XX000", "", false, 0, "XX000", "m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    QString message = QStringLiteral("m");
    bool asked = false;
    const MappedState m = MapServerError(QString::fromLatin1(c.state), QString::fromLatin1(c.constraint),
                                         [&](const QString& name) {
                                           asked = true;
                                           EXPECT_EQ(name, QString::fromLatin1(c.constraint));
                                           return c.bareIndex;
                                         },
                                         &message);
    EXPECT_EQ(m.native, c.native);
    EXPECT_EQ(m.odbcState.toStdString(), c.odbcState);
    EXPECT_EQ(message.toStdString(), c.message);
    // The catalogue is read for a duplicate key only.
    EXPECT_EQ(asked, QLatin1String(c.state) == QLatin1String("23505"));
  }
}

TEST(ServerError, ConstraintIsReadFromTheMessage) {
  EXPECT_EQ(ConstraintInMessage(QStringLiteral("ERROR: duplicate key value violates unique constraint \"ix_a\";\n"
                                               "Error while executing the query")),
            QStringLiteral("ix_a"));
  EXPECT_EQ(ConstraintInMessage(QStringLiteral("new row for relation \"t\" violates check constraint \"qx_len_b\"")),
            QStringLiteral("qx_len_b"));
  EXPECT_EQ(ConstraintInMessage(QStringLiteral("relation \"t\" does not exist")), QString());
}

TEST(Catalog, LimitedVarcharAndBitColumnsReadAsSqlServerTypes) {
  using namespace ado::driver;
  const struct {
    int type;
    int size;
    int readType;
    int readSize;
  } cases[] = {
      {adVarChar, 0, adVarChar, 20},   // libpq: bpchar without length
      {adChar, 255, adVarChar, 20},    // psqlodbc: bpchar as char
      {adWChar, 255, adVarWChar, 20},  // psqlodbc in its Unicode form
      {adInteger, 4, adInteger, 4},    // no text: left alone
  };
  for (const auto& c : cases) {
    ColumnInfo col;
    col.type = c.type;
    col.definedSize = c.size;
    catalog::ReadAsLimitedVarchar(col, 20);
    EXPECT_EQ(col.type, c.readType);
    EXPECT_EQ(col.definedSize, c.readSize);
  }
  ColumnInfo bit;
  bit.type = adSmallInt;
  bit.definedSize = 2;
  bit.precision = 5;
  catalog::ReadAsBit(bit);
  EXPECT_EQ(bit.type, adBoolean);
  EXPECT_EQ(bit.precision, 0);
}

}  // namespace
}  // namespace ado::postgres

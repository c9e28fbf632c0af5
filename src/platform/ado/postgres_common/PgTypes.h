#pragma once
// PostgreSQL types as the program sees them: type OID and modifier -> ADO type, size, precision
// and scale; the server's text form of a value -> Variant; a Variant -> the text (or bytes) sent
// for a parameter.
#include <QByteArray>
#include <cstdint>

#include "platform/ado/driver/Driver.h"
#include "platform/vb/Variant.h"

namespace ado::postgres {

using Oid = unsigned int;

// Built-in type OIDs (pg_type.oid; stable across server versions).
namespace oid {
inline constexpr Oid Bool = 16, Bytea = 17, Char = 18, Name = 19, Int8 = 20, Int2 = 21, Int4 = 23,
                     Text = 25, OidT = 26, Json = 114, Xml = 142, Float4 = 700, Float8 = 701,
                     Unknown = 705, Money = 790, Bpchar = 1042, Varchar = 1043, Date = 1082,
                     Time = 1083, Timestamp = 1114, TimestampTz = 1184, Interval = 1186,
                     TimeTz = 1266, Numeric = 1700, Uuid = 2950, Jsonb = 3802;
}

// How a column's text values are turned into Variants.
enum class ValueKind : std::uint8_t {
  Text, Bool, Int16, Int32, Int64, Float32, Float64, Currency, Numeric, Money, Date, Time,
  Timestamp, TimestampTz, Bytes, Guid,
  Decimal4,  // a numeric of at most four decimals: Currency while it fits, else Double

};

struct TypeMapping {
  int adoType = ado::driver::adVarChar;
  int definedSize = 0;
  int precision = 0;
  int scale = 0;
  ValueKind kind = ValueKind::Text;
};

// typmod is the column's type modifier (PQfmod / pg_attribute.atttypmod), -1 when none.
TypeMapping MapType(Oid type, int typmod);

// The server's text output of one value of the given kind. Throws DriverError when a value does
// not fit its Variant type (a numeric beyond the Currency range).
vb::Variant ParseValue(ValueKind kind, const char* text, int length);

// The parameter type sent to the server for an ADO parameter type (0: let the server infer).
Oid ParamType(int adoType);

// The text (format 0) or binary (format 1) form of a parameter value; isNull set for Null and
// Empty. For a Variant that does not fit the parameter type the server reports the error.
QByteArray RenderParam(const vb::Variant& value, Oid type, bool* isNull, int* format);

// Date serial (days since 30/12/1899, time as fraction) of a civil date and time.
double DateSerial(int year, int month, int day, int msecsOfDay);

}  // namespace ado::postgres

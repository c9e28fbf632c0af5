#pragma once
// Stored procedures on PostgreSQL are functions called as SELECT * FROM name(args): the
// procedure name checked and folded, and the output parameters and return value taken from the
// first row of the result. Shared by the libpq and ODBC drivers.
#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ado/driver/Driver.h"

namespace ado::postgres::procedures {

// "dbo.[SP_Graba]" -> "sp_graba"; nullopt when a part is not a plain identifier.
inline std::optional<QString> FunctionName(const QString& name) {
  static const QRegularExpression kIdent(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
  QStringList parts;
  for (QString part : name.split(u'.')) {
    part = part.trimmed();
    if ((part.startsWith(u'[') && part.endsWith(u']')) || (part.startsWith(u'"') && part.endsWith(u'"'))) {
      part = part.mid(1, part.size() - 2);
    }
    if (!kIdent.match(part).hasMatch()) return std::nullopt;
    parts << part.toLower();
  }
  if (parts.size() > 1 && parts.first() == QLatin1String("dbo")) parts.removeFirst();
  return parts.join(u'.');
}

// The call text with one "?" per input (and input-output) parameter, and those parameters.
inline QString CallText(const QString& function, const std::vector<ado::driver::Param>& params,
                        std::vector<ado::driver::Param>* inputs) {
  QString sql = QStringLiteral("SELECT * FROM ") + function + u'(';
  for (const ado::driver::Param& p : params) {
    if (p.direction != 1 && p.direction != 3) continue;
    sql += inputs->empty() ? QStringLiteral("?") : QStringLiteral(", ?");
    inputs->push_back(p);
    inputs->back().direction = 1;
  }
  return sql + u')';
}

// Output parameters take the columns of the first row, by name ("@suma" <- column "suma") and
// then, for unnamed ones, in order. The return value is a column "return_value", or the single
// value of a function that returns one; 0 otherwise, as SQL Server's procedures return.
inline void AssignOutputs(const ado::driver::ResultSet& rs, std::vector<ado::driver::Param>& params) {
  std::vector<bool> used(rs.columns.size(), false);
  const bool haveRow = rs.returnsRows() && !rs.rows.empty();
  auto columnNamed = [&](QString n) -> int {
    if (n.startsWith(u'@')) n = n.mid(1);
    for (size_t c = 0; c < static_cast<size_t>(rs.columns.size()); ++c) {
      if (!used[c] && rs.columns[c].name.compare(n, Qt::CaseInsensitive) == 0) return static_cast<int>(c);
    }
    return -1;
  };
  bool anyOutput = false;
  for (ado::driver::Param& p : params) {
    if (p.direction != 2 && p.direction != 3) continue;
    anyOutput = true;
    const int c = haveRow && !p.name.isEmpty() ? columnNamed(p.name) : -1;
    if (c >= 0) {
      used[c] = true;
      p.value = rs.rows[0][c];
    }
  }
  for (ado::driver::Param& p : params) {
    if ((p.direction != 2 && p.direction != 3) || !haveRow || !p.name.isEmpty()) continue;
    for (size_t c = 0; c < used.size(); ++c) {
      if (!used[c]) {
        used[c] = true;
        p.value = rs.rows[0][c];
        break;
      }
    }
  }
  for (ado::driver::Param& p : params) {
    if (p.direction != 4) continue;
    int c = haveRow ? columnNamed(QStringLiteral("return_value")) : -1;
    if (c < 0 && haveRow && !anyOutput && rs.columns.size() == 1 && rs.rows.size() == 1) c = 0;
    p.value = c >= 0 ? rs.rows[0][c] : vb::Variant(0);
  }
}

// Calls the procedure: run (the driver's own runner of one statement with parameters) runs the
// call text, and the outputs are read from its row. An unusable name is SQL Server's "could not
// find stored procedure" (2812).
inline std::vector<ado::driver::ResultSet> Call(
    const QString& name, std::vector<ado::driver::Param>& params,
    const std::function<ado::driver::ResultSet(const QString&, std::vector<ado::driver::Param>*)>& run) {
  const std::optional<QString> function = FunctionName(name);
  if (!function) {
    throw ado::driver::DriverError(2812, QStringLiteral("42000"),
                                   QStringLiteral("Could not find stored procedure '%1'").arg(name),
                                   QStringLiteral("42883"));
  }
  std::vector<ado::driver::Param> inputs;
  ado::driver::ResultSet rs = run(CallText(*function, params, &inputs), &inputs);
  AssignOutputs(rs, params);
  std::vector<ado::driver::ResultSet> out;
  out.push_back(std::move(rs));
  return out;
}

}  // namespace ado::postgres::procedures

#pragma once
// A result table written by hand, as a run leaves it: grid lines 1 to n at
// a regular step, one column per series of values (std::nullopt for a
// missing value), and each line's record count. A value is one
// measurement's; the heading of column 1 is the time's.

#include <optional>
#include <string>
#include <vector>

#include "engine/result_table.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_value.h"

namespace varek::test {

struct HandColumn {
  std::string heading;
  std::vector<std::optional<double>> values;  // lines 1 to n
};

// The grid's lines as TTimeGrid holds them: the heading place, then n stamps.
inline std::vector<std::string> GridStamps(double first, double step, int n) {
  std::vector<std::string> lines = {toolkit::fromUtf8("_intitulés des colonnes")};
  for (int i = 0; i < n; ++i) lines.push_back(toolkit::DateTimeText(first + i * step));
  return lines;
}

// Fills `table` with n = counts.size() lines from `first` on.
inline void FillResultTable(engine::TResultTable& table, double first, double step,
                            const std::vector<HandColumn>& columns,
                            const std::vector<double>& counts) {
  const int n = static_cast<int>(counts.size());
  const int c = static_cast<int>(columns.size()) + 2;
  table.prepare(n, c);
  table.loadGridTimes(GridStamps(first, step, n));
  table.resultHeadings[1] = "temps";
  table.resultHeadings[static_cast<size_t>(c)] = "nb_mesures";
  for (int k = 0; k < static_cast<int>(columns.size()); ++k) {
    const HandColumn& column = columns[static_cast<size_t>(k)];
    table.resultHeadings[static_cast<size_t>(k + 2)] = column.heading;
    for (int line = 1; line <= n && line <= static_cast<int>(column.values.size()); ++line) {
      const std::optional<double>& value = column.values[static_cast<size_t>(line - 1)];
      engine::TResultCell& cell = table.cell(line, k + 2);
      cell.missing = !value.has_value();
      cell.validCount = value ? 1 : 0;
      cell.setNumber(value.value_or(0));
    }
  }
  for (int line = 1; line <= n; ++line)
    table.lineCount(line) = counts[static_cast<size_t>(line - 1)];
}

}  // namespace varek::test

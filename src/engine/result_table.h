#pragma once
// The result table of a processing run and the rules that fill it: every
// record is placed on one grid line (FindGridLine) and its values added to
// that line's cells (AddMeasurement) under the description's method, after
// the missing-value rules; FinishAggregation then turns sums into means or
// running totals. Rows 1 to n are the grid lines; column 1 is the time,
// columns 2 to C - 1 the data columns, column C the line's record count.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varek::engine {

enum class Method : int { Mean = 0, Last = 1, Max = 2, Min = 3, MeanFillSingle = 4, Cumul = 5 };

// "moyenne des n mesures OK" ... "cumul".
const std::string& MethodCaption(int methodIndex);

struct TResultCell {
  bool missing = true;
  long double value = 0;
  int validCount = 0;
};

// The value settings read when the run starts.
struct ValueSettings {
  Method method = Method::Mean;
  std::vector<std::string> naEquivalences;  // at most 7
  bool minimumTest = false, maximumTest = false;
  double minimum = 0, maximum = 0;
  char decimalSeparator = '.';  // the computer's, for ToSystemDecimal
};

class TResultTable {
 public:
  // An empty table of n grid lines and C result columns.
  void prepare(int gridLines, int columns);
  // gridTimes[1..n] from the grid's texts; every cell cleared.
  void loadGridTimes(const std::vector<std::string>& gridLines);

  int gridLineCount() const { return gridLines_; }
  int columnCount() const { return columns_; }  // C

  TResultCell& cell(int line, int column) { return cells_[index(line, column)]; }
  const TResultCell& cell(int line, int column) const { return cells_[index(line, column)]; }
  // Column C: the number of records placed on the line.
  double& lineCount(int line) { return lineCounts_[line]; }
  double lineCount(int line) const { return lineCounts_[line]; }

  std::vector<double> gridTimes;         // index 0 holds 0
  std::vector<std::string> resultHeadings;  // 1 to C (index 0 unused)
  std::vector<int> sourceColumns;           // 1 to C (index 0 unused)
  std::vector<int> missingCounts;           // 1 to C (index 0 unused)
  int searchCursor = 1;

 private:
  size_t index(int line, int column) const {
    return static_cast<size_t>(line) * static_cast<size_t>(columns_ + 1) +
           static_cast<size_t>(column);
  }
  int gridLines_ = 0, columns_ = 0;
  std::vector<TResultCell> cells_;
  std::vector<double> lineCounts_;
};

// The grid line of a time under the date test, or none. O(1) for records in
// time order: the search starts at the line found last.
std::optional<int> FindGridLine(TResultTable& table, double time, int strictDateTest);

// Adds one record, already split into its fields (fields[0] is item 1), to
// grid line v. Allocates nothing.
void AddMeasurement(TResultTable& table, int line, std::span<const std::string_view> fields,
                    const ValueSettings& settings);

// Means, running totals and the single-gap filling of method 4. `keepGoing`
// is asked after each grid line (it pumps events); false ends the loop.
void FinishAggregation(TResultTable& table, Method method,
                       const std::function<bool()>& keepGoing);

}  // namespace varek::engine

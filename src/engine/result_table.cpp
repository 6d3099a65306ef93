#include "engine/result_table.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "engine/result_table_texts.h"
#include "grid/time_grid.h"
#include "toolkit/date_value.h"
#include "toolkit/errors.h"
#include "toolkit/short_decimal.h"
#include "toolkit/text.h"

namespace varek::engine {
namespace {

bool inInterval(double low, double x, double high, bool strict) {
  return strict ? (low <= x && x < high) : (low < x && x <= high);
}

// The number test and the reading of a field in one pass, as IsNumber then
// the reading with the computer's separator would do: the field is a number
// when, without one leading "<", it reads wholly as a decimal number with
// "." or "," as its decimal mark. `lessThan` tells whether the "<" was there.
bool readField(std::string_view field, double& value, bool& lessThan) {
  lessThan = !field.empty() && field.front() == '<';
  if (lessThan) field.remove_prefix(1);
  return toolkit::ReadDecimal(field, value);
}

inline bool isMissingText(std::string_view field, const ValueSettings& settings) {
  for (const std::string& equivalence : settings.naEquivalences)
    if (field.size() == equivalence.size() && field.front() == equivalence.front() &&
        std::memcmp(field.data(), equivalence.data(), field.size()) == 0)
      return true;
  return false;
}

enum class FieldReading { Valid, LeftOut, NotNumber };

// The missing-value rules of one field (trimmed on the way): Valid with its
// value, LeftOut when empty, outside the limits or a missing-value text,
// NotNumber for any other text.
FieldReading readValue(std::string_view& field, const ValueSettings& settings, double& value) {
  if (!field.empty() && (field.front() == ' ' || field.back() == ' '))
    field = toolkit::TrimSpacesView(field);
  if (field.empty()) return FieldReading::LeftOut;
  bool lessThan = false;
  const bool number = readField(field, value, lessThan);
  if (settings.minimumTest || settings.maximumTest) {
    // The limits read the field as TextToFloat does: 0 when it is not
    // wholly a number, which a leading "<" makes it.
    const double x = number && !lessThan ? value : 0.0;
    if ((settings.minimumTest && x < settings.minimum) ||
        (settings.maximumTest && x > settings.maximum))
      return FieldReading::LeftOut;
  }
  if (isMissingText(field, settings)) return FieldReading::LeftOut;
  return number ? FieldReading::Valid : FieldReading::NotNumber;
}

constexpr bool isSumming(Method method) {
  return method == Method::Mean || method == Method::MeanFillSingle || method == Method::Cumul;
}

// A cell's first value: its sum starts exact, at 0.
void startValue(TResultCell& cell) {
  cell.setExact(ExactValue{});
}

// A value as written becomes the cell's; one of a few decimals takes the
// scale of the short values, which compare as whole numbers.
void setWritten(TResultCell& cell, Int128 mantissa, int scale) {
  for (; scale < toolkit::kShortDecimalScale; ++scale) mantissa *= 10;
  cell.setExact(ExactValue{mantissa, 1, scale});
}

// Whether a value takes the place of a cell's under the maximum (above it)
// or the minimum (below it): exactly when both are exact.
template <Method method>
bool replaces(const TResultCell& cell, long double candidate) {
  if (cell.validCount == 0) return true;
  return method == Method::Max ? candidate > cell.number() : candidate < cell.number();
}
template <Method method>
bool replaces(const TResultCell& cell, const ExactValue& candidate) {
  if (cell.validCount == 0) return true;
  if (!cell.exact()) return replaces<method>(cell, ToLongDouble(candidate));
  const int order = CompareExact(candidate, cell.exactValue());
  return method == Method::Max ? order > 0 : order < 0;
}

// The sum of a cell and a whole number of 10^-scale: exact while it fits,
// else in long doubles from there on.
void addToSum(TResultCell& cell, Int128 mantissa, int scale) {
  // The usual sums in place: of one scale, or the first, from 0, which
  // takes the value's scale.
  Int128 sum = 0;
  if (cell.exactInPlaceAt(scale) && !__builtin_add_overflow(cell.heldNumerator(), mantissa, &sum)) {
    cell.setExact(ExactValue{sum, 1, scale});
    return;
  }
  if (cell.exactInPlaceAt(0) && cell.heldNumerator() == 0 && scale >= 0 && scale <= kMostScale) {
    cell.setExact(ExactValue{mantissa, 1, scale});
    return;
  }
  if (cell.exact()) {
    ExactValue exact = cell.exactValue();
    if (AddExact(exact, mantissa, scale)) {
      cell.setExact(exact);
      return;
    }
    cell.leaveExact();
  }
  cell.setNumber(cell.number() + ToLongDouble({mantissa, 1, scale}));
}

// Method 5: a line's sum and the running total of the line before.
void addRunningTotal(TResultCell& cell, const TResultCell& previous) {
  if (previous.exact()) {
    const ExactValue total = previous.exactValue();
    if (total.denominator == 1) return addToSum(cell, total.numerator, total.scale);
  }
  cell.setNumber(cell.number() + previous.number());
}

// Step 2 of the aggregation end: a line that received no record, between
// two lines valid in a column, gets the mean of their values (their means:
// step 1 has run) and the sum of their record counts.
void fillSingleGaps(TResultTable& table) {
  const int n = table.gridLineCount();
  const int lastData = table.columnCount() - 1;
  for (int k = 2; k <= n - 1; ++k) {
    if (table.lineCount(k) != 0) continue;
    bool filled = false;
    for (int column = 2; column <= lastData; ++column) {
      const TResultCell& before = table.cell(k - 1, column);
      const TResultCell& after = table.cell(k + 1, column);
      if (before.missing || after.missing) continue;
      TResultCell& cell = table.cell(k, column);
      ExactValue mean;
      if (before.exact() && after.exact() &&
          Interpolate(before.exactValue(), after.exactValue(), 1, 2, mean)) {
        cell.setExact(mean);
      } else {
        cell.setNumber((before.number() + after.number()) / 2);
      }
      cell.missing = false;
      filled = true;
    }
    if (filled) table.lineCount(k) = table.lineCount(k - 1) + table.lineCount(k + 1);
  }
}

// The cells of a whole grid, all empty. A fine grid's are megabytes of
// fresh memory, which its first touch makes present page by page, at a few
// microseconds a fault on a virtual machine: a minute grid over months
// spends more there than in everything else it does on the run's thread.
// In pages of 2 MB it takes 512 times fewer faults. Only for tables of a
// few of them: the many a one-second grid would need are found by
// compacting memory, which costs far more than the faults it saves. Cells
// already there are reused.
void assignEmptyCells(std::vector<TResultCell>& cells, size_t count) {
  constexpr size_t kHugePage = size_t{2} << 20;
  constexpr size_t kFewest = 2 * kHugePage, kMost = 32 * kHugePage;
  const size_t bytes = count * sizeof(TResultCell);
  if (cells.capacity() < count && bytes >= kFewest && bytes <= kMost) {
    std::vector<TResultCell>().swap(cells);
    cells.reserve(count);
    const auto begin = reinterpret_cast<std::uintptr_t>(cells.data());
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  }
  cells.assign(count, TResultCell{});
}

}  // namespace

void TResultTable::prepare(int gridLines, int columns) {
  gridLines_ = std::max(gridLines, 0);
  partial_ = false;
  gridTimes.assign(static_cast<size_t>(gridLines_) + 1, 0.0);
  holdEveryLine();
  setColumnCount(columns);
  searchCursor = 1;
}

void TResultTable::setColumnCount(int columns) {
  columns_ = std::max(columns, 0);
  const size_t width = static_cast<size_t>(columns_) + 1;
  assignEmptyCells(cells_, lineCounts_.size() * dataWidth());
  inexactValues_ = false;
  resultHeadings.assign(width, std::string());
  sourceColumns.assign(width, 0);
  missingCounts.assign(width, 0);
}

void TResultTable::startGrid(int n) {
  gridLines_ = n;
  partial_ = false;
  gridTimes.assign(static_cast<size_t>(n) + 1, 0.0);
}

void TResultTable::clearEveryLine() {
  holdEveryLine();
  assignEmptyCells(cells_, (static_cast<size_t>(gridLines_) + 1) * dataWidth());
  inexactValues_ = false;
  searchCursor = 1;
}

void TResultTable::loadGridTimes(const std::vector<std::string>& gridLines,
                                 const std::function<void(int line)>& progress) {
  const int n = gridLines.empty() ? 0 : static_cast<int>(gridLines.size()) - 1;
  startGrid(n);
  double* const times = gridTimes.ownedData();
  for (int line = 1; line <= n; ++line) {
    if (!grid::ReadStampText(gridLines[static_cast<size_t>(line)], times[line]))
      throw toolkit::ConversionError(toolkit::Text(result_table_texts::kNotAGridStamp,
                                                   gridLines[static_cast<size_t>(line)], line));
    if (progress && line % 100 == 0) progress(line);
  }
  clearEveryLine();
}

void TResultTable::loadGridTimes(const grid::TTimeGrid& grid,
                                 const std::function<void(int line)>& progress) {
  const std::vector<double>& times = grid.times();
  const int n = times.empty() ? 0 : static_cast<int>(times.size()) - 1;
  startGrid(n);
  if (n > 0) std::copy(times.begin() + 1, times.end(), gridTimes.ownedData() + 1);
  if (progress)
    for (int line = 100; line <= n; line += 100) progress(line);
  clearEveryLine();
}

void TResultTable::holdEveryLine() {
  lineCounts_.assign(static_cast<size_t>(gridLines_) + 1, 0.0);
  firstHeld_ = 0;
  firstReached_ = 0;
  lastReached_ = gridLines_;
}

const TResultCell& TResultTable::emptyCell() {
  static const TResultCell empty;
  return empty;
}

void TResultTable::reach(int line) {
  // A full table holds every line of its grid.
  if (!isPartial() || line < 0 || line > gridLines_) return;
  const bool none = firstReached_ > lastReached_;
  const int first = none ? line : std::min(firstReached_, line);
  const int last = none ? line : std::max(lastReached_, line);
  const int heldEnd = firstHeld_ + static_cast<int>(lineCounts_.size());
  const bool outside = first < firstHeld_ || last >= heldEnd;
  // The lines expected held, none reached, and a first record outside them:
  // they were not the file's.
  if (none && outside) {
    cells_.clear();
    lineCounts_.clear();
  }
  if (lineCounts_.empty() || outside) holdLines(first, last);
  firstReached_ = first;
  lastReached_ = last;
}

void TResultTable::expectRecordTimes(double first, double last) {
  if (!isPartial() || gridLines_ < 1 || !lineCounts_.empty()) return;
  if (!(first <= last)) std::swap(first, last);
  const double* const t = gridTimes.data();
  if (!(last >= t[1] && first <= t[gridLines_])) return;  // none in the grid (or NaN)
  // A line on each side: under "(inf strict)" a record at a grid time goes
  // to the line after it, and a step of days or more gathers its records
  // one line earlier.
  holdLines(std::max(lineAtOrAfter(first) - 1, 1), std::min(lineAtOrAfter(last) + 1, gridLines_),
            true);
}

int TResultTable::lineAtOrAfter(double time) const {
  const double* const begin = gridTimes.data() + 1;
  const double* const end = begin + gridLines_;
  const auto line = static_cast<int>(std::lower_bound(begin, end, time) - begin) + 1;
  return std::min(line, gridLines_);
}

void TResultTable::holdLines(int first, int last, bool exactly) {
  // Room for as many lines again on the side that grows, so that a file's
  // records, in time order or not, move the cells a few times only.
  constexpr int kLeastRoom = 64;
  const int room = exactly ? 0 : std::max(last - first + 1, kLeastRoom);
  const int held = static_cast<int>(lineCounts_.size());
  int newFirst = held == 0 ? first : std::min(firstHeld_, first);
  int newEnd = held == 0 ? last + 1 : std::max(firstHeld_ + held, last + 1);
  if (held != 0 && first < firstHeld_) newFirst = std::max(0, first - room);
  if (held == 0 || last >= firstHeld_ + held) newEnd = std::min(gridLines_ + 1, last + 1 + room);
  const size_t width = dataWidth();
  const auto lines = static_cast<size_t>(newEnd - newFirst);
  std::vector<TResultCell> cells(lines * width);
  std::vector<double> counts(lines, 0.0);
  const auto shift = held == 0 ? size_t{0} : static_cast<size_t>(firstHeld_ - newFirst);
  std::move(cells_.begin(), cells_.end(),
            cells.begin() + static_cast<std::ptrdiff_t>(shift * width));
  std::copy(lineCounts_.begin(), lineCounts_.end(),
            counts.begin() + static_cast<std::ptrdiff_t>(shift));
  cells_ = std::move(cells);
  lineCounts_ = std::move(counts);
  firstHeld_ = newFirst;
}

std::optional<int> FindGridLine(TResultTable& table, double time, int strictDateTest) {
  const int n = table.gridLineCount();
  if (n < 1) return std::nullopt;
  const double* const t = table.gridTimes.data();
  if (time < t[1] || time > t[static_cast<size_t>(n)]) return std::nullopt;
  const bool strict = strictDateTest == grid::kDateTestStrict;
  auto holds = [&](int v) {
    return inInterval(t[static_cast<size_t>(v) - 1], time, t[static_cast<size_t>(v)], strict);
  };
  auto found = [&](int v) {
    table.searchCursor = v;
    return std::optional<int>(v);
  };
  // Records in time order stay on the cursor's line or move to the next.
  const int cursor = std::clamp(table.searchCursor, 1, n);
  if (holds(cursor)) return found(cursor);
  if (cursor < n && holds(cursor + 1)) return found(cursor + 1);
  // The grid times increase, so the one line whose interval holds x is the
  // first time at or above x ("(inf ou =)"), or the first above x.
  const double* const begin = t + 1;
  const double* const end = t + n + 1;
  const double* const first =
      strict ? std::upper_bound(begin, end, time) : std::lower_bound(begin, end, time);
  if (first != end) {
    const int v = static_cast<int>(first - t);
    if (holds(v)) return found(v);
  }
  table.searchCursor = 1;
  return std::nullopt;
}

void AddMeasurement(TResultTable& table, int line, std::span<const std::string_view> fields,
                    const ValueSettings& settings) {
  MeasurementProblems problems;
  AddMeasurement(table, line, fields, settings, problems);
}

// A short value, exact by its reading, in units of 10^-kShortDecimalScale:
// summed values are held back, with their count, the others change the cell.
template <Method method>
void MeasurementAdder::addShort(TResultCell& cell, HeldColumn& held, std::int64_t scaled) {
  if constexpr (isSumming(method)) {
    hold(held, scaled);
    return;
  } else if constexpr (method == Method::Last) {
    setWritten(cell, scaled, toolkit::kShortDecimalScale);
  } else if constexpr (method == Method::Max || method == Method::Min) {
    // The usual case, a cell of short values, compares whole numbers.
    const bool usual = cell.validCount != 0 && cell.exactInPlaceAt(toolkit::kShortDecimalScale);
    const bool replace =
        usual ? (method == Method::Max ? scaled > cell.heldNumerator()
                                       : scaled < cell.heldNumerator())
              : replaces<method>(cell, ExactValue{scaled, 1, toolkit::kShortDecimalScale});
    if (replace) setWritten(cell, scaled, toolkit::kShortDecimalScale);
  }
  ++cell.validCount;
  cell.missing = false;
}

// A value read in full, exact: summed into the cell at once.
template <Method method>
void MeasurementAdder::addExact(TResultCell& cell, const toolkit::DecimalParts& parts) {
  if constexpr (isSumming(method)) {
    if (cell.validCount == 0) startValue(cell);
    addToSum(cell, parts.mantissa, parts.scale);
  } else if constexpr (method == Method::Last) {
    setWritten(cell, parts.mantissa, parts.scale);
  } else if constexpr (method == Method::Max || method == Method::Min) {
    if (replaces<method>(cell, ExactValue{parts.mantissa, 1, parts.scale}))
      setWritten(cell, parts.mantissa, parts.scale);
  }
  ++cell.validCount;
  cell.missing = false;
}

// A value beyond the exact bounds: the cell goes on in long doubles.
template <Method method>
void MeasurementAdder::addInexact(TResultCell& cell, double v) {
  table_.inexactValues_ = true;
  if constexpr (isSumming(method)) {
    cell.setNumber(cell.number() + v);
  } else if constexpr (method == Method::Last || method == Method::Max || method == Method::Min) {
    if (method == Method::Last || replaces<method>(cell, static_cast<long double>(v)))
      cell.setNumber(v);
  }
  ++cell.validCount;
  cell.missing = false;
}

// The fields that do not take the fast reading: trimmed, read through the
// limits, the missing-value texts and the number test, then exactly when
// they can be.
template <Method method>
void MeasurementAdder::addOtherField(TResultCell& cell, std::string_view field,
                                     MeasurementProblems& problems) {
  double v = 0;
  switch (readValue(field, settings_, v)) {
    case FieldReading::Valid: {
      toolkit::DecimalParts parts;
      if (toolkit::ReadExactDecimal(field.front() == '<' ? field.substr(1) : field, parts))
        addExact<method>(cell, parts);
      else
        addInexact<method>(cell, v);
      break;
    }
    case FieldReading::NotNumber:
      if (problems.count < MeasurementProblems::kKept)
        problems.fields[static_cast<size_t>(problems.count)] = field;
      ++problems.count;
      break;
    case FieldReading::LeftOut:
      break;
  }
}

template <Method method, bool shortReading>
inline void MeasurementAdder::addField(TResultCell& cell, HeldColumn& held,
                                       const std::string_view& field,
                                       MeasurementProblems& problems) {
  // A short plain number, the usual field, needs neither trimming nor the
  // "<" test; the limits and the missing-value texts still apply.
  if constexpr (shortReading) {
    const size_t size = field.size();
    const std::uint64_t word = toolkit::ShortFieldWord(field);
    if constexpr (isSumming(method)) {
      std::uint64_t lanes = 0;
      bool negative = false;
      if (toolkit::ShortDecimalLanes(word, size, held.place, lanes, negative)) {
        if (!isShortMissingText(word, size)) {
          held.lanes[negative] += lanes;
          ++held.count;
        }
        return;
      }
    }
    std::int64_t scaled = 0;
    if (toolkit::ReadShortDecimalScaled(word, size, scaled)) {
      if (isShortMissingText(word, size)) return;
      if constexpr (isSumming(method))
        if (held.place == kNoPlace) choosePlace(held, word, size);
      addShort<method>(cell, held, scaled);
      return;
    }
  }
  addOtherField<method>(cell, field, problems);
}

template <Method method, bool shortReading>
void MeasurementAdder::addRecord(MeasurementAdder& adder, int line,
                                 std::span<const std::string_view> fields,
                                 MeasurementProblems& problems) {
  problems.count = 0;
  adder.holdFor(line);
  TResultCell* cell = adder.heldCells_;
  const std::string_view* const items = fields.data();
  const size_t itemCount = fields.size();
  if (itemCount > adder.lastField_) {
    // The usual record, holding every column's field.
    for (HeldColumn& held : adder.columns_)
      adder.addField<method, shortReading>(*cell++, held, items[held.field], problems);
  } else {
    for (HeldColumn& held : adder.columns_) {
      if (held.field < itemCount)
        adder.addField<method, shortReading>(*cell, held, items[held.field], problems);
      ++cell;
    }
  }
  *adder.heldLineCount_ += 1;
  if constexpr (isSumming(method)) adder.heldRecord();
}

MeasurementAdder::MeasurementAdder(TResultTable& table, const ValueSettings& settings)
    : table_(table),
      settings_(settings),
      fullReadingOnly_(settings.minimumTest || settings.maximumTest),
      columns_(table.dataWidth()) {
  // Column k + 2 reads item sourceColumns[k + 2] (1 for the first); an
  // index at or past the record's items leaves the column out.
  for (size_t k = 0; k < columns_.size(); ++k)
    columns_[k].field = static_cast<size_t>(table.sourceColumns[k + 2]) - 1;
  for (const HeldColumn& column : columns_) lastField_ = std::max(lastField_, column.field);
  for (const std::string& text : settings.naEquivalences) {
    // Only a text that reads as a short number can match a field read so.
    const std::uint64_t word = toolkit::ShortFieldWord(text);
    std::int64_t ignored = 0;
    if (!toolkit::ReadShortDecimalScaled(word, text.size(), ignored)) continue;
    std::uint64_t& kept = shortMissingWords_[text.size()];
    // Two texts of one size: every field takes the full reading.
    if (kept != 0 && kept != word) fullReadingOnly_ = true;
    kept = word;
  }
  const bool shortReading = !fullReadingOnly_;
  switch (settings.method) {
    case Method::Mean:
      add_ = adding<Method::Mean>(shortReading);
      break;
    case Method::Last:
      add_ = adding<Method::Last>(shortReading);
      break;
    case Method::Max:
      add_ = adding<Method::Max>(shortReading);
      break;
    case Method::Min:
      add_ = adding<Method::Min>(shortReading);
      break;
    case Method::MeanFillSingle:
      add_ = adding<Method::MeanFillSingle>(shortReading);
      break;
    case Method::Cumul:
      add_ = adding<Method::Cumul>(shortReading);
      break;
  }
  // A method outside the list adds the line's count only, as before.
  if (add_ == nullptr) add_ = adding<static_cast<Method>(-1)>(shortReading);
}

void MeasurementAdder::moveTo(int line) {
  flush();
  heldLine_ = line;
  // The table's cells move only when it reaches another line.
  heldCells_ = table_.dataCells(line);
  heldLineCount_ = &table_.lineCount(line);
}

// The held values of a column join its cell's sum, exactly, and count as
// its valid values.
void MeasurementAdder::addHeld(TResultCell& cell, HeldColumn& held) {
  if (held.count == 0) return;
  if (cell.validCount == 0) startValue(cell);
  addToSum(cell, held.sum, toolkit::kShortDecimalScale);
  cell.validCount += static_cast<int>(held.count);
  cell.missing = false;
  held.sum = 0;
  held.count = 0;
}

// The place of a column's digits, chosen by a value: its mark's, so that
// values of as many decimals fit with up to 7 - decimals bytes before it.
void MeasurementAdder::choosePlace(HeldColumn& held, std::uint64_t word, size_t size) {
  std::uint32_t digits = 0;
  size_t decimals = 0;
  bool negative = false;
  if (toolkit::ReadShortDecimalDigits(word, size, digits, decimals, negative))
    held.place = static_cast<unsigned>(7 - decimals);
}

// The digits held join the column's sum.
void MeasurementAdder::addLanes(HeldColumn& held) {
  if ((held.lanes[0] | held.lanes[1]) == 0) return;
  held.sum += toolkit::ShortDecimalLaneSum(held.lanes[0], held.place) -
              toolkit::ShortDecimalLaneSum(held.lanes[1], held.place);
  held.lanes[0] = held.lanes[1] = 0;
}

void MeasurementAdder::addLanes() {
  for (HeldColumn& held : columns_) addLanes(held);
  laneRecords_ = 0;
  heldRecords_ += toolkit::kLaneValues;
  if (heldRecords_ >= kHeldRecords) flushAndKeepLine();
}

void MeasurementAdder::flush() {
  if (heldLine_ == 0) return;
  TResultCell* const cells = heldCells_;
  for (size_t k = 0; k < columns_.size(); ++k) {
    addLanes(columns_[k]);
    addHeld(cells[k], columns_[k]);
  }
  heldLine_ = 0;
  heldRecords_ = 0;
  laneRecords_ = 0;
}

void AddMeasurement(TResultTable& table, int line, std::span<const std::string_view> fields,
                    const ValueSettings& settings, MeasurementProblems& problems) {
  MeasurementAdder(table, settings).add(line, fields, problems);
}

TResultTable MakePartialTable(const TResultTable& full) {
  TResultTable partial;
  partial.gridLines_ = full.gridLines_;
  partial.columns_ = full.columns_;
  partial.resultHeadings = full.resultHeadings;
  partial.sourceColumns = full.sourceColumns;
  partial.missingCounts = full.missingCounts;
  partial.gridTimes.view(full.gridTimes);
  partial.partial_ = true;
  return partial;
}

namespace {

// Whether adding, one by one, the values whose exact sum a partial cell
// holds to the exact sum of `into` keeps every sum on the way exact. Each
// value has fewer than 18 significant digits (ExactValue's bounds) and at
// most the partial's scale, so below 10^(18 + scale) in units of 10^-scale
// at the larger of the two scales: the bound must fit, whatever the order.
bool sumsStayExact(const TResultCell& into, const TResultCell& partial) {
  const ExactValue from = into.exactValue();
  const int scale = std::max(from.scale, partial.scale());
  UInt128 bound = 1;
  for (int i = 0; i < toolkit::kMostExactDigits + scale; ++i) bound *= 10;
  Int128 start = 0;
  const auto raised = [&] {
    Int128 n = from.numerator;
    for (int i = from.scale; i < scale; ++i)
      if (__builtin_mul_overflow(n, 10, &n)) return false;
    start = n;
    return true;
  };
  if (!raised()) return false;
  const UInt128 size = start < 0 ? static_cast<UInt128>(0) - static_cast<UInt128>(start)
                                 : static_cast<UInt128>(start);
  UInt128 total = 0;
  constexpr UInt128 kMost = (static_cast<UInt128>(1) << 127) - 1;
  return !__builtin_mul_overflow(bound, static_cast<UInt128>(partial.validCount), &total) &&
         !__builtin_add_overflow(total, size, &total) && total <= kMost;
}

// One cell of a partial merged into the run's, both holding values.
bool cellsMerge(const TResultCell& into, const TResultCell& partial, Method method,
                bool partialInexact) {
  if (method == Method::Last) return true;
  if (!into.exact() || !partial.exact()) return false;
  if (isSumming(method)) return sumsStayExact(into, partial);
  // A value the partial compared in long doubles may order otherwise here.
  return !partialInexact;
}

// `into` after the records whose values gave `partial`, both holding values.
void mergeCell(TResultCell& into, const TResultCell& partial, Method method) {
  const int count = into.validCount + partial.validCount;
  if (method == Method::Last) {
    into = partial;
  } else if (isSumming(method)) {
    ExactValue sum = into.exactValue();
    const ExactValue added = partial.exactValue();
    AddExact(sum, added.numerator, added.scale);
    into.setExact(sum);
  } else if (method == Method::Max || method == Method::Min) {
    // On a tie the earlier value stays, as written.
    const int order = CompareExact(partial.exactValue(), into.exactValue());
    if (method == Method::Max ? order > 0 : order < 0) into = partial;
  }
  into.validCount = count;
  into.missing = false;
}

// The partial's lines within the grid, first to last.
std::pair<int, int> mergedLines(const TResultTable& partial) {
  return {std::max(partial.firstReachedLine(), 1),
          std::min(partial.lastReachedLine(), partial.gridLineCount())};
}

}  // namespace

bool CanMergePartialTable(const TResultTable& into, const TResultTable& partial, Method method) {
  if (into.gridLineCount() != partial.gridLineCount() ||
      into.columnCount() != partial.columnCount())
    return false;
  const int lastData = into.columnCount() - 1;
  const auto [first, last] = mergedLines(partial);
  for (int line = first; line <= last; ++line)
    for (int column = 2; column <= lastData; ++column) {
      const TResultCell& b = partial.cell(line, column);
      if (b.validCount == 0) continue;
      const TResultCell& a = into.cell(line, column);
      if (a.validCount != 0 && !cellsMerge(a, b, method, partial.inexactValues_)) return false;
    }
  return true;
}

void MergePartialTable(TResultTable& into, const TResultTable& partial, Method method) {
  const int lastData = into.columnCount() - 1;
  const auto [first, last] = mergedLines(partial);
  const size_t width = partial.dataWidth();
  for (int line = first; line <= last; ++line) {
    const double records = partial.lineCount(line);
    if (records == 0) continue;  // no record, so no value either
    const TResultCell* const source = partial.cells_.data() + partial.offset(line) * width;
    TResultCell* const target = into.dataCells(line);
    double& count = into.lineCount(line);
    // A line no record reached yet, the usual one on a fine grid, takes the
    // partial's cells as they are: a cell without values is as it started.
    if (count == 0) {
      std::copy(source, source + width, target);
      count = records;
      continue;
    }
    count += records;
    for (int column = 2; column <= lastData; ++column) {
      const TResultCell& b = source[column - 2];
      if (b.validCount == 0) continue;
      TResultCell& a = target[column - 2];
      if (a.validCount == 0)
        a = b;
      else
        mergeCell(a, b, method);
    }
  }
  into.inexactValues_ = into.inexactValues_ || partial.inexactValues_;
  into.searchCursor = partial.searchCursor;
}

void FinishAggregation(TResultTable& table, Method method, const std::function<bool()>& keepGoing) {
  const int n = table.gridLineCount();
  const int lastData = table.columnCount() - 1;
  for (int k = 1; k <= n; ++k) {
    if (table.lineCount(k) != 0) {
      TResultCell* const cells = table.dataCells(k);
      for (int column = 2; column <= lastData; ++column) {
        TResultCell& cell = cells[column - 2];
        if (cell.missing) continue;
        if (method == Method::Mean || method == Method::MeanFillSingle) {
          if (cell.exact())
            cell.divideByCount();
          else
            cell.setNumber(cell.number() / cell.validCount);
        } else if (method == Method::Cumul && k > 1) {
          const TResultCell& previous = table.cell(k - 1, column);
          if (!previous.missing) addRunningTotal(cell, previous);
        }
      }
    }
    if (keepGoing && !keepGoing()) return;
  }
  if (method == Method::MeanFillSingle) fillSingleGaps(table);
}

}  // namespace varek::engine

#pragma once
// The result table of a processing run and the rules that fill it: every
// record is placed on one grid line (FindGridLine) and its values added to
// that line's cells (AddMeasurement) under the description's method, after
// the missing-value rules; FinishAggregation then turns sums into means or
// running totals. Rows 1 to n are the grid lines; column 1 is the time,
// columns 2 to C - 1 the data columns, column C the line's record count.
//
// Every table keeps its own state (the search cursor included): separate
// tables can be filled side by side.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "description/data_description.h"
#include "description/options.h"
#include "engine/exact_value.h"
#include "grid/time_grid.h"
#include "toolkit/short_decimal.h"
#include "toolkit/text.h"

namespace varek::engine {

// The aggregation methods and their captions are the description's choices.
using description::Method;
using description::MethodCaption;

// A cell's value is exact while every value it received is a decimal of at
// most 18 significant digits and the whole numbers it holds fit (ExactValue):
// numerator / (denominator x 10^scale) is then its sum, last value, maximum
// or minimum, after the aggregation its final value, and value() the double
// nearest to it. Otherwise number() alone holds it, summed in long doubles,
// as a cell given a value by hand does.
//
// A fine grid holds millions of cells: a cell takes 16 bytes. Ten of them
// hold either a numerator of 80 bits (of denominator 1, or of the valid
// count once a mean is made) or the long double itself; a larger numerator
// or another denominator, rare, goes to a block of its own that the cell
// owns.
class TResultCell {
 public:
  TResultCell() = default;
  TResultCell(const TResultCell& other) { copyFrom(other); }
  TResultCell(TResultCell&& other) noexcept { takeFrom(other); }
  TResultCell& operator=(const TResultCell& other) {
    if (this != &other) {
      release();
      copyFrom(other);
    }
    return *this;
  }
  TResultCell& operator=(TResultCell&& other) noexcept {
    if (this != &other) {
      release();
      takeFrom(other);
    }
    return *this;
  }
  ~TResultCell() { release(); }

  bool exact() const {
    const Form f = form();
    return f == Form::Exact || f == Form::Mean || (f == Form::Wide && wide()->exact);
  }
  // The exact parts; those of 0 when the cell is not exact.
  ExactValue exactValue() const {
    switch (form()) {
      case Form::Exact:
        return {heldNumerator(), 1, heldScale()};
      case Form::Mean:
        return {heldNumerator(), validCount, heldScale()};
      case Form::Wide:
        if (wide()->exact) return wide()->value;
        break;
      case Form::Number:
        break;
    }
    return {};
  }
  Int128 numerator() const { return exactValue().numerator; }
  std::int64_t denominator() const { return exactValue().denominator; }
  int scale() const { return exactValue().scale; }
  // Whether the cell is exact, of denominator 1 and at `scale`, with its
  // numerator in place: heldNumerator() then reads it.
  bool exactInPlaceAt(int scale) const { return formAndScale_ == packed(Form::Exact, scale); }
  Int128 heldNumerator() const {
    const auto high = static_cast<UInt128>(static_cast<Int128>(static_cast<std::int16_t>(high_)));
    return static_cast<Int128>(high << 64 | low_);
  }

  // The value as a long double, to go on with.
  long double number() const {
    switch (form()) {
      case Form::Number:
        return heldNumber();
      case Form::Wide:
        if (!wide()->exact) return wide()->number;
        break;
      case Form::Exact:
      case Form::Mean:
        break;
    }
    return ToLongDouble(exactValue());
  }
  // The value: the double nearest to the exact value, or number().
  long double value() const { return exact() ? NearestDouble(exactValue()) : number(); }

  void setExact(const ExactValue& v) {
    if (v.denominator == 1 && fitsInPlace(v.numerator)) {
      release();
      low_ = static_cast<std::uint64_t>(v.numerator);
      high_ = static_cast<std::uint16_t>(static_cast<std::uint64_t>(v.numerator >> 64));
      formAndScale_ = packed(Form::Exact, v.scale);
    } else {
      WideValue& w = makeWide();
      w.exact = true;
      w.value = v;
    }
  }
  // The value, in long doubles from now on.
  void setNumber(long double v) {
    if constexpr (kNumberInPlace) {
      release();
      unsigned char bytes[sizeof(long double)];
      std::memcpy(bytes, &v, sizeof v);
      std::memcpy(&low_, bytes, sizeof low_);
      std::memcpy(&high_, bytes + sizeof low_, kHighBytes);
    } else {
      WideValue& w = makeWide();
      w.exact = false;
      w.number = v;
    }
  }
  // The value from now on in long doubles alone.
  void leaveExact() { setNumber(number()); }
  // A sum becomes the mean of its validCount values: an exact one keeps
  // validCount as its denominator from now on, so that validCount must not
  // change afterwards; another is divided in long doubles.
  void divideByCount() {
    if (form() == Form::Exact)
      formAndScale_ = packed(Form::Mean, heldScale());
    else if (form() == Form::Wide && wide()->exact)
      wide()->value.denominator = validCount;
    else if (!exact())
      setNumber(number() / validCount);
  }

 private:
  // How the ten bytes read. Number: the long double (where it fits them;
  // elsewhere in a block, 0 until set); Exact: the numerator, denominator
  // 1; Mean: the numerator, denominator validCount; Wide: the block's.
  enum class Form : std::uint8_t { Number, Exact, Mean, Wide };
  struct WideValue {
    bool exact = false;
    ExactValue value;
    long double number = 0;
  };
  // The x87 extended format: ten bytes, the last six of its storage unused.
#if defined(__x86_64__) || defined(__i386__)
  static constexpr bool kExtended = std::numeric_limits<long double>::digits == 64;
#else
  static constexpr bool kExtended = false;
#endif
  static constexpr bool kNumberInPlace = kExtended || sizeof(long double) == sizeof(std::uint64_t);
  // The bytes of the long double beyond the first eight, in high_.
  static constexpr size_t kHighBytes = kExtended ? 2 : 0;
  static constexpr int kScaleShift = 2;

  static constexpr std::uint8_t packed(Form f, int scale) {
    return static_cast<std::uint8_t>(static_cast<int>(f) | scale << kScaleShift);
  }
  static bool fitsInPlace(Int128 n) {
    const Int128 high = n >> 64;
    return high == static_cast<std::int16_t>(high);
  }
  Form form() const {
    return static_cast<Form>(formAndScale_ & ((1 << kScaleShift) - 1));
  }
  int heldScale() const {
    return formAndScale_ >> kScaleShift;
  }
  long double heldNumber() const {
    long double v = 0;
    if constexpr (kNumberInPlace) {
      unsigned char bytes[sizeof(long double)] = {};
      std::memcpy(bytes, &low_, sizeof low_);
      std::memcpy(bytes + sizeof low_, &high_, kHighBytes);
      std::memcpy(&v, bytes, sizeof v);
    }
    return v;
  }
  WideValue* wide() const {
    return reinterpret_cast<WideValue*>(static_cast<std::uintptr_t>(low_));
  }
  WideValue& makeWide() {
    if (form() != Form::Wide) {
      release();
      low_ = reinterpret_cast<std::uintptr_t>(new WideValue);
      formAndScale_ = packed(Form::Wide, 0);
    }
    return *wide();
  }
  // The payload back to the number 0, the block freed.
  void release() {
    if (form() == Form::Wide) delete wide();
    low_ = 0;
    high_ = 0;
    formAndScale_ = 0;
  }
  void copyFrom(const TResultCell& other) {
    low_ = other.low_;
    high_ = other.high_;
    formAndScale_ = other.formAndScale_;
    missing = other.missing;
    validCount = other.validCount;
    if (form() == Form::Wide) low_ = reinterpret_cast<std::uintptr_t>(new WideValue(*other.wide()));
  }
  void takeFrom(TResultCell& other) noexcept {
    low_ = other.low_;
    high_ = other.high_;
    formAndScale_ = other.formAndScale_;
    missing = other.missing;
    validCount = other.validCount;
    other.low_ = 0;
    other.high_ = 0;
    other.formAndScale_ = 0;
  }

  // The numerator's low 64 bits, the long double's first 8 bytes, or the block.
  std::uint64_t low_ = 0;
  std::uint16_t high_ = 0;         // the numerator's high 16 bits, the long double's last 2 bytes
  std::uint8_t formAndScale_ = 0;  // the form, and above it the scale of a numerator in place

 public:
  bool missing = true;
  int validCount = 0;
};
static_assert(sizeof(TResultCell) == 16);

// The value settings read when the run starts.
struct ValueSettings {
  Method method = Method::Mean;
  std::vector<std::string> naEquivalences;  // at most 7
  bool minimumTest = false, maximumTest = false;
  double minimum = 0, maximum = 0;
  char decimalSeparator = '.';  // the computer's
};

// The times of a table's grid lines, n + 1 of them (index 0 holds 0): a
// contiguous array of doubles the table owns, or, in a partial table, a view
// of those of the table it was made from (read by several threads, never
// copied). A copy of a view is a view of the same times.
class GridTimes {
 public:
  GridTimes() = default;
  GridTimes(const GridTimes& other) { *this = other; }
  GridTimes(GridTimes&& other) noexcept { *this = std::move(other); }
  GridTimes& operator=(const GridTimes& other) {
    if (this == &other) return *this;
    if (other.isView()) {
      view(other);
    } else {
      own_ = other.own_;
      follow();
    }
    return *this;
  }
  GridTimes& operator=(GridTimes&& other) noexcept {
    if (this == &other) return *this;
    const bool otherView = other.isView();
    own_ = std::move(other.own_);
    data_ = otherView ? other.data_ : own_.data();
    size_ = otherView ? other.size_ : own_.size();
    other.own_.clear();
    other.follow();
    return *this;
  }
  // Owned times from now on.
  GridTimes& operator=(std::vector<double> times) {
    own_ = std::move(times);
    follow();
    return *this;
  }
  void assign(size_t count, double value) {
    own_.assign(count, value);
    follow();
  }
  // The times of `other`, not copied: they must outlive this view.
  void view(const GridTimes& other) {
    own_.clear();
    own_.shrink_to_fit();
    data_ = other.data_;
    size_ = other.size_;
  }
  bool isView() const { return data_ != own_.data(); }

  const double* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  double operator[](size_t i) const { return data_[i]; }
  // The owned times, to be written (none in a view).
  double* ownedData() { return own_.data(); }
  const double* begin() const { return data_; }
  const double* end() const { return data_ + size_; }

 private:
  void follow() {
    data_ = own_.data();
    size_ = own_.size();
  }
  std::vector<double> own_;
  const double* data_ = nullptr;
  size_t size_ = 0;
};

class TResultTable {
 public:
  // An empty table of n grid lines and C result columns; gridTimes all 0.
  void prepare(int gridLines, int columns);
  // The result columns once they are known (the first processed file):
  // C becomes `columns`, every cell, heading, source column and missing
  // count is cleared; the grid lines and their times are kept.
  void setColumnCount(int columns);
  // gridTimes from the grid's texts as TTimeGrid::lines() holds them:
  // lines[0] is the heading place, lines[1..n] the stamps dd/mm/yyyy
  // hh:mm:ss; n follows the lines given. Every cell and line count cleared.
  // `progress`, when given, is called with the line number every 100 lines.
  // A stamp that is not a date-time text throws toolkit::ConversionError.
  void loadGridTimes(const std::vector<std::string>& gridLines,
                     const std::function<void(int line)>& progress = {});
  // The same from the grid's stamps, taken as the values it holds.
  void loadGridTimes(const grid::TTimeGrid& grid,
                     const std::function<void(int line)>& progress = {});

  int gridLineCount() const { return gridLines_; }
  int columnCount() const { return columns_; }  // C

  // The table holds the cells of the data columns (2 to C - 1) only: the
  // others read as cells without values, and what is written to them is
  // not kept. A line a partial table holds no cell for reads as a line
  // without records; writing to it first makes the table hold it.
  TResultCell& cell(int line, int column) {
    if (!reached(line)) reach(line);
    if (!isDataColumn(column)) return spareCell();
    return cells_[index(line, column)];
  }
  const TResultCell& cell(int line, int column) const {
    return reached(line) && isDataColumn(column) ? cells_[index(line, column)] : emptyCell();
  }
  // Column C: the number of records placed on the line.
  double& lineCount(int line) {
    if (!reached(line)) reach(line);
    return lineCounts_[offset(line)];
  }
  double lineCount(int line) const { return reached(line) ? lineCounts_[offset(line)] : 0.0; }
  // The cells of a line's data columns, column 2 first, for loops over them.
  TResultCell* dataCells(int line) {
    if (!reached(line)) reach(line);
    return cells_.data() + offset(line) * dataWidth();
  }

  // Whether the table holds cells only for some grid lines (MakePartialTable).
  bool isPartial() const { return partial_; }
  // The times a file's records are expected to span, its first and last
  // record's (in either order): a partial table holds their grid lines at
  // once, so that its window is neither moved nor oversized as the records
  // reach it one line after another. No line counts as reached by it.
  void expectRecordTimes(double first, double last);
  // The grid lines from the first to the last a record reached (a full
  // table: 0 to n); first > last when none did.
  int firstReachedLine() const { return firstReached_; }
  int lastReachedLine() const { return lastReached_; }
  // The bytes of the cells and line counts the table holds.
  size_t heldBytes() const {
    return cells_.capacity() * sizeof(TResultCell) + lineCounts_.capacity() * sizeof(double);
  }

  GridTimes gridTimes;                      // a partial table's: a view of the full table's
  std::vector<std::string> resultHeadings;  // 1 to C (index 0 unused)
  std::vector<int> sourceColumns;           // 1 to C (index 0 unused); 0 for column C
  std::vector<int> missingCounts;           // 1 to C (index 0 unused)
  int searchCursor = 1;

 private:
  friend class MeasurementAdder;
  friend TResultTable MakePartialTable(const TResultTable& full);
  friend bool CanMergePartialTable(const TResultTable& into, const TResultTable& partial,
                                   Method method);
  friend void MergePartialTable(TResultTable& into, const TResultTable& partial, Method method);

  bool reached(int line) const { return line >= firstReached_ && line <= lastReached_; }
  // The table holds `line` from now on (a partial table grows its window).
  void reach(int line);
  static const TResultCell& emptyCell();
  TResultCell& spareCell() { return spare_ = TResultCell{}; }
  bool isDataColumn(int column) const { return column >= 2 && column < columns_; }
  size_t dataWidth() const { return columns_ > 2 ? static_cast<size_t>(columns_) - 2 : 0; }
  size_t offset(int line) const { return static_cast<size_t>(line - firstHeld_); }
  size_t index(int line, int column) const {
    return offset(line) * dataWidth() + static_cast<size_t>(column - 2);
  }
  // Every line 0 to n held, and reached.
  void holdEveryLine();
  // The window of a partial table grown to hold lines first to last, with
  // room to spare on the side that grows unless `exactly`.
  void holdLines(int first, int last, bool exactly = false);
  // The first grid line whose time is at or above `time`, within 1 to n.
  int lineAtOrAfter(double time) const;

  // A new grid of n lines, its times all 0 until the caller fills them.
  void startGrid(int n);
  // Every line of the grid held, every cell and count cleared.
  void clearEveryLine();

  int gridLines_ = 0, columns_ = 0;
  // The cells and line counts of lines firstHeld_ onwards (a full table:
  // 0 onwards, all of them); a partial table's window of lines reached lies
  // within them, with room to grow on both sides.
  int firstHeld_ = 0;
  int firstReached_ = 0, lastReached_ = -1;
  std::vector<TResultCell> cells_;
  std::vector<double> lineCounts_;
  bool partial_ = false;
  TResultCell spare_;  // what cell() gives for another column
  // Whether a value beyond the exact bounds was added: a maximum or a
  // minimum compared it in long doubles, which may not agree with the exact
  // order, even when the cell is exact again.
  bool inexactValues_ = false;
};

// The grid line v of a time x (days since 30/12/1899), or none: x outside
// [gridTimes[1], gridTimes[n]] gives none; otherwise the v with
//
//   strictDateTest 0 "(inf ou =)":   gridTimes[v-1] <  x <= gridTimes[v]
//   strictDateTest 1 "(inf strict)": gridTimes[v-1] <= x <  gridTimes[v]
//
// (so under "(inf strict)" x at exactly the last time gives none). The
// search starts at searchCursor, which then holds v (1 when nothing was
// found): O(1) for records in time order. The step-unit shift is the
// caller's: see FindRecordLine.
std::optional<int> FindGridLine(TResultTable& table, double time, int strictDateTest);

// FindGridLine's common case, inline in the record loop: a record on the
// cursor's line or the next; anything else goes to FindGridLine. The line
// as a plain number, 0 for none (an optional held in memory would cost the
// loop more than the search).
inline int GridLineNearCursor(TResultTable& table, double time, int strictDateTest) {
  const int n = table.gridLineCount();
  const int cursor = table.searchCursor;
  if (cursor >= 1 && cursor < n) {
    const double* const t = table.gridTimes.data();
    if (time >= t[1] && time <= t[n]) {
      const size_t v = static_cast<size_t>(cursor);
      if (strictDateTest == grid::kDateTestStrict) {
        if (t[v - 1] <= time && time < t[v]) return cursor;
        if (t[v] <= time && time < t[v + 1]) return table.searchCursor = cursor + 1;
      } else {
        if (t[v - 1] < time && time <= t[v]) return cursor;
        if (t[v] < time && time <= t[v + 1]) return table.searchCursor = cursor + 1;
      }
    }
  }
  return FindGridLine(table, time, strictDateTest).value_or(0);
}

// FindRecordLine as a plain number, 0 for none.
inline int RecordLine(TResultTable& table, double time, int strictDateTest, int stepUnit) {
  int line = GridLineNearCursor(table, time, strictDateTest);
  if (line == 0) return 0;
  if (strictDateTest == grid::kDateTestStrict && stepUnit >= grid::kUnitDay) line -= 1;
  return line >= 1 && line <= table.gridLineCount() ? line : 0;
}

// The line a record at `time` is added to: FindGridLine, then, for the step
// units jour, mois and année (grid::kUnitDay and above) under "(inf strict)",
// the line before, so that a line gathers the step that starts at its time.
// None when the line is not from 1 to n.
inline std::optional<int> FindRecordLine(TResultTable& table, double time, int strictDateTest,
                                         int stepUnit) {
  const int line = RecordLine(table, time, strictDateTest, stepUnit);
  return line != 0 ? std::optional<int>(line) : std::nullopt;
}

// Adds one record, already split into its fields (fields[0] is item 1), to
// grid line v: for each data column the field of its source column, after
// the limits, the NA equivalences and the number test, is added under the
// method; the line's count grows by 1 whatever the values. A field "1,5" or
// "1.5" reads 1.5 whatever the computer's separator, "<0.5" reads 0.5.
// The record loop adds record after record through a MeasurementAdder.
void AddMeasurement(TResultTable& table, int line, std::span<const std::string_view> fields,
                    const ValueSettings& settings);

// The fields of one record that AddMeasurement found not to be numbers, in
// column order, trimmed: the fields the limits or the NA equivalences leave
// out are not among them. The first kKept are kept, all are counted.
struct MeasurementProblems {
  static constexpr int kKept = 4;
  int count = 0;
  std::array<std::string_view, kKept> fields;
};

// AddMeasurement, telling which fields were not numbers: the record loop
// reports them without reading the fields a second time.
void AddMeasurement(TResultTable& table, int line, std::span<const std::string_view> fields,
                    const ValueSettings& settings, MeasurementProblems& problems);

// AddMeasurement prepared once for the records of a file into one table:
// the method's adding chosen, the missing-value texts of four to eight bytes
// held as the words the fast number reading compares. The columns are the
// table's when the adder is made; the table and the settings outlive it.
//
// Under the summing methods (mean, filled mean, running total) the short
// values of a line are held back as whole numbers and added to its cells in
// one go, so the cells hold exactly the sums AddMeasurement would give:
// when the records move to another line, when kHeldRecords records of the
// line are held, and at flush, which the destructor calls. Nothing else may
// read the table's cells meanwhile. Allocates only when made (and for a
// cell whose exact value outgrows its place).
class MeasurementAdder {
 public:
  MeasurementAdder(TResultTable& table, const ValueSettings& settings);
  ~MeasurementAdder() { flush(); }
  MeasurementAdder(const MeasurementAdder&) = delete;
  MeasurementAdder& operator=(const MeasurementAdder&) = delete;

  void add(int line, std::span<const std::string_view> fields, MeasurementProblems& problems) {
    add_(*this, line, fields, problems);
  }
  // The values held back reach the table's cells.
  void flush();

  // The records of one line whose short values are held back at most: a
  // short value is below 10^15 in units of 10^-toolkit::kShortDecimalScale,
  // so that 4096 of them add up in 64 bits.
  static constexpr size_t kHeldRecords = 4096;

 private:
  // A data column as the record loop sees it: the index of its field and
  // the short values held back for its cell, their sum and their number
  // (the cell's validCount and missing follow when they reach it).
  //
  // Under the summing methods a short value whose digits fit around the
  // column's place (toolkit::ShortDecimalLanes) is held as its digits in
  // `lanes`, those of the values below zero apart, added into `sum` every
  // toolkit::kLaneValues records; the place is chosen by the first value
  // that does not fit (kNoPlace until then).
  static constexpr unsigned kNoPlace = 255;
  struct HeldColumn {
    size_t field = 0;
    std::int64_t sum = 0;
    size_t count = 0;
    std::uint64_t lanes[2] = {0, 0};  // values at or above zero, values below
    unsigned place = kNoPlace;
  };

  template <Method method, bool shortReading>
  static void addRecord(MeasurementAdder& adder, int line, std::span<const std::string_view> fields,
                        MeasurementProblems& problems);
  template <Method method, bool shortReading>
  void addField(TResultCell& cell, HeldColumn& held, const std::string_view& field,
                MeasurementProblems& problems);
  template <Method method>
  void addShort(TResultCell& cell, HeldColumn& held, std::int64_t scaled);
  template <Method method>
  void addExact(TResultCell& cell, const toolkit::DecimalParts& parts);
  template <Method method>
  void addInexact(TResultCell& cell, double v);
  template <Method method>
  void addOtherField(TResultCell& cell, std::string_view field, MeasurementProblems& problems);
  using AddFunction = void (*)(MeasurementAdder&, int, std::span<const std::string_view>,
                               MeasurementProblems&);
  template <Method method>
  static AddFunction adding(bool shortReading) {
    return shortReading ? addRecord<method, true> : addRecord<method, false>;
  }

  // A number of one to eight bytes that is one of the missing-value texts,
  // its bytes given as toolkit::ShortFieldWord reads them.
  bool isShortMissingText(std::uint64_t word, size_t size) const {
    return shortMissingWords_[size] == word;
  }
  // The records now go to `line`: the values held for another line go first.
  void holdFor(int line) {
    if (line != heldLine_) moveTo(line);
  }
  void moveTo(int line);
  // A short value, in units of 10^-toolkit::kShortDecimalScale.
  static void hold(HeldColumn& held, std::int64_t scaled) {
    held.sum += scaled;
    ++held.count;
  }
  // One record more on the held line: every kLaneValues the digits held
  // join the sums, every kHeldRecords the sums join the cells.
  void heldRecord() {
    if (++laneRecords_ == toolkit::kLaneValues) addLanes();
  }
  void addLanes();
  static void addLanes(HeldColumn& held);
  static void choosePlace(HeldColumn& held, std::uint64_t word, size_t size);
  void flushAndKeepLine() {
    const int line = heldLine_;
    flush();
    heldLine_ = line;
  }
  static void addHeld(TResultCell& cell, HeldColumn& held);

  TResultTable& table_;
  const ValueSettings& settings_;
  AddFunction add_ = nullptr;
  // With limits, or two short numbers of one size among the missing-value
  // texts, no field takes the fast reading.
  bool fullReadingOnly_;
  // By size, the word of the missing-value text of that size; 0, which no
  // number's word is, for none.
  std::array<std::uint64_t, 9> shortMissingWords_{};
  int heldLine_ = 0;                  // 0: none
  size_t heldRecords_ = 0;            // the held line's records since its last flush
  int laneRecords_ = 0;               // and since the digits held last joined the sums
  TResultCell* heldCells_ = nullptr;  // the held line's data cells
  double* heldLineCount_ = nullptr;   // and its record count
  std::vector<HeldColumn> columns_;   // the data columns, column 2 first
  size_t lastField_ = 0;              // the largest of their fields' indexes
};

// The results of one file read apart from the run's table (a reading
// worker's): a table over the same grid lines, columns and source columns
// as `full`, holding no record yet. It keeps cells only for the grid lines
// its records reach; `full` must outlive it and keep its grid and columns.
TResultTable MakePartialTable(const TResultTable& full);

// Whether MergePartialTable(into, partial, method) leaves `into` exactly as
// adding the partial's records to `into` one by one, in their order, would:
// true when every cell the two share is exact and every exact sum fits, or
// when one of the two holds no value; false when a cell would go on in long
// doubles, whose sums depend on their order. Changes nothing.
bool CanMergePartialTable(const TResultTable& into, const TResultTable& partial, Method method);
// The partial's records added to `into` as one: the line counts summed,
// and each cell under the method (sums added, the later last value, the
// larger maximum, the smaller minimum). Call only when CanMergePartialTable.
void MergePartialTable(TResultTable& into, const TResultTable& partial, Method method);

// Means, running totals and the single-gap filling of method 4. `keepGoing`
// is asked after each grid line (it pumps events); false ends the
// aggregation there, without the method-4 filling.
void FinishAggregation(TResultTable& table, Method method, const std::function<bool()>& keepGoing);

}  // namespace varek::engine

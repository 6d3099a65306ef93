#include "engine/results_output.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

#include "description/data_description.h"
#include "description/options.h"
#include "description/time_zone_settings.h"
#include "engine/parallel_reading.h"
#include "engine/results_output_texts.h"
#include "engine/worker_threads.h"
#include "input/progress.h"
#include "input/sources.h"
#include "toolkit/control_states.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_parser.h"
#include "toolkit/date_value.h"
#include "toolkit/errors.h"
#include "toolkit/line_files.h"
#include "toolkit/native_files.h"
#include "toolkit/number_picture.h"
#include "toolkit/text.h"
#include "toolkit/time_zones.h"
#include "toolkit/tracking_log.h"

namespace varek::engine {

namespace fields = description::fields;
namespace {

using platform::QuestionId;
using toolkit::Controls;
using toolkit::fromUtf8;
using toolkit::Text;
namespace texts = results_output_texts;

constexpr std::string_view kCountPicture = "### ### ### ##0";
constexpr int kMinimumFieldWidth = 5;

std::string countText(double value, char decimalSeparator) {
  return toolkit::FormatPicture(value, kCountPicture, decimalSeparator);
}

std::string fileNameOf(std::string_view path) {
  const size_t slash = path.rfind(toolkit::kPathSeparator);
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string folderOf(std::string_view path) {
  const size_t slash = path.rfind(toolkit::kPathSeparator);
  return std::string(slash == std::string_view::npos ? std::string_view()
                                                     : path.substr(0, slash + 1));
}

toolkit::FileError writeError(const std::string& path, const std::error_code& reason) {
  return toolkit::FileError(Text(texts::kCannotWrite, path, toolkit::SystemReason(reason)));
}

void showProgress(EngineContext& context, std::string_view message,
                  input::DurationKind kind = input::DurationKind::Processing) {
  input::ShowProgress(context.input.progress, context.controls, message, kind,
                      context.ports.clock.now());
}

// Fixed notation by to_chars, which keeps the C locale out of it (Qt sets
// the user's locale at start-up) and rounds on the exact binary value, a
// tie to even.
std::string fixedText(long double value, int decimals) {
  char buffer[256];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error == std::errc()) return std::string(buffer, end);
  // Very many decimals or a huge value: the longest long double is below
  // 5000 digits before its point.
  std::string wide(static_cast<size_t>(decimals) + 5000, '\0');
  auto [wideEnd, wideError] = std::to_chars(wide.data(), wide.data() + wide.size(), value,
                                            std::chars_format::fixed, decimals);
  if (wideError != std::errc()) throw toolkit::ConversionError("valeur non formatable");
  wide.resize(static_cast<size_t>(wideEnd - wide.data()));
  return wide;
}

// The last digit of a number's text goes up by one, carrying.
void roundUpLastDigit(std::string& text) {
  size_t i = text.size();
  while (i > 0 && (text[i - 1] == '9' || text[i - 1] == '.')) {
    if (text[i - 1] == '9') text[i - 1] = '0';
    --i;
  }
  if (i == 0 || text[i - 1] == '-')
    text.insert(i, 1, '1');
  else
    ++text[i - 1];
}

// Rounded half away from zero on the exact binary value. A tie lies exactly
// halfway between two numbers of `decimals` decimals, so 2^(decimals + 1)
// times it is an odd whole number; it is then written exactly with one
// decimal more, whose 5 goes up.
std::string roundedText(long double value, int decimals) {
  const long double twice = std::ldexp(std::fabs(value), decimals + 1);
  if (!std::isfinite(twice) || std::fmod(twice, 2.0L) != 1) return fixedText(value, decimals);
  std::string text = fixedText(value, decimals + 1);
  text.pop_back();
  if (decimals == 0) text.pop_back();  // the point
  roundUpLastDigit(text);
  return text;
}

// At least 5 characters wide from `start`, with the computer's separator.
void finishField(std::string& out, size_t start, char decimalSeparator) {
  const size_t width = out.size() - start;
  if (width < kMinimumFieldWidth) out.insert(start, kMinimumFieldWidth - width, ' ');
  if (decimalSeparator != '.') std::replace(out.begin() + start, out.end(), '.', decimalSeparator);
}

void appendValue(std::string& out, long double value, int decimals, char decimalSeparator) {
  const size_t start = out.size();
  out += roundedText(value, decimals);
  finishField(out, start, decimalSeparator);
}

// --- Result lines written in place ------------------------------------------

// The line being formatted. Each writer makes room for what it writes at
// most, then writes through a pointer: no append tests the capacity byte by
// byte, and the buffer, kept from line to line, seldom grows.
class LineText {
 public:
  void clear() { size_ = 0; }
  char* room(size_t count) {
    if (size_ + count > buffer_.size()) grow(count);
    return buffer_.data() + size_;
  }
  void wrote(size_t count) { size_ += count; }
  void append(std::string_view text) {
    if (!text.empty()) std::memcpy(room(text.size()), text.data(), text.size());
    size_ += text.size();
  }
  // One or two bytes (a separator, a line end) without a call.
  void appendShort(std::string_view text) {
    if (text.empty() || text.size() > 2) return append(text);
    char* at = room(2);
    at[0] = text[0];
    if (text.size() == 2) at[1] = text[1];
    size_ += text.size();
  }
  char* data() { return buffer_.data(); }
  size_t size() const { return size_; }
  std::string_view view() const { return std::string_view(buffer_.data(), size_); }

 private:
  void grow(size_t count) { buffer_.resize(std::max(buffer_.size() * 2, size_ + count + 256)); }

  std::string buffer_;
  size_t size_ = 0;
};

// "00" to "99": the digits of a line are written two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// `value` from 0 to 99 in two digits.
char* putTwoDigits(char* at, int value) {
  std::memcpy(at, &kDigitPairs[static_cast<size_t>(value) * 2], 2);
  return at + 2;
}

// The two digits of `value` (below 100) before `end`.
char* putTwoDigitsBefore(char* end, std::uint64_t value) {
  std::memcpy(end - 2, &kDigitPairs[value * 2], 2);
  return end - 2;
}

// The digits of `value` (one at least) before `end`, from the last.
char* putDigitsBefore(char* end, std::uint64_t value) {
  for (; value >= 100; value /= 100) end = putTwoDigitsBefore(end, value % 100);
  if (value >= 10) return putTwoDigitsBefore(end, value);
  *--end = static_cast<char>('0' + value);
  return end;
}

// The stamps' texts as toolkit::AppendDateTimeText writes them, the date
// part made once per day: grid lines follow one another within a day.
class StampTexts {
 public:
  void write(LineText& line, double value) {
    double dayNumber = 0;
    const long long millis = toolkit::MillisecondOfDay(value, dayNumber);
    if (dayNumber != day_ || !known_) newDay(value, dayNumber);
    if (!usual_) {  // a year beyond 4 digits: the toolkit's own text
      scratch_.clear();
      toolkit::AppendDateTimeText(scratch_, value);
      line.append(scratch_);
      return;
    }
    char* at = line.room(kStampSize);
    std::memcpy(at, date_, kDateSize);
    const auto seconds = static_cast<int>(millis / 1000);
    at = putTwoDigits(at + kDateSize, seconds / 3600);
    *at++ = ':';
    at = putTwoDigits(at, seconds / 60 % 60);
    *at++ = ':';
    putTwoDigits(at, seconds % 60);
    line.wrote(kStampSize);
  }

 private:
  static constexpr size_t kDateSize = 11;  // "dd/mm/yyyy "
  static constexpr size_t kStampSize = 19;

  void newDay(double value, double dayNumber) {
    const toolkit::DateParts parts = toolkit::DecodeDateTime(value);
    day_ = dayNumber;
    known_ = true;
    usual_ = parts.year >= 0 && parts.year <= 9999;
    if (!usual_) return;
    char* at = putTwoDigits(date_, parts.day);
    *at++ = '/';
    at = putTwoDigits(at, parts.month);
    *at++ = '/';
    at = putTwoDigits(at, parts.year / 100);
    at = putTwoDigits(at, parts.year % 100);
    *at = ' ';
  }

  double day_ = 0;
  bool known_ = false, usual_ = false;
  char date_[kDateSize] = {};
  std::string scratch_;
};

// How the fields are written. `mark` is the decimal mark the values get:
// the computer's, or the output decimal rule's when that rule needs only
// the values' marks (see lineRule).
struct FieldFormat {
  int decimals = 0;
  char mark = '.';
  std::string_view missing;
};

constexpr std::uint64_t kTenToThe[20] = {1ULL,
                                         10ULL,
                                         100ULL,
                                         1000ULL,
                                         10000ULL,
                                         100000ULL,
                                         1000000ULL,
                                         10000000ULL,
                                         100000000ULL,
                                         1000000000ULL,
                                         10000000000ULL,
                                         100000000000ULL,
                                         1000000000000ULL,
                                         10000000000000ULL,
                                         100000000000000ULL,
                                         1000000000000000ULL,
                                         10000000000000000ULL,
                                         100000000000000000ULL,
                                         1000000000000000000ULL,
                                         10000000000000000000ULL};

// From the bit width: log10(2) is about 1233 / 4096, which gives the count
// or one more than it. 0 has one digit, as 1 has.
int digitCount(std::uint64_t n) {
  n |= 1;
  const int guess = (64 - __builtin_clzll(n)) * 1233 >> 12;
  return guess + 1 - (n < kTenToThe[guess] ? 1 : 0);
}

// The rounded value in whole units of 10^-decimals, when it and the
// divisions that give it fit in 64 bits: AppendRounded's own short way, so
// that both write the same digits.
bool roundedUnits(const ExactValue& value, int decimals, std::uint64_t& units) {
  const UInt128 wide = value.numerator < 0
                           ? static_cast<UInt128>(0) - static_cast<UInt128>(value.numerator)
                           : static_cast<UInt128>(value.numerator);
  if (wide >> 64 != 0) return false;
  auto n = static_cast<std::uint64_t>(wide);
  auto d = static_cast<std::uint64_t>(value.denominator);
  const int up = decimals - value.scale;
  if (up >= 0) {
    if (up >= 20 || __builtin_mul_overflow(n, kTenToThe[up], &n)) return false;
  } else if (__builtin_mul_overflow(d, kTenToThe[-up], &d)) {
    return false;
  }
  units = n / d;
  const std::uint64_t remainder = n % d;
  if (remainder >= d - remainder) ++units;
  return true;
}

// Whole units of 10^-decimals in at least 5 characters, "-" first for a
// value below zero (one rounded to zero too, as AppendRounded writes it),
// the digits written from the last.
void writeUnits(LineText& line, std::uint64_t units, bool negative, const FieldFormat& format) {
  const auto d = static_cast<size_t>(format.decimals);
  const auto digits = static_cast<size_t>(digitCount(units));
  const size_t size = (negative ? 1 : 0) + (d == 0 ? digits : std::max(digits, d + 1) + 1);
  const size_t padding = size < kMinimumFieldWidth ? kMinimumFieldWidth - size : 0;
  char* const start = line.room(padding + size);
  line.wrote(padding + size);
  char* at = start + padding + size;
  size_t written = 0;
  for (; written + 2 <= d; written += 2, units /= 100) at = putTwoDigitsBefore(at, units % 100);
  if (written < d) {
    *--at = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (d > 0) *--at = format.mark;
  at = putDigitsBefore(at, units);
  if (negative) *--at = '-';
  std::fill(start, at, ' ');
}

// The other values: an exact value too wide for 64 bits, or a value held
// only as a long double.
[[gnu::noinline]] void writeWideValue(LineText& line, const TResultCell& cell,
                                      const FieldFormat& format, std::string& scratch) {
  scratch.clear();
  if (!cell.exact()) {
    appendValue(scratch, cell.number(), format.decimals, format.mark);
    line.append(scratch);
    return;
  }
  AppendRounded(scratch, cell.exactValue(), format.decimals);
  if (scratch.size() < kMinimumFieldWidth)
    line.append(std::string_view("     ", kMinimumFieldWidth - scratch.size()));
  const size_t start = line.size();
  line.append(scratch);
  if (format.mark != '.')
    std::replace(line.data() + start, line.data() + line.size(), '.', format.mark);
}

// Whether a cell holds no value: with writeCell, the one place the
// formatting reads a cell.
bool cellMissing(const TResultCell& cell) {
  return cell.missing;
}

// A cell's field: the missing-value text, or its value (an exact cell
// rounded on its exact value).
void writeCell(LineText& line, const TResultCell& cell, const FieldFormat& format,
               std::string& scratch) {
  if (cellMissing(cell)) return line.append(format.missing);
  if (cell.exact()) {
    const ExactValue value = cell.exactValue();
    std::uint64_t units = 0;
    if (roundedUnits(value, format.decimals, units))
      return writeUnits(line, units, value.numerator < 0, format);
  }
  writeWideValue(line, cell, format, scratch);
}

// A record count, as to_chars writes a double in fixed notation without
// decimals: a whole number below 2^53 written as such.
void writeCount(LineText& line, double value) {
  if (!std::signbit(value) && value < 9007199254740992.0 && value == std::trunc(value)) {
    const auto units = static_cast<std::uint64_t>(value);
    const auto digits = static_cast<size_t>(digitCount(units));
    putDigitsBefore(line.room(digits) + digits, units);
    line.wrote(digits);
    return;
  }
  char buffer[400];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
  if (error == std::errc())
    line.append(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

// The output decimal rule: with "virgule", a line holding no "," gets ","
// for every "."; with "point", a line holding no "." gets "." for every
// ",". Its stamp, separators and count hold neither, and its values only
// their decimal mark: unless the missing-value text holds one, the rule
// comes to writing the values with the rule's mark (a line whose values
// hold the other one holds no wanted mark, one whose values hold the
// wanted mark is left as it is). Gives the mark the values get, and
// whether the rule must still read each line.
char valuesMark(description::OutputDecimal choice, char computerMark, std::string_view missing,
                bool& lineRule) {
  using description::OutputDecimal;
  lineRule = false;
  if (choice != OutputDecimal::Comma && choice != OutputDecimal::Point) return computerMark;
  lineRule = missing.find_first_of(".,") != std::string_view::npos;
  return lineRule ? computerMark : choice == OutputDecimal::Comma ? ',' : '.';
}

void applyOutputDecimal(char* begin, char* end, description::OutputDecimal choice) {
  using description::OutputDecimal;
  if (choice != OutputDecimal::Comma && choice != OutputDecimal::Point) return;
  const char wanted = choice == OutputDecimal::Comma ? ',' : '.';
  const char other = choice == OutputDecimal::Comma ? '.' : ',';
  if (std::memchr(begin, wanted, static_cast<size_t>(end - begin))) return;
  std::replace(begin, end, other, wanted);
}

// What every result line is written with, read once per formatting.
struct LineFormat {
  FieldFormat field;
  std::string separator;
  bool lineRule = false;  // the output decimal rule still reads each line
  description::OutputDecimal decimalChoice = description::OutputDecimal::Comma;
};

// Writes result lines from the table; one per thread (its stamp texts and
// scratch are its own), the table and the times only read.
class LineFormatter {
 public:
  LineFormatter(const TResultTable& table, const double* times, const LineFormat& format)
      : table_(table), times_(times), format_(format) {}

  // Grid line k's result line, ended by CR LF, after what `text` holds.
  // Gives its missing cells of the first 64 data columns, column 2 as bit 0.
  std::uint64_t append(int k, LineText& text) {
    const size_t start = text.size();
    stamps_.write(text, times_[k]);
    const int columns = table_.columnCount();
    std::uint64_t missing = 0;
    for (int column = 2; column <= columns - 1; ++column) {
      text.appendShort(format_.separator);
      const TResultCell& cell = table_.cell(k, column);
      if (cellMissing(cell) && column < 66) missing |= std::uint64_t{1} << (column - 2);
      writeCell(text, cell, format_.field, scratch_);
    }
    text.appendShort(format_.separator);
    writeCount(text, table_.lineCount(k));
    if (format_.lineRule)
      applyOutputDecimal(text.data() + start, text.data() + text.size(), format_.decimalChoice);
    text.appendShort("\r\n");
    return missing;
  }

 private:
  const TResultTable& table_;
  const double* times_;
  const LineFormat& format_;
  StampTexts stamps_;
  std::string scratch_;
};

// The result lines of grid lines 1 to n, handed out one by one in order.
// They are formatted in chunks of lines: with workers, side by side, a few
// chunks ahead of the line asked for (each worker formats a chunk into a
// slot, which the lines asked for free again); alone, a chunk when its first
// line is asked for. Below a few chunks the workers would cost more than
// they save.
class ChunkedLines {
 public:
  static constexpr int kLinesPerChunk = 4096;
  static constexpr int kChunksForWorkers = 4;

  ChunkedLines(const TResultTable& table, const double* times, const LineFormat& format, int n,
               int workers)
      : table_(table),
        times_(times),
        format_(format),
        n_(n),
        chunkCount_((n + kLinesPerChunk - 1) / kLinesPerChunk),
        alone_(table, times, format) {
    // A worker for every few chunks at most: each costs its start.
    const int threads = workers > 1 && chunkCount_ >= kChunksForWorkers
                            ? std::min(workers, chunkCount_ / kChunksForWorkers)
                            : 0;
    slots_.resize(threads > 0 ? 2 * static_cast<size_t>(threads) : 1);
    // Fewer workers when no more threads can be had: the run's thread
    // formats the chunks no worker took.
    try {
      for (int i = 0; i < threads; ++i) workers_.add([this] { work(); });
    } catch (const std::system_error&) {
    }
  }
  ~ChunkedLines() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    workToDo_.notify_all();
    workers_.wait();
  }
  ChunkedLines(const ChunkedLines&) = delete;
  ChunkedLines& operator=(const ChunkedLines&) = delete;

  struct Line {
    std::string_view text;  // ended by CR LF; valid until the next line asked for
    std::uint64_t missing;  // as LineFormatter::append gives it
  };
  // Line k (1 to n, in order).
  Line line(int k) {
    const int chunk = (k - 1) / kLinesPerChunk;
    if (chunk != current_) {
      if (current_ >= 0) release(current_);
      slot_ = &acquire(chunk);
      current_ = chunk;
    }
    const auto i = static_cast<size_t>((k - 1) % kLinesPerChunk);
    const size_t begin = i == 0 ? 0 : slot_->ends[i - 1];
    return {slot_->text.view().substr(begin, slot_->ends[i] - begin), slot_->missing[i]};
  }
  // The longest line and the mean line size of the chunk of the line last
  // asked for.
  size_t longestLineOfChunk() const {
    size_t longest = 0, begin = 0;
    for (const size_t end : slot_->ends) {
      longest = std::max(longest, end - begin);
      begin = end;
    }
    return longest;
  }
  size_t meanLineOfChunk() const { return slot_->text.size() / slot_->ends.size(); }

 private:
  // A cache line of its own: the workers write their slots line by line.
  struct alignas(64) Slot {
    LineText text;
    std::vector<size_t> ends;  // each line's end in text, after its CR LF
    std::vector<std::uint64_t> missing;
    int chunk = -1;
    std::exception_ptr error;
  };

  void format(LineFormatter& formatter, int chunk, Slot& slot) const {
    slot.text.clear();
    slot.ends.clear();
    slot.missing.clear();
    const int first = chunk * kLinesPerChunk + 1;
    const int last = std::min(n_, first + kLinesPerChunk - 1);
    for (int k = first; k <= last; ++k) {
      slot.missing.push_back(formatter.append(k, slot.text));
      slot.ends.push_back(slot.text.size());
    }
  }

  Slot& slotOf(int chunk) { return slots_[static_cast<size_t>(chunk) % slots_.size()]; }

  // A worker: the next chunk whose slot is free, until the end or the stop.
  void work() {
    LineFormatter formatter(table_, times_, format_);
    std::unique_lock lock(mutex_);
    for (;;) {
      workToDo_.wait(lock, [this] {
        return stopping_ ||
               (next_ < chunkCount_ && next_ < released_ + static_cast<int>(slots_.size()));
      });
      if (stopping_) return;
      const int chunk = next_++;
      Slot& slot = slotOf(chunk);
      lock.unlock();
      try {
        format(formatter, chunk, slot);
      } catch (...) {
        slot.error = std::current_exception();
      }
      lock.lock();
      slot.chunk = chunk;
      chunkDone_.notify_all();
    }
  }

  const Slot& acquire(int chunk) {
    Slot& slot = slotOf(chunk);
    if (workers_.empty()) {
      format(alone_, chunk, slot);
      return slot;
    }
    std::unique_lock lock(mutex_);
    if (next_ == chunk) {  // no worker took it yet: formatted here rather than waited for
      ++next_;
      lock.unlock();
      format(alone_, chunk, slot);
      lock.lock();
      slot.chunk = chunk;
      return slot;
    }
    chunkDone_.wait(lock, [&] { return slot.chunk == chunk; });
    if (slot.error) std::rethrow_exception(slot.error);
    return slot;
  }

  void release(int chunk) {
    if (workers_.empty()) return;
    {
      const std::lock_guard lock(mutex_);
      released_ = chunk + 1;
    }
    workToDo_.notify_one();  // one slot more for a worker
  }

  const TResultTable& table_;
  const double* times_;
  const LineFormat& format_;
  const int n_, chunkCount_;
  LineFormatter alone_;
  std::vector<Slot> slots_;
  std::mutex mutex_;
  std::condition_variable workToDo_, chunkDone_;
  int next_ = 0, released_ = 0;  // guarded by mutex_
  bool stopping_ = false;
  int current_ = -1;
  const Slot* slot_ = nullptr;
  WorkerTeam workers_;  // last: its jobs use the members above
};

// Fresh memory is slow to touch on some machines (its first write costs a
// page fault, and clearing the page): the pages of a large result text are
// made present by a thread of their own, ahead of the formatting that fills
// them. The text's content is not touched.
class PageToucher {
 public:
  static constexpr size_t kLarge = size_t{4} << 20;
  static constexpr size_t kStep = size_t{8} << 20;

  PageToucher(char* begin, size_t size) {
    if (size < kLarge) return;
    try {
      toucher_.add([this, begin, size] {
        const auto first = reinterpret_cast<std::uintptr_t>(begin) & ~std::uintptr_t{4095};
        const auto end = reinterpret_cast<std::uintptr_t>(begin) + size;
        for (std::uintptr_t at = first; at < end && !stop_; at += kStep)
          if (::madvise(reinterpret_cast<void*>(at), std::min<std::uintptr_t>(kStep, end - at),
                        MADV_POPULATE_WRITE) != 0)
            return;  // not known to this system: the formatting makes them present
      });
    } catch (const std::system_error&) {
      // No thread free: the formatting makes them present.
    }
  }
  ~PageToucher() {
    stop_ = true;
    toucher_.wait();
  }
  PageToucher(const PageToucher&) = delete;
  PageToucher& operator=(const PageToucher&) = delete;

 private:
  std::atomic<bool> stop_{false};
  WorkerTeam toucher_;  // last: its job uses stop_
};

// The table's vectors are filled by other stages, which a "sauver ->" during
// the reading may overtake: read them without going past their end.
const std::string& headingOf(const TResultTable& table, int column) {
  static const std::string none;
  return column >= 0 && column < static_cast<int>(table.resultHeadings.size())
             ? table.resultHeadings[column]
             : none;
}
int missingCountOf(const TResultTable& table, int column) {
  return column >= 0 && column < static_cast<int>(table.missingCounts.size())
             ? table.missingCounts[column]
             : 0;
}

std::string decimalsMessage(std::string_view text) {
  return Text(texts::kDecimalsNotWhole, text);
}

std::string stepUnitCaption(int unit) {
  return fromUtf8(grid::StepUnitName(unit));
}

double totalDuration(const input::TProgressDisplay& progress) {
  return progress.listingDuration + progress.gridDuration + progress.processingDuration;
}

// Step 1 of both writers: with the mask TXT (txt, .txt, *.txt alike), results
// written into the data directory would be listed as data next time, so they
// go to "Export" below it.
std::string settleOutputDirectory(EngineContext& context) {
  description::TDataDescription& description = context.description;
  std::string output = description.value(fields::dossier_choisi_sortie);
  const std::string& data = description.value(fields::dossier_choisi);
  if (input::NormalisedMask(description.value(fields::Edit_masque)) != ".TXT" || data != output)
    return output;
  output = data + "Export" + toolkit::kPathSeparator;
  std::error_code error;
  std::filesystem::create_directories(toolkit::NativePath(output), error);
  if (error) throw toolkit::FileError(Text(texts::kCannotCreateDirectory, output));
  description.setValue(fields::dossier_choisi_sortie, output);
  context.controls.setCaption(Controls::kOutputDirectoryLabel, output);
  context.controls[Controls::kOutputDirectoryButton].hint = output;
  description.markModified();
  return output;
}

// The result file's name from "Edit_nom_fic_sortie.text": "#" becomes "_"
// and the run's durations, ".txt" is added to a name without extension.
// The name stays a name of the output directory: a "/" becomes "_", and a
// name of dots only (".", "..") counts as empty.
struct ResultName {
  std::string base;
  std::string extension;
};

bool emptyName(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return c == ' ' || c == '.'; });
}

ResultName resultName(EngineContext& context) {
  std::string name = toolkit::ReplaceChar(context.description.value(fields::Edit_nom_fic_sortie),
                                          toolkit::kPathSeparator, '_');
  if (emptyName(name)) name = "A#";
  if (const size_t hash = name.find('#'); hash != std::string::npos) {
    name.erase(hash, 1);
    input::TProgressDisplay& progress = context.input.progress;
    progress.processingDuration = context.ports.clock.now() - context.run.runStartTime;
    name += "_" + toolkit::ReplaceChar(toolkit::TimeOfDayText(totalDuration(progress)), ':', ';');
  }
  if (name.find('.') == std::string::npos) name += ".txt";
  return ResultName{name.substr(0, name.find('.')), name.substr(name.rfind('.'))};
}

// Where the result goes: directory + base + "(index)" + extension, the
// index left out while it is 0. `replace`: the user agreed to replace the
// file of that name (and its tracking file).
struct ResultTarget {
  std::string directory;
  std::string base;
  std::string extension;
  int index = 0;
  bool replace = false;

  std::string path() const {
    return directory + base + (index > 0 ? "(" + std::to_string(index) + ")" : "") + extension;
  }
  std::string trackingPath() const { return path() + ".TXT"; }
};

// Nothing is overwritten without the user's word: the first name from the
// target's on whose result and tracking file are both absent.
ResultTarget nextFreeName(ResultTarget target) {
  while (toolkit::EntryExists(target.path()) || toolkit::EntryExists(target.trackingPath()))
    ++target.index;
  return target;
}

// A path the save dialog gave: replaced when it exists (the dialog asked),
// else numbered on like any other name.
ResultTarget chosenTarget(const std::string& path) {
  const std::string directory = folderOf(path);
  const std::string name = path.substr(directory.size());
  const size_t dot = name.rfind('.');
  ResultTarget target{directory, name.substr(0, dot),
                      dot == std::string::npos ? "" : name.substr(dot)};
  if (toolkit::EntryExists(path)) {
    target.replace = true;
    return target;
  }
  return nextFreeName(target);
}

// Step 4: an existing file gets an incremented name, or is overwritten, or
// another name is chosen; a cancelled choice falls back to "~résultats.txt".
ResultTarget resultTarget(EngineContext& context, const std::string& output,
                          const ResultName& name) {
  ResultTarget target{output, name.base, name.extension};
  // A tracking file whose result is gone is not overwritten either.
  if (context.description.flag(fields::CheckBox_inc_nom) || !toolkit::EntryExists(target.path()))
    return nextFreeName(target);
  const std::string question = Text(texts::kResultExists, output, name.base + name.extension);
  if (platform::askOuiNon(context.ports.questions, QuestionId::ResultFileExists, question) ==
      platform::Answer::Oui) {
    target.replace = true;
    return target;
  }
  platform::FileDialogRequest request;
  request.title = Text(texts::kSaveDialogTitle);
  request.directory = output;
  request.proposedName = name.base;
  request.filter = "Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*";
  request.confirmOverwrite = true;
  if (std::optional<std::string> chosen = context.ports.dialogs.saveFile(request)) {
    std::string path = *chosen;
    if (toolkit::UpperCase(path).find(".TXT") == std::string::npos) path += ".txt";
    return chosenTarget(path);
  }
  target = nextFreeName(ResultTarget{output, Text(texts::kFallbackBase), ".txt"});
  context.log.AddTrackingLine("");
  context.log.AddTrackingLine(Text(texts::kRecoverableIn));
  context.log.AddTrackingLine(target.path());
  return target;
}

toolkit::ExistingFile existingFileRule(const ResultTarget& target) {
  return target.replace ? toolkit::ExistingFile::Replace : toolkit::ExistingFile::Keep;
}

// Step 6: the result, whole, under the target's name. A name that another
// program took since it was chosen moves the result on to the next free one,
// unless the user agreed to replace it.
void writeResultFile(ResultTarget& target, std::string_view text) {
  for (;;) {
    const std::error_code error =
        toolkit::WriteWholeFileAtomically(target.path(), text, existingFileRule(target));
    if (!error) return;
    const bool nameTaken = error == std::errc::file_exists && toolkit::EntryExists(target.path());
    if (target.replace || !nameTaken) throw writeError(target.path(), error);
    ++target.index;
    target = nextFreeName(target);
  }
}

// The row whose station the final message names: the first processed row,
// whose station also went into the count column's heading.
int firstProcessedRow(const input::TFileTable& table) {
  for (int row = 1; row < table.rowCount(); ++row)
    if (table.isMarked(row)) return row;
  return 1;
}

// The reading options in force, one line each; none for a description that
// uses none of them, whose header stays as it always was.
void addReadingOptions(const description::TDataDescription& description,
                       std::vector<std::string>& lines) {
  if (description.flag(fields::CheckBox_lecture_souple))
    lines.push_back(Text(texts::kHeaderFlexibleReading));
  if (description.flag(fields::CheckBox_guillemets))
    lines.push_back(Text(texts::kHeaderQuotedFields));
  if (description::spreadStamp(description))
    lines.push_back(
        Text(texts::kHeaderStampColumns, description.value(fields::Edit_num_col_datetime)));
  const description::ZoneSettings zones = description::ReadZoneSettings(description);
  if (!zones.active) return;
  if (zones.stamps) lines.push_back(Text(texts::kHeaderMeasureZone, zones.stamps->text()));
  // The output offset in force, the default one included.
  lines.push_back(
      Text(texts::kHeaderOutputZone, toolkit::OffsetZoneText(zones.outputOffsetMinutes)));
}

std::vector<std::string> trackingHeader(const EngineContext& context) {
  const description::TDataDescription& description = context.description;
  const grid::TPeriodSettings& period = context.grid.period;
  std::vector<std::string> lines = {
      " SUIVI DU TRAITEMENT : TABLEAU DES FICHIERS",
      "",
      Text(texts::kHeaderDescription, description.descriptionName()),
      " extention " + description.value(fields::Edit_masque),
      Text(texts::kHeaderSeparator,
           description::separatorCaption(description::columnSeparator(description))),
      Text(texts::kHeaderMethod, MethodCaption(description::method(description))),
      std::string(" test des dates = (") + grid::DateTestCaption(period.strictDateTest) + ")",
      " pas = (" + stepUnitCaption(period.stepUnit) + ")",
  };
  addReadingOptions(description, lines);
  lines.push_back("");
  const input::TFileTable& table = context.input.fileTable;
  for (int row = 0; row < table.rowCount(); ++row) {
    std::string line;
    for (const std::string& cell : table.row(row)) line += " \t" + cell;
    lines.push_back(std::move(line));
  }
  return lines;
}

// Steps 8 to 12: what the run did, in the tracking log.
void logRunSummary(EngineContext& context) {
  const description::TDataDescription& description = context.description;
  toolkit::TTrackingLog& log = context.log;
  const char decimal = context.ports.decimalSeparator;
  std::string done = Text(texts::kDone, MethodCaption(description::method(description)));
  if (!context.run.lastStation.empty()) done += " station( " + context.run.lastStation + " )";
  done += std::string("  ") + grid::DateTestCaption(context.grid.period.strictDateTest);
  if (description.flag(fields::CheckBox_post_traitement))
    done += Text(texts::kPostProcessedLines, context.grid.grid.gridLineCount());
  if (description.flag(fields::CheckBox_correction_si_t1supt2))
    done += "  correction + 1 j SI t1>t2 ";
  if (description.flag(fields::CheckBox_correction_si_t1egalt2))
    done += "  correction +1s SI t1=t2  ";
  log.AddTrackingLine("");
  log.AddTrackingLine(done);

  const double drift = context.run.clockDrift;
  if (description.flag(fields::CheckBox_derive_active) && drift != 0) {
    log.AddTrackingLine(Text(texts::kDriftNotZero));
    log.AddTrackingLine(Text(texts::kDrift, description.value(fields::TimePicker_derive_erronee),
                             description.value(fields::TimePicker_derive_reelle),
                             drift >= 0 ? "+" : "-", toolkit::TimeOfDayText(std::fabs(drift))));
  }
  if (description.flag(fields::CheckBox_decalage_actif)) {
    const char* sign = description.flag(fields::RadioButton_decalage_negatif) ? "-" : "+";
    log.AddTrackingLine(Text(texts::kOffsetNotZero));
    log.AddTrackingLine(std::string("   ") + sign + " " + std::to_string(context.run.offsetDays) +
                        " j " + description.value(fields::TimePicker_decalage));
  }
  log.AddTrackingLine("     " +
                      countText(static_cast<double>(context.run.extractedLineCount), decimal) +
                      " lignes extraites");
  log.AddTrackingLine("     " + countText(context.grid.grid.gridLineCount() - 1, decimal) +
                      " lignes     x     " + std::to_string(context.results.table.columnCount()) +
                      " colonnes attendues");
  if (const int inverted = context.dateParser.invertedDateCount(); inverted > 0) {
    log.AddTrackingLine(Text(texts::kInvertedDates, inverted));
    log.AddTrackingLine("");
  }
}

std::string finalMessage(const EngineContext& context, const std::string& output) {
  const description::TDataDescription& description = context.description;
  const char decimal = context.ports.decimalSeparator;
  const input::TFileTable& table = context.input.fileTable;
  std::string t;
  if (table.rowCount() > 1) {
    const std::string& station = table.cell(firstProcessedRow(table), input::kColStation);
    if (!station.empty()) t += " station( " + station + " )";
  }
  if (description.flag(fields::CheckBox_post_traitement)) t += Text(texts::kPostProcessed);
  return Text(texts::kFinalMessage, MethodCaption(description::method(description)), t,
              countText(static_cast<double>(context.run.extractedLineCount), decimal),
              countText(context.grid.grid.gridLineCount() - 1, decimal),
              context.results.table.columnCount(), t, fileNameOf(context.results.resultPath),
              fileNameOf(context.results.trackingPath), output,
              toolkit::DurationText(totalDuration(context.input.progress)));
}

void writeRunResults(EngineContext& context, const std::string& output) {
  ProcessingResults& results = context.results;
  toolkit::TTrackingLog& log = context.log;
  results.resultPath.clear();
  results.trackingPath.clear();
  ResultTarget target = resultTarget(context, output, resultName(context));
  const std::string& text = results.lines.text();
  writeResultFile(target, text);
  results.resultPath = target.path();
  const std::string fileName = fileNameOf(results.resultPath);
  context.controls.setCaption(Controls::kResultNameLabel, fileName);
  log.AddTrackingLine(" => " + fileName);

  context.controls.show(Controls::kResultViewControl, true);
  context.controls.show(Controls::kValuesViewControl, false);
  if (context.hooks.showsResults()) {
    // A clipboard source keeps its text: the user may list it again.
    if (context.input.sourceKind != input::TSourceKind::Clipboard)
      context.ports.clipboard.setText(text);
    context.controls.setCaption(Controls::kResultViewControl, text);
  }

  const std::string trackingPath = target.trackingPath();
  std::vector<std::string> tracking = trackingHeader(context);

  logRunSummary(context);
  WriteMissingValueReport(context);

  input::TProgressDisplay& progress = context.input.progress;
  progress.processingDuration = context.ports.clock.now() - context.run.runStartTime;
  if (context.description.descriptionModified()) context.hooks.writeDescription();

  log.AddTrackingLine(Text(texts::kResultIn, fileName));
  log.AddTrackingLine("  ainsi que dans le presse-papier au pas de " +
                      StepDescription(context.grid.period));
  log.AddTrackingLine(Text(texts::kTrackingIn, fileNameOf(trackingPath)));
  log.AddTrackingLine("   " + output);
  log.AddTrackingLine(Text(texts::kTotalDuration, toolkit::DurationText(totalDuration(progress))));

  // The tracking file is assembled in memory and written whole, once.
  tracking.push_back("");
  tracking.push_back(Text(texts::kTrackingWindow));
  tracking.insert(tracking.end(), log.lines().begin(), log.lines().end());
  if (const std::error_code error = toolkit::WriteWholeFileAtomically(
          trackingPath, toolkit::JoinLinesCrLf(tracking), existingFileRule(target)))
    throw writeError(trackingPath, error);
  results.trackingPath = trackingPath;

  const double now = context.ports.clock.now();
  log.AddTrackingLine("");
  log.AddTrackingLine(Text(texts::kEndTime, toolkit::TimeOfDayText(now),
                           toolkit::TimeOfDayText(now - context.run.runStartTime)));

  showProgress(context, std::string(32, ' '), input::DurationKind::None);
  context.controls.setCaption(Controls::kRemainingTimeLabel, "reste 00:00:00    0 Mo");
  context.controls.show(Controls::kProgressLabel, false);
  context.controls[Controls::kProcessButton].textColour = toolkit::kBlue;

  if (!context.run.shutDownAtEnd)
    platform::showMessage(context.ports.questions, QuestionId::RunFinished,
                          finalMessage(context, output), platform::QuestionKind::Information);
}

void saveOutsideRun(EngineContext& context) {
  const std::string& name = context.description.descriptionName();
  if (name.rfind("Temporaire", 0) == 0) {
    const std::string question = Text(texts::kTemporaryDescription, name);
    if (platform::askOuiNon(context.ports.questions, QuestionId::TemporaryDescription, question) ==
        platform::Answer::Oui)
      context.hooks.saveDescriptionAs();
  }
  context.hooks.writeDescription();
  context.controls.show(Controls::kProgressLabel, false);
}

}  // namespace

std::string OutputSeparator(int choice) {
  return description::outputSeparatorText(static_cast<description::OutputSeparator>(choice));
}

std::string MissingValueText(std::string_view naText) {
  const std::string key = toolkit::UpperCase(toolkit::TrimSpaces(naText));
  if (key == "E") return " ";
  if (key == "V") return "";
  return std::string(naText);
}

std::string FormatValue(long double value, int decimals, char decimalSeparator) {
  std::string text;
  appendValue(text, value, decimals, decimalSeparator);
  return text;
}

std::string FormatValue(const TResultCell& cell, int decimals, char decimalSeparator) {
  LineText text;
  std::string scratch;
  writeCell(text, cell, FieldFormat{decimals, decimalSeparator, ""}, scratch);
  return std::string(text.view());
}

int DecimalsSetting(const description::TDataDescription& description) {
  const std::string text = toolkit::TrimSpaces(description.value(fields::Edit_nb_decimale));
  const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
  int decimals = -1;
  if (!digitsOnly || !toolkit::ReadWholeNumber(text, decimals)) return -1;
  return decimals;
}

bool CheckDecimalsSetting(const EngineContext& context) {
  if (DecimalsSetting(context.description) >= 0) return true;
  platform::showMessage(context.ports.questions, QuestionId::DecimalsNotWhole,
                        decimalsMessage(context.description.value(fields::Edit_nb_decimale)),
                        platform::QuestionKind::Warning);
  return false;
}

// Steps: the heading lines; per grid line its time, the data fields, the
// record count, the output decimal rule on each line, the progress; lines
// from grid line 2 on are kept. The values-only line of a result line is
// that line between its time and its count: the time and the count hold
// neither "." nor ",", so the output decimal rule treats both alike.
void BuildResultLines(EngineContext& context) {
  const description::TDataDescription& description = context.description;
  const int decimals = DecimalsSetting(description);
  if (decimals < 0)
    throw toolkit::ConversionError(decimalsMessage(description.value(fields::Edit_nb_decimale)));
  const std::string separator =
      description::outputSeparatorText(description::outputSeparator(description));
  const description::OutputDecimal decimalChoice = description::outputDecimal(description);
  const std::string missing = MissingValueText(description.value(fields::Edit_NA));
  LineFormat format;
  format.separator = separator;
  format.decimalChoice = decimalChoice;
  format.field = FieldFormat{
      decimals, valuesMark(decimalChoice, context.ports.decimalSeparator, missing, format.lineRule),
      missing};

  showProgress(context, "3- patienter ... transfert    ");
  context.controls.show(Controls::kResultListControl, false);

  TResultTable& table = context.results.table;
  const TResultTable& cells = table;
  TResultLines& resultLines = context.results.lines;
  const int columns = table.columnCount();
  const grid::TTimeGrid& grid = context.grid.grid;
  const std::vector<double>& gridTimes = grid.times();
  const int n = std::min(table.gridLineCount(), grid.gridLineCount());

  std::string heading, valuesHeading;
  for (int column = 1; column <= columns; ++column) {
    if (column > 1) heading += separator;
    heading += headingOf(table, column);
    if (column >= 2 && column <= columns - 1) {
      if (column > 2) valuesHeading += separator;
      valuesHeading += headingOf(table, column);
    }
  }
  table.missingCounts.assign(static_cast<size_t>(columns + 1), 0);
  int* const missingCounts = table.missingCounts.data();

  const int workers = ReadingWorkerCount(context.run.readingJobs);
  ChunkedLines lines(cells, gridTimes.data(), format, n, workers);
  std::optional<PageToucher> toucher;
  std::string message;
  input::LoopProgress progress(context.input.progress, context.controls);
  const bool wide = columns - 2 > 64;  // missing cells beyond the lines' bits
  // The lines of a chunk follow one another in its text: they are added
  // together, in one copy, before the next chunk is asked for (which frees
  // them) and when the loop ends.
  const char* pending = nullptr;
  size_t pendingSize = 0;
  int pendingLines = 0;
  const auto addPending = [&] {
    if (pendingLines > 0) resultLines.addEnded({pending, pendingSize}, pendingLines);
    pendingSize = 0;
    pendingLines = 0;
  };
  for (int k = 1; k <= n; ++k) {
    if ((k - 1) % ChunkedLines::kLinesPerChunk == 0) addPending();
    const auto [line, missing] = lines.line(k);
    if (k == 1) {
      // Room for lines as long as the first chunk's longest: the first line,
      // often without values, can be much shorter than the others, and a
      // text that outgrows its room is copied whole into fresh memory.
      // Room reserved but never written costs no memory.
      LineText stamp;
      StampTexts().write(stamp, gridTimes[1]);
      resultLines.start(heading, std::move(valuesHeading), separator, columns, stamp.size(),
                        lines.longestLineOfChunk() * static_cast<size_t>(n));
      if (workers > 1 && !std::getenv("X_NOTOUCH"))
        toucher.emplace(resultLines.spareRoom(),
                        std::min(resultLines.spareRoomSize(),
                                 lines.meanLineOfChunk() * static_cast<size_t>(n)));
    } else {
      if (pendingLines++ == 0) pending = line.data();
      pendingSize += line.size();
      for (std::uint64_t bits = missing; bits != 0; bits &= bits - 1)
        ++missingCounts[2 + __builtin_ctzll(bits)];
      if (wide)
        for (int column = 66; column <= columns - 1; ++column)
          if (cellMissing(cells.cell(k, column))) ++missingCounts[column];
    }
    if (progress.due() || k == n) {
      message.assign("3- patienter ... formatage ");
      message += std::to_string(std::lrint(k * 100.0 / n));
      message += "%   ";
      progress.show(message, input::DurationKind::Processing, context.ports.clock.now());
    }
    context.ports.pump.pump();
    if (context.input.stopRequested) break;
  }
  addPending();
  if (n < 1) resultLines.start(heading, std::move(valuesHeading), separator, columns, 0, 0);
}

namespace {

// A large text (a fine grid's: hundreds of megabytes) is filled page after
// page by the formatting: in pages of 2 MB, where the system allows them, it
// takes 512 times fewer page faults.
void askHugePages(std::string& text) {
  constexpr size_t kLarge = size_t{4} << 20, kHugePage = size_t{2} << 20;
  if (text.capacity() < kLarge || std::getenv("X_NOHUGE")) return;
  const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
  const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = (begin + text.capacity()) & ~(kHugePage - 1);
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace

void TResultLines::clear() {
  text_.clear();
  valuesHeading_.clear();
  starts_.clear();
  count_ = 0;
  ++revision_;
}

void TResultLines::start(std::string_view heading, std::string valuesHeading,
                         std::string_view separator, int columns, size_t timeSize,
                         size_t expectedSize) {
  clear();
  text_.reserve(heading.size() + 2 + expectedSize);
  askHugePages(text_);
  text_ += heading;
  text_ += "\r\n";
  valuesHeading_ = std::move(valuesHeading);
  separatorSize_ = separator.size();
  timeSize_ = timeSize;
  columns_ = columns;
  count_ = 1;
}

void TResultLines::add(std::string_view line) {
  text_ += line;
  text_ += "\r\n";
  ++count_;
  ++revision_;
  starts_.clear();
}

void TResultLines::addEnded(std::string_view lines, int count) {
  text_ += lines;
  count_ += count;
  ++revision_;
  starts_.clear();
}

void TResultLines::index() const {
  if (static_cast<int>(starts_.size()) == count_ + 1) return;
  starts_.clear();
  starts_.reserve(static_cast<size_t>(count_) + 1);
  size_t at = 0;
  for (int i = 0; i < count_; ++i) {
    starts_.push_back(at);
    at = text_.find("\r\n", at) + 2;
  }
  starts_.push_back(text_.size());
}

std::string_view TResultLines::line(int i) const {
  index();
  const size_t begin = starts_[static_cast<size_t>(i)];
  const size_t end = starts_[static_cast<size_t>(i) + 1] - 2;
  return std::string_view(text_).substr(begin, end - begin);
}

std::string TResultLines::valueLine(int i) const {
  if (i == 0) return valuesHeading_;
  if (columns_ <= 2) return "";
  std::string_view values = line(i);
  values.remove_prefix(std::min(values.size(), timeSize_ + separatorSize_));
  while (!values.empty() && values.back() >= '0' && values.back() <= '9') values.remove_suffix(1);
  values.remove_suffix(std::min(values.size(), separatorSize_));
  return std::string(values);
}

std::vector<std::string> TResultLines::lines() const {
  std::vector<std::string> texts;
  for (int i = 0; i < count_; ++i) texts.emplace_back(line(i));
  return texts;
}

std::vector<std::string> TResultLines::valueLines() const {
  std::vector<std::string> texts;
  for (int i = 0; i < count_; ++i) texts.push_back(valueLine(i));
  return texts;
}

std::string TResultLines::valuesText() const {
  std::string text;
  text.reserve(text_.size());
  for (int i = 0; i < count_; ++i) {
    text += valueLine(i);
    text += "\r\n";
  }
  return text;
}

void WriteResults(EngineContext& context) {
  const std::string output = settleOutputDirectory(context);
  context.controls.show(Controls::kProgressLabel, true);
  context.controls.setCaption(Controls::kProgressLabel, Text(texts::kSaving));
  context.controls.show(Controls::kResultListControl, true);
  if (context.run.processingActive)
    writeRunResults(context, output);
  else
    saveOutsideRun(context);
}

void WriteMissingValueReport(EngineContext& context) {
  const description::TDataDescription& description = context.description;
  const TResultTable& table = context.results.table;
  toolkit::TTrackingLog& log = context.log;
  const char decimal = context.ports.decimalSeparator;
  const long long n = context.grid.grid.gridLineCount() - 1;

  log.AddTrackingLine("");
  log.AddTrackingLine(Text(texts::kMissingHeading));
  long long missingTotal = 0, usableTotal = 0;
  for (int column = 2; column <= table.columnCount() - 1; ++column) {
    const long long missing = missingCountOf(table, column);
    log.AddTrackingLine(std::to_string(n) + " - " + std::to_string(missing) + " = " +
                        std::to_string(n - missing) + "  <- " + headingOf(table, column));
    missingTotal += missing;
    usableTotal += n - missing;
  }
  std::string limits;
  if (!description.value(fields::Edit_min_na).empty())
    limits += Text(texts::kMinimumLimit, description.value(fields::Edit_min_na));
  if (!description.value(fields::Edit_max_na).empty())
    limits += Text(texts::kMaximumLimit, description.value(fields::Edit_max_na));

  const std::string dashes = "    " + std::string(140, '-');
  log.AddTrackingLine(dashes);
  log.AddTrackingLine(Text(texts::kUsableValues,
                           countText(static_cast<double>(usableTotal), decimal), limits,
                           context.run.extractedLineCount));
  if (missingTotal == 0)
    log.AddTrackingLine(Text(texts::kNoMissingValue));
  else
    log.AddTrackingLine("      nombre de NA ou vides dans l\"ensemble du tableau = " +
                        countText(static_cast<double>(missingTotal), decimal));
  log.AddTrackingLine(dashes);
}

std::string StepDescription(const grid::TPeriodSettings& period) {
  const int unit = period.stepUnit;
  if (unit == grid::kUnitTime) return toolkit::TimeOfDayText(grid::StepInDays(period));
  if (unit < grid::kUnitDay || unit > grid::kUnitYear) return "";
  return std::to_string(period.stepCount) + " " + fromUtf8(grid::StepUnitName(unit)) +
         std::string(period.stepCount > 1 ? grid::StepUnitPlural(unit) : "");
}

}  // namespace varek::engine

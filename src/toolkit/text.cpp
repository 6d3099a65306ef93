#include "toolkit/text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "toolkit/cp1252.h"
#include "toolkit/short_decimal.h"
#include "toolkit/toolkit_texts.h"
#include "toolkit/tracking_log.h"

// The item cut of SplitItems runs in its loops, not as a call per item.
#if defined(__GNUC__)
#define VAREK_ALWAYS_INLINE __attribute__((always_inline))
#else
#define VAREK_ALWAYS_INLINE
#endif

namespace varek::toolkit {
namespace {

constexpr std::int64_t kTenTo18 = 1000000000000000000;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Walks the items of a list the way ListItem numbers them, without copying:
// the list is read as if wrapped in one separator at each end (a separator
// already there is not doubled), and a space separator treats every run of
// spaces as one.
class ItemCursor {
 public:
  ItemCursor(std::string_view list, char sep) : list_(list), sep_(sep) {
    if (list_.empty()) {
      done_ = true;
      return;
    }
    if (sep_ == ' ') return;
    position_ = list_.front() == sep_ ? 1 : 0;
    end_ = list_.back() == sep_ ? list_.size() - 1 : list_.size();
    // A list made of one separator only holds no item.
    done_ = position_ > end_;
  }

  // The next item, spaces trimmed; false when there is none left.
  bool next(std::string_view& item) {
    if (done_) return false;
    if (sep_ == ' ') return nextWord(item);
    const size_t stop = list_.find(sep_, position_);
    if (stop == std::string_view::npos || stop >= end_) {
      item = TrimSpacesView(list_.substr(position_, end_ - position_));
      done_ = true;
      return true;
    }
    item = TrimSpacesView(list_.substr(position_, stop - position_));
    position_ = stop + 1;
    return true;
  }

 private:
  // With a space separator the items are the runs of other characters.
  bool nextWord(std::string_view& item) {
    const size_t start = list_.find_first_not_of(' ', position_);
    if (start == std::string_view::npos) {
      done_ = true;
      return false;
    }
    size_t stop = list_.find(' ', start);
    if (stop == std::string_view::npos) stop = list_.size();
    item = list_.substr(start, stop - start);
    position_ = stop;
    return true;
  }

  std::string_view list_;
  char sep_;
  size_t position_ = 0;
  size_t end_ = 0;
  bool done_ = false;
};

// The decimal-number shape: optional sign, digits with an optional "." (or
// ",") and at least one digit, an optional exponent "E" or "e" with an
// optional sign and at least one digit. Rejects "inf", "nan" and hex forms,
// which the standard reader would take.
bool hasDecimalShape(std::string_view text) {
  size_t i = 0;
  const size_t size = text.size();
  if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < size && isDigit(text[i])) ++i, ++digits;
  if (i < size && (text[i] == '.' || text[i] == ',')) {
    ++i;
    while (i < size && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < size && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < size && isDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == size;
}

// A plain decimal ("-12,345", "7", "0.5"), no exponent, at most 15
// digits: read in one pass, exactly as from_chars reads it, since the digits
// make an exact integer and one division by an exact power of ten rounds
// once, correctly. False for anything else, which the full reading takes.
bool readPlainDecimal(std::string_view text, double& value) {
  constexpr ptrdiff_t kMostDigits = 15;
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p < end && *p == '-';
  if (p < end && (*p == '-' || *p == '+')) ++p;
  // The mantissa may wrap round on a long text, which is then refused.
  std::uint64_t mantissa = 0;
  const auto readDigits = [&] {
    const char* const first = p;
    for (unsigned digit; p < end && (digit = static_cast<unsigned char>(*p) - 48u) <= 9; ++p)
      mantissa = mantissa * 10 + digit;
    return p - first;
  };
  ptrdiff_t digits = readDigits(), decimals = 0;
  if (p < end && (*p == '.' || *p == ',')) {
    ++p;
    decimals = readDigits();
    digits += decimals;
  }
  if (p != end || digits == 0 || digits > kMostDigits) return false;
  value = static_cast<double>(mantissa) / kExactPowersOfTen[decimals];
  if (negative) value = -value;
  return true;
}

}  // namespace

bool ReadDecimal(std::string_view text, double& value) {
  if (ReadShortDecimal(text, value) || readPlainDecimal(text, value)) return true;
  if (!hasDecimalShape(text)) return false;
  if (text.front() == '+') text.remove_prefix(1);
  constexpr size_t kBufferSize = 128;
  char buffer[kBufferSize];
  std::string longCopy;
  const char* first = text.data();
  if (text.find(',') != std::string_view::npos) {
    char* copy = buffer;
    if (text.size() > kBufferSize) {
      longCopy.assign(text);
      copy = longCopy.data();
    }
    for (size_t i = 0; i < text.size(); ++i) copy[i] = text[i] == ',' ? '.' : text[i];
    first = copy;
  }
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last;
}

namespace {

void reduceSpaceRuns(std::string& text) {
  size_t out = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != ' ' || out == 0 || text[out - 1] != ' ') text[out++] = text[i];
  text.resize(out);
}

// Columns of a line separated by runs of spaces, outer spaces ignored.
int countSpacedColumns(std::string_view line) {
  line = TrimSpacesView(line);
  int count = 1;
  for (size_t i = 1; i < line.size(); ++i) count += line[i] == ' ' && line[i - 1] != ' ';
  return count;
}

bool containsAnyOf(std::string_view text, std::string_view bytes) {
  return text.find_first_of(bytes) != std::string_view::npos;
}

}  // namespace

// --- Substrings ---------------------------------------------------------------

std::string_view Substring(std::string_view text, int position, int count) {
  if (count <= 0) return {};
  const size_t start = position < 1 ? 0 : static_cast<size_t>(position) - 1;
  if (start >= text.size()) return {};
  return text.substr(start, static_cast<size_t>(count));
}

int Position(std::string_view what, std::string_view text) {
  if (what.empty()) return 0;
  const size_t found = text.find(what);
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

// --- Splitting and counting ---------------------------------------------------

std::string ListItem(std::string_view list, int n, char sep) {
  if (n < 1) return {};
  ItemCursor cursor(list, sep);
  std::string_view item;
  for (int i = 1; cursor.next(item); ++i)
    if (i == n) return std::string(item);
  return {};
}

void SplitItems(std::string_view list, char sep, std::vector<std::string_view>& items) {
  if (sep == ' ') {
    items.clear();
    ItemCursor cursor(list, sep);
    std::string_view item;
    while (cursor.next(item)) items.push_back(item);
    return;
  }
  // One pass over the line, as ItemCursor reads it: one separator at each
  // end is not an empty item; a list of one separator holds none.
  const size_t begin = !list.empty() && list.front() == sep ? 1 : 0;
  const size_t end =
      !list.empty() && list.back() == sep && list.size() > begin ? list.size() - 1 : list.size();
  if (list.empty() || begin > end || (begin == 1 && list.size() == 1)) {
    items.clear();
    return;
  }
  const char* const data = list.data();
  const char* start = data + begin;
  // The lines of a file mostly hold as many items as the line before: the
  // items overwrite the vector's elements in place and the vector grows only
  // for the items beyond them.
  std::string_view* out = items.data();
  std::string_view* outEnd = out + items.size();
  const auto cut = [&](const char* stop) VAREK_ALWAYS_INLINE {
    const std::string_view item(start, static_cast<size_t>(stop - start));
    start = stop + 1;
    if (out != outEnd) {
      *out++ = item;
      return;
    }
    items.push_back(item);
    out = items.data() + items.size();
    outEnd = out;
  };
  // The items are cut as they are, then trimmed as TrimSpacesView trims them
  // when the line holds a space at all.
  bool spaces = false;
  const char* next = data + begin;
  const char* const last = data + end;
#if defined(__SSE2__)
  // Sixteen bytes at a time: the separators and the spaces of a block as the
  // bits of masks; the last bytes as the block that ends the line, the bits
  // of bytes already seen dropped.
  constexpr ptrdiff_t kBlock = 16;
  const __m128i separators = _mm_set1_epi8(sep);
  const __m128i blanks = _mm_set1_epi8(' ');
  std::uint32_t spaceBits = 0;
  const auto scan = [&](const char* at, std::uint32_t keep) VAREK_ALWAYS_INLINE {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    auto mask =
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, separators))) & keep;
    spaceBits |=
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, blanks))) & keep;
    while (mask != 0) {
      cut(at + __builtin_ctz(mask));
      mask &= mask - 1;
    }
  };
  const ptrdiff_t length = last - next;
  if (length >= kBlock && length <= 4 * kBlock) {
    // A usual line, 16 to 64 bytes: its separators as the bits of one mask,
    // cut in one loop that runs as many times on every line of a file.
    std::uint64_t separatorBits = 0, blankBits = 0;
    const auto place = [&](const char* at, ptrdiff_t offset) VAREK_ALWAYS_INLINE {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      separatorBits |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(
                           _mm_movemask_epi8(_mm_cmpeq_epi8(block, separators))))
                       << offset;
      blankBits |= static_cast<std::uint64_t>(
                       static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, blanks))))
                   << offset;
    };
    ptrdiff_t offset = 0;
    for (; offset + kBlock <= length; offset += kBlock) place(next + offset, offset);
    // The last bytes as the block that ends the line: the bits of bytes
    // already seen fall on themselves.
    if (offset < length) place(last - kBlock, length - kBlock);
    for (; separatorBits != 0; separatorBits &= separatorBits - 1)
      cut(next + __builtin_ctzll(separatorBits));
    spaceBits = blankBits != 0;
    next = last;
  }
  for (; last - next >= kBlock; next += kBlock) scan(next, 0xFFFF);
  if (next < last && last - data >= kBlock) {
    const auto seen = static_cast<unsigned>(kBlock - (last - next));
    scan(last - kBlock, (0xFFFFu << seen) & 0xFFFFu);
    next = last;
  }
  spaces = spaceBits != 0;
#endif
  for (; next < last; ++next) {
    if (*next == sep) cut(next);
    spaces = spaces || *next == ' ';
  }
  cut(last);
  items.resize(static_cast<size_t>(out - items.data()));
  if (spaces)
    for (std::string_view& item : items) item = TrimSpacesView(item);
}

size_t CutShortLine(std::string_view line, char sep, std::string_view* items) {
#if defined(__SSE2__)
  constexpr size_t kBlock = 16;
  const size_t size = line.size();
  if (size < kBlock || size > 4 * kBlock || sep == ' ') return 0;
  const char* const data = line.data();
  const __m128i separators = _mm_set1_epi8(sep);
  const __m128i blanks = _mm_set1_epi8(' ');
  std::uint64_t separatorBits = 0;
  __m128i spaces = _mm_setzero_si128();
  // The separators of the 16 bytes at `offset` as the bits of the mask from
  // bit `offset` on; the last block ends the line, its bytes already seen
  // falling on themselves.
  const auto place = [&](size_t offset) VAREK_ALWAYS_INLINE {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + offset));
    separatorBits |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(
                         _mm_movemask_epi8(_mm_cmpeq_epi8(block, separators))))
                     << offset;
    spaces = _mm_or_si128(spaces, _mm_cmpeq_epi8(block, blanks));
  };
  place(0);
  if (size > 2 * kBlock) place(kBlock);
  if (size > 3 * kBlock) place(2 * kBlock);
  place(size - kBlock);
  if (_mm_movemask_epi8(spaces) != 0) return 0;
  // One separator at each end makes no empty item.
  size_t end = size;
  if (data[size - 1] == sep) {
    --end;
    separatorBits &= ~(1ULL << end);
  }
  size_t start = data[0] == sep ? 1 : 0;
  separatorBits &= ~static_cast<std::uint64_t>(start);
  size_t count = 0;
  for (; separatorBits != 0; separatorBits &= separatorBits - 1) {
    if (count == kShortLineItems - 1) return 0;
    const auto stop = static_cast<size_t>(__builtin_ctzll(separatorBits));
    items[count++] = std::string_view(data + start, stop - start);
    start = stop + 1;
  }
  items[count++] = std::string_view(data + start, end - start);
  return count;
#else
  (void)line;
  (void)sep;
  (void)items;
  return 0;
#endif
}

namespace {

// Walks a line byte by byte as the quoted readings read it: `separator()`
// for each separator outside quotes, `byte(c, quoted)` for every other byte
// kept (a field's quotes dropped, a doubled quote inside given once). True
// when every quote was closed.
template <typename Separator, typename Byte>
bool walkQuoted(std::string_view line, char sep, Separator separator, Byte byte) {
  bool fieldStart = true;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        byte(c, true);
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        byte('"', true);
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == sep) {
      separator();
      fieldStart = true;
    } else if (c == '"' && fieldStart) {
      quoted = true;
      fieldStart = false;
    } else {
      byte(c, false);
      if (c != ' ') fieldStart = false;
    }
  }
  return !quoted;
}

}  // namespace

bool SplitQuotedItems(std::string_view list, char sep, std::vector<std::string_view>& items,
                      std::string& unquoted) {
  if (list.find('"') == std::string_view::npos) {
    SplitItems(list, sep, items);
    return true;
  }
  items.clear();
  // A field without its quotes is never longer than the line.
  unquoted.assign(list.size(), '\0');
  char* out = unquoted.data();
  const bool spaced = sep == ' ';
  const size_t n = list.size();
  bool closed = true;
  size_t i = 0;
  // One separator at the start makes no empty item, nor do the spaces
  // around the space separator's items.
  if (spaced) {
    while (i < n && list[i] == ' ') ++i;
  } else if (list.front() == sep) {
    i = 1;
  }
  while (i < n) {
    size_t j = i;
    while (j < n && list[j] == ' ') ++j;
    if (j < n && list[j] == '"') {
      char* const begin = out;
      bool ended = false;
      for (++j; j < n && !ended; ++j) {
        if (list[j] != '"') {
          *out++ = list[j];
        } else if (j + 1 < n && list[j + 1] == '"') {
          *out++ = '"';
          ++j;
        } else {
          ended = true;
        }
      }
      closed = closed && ended;
      // Bytes between the closing quote and the separator stay as written.
      while (j < n && list[j] != sep) *out++ = list[j++];
      items.push_back(TrimSpacesView(std::string_view(begin, static_cast<size_t>(out - begin))));
    } else {
      size_t stop = list.find(sep, j);
      if (stop == std::string_view::npos) stop = n;
      items.push_back(TrimSpacesView(list.substr(j, stop - j)));
      j = stop;
    }
    if (j >= n) break;
    // j is at a separator; one that ends the line makes no empty item.
    ++j;
    if (spaced)
      while (j < n && list[j] == ' ') ++j;
    i = j;
  }
  return closed;
}

int CountSeparatorsOutsideQuotes(char sep, std::string_view line) {
  int count = 0;
  walkQuoted(
      line, sep, [&] { ++count; }, [](char, bool) {});
  return count;
}

std::string QuotedFieldsJoined(std::string_view line, char sep, char to, char inside) {
  std::string joined;
  joined.reserve(line.size());
  walkQuoted(
      line, sep, [&] { joined.push_back(to); },
      [&](char c, bool quoted) { joined.push_back(quoted && c == to ? inside : c); });
  return joined;
}

std::string QuotedSeparatorsHidden(std::string_view line, char sep) {
  return QuotedFieldsJoined(line, sep, sep, sep == ' ' ? '_' : ' ');
}

bool QuotesClosed(std::string_view line, char sep) {
  return walkQuoted(
      line, sep, [] {}, [](char, bool) {});
}

int CountChar(char c, std::string_view text) {
  int count = 0;
  for (char x : text) count += x == c;
  return count;
}

int CountDigitLike(std::string_view text) {
  int count = 0;
  for (char c : text) count += isDigit(c) || c == '+' || c == ',' || c == '.';
  return count;
}

int CountLetters(std::string_view text) {
  int count = 0;
  for (char c : text) count += c >= 65 && c <= 122;
  return count;
}

int CountNumberChars(std::string_view text) {
  int count = 0;
  for (char c : text) count += c == ' ' || (c >= 43 && c <= 58);
  return count;
}

std::pair<int, int> CountSpacedColumns(std::string_view headerLine, std::string_view dataLine,
                                       TTrackingLog& log) {
  const int headerColumns = countSpacedColumns(headerLine);
  const int dataColumns = countSpacedColumns(dataLine);
  log.AddTrackingLine(Text(toolkit_texts::kHeadingColumns, headerColumns));
  log.AddTrackingLine(Text(toolkit_texts::kDataColumns, dataColumns));
  return {headerColumns, dataColumns};
}

bool HasTimeOfDay(std::string_view text) {
  for (size_t i = 0; i + 5 <= text.size(); ++i)
    if (isDigit(text[i]) && isDigit(text[i + 1]) && text[i + 2] == ':' && isDigit(text[i + 3]) &&
        isDigit(text[i + 4]))
      return true;
  return false;
}

// --- Converting ---------------------------------------------------------------

// Read as M x 10^E: the digits make M, each decimal lowers E by one, the
// exponent adds to E. Zeros after the last other digit only raise E (so
// "1.50000000000000000000" fits), leading zeros count for nothing.
bool ReadExactDecimal(std::string_view text, DecimalParts& parts) {
  constexpr int kExponentCap = 100000;  // far beyond any exact value, no overflow
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p < end && *p == '-';
  if (p < end && (*p == '-' || *p == '+')) ++p;
  std::int64_t mantissa = 0;
  int significant = 0, pendingZeros = 0, exponent = 0, digits = 0;
  bool fraction = false;
  for (; p < end; ++p) {
    if (!fraction && (*p == '.' || *p == ',')) {
      fraction = true;
      continue;
    }
    if (!isDigit(*p)) break;
    ++digits;
    if (fraction) --exponent;
    const int digit = *p - '0';
    if (digit == 0) {
      if (significant > 0) ++pendingZeros;
      continue;
    }
    significant += pendingZeros + 1;
    if (significant > kMostExactDigits) return false;
    for (; pendingZeros > 0; --pendingZeros) mantissa *= 10;
    mantissa = mantissa * 10 + digit;
  }
  if (digits == 0) return false;
  if (p < end && (*p == 'E' || *p == 'e')) {
    ++p;
    const bool negativeExponent = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    int written = 0, count = 0;
    for (; p < end && isDigit(*p); ++p, ++count)
      written = std::min(written * 10 + (*p - '0'), kExponentCap);
    if (count == 0) return false;
    exponent += negativeExponent ? -written : written;
  }
  if (p != end) return false;
  exponent += pendingZeros;
  if (mantissa == 0) exponent = 0;
  for (; exponent > 0; --exponent) {
    if (mantissa >= kTenTo18 / 10) return false;
    mantissa *= 10;
  }
  if (-exponent > kMostExactDigits) return false;
  parts.mantissa = negative ? -mantissa : mantissa;
  parts.scale = -exponent;
  return true;
}

bool IsNumber(std::string_view text) {
  text = TrimSpacesView(text);
  if (!text.empty() && text.front() == '<') text.remove_prefix(1);
  double ignored = 0;
  return !text.empty() && ReadDecimal(text, ignored);
}

double TextToFloat(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  double value = 0;
  return ReadDecimal(text.substr(start), value) ? value : 0;
}

bool ReadWholeNumber(std::string_view text, int& value) {
  if (text.empty()) return false;
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !isDigit(text.front())) return false;
  // Read the magnitude as unsigned so that the lowest int reads too.
  unsigned long long magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  const unsigned long long limit =
      negative ? static_cast<unsigned long long>(std::numeric_limits<int>::max()) + 1
               : static_cast<unsigned long long>(std::numeric_limits<int>::max());
  if (magnitude > limit) return false;
  value =
      negative ? static_cast<int>(-static_cast<long long>(magnitude)) : static_cast<int>(magnitude);
  return true;
}

int ItemAsInteger(std::string_view list, int n, char sep, int fallback) {
  int value = 0;
  return ReadWholeNumber(ListItem(list, n, sep), value) ? value : fallback;
}

int NumberAfterWord(std::string_view text, std::string_view word, int fallback) {
  const std::string upper = UpperCase(text);
  const int found = Position(word, upper);
  if (found == 0) return fallback;
  std::string_view rest = std::string_view(upper).substr(found - 1 + word.size());
  rest = rest.substr(0, rest.find_first_of(",-;"));
  std::string digits;
  for (char c : rest)
    if (isDigit(c)) digits += c;
  int value = 0;
  return ReadWholeNumber(digits, value) ? value : fallback;
}

bool IsOutOfRange(std::string_view text, int low, int high) {
  int value = 0;
  if (!ReadWholeNumber(text, value)) value = 0;
  return value < low || value > high;
}

std::string ToSystemDecimal(std::string_view text, char decimalSeparator) {
  std::string result(text);
  for (char& c : result)
    if (c == '.' || c == ',') c = decimalSeparator;
  return result;
}

std::string BoolToText(bool value) {
  return value ? "true" : "false";
}

bool TextToBool(std::string_view text) {
  return text == "true";
}

// --- Rewriting ----------------------------------------------------------------

std::string TrimSpaces(std::string_view text) {
  return std::string(TrimSpacesView(text));
}

std::string TrimRightSpaces(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string TrimLeftSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RemoveChar(std::string_view text, char c) {
  std::string result;
  result.reserve(text.size());
  for (char x : text)
    if (x != c) result += x;
  return result;
}

std::string ReplaceChar(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result)
    if (c == from) c = to;
  return result;
}

std::string DigitsTo(std::string_view text, char c) {
  std::string result(text);
  for (char& x : result)
    if (isDigit(x)) x = c;
  return result;
}

std::string ReplaceFirst(std::string_view text, std::string_view search,
                         std::string_view replacement) {
  std::string result(text);
  if (search.empty()) return result;
  const size_t found = result.find(search);
  if (found != std::string::npos) result.replace(found, search.size(), replacement);
  return result;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::string PadTwoDigits(std::string_view text) {
  return text.size() == 1 ? "0" + std::string(text) : std::string(text);
}

std::string WithTrailingBackslash(std::string_view path) {
  std::string result(path);
  if (!result.empty() && result.back() != kPathSeparator) result += kPathSeparator;
  return result;
}

std::string SpacedToList(std::string_view text, char sep) {
  if (text.size() < 3) return {};
  // The padding gives every character the neighbours the test below looks at.
  std::string work = "  " + std::string(text) + "   ";
  // A word, one space, a one-character word: the unit stays with its word.
  // Left to right; a "_" written here is never a neighbour a later test reads.
  for (size_t i = 1; i + 2 < work.size(); ++i)
    if (work[i] == ' ' && work[i - 1] != ' ' && work[i + 1] != ' ' && work[i + 2] == ' ')
      work[i] = '_';
  reduceSpaceRuns(work);
  work = TrimRightSpaces(work);
  if (sep != ' ')
    for (char& c : work)
      if (c == ' ') c = sep;
  if (!work.empty() && work.front() == sep) work.erase(0, 1);
  return work;
}

namespace {

struct AccentRepair {
  std::string_view found;
  char replacement;
};

// One round, in this order, each replacement once. The UTF-8 "ø" becomes
// the degree sign and the UTF-8 low quotation mark (the DOS "é") an "é".
constexpr AccentRepair kAccentRepairs[] = {
    {"\xC3\xA9", '\xE9'}, {"\xC3\x83\xC2\xA9", '\xE9'}, {"\xC2\xB0", '\xB0'}, {"\xC3\xB4", '\xF4'},
    {"\xC3\xA8", '\xE8'}, {"\xC3\xA7", '\xE7'},         {"\xC3\xA0", '\xE0'}, {"\xC3\xA2", '\xE2'},
    {"\xC3\xAA", '\xEA'}, {"\xC3\xAE", '\xEE'},         {"\xC3\xB4", '\xF4'}, {"\xC3\xBB", '\xFB'},
    {"\xC3\xB8", '\xB0'}, {"\xE2\x80\x9A", '\xE9'}};

}  // namespace

std::string RepairAccents(std::string_view text) {
  std::string result(text);
  // A plain "â" (E2) keeps the rounds going: the text's length bounds them.
  const size_t maxRounds = result.size();
  for (size_t round = 0; round < maxRounds && containsAnyOf(result, "\xC2\xC3\xE2"); ++round) {
    bool changed = false;
    for (const AccentRepair& repair : kAccentRepairs) {
      const size_t found = result.find(repair.found);
      if (found == std::string::npos) continue;
      result.replace(found, repair.found.size(), 1, repair.replacement);
      changed = true;
    }
    // The rounds are deterministic: one that changes nothing ends the repair.
    if (!changed) break;
  }
  return result;
}

}  // namespace varek::toolkit

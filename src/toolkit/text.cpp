#include "toolkit/text.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace varek::toolkit {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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

// Reads a whole decimal number, "," standing for "."; false when the text
// is not wholly one or is out of the range of a double. Converts on a
// stack buffer: no allocation for any number of a sane length.
bool readDecimal(std::string_view text, double& value) {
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
  items.clear();
  ItemCursor cursor(list, sep);
  std::string_view item;
  while (cursor.next(item)) items.push_back(item);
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

// --- Converting ---------------------------------------------------------------

bool IsNumber(std::string_view text) {
  text = TrimSpacesView(text);
  if (!text.empty() && text.front() == '<') text.remove_prefix(1);
  double ignored = 0;
  return !text.empty() && readDecimal(text, ignored);
}

double TextToFloat(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  double value = 0;
  return readDecimal(text.substr(start), value) ? value : 0;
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
  value = negative ? static_cast<int>(-static_cast<long long>(magnitude))
                   : static_cast<int>(magnitude);
  return true;
}

// --- Rewriting ----------------------------------------------------------------

std::string_view TrimSpacesView(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TrimSpaces(std::string_view text) { return std::string(TrimSpacesView(text)); }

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

}  // namespace varek::toolkit

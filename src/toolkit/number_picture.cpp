/*
 * Formats a double by cutting the picture into the text before its first placeholder, an integer
 * section, a decimal section and the text after its last placeholder. The value is rounded to the
 * picture's decimals, at most 30, written as plain digits and split at the point. Each half then
 * goes with its section to a helper that appends to the same output string, so the calls must run
 * from left to right.
 */
#include "toolkit/number_picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace varek::toolkit {
namespace {

bool isPlaceholder(char c) {
  return c == '0' || c == '#';
}

int countPlaceholders(std::string_view section) {
  int count = 0;
  for (char c : section) count += isPlaceholder(c);
  return count;
}

// The integer section: digits right-aligned on the placeholders, the excess
// on the first one; "#" writes nothing before the first significant digit,
// nor does a literal (the group spaces of "### ##0").
void appendIntegerSection(std::string& out, std::string_view section, std::string_view digits) {
  const int placeholders = countPlaceholders(section);
  const int digitCount = static_cast<int>(digits.size());
  int index = 0;
  bool started = false;
  for (char c : section) {
    if (!isPlaceholder(c)) {
      if (started) out += c;
      continue;
    }
    // Places are counted from the right, so a short number leaves the first placeholders without a
    // digit: 1234 in "### ##0" passes over two of them, then gives "1 234".
    const int fromRight = placeholders - 1 - index;
    if (index == 0 && digitCount > placeholders) {
      out.append(digits.substr(0, digitCount - placeholders));
      started = true;
    }
    if (fromRight < digitCount) {
      out += digits[digitCount - 1 - fromRight];
      started = true;
    } else if (c == '0' || started) {
      out += '0';
      started = true;
    }
    ++index;
  }
}

// The decimal section: "0" always written, "#" only up to the last
// significant digit; the separator only when a decimal is written.
void appendDecimalSection(std::string& out, std::string_view section, std::string_view digits,
                          char decimalSeparator) {
  int written = 0;
  int index = 0;
  for (char c : section) {
    if (!isPlaceholder(c)) continue;
    // 2.5 in "#0.##" has the decimals "50": the 5 sets `written` to 1 and the 0 leaves it there,
    // so one decimal comes out.
    if (c == '0' || digits[index] != '0') written = index + 1;
    ++index;
  }
  if (written == 0) return;
  out += decimalSeparator;
  index = 0;
  for (char c : section) {
    if (index >= written) break;
    if (isPlaceholder(c))
      out += digits[index++];
    else
      out += c;
  }
}

}  // namespace

std::string FormatPicture(double value, std::string_view picture, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  const size_t first = picture.find_first_of("0#");
  if (first == std::string_view::npos) return std::string(picture);
  const size_t last = picture.find_last_of("0#");
  size_t point = picture.find('.', first);
  if (point > last) point = std::string_view::npos;
  const std::string_view integerSection =
      picture.substr(first, (point == std::string_view::npos ? last + 1 : point) - first);
  const std::string_view decimalSection = point == std::string_view::npos
                                              ? std::string_view()
                                              : picture.substr(point + 1, last - point);
  constexpr int kMaxDecimals = 30;
  const int decimals = std::min(countPlaceholders(decimalSection), kMaxDecimals);

  // Halves round away from zero, as a reader of the labels expects.
  double magnitude = std::fabs(value);
  const double scale = std::pow(10.0, decimals);
  // to_chars alone would take an exact half to the even digit, 2.5 in "##0" to 2; rounding first
  // gives 3. Very large products skip this, as scaling up and down could disturb digits the double
  // still holds.
  if (magnitude * scale < 1e15) magnitude = std::round(magnitude * scale) / scale;
  // The largest double has 309 integer digits; with the point and 30 decimals that makes 340
  // characters, so every finite value fits.
  char buffer[400];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals);
  std::string_view digits(buffer, written.ptr - buffer);
  const size_t dot = digits.find('.');
  std::string_view integerDigits = digits.substr(0, dot);
  const std::string_view decimalDigits =
      dot == std::string_view::npos ? std::string_view() : digits.substr(dot + 1);
  // A lone zero counts as no digit, so 0.5 in "#.##" begins with the separator, while a "0"
  // placeholder still writes its zero.
  if (integerDigits == "0") integerDigits = {};
  // The sign follows the rounded digits: -0.001 in "#0.##" gives "0", not "-0".
  const bool negative = value < 0 && digits.find_first_of("123456789") != std::string_view::npos;

  std::string out(picture.substr(0, first));
  if (negative) out += '-';
  appendIntegerSection(out, integerSection, integerDigits);
  appendDecimalSection(out, decimalSection, decimalDigits, decimalSeparator);
  for (char c : picture.substr(last + 1))
    if (c != '.') out += c;
  return out;
}

}  // namespace varek::toolkit

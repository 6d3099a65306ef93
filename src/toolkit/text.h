#pragma once
// The text operations every layer shares. Texts are Windows-1252 byte
// strings; positions count from 1 where an operation takes one. "Spaces"
// means the character 32 only: a tab is never a space here.
// ListItem, IsNumber, TextToFloat and the counting operations run for every
// item of every data line: they allocate nothing beyond their result.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varek::platform {
class QuestionBox;
}

namespace varek::toolkit {

class TTrackingLog;

// The path separator that ends every directory path ("\" on the original
// platform, "/" here).
inline constexpr char kPathSeparator = '/';

// --- Substrings, by the rules every caller relies on -----------------------

// n characters from position p (from 1): p below 1 reads from 1, p beyond the
// end reads nothing, the read stops at the end, a negative n reads nothing.
std::string_view Substring(std::string_view text, int position, int count);
// Position (from 1) of the first occurrence of `what`, 0 when absent.
int Position(std::string_view what, std::string_view text);

// --- Splitting and counting -------------------------------------------------

// Item n (from 1) of a list separated by sep, spaces trimmed from its ends.
// A space sep first reduces runs of spaces to one; a leading separator does
// not make an empty first item; n = 0 or beyond the last item gives "".
std::string ListItem(std::string_view list, int n, char sep);
// The items of a list as ListItem numbers them (items()[0] is item 1), as
// views into the list: split a data line once and read every field from it.
// Reuses the vector's storage, so splitting line after line allocates nothing.
void SplitItems(std::string_view list, char sep, std::vector<std::string_view>& items);

int CountChar(char c, std::string_view text);
// Digits, "+", "," and ".".
int CountDigitLike(std::string_view text);
// Codes 65 to 122.
int CountLetters(std::string_view text);
// Spaces and codes 43 to 58.
int CountNumberChars(std::string_view text);
// The column counts of a heading line and a data line separated by runs of
// spaces; logs "nb col (intitulé) = " and "nb col (données)  = " lines.
std::pair<int, int> CountSpacedColumns(std::string_view headerLine, std::string_view dataLine,
                                       TTrackingLog& log);
// Two digits, ":", two digits in a row.
bool HasTimeOfDay(std::string_view text);

// --- Converting -------------------------------------------------------------

bool IsNumber(std::string_view text);
// A text that is wholly a decimal number: optional sign, digits with "." or
// "," as the decimal mark, optional exponent; the value as std::from_chars
// reads it (the mark as "."). False for any other text (spaces included)
// and out of a double's range.
bool ReadDecimal(std::string_view text, double& value);

// A whole number of at most 15 digits divided by one of these exact powers
// of ten rounds once, as from_chars rounds the decimal text.
inline constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The bytes of a text of four to eight bytes as one word, the first byte
// lowest, zeros above the text; read with two loads inside the text. 0 for
// any other length.
inline std::uint64_t ShortFieldWord(std::string_view text) {
  // Shifts by a number of bytes as products (no variable shift): 256^(i-4).
  static constexpr std::uint64_t kTailPlace[] = {0,         0,          0,          0,         1ULL,
                                                 1ULL << 8, 1ULL << 16, 1ULL << 24, 1ULL << 32};
  const size_t size = text.size();
  if (size - 4 > 4) return 0;
  std::uint32_t head = 0, tail = 0;
  std::memcpy(&head, text.data(), 4);
  std::memcpy(&tail, text.data() + size - 4, 4);
  // Under eight bytes the tail's first bytes lie over the head's last ones,
  // which are the same bytes.
  return head | (static_cast<std::uint64_t>(tail) * kTailPlace[size]);
}

// ReadDecimal's common case, inline in the record loop: four to eight
// bytes, an optional "-" then digits with at most one "." or ",", read
// eight bytes at a time without a branch per character. The text's digits
// as one whole number, how many of them follow the mark (0 to 7) and the
// sign; false for anything else (ReadDecimal may still read it). `word` is
// the text's ShortFieldWord, `size` its size.
inline bool ReadShortDecimalDigits(std::uint64_t word, size_t size, std::uint32_t& digitsValue,
                                   size_t& decimals, bool& negative) {
  constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  constexpr std::uint64_t kTen = 0x7676767676767676ULL;  // 0x80 - 10 in each byte
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  // The bytes of a text of i bytes, 256^(8-i).
  static constexpr std::uint64_t kInText[] = {
      0, 0, 0, 0, 0xFFFFFFFFULL, 0xFFFFFFFFFFULL, 0xFFFFFFFFFFFFULL, 0xFFFFFFFFFFFFFFULL, ~0ULL};
  static constexpr std::uint64_t kRaise[] = {
      0, 1ULL << 56, 1ULL << 48, 1ULL << 40, 1ULL << 32, 1ULL << 24, 1ULL << 16, 1ULL << 8, 1ULL};
  if constexpr (std::endian::native != std::endian::little) return false;
  if (size - 4 > 4) return false;  // 4 to 8 bytes
  // Digits become 0 to 9 and the bytes above the text stay 0; a leading
  // "-" becomes a leading 0 (the sign is given apart); a byte of 10 or more
  // (its high bit set after adding 0x76, or already) is not a digit.
  negative = (word & 0xFF) == '-';
  std::uint64_t x = word ^ (kZeros & kInText[size]);
  if (negative) x &= ~0xFFULL;
  const std::uint64_t others = (((x & kLow7) + kTen) | x) & kHigh;
  std::uint64_t digits = x;
  size_t count = size;
  decimals = 0;
  if (others != 0) {
    // One mark, "." or "," (0x2E, 0x2C: one bit apart), at bit `place`.
    const auto place = static_cast<unsigned>(std::countr_zero(others)) - 7;
    if ((others & (others - 1)) != 0 || ((word >> place) & 0xFD) != ',') return false;
    const std::uint64_t before = (others >> 7) - 1;
    digits = (x & before) | ((x >> 8) & ~before);
    count = size - 1;
    decimals = size - 1 - place / 8;
  }
  // The digits as one number, the first the most significant: leading
  // zeros fill the word, then pairs, fours and eights are combined.
  digits *= kRaise[count];
  digits = digits * 10 + (digits >> 8);
  digits = (((digits & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
            (((digits >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
           32;
  digitsValue = static_cast<std::uint32_t>(digits);
  return true;
}

// ReadShortDecimalDigits as a double: the same value as ReadDecimal.
inline bool ReadShortDecimalWord(std::uint64_t word, size_t size, double& value) {
  std::uint32_t digits = 0;
  size_t decimals = 0;
  bool negative = false;
  if (!ReadShortDecimalDigits(word, size, digits, decimals, negative)) return false;
  value = static_cast<double>(digits) / kExactPowersOfTen[decimals];
  if (negative) value = -value;
  return true;
}

// The scale of ReadShortDecimalScaled: a short decimal has at most seven
// decimals, so it is a whole number of ten-millionths, below 10^15 in size.
inline constexpr int kShortDecimalScale = 7;

// ReadShortDecimalDigits as the exact value times 10^kShortDecimalScale.
inline bool ReadShortDecimalScaled(std::uint64_t word, size_t size, std::int64_t& scaled) {
  static constexpr std::int64_t kToScale[] = {10000000, 1000000, 100000, 10000, 1000, 100, 10, 1};
  std::uint32_t digits = 0;
  size_t decimals = 0;
  bool negative = false;
  if (!ReadShortDecimalDigits(word, size, digits, decimals, negative)) return false;
  const std::int64_t magnitude = static_cast<std::int64_t>(digits) * kToScale[decimals];
  scaled = negative ? -magnitude : magnitude;
  return true;
}

inline bool ReadShortDecimal(std::string_view text, double& value) {
  return ReadShortDecimalWord(ShortFieldWord(text), text.size(), value);
}

// A decimal number as written: mantissa / 10^scale.
struct DecimalParts {
  std::int64_t mantissa = 0;  // below 10^18 in size
  int scale = 0;              // 0 to 18
};
inline constexpr int kMostExactDigits = 18;

// The exact value of a text ReadDecimal reads (optional sign, digits with
// "." or "," as the decimal mark, optional exponent), when it has at most
// 18 significant digits and at most 18 decimals once its exponent is
// applied ("1,5E-3" is 15 / 10^4, "2E3" is 2000 / 10^0); false for any other
// text, and for a number beyond these bounds, which only ReadDecimal reads.
bool ReadExactDecimal(std::string_view text, DecimalParts& parts);

// "," read as "."; leading spaces skipped; 0 when the text is not wholly a number.
double TextToFloat(std::string_view text);
int ItemAsInteger(std::string_view list, int n, char sep, int fallback);
int NumberAfterWord(std::string_view text, std::string_view word, int fallback);
bool IsOutOfRange(std::string_view text, int low, int high);
// Every "." and "," becomes the computer's decimal separator.
std::string ToSystemDecimal(std::string_view text, char decimalSeparator);
std::string BoolToText(bool value);
// True only for exactly "true".
bool TextToBool(std::string_view text);
// A whole number (optional sign, digits) filling the whole text; false otherwise.
bool ReadWholeNumber(std::string_view text, int& value);

// --- Rewriting --------------------------------------------------------------

std::string TrimSpaces(std::string_view text);
std::string TrimRightSpaces(std::string_view text);
std::string TrimLeftSpaces(std::string_view text);
// Views instead of copies, for the hot paths.
inline std::string_view TrimSpacesView(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.substr(first, last - first);
}
std::string RemoveChar(std::string_view text, char c);
std::string ReplaceChar(std::string_view text, char from, char to);
std::string DigitsTo(std::string_view text, char c);
std::string ReplaceFirst(std::string_view text, std::string_view search,
                         std::string_view replacement);
std::string UpperCase(std::string_view text);
std::string PadTwoDigits(std::string_view text);
// A non-empty path not ending with the path separator gets one.
std::string WithTrailingBackslash(std::string_view path);
std::string SpacedToList(std::string_view text, char sep);
std::string RepairAccents(std::string_view text);

// --- Number pictures --------------------------------------------------------

// Formats a value with a picture: "0" a digit always written, "#" a digit
// written when significant, "." the decimal separator, anything else copied.
// Pictures in use: "### ### ### ##0", "### ##0", "##0", "#0.##", " #0.# s".
std::string FormatPicture(double value, std::string_view picture, char decimalSeparator);

// --- A column of a grid of text cells ----------------------------------------

// Index (from 0) of the last heading cell equal to name, both trimmed. An
// empty name gives -1 silently; no match shows "La colonne <name> n'existe
// pas" and gives -1.
int FileTableColumn(const std::vector<std::string>& headingRow, std::string_view name,
                    platform::QuestionBox& messages);

}  // namespace varek::toolkit

#pragma once
// The record loop's reading of short decimals, inline: a field of one to
// eight bytes read as one word, without a branch per character. What it
// reads, it reads as ReadDecimal (toolkit/text.h) does; anything else is
// left to ReadDecimal.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace varek::toolkit {

// A whole number of at most 15 digits divided by one of these exact powers
// of ten rounds once, as from_chars rounds the decimal text.
inline constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The bytes of a text of one to eight bytes as one word, the first byte
// lowest, zeros above the text; read inside the text (two loads from four
// bytes on, three byte loads below). 0 for any other length.
inline std::uint64_t ShortFieldWord(std::string_view text) {
  // Shifts by a number of bytes as products (no variable shift): 256^(i-4).
  static constexpr std::uint64_t kTailPlace[] = {0,         0,          0,          0,         1ULL,
                                                 1ULL << 8, 1ULL << 16, 1ULL << 24, 1ULL << 32};
  const size_t size = text.size();
  if (size - 4 <= 4) {
    std::uint32_t head = 0, tail = 0;
    std::memcpy(&head, text.data(), 4);
    std::memcpy(&tail, text.data() + size - 4, 4);
    // Under eight bytes the tail's first bytes lie over the head's last ones,
    // which are the same bytes.
    return head | (static_cast<std::uint64_t>(tail) * kTailPlace[size]);
  }
  if (size - 1 > 2) return 0;
  // One to three bytes: the first, the middle and the last, each at its
  // place (for one or two bytes some are the same byte at the same place).
  const auto byte = [&](size_t i) {
    return static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
  };
  return byte(0) | byte(size / 2) | byte(size - 1);
}

// The byte masks of the short readings, eight bytes at a time, and the
// bytes of a text as both readings take them.
namespace short_words {
inline constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
inline constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
inline constexpr std::uint64_t kTen = 0x7676767676767676ULL;  // 0x80 - 10 in each byte
inline constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
// The bytes of a text of i bytes.
inline constexpr std::uint64_t kInText[] = {0,
                                            0xFFULL,
                                            0xFFFFULL,
                                            0xFFFFFFULL,
                                            0xFFFFFFFFULL,
                                            0xFFFFFFFFFFULL,
                                            0xFFFFFFFFFFFFULL,
                                            0xFFFFFFFFFFFFFFULL,
                                            ~0ULL};

// The bytes of a text of one to eight bytes as the short readings take
// them: digits become 0 to 9 and the bytes above the text stay 0; a leading
// "-" becomes a leading 0 (the sign given apart); `mark` holds the high bit
// of the one byte of 10 or more (its high bit set after adding 0x76, or
// already), which must be the mark "." or "," (0x2E, 0x2C: one bit apart),
// or 0 for none. False for any other text.
inline bool ShortWordBytes(std::uint64_t word, size_t size, std::uint64_t& x, std::uint64_t& mark,
                           bool& negative) {
  if constexpr (std::endian::native != std::endian::little) return false;
  if (size - 1 > 7) return false;  // 1 to 8 bytes
  negative = (word & 0xFF) == '-';
  x = word ^ (kZeros & kInText[size]);
  if (negative) x &= ~0xFFULL;
  mark = (((x & kLow7) + kTen) | x) & kHigh;
  if (mark == 0) return true;
  const auto place = static_cast<unsigned>(std::countr_zero(mark)) - 7;
  return (mark & (mark - 1)) == 0 && ((word >> place) & 0xFD) == ',';
}
}  // namespace short_words

// ReadDecimal's common case, inline in the record loop: one to eight
// bytes, an optional "-" then digits with at most one "." or ",", read
// eight bytes at a time without a branch per character. The text's digits
// as one whole number, how many of them follow the mark (0 to 7) and the
// sign; false for anything else (ReadDecimal may still read it). `word` is
// the text's ShortFieldWord, `size` its size.
inline bool ReadShortDecimalDigits(std::uint64_t word, size_t size, std::uint32_t& digitsValue,
                                   size_t& decimals, bool& negative) {
  static constexpr std::uint64_t kRaise[] = {
      0, 1ULL << 56, 1ULL << 48, 1ULL << 40, 1ULL << 32, 1ULL << 24, 1ULL << 16, 1ULL << 8, 1ULL};
  std::uint64_t x = 0, mark = 0;
  if (!short_words::ShortWordBytes(word, size, x, mark, negative)) return false;
  std::uint64_t digits = x;
  size_t count = size;
  decimals = 0;
  if (mark != 0) {
    const auto place = static_cast<unsigned>(std::countr_zero(mark)) - 7;
    const std::uint64_t before = (mark >> 7) - 1;
    digits = (x & before) | ((x >> 8) & ~before);
    count = size - 1;
    decimals = size - 1 - place / 8;
  }
  // A sign or a mark alone, or both, hold no digit (from four bytes on
  // there are always two).
  if (count <= static_cast<size_t>(negative)) return false;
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

// The summing methods' reading of short decimals: a column's values held
// as their digits, one byte each, the mark of every value at one place of
// the word (byte `place`, 0 to 7, the mark itself read as 0), so that the
// words of up to kLaneValues values add up byte by byte without a carry
// and without reading any value as a number. ShortDecimalLanes gives the
// word of a text ReadShortDecimalDigits reads, with its sign apart, when
// its digits fit around that place (at most `place` bytes before the mark,
// sign included, at most 7 - place after it); false for any other text.
// A text without a mark has it just after its last digit.
inline constexpr int kLaneValues = 28;  // 28 x 9 fits a byte

inline bool ShortDecimalLanes(std::uint64_t word, size_t size, unsigned place, std::uint64_t& lanes,
                              bool& negative) {
  std::uint64_t x = 0, mark = 0;
  if (!short_words::ShortWordBytes(word, size, x, mark, negative)) return false;
  size_t markAt = size;
  if (mark != 0) {
    markAt = (static_cast<unsigned>(std::countr_zero(mark)) - 7) / 8;
    x &= ~((mark >> 7) * 0xFF);
  }
  // A sign or a mark alone, or both, hold no digit.
  if (size <= static_cast<size_t>(mark != 0) + static_cast<size_t>(negative)) return false;
  if (markAt > place || size + (place - markAt) > 8) return false;
  lanes = x << (8 * (place - markAt));
  return true;
}

// The value of lanes added up (each byte at most 255) with the mark at
// byte `place`, in units of 10^-kShortDecimalScale.
inline std::int64_t ShortDecimalLaneSum(std::uint64_t lanes, unsigned place) {
  static constexpr std::int64_t kPowers[] = {
      1,           10,           100,           1000,           10000,
      100000,      1000000,      10000000,      100000000,      1000000000,
      10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000};
  std::int64_t sum = 0;
  for (unsigned k = 0; k < 8 && lanes != 0; ++k, lanes >>= 8) {
    const auto digit = static_cast<std::int64_t>(lanes & 0xFF);
    if (k < place)
      sum += digit * kPowers[kShortDecimalScale + place - 1 - k];
    else if (k > place)
      sum += digit * kPowers[kShortDecimalScale - (k - place)];
  }
  return sum;
}

inline bool ReadShortDecimal(std::string_view text, double& value) {
  return ReadShortDecimalWord(ShortFieldWord(text), text.size(), value);
}

}  // namespace varek::toolkit

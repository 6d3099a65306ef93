/*
 * Does fraction arithmetic in 128-bit whole numbers and turns the results into doubles or decimal
 * text. AddExact gathers decimals into a sum of denominator 1, and Interpolate makes fractions of
 * two values. Both, like CompareExact, first bring their operands to the larger scale through
 * raise and the table of powers. Each step that may overflow is checked on local copies, so a
 * false return leaves the caller's value as it was. AppendRounded and NearestDouble work on the
 * magnitude and deal with the sign apart.
 */
#include "engine/exact_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace varek::engine {
namespace {

constexpr std::int64_t kMostDenominator = std::numeric_limits<std::int64_t>::max();

// Holds 10^0 to 10^38, the last power of ten that fits: 10^39 is above 2^128.
constexpr std::array<UInt128, 39> powersOfTen() {
  std::array<UInt128, 39> powers{};
  powers[0] = 1;
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}
constexpr std::array<UInt128, 39> kPowersOfTen = powersOfTen();

UInt128 magnitude(Int128 n) {
  // The negation is done unsigned, because -2^127 has no positive counterpart in an Int128.
  return n < 0 ? static_cast<UInt128>(0) - static_cast<UInt128>(n) : static_cast<UInt128>(n);
}

// n x 10^k, false when it does not fit.
bool raise(Int128 n, int k, Int128& result) {
  if (k < 0 || k >= static_cast<int>(kPowersOfTen.size())) return false;
  // 10^38 is below 2^127, so the cast keeps it positive. After an overflow `result` holds the
  // wrapped product and is of use only when true is returned.
  return !__builtin_mul_overflow(n, static_cast<Int128>(kPowersOfTen[static_cast<size_t>(k)]),
                                 &result);
}

int bitLength(UInt128 n) {
  const auto high = static_cast<std::uint64_t>(n >> 64);
  // The count of leading zeros is undefined for 0, so each half is tested before it is counted.
  if (high != 0) return 128 - __builtin_clzll(high);
  const auto low = static_cast<std::uint64_t>(n);
  return low != 0 ? 64 - __builtin_clzll(low) : 0;
}

UInt128 gcd(UInt128 a, UInt128 b) {
  while (b != 0) {
    const UInt128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// denominator x 10^scale: below 2^63 x 10^18 < 2^123.
UInt128 fullDenominator(const ExactValue& value) {
  return static_cast<UInt128>(value.denominator) * kPowersOfTen[static_cast<size_t>(value.scale)];
}

void appendWhole(std::string& out, UInt128 n) {
  constexpr std::uint64_t kChunk = 10000000000000000000ULL;  // 10^19
  char buffer[48];
  char* end = buffer + sizeof buffer;
  char* p = end;
  // Cuts 19 digits at a time from the low end, leading zeros included, until the rest fits 64
  // bits. 10^19 + 5 leaves a first part of 1 and a chunk of eighteen zeros and a 5. A 128-bit
  // number has at most 39 digits, so two chunks at most go into the buffer.
  while (n >= kChunk) {
    auto chunk = static_cast<std::uint64_t>(n % kChunk);
    n /= kChunk;
    for (int i = 0; i < 19; ++i, chunk /= 10) *--p = static_cast<char>('0' + chunk % 10);
  }
  char digits[24];
  const auto [last, error] =
      std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(n));
  static_cast<void>(error);
  out.append(digits, last);
  out.append(p, end);
}

// The digits of a whole number of 10^-decimals with the mark before the
// last `decimals` of them (a leading 0 when it would open the text).
void appendWithMark(std::string& out, std::string digits, int decimals) {
  const auto d = static_cast<size_t>(decimals);
  // "5" with 3 decimals is padded to "0005", and the mark then makes it "0.005".
  if (digits.size() <= d) digits.insert(0, d + 1 - digits.size(), '0');
  if (d > 0) digits.insert(digits.size() - d, 1, '.');
  out += digits;
}

// A whole number of 10^-decimals below 2^64 written with its mark, in one
// append: the common case of the result values.
void appendSmallWithMark(std::string& out, std::uint64_t n, int decimals) {
  char digits[24];
  const auto [last, error] = std::to_chars(digits, digits + sizeof digits, n);
  static_cast<void>(error);
  const auto size = static_cast<size_t>(last - digits);
  const auto d = static_cast<size_t>(decimals);
  if (d == 0) {
    out.append(digits, size);
  } else if (size <= d) {
    out += "0.";
    out.append(d - size, '0');
    out.append(digits, size);
  } else {
    out.append(digits, size - d);
    out += '.';
    out.append(digits + (size - d), d);
  }
}

// The last digit of a digit text goes up by one, carrying.
void roundUp(std::string& digits) {
  // "1299" becomes "1300"; when all digits are 9, as in "999", they turn to zeros and a 1 is put
  // in front.
  size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0)
    digits.insert(0, 1, '1');
  else
    ++digits[i - 1];
}

}  // namespace

bool AddExact(ExactValue& sum, Int128 mantissa, int scale) {
  // The numerators are added directly, which holds only while the sum has no denominator of its
  // own.
  if (sum.denominator != 1 || scale < 0 || scale > kMostScale) return false;
  Int128 numerator = sum.numerator, term = mantissa;
  // 12.5 + 0.25 is 125 at scale 1 and 25 at scale 2: 1250 + 25 gives 1275 at scale 2.
  const int common = std::max(sum.scale, scale);
  if (!raise(numerator, common - sum.scale, numerator) || !raise(term, common - scale, term) ||
      __builtin_add_overflow(numerator, term, &numerator))
    return false;
  sum.numerator = numerator;
  sum.scale = common;
  return true;
}

bool Interpolate(const ExactValue& a, const ExactValue& b, std::int64_t j, std::int64_t L,
                 ExactValue& result) {
  if (L < 1 || j < 0 || j > L) return false;
  const int scale = std::max(a.scale, b.scale);
  Int128 na = 0, nb = 0, ta = 0, tb = 0, numerator = 0, denominator = 0;
  // Puts both values over a.denominator x b.denominator x L. The mean of 1.0 and 2.50 (j = 1, L =
  // 2) is 100 + 250 = 350 over 2 at scale 2, so 1.75. The unchecked products have two factors
  // below 2^63 each and stay within 128 bits.
  if (!raise(a.numerator, scale - a.scale, na) || !raise(b.numerator, scale - b.scale, nb) ||
      __builtin_mul_overflow(na, static_cast<Int128>(b.denominator) * (L - j), &ta) ||
      __builtin_mul_overflow(nb, static_cast<Int128>(a.denominator) * j, &tb) ||
      __builtin_add_overflow(ta, tb, &numerator) ||
      __builtin_mul_overflow(static_cast<Int128>(a.denominator) * b.denominator,
                             static_cast<Int128>(L), &denominator))
    return false;
  // The fraction is reduced only when its denominator no longer fits 64 bits; otherwise it stays
  // unreduced, which changes nothing in its value. A numerator of 0 makes the divisor the
  // denominator itself, leaving 0 / 1.
  if (denominator > kMostDenominator) {
    const auto divisor =
        static_cast<Int128>(gcd(magnitude(numerator), static_cast<UInt128>(denominator)));
    numerator /= divisor;
    denominator /= divisor;
    if (denominator > kMostDenominator) return false;
  }
  result.numerator = numerator;
  result.denominator = static_cast<std::int64_t>(denominator);
  result.scale = scale;
  return true;
}

int CompareExact(const ExactValue& a, const ExactValue& b) {
  const int scale = std::max(a.scale, b.scale);
  Int128 left = 0, right = 0;
  if (raise(a.numerator, scale - a.scale, left) && raise(b.numerator, scale - b.scale, right) &&
      !__builtin_mul_overflow(left, static_cast<Int128>(b.denominator), &left) &&
      !__builtin_mul_overflow(right, static_cast<Int128>(a.denominator), &right))
    return left < right ? -1 : left > right ? 1 : 0;
  const long double x = ToLongDouble(a), y = ToLongDouble(b);
  return x < y ? -1 : x > y ? 1 : 0;
}

// A quotient of at least 55 bits, its last bit set when a remainder was
// left, becomes a double in one rounding: the same as the exact quotient's.
double NearestDouble(const ExactValue& value) {
  constexpr UInt128 kExactInDouble = static_cast<UInt128>(1) << 53;
  UInt128 a = magnitude(value.numerator);
  const UInt128 b = fullDenominator(value);
  double result = 0;
  // Both numbers are exact as doubles here, so the division is the only rounding.
  if (a < kExactInDouble && b < kExactInDouble) {
    result = static_cast<double>(a) / static_cast<double>(b);
  } else {
    const int bits = bitLength(a) - bitLength(b);
    // Shifts the dividend until it is 56 bits longer than the divisor, which gives a quotient of
    // 56 or 57 bits, more than the 53 a double keeps.
    const int shift = bits < 56 ? 56 - bits : 0;
    // A divisor of more than 72 bits leaves no room for the shifted dividend. The long double
    // already carries the sign, so it is returned at once.
    if (bitLength(a) + shift > 128) return static_cast<double>(ToLongDouble(value));
    a <<= shift;
    UInt128 quotient = a / b;
    // Without this bit, a quotient just above the midpoint of two doubles would look like a tie
    // and could round down to the even one.
    if (a % b != 0) quotient |= 1;
    result = std::ldexp(static_cast<double>(quotient), -shift);
  }
  return value.numerator < 0 ? -result : result;
}

long double ToLongDouble(const ExactValue& value) {
  return static_cast<long double>(value.numerator) /
         (static_cast<long double>(value.denominator) *
          static_cast<long double>(kPowersOfTen[static_cast<size_t>(value.scale)]));
}

// The rounded value as one whole number of 10^-decimals when that fits in
// 128 bits (one division), else digit by digit from the exact quotient.
void AppendRounded(std::string& out, const ExactValue& value, int decimals) {
  // The sign comes from the exact value, before rounding: -0.0004 to 3 decimals is written
  // "-0.000".
  if (value.numerator < 0) out += '-';
  const UInt128 a = magnitude(value.numerator);
  std::string digits;
  // Above zero the numerator is multiplied, below zero the denominator. 12.3475 to 3 decimals
  // gives -1: 123475 / 10 is 12347, remainder 5, which rounds up to 12348.
  const int up = decimals - value.scale;
  UInt128 numerator = a, denominator = static_cast<UInt128>(value.denominator);
  bool fits = true;
  if (up >= 0) {
    fits = up < static_cast<int>(kPowersOfTen.size()) &&
           !__builtin_mul_overflow(a, kPowersOfTen[static_cast<size_t>(up)], &numerator);
  } else {
    denominator *= kPowersOfTen[static_cast<size_t>(-up)];
  }
  if (fits && numerator >> 64 == 0 && denominator >> 64 == 0) {
    // The same rounding in 64 bits; the quotient stays below 2^64 (a
    // denominator of 1 leaves no remainder to round).
    const auto n = static_cast<std::uint64_t>(numerator);
    const auto d = static_cast<std::uint64_t>(denominator);
    std::uint64_t quotient = n / d;
    const std::uint64_t remainder = n % d;
    // Tests whether twice the remainder reaches the divisor, without a doubling that could
    // overflow.
    if (remainder >= d - remainder) ++quotient;
    appendSmallWithMark(out, quotient, decimals);
    return;
  }
  if (fits) {
    UInt128 quotient = numerator / denominator;
    const UInt128 remainder = numerator % denominator;
    if (remainder >= denominator - remainder) ++quotient;
    appendWhole(digits, quotient);
  } else {
    const UInt128 b = fullDenominator(value);
    appendWhole(digits, a / b);
    UInt128 remainder = a % b;
    for (int i = 0; i < decimals; ++i) {
      // The remainder is below the full denominator, itself below 2^123, so ten times it still
      // fits.
      remainder *= 10;
      digits += static_cast<char>('0' + static_cast<int>(remainder / b));
      remainder %= b;
    }
    // The digits have no mark yet, so a carry runs from the decimals into the whole part
    // unhindered.
    if (remainder >= b - remainder) roundUp(digits);
  }
  appendWithMark(out, std::move(digits), decimals);
}

}  // namespace varek::engine

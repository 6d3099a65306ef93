#pragma once
// Values kept exactly. The values of the data files are decimals as written
// there; a sum of them is a whole number of 10^-scale, a mean that sum over
// its count, a filled value a fraction of such values. An ExactValue holds
//
//   numerator / (denominator x 10^scale)    denominator 1 to 2^63 - 1, scale 0 to 18
//
// in whole numbers, so it does not depend on the order of the values added,
// and written to d decimals it is rounded half away from zero on the exact
// value, as a spreadsheet shows it (12.3475 gives 12.348). An operation
// whose result would not fit says so and changes nothing: the caller then
// goes on with long doubles.

#include <cstdint>
#include <string>

namespace varek::engine {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

inline constexpr int kMostScale = 18;

struct ExactValue {
  Int128 numerator = 0;
  std::int64_t denominator = 1;
  int scale = 0;
};

// sum + mantissa / 10^scale, for a sum of denominator 1 and a scale of 0 to
// 18; the sum takes the larger of the two scales.
bool AddExact(ExactValue& sum, Int128 mantissa, int scale);

// The line j of L from a (j = 0) to b (j = L) on a straight line:
// (a x (L - j) + b x j) / L, with 0 <= j <= L and L >= 1. j = 1, L = 2 is
// the mean of a and b.
bool Interpolate(const ExactValue& a, const ExactValue& b, std::int64_t j, std::int64_t L,
                 ExactValue& result);

// -1, 0 or 1 as a is below, equal to or above b.
int CompareExact(const ExactValue& a, const ExactValue& b);

// The double nearest to the value (ties to even).
double NearestDouble(const ExactValue& value);
// The value as a long double, within a few units of its last place: where
// a sum goes on in long doubles.
long double ToLongDouble(const ExactValue& value);

// The value in fixed notation with `decimals` decimals (0 up), "." as the
// mark, "-" before a value below zero, rounded half away from zero.
void AppendRounded(std::string& out, const ExactValue& value, int decimals);

}  // namespace varek::engine

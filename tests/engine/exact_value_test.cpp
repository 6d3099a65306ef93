/*
 * Tests arithmetic on exact fractions, each a 128-bit numerator over a denominator times a power
 * of ten. The rounding to text is checked first, and the later tests lean on it to read sums,
 * interpolated points and random values. Each operation is also pushed past 128 bits: adding and
 * interpolating then return false and leave their target as it was, while comparing still answers.
 */
#include "engine/exact_value.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include "support/row_name.h"

namespace varek::engine {
namespace {

// Fits up to n = 38, as the signed 128-bit maximum is about 1.7 x 10^38.
Int128 tenTo(int n) {
  Int128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// AppendRounded adds to the end of its string, so each call here starts from an empty one.
std::string rounded(const ExactValue& value, int decimals) {
  std::string text;
  AppendRounded(text, value, decimals);
  return text;
}

struct RoundingCase {
  const char* name;
  ExactValue value;
  int decimals;
  const char* expected;
};

// numerator / (denominator x 10^scale), ties first.
const RoundingCase kRoundingCases[] = {
    {"mean_of_12_35_12_35_12_34_12_35", {4939, 4, 2}, 3, "12.348"},
    {"the_same_below_zero", {-4939, 4, 2}, 3, "-12.348"},
    {"eighth_up", {125, 1, 3}, 2, "0.13"},
    {"a_tie_that_binary_puts_below", {145, 1, 3}, 2, "0.15"},
    {"half_to_one", {5, 1, 1}, 0, "1"},
    {"two_and_a_half_to_three", {25, 1, 1}, 0, "3"},
    {"minus_two_and_a_half_to_minus_three", {-25, 1, 1}, 0, "-3"},
    {"tie_carries_into_the_whole_part", {99995, 1, 4}, 3, "10.000"},
    {"half_of_a_ten_thousandth", {5, 1, 4}, 3, "0.001"},
    {"below_half_stays", {4, 1, 4}, 3, "0.000"},
    {"a_third", {1, 3, 0}, 3, "0.333"},
    {"two_thirds", {2, 3, 0}, 3, "0.667"},
    {"more_decimals_than_written", {15, 1, 1}, 4, "1.5000"},
    {"a_whole_number", {1234, 1, 0}, 0, "1234"},
    {"beyond_64_bits", {tenTo(30) + 5, 10, 0}, 0, "100000000000000000000000000001"},
    {"zero", {0, 1, 0}, 3, "0.000"},
    {"minus_a_thousandth", {-1, 1, 3}, 3, "-0.001"},
    {"fewer_digits_than_decimals", {7, 1, 6}, 3, "0.000"},
    {"a_tie_to_the_first_decimal_place", {5, 1, 4}, 3, "0.001"},
    {"the_largest_in_64_bits", {static_cast<Int128>(UINT64_MAX), 1, 0}, 0, "18446744073709551615"},
    {"just_past_64_bits_once_scaled",
     {static_cast<Int128>(UINT64_MAX / 10 + 1), 1, 0},
     1,
     "1844674407370955162.0"},
    {"a_64_bit_denominator", {static_cast<Int128>(INT64_MAX), INT64_MAX, 0}, 0, "1"},
    {"a_tie_half_way_below_64_bits", {3, 2, 0}, 0, "2"},
    {"a_denominator_past_64_bits_once_scaled", {tenTo(20) + 5, INT64_MAX / 10, 2}, 0, "1"},
    // numerator x 10^decimals beyond 128 bits: read digit by digit.
    {"digit_by_digit", {tenTo(37), 1, 0}, 5, "10000000000000000000000000000000000000.00000"},
    {"digit_by_digit_tie",
     {2 * tenTo(37) + 1, 200, 0},
     2,
     "100000000000000000000000000000000000.01"},
};

// GoogleTest finds this function through the argument's namespace and prints the row's name in
// place of its bytes.
void PrintTo(const RoundingCase& c, std::ostream* os) {
  *os << c.name;
}

class Rounding : public ::testing::TestWithParam<RoundingCase> {};

// 4939 / (4 x 10^2) is 12.3475, a tie at three decimals, so it goes to 12.348 and its negative to
// -12.348. 145 / 10^3 must give 0.15, although the double nearest to 0.145 lies just below the tie
// and would give 0.14. (10^30 + 5) / 10 ends in one half and goes up to 10^29 + 1.
TEST_P(Rounding, IsHalfAwayFromZeroOnTheExactValue) {
  const RoundingCase& c = GetParam();
  EXPECT_EQ(rounded(c.value, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(AppendRounded, Rounding, ::testing::ValuesIn(kRoundingCases),
                         test::RowName());

// Values whose exact decimals end (denominators of 2s and 5s): written in
// full, they read back by from_chars as the nearest double, which
// NearestDouble must give.
TEST(NearestDouble, IsTheDoubleNearestToTheExactValue) {
  // The engine is used without a distribution, so this seed gives the same 20000 values with each
  // standard library.
  std::mt19937_64 random(11);
  const std::int64_t denominators[] = {1, 2, 4, 8, 25, 125, 1024};
  for (int i = 0; i < 20000; ++i) {
    ExactValue value;
    const int digits = 1 + static_cast<int>(random() % 18);
    // At most 18 digits, so that the power of ten fits the 64-bit cast.
    value.numerator = static_cast<Int128>(random() % static_cast<std::uint64_t>(tenTo(digits)));
    // One value in three is widened by up to 10^12; the product stays below 10^30, past 64 bits
    // but well inside 128.
    if (i % 3 == 0) value.numerator *= static_cast<Int128>(random() % 1000000000000ULL + 1);
    if (random() % 2 == 0) value.numerator = -value.numerator;
    value.denominator = denominators[random() % std::size(denominators)];
    value.scale = static_cast<int>(random() % 19);
    // 1024 is 2^10 and needs ten decimals more than the scale, the most of the list, so the text
    // holds the value without rounding.
    const std::string text = rounded(value, value.scale + 10);
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    ASSERT_EQ(NearestDouble(value), expected) << text;
  }
}

TEST(AddExact, TakesTheLargerScaleAndRefusesWhatDoesNotFit) {
  ExactValue sum;
  ASSERT_TRUE(AddExact(sum, 15, 1));
  // 15 at scale 1 becomes 150 at scale 2, and 150 + 25 = 175 is read as 1.75.
  ASSERT_TRUE(AddExact(sum, 25, 2));
  EXPECT_EQ(rounded(sum, 2), "1.75");
  EXPECT_EQ(sum.scale, 2);
  ExactValue big{tenTo(37), 1, 0};
  EXPECT_FALSE(AddExact(big, 1, 18));  // 10^37 x 10^18
  EXPECT_EQ(rounded(big, 0), "10000000000000000000000000000000000000");
  EXPECT_EQ(big.scale, 0);
  ExactValue mean{1, 3, 0};
  EXPECT_FALSE(AddExact(mean, 1, 0));  // a mean is no sum
}

TEST(Interpolate, GivesTheExactPointsOfTheLine) {
  const ExactValue ten{10, 1, 0}, sixteen{160, 1, 1};
  ExactValue point;
  // The ends have different scales, 10 and 160 / 10: a third of the way is 10 + 6 / 3 = 12.
  ASSERT_TRUE(Interpolate(ten, sixteen, 1, 3, point));
  EXPECT_EQ(rounded(point, 3), "12.000");
  ASSERT_TRUE(Interpolate(ten, sixteen, 2, 3, point));
  EXPECT_EQ(rounded(point, 3), "14.000");
  // The mean of two means: (1.5 + 4/3) / 2 = 17/12.
  ASSERT_TRUE(Interpolate({3, 2, 0}, {4, 3, 0}, 1, 2, point));
  EXPECT_EQ(rounded(point, 4), "1.4167");
  // A third of the way from 0.1 to 0.2.
  ASSERT_TRUE(Interpolate({1, 1, 1}, {2, 1, 1}, 1, 3, point));
  EXPECT_EQ(rounded(point, 6), "0.133333");
  // Starts at 7 to show that a refused interpolation does not touch its result.
  ExactValue kept{7, 1, 0};
  EXPECT_FALSE(Interpolate({tenTo(37), 1, 0}, {1, 1, 18}, 1, 2, kept));
  EXPECT_EQ(rounded(kept, 0), "7");
}

TEST(CompareExact, ComparesTheValuesNotTheirDigits) {
  EXPECT_EQ(CompareExact({1, 1, 1}, {10, 1, 2}), 0);
  // 1/3 exceeds 0.333 by 1/3000, a difference that rounding to three decimals would hide.
  EXPECT_EQ(CompareExact({1, 3, 0}, {333, 1, 3}), 1);
  EXPECT_EQ(CompareExact({-2, 1, 0}, {-1, 1, 0}), -1);
  EXPECT_EQ(CompareExact({tenTo(37), 1, 0}, {1, 1, 18}), 1);  // too wide: in long doubles
}

}  // namespace
}  // namespace varek::engine

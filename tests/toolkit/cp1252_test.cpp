#include "toolkit/cp1252.h"

#include <gtest/gtest.h>

namespace varek::toolkit {
namespace {

TEST(Cp1252, FrenchLettersAreOneByteInside) {
  EXPECT_EQ(fromUtf8("données à l'été"),
            "donn\xE9"
            "es \xE0 l'\xE9t\xE9");
  EXPECT_EQ(fromUtf8("°€œ"), "\xB0\x80\x9C");
}

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(fromUtf8(toUtf8(all)), all);
}

TEST(Cp1252, BytesThatAreNotUtf8StayAsTheyAre) {
  // A Latin-1 degree sign read from a data file is already one byte.
  EXPECT_EQ(fromUtf8("Temp \xB0"
                     "C"),
            "Temp \xB0"
            "C");
  EXPECT_EQ(fromUtf8("\xC3"), "\xC3");
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(fromUtf8("α"), "?");
}

}  // namespace
}  // namespace varek::toolkit

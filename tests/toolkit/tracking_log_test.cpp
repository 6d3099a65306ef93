/*
 * Pins down when a repeated tracking line is dropped: a new line is compared with the one just
 * before it, and only once the log already holds two.
 */
#include "toolkit/tracking_log.h"

#include <gtest/gtest.h>

namespace varek::toolkit {
namespace {

using Lines = std::vector<std::string>;

TEST(TrackingLog, KeepsARunOfIdenticalLinesOnceFromTheSecondLineOn) {
  TTrackingLog log;
  log.AddTrackingLine("a");
  log.AddTrackingLine("a");  // fewer than 2 lines before: appended
  log.AddTrackingLine("a");  // equal to the last of 2: dropped
  EXPECT_EQ(log.lines(), (Lines{"a", "a"}));
  log.AddTrackingLine("b");
  // The log held an "a" earlier, but its last line is now "b", so this one is kept: a line further
  // back does not count.
  log.AddTrackingLine("a");
  EXPECT_EQ(log.lines(), (Lines{"a", "a", "b", "a"}));
}

TEST(TrackingLog, EmptyLinesNeverTwiceInARowOnceTwoLinesAreThere) {
  TTrackingLog log;
  log.AddTrackingLine("x");
  log.AddTrackingLine("y");
  log.AddTrackingLine("");
  log.AddTrackingLine("");
  EXPECT_EQ(log.lines(), (Lines{"x", "y", ""}));
}

TEST(TrackingLog, TheComparisonIsExactAndCaseSensitive) {
  TTrackingLog log;
  log.AddTrackingLine("a");
  log.AddTrackingLine("b");
  log.AddTrackingLine("B");
  log.AddTrackingLine("B ");
  EXPECT_EQ(log.lines(), (Lines{"a", "b", "B", "B "}));
  log.ClearTrackingLog();
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace varek::toolkit

/*
 * Checks the sound of the end of a run in three layers: the samples of one tone, their delivery to
 * a sound port, and a series of seven random tones. The sizes found for 20 and 99 ms in the first
 * test, 882 and 4366, serve as the bounds of the random tones in a later one. Sound ports that
 * record, stay silent or throw take the place of a device.
 */
#include "engine/end_tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "support/fake_ports.h"

namespace varek::engine {
namespace {

// 2^30, the peak of a tone of amplitude 0.5 when full scale is 2^31.
constexpr std::int32_t kHalfScale = 1073741824;

// One second gives 44100 samples, so 99 ms gives 4365.9, which must round to 4366 and not be cut
// to 4365.
TEST(ToneSamples, CountsRoundedSamplesOfTheDuration) {
  EXPECT_EQ(ToneSamples(440, 20, 0.5).size(), 882u);
  EXPECT_EQ(ToneSamples(440, 99, 0.5).size(), 4366u);  // 4365.9
  EXPECT_EQ(ToneSamples(440, 1000, 0.5).size(), 44100u);
  EXPECT_TRUE(ToneSamples(440, 0, 0.5).empty());
}

TEST(ToneSamples, IsASineOfTheAmplitudeStartingAtZero) {
  // 11025 Hz: a quarter period per sample, so the sine peaks at sample 1.
  const std::vector<std::int32_t> quarter = ToneSamples(11025, 20, 0.5);
  EXPECT_EQ(quarter[0], 0);
  EXPECT_NEAR(quarter[1], kHalfScale, 1);
  // Sample 3 lies three quarters into the period, at the trough.
  EXPECT_NEAR(quarter[3], -kHalfScale, 1);
  for (int frequency : {120, 1000, 5119}) {
    SCOPED_TRACE(frequency);
    const std::vector<std::int32_t> samples = ToneSamples(frequency, 99, 0.5);
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    // No tolerance here: rounding may reach the half scale but not pass it.
    EXPECT_GE(*low, -kHalfScale);
    EXPECT_LE(*high, kHalfScale);
    EXPECT_GT(*high, kHalfScale / 2);  // the tone is not silent
  }
}

TEST(PlayTone, PlaysTheSamplesThroughTheSoundPort) {
  test::RecordingSound sound;
  PlayTone(sound, 440, 20, 0.5);
  ASSERT_EQ(sound.played.size(), 1u);
  EXPECT_EQ(sound.played[0], ToneSamples(440, 20, 0.5));
}

TEST(PlayTone, AToneWithoutSamplesIsNotPlayed) {
  test::RecordingSound sound;
  ::testing::internal::CaptureStdout();
  PlayTone(sound, 440, 0, 0.5);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Error: No audio has been created yet.\n");
  EXPECT_TRUE(sound.played.empty());
}

TEST(PlayTone, ADeviceThatCannotBeOpenedIsSkippedSilently) {
  platform::SilentOutput silent;
  ::testing::internal::CaptureStdout();
  PlayTone(silent, 440, 20, 0.5);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

// A device that fails while playing.
class FailingSound final : public platform::SoundOutput {
 public:
  // Raised before the throw, so that a failed tone still counts as tried.
  int attempts = 0;
  bool play(const std::vector<std::int32_t>&, int) override {
    ++attempts;
    throw std::runtime_error("périphérique perdu");
  }
};

TEST(PlayEndTone, PlaysSevenTonesOfTwentyToNinetyNineMilliseconds) {
  for (unsigned seed : {1u, 2u, 12345u}) {
    SCOPED_TRACE(seed);
    test::RecordingSound sound;
    std::mt19937 random(seed);
    PlayEndTone(sound, random);
    ASSERT_EQ(sound.played.size(), 7u);
    for (const auto& tone : sound.played) {
      EXPECT_GE(tone.size(), 882u);
      EXPECT_LE(tone.size(), 4366u);
    }
  }
}

TEST(PlayEndTone, AFailingToneIsReportedAndTheOthersStillPlay) {
  FailingSound sound;
  std::mt19937 random(7);
  ::testing::internal::CaptureStdout();
  PlayEndTone(sound, random);
  const std::string out = ::testing::internal::GetCapturedStdout();
  // Each of the seven calls throws, so reaching seven proves that one tone's exception is caught
  // before the next tone starts.
  EXPECT_EQ(sound.attempts, 7);
  EXPECT_NE(out.find("std::runtime_error: périphérique perdu\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace varek::engine

/*
 * Covers the cases in which the sound output declines to play and returns false: no device, or
 * nothing to play.
 */
#include "platform/qt/qt_sound_output.h"

#include <gtest/gtest.h>

#include <QMediaDevices>
#include <vector>

#include "support/qt_application.h"

namespace varek::platform {
namespace {

// 20 ms of silence: nothing is heard even where a device exists.
const std::vector<std::int32_t> kSilence(882, 0);

TEST(QtSoundOutput, ANullDeviceSkipsTheSound) {
  test::ensureQApplication();
  QtSoundOutput output{QAudioDevice()};
  EXPECT_FALSE(output.play(kSilence, 44100));
}

TEST(QtSoundOutput, TheDefaultOutputReturnsAndSkipsWithoutADevice) {
  test::ensureQApplication();
  QtSoundOutput output;
  const bool played = output.play(kSilence, 44100);
  // With a device the outcome depends on the machine, so there the test only shows that the call
  // returns; without one the result must be false.
  if (QMediaDevices::audioOutputs().isEmpty()) {
    EXPECT_FALSE(played);
  }
}

TEST(QtSoundOutput, AnEmptyBlockIsNotPlayed) {
  test::ensureQApplication();
  QtSoundOutput output;
  EXPECT_FALSE(output.play({}, 44100));
}

}  // namespace
}  // namespace varek::platform

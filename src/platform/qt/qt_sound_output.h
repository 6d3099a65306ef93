#pragma once
// The sound port on Qt Multimedia: plays a block of signed 32-bit mono
// samples on an audio output through a QAudioSink and returns when the
// device has finished with it. A missing device, or one that refuses the
// format or cannot be opened, skips the sound silently (play gives false).

#include <QAudioDevice>

#include "platform/sound_output.h"

namespace varek::platform {

class QtSoundOutput final : public SoundOutput {
 public:
  // The system's default audio output, looked up at each sound.
  QtSoundOutput();
  // A given device; a null device plays nothing.
  explicit QtSoundOutput(const QAudioDevice& device);

  bool play(const std::vector<std::int32_t>& samples, int samplesPerSecond) override;

 private:
  bool useDefault_ = true;
  QAudioDevice device_;
};

}  // namespace varek::platform

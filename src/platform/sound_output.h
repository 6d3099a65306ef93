#pragma once
// The sound port: plays a block of PCM samples on the default audio output
// and returns when it has finished. Linear PCM, one channel, signed 32-bit
// samples.

#include <cstdint>
#include <vector>

namespace varek::platform {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // False when the device cannot be opened (the sound is then skipped).
  virtual bool play(const std::vector<std::int32_t>& samples, int samplesPerSecond) = 0;
};

// No device: every sound is skipped.
class SilentOutput final : public SoundOutput {
 public:
  bool play(const std::vector<std::int32_t>&, int) override { return false; }
};

}  // namespace varek::platform

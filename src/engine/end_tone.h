#pragma once
// The end-of-run tone: seven sine tones of random pitch and length on the
// default audio output (44100 Hz, mono, signed 32-bit samples).

#include <cstdint>
#include <random>
#include <vector>

#include "platform/sound_output.h"

namespace varek::engine {

inline constexpr int kSamplesPerSecond = 44100;

// round(sin(2 pi f t) * amplitude * 2147483647) for round(ms / 1000 * 44100) samples.
std::vector<std::int32_t> ToneSamples(int frequencyHz, int durationMs, double amplitude);
void PlayTone(platform::SoundOutput& sound, int frequencyHz, int durationMs, double amplitude);
// Seven tones: 120 to 5119 Hz, 20 to 99 ms, amplitude 0.5.
void PlayEndTone(platform::SoundOutput& sound, std::mt19937& random);

}  // namespace varek::engine

#pragma once
// The end-of-run tone: seven sine tones of random pitch and length on the
// default audio output (44100 Hz, mono, signed 32-bit samples), played one
// after the other when a run lasted more than a minute.

#include <cstdint>
#include <random>
#include <vector>

#include "platform/sound_output.h"

namespace varek::engine {

inline constexpr int kSamplesPerSecond = 44100;

// round(sin(2 pi f t) * amplitude * 2147483647) for round(ms / 1000 * 44100)
// samples, t going from 0 by 1/44100 s. A duration of 0 gives no sample.
std::vector<std::int32_t> ToneSamples(int frequencyHz, int durationMs, double amplitude);
// Builds the samples and plays them through the sound port, returning when
// the sound has finished. A tone without samples is not played ("Error: No
// audio has been created yet." on the standard output); an error while
// building or playing goes to the standard output as "<kind>: <message>".
void PlayTone(platform::SoundOutput& sound, int frequencyHz, int durationMs, double amplitude);
// Seven tones: 120 to 5119 Hz, 20 to 99 ms, amplitude 0.5. The caller seeds
// the generator (from the clock in a run; fixed in tests).
void PlayEndTone(platform::SoundOutput& sound, std::mt19937& random);

}  // namespace varek::engine

#include "engine/end_tone.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <memory>
#include <numbers>
#include <string>
#include <typeinfo>

namespace varek::engine {
namespace {

constexpr double kFullScale = 2147483647.0;
constexpr int kEndToneCount = 7;
constexpr double kEndToneAmplitude = 0.5;

// The error's type name as the program reads it ("std::bad_alloc").
std::string kindOf(const std::exception& error) {
  const char* mangled = typeid(error).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : mangled;
}

}  // namespace

std::vector<std::int32_t> ToneSamples(int frequencyHz, int durationMs, double amplitude) {
  // durationMs * 44100 / 1000 is exact in a double; halves go to the even
  // neighbour.
  const double exactCount = static_cast<double>(durationMs) * kSamplesPerSecond / 1000.0;
  const long long count = std::max(0LL, std::llrint(exactCount));
  std::vector<std::int32_t> samples(static_cast<size_t>(count));
  const double step = 1.0 / kSamplesPerSecond;
  const double omega = 2.0 * std::numbers::pi * frequencyHz;
  double t = 0;
  for (std::int32_t& sample : samples) {
    const double value = std::nearbyint(std::sin(omega * t) * amplitude * kFullScale);
    // An amplitude above 1 would not fit a sample: clip it.
    sample = static_cast<std::int32_t>(std::clamp(value, -kFullScale - 1.0, kFullScale));
    t += step;
  }
  return samples;
}

void PlayTone(platform::SoundOutput& sound, int frequencyHz, int durationMs, double amplitude) {
  try {
    const std::vector<std::int32_t> samples = ToneSamples(frequencyHz, durationMs, amplitude);
    if (samples.empty()) {
      std::cout << "Error: No audio has been created yet." << std::endl;
      return;
    }
    // A device that cannot be opened skips the tone without a word.
    sound.play(samples, kSamplesPerSecond);
  } catch (const std::exception& error) {
    std::cout << kindOf(error) << ": " << error.what() << std::endl;
  }
}

void PlayEndTone(platform::SoundOutput& sound, std::mt19937& random) {
  std::uniform_int_distribution<int> pitch(0, 4999);
  std::uniform_int_distribution<int> length(0, 79);
  for (int tone = 0; tone < kEndToneCount; ++tone) {
    const int frequency = 120 + pitch(random);
    const int duration = 20 + length(random);
    PlayTone(sound, frequency, duration, kEndToneAmplitude);
  }
}

}  // namespace varek::engine

#include "platform/qt/qt_sound_output.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <chrono>

namespace varek::platform {
namespace {

// A device that stops reporting would hold the run: give up well after the
// block's own length.
std::chrono::steady_clock::time_point deadlineFor(size_t samples, int samplesPerSecond) {
  const auto length =
      std::chrono::microseconds(static_cast<long long>(samples) * 1'000'000LL / samplesPerSecond);
  return std::chrono::steady_clock::now() + 2 * length + std::chrono::seconds(2);
}

}  // namespace

QtSoundOutput::QtSoundOutput() = default;

QtSoundOutput::QtSoundOutput(const QAudioDevice& device) : useDefault_(false), device_(device) {}

bool QtSoundOutput::play(const std::vector<std::int32_t>& samples, int samplesPerSecond) {
  if (samples.empty() || samplesPerSecond <= 0 || QCoreApplication::instance() == nullptr)
    return false;
  const QAudioDevice device = useDefault_ ? QMediaDevices::defaultAudioOutput() : device_;
  if (device.isNull()) return false;

  QAudioFormat format;
  format.setSampleRate(samplesPerSecond);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int32);
  if (!device.isFormatSupported(format)) return false;

  // The whole block handed over at once, read by the sink from memory.
  QByteArray block(reinterpret_cast<const char*>(samples.data()),
                   static_cast<qsizetype>(samples.size() * sizeof(std::int32_t)));
  QBuffer buffer(&block);
  buffer.open(QIODevice::ReadOnly);
  QAudioSink sink(device, format);
  sink.start(&buffer);
  if (sink.error() == QAudio::OpenError || sink.state() == QAudio::StoppedState) return false;

  // Checks every millisecond until the device has finished with the block.
  // The sink is fed from the event loop, so its events run; the user's
  // input waits until the sound is over.
  const auto deadline = deadlineFor(samples.size(), samplesPerSecond);
  while (sink.state() == QAudio::ActiveState && std::chrono::steady_clock::now() < deadline) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 1);
    QThread::msleep(1);
  }
  sink.stop();
  return true;
}

}  // namespace varek::platform

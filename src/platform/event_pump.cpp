/*
 * Lets a long loop call pump() freely while the events are served only once the interval has
 * passed.
 */
#include "platform/event_pump.h"

#include <utility>

namespace varek::platform {

ThrottledEventPump::ThrottledEventPump(std::function<void()> processEvents,
                                       std::chrono::milliseconds interval)
    : processEvents_(std::move(processEvents)), interval_(interval) {}

void ThrottledEventPump::pump() {
  const auto now = std::chrono::steady_clock::now();
  if (now - last_ < interval_) return;
  // Stamped before the call, so a pump() made from within the events returns at once.
  last_ = now;
  processEvents_();
}

}  // namespace varek::platform

#pragma once
// The event-pump port: long loops call pump() after each file, record or grid
// line so that the window can process pending events (the "stop" button).
// Implementations throttle themselves to a few times a second, so calling
// pump() per record costs a clock read.

#include <chrono>
#include <functional>

namespace varek::platform {

class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void pump() = 0;
  // False for a pump whose pump() does nothing: a loop may then leave out
  // its calls.
  virtual bool servesEvents() const { return true; }
};

// Does nothing: the command-line run has no window.
class NullEventPump final : public EventPump {
 public:
  void pump() override {}
  bool servesEvents() const override { return false; }
};

// Calls `processEvents` at most once per `interval`.
class ThrottledEventPump final : public EventPump {
 public:
  explicit ThrottledEventPump(std::function<void()> processEvents,
                              std::chrono::milliseconds interval = std::chrono::milliseconds(200));
  void pump() override;

 private:
  std::function<void()> processEvents_;
  std::chrono::milliseconds interval_;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace varek::platform

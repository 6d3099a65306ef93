#pragma once
// The event pump of the window during a long loop: twenty times a second it
// redraws what the loop changed (labels, durations, the file table, the
// tracking log) and lets Qt process the pending events, so that the window
// repaints and "stop" answers while a listing, a grid or a run goes on.

#include <chrono>

#include "platform/event_pump.h"

namespace varek::ui {

class Binder;

class WindowEventPump final : public platform::EventPump {
 public:
  explicit WindowEventPump(std::chrono::milliseconds interval = std::chrono::milliseconds(50));
  // The binder to redraw; none until the window is built.
  void setBinder(Binder* binder) { binder_ = binder; }
  void pump() override;

 private:
  void redrawAndProcess();
  Binder* binder_ = nullptr;
  platform::ThrottledEventPump throttled_;
};

}  // namespace varek::ui

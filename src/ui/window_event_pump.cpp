/*
 * Each pump goes to the throttle, whose callback renders the binder, when one is set, before Qt
 * handles its pending events.
 */
#include "ui/window_event_pump.h"

#include <QCoreApplication>

#include "ui/binder.h"

namespace varek::ui {

WindowEventPump::WindowEventPump(std::chrono::milliseconds interval)
    : throttled_([this] { redrawAndProcess(); }, interval) {}

void WindowEventPump::pump() {
  throttled_.pump();
}

void WindowEventPump::redrawAndProcess() {
  if (binder_) binder_->render();
  QCoreApplication::processEvents();
}

}  // namespace varek::ui

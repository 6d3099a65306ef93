#pragma once
// The event pump of the window: lets Qt process pending events a few times a second.

#include <memory>

#include "platform/event_pump.h"

namespace varek::platform {

std::unique_ptr<EventPump> makeQtEventPump();

}  // namespace varek::platform

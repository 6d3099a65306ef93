/*
 * Hands Qt's processEvents to a ThrottledEventPump as its callback, keeping no timing here.
 */
#include "platform/qt/qt_event_pump.h"

#include <QCoreApplication>

namespace varek::platform {

std::unique_ptr<EventPump> makeQtEventPump() {
  return std::make_unique<ThrottledEventPump>([] { QCoreApplication::processEvents(); });
}

}  // namespace varek::platform

/*
 * Builds the ports once and lends them out by reference, so this object must outlive each Ports
 * made from it.
 */
#include "platform/qt/qt_ports.h"

#include "platform/decimal_separator.h"
#include "platform/qt/qt_event_pump.h"

namespace varek::platform {

QtPorts::QtPorts()
    : pump_(makeQtEventPump()), shutdown_(launcher_), decimalSeparator_(localeDecimalSeparator()) {}

QtPorts::~QtPorts() = default;

void QtPorts::setParentWindow(QWidget* window) {
  questions_.setParent(window);
  dialogs_.setParent(window);
  colours_.setParent(window);
  screen_.setWindow(window);
}

Ports QtPorts::ports() {
  // The values are matched by position: their order must follow the members of Ports.
  return Ports{questions_, clock_, *pump_,    folders_, clipboard_, spreadsheets_,    launcher_,
               dialogs_,   sound_, shutdown_, colours_, screen_,    decimalSeparator_};
}

}  // namespace varek::platform

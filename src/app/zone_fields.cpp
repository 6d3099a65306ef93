#include "app/zone_fields.h"

namespace varek::app {

bool ZoneFieldLeft(MainWindowModel& /*model*/, description::Field /*field*/) {
  return true;
}

}  // namespace varek::app

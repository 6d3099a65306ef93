#pragma once
// The time zones a description asks for: "Edit_fuseau_mesures.text", the
// zone the stamps are written in (UTC, a UTC offset or a named zone with its
// daylight saving), and "Edit_fuseau_sortie.text", the fixed offset of the
// grid, the period and the results. Both empty, the default: the stamps are
// wall-clock times as written and nothing is converted.
//
// The output offset, when its field is empty, is the stamps' zone when it
// is a fixed offset, and its standard (winter) offset when it is a named
// zone. With the output offset given and the stamps' zone empty, the stamps
// are written in the output offset already. An offset a stamp carries
// itself ("Z", "+01:00") takes the place of the stamps' zone, when a zone is
// in force; without one it is ignored, as every stamp is read as written.

#include <optional>
#include <string>
#include <string_view>

#include "description/fields.h"
#include "toolkit/time_zones.h"

namespace varek::description {

class TDataDescription;

struct ZoneSettings {
  // Either field is set, and both read.
  bool active = false;
  std::optional<toolkit::TimeZone> stamps;  // none: the stamps are in the output offset
  int outputOffsetMinutes = 0;
  // The message of the first field that cannot be read, naming it; "" when
  // both read. A fault leaves the settings inactive.
  std::string fault;

  // The conversion of one file's stamps: inactive when the settings are.
  toolkit::StampZoneConversion conversion() const;
  // " fuseau=UTC+01:00", the result heading's note; "" when inactive.
  std::string headingNote() const;
};

ZoneSettings ReadZoneSettings(const TDataDescription& description);

// The message for the text of a zone field (fields::Edit_fuseau_mesures or
// fields::Edit_fuseau_sortie), naming the field; "" when the text reads or
// is empty.
std::string ZoneFieldFault(Field field, std::string_view text);

}  // namespace varek::description

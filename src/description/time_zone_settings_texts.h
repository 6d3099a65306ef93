#pragma once
// The texts of the description's time-zone fields: the name each fault
// gives its field, and why a field's text cannot be read.

#include "toolkit/message_text.h"

namespace varek::description::time_zone_settings_texts {

using toolkit::Utf8Text;

// --- The fields, as the faults name them ------------------------------------------------
constexpr Utf8Text kStampZoneField = u8"fuseau des mesures (Edit_fuseau_mesures.text)";
constexpr Utf8Text kOutputZoneField = u8"fuseau de sortie (Edit_fuseau_sortie.text)";

// --- The faults: the field, then its text ------------------------------------------------
constexpr Utf8Text kUnknownZone =
    u8"{} : « {} » n'est ni UTC, ni un décalage comme UTC+01:00 ou UTC-03:30, ni un fuseau "
    u8"connu comme Europe/Paris";
constexpr Utf8Text kOffsetOutOfRange =
    u8"{} : le décalage de « {} » sort de UTC-14:00 à UTC+14:00 (minutes de 00 à 59)";
constexpr Utf8Text kOutputNotFixed =
    u8"{} : « {} » n'est pas un décalage fixe ; la sortie s'écrit UTC, UTC+01:00 ou UTC-03:30";

}  // namespace varek::description::time_zone_settings_texts

#pragma once
// The texts of the period and step controls.

#include "toolkit/message_text.h"

namespace varek::app::period_controls_texts {

using toolkit::Utf8Text;

// The time of day, hh:mm:ss.
constexpr Utf8Text kZeroStartTime = u8"=== heure début ===\n\n  {}\n\n mettre à\n\n  00:00:00   ?";
constexpr Utf8Text kZeroEndTime = u8"=== heure de fin ===\n\n  {}\n\n mettre à\n\n  00:00:00   ?";
constexpr Utf8Text kZeroStepTime = u8"=== heure du pas ===\n\n  {}\n\n mettre à\n\n  00:00:00 ?";

// Each followed by the label's text.
constexpr Utf8Text kCopyDateMin = u8" récupérer la date min ?\n{}";
constexpr Utf8Text kCopyDateMax = u8" récupérer la date max ?\n{}";
constexpr Utf8Text kCopyDateTimeMin = u8" récupérer la date/heure min ?\n{}";
constexpr Utf8Text kCopyDateTimeMax = u8" récupérer la date/heure max ?\n{}";
constexpr Utf8Text kCopyStep = u8" récupérer le pas ?\n{}";
// The date rounded to the step, then the label's text.
constexpr Utf8Text kCopyFirstRecord =
    u8" récupérer la date/heure mini ?\n\n(oui) {}\n\n(non) {}\n\n";
constexpr Utf8Text kCopyLastRecord =
    u8" récupérer la date/heure maxi ?\n\n(oui) {}\n\n(non) {}\n\n";

// Label56 by step unit.
constexpr Utf8Text kUnitDay = u8"jour";
constexpr Utf8Text kUnitMonth = u8"mois";
constexpr Utf8Text kUnitYear = u8"année";

// The clickable dates before anything fills them.
constexpr Utf8Text kDateCaption = u8"date";
constexpr Utf8Text kDateTimeCaption = u8"date-heure";
constexpr Utf8Text kLastStartCaption = u8"02/04/2023 07:29:32";
constexpr Utf8Text kStepCaption = u8"pas";

}  // namespace varek::app::period_controls_texts

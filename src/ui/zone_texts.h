#pragma once
// The titles of the main window's five zones.

#include "toolkit/message_text.h"

namespace varek::ui::zone_texts {

using toolkit::Utf8Text;

constexpr Utf8Text kDescriptionZone = u8"1- Description des fichiers de données";
constexpr Utf8Text kListingZone = u8"2- Listage des fichiers impliqués";
constexpr Utf8Text kOutputFormatZone = u8"3- Format de sortie";
constexpr Utf8Text kPeriodZone = u8"4- Période ciblée";
constexpr Utf8Text kRunZone = u8"5- Zone de sortie et d'attente";

}  // namespace varek::ui::zone_texts

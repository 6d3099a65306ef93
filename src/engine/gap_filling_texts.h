#pragma once
// The texts of the gap filling: its tracking lines.

#include "toolkit/message_text.h"

namespace varek::engine::gap_filling_texts {

using toolkit::Utf8Text;

// The gap's length and its first and last lines.
constexpr Utf8Text kGap = u8"{} données {}-{}";
// The gap, as kGap writes it.
constexpr Utf8Text kNotFilled = u8"    ---> régression NON effectuée sur {}";
constexpr Utf8Text kFilled = u8"    régression effectuée sur {}";
// The grid's line count.
constexpr Utf8Text kHeading = u8"---> POST-traitement  sur {} lignes horodatées";
// The longest gap filled.
constexpr Utf8Text kLimit =
    u8"   un maximum de {} données manquantes par lacune, ( NA ou vides ) sont comblées par calcul";
// The values computed.
constexpr Utf8Text kInterpolations = u8"  {} interpolations effectuées";

}  // namespace varek::engine::gap_filling_texts

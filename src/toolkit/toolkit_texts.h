#pragma once
// The texts of the toolkit: the date parser's option names, tracking line
// and pattern warning, and the column counts of a space-separated line.

#include "toolkit/message_text.h"

namespace varek::toolkit::toolkit_texts {

// --- The date parser -----------------------------------------------------------------
// The two-reading options of the pattern, as a description writes them.
constexpr Utf8Text kNearestDayFirst = u8"multiformat_dt_mini_1èreUE";
constexpr Utf8Text kNearestMonthFirst = u8"multiformat_dt_mini_1èreUS";
// The stamp's text.
constexpr Utf8Text kInvertedDate = u8"{} date inversée mais corrigée";
// A UTC offset ending the stamp beyond 14 hours, or with 60 minutes or more.
constexpr Utf8Text kStampOffsetOutOfRange =
    u8" + erreur date : décalage UTC hors limites  corriger <{}>";
constexpr Utf8Text kFourM =
    u8" il y a 4 \"m\", vérifier que les minutes soient \"mn\" et non \"mm\" comme les mois !";

// --- Line files -----------------------------------------------------------------------
// The largest line number.
constexpr Utf8Text kLineBeyondLimit =
    u8" max_parametre = {}\n augmenter ce nombre dans le source...";

// --- Column counts (tracking lines) -----------------------------------------------------
constexpr Utf8Text kHeadingColumns = u8"nb col (intitulé) = {}";
constexpr Utf8Text kDataColumns = u8"nb col (données)  = {}";

}  // namespace varek::toolkit::toolkit_texts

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

// The floating help of the measurement pattern fields: the tokens and the marks.
constexpr Utf8Text kMeasurementPatternHint =
    u8"aaaa année, aa année sur 2 chiffres (siècle en tête : 20aa), mm mois, jj jour, "
    u8"hh heure, mn minute, ss seconde ; tout autre caractère ne fait que tenir une place "
    u8"(E pour un espace).\n"
    u8"Format terminé par AM/PM : horloge de 12 heures (12 AM = 00 h, 12 PM = 12 h).\n"
    u8"Format terminé par zz : décalage UTC écrit à la fin de la date (Z, +01, +0100, +01:00), "
    u8"prioritaire sur le fuseau des mesures.\n"
    u8"24:00:00 est minuit du jour suivant.\n"
    u8"Lecture souple des dates : une date illisible par positions est lue dans l'ordre de ses "
    u8"nombres (jour, mois, heure ou minute sur 1 ou 2 chiffres, aaaammjj d'un seul tenant, "
    u8"jjj jour de l'année).";

// --- Line files -----------------------------------------------------------------------
// The largest line number.
constexpr Utf8Text kLineBeyondLimit =
    u8" max_parametre = {}\n augmenter ce nombre dans le source...";

// --- Column counts (tracking lines) -----------------------------------------------------
constexpr Utf8Text kHeadingColumns = u8"nb col (intitulé) = {}";
constexpr Utf8Text kDataColumns = u8"nb col (données)  = {}";

}  // namespace varek::toolkit::toolkit_texts

#pragma once
// The texts of the time grid: the step units' names, the errors and
// questions of its building, its progress and tracking lines.

#include "toolkit/message_text.h"

namespace varek::grid::time_grid_texts {

using toolkit::Utf8Text;

// --- The step units' names, by unit (read in UTF-8 by varek-batch too) ------------------
constexpr Utf8Text kUnitTime = u8"hh:mn:ss";
constexpr Utf8Text kUnitDay = u8"jour";
constexpr Utf8Text kUnitMonth = u8"mois";
constexpr Utf8Text kUnitYear = u8"année";

// --- Errors of the period ---------------------------------------------------------------
// The start's text.
constexpr Utf8Text kStartBeforeCalendar =
    u8" la liste horodatée commencerait avant le 01/01/0001, un pas avant la date de "
    u8"début\n\n  début {}  \n\n   corriger cette valeur ...";
// The step as hh:mm:ss.
constexpr Utf8Text kStepZeroOnCreate =
    u8" le pas est à zéro\n\n   <{}>  \n\n   corriger cette valeur et relancer ...";
constexpr Utf8Text kStepZero = u8" le pas est à zéro\n\n   corriger cette valeur et relancer ...";
// The start's and the end's texts.
constexpr Utf8Text kEndBeforeStart =
    u8" la date de fin est antérieure à la date de début\n\n  début {}  \n\n  fin   {}  \n\n"
    u8"   corriger cette valeur ...";

// --- Questions --------------------------------------------------------------------------
// The start, the end, the step, the count and its days (" => 3 jours" or "").
constexpr Utf8Text kCreateGrid =
    u8" Créer une nouvelle liste de dates régulières ? \n\n\n du {}\n\n au {}\n\n"
    u8" au pas de {}\n\n => {} dates{}\n\n";
constexpr Utf8Text kLargeGrid =
    u8"\n\n   Le nombre de lignes à générer est supérieur à 32000       .\n\n   continuer ? ";
constexpr Utf8Text kStrictDateTest =
    u8" le test sur les dates devrait être (inf strict)\n\n"
    u8"   [date [mesure]  <    [horodatées] (inf strict)]\n\n   corriger cette option (Oui / Non)";
// The start's date and time, the end's date and time, the times to correct.
constexpr Utf8Text kDayTimesNotMidnight =
    u8"--- PAR JOUR ------------\n\n{}  {}\n{}  {}\n\n"
    u8" les heures des dates de début ou de fin ne sont pas à zéro =>  00:00:00    \n\n{}\n\n"
    u8"     corriger     (Oui)\n\n     continuer    (Non)\n\n     ou annuler   (Annuler)";
// The days to correct.
constexpr Utf8Text kMonthDaysNotFirst =
    u8"--- PAR MOIS ------------\n\n"
    u8"   les dates de début et de fin ne sont pas du type  01/mm/aaaa\n\n{}\n\n"
    u8"     corriger     (Oui)\n\n     continuer    (Non)\n\n     ou annuler   (Annuler)";
// The start and the end.
constexpr Utf8Text kMonthTimesNotMidnight =
    u8"--- PAR MOIS ------------\n\n{}\n{}\n\n"
    u8" les heures des dates de début et de fin ne sont pas à zéro 00:00:00\n\n"
    u8"   corriger     (Oui)\n\n   continuer    (Non)\n\n   ou annuler   (Annuler)";
// The start's and the end's texts.
constexpr Utf8Text kYearDatesNotFirstJanuary =
    u8"--- PAR ANNEE ------------\n\n"
    u8"   les dates de début et de fin ne sont pas du type   01/01/aaaa\n\n   {}\n   {}\n\n"
    u8"   corriger     (Oui)\n\n   continuer    (Non)\n\n   ou annuler   (Annuler)";

// Follows a count of lines: its whole days and their plural ending.
constexpr Utf8Text kDays = u8" => {} jour{}";

// --- Progress, tracking and the grid's first line ------------------------------------------
// The percentage done, with its trailing spaces.
constexpr Utf8Text kProgress = u8"2- liste horodatée ... {}";
constexpr Utf8Text kTrackingHeading = u8"       --> liste horodatée";
// The end's text, the period's days and their plural ending.
constexpr Utf8Text kTrackingEnd = u8"à  {}  {} jour{}";
constexpr Utf8Text kHeadingLine = u8"_intitulés des colonnes";
// A stamp given as a text that is not dd/mm/yyyy hh:mm:ss; the text.
constexpr Utf8Text kNotAStamp = u8"'{}' n'est pas une date-heure de la liste horodatée";

}  // namespace varek::grid::time_grid_texts

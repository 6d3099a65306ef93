#pragma once
// The captions and hints of the period zone: the grid button, the start
// and end pickers, the step, the date test, the clickable dates, the
// measurement offset and the clock drift. The step units' and the date
// tests' captions are those of the time grid.

#include "toolkit/message_text.h"

namespace varek::ui::period_zone_texts {

using toolkit::Utf8Text;

constexpr Utf8Text kGridButton = u8"<=  2-  créer la liste horodatée";
// The grid list has no caption: a screen reader names it by this text.
constexpr Utf8Text kGridList = u8"liste horodatée";

// The start and the end.
constexpr Utf8Text kManualEntryHint = u8"  SAISIE MANUELLE  ";
constexpr Utf8Text kPeriodTextHint = u8"click ci-dessus et affiner =>";
constexpr Utf8Text kZeroButton = u8"O";
constexpr Utf8Text kZeroHint = u8"  00:00:00  ";
// The time zone of the period, the grid and the results.
constexpr Utf8Text kOutputZoneLabel = u8"fuseau de sortie";
constexpr Utf8Text kOutputZoneHint =
    u8"  fuseau de la période et des résultats : UTC ou UTC+01:00 ; vide = celui des mesures "
    u8"(pour un nom comme Europe/Paris, son heure d'hiver)  ";

// The step and the date test.
constexpr Utf8Text kStepGroup = u8"pas";
constexpr Utf8Text kHoursMinutesSeconds = u8"heure:minute:seconde";
constexpr Utf8Text kDateTestGroup = u8"test des dates";

// The clickable dates, by column and row, and what a double click copies.
constexpr Utf8Text kFileNameDatesColumn = u8"Tableau (date_NOM)";
constexpr Utf8Text kRecordDatesColumn = u8"(date dep / fin)";
constexpr Utf8Text kDescriptionColumn = u8"Fichier *.dsc";
constexpr Utf8Text kDescriptionColumnHint = u8"  valeurs de la session précédente   ";
constexpr Utf8Text kSmallestRow = u8"dates min";
constexpr Utf8Text kLargestRow = u8"dates max";
constexpr Utf8Text kToStartHint = u8"double clik = copier ver date début  ";
constexpr Utf8Text kToEndHint = u8"double clik = copier ver date fin  ";
constexpr Utf8Text kToStepHint = u8"double clik = copier cette valeur de pas  du *.dsc ";

// The measurement offset.
constexpr Utf8Text kOffsetActive = u8"décalage mesure actif";
constexpr Utf8Text kOffsetNegative = u8"-  négatif";
constexpr Utf8Text kOffsetPositive = u8"+  positif";
constexpr Utf8Text kOffsetDays = u8"jours";

// The clock drift.
constexpr Utf8Text kDriftActive = u8"dérive mesure active";
constexpr Utf8Text kDriftWrongTime = u8"heure erronée";
constexpr Utf8Text kDriftRealTime = u8"heure réelle";
constexpr Utf8Text kDriftStart = u8"début de dérive";
constexpr Utf8Text kDriftFinding = u8"constat de dérive";

}  // namespace varek::ui::period_zone_texts

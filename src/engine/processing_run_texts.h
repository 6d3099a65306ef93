#pragma once
// The texts of the processing run: its questions before it starts, its
// abandons and the messages of its end.

#include "toolkit/message_text.h"

namespace varek::engine::processing_run_texts {

using toolkit::Utf8Text;

// --- Questions before the run -------------------------------------------------------
// The sign, the whole days and the time of the offset.
constexpr Utf8Text kOffsetNotZero =
    u8"Le décalage des dates de mesure n'est pas nul\n\n   {} {} j {}\n\n   continuer ? ";
// The wrong and real clock times, the drift's sign and size.
constexpr Utf8Text kDriftNotZero =
    u8"La dérive des dates de mesure n'est pas nulle\n\n   {} => {} dérive = {}{}\n\n"
    u8"   continuer ? ";
constexpr Utf8Text kLargeGrid =
    u8"\n\nLe nombre de lignes à générer est supérieur à 32000     .\n\n   continuer ? ";
// Ends a file count ("des 3 fichiers"); the plural ending.
constexpr Utf8Text kChecked = u8" coché{}";

// --- Progress and counts --------------------------------------------------------------
// The percentage done, with its trailing spaces.
constexpr Utf8Text kProgress = u8"3- patienter ... {}";
// The file count of the run's questions.
constexpr Utf8Text kOnlyFile = u8"du seul fichier";
constexpr Utf8Text kFiles = u8"des {} fichiers";

// --- Abandons ------------------------------------------------------------------------
constexpr Utf8Text kNoLayout =
    u8" aucun fichier n'a pu être mis en forme avec la description de données"
    u8"\n (séparateur, colonnes date/heure, lignes d'intitulés et de données)";
constexpr Utf8Text kPartialListingChanged =
    u8" la description de données a changé depuis le listage et la liste "
    u8"est partielle\n relancer le listage par <réaf tableau complet>";
// The cause, for the tracking file.
constexpr Utf8Text kAbandonedTracking = u8"!!! traitement annulé : {}";
constexpr Utf8Text kNoLayoutTracking = u8"aucun fichier mis en forme par le listage";
constexpr Utf8Text kPartialListingChangedTracking =
    u8"description changée depuis le listage d'une liste partielle";
// The cause, for the message.
constexpr Utf8Text kAbandoned = u8"{}\n\n traitement annulé, aucun résultat enregistré";
constexpr Utf8Text kNothingListed = u8" Il faut d'abord Lister des fichiers de données...";

// --- Partial results and the end ---------------------------------------------------------
constexpr Utf8Text kNothingToSave = u8" pas de données à enregistrer...";
// The result file's path.
constexpr Utf8Text kPartialSaved = u8" Données extraites enregistrées dans \n{}";
constexpr Utf8Text kShutdown = u8"L'ordinateur va s'arrêter dans une minute...";

}  // namespace varek::engine::processing_run_texts

#pragma once
// The texts of the results output: its write failures, its questions and
// dialog, the tracking file's header and the run's summary lines, the
// missing-value report and the final message.

#include "toolkit/message_text.h"

namespace varek::engine::results_output_texts {

using toolkit::Utf8Text;

// --- Failures -------------------------------------------------------------------------
// The path and the system's reason.
constexpr Utf8Text kCannotWrite = u8"Impossible de créer ou d'écrire le fichier <{}> : {}";
// The directory.
constexpr Utf8Text kCannotCreateDirectory = u8"Impossible de créer le répertoire <{}>";
// The decimals' text.
constexpr Utf8Text kDecimalsNotWhole =
    u8" le nombre de décimales en sortie <{}> doit être un nombre entier positif ou nul...";

// --- The result file's name --------------------------------------------------------------
// The directory, the file's name.
constexpr Utf8Text kResultExists = u8"{}\n\n Le fichier  {}\n\n   existe déjà\n\n => écraser ?";
constexpr Utf8Text kSaveDialogTitle = u8"enregistrement des résultats de calcul";
constexpr Utf8Text kFallbackBase = u8"~résultats";
constexpr Utf8Text kRecoverableIn = u8" données calculées récupérables dans ";
// The description's name.
constexpr Utf8Text kTemporaryDescription =
    u8" Le fichier  {} est temporaire\n\n L'enregistrer avec un nom finalisé ?";
constexpr Utf8Text kSaving = u8"3- patienter ...enregistrement   ";

// --- The tracking file's header ----------------------------------------------------------
// The description's name, the separator's and the method's captions.
constexpr Utf8Text kHeaderDescription = u8"  Description de données : {}";
constexpr Utf8Text kHeaderSeparator = u8" séparateur IN = ({})";
constexpr Utf8Text kHeaderMethod = u8" méthode de calcul = ({})";
// The reading options a description turns on, each named when it is on.
constexpr Utf8Text kHeaderFlexibleReading = u8" lecture souple des dates";
constexpr Utf8Text kHeaderQuotedFields = u8" champs entre guillemets";
// The list of columns; the stamps' zone, the output offset in force.
constexpr Utf8Text kHeaderStampColumns = u8" date/heure des colonnes = ({})";
constexpr Utf8Text kHeaderMeasureZone = u8" fuseau des mesures = ({})";
constexpr Utf8Text kHeaderOutputZone = u8" fuseau de sortie = ({})";

// --- The run's summary --------------------------------------------------------------------
// The method's caption.
constexpr Utf8Text kDone = u8"3- TRAITEMENT EFFECTUÉ  (méthode : {})";
// The grid's line count.
constexpr Utf8Text kPostProcessedLines = u8" avec POSTtraitement des {} données extraites";
constexpr Utf8Text kPostProcessed = u8" avec POSTtraitement des données extraites";
constexpr Utf8Text kDriftNotZero = u8"  La dérive des dates de mesure n'est pas nulle";
// The wrong and real clock times, the drift's sign and size.
constexpr Utf8Text kDrift = u8"   {} => {}  dérive = {}{}";
constexpr Utf8Text kOffsetNotZero = u8" Le décalage des dates de mesure n'est pas nul";
// The inverted dates.
constexpr Utf8Text kInvertedDates = u8" ----------------------->  nombre de dates inversées : {}";
// The result file's name.
constexpr Utf8Text kResultIn =
    u8"  Données horodatée régulières extraites et enregistrées dans    {}";
// The tracking file's name.
constexpr Utf8Text kTrackingIn = u8"  La fenêtre de suivi dans   {} du répertoire : ";
// The durations.
constexpr Utf8Text kTotalDuration = u8"  durée totale = {}";
constexpr Utf8Text kTrackingWindow = u8" Fenêtre de suivi";
// The time of day, the run's duration.
constexpr Utf8Text kEndTime = u8"{}  durée totale {}";

// --- The final message -----------------------------------------------------------------------
// The method, the station and post-processing notes, the extracted lines, the
// grid lines, the columns, the notes again, the result file, the tracking
// file, the output directory, the total duration.
constexpr Utf8Text kFinalMessage =
    u8"3- TRAITEMENT EFFECTUÉ  (méthode : {}){}\n\n     {} lignes extraites\n\n"
    u8"     {} lignes     x     {} colonnes attendues\n\n{}\n\n"
    u8"{} <- Données horodatée régulières ( copiées dans le presse-papier )\n\n"
    u8"{} <- fenêtre de suivi dans le répertoire : {}\n\n"
    u8"    (le fichier de description est également enregistré), durée totale = {}";

// --- The missing-value report ------------------------------------------------------------------
constexpr Utf8Text kMissingHeading = u8" ========== nombre de résultats - nombre de VIDES(= na)";
// The limit.
constexpr Utf8Text kMinimumLimit = u8"  (NA si sup ou = à Min={})  ";
constexpr Utf8Text kMaximumLimit = u8"  (NA si inf ou = à Max={})  ";
// The usable values, the limits, the extracted lines.
constexpr Utf8Text kUsableValues =
    u8"      NOMBRE de VALEURS utilisables = {}{}   issues de {} lignes de données";
constexpr Utf8Text kNoMissingValue =
    u8"      aucune valeur NA ou vides détectée dans l\"ensemble du tableau";

}  // namespace varek::engine::results_output_texts

#pragma once
// The texts of varek-batch's run, in UTF-8 as it prints them: why it stops
// before the buttons, the summary of a run and the causes of its exit status.

#include "toolkit/message_text.h"

namespace varek::cli::batch_run_texts {

using toolkit::Utf8Text;

// --- The description and the directories (exit status 2) ----------------------------------
// The path as given.
constexpr Utf8Text kNoDescriptionFile = u8"fichier de description introuvable : {}";
constexpr Utf8Text kNoDescriptionField =
    u8"le fichier {} n'est pas une description de données lisible (aucun champ)";
// The reader's fault, or the path as given.
constexpr Utf8Text kUnreadableDescription = u8"description illisible : {}";
constexpr Utf8Text kClipboardDescription =
    u8"la description lit le presse-papier (extension ppp) : sans fenêtre, "
    u8"varek-batch ne peut pas la traiter";
// The directory.
constexpr Utf8Text kNoDataDirectory = u8"répertoire de données introuvable : {}";
// The directory and the system's reason.
constexpr Utf8Text kCannotCreateOutput = u8"impossible de créer le répertoire de sortie {} : {}";
constexpr Utf8Text kNoOutputDirectory = u8"répertoire de sortie introuvable : {}";
constexpr Utf8Text kUnwritableOutput = u8"le répertoire de sortie {} ne peut pas être écrit : {}";

// --- The period and the step (exit status 2) ---------------------------------------------------
// The label's text and the option to give.
constexpr Utf8Text kUnreadablePeriod =
    u8"la description ne donne pas de période lisible (« {} ») : donnez {}";
// The end and the start.
constexpr Utf8Text kEmptyPeriod = u8"période vide : la fin ({}) ne suit pas le début ({})";
// The label's text.
constexpr Utf8Text kUnreadableStep =
    u8"la description ne donne pas de pas lisible (« {} ») : donnez --step";
// The start, the end, the step, the line count, the limit, the memory and the columns.
constexpr Utf8Text kGridTooLarge =
    u8"la liste horodatée du {} au {}, pas {}, aurait {} lignes, plus que --max-lines ({}) : "
    u8"il faudrait environ {} de mémoire pour {} colonnes de résultat. Vérifiez la période et "
    u8"le pas, ou donnez un --max-lines plus grand.";

// --- The summary (standard output)
// ---------------------------------------------------------------- The description's name.
constexpr Utf8Text kRunDone = u8"Traitement effectué : {}\n";
constexpr Utf8Text kRunIncomplete = u8"Traitement incomplet : {}\n";
// The start, the end, the step.
constexpr Utf8Text kSummaryPeriod = u8"  période            : du {} au {}, pas {}\n";
// A count, or a path.
constexpr Utf8Text kSummaryListed = u8"  fichiers listés    : {}\n";
constexpr Utf8Text kSummarySkipped = u8"  fichiers écartés   : {}\n";
constexpr Utf8Text kSummaryExtracted = u8"  lignes extraites   : {}\n";
constexpr Utf8Text kSummaryResultLines = u8"  lignes de résultat : {}\n";
constexpr Utf8Text kSummaryTracking = u8"  fichier de suivi   : {}\n";
constexpr Utf8Text kSummaryDescription = u8"  description écrite : {}\n";

// --- Causes of an exit status (standard error)
// -------------------------------------------------------- The count of files left out, then each
// with its reason.
constexpr Utf8Text kOneFileLeftOut =
    u8"varek-batch : {} fichier écarté, dont aucune mesure n'est prise :\n";
constexpr Utf8Text kFilesLeftOut =
    u8"varek-batch : {} fichiers écartés, dont aucune mesure n'est prise :\n";
constexpr Utf8Text kLeftOutFile = u8"  {} : {}\n";
constexpr Utf8Text kQuietCause =
    u8"  la dernière question ou le dernier message (non affichés avec --quiet) :\n{}";
// The files not listed, the files found.
constexpr Utf8Text kOneFileUnlisted =
    u8"varek-batch : le listage s'est arrêté avant la fin : {} fichier sur {} n'est pas pris "
    u8"dans le résultat\n";
constexpr Utf8Text kFilesUnlisted =
    u8"varek-batch : le listage s'est arrêté avant la fin : {} fichiers sur {} ne sont pas pris "
    u8"dans le résultat\n";
constexpr Utf8Text kNoResult =
    u8"varek-batch : aucun fichier résultat n'a été écrit (traitement abandonné, sans "
    u8"données ou écriture impossible)\n";
// The result's path.
constexpr Utf8Text kNoTracking =
    u8"varek-batch : le fichier de suivi du résultat {} n'a pas été écrit\n";
constexpr Utf8Text kNoRecord =
    u8"varek-batch : aucune mesure lue (0 ligne extraite) : le résultat ne contient que "
    u8"des valeurs manquantes\n";
// The data directory.
constexpr Utf8Text kNoFile = u8"varek-batch : aucun fichier à traiter dans {}\n";

}  // namespace varek::cli::batch_run_texts

#pragma once
// The captions and hints of the output format zone: the result file, the
// number format, the method, the missing values, the help memo and the
// column headings band.

#include "toolkit/message_text.h"

namespace varek::ui::output_format_zone_texts {

using toolkit::Utf8Text;

// The result file.
constexpr Utf8Text kEditorLabel = u8"éditeur de texte";
constexpr Utf8Text kOutputNameLabel = u8"nom fichier de sortie";
constexpr Utf8Text kIncrementBox = u8"incrément (i)";
constexpr Utf8Text kDecimalsLabel = u8"décimales en sortie";

// The separators and the method.
constexpr Utf8Text kOutputDecimalSeparatorGroup = u8"séparateur décimal OUT";
constexpr Utf8Text kDecimalComma = u8"virgule";
constexpr Utf8Text kDecimalPoint = u8"point";
constexpr Utf8Text kOutputSeparatorGroup = u8"séparateur de sortie";
constexpr Utf8Text kOutputTab = u8"tabulation";
constexpr Utf8Text kOutputSpace = u8"espace";
constexpr Utf8Text kOutputSpaceTab = u8"espace+ tab";
constexpr Utf8Text kOutputSemicolon = u8"point-virgule";
constexpr Utf8Text kMethodGroup = u8"méthode de calcul";
constexpr Utf8Text kMethodMean = u8"moyenne des n mesures OK";
constexpr Utf8Text kMethodLast = u8"ponctuel = dernière mesure OK";
constexpr Utf8Text kMethodMax = u8"max des n  mesures OK ";
constexpr Utf8Text kMethodMin = u8"min des n  mesures OK ";
constexpr Utf8Text kMethodFilledMean = u8"moy ET si vide = prec+suiv /2";
constexpr Utf8Text kMethodSum = u8"cumul";

// The missing values.
constexpr Utf8Text kNaEquivalencesLabel = u8"équivalence NA ;;";
constexpr Utf8Text kNaTextLabel = u8"NA =>";
constexpr Utf8Text kMinNaLabel = u8"Min => NA";
constexpr Utf8Text kMaxNaLabel = u8"Max => NA";

// The help.
constexpr Utf8Text kFloatingHelpBox = u8"aide flottante";
constexpr Utf8Text kHelpMemoName = u8"aide";

// The column headings band.
constexpr Utf8Text kHeadingsLabel = u8"intitulés des colonnes";
constexpr Utf8Text kListColumnsButton = u8"lister les colonnes";
constexpr Utf8Text kListColumnsHint = u8"visualiser verticalement les différents items";
constexpr Utf8Text kAlternativeHeadingsBox =
    u8"intitulés de colonne alternatifs avec ,  ; Tab \"\"   ou  )";
constexpr Utf8Text kAlternativeHeadingsHint =
    u8"   IL FAUT  RELISTER [ 1-Valider et lister les fichiers ]    ";
constexpr Utf8Text kColumnsToExtractBox = u8"n'extraire que les colonnes suivantes  (ex 7,12)";
constexpr Utf8Text kColumnsToExtractHint = u8" la date et l'heure sont automatiquement intégrées  ";
constexpr Utf8Text kSelectedNames = u8"=>";

}  // namespace varek::ui::output_format_zone_texts

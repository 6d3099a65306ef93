#pragma once
// The captions and hints of the run zone: the processing, stop and save
// buttons, the shutdown box, the gap filling, the reading options and the
// result viewers.

#include "toolkit/message_text.h"

namespace varek::ui::run_zone_texts {

using toolkit::Utf8Text;

constexpr Utf8Text kProcessButton = u8"3-    traiter ...  =>";
constexpr Utf8Text kStopButton = u8"stop";
constexpr Utf8Text kSavePartialButton = u8"sauver ->";
constexpr Utf8Text kProgressAtStart = u8"---";
constexpr Utf8Text kDurationsAtStart = u8"durée";
constexpr Utf8Text kShutDownAtEnd = u8"éteindre le PC à la fin du traitement ";

// The gap filling and the reading options.
constexpr Utf8Text kGapFilling = u8"POST traitement  des résultats horodatés régulirèrement";
constexpr Utf8Text kLongestGap = u8"longueur maximum des lacunes à traiter";
constexpr Utf8Text kLongestGapHint =
    u8"nb max de données maquantes contigues   =>  pas d'interpolation ";
constexpr Utf8Text kUnreadableCharacters = u8"gestion des caractères illisibles";
constexpr Utf8Text kSecondCorrection = u8"correction +1s SI t1=t2  ";
constexpr Utf8Text kDayCorrection = u8"correction + 1 j SI t1>t2 ";

// The result viewers.
constexpr Utf8Text kChartsButton = u8"graphiques...";
constexpr Utf8Text kValuesOnlyButton = u8"sans col DateTime";
constexpr Utf8Text kTrackingFileButton = u8"fichier de suivi";
constexpr Utf8Text kEditResultButton = u8"éditer =>";
constexpr Utf8Text kCurrentFileAtStart = u8"fichier courant";

}  // namespace varek::ui::run_zone_texts

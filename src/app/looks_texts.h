#pragma once
// The texts of the window's looks: the listing button's hint for each
// source, the placeholders of the counting labels, and the tracking
// window's question.

#include "toolkit/message_text.h"

namespace varek::app::looks_texts {

using toolkit::Utf8Text;

constexpr Utf8Text kDirectoryListingHint =
    u8" lister ci-dessous les fichiers du répertoire de données ";
constexpr Utf8Text kWorkbookListingHint =
    u8" ci-dessous le fichier XLS ciblé du répertoire de données ";
constexpr Utf8Text kClipboardListingHint =
    u8" ci-dessous le fichier temporaire issu du presse-papier ";

// The durations, total size and progress labels, then the counting labels,
// until a listing fills them.
constexpr Utf8Text kNoDuration = u8"---";
constexpr Utf8Text kNoCount = u8"--";

constexpr Utf8Text kClearTrackingLog = u8" Effacer le texte ? ";

}  // namespace varek::app::looks_texts

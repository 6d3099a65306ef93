#pragma once
// The texts of the pre-read: its working files' failures and the clipboard's
// messages.

#include "toolkit/message_text.h"

namespace varek::input::pre_read_texts {

using toolkit::Utf8Text;

// The file's path.
constexpr Utf8Text kCannotRead = u8"impossible de lire le fichier {}";
constexpr Utf8Text kCannotWrite = u8"impossible d'écrire le fichier {}";
constexpr Utf8Text kClipboardFileMissing = u8"{}\n\nfichier introuvable ";
// The clipboard's size in bytes and the rule above its first lines.
constexpr Utf8Text kShortClipboard =
    u8" le presse papier ne contient que {} octets\n\n 3 premières lignes :\n{}";
// Follows the first lines and the rule.
constexpr Utf8Text kShortClipboardEnd =
    u8"\n => Annuler pour   Recopier les données du fichier Excel";

}  // namespace varek::input::pre_read_texts

#pragma once
// The texts of the window's commands that open or show things: the text
// editor's failure, the manual, the values-only copy.

#include "toolkit/message_text.h"

namespace varek::app::window_commands_texts {

using toolkit::Utf8Text;

// The editor field's text as it stands, then the editor offered in its place.
constexpr Utf8Text kEditorNotStarted =
    u8"  Erreur de lecture: vérifier le nom du [blocnote] \n\n  remplacer {}\n\n"
    u8"  par {}  => (Oui)\n\n";

// The manual's full path.
constexpr Utf8Text kManualMissing = u8"<{}> introuvable";
constexpr Utf8Text kManualReaderMissing = u8"Firefox et Acrobat introuvables";

constexpr Utf8Text kValuesCopied =
    u8" les colonnes sans la date ni le nombre de lignes extraites\n\n"
    u8" sont copiées dans le presse-papier";

}  // namespace varek::app::window_commands_texts

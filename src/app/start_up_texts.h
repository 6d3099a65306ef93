#pragma once
// The texts of the program's own files, the start-up and leaving.

#include "toolkit/message_text.h"

namespace varek::app::start_up_texts {

using toolkit::Utf8Text;

// The description's folder, then its file name.
constexpr Utf8Text kReopenLastDescription =
    u8"____________________________________ V a r e k\n\ndans => {}\n\n\n"
    u8"utiliser la dernière description utilisée ?                     \n\n{}\n";
// The folder that is gone.
constexpr Utf8Text kDescriptionFolderMissing =
    u8" dossier_description = \n<{}> non trouvée\n essai dans le répertoire du programme...";
constexpr Utf8Text kPleaseWait = u8"patientez...";

// The current name, then the proposed one.
constexpr Utf8Text kClipboardDescription =
    u8"avant de quitter, enregistrer une description propre au Presse-Papier ?\n\n"
    u8" (Non) actuelle : {}\n\n (Oui) proposée : {}\n\n  (Annuler)  = retour";
constexpr Utf8Text kLeave = u8"Quitter  ?\n";

// The working files of the input, deleted on leaving.
constexpr Utf8Text kResultsCopy = u8"~résultats.txt";

// The file that cannot be written.
constexpr Utf8Text kCannotWrite = u8"Impossible de créer ou d'écrire le fichier <{}>";
// The text, the line and the file of a period setting that is not a whole number.
constexpr Utf8Text kNotWhole = u8"'{}' n'est pas une valeur entière correcte (ligne {} de {})";

}  // namespace varek::app::start_up_texts

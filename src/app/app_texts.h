#pragma once
// The texts of the main window's behaviour: the program's title and the
// question before a description is saved.

#include "toolkit/message_text.h"

namespace varek::app::app_texts {

using toolkit::Utf8Text;

constexpr Utf8Text kProgramTitle = u8"V a r e k  -  séries temporelles régulières de mesures  v7.4";

// The description's directory and name.
constexpr Utf8Text kSaveModifiedDescription =
    u8" Enregistrer les modifications de la description de données  \n\n"
    u8"  dans le répertoire <{}>   ?   \n\n{}\n\n ";
constexpr Utf8Text kSaveDescription =
    u8" Enregistrer la description de données  \n\n  dans le répertoire <{}>   ?   \n\n{}\n\n ";

}  // namespace varek::app::app_texts

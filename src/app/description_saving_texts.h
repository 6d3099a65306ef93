#pragma once
// The texts of "Enregistrer sous ...": its dialog's titles and filter.

#include "toolkit/message_text.h"

namespace varek::app::description_saving_texts {

using toolkit::Utf8Text;

constexpr Utf8Text kNewDescriptionTitle = u8"Nom de la nouvelle description des données à créer";
constexpr Utf8Text kSaveAsTitle = u8"enregistrement  de la description des données";
constexpr Utf8Text kDescriptionFilter =
    u8"Fichiers descriptifs (*.dsc)|*.dsc|Tous les fichiers (*.*)|*.*";

}  // namespace varek::app::description_saving_texts

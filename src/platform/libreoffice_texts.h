#pragma once
// The texts of the LibreOffice sheet reader: why a sheet cannot be read.

#include "toolkit/message_text.h"

namespace varek::platform::libreoffice_texts {

using toolkit::Utf8Text;

constexpr Utf8Text kNoSoffice =
    u8"LibreOffice (soffice) est introuvable : la lecture des classeurs n'est pas disponible.";
// The workbook's path.
constexpr Utf8Text kNoWorkbook = u8"Le classeur est introuvable :\n{}";
constexpr Utf8Text kNoScratchFolder =
    u8"Impossible de créer un dossier temporaire pour LibreOffice.";
// The system's reason.
constexpr Utf8Text kNotLaunched = u8"LibreOffice (soffice) n'a pas pu être lancé : {}";

// The sheet's number, the workbook's path, soffice's exit code.
constexpr Utf8Text kSheetNotRead =
    u8"LibreOffice n'a pas pu lire la feuille {} du classeur :\n{}\n\n"
    u8"(classeur illisible, ou feuille absente ; code {})";

}  // namespace varek::platform::libreoffice_texts

#pragma once
// The texts of the sources: why a directory entry is not listed, the
// messages of a workbook sheet's reading and of the clipboard's import, and
// the question before a long pre-read.

#include "toolkit/message_text.h"

namespace varek::input::sources_texts {

using toolkit::Utf8Text;

// --- Entries that are not ordinary files -----------------------------------------
constexpr Utf8Text kFifo = u8"tube nommé (FIFO) : pas un fichier ordinaire";
constexpr Utf8Text kDevice = u8"périphérique : pas un fichier ordinaire";
// The system's reason, in Windows-1252.
constexpr Utf8Text kUnreadableStatus = u8"état illisible : {}";
constexpr Utf8Text kNameNotKept =
    u8"nom que le système de fichiers ne rend pas (caractères hors Windows-1252)";
constexpr Utf8Text kHiddenDirectory = u8"dossier caché : pas un fichier ordinaire";

// --- Working files and the workbook's sheet ------------------------------------
constexpr Utf8Text kCannotWrite = u8"Impossible d'écrire le fichier {}";
constexpr Utf8Text kSheetNumberNotWhole =
    u8"Le numéro de feuille <{}> n'est pas un nombre entier : la feuille ne peut pas être lue.";
constexpr Utf8Text kNoWorkbook = u8"fichier inexistant\n{}";
constexpr Utf8Text kSheetEmpty = u8" problème, memo1 vide!!!";
// The elapsed time as hh:mm:ss (the sheet's reading shows file_table_texts::kDuration).
constexpr Utf8Text kClipboardDuration = u8"Durée {}";

// --- The clipboard's import --------------------------------------------------------
constexpr Utf8Text kImportClipboard =
    u8"=== Presse-Papiers ===\n\n  Voulez-vous importer les données du presse-papier";
// Its size in bytes, then its first lines, each after "\n".
constexpr Utf8Text kClipboardImported =
    u8" le presse papier contient {} octets\n\n"
    u8" voir le cadre en ci-dessous et les 3 lignes suivantes\n\n"
    u8" les 3 premières lignes :\n\n{}\n";

// --- Before the listing --------------------------------------------------------------
constexpr Utf8Text kManyFilesToPreRead =
    u8" le nombre de fichiers à pré-lire est supérieur à 100 ({})\n\n"
    u8" => très long car <Pré lecture de tous les fichiers> \n\n  Continuer ?";

}  // namespace varek::input::sources_texts

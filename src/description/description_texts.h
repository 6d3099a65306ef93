#pragma once
// The texts of the description and its file: the faults of a value or a
// file that cannot be read or written, the captions shown when no
// description is open, and the method captions.

#include "toolkit/message_text.h"

namespace varek::description::description_texts {

using toolkit::Utf8Text;

// --- Values and the file ------------------------------------------------------------
// The text and the field's key.
constexpr Utf8Text kNotWhole = u8"'{}' n'est pas une valeur entière correcte ({})";
// The text of field 34.
constexpr Utf8Text kBadStampColumns =
    u8"n° de Col DATE/TIME : '{}' n'est pas une liste de n° de colonnes correcte\n\n"
    u8"   des nombres de 1 à 255 séparés par \",\" (ex 1,3,4,5,6)";
constexpr Utf8Text kTooManyNaEquivalences =
    u8"seules les 7 première équivalences seront prises en compte\n\n   en restreindre le "
    u8"nombre...";
// The line and the column of the nul character (then the field, if known).
constexpr Utf8Text kNulCharacter = u8" contient un caractère nul en ligne {}, colonne {}";
constexpr Utf8Text kReadUpToNul =
    u8" il n'est lu que jusqu'à ce caractère : les champs qui suivent prennent leur valeur par "
    u8"défaut";
// The file's name and directory.
constexpr Utf8Text kFileMissing =
    u8" Fichier de description <{}> introuvable dans le dossier\n\n<{}>";
// The file's path.
constexpr Utf8Text kCannotRead = u8"Impossible de lire le fichier <{}>";
constexpr Utf8Text kCannotWrite = u8"Impossible de créer ou d'écrire le fichier <{}>";

// --- Captions without a description ---------------------------------------------------
constexpr Utf8Text kNoDescriptionName = u8"fichier de description de données";
constexpr Utf8Text kNoDescriptionDirectory = u8"répertoire description";
constexpr Utf8Text kNoOutputDirectory = u8"répertoire de sortie";
constexpr Utf8Text kNoDataDirectory = u8"répertoire données";

// --- The one method caption beyond ASCII (the others stay in options.cpp) ---------------
constexpr Utf8Text kMethodLast = u8"ponctuel = dernière mesure OK";

}  // namespace varek::description::description_texts

#pragma once
// The captions and hints of the listing zone: the listing button, its
// boxes, the labels of the listing's totals, the file table and its row
// buttons.

#include "toolkit/message_text.h"

namespace varek::ui::listing_texts {

using toolkit::Utf8Text;

constexpr Utf8Text kListingButton = u8"1  Valider et lister les fichiers *.*";
constexpr Utf8Text kPreReadAll = u8"Pré-lecture de tous les fichiers ou que ceux cochés";
constexpr Utf8Text kPreReadAllHint = u8"  très lent selon le nombre de fichiers  ( n > 100 )  ";
constexpr Utf8Text kLargeTable = u8"grand Tableau";
constexpr Utf8Text kLargeTableHint = u8"Agrandir ou minimiser la taille du tableau";
constexpr Utf8Text kNoConfirmation = u8"sans confirmation";

constexpr Utf8Text kFileCount = u8"n fichiers";
constexpr Utf8Text kTotalSize = u8"taille totale en Mo";
constexpr Utf8Text kDurations = u8"durée";
constexpr Utf8Text kSmallestDate = u8"dates min";
constexpr Utf8Text kLargestDate = u8"dates max";
constexpr Utf8Text kFirstDateTime = u8"date heure min";
constexpr Utf8Text kLastDateTime = u8"date heure max";

// The file table has no caption: a screen reader names it by this text.
constexpr Utf8Text kFileTable = u8"liste de fichiers";

constexpr Utf8Text kEraseSelection = u8"effacer la sélection";
constexpr Utf8Text kEraseUp = u8"effacer vers le HAUT";
constexpr Utf8Text kEraseDown = u8"effacer vers le BAS";
constexpr Utf8Text kRemoveOutside = u8"sup si hors intervalle";
constexpr Utf8Text kWholeTable = u8"réaf tableau complet";
constexpr Utf8Text kDeleteKeyHint = u8"  la touche SUPPR est fonctionnelle  ";

}  // namespace varek::ui::listing_texts

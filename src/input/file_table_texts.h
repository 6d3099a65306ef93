#pragma once
// The texts of the file table: its headings, and the captions of the
// durations and totals shown while it is filled and processed.

#include "toolkit/message_text.h"

namespace varek::input::file_table_texts {

using toolkit::Utf8Text;

// --- The table's headings, column by column --------------------------------------------
constexpr Utf8Text kNumber = u8"n";
constexpr Utf8Text kFile = u8"fichier";
constexpr Utf8Text kSubDirectory = u8"s/répertoire";
constexpr Utf8Text kStation = u8"Station";
constexpr Utf8Text kFileNameDate = u8"date_NOM_Fichier";
constexpr Utf8Text kSize = u8"taille (Mo)";
constexpr Utf8Text kStart = u8"date dep";
constexpr Utf8Text kEnd = u8"date fin";
constexpr Utf8Text kDataCount = u8"n.données";
constexpr Utf8Text kExtractedCount = u8"n.extraites";
constexpr Utf8Text kObservedStep = u8"pas moyen observé";
constexpr Utf8Text kProcessingTime = u8"durée de traitement";
constexpr Utf8Text kCorrection = u8"correction";
constexpr Utf8Text kColumnCount = u8"nb Colonnes";
constexpr Utf8Text kHeadingLine = u8"n°Lig intitulés";
constexpr Utf8Text kMark = u8" x";

// --- Counts while the table is filled -----------------------------------------------------
// The files.
constexpr Utf8Text kFileCount = u8"{}  fichiers";
// The row and the rows.
constexpr Utf8Text kRowProgress = u8"3- patienter ... {} / {}";

// --- Durations ------------------------------------------------------------------------
// The elapsed time as hh:mm:ss.
constexpr Utf8Text kDuration = u8"durée {}";
constexpr Utf8Text kUnknownDuration = u8"durée ??:??:??";
// The listing's, the grid's and the run's durations, then their total.
constexpr Utf8Text kDurations = u8"durées  {}   {}   {}   totale {}";

}  // namespace varek::input::file_table_texts

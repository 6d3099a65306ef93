#pragma once
// The texts of the data lines: why a file's data lines cannot be found.

#include "toolkit/message_text.h"

namespace varek::input::data_lines_texts {

using toolkit::Utf8Text;

// The line's number and the file's line count.
constexpr Utf8Text kOutsideLines = u8"({}) est hors du fichier ({} lignes)";
constexpr Utf8Text kOutsideLine = u8"({}) est hors du fichier ({} ligne)";
// The start tag.
constexpr Utf8Text kNoStartTag = u8"balise de début <{}> absente";
// Each followed by kOutsideLines or kOutsideLine.
constexpr Utf8Text kFirstDataLine = u8"la ligne de 1ère donnée {}";
constexpr Utf8Text kHeadingLine = u8"la ligne des intitulés {}";
// The first data line's number.
constexpr Utf8Text kNoDataLine = u8"aucune donnée à partir de la ligne {}";

}  // namespace varek::input::data_lines_texts

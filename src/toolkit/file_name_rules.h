#pragma once
// Station names and dates read from file names (and the station from a
// file's content), by the two short rules of the description: the station
// rule (Edit_f_station.text) and the file-date rule (Edit_f_date_fichier.text).
// The listing applies them to every file: the station fills the column
// "Station" of the file table, the date the column "date_NOM_Fichier" and the
// earliest and latest file-name dates.
//
// Both rules see a file name as a list of syllables separated by "_" (syllable
// N is ListItem(name, N, '_'), trimmed; beyond the last one it is empty): the
// name is first rewritten so that the usual separators become "_".

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/text_lines.h"

namespace varek::platform {
class Clock;
}

namespace varek::toolkit {

class TTrackingLog;

// --- Station -----------------------------------------------------------------

// True when the station rule, upper-cased, holds "LIGNE" or "COLONNE": the
// station is then read from inside each file (StationFromContent), not from
// its name.
bool IsContentRule(std::string_view stationRule);

// The station a station rule reads from a file name (without directory).
// Never fails: an unusable rule gives an empty or a literal station.
//  - A rule without "," that is not only digits and does not hold both "("
//    and ")" is a constant: it is the station of every file.
//  - "N,K?" (keyword rule): syllable N, followed by "-" and K when the name
//    holds K, letter case aside ("2,Baro?" gives 12-Baro on level_12_Baro.csv).
//  - Otherwise each ","-separated item adds, in order: syllable N for an item
//    "N"; for "N(mask)" the characters of syllable N where the mask has "x"
//    (nothing when the syllable is shorter than the mask); any other item as
//    written, "E", "e" and "\" \"" standing for a space, one leading and one
//    trailing double quote removed.
// Spaces, "-", ",", ";" and "." of the name separate syllables; the extension
// is the last syllable.
std::string StationFromFileName(std::string_view fileName, std::string_view rule);

// The station of a file that could not be loaded.
inline constexpr std::string_view kUnreadStation = "a";

// The station a content rule ("ligne 2, colonne 3, Point-virgule") reads from
// the loaded lines of a file: line L (LIGNE, at least 1), whole when COLONNE
// is missing or below 1, otherwise its item C at the separator the rule names
// (a space by default, "TABULATION" a tab, "VIRGULE" ",", "POINT-VIRGULE" ";");
// then RepairAccents. The lines are those the pre-read holds (tabs already
// turned into ";" there when the description's separator is the tab).
// `lines` is null when the file could not be loaded: the station is then
// kUnreadStation. A line L beyond the loaded lines gives the empty text.
std::string StationFromContent(const TextLines* lines, std::string_view rule);

// --- File date ---------------------------------------------------------------

// The name prepared for the file-date rule: the last extension removed; when
// the name holds no "_", every "-" becomes "_"; every space, "," and ";"
// becomes "_". Dots inside the name stay (a-b_c.txt gives a-b_c, a-b c.txt
// gives a_b_c).
std::string NameToSyllables(std::string_view fileName);

// What a file-date rule reads from a name.
struct FileDate {
  // yyyy/mm/dd, or empty when the name gives no date.
  std::string text;
  // False when fields were found but are not a date (a line went to the
  // tracking log): the caller keeps the value it had.
  bool valueWritten = false;
  // Days since 30/12/1899. The date at 00:00:00; 1.0 when the day does not
  // exist in its month (31/04: the text is kept); the clock's "now" when the
  // name holds nothing to read.
  double value = 0.0;

  double valueOr(double previous) const { return valueWritten ? value : previous; }
};

// Reads the date of a file name (without directory) by a file-date rule
// ("aaaammjj,3", "2,3,4", "(20)4,3,2", "20aammjj", "3(xxxx),/,3(0000xx),/,
// 3(000000xx)" ...). An empty rule reads nothing.
// Outcomes:
//  - a date: text and value written;
//  - nothing to read (fewer than 6 digit-like characters, no run of 6 digits
//    for a plain pattern, missing syllable numbers): empty text, value = now,
//    no log line;
//  - fields that are not a date: empty text, value not written, and the log
//    receives " - erreur date : y/m/d  <name>" (fields from syllable numbers
//    out of range) or an empty line and "erreur : <rule>  ne fournit pas de
//    date avec <name>" (the rule and the name as the reading rewrote them).
FileDate FileDateFromName(std::string_view fileName, std::string_view rule,
                          const platform::Clock& clock, TTrackingLog& log);

}  // namespace varek::toolkit

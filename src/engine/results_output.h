#pragma once
// The results: the result lines (grid time, one field per data column, the
// record count) with their heading line, the values-only lines, the result
// file and its tracking file, the clipboard copy, the run's summary and the
// missing-value statistics in the tracking log, the final message.
//
// A result line k (grid lines 2 to n; line 1 is never written), with the
// output separator s:
//
//   <dd/mm/yyyy hh:mm:ss> s <field 2> s ... s <field C-1> s <lineCount>
//
// A field is the cell's value in "%5.<decimals>f", rounded half away from zero
// on its exact value, or the missing-value text.
// The output decimal separator is then applied to the whole line, time and
// missing-value texts included, only when the line holds no separator of the
// chosen kind yet.

#include <string>
#include <string_view>

#include "engine/engine_context.h"

namespace varek::engine {

// "\t", " ", " \t" or ";" for the output separator choice 0 to 3.
std::string OutputSeparator(int choice);
// The text written for a missing value: " " for "E", "" for "V" (trimmed,
// any letter case), else "Edit_NA.text" as it stands.
std::string MissingValueText(std::string_view naText);
// The value in fixed notation with `decimals` decimals, rounded half away
// from zero, right-aligned in at least 5 characters, with the computer's
// decimal separator. Independent of the C locale.
std::string FormatValue(long double value, int decimals, char decimalSeparator);
// A cell's value so: an exact cell rounded on its exact value.
std::string FormatValue(const TResultCell& cell, int decimals, char decimalSeparator);
// The number of decimals of "Edit_nb_decimale.text" (trimmed), or -1 when it
// is not a whole number from 0 up (digits only).
int DecimalsSetting(const description::TDataDescription& description);
// False, after showing " le nombre de décimales en sortie <x> doit être un
// nombre entier positif ou nul...", when "Edit_nb_decimale.text" is not a
// whole number from 0 up; called before a run starts.
bool CheckDecimalsSetting(const EngineContext& context);

// Fills the result lines and missingCounts from the result table and
// the grid. A stop request ends it at the grid line reached. Throws
// toolkit::ConversionError when the decimals setting is not usable.
void BuildResultLines(EngineContext& context);
// During a run (processingActive): names and writes the result file and its
// tracking file (result path + ".TXT"), copies the result to the clipboard
// unless the source is the clipboard, logs the summary and the statistics,
// writes the description when modified, shows the final message. Outside a
// run: the "Temporaire" question, then the description written. Each file is
// written whole under a temporary name and renamed into place; nothing is
// overwritten without the user's word (the next "(1)", "(2)" name instead).
// Throws toolkit::FileError, with the system's reason, when a file cannot be
// written: no part of it is then left under its name.
void WriteResults(EngineContext& context);
// The statistics block of the tracking log: per data column the output lines,
// the missing ones and the usable ones, the limits, the totals.
void WriteMissingValueReport(EngineContext& context);
// The grid step as words: "00:15:00", "1 jour", "2 mois", "3 années".
std::string StepDescription(const grid::TPeriodSettings& period);

}  // namespace varek::engine

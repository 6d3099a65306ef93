#pragma once
// The results: the result lines (grid time, one field per data column, the
// record count) with their heading line, the values-only lines, the result
// file and its tracking file, the clipboard copy, the run's summary and the
// missing-value statistics in the tracking log, the final message.

#include <string>

#include "engine/engine_context.h"

namespace varek::engine {

// "\t", " ", " \t" or ";" for the output separator choice 0 to 3.
std::string OutputSeparator(int choice);
// The text written for a missing value: " " for "E", "" for "V", else
// "Edit_NA.text" as it stands.
std::string MissingValueText(std::string_view naText);
// The value in "%5.<decimals>f" with the computer's decimal separator.
std::string FormatValue(long double value, int decimals, char decimalSeparator);
// False (with a clear French message shown) when "Edit_nb_decimale.text" is
// not a whole number from 0 up; checked before a run starts.
bool CheckDecimalsSetting(const EngineContext& context);

void BuildResultLines(EngineContext& context);
// During a run: names and writes the result and tracking files; outside a
// run: saves the description.
void WriteResults(EngineContext& context);
void WriteMissingValueReport(EngineContext& context);
// The grid step as words: "00:15:00", "1 jour", "2 mois", "3 années".
std::string StepDescription(const grid::TPeriodSettings& period);

}  // namespace varek::engine

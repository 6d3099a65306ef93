#pragma once
// The program's own files: the program-settings file (".prm": line 1 the
// last description, lines 2 to 6 the colours and the palette) and the period
// file (".2dt": the period, the step and the date test), both named after
// the executable in the settings folder, and the working files of the input,
// deleted on leaving. Both settings files are line files of 60 lines
// (toolkit/line_files.h); a missing file or an empty line leaves the setting
// at its default.
//
// Period file lines:
//   1 start text  dd/mm/yyyy hh:mm:ss     5 step count (1 to 400)
//   2 end text                            6 date test: 0 "(inf ou =)", 1 "(inf strict)"
//   3 step time   hh:mm:ss                7 step unit: 0 hh:mn:ss, 1 jour, 2 mois, 3 année
//   4 the grid-size label (Label25) as it stands

#include <string>
#include <string_view>

#include "app/main_window_model.h"

namespace varek::app {

// Internal paths: the settings folder, the executable's name without its
// extension, ".prm" or ".2dt" (/opt/varek/varek gives varek.prm).
std::string ProgramSettingsPath(const MainWindowModel& model);
std::string PeriodFilePath(const MainWindowModel& model);

// Lines 1 to 7 from the period controls, in line order; clears
// periodModified. Throws toolkit::FileError when the file cannot be written.
void WritePeriodFile(MainWindowModel& model);
// Applies each non-empty line to its control, in line order: the dates
// (pickers and weekdays follow; a text that is not a date gives day 0 and a
// tracking-log line), the step's time of day, the grid-size label, then the
// whole numbers of lines 5 to 7. A line 5 to 7 that is not a whole number
// throws toolkit::ConversionError, the lines before it applied. Does not
// touch periodModified.
void ReadPeriodFile(MainWindowModel& model);

// "~tmp_xls.csv", "~tmp.xls", "~tmp.txt", "~tmp0.txt", "~tmp1.txt",
// "~presse-papier.ppp", "~résultats.txt" in the working folder, each deleted
// when present; one that cannot be deleted is left in place.
void DeleteWorkingFiles(const MainWindowModel& model);

}  // namespace varek::app

#pragma once
// The command line of varek-batch: what the user asked for, checked before
// anything is read. A usage error is a value carrying its French message;
// the caller prints it with a hint to --help and ends with status 2.
// Dates are dd/mm/yyyy hh:mm:ss texts; steps are days (1 s = 1/86400).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_question_box.h"

namespace varek::cli {

// The step of the time grid asked on the command line.
struct StepOption {
  int unit = 0;     // grid::StepUnit: 0 hh:mn:ss, 1 jour, 2 mois, 3 année
  double time = 0;  // unit 0: the step as a time of day, in days
  int count = 1;    // units 1 to 3: days, months or years per step, 1 to 400
};

inline constexpr int kDefaultMaxLines = 1000000;
inline constexpr int kMaxJobs = 256;

struct BatchOptions {
  std::string descriptionPath;            // native (UTF-8), as given
  std::optional<std::string> start, end;  // normalised dd/mm/yyyy hh:mm:ss
  std::optional<StepOption> step;
  bool strict = false;                                        // date test "(inf strict)"
  int offsetDays = 0;                                         // 0 to 400
  std::optional<std::string> dataDirectory, outputDirectory;  // native
  // A time grid of more lines is refused before it is built.
  int maxLines = kDefaultMaxLines;
  // --jobs: the files read side by side; 0 for as many as the cores.
  int jobs = 0;
  AnswerMode answers = AnswerMode::Auto;
  bool quiet = false;
  bool help = false;
  bool version = false;  // --version: the version, nothing run
};

struct ParsedArguments {
  bool ok = false;
  BatchOptions options;
  std::string error;  // UTF-8, when not ok
};

// The arguments after the program name. "--option value" and
// "--option=value" are both accepted.
ParsedArguments ParseBatchArguments(const std::vector<std::string>& arguments);

// "hh:mm:ss" (hours 0 to 23, minutes and seconds 0 to 59) as days; empty
// for any other text.
std::optional<double> ParseStepTime(std::string_view text);

// The usage printed by --help, in French (UTF-8).
std::string BatchUsage();

}  // namespace varek::cli

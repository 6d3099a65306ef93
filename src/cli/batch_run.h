#pragma once
// One batch run: reads the description, applies the command line's period,
// step and directories, then presses the three numbered buttons of the main
// window's model in order (the listing with its pre-read, the time grid, the
// processing run), every question answered by the batch question box. The
// result file and its tracking file are written exactly as the window
// writes them.

#include <iosfwd>
#include <string>

#include "cli/batch_options.h"

namespace varek::cli {

// Exit statuses of varek-batch. A script never takes a partial result for
// a whole one: 0 is given only when the result and its tracking file are
// both in place, every listed file was read and records were placed.
inline constexpr int kResultWritten = 0;
// No result, or an incomplete one: the run was abandoned, found no file,
// could not write, read no record, or left files out (named on `err`).
inline constexpr int kNoResult = 1;
// Usage, description, data or output directory, or a grid of more than
// --max-lines lines.
inline constexpr int kUsageError = 2;

// Runs the description as `options` say. The summary and the result path go
// to `out` (the path whenever a result file is in place, whatever the
// status); questions, messages, errors and the files left out to `err`, all
// in UTF-8. Returns the exit status.
int RunBatch(const BatchOptions& options, const std::string& programPath, std::ostream& out,
             std::ostream& err);

}  // namespace varek::cli

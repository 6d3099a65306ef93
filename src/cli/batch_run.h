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

// Exit statuses of varek-batch.
inline constexpr int kResultWritten = 0;
inline constexpr int kNoResult = 1;    // the run was abandoned or produced nothing
inline constexpr int kUsageError = 2;  // usage, description or data directory

// Runs the description as `options` say. The summary and the result path go
// to `out`; questions, messages and errors to `err`, all in UTF-8. Returns
// the exit status.
int RunBatch(const BatchOptions& options, const std::string& programPath, std::ostream& out,
             std::ostream& err);

}  // namespace varek::cli

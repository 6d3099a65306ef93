#pragma once
// Reading one data file of the run: its lines loaded through the pre-read,
// the data lines found, unreadable lines rejected, each record's time parsed
// and corrected (+1 day, +1 second), moved by the offset and the drift, and
// its values added to its grid line. The file's facts go into the file table
// and the tracking log.

#include "engine/engine_context.h"

namespace varek::engine {

enum class ReadOutcome { GoOn, Stopped, Abandon };

ReadOutcome ReadDataFile(EngineContext& context, int row, bool firstProcessedRow,
                         const ValueSettings& settings);

}  // namespace varek::engine

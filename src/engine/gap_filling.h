#pragma once
// Gap filling after the aggregation: short runs of missing grid lines
// between two valid values are filled by linear interpolation, a run at the
// start by the first valid value after it, a run reaching the end by the
// last valid value before it. Every gap goes to the tracking log.

#include "engine/engine_context.h"

namespace varek::engine {

void FillGaps(EngineContext& context);

}  // namespace varek::engine

#pragma once
// Gap filling after the aggregation: short runs of missing grid lines
// between two valid values are filled by linear interpolation, a run at the
// start by the first valid value after it, a run reaching the end by the
// last valid value before it. Every gap goes to the tracking log.
//
// A data column's gap W..v-1 (lines W to v-1 missing, W-1 and v valid) of
// length g = v - W:
//
//   g > N            left missing, logged "régression NON effectuée"
//   first gap, W = 2 every line gets the value of line v
//   otherwise        line X gets value(W-1) + (X - W + 1) * slope, with
//                    slope = (value(v) - value(W-1)) / (v - W + 1)
//   reaching line n  every line gets value(W-1), whatever g (no log line);
//                    a column with no valid value from line 2 on stays missing
//
// Filled cells get validCount 1; their line's count becomes 2 (1 at the end).
// Between exact neighbours a filled value is the exact fraction on the line
// between them (an ExactValue), so it is written rounded as a spreadsheet
// rounds it; a copied value is copied exactly.

#include "engine/engine_context.h"

namespace varek::engine {

// On the run's result table, with N from "Edit_nmax_lacune.text" (3 when it
// is not a whole number). Pumps events after each grid line of each column;
// the run's stop flag ends it there, leaving the table as it is.
void FillGaps(EngineContext& context);

}  // namespace varek::engine

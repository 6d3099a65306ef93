#pragma once
// The listing: the file table rebuilt from the source's listing list, with
// the pre-read of the selected files (dates, counts, layout checks).

#include "input/input_state.h"

namespace varek::input {

void RunListing(InputContext& context);
void ResetFileTable(InputContext& context);
void FindFirstMarkedRow(InputContext& context);
// "réaf tableau complet".
void SpeedButton6Click(InputContext& context);

}  // namespace varek::input

#pragma once
// The listing: the file table rebuilt from the source's listing list, with
// the pre-read of the selected files (dates, counts, layout checks).
//
// A file is pre-read when the pre-read of all files is on and it is marked
// (or no row is marked), or when it is the row preReadRow. A check that
// stops the listing leaves the rows made so far without the end labels; a
// check that corrected the description starts the listing again. A file
// whose layout lies outside it (empty file, missing tag, first data line or
// heading line beyond its end) is reported in the tracking log and stops the
// listing the same way.

#include "input/input_state.h"

namespace varek::input {

// The listing proper, from the source's listing list.
void RunListing(InputContext& context);
void ResetFileTable(InputContext& context);
void FindFirstMarkedRow(InputContext& context);
// "réaf tableau complet".
void SpeedButton6Click(InputContext& context);

// Above this many files, with the pre-read of all files off, the table is
// covered during the listing and drawn once at its end.
inline constexpr int kCoveredListingThreshold = 150;

}  // namespace varek::input

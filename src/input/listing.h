#pragma once
// The listing: the file table rebuilt from the source's listing list, with
// the pre-read of the selected files (dates, counts, layout checks).
//
// A file is pre-read when the pre-read of all files is on and it is marked
// (or no row is marked), or when it is the row preReadRow. A pre-read file
// the description does not fit (empty, no begin tag, first data line or
// heading line beyond its end, no data line, one column only, alternative
// headings of another count, headings refused by Annuler) is left out: its
// row goes, the rows after it move up, it is named in the tracking log, in
// input.skippedFiles and in the message that closes the listing, and the
// listing goes on. Only the user stops a listing: the stop button, or the
// answer of a check that says so (a correction to make first, "annuler le
// traitement", "Ouvrir le fichier et annuler le traitement ?"); the rows
// made so far then stay, without the end labels. A check that corrected the
// description starts the listing again.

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

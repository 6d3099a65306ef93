#pragma once
// The file table's totals, recomputed from its rows after rows were removed
// and at the start of a processing run: the file count label, the volume of
// the listed files, the file-name dates (decoded again when a file-date rule
// is set) and their smallest and largest values in the two date labels.

#include "input/input_state.h"

namespace varek::input {

// Writes Controls::kFileCountLabel; with two file rows or more also
// recomputes totals.volumeKb (the sum of round("taille (Mo)" x 1000)), the
// "date_NOM_Fichier" cells and totals.smallestFileNameDate /
// largestFileNameDate, and refreshes the durations, wait, total size,
// smallest and largest date labels. With one file row or none the totals
// keep the listing's values.
void RefreshTableTotals(InputContext& context);

}  // namespace varek::input

#pragma once
// The file table's totals, recomputed from its rows after rows were removed
// and at the start of a processing run: the file count label, the volume of
// the listed files, the file-name dates (decoded again when a file-date rule
// is set) and their smallest and largest values in the two date labels.

#include "input/input_state.h"

namespace varek::input {

// Writes "Label_nb_fic"; with two file rows or more also recomputes
// totals.volumeKb (the sum of round("taille (Mo)" x 1000)), the
// "date_NOM_Fichier" cells and totals.smallestFileNameDate /
// largestFileNameDate, and refreshes "Label6", "Label_patienter", "Label8",
// "Label_date_min" and "Label_date_max". With one file row or none the totals
// keep the listing's values.
void RefreshTableTotals(InputContext& context);

}  // namespace varek::input

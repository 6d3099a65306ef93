#pragma once
// The two time-zone fields of the main window, "fuseau des mesures" and
// "fuseau de sortie": their text is checked as the user leaves them, so that
// a zone the run could not read is said before any run.

#include "app/main_window_model.h"
#include "description/fields.h"

namespace varek::app {

// `field` (Edit_fuseau_mesures or Edit_fuseau_sortie) was left: a text that
// is not a zone of its kind is shown in a warning that names the field, and
// false returned. The text is kept, for the user to mend; leaving it again
// unmended says nothing more (the field is left twice when Enter is pressed
// in it: the warning takes the focus), the run's checks say it again.
bool ZoneFieldLeft(MainWindowModel& model, description::Field field);
// The field was left, or Enter pressed in it (`entered`): ZoneFieldLeft,
// then on Enter a text that reads lists the files again when the
// description changed, as Enter in the other fields that change how the
// files are read (the file table's first and last dates are in the output
// offset).
void ZoneFieldFinished(MainWindowModel& model, description::Field field, bool entered);

}  // namespace varek::app

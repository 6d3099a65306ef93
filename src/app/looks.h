#pragma once
// The looks of the main window that follow from the description and the
// program colours: which groups of controls are shown, the colouring of the
// save buttons, the offset and drift controls, and the colours given to
// every control. Each writes the control states; the Qt window renders them.
// One fact is not a control state: where the first-data-line label and
// field sit (MainWindowModel::firstDataLineBesideStartTag), which the
// window's layout keeps.

#include <string>

#include "app/main_window_model.h"

namespace varek::app {

// The program colours in use (model.colours) given to every control; the
// tracking window back to "petite".
void ApplyColours(MainWindowModel& model);
// The palette choice: the grey colours, or those of the program-settings
// file; then applied to the windows, and the description marked modified.
void ApplyPalette(MainWindowModel& model);
// The last description's path, and with the "couleurs" palette the four
// colours, into the program-settings file (lines 1 to 6). Throws
// toolkit::FileError when the file cannot be written.
void WriteColours(MainWindowModel& model);

// "Enregistrer" and "Enregistrer sous ..." red while the description holds
// unsaved changes: "Enregistrer" once both the description and the output
// directory are chosen, "Enregistrer sous ..." before.
void RefreshSaveButtons(MainWindowModel& model);
// The description's name in its label (its placeholder while none is
// chosen), after every read or write of the description file.
void ShowDescriptionName(MainWindowModel& model);

// The visibility rules: source kind, one or two date columns, tags or line
// number, headings; ShowDescriptionFields runs the last three and refreshes
// the save buttons.
void ShowSourceKind(MainWindowModel& model);
void ShowDateColumns(MainWindowModel& model);
void ShowDataPosition(MainWindowModel& model);
void ShowHeadingLine(MainWindowModel& model);
void ShowDescriptionFields(MainWindowModel& model);

// "décalage mesure actif" and "dérive mesure active": the looks of their
// controls, from the description's two flags.
void ApplyOffsetLook(MainWindowModel& model);
void ApplyDriftLook(MainWindowModel& model);

// The names of the columns to extract ("=> ..."), redrawn after a change.
void RefreshHeadingsPreview(MainWindowModel& model);

// A user's change of a description field through the window: stores it and
// runs what the field calls for (modified flag, save buttons, headings
// preview, visibility rules, offset and drift looks, palette). The window
// hands a text field's edit over when the field is left or on Enter: the
// four pattern fields are then cleaned (and their pick lists closed) and
// the NA equivalences too, before they are stored. The box "avec
// sous-dossiers" needs nothing more: the listing reads its flag.
void FieldEdited(MainWindowModel& model, description::Field field, std::string text);

}  // namespace varek::app

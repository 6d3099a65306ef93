#pragma once
// The looks of the main window that follow from the description and the
// program colours: which groups of controls are shown, the colouring of the
// save buttons, the offset and drift controls, and the colours given to
// every control. Each writes the control states; the Qt window renders them.

#include "app/main_window_model.h"

namespace varek::app {

// The program colours (or the grey ones) given to every control.
void ApplyColours(MainWindowModel& model);
// The palette choice: the grey colours, or those of the program-settings
// file; then applied to the windows, and the description marked modified.
void ApplyPalette(MainWindowModel& model);
// The colours and the palette into the program-settings file (lines 1 to 6).
void WriteColours(MainWindowModel& model);

// "Enregistrer" and "Enregistrer sous ..." red while the description holds
// unsaved changes.
void RefreshSaveButtons(MainWindowModel& model);

// The visibility rules: source kind, one or two date columns, tags or line
// number, headings; ShowDescriptionFields runs the last three.
void ShowSourceKind(MainWindowModel& model);
void ShowDescriptionFields(MainWindowModel& model);

// "décalage mesure actif" and "dérive mesure active": the looks of their
// controls.
void ApplyOffsetLook(MainWindowModel& model);
void ApplyDriftLook(MainWindowModel& model);

// A user's change of a description field through the window: stores it and
// runs what the field calls for (modified flag, save buttons, headings
// preview, visibility rules).
void FieldEdited(MainWindowModel& model, description::Field field, std::string text);

}  // namespace varek::app

#pragma once
// The colour panel "modifier les couleurs ...": four buttons that each open
// the colour chooser on one of the program colours, and the palette choice
// ("couleurs" or "niveaux de gris"). The chooser's 16 custom colours are
// made at its first opening and kept, with the user's changes, until the
// program ends; they are not stored.

#include "app/main_window_model.h"

namespace varek::app {

// The program colour a colour button changes.
enum class ColourTarget {
  Background,  // "de fond"
  Buttons,     // "des boutons"
  LightGreen,  // "\"vert_clair\""
  Aqua,        // "\"aqua\""
};

// The custom colours of the chooser's first opening: A the current
// background, I the current buttons colour, the others fixed.
platform::CustomColours FirstCustomColours(const ProgramColours& colours);

// "couleurs": shows the panel, or hides it when it is shown (the window's
// model starts with it hidden).
void ColoursButtonClicked(MainWindowModel& model);
// A colour button: the chooser opens on the target's colour; a chosen
// colour replaces it, is applied to the windows at once and marks the
// description modified (so that the next write of the description stores
// it). Cancelled: nothing changes.
void ColourButtonClicked(MainWindowModel& model, ColourTarget target);

}  // namespace varek::app

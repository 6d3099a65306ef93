#pragma once
// The tracking window's buttons: the panel Panel1 with the tracking log
// (Memo5), toggled by "fenêtre de suivi", hidden by "X", emptied by "clear"
// after a question, and sized "petite" or "grande"
// (MainWindowModel::trackingWindowSize, which the window's layout reads).

#include "app/main_window_model.h"

namespace varek::app {

// "fenêtre de suivi" (Panel_button_suivi): shown when hidden, hidden when shown.
void TrackingPanelButtonClicked(MainWindowModel& model);
// "X" (SpeedButton_fermer_suivi).
void TrackingCloseClicked(MainWindowModel& model);
// "clear" (SpeedButton_clear): " Effacer le texte ? "; Oui empties the log.
void TrackingClearClicked(MainWindowModel& model);
// "petite" and "grande" (RadioButton_fen_suivi_petite, _grande).
void TrackingSmallClicked(MainWindowModel& model);
void TrackingLargeClicked(MainWindowModel& model);

}  // namespace varek::app

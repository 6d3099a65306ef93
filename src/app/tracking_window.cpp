/*
 * Handles the tracking window's buttons by changing the model alone: the panel's visibility, the
 * log's content and the size that the layout reads.
 */
#include "app/tracking_window.h"

#include "app/looks_texts.h"
#include "platform/question_box.h"

namespace varek::app {

using toolkit::Controls;

void TrackingPanelButtonClicked(MainWindowModel& model) {
  // Takes the state from the controls and keeps no flag of its own, so it still toggles correctly
  // after TrackingCloseClicked.
  model.controls.show(Controls::kTrackingPanel, !model.controls.visible(Controls::kTrackingPanel));
}

void TrackingCloseClicked(MainWindowModel& model) {
  model.controls.show(Controls::kTrackingPanel, false);
}

void TrackingClearClicked(MainWindowModel& model) {
  if (platform::askOuiNon(model.ports.questions, platform::QuestionId::ClearTrackingLog,
                          toolkit::Text(looks_texts::kClearTrackingLog)) == platform::Answer::Oui)
    model.log.ClearTrackingLog();
}

void TrackingSmallClicked(MainWindowModel& model) {
  model.trackingWindowSize = TrackingWindowSize::Small;
}

void TrackingLargeClicked(MainWindowModel& model) {
  model.trackingWindowSize = TrackingWindowSize::Large;
}

}  // namespace varek::app
